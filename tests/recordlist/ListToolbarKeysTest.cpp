// What each key of the list's top toolbars and their drop-down items does.
#include "recordlist/ListToolbarKeys.h"

#include <gtest/gtest.h>

namespace {

using ListToolbarKeys::Kind;

TEST(ListToolbarKeysTest, EachButtonKeyInAnyCase) {
    const struct {
        const char* key;
        Kind kind;
        int value;
    } cases[] = {{"Add", Kind::Record, 2},           {"ADDLIKE", Kind::Record, 8},
                 {"edit", Kind::Record, 3},          {"Delete", Kind::Delete, 0},
                 {"DelNull", Kind::DeleteEmpty, 0},  {"Export", Kind::Export, 0},
                 {"Set", Kind::Command, 1182},       {"Import", Kind::Command, 1076},
                 {"SearchOrder", Kind::Command, 1155}, {"ReCode", Kind::Command, 1159},
                 {"Up", Kind::Move, 0},              {"first", Kind::Move, 0},
                 {"Bottom", Kind::Move, 0},          {"PrintPreview", Kind::Report, 0},
                 {"Design", Kind::Design, 0},        {"Find", Kind::Find, 0},
                 {"AdvSql", Kind::AdvancedSearch, 0}, {"AdvSqlFind", Kind::AdvancedSearch, 1},
                 {"Exit", Kind::Close, 0},           {"BatchSubmit", Kind::BatchSubmit, 0},
                 {"ZCJT", Kind::Reload, 0},          {"Audit", Kind::None, 0},
                 {"UnAudit", Kind::None, 0},         {"Cancel", Kind::None, 0},
                 {"impSep", Kind::None, 0},          {"PrintSet", Kind::None, 0},
                 {"", Kind::None, 0},                {"Refresh", Kind::None, 0}};
    for (const auto& c : cases) {
        const ListToolbarKeys::Action a = ListToolbarKeys::ForButton(QString::fromLatin1(c.key));
        EXPECT_EQ(a.kind, c.kind) << c.key;
        EXPECT_EQ(a.value, c.value) << c.key;
        EXPECT_EQ(a.key, QString::fromLatin1(c.key).toLower());
    }
}

TEST(ListToolbarKeysTest, DropDownItems) {
    EXPECT_EQ(ListToolbarKeys::ForMenuItem("AdvSql").kind, Kind::AdvancedSearch);
    EXPECT_EQ(ListToolbarKeys::ForMenuItem("AdvSql").value, 0);
    EXPECT_EQ(ListToolbarKeys::ForMenuItem("PrintSet").kind, Kind::None);
    // A button key is no item key.
    EXPECT_EQ(ListToolbarKeys::ForMenuItem("Add").kind, Kind::None);
}

}  // namespace
