// The batch approval ticks of a list grid: approve and reject exclude each
// other in a row, and the select-all row copies its tick down the list past
// the rows whose approval was saved.
#include "platform/flexgrid/FlexGrid.h"
#include "approval/AuthTicks.h"

#include <gtest/gtest.h>

namespace auth_ticks_test {

// Row 1 the select-all row, rows 2 to 4 records; row 4 saved already.
struct Ticks : testing::Test {
    Flex::FlexGrid grid;
    const QStringList keys{"Name", "@AuthNote", "@AuthNoPass", "@AuthPass", "@AuthSubmit", "@IsLock"};
    void SetUp() override {
        grid.SetCols(keys.size() + 1);
        grid.SetFixedRows(1);
        grid.SetRows(5);
        for (int c = 0; c < keys.size(); ++c) grid.SetColKey(c + 1, keys[c]);
        for (int r = 1; r < 5; ++r)
            for (const char* key : {"@AuthNoPass", "@AuthPass", "@AuthSubmit", "@IsLock"}) Set(r, key, false);
        Set(3, "@AuthNoPass", true);
        Set(4, "@AuthNoPass", true);
        Set(4, "@IsLock", true);
    }
    void Set(int row, const char* key, bool on) {
        grid.SetTextMatrix(row, grid.ColIndex(QString::fromLatin1(key)), on ? "True" : "False");
    }
    QString Column(const char* key) {
        QString texts;
        for (int r = 1; r < grid.Rows(); ++r) texts += grid.TextMatrix(r, grid.ColIndex(QString::fromLatin1(key))) == "True" ? '1' : '0';
        return texts;
    }
    void Tick(int row, const char* key, bool on) {
        Set(row, key, on);
        AuthTicks::AfterTick(grid, QString::fromLatin1(key).toLower(), row);
    }
};

TEST_F(Ticks, ApproveAndRejectExcludeEachOtherInARow) {
    Tick(3, "@AuthPass", true);
    EXPECT_EQ(Column("@AuthPass"), "0010");
    EXPECT_EQ(Column("@AuthNoPass"), "0001");
    Tick(3, "@AuthNoPass", true);
    EXPECT_EQ(Column("@AuthPass"), "0000");
    EXPECT_EQ(Column("@AuthNoPass"), "0011");
    Tick(3, "@AuthNoPass", false);  // clearing changes nothing else
    EXPECT_EQ(Column("@AuthPass"), "0000");
    Tick(2, "@AuthSubmit", true);
    EXPECT_EQ(Column("@AuthSubmit"), "0100");
}

TEST_F(Ticks, TheSelectAllRowTicksEveryOpenRow) {
    Tick(1, "@AuthPass", true);
    EXPECT_EQ(Column("@AuthPass"), "1110");
    EXPECT_EQ(Column("@AuthNoPass"), "0001");  // the saved row keeps its ticks
    Tick(1, "@AuthPass", false);
    EXPECT_EQ(Column("@AuthPass"), "0000");
    EXPECT_EQ(Column("@AuthNoPass"), "0001");
    Tick(1, "@AuthSubmit", true);
    EXPECT_EQ(Column("@AuthSubmit"), "1110");
    Tick(1, "@AuthSubmit", false);
    EXPECT_EQ(Column("@AuthSubmit"), "0000");
    Tick(1, "Name", true);  // not a tick column
    EXPECT_EQ(grid.TextMatrix(2, 1), "");
}

TEST(AuthTicksEdit, OnlyTheApprovalColumnsOfAnOpenRowAreEdited) {
    const struct {
        const char* key;
        const char* lock;
        bool allowed;
    } cases[] = {
        {"@AuthPass", "", true},         {"@AuthNote", "False", true}, {"@AuthNoPass", "0", true},
        {"@AuthSubmit", "不是", true},    {"@AuthPass", "True", false}, {"@AuthNote", "1", false},
        {"@AuthPass", " true ", false},  {"Name", "", false},          {"@authpass", "", false},
        {"@IsLock", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AuthTicks::EditAllowed(c.key, QString::fromUtf8(c.lock)), c.allowed) << c.key << " / " << c.lock;
}

}  // namespace auth_ticks_test
