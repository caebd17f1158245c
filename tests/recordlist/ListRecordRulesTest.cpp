// The rules of adding records to a list: the command whose rights are
// asked, the blank row's place and the keys that add one.
#include "recordlist/ListRecordRules.h"

#include <gtest/gtest.h>

namespace {

TEST(ListRecordRulesTest, AListWithoutItsOwnCommandAsksCommand1133) {
    EXPECT_EQ(ListRecordRules::PermissionCommand(0), 1133);
    EXPECT_EQ(ListRecordRules::PermissionCommand(1242), 1242);
}

TEST(ListRecordRulesTest, TheBlankRowGoesAfterTheCurrentDataRow) {
    const struct {
        int rows, fixed, current, position;
    } cases[] = {
        {1, 1, 0, 1},   // empty grid: the first data row
        {1, 1, 1, 1},   // empty grid, a cursor past the rows
        {9, 1, 0, 9},   // the header row is current: the end
        {9, 1, 3, 4},   // after the current row
        {9, 1, 8, 9},   // after the last row: the end
        {9, 2, 1, 9},   // a second fixed row is above the data too
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListRecordRules::BlankRowPosition(c.rows, c.fixed, c.current), c.position)
            << c.rows << " " << c.fixed << " " << c.current;
}

TEST(ListRecordRulesTest, InsertAloneOrWithCtrlAndDownOnTheLastRowAdd) {
    using namespace ListRecordRules;
    const struct {
        int key, shift;
        bool lastRow;
        int append;
        bool adds;
    } cases[] = {
        {kKeyInsert, 0, false, 0, true},
        {kKeyInsert, kShift, false, 0, false},
        {kKeyInsert, kAlt, false, 0, false},
        {kKeyInsert, kShift | kAlt, false, 0, false},
        {kKeyInsert, kCtrl, false, 0, true},
        {kKeyInsert, kCtrl | kShift, false, 0, true},
        {kKeyInsert, kCtrl | kAlt | kShift, true, 0, true},
        {kKeyDown, 0, true, 1, true},
        {kKeyDown, 0, true, 0, false},
        {kKeyDown, 0, false, 1, false},
        {13, 0, true, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyAddsBlankRow(c.key, c.shift, c.lastRow, c.append), c.adds)
            << c.key << " shift " << c.shift << " last " << c.lastRow << " append " << c.append;
}

}  // namespace
