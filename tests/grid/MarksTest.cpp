// Row marks: toggling MarkF of selected records, clearing, and moving to the
// previous or next marked row.
#include "ItemsFixture.h"
#include "grid/GridMarks.h"

#include <QIcon>

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// Looks at the picture in the number column and not at the database, so the tests check the
// picture and the stored MarkF separately.
bool Marked(const FlexGrid& grid, int r) { return grid.Cell(Flex::CellProp::Picture, r, 0).isValid(); }

class Marks : public ItemsTable {
protected:
    void SetUp() override {
        // The base fixture goes first, because the steps after it build on what it sets up.
        ItemsTable::SetUp();
        Rows(grid, {1, 2, 3, 4});
        grid.SetSelectionMode(Flex::SelListBox);
        // The tag names the table to use when a call passes an empty table name, as several tests
        // below do.
        grid.SetTag("Items");
    }
    // Writes every data row, true or false, so nothing stays selected from an earlier call. Row 0
    // holds the captions and is skipped.
    void Select(const QList<int>& rows) {
        for (int r = 1; r < grid.Rows(); ++r) grid.SetIsSelected(r, rows.contains(r));
    }
    FlexGrid grid;
};

TEST_P(Marks, TogglesEachSelectedRecordFromItsOwnValue) {
    ASSERT_TRUE(db->ExecuteSql("Update Items Set MarkF=1 Where ID=1"));
    ASSERT_TRUE(db->ExecuteSql("Update Items Set MarkF=2 Where ID=2"));
    ASSERT_TRUE(db->ExecuteSql("Update Items Set MarkF=Null Where ID=3"));
    Select({1, 2, 3});
    // Only a stored 1 counts as marked: 1 becomes 0, while 2 and null both become 1. Record 4 is
    // not selected and keeps its 0.
    mdlGridEx::GridMarkRow(grid, db.Link(), {});
    EXPECT_EQ((QStringList{Field("MarkF", 1), Field("MarkF", 2), Field("MarkF", 3), Field("MarkF", 4)}),
              (QStringList{"0", "1", "1", "0"}));
    EXPECT_FALSE(Marked(grid, 1));
    EXPECT_TRUE(Marked(grid, 2));
    EXPECT_TRUE(Marked(grid, 3));
    // Record 2 now holds 1, so a second toggle takes both the value and the picture away. This
    // time the table is named instead of read from the tag.
    Select({2});
    mdlGridEx::GridMarkRow(grid, db.Link(), "Items");
    EXPECT_EQ(Field("MarkF", 2), "0");
    EXPECT_FALSE(Marked(grid, 2));
}

TEST_P(Marks, UnknownRecordsAndTablesWithoutMarkFChangeNothing) {
    // Plain does have a record with ID 1, so it is the absent MarkF field, and not an absent
    // record, that must stop the marking.
    ASSERT_TRUE(db->ExecuteSql("Create Table Plain (ID Long, Code Text(10))"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Plain Values (1, 'a')"));
    Select({1});
    mdlGridEx::GridMarkRow(grid, db.Link(), "Plain");
    EXPECT_FALSE(Marked(grid, 1));
    // Column 1 holds the record's ID, and Items has no record 99. The row must not get a picture
    // when there was no record to mark.
    grid.SetTextMatrix(2, 1, "99");
    Select({2});
    mdlGridEx::GridMarkRow(grid, db.Link(), {});
    EXPECT_FALSE(Marked(grid, 2));
}

TEST_P(Marks, ClearingTouchesTheWholeTableButOnlyWithRows) {
    // This record is marked in the table but has no row in the grid, so its value can change only
    // if the clearing goes beyond the rows shown.
    Add(50, "off-page", 0, 0, "1");
    mdlGridEx::GridSetRowMark(grid, 2, 1);
    // A QVariant that holds an empty icon is still valid, so Marked sees it as a mark.
    grid.SetCell(Flex::CellProp::Picture, 3, 0, QVariant(QIcon()));  // any picture counts
    mdlGridEx::ClearMarks(grid, db.Link(), {});
    EXPECT_FALSE(Marked(grid, 2));
    EXPECT_FALSE(Marked(grid, 3));
    EXPECT_EQ(Field("MarkF", 50), "0");

    ASSERT_TRUE(db->ExecuteSql("Update Items Set MarkF=1 Where ID=50"));
    // A grid with just its caption row. The mark on record 50 must then stay, even though the
    // table is named in the call.
    FlexGrid empty;
    Shape(empty, 1, {"ID"});
    mdlGridEx::ClearMarks(empty, db.Link(), "Items");
    EXPECT_EQ(Field("MarkF", 50), "1");
}

OSTREL_ON_EVERY_ENGINE(Marks);

TEST(MarkSearch, MovesToTheNearestMarkedRowAndNeverToACaption) {
    FlexGrid grid;
    Shape(grid, 1, {"Code"});
    grid.SetRows(7);
    mdlGridEx::GridSetRowMark(grid, 2, 1);
    mdlGridEx::GridSetRowMark(grid, 5, 1);
    mdlGridEx::GridSetRowMark(grid, 0, 1);
    struct Case {
        // Direction 2 searches downwards, 1 upwards, and 7 stands for a value that moves nothing.
        // With marks on rows 2 and 5, {6, 1, 5} goes up to 5 and {5, 2, 5} stays, as no mark
        // follows. {2, 1, 2} stays too: the only mark above it is on caption row 0.
        int from, direction, want;
    } cases[] = {{1, 2, 2}, {2, 2, 5}, {5, 2, 5}, {6, 2, 6}, {6, 1, 5}, {5, 1, 2}, {2, 1, 2}, {3, 7, 3}};
    for (const Case& c : cases) {
        grid.SetRow(c.from);
        mdlGridEx::GridFindNextRow(grid, c.direction);
        EXPECT_EQ(grid.Row(), c.want) << "from " << c.from << " direction " << c.direction;
    }
}

}  // namespace
