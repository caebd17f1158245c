// What the modes of a list window show and offer.
#include "recordlist/ListModes.h"
#include "recordlist/ListState.h"

#include <gtest/gtest.h>

namespace {

using ListModes::Bar;

// The arguments run approval, batch, browse. They are plain integers, so a swapped pair compiles
// without complaint.
ListState Mode(int auth, int batch, int browse) {
    ListState st;
    st.mlngAuthState = auth;
    st.mlngAuthBatch = batch;
    st.mlngBrowState = browse;
    return st;
}

TEST(ListModesTest, ButtonsPerMode) {
    // The result has three values, not two: shown, hidden, or not mentioned by the mode at all,
    // which leaves the button to other rules.
    struct Case {
        const char* name;
        ListState st;
        Bar bar;
        const char* key;
        int visible;  // -1: the mode leaves the button alone
    };
    // The combined rows fix which mode wins. Approval alone shows Audit and hides PrintPreview,
    // but with browse-only added Audit is 0 and PrintPreview 1. Likewise batch hides the Audit
    // button that a reminder list shows.
    const Case cases[] = {
        {"plain list", Mode(0, 0, 0), Bar::Edit, "Add", -1},
        {"approval list", Mode(1, 0, 0), Bar::Edit, "Add", 0},
        {"approval list", Mode(1, 0, 0), Bar::Edit, "Audit", 1},
        {"approval list", Mode(1, 0, 0), Bar::Top, "PrintPreview", 0},
        {"approval list", Mode(1, 0, 0), Bar::Prop, "Design", 0},
        {"reminder list", Mode(2, 0, 0), Bar::Edit, "Audit", 1},
        {"reminder list", Mode(2, 0, 0), Bar::Edit, "Add", -1},
        {"batch on a reminder list", Mode(2, 1, 0), Bar::Edit, "Audit", 0},
        {"batch", Mode(0, 1, 0), Bar::Edit, "Next", 0},
        {"batch", Mode(0, 1, 0), Bar::Top, "BatchSubmit", 1},
        {"browse-only", Mode(0, 0, 1), Bar::Edit, "Export", 1},
        {"browse-only", Mode(0, 0, 1), Bar::Edit, "Delete", -1},
        {"browse-only", Mode(0, 0, 1), Bar::Top, "PrintPreview", 1},
        {"browse-only batch", Mode(0, 1, 1), Bar::Top, "BatchSubmit", 0},
        {"approval and browse-only", Mode(1, 0, 1), Bar::Edit, "Audit", 0},
        {"approval and browse-only", Mode(1, 0, 1), Bar::Edit, "Export", 1},
        {"approval and browse-only", Mode(1, 0, 1), Bar::Top, "PrintPreview", 1},
    };
    for (const Case& c : cases) {
        const ListModes::Visibility v = ListModes::ButtonsByMode(c.st, c.bar);
        // Asks contains() first, because value() gives false for a missing key and would make a
        // button left alone look like a hidden one.
        const int got = v.contains(QLatin1String(c.key)) ? int(v.value(QLatin1String(c.key))) : -1;
        EXPECT_EQ(got, c.visible) << c.name << ": " << c.key;
    }
    EXPECT_TRUE(ListModes::ShowsTopBar(Mode(0, 0, 1)));
    EXPECT_FALSE(ListModes::ShowsTopBar(Mode(1, 0, 0)));
}

TEST(ListModesTest, ReadOnlyListsOfferOnlyTheirAllowList) {
    const int allowed[] = {1034, 1035, 1036, 1037, 1038, 1040, 1042, 1127, 1142, 1155, 1158};
    // Approval state 1 and the browse state are set one at a time, so each has to impose the
    // allow-list by itself.
    for (const ListState& st : {Mode(1, 0, 0), Mode(0, 0, 1)}) {
        for (int id : allowed) EXPECT_TRUE(ListModes::CommandAllowed(st, id)) << id;
        for (int id : {1039, 1041, 1123, 1216, 27}) EXPECT_FALSE(ListModes::CommandAllowed(st, id)) << id;
    }
    // Approval state 2 with batch is not read-only: ids refused above are allowed here.
    for (int id : {1039, 1123, 27}) EXPECT_TRUE(ListModes::CommandAllowed(Mode(2, 1, 0), id)) << id;
}

TEST(ListModesTest, PanelKeys) {
    ListState st;
    st.mlngGridType = 2001;
    // The key is the window name, grid type and panel name run together. For elcLeft it also takes
    // mlngNeedAuth before the N and mlngAuthState before the S, so 1 and 2 end in 1N2S, while
    // elcMain carries no such suffix.
    EXPECT_EQ(ListModes::PanelKey(st, "elcLeft"), "dlgCustomer2001elcLeft0N0S");
    EXPECT_EQ(ListModes::PanelKey(st, "elcMain"), "dlgCustomer2001elcMain");
    st.mlngNeedAuth = 1;
    st.mlngAuthState = 2;
    EXPECT_EQ(ListModes::PanelKey(st, "elcLeft"), "dlgCustomer2001elcLeft1N2S");
}

}  // namespace
