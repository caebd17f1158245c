// Grid rows as JSON: column order, action cells left out, escapes, and
// loading that appends, matches keys exactly and survives bad text.
#include "GridFixture.h"

using namespace GridTest;
using Flex::FlexGrid;

namespace {

void CodeNameGrid(FlexGrid& grid, const QStringList& rows) {
    Shape(grid, 1, {"Code", "Name"});
    // Tabs separate the cells, so the leading tab in a row leaves the number column blank.
    for (const QString& row : rows) grid.AddItem(row);
}

TEST(GridJson, RowsInColumnOrderWithoutActionCells) {
    FlexGrid grid;
    CodeNameGrid(grid, {"\tA1\t书签", "\tB2\t他说\"好\"\\"});
    mdlGridEx::AddOperMoveCol(grid);
    EXPECT_EQ(mdlGridEx::GridToJson(grid),
              QStringLiteral(R"([{"Code":"A1","Name":"书签"},{"Code":"B2","Name":"他说\"好\"\\"}])"));
    FlexGrid empty;
    CodeNameGrid(empty, {});
    EXPECT_EQ(mdlGridEx::GridToJson(empty), "[]");
}

TEST(GridJson, LeftColumnWinsADuplicateKey) {
    FlexGrid grid;
    Shape(grid, 1, {"Code", "Code", ""});
    grid.AddItem("\tleft\tright\tfree");
    // The second Code column is left out altogether, while a column without a key is written under
    // the empty name.
    EXPECT_EQ(mdlGridEx::GridToJson(grid), QStringLiteral(R"([{"Code":"left","":"free"}])"));
}

TEST(GridJson, RoundTripRestoresEveryCellAndTheButtons) {
    FlexGrid grid;
    CodeNameGrid(grid, {"\tA1\t书签", "\tB2\t他说\"好\"\\"});
    mdlGridEx::AddOperMoveCol(grid);
    const QString json = mdlGridEx::GridToJson(grid);
    // Drops the data rows but keeps the columns, the action columns included.
    grid.SetRows(grid.FixedRows());
    mdlGridEx::LoadGridFromJson(grid, json);
    // The loaded rows need their buttons again; the key list below shows that the three action
    // columns are not added twice.
    mdlGridEx::AddOperMoveCol(grid);
    EXPECT_EQ(Column(grid, "Name"), (QStringList{"书签", "他说\"好\"\\"}));
    EXPECT_EQ(Keys(grid), (QStringList{"delete", "moveup", "movedown", "Code", "Name"}));
    EXPECT_TRUE(mdlGridEx::IsActionCell(grid, 2, 3));
    EXPECT_TRUE(grid.IsSubtotal(1));
    EXPECT_EQ(mdlGridEx::GridToJson(grid), json);
}

TEST(GridJson, LoadAppendsAndMatchesKeysExactly) {
    FlexGrid grid;
    CodeNameGrid(grid, {"\told\t旧"});
    // Keys differ by case, so code leaves the Code cell blank, and Extra has no column to go to.
    // The number 7 and true become texts. The bare string still adds a blank row: one caption row,
    // one old row and three new ones make five.
    mdlGridEx::LoadGridFromJson(grid, R"([{"code":"x","Name":"甲","Extra":"?"},{"Code":7,"Name":true},"text"])");
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(Column(grid, "Code"), (QStringList{"old", "", "7", ""}));
    EXPECT_EQ(Column(grid, "Name"), (QStringList{"旧", "甲", "true", ""}));
    EXPECT_EQ(grid.TextMatrix(2, 0), "");
}

TEST(GridJson, TextThatIsNoArrayAddsNoRows) {
    FlexGrid grid;
    CodeNameGrid(grid, {});
    for (const QString& text : {QString(), QStringLiteral("not json"), QStringLiteral(R"({"Code":"A"})"),
                                QStringLiteral("[[[[")})
        mdlGridEx::LoadGridFromJson(grid, text);
    // The caption row is what remains, even for a valid object that is not an array.
    EXPECT_EQ(grid.Rows(), 1);
}

}  // namespace
