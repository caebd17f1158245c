// Row tools: check columns, column sums, adding rows and table rows,
// hiding columns, confirming deletions, and the editing events.
#include "GridFixture.h"
#include "platform/flexgrid/KeyCodes.h"
#include "platform/ui/Prompt.h"

using namespace GridTest;
using Flex::FlexGrid;

namespace {

struct Prompts : Ui::PromptScript {
    // The handler turns a prompt that departs from the script into a test failure. ADD_FAILURE
    // does not abort, so the rest of the test still runs.
    Prompts() : Ui::PromptScript([](const QString& why) { ADD_FAILURE() << why.toStdString(); }) {}
};

// A grid of one caption row and n data rows whose Name cells read r1, r2 …
void Fill(FlexGrid& grid, int n) {
    // Column 0 has no key, so Name, Qty and IsUse are columns 1, 2 and 3, the numbers the tests
    // use with TextMatrix. The types matter: Qty is summed as a number and IsUse acts as a check
    // column.
    Shape(grid, 1, {"Name", "Qty", "IsUse"}, {Flex::DtString, Flex::DtDouble, Flex::DtBoolean});
    for (int r = 1; r <= n; ++r) {
        grid.AddItem(QString());
        grid.SetTextMatrix(r, 1, QString("r%1").arg(r));
    }
}

TEST(GridRowTools, CheckColumnActions) {
    FlexGrid grid;
    Fill(grid, 3);
    grid.SetTextMatrix(0, 3, "选择");
    // Action names are accepted in either case, as "SELALL" here and "unsel" below show.
    mdlGridEx::SelectGridByCol(grid, "SELALL", "IsUse");
    EXPECT_EQ(Column(grid, "IsUse"), (QStringList{"1", "1", "1"}));
    grid.SetTextMatrix(2, 3, "0");
    // Despite its name, "unsel" inverts each cell: 1, 0, 1 becomes 0, 1, 0. Clearing the whole
    // column is the work of "unselall".
    mdlGridEx::SelectGridByCol(grid, "unsel", "IsUse");
    EXPECT_EQ(Column(grid, "IsUse"), (QStringList{"0", "1", "0"}));
    mdlGridEx::SelectGridByCol(grid, "unselall", "IsUse");
    EXPECT_EQ(Column(grid, "IsUse"), (QStringList{"0", "0", "0"}));
    mdlGridEx::SelectGridByCol(grid, "other", "IsUse");
    // An unknown action is ignored, and none of the actions writes to the caption cell above the
    // checks.
    EXPECT_EQ(grid.TextMatrix(0, 3), "选择");
}

TEST(GridRowTools, ColumnSumsWithAndWithoutNodeRows) {
    FlexGrid grid;
    Fill(grid, 3);
    // Only the leading number of a cell counts, so this one adds 12.5, and the empty cell in row 2
    // adds 0.
    grid.SetTextMatrix(1, 2, "12.5本");
    grid.SetTextMatrix(3, 2, "100");
    // Row 3 becomes a node row. The detail sum leaves out its 100 and gives 12.5, while the plain
    // sum includes it and gives 112.5.
    grid.SetIsSubtotal(3, true);
    EXPECT_DOUBLE_EQ(mdlGridEx::SumGridColDetail(grid, "Qty"), 12.5);
    EXPECT_DOUBLE_EQ(mdlGridEx::SumGridCol(grid, "Qty"), 112.5);
    EXPECT_DOUBLE_EQ(mdlGridEx::SumGridCol(grid, "Nope"), 0);
}

TEST(GridRowTools, AddRowPlacesByTheCurrentRow) {
    FlexGrid grid;
    Fill(grid, 0);
    // Without a grid the result is 0, which is the caption row's index and so cannot be mistaken
    // for a new data row.
    EXPECT_EQ(mdlGridEx::GridAddRow(nullptr, true), 0);
    EXPECT_EQ(mdlGridEx::GridAddRow(&grid, true), 1);
    Fill(grid, 5);
    grid.SetRow(3);
    grid.SetRowHeight(3, 600);
    // True places the row below the current one: from row 3 it lands at 4, takes over the height
    // of 600 and becomes the current row.
    EXPECT_EQ(mdlGridEx::GridAddRow(&grid, true), 4);
    EXPECT_EQ(grid.RowHeight(4), 600);
    EXPECT_EQ(grid.Row(), 4);
    grid.SetRow(3);
    // False places the row above the current one. The new row takes index 3 and pushes "r3" down
    // to 4.
    EXPECT_EQ(mdlGridEx::GridAddRow(&grid, false), 3);
    EXPECT_EQ(grid.TextMatrix(4, 1), "r3");

    FlexGrid painted;
    Fill(painted, 2);
    // The colour number is larger than a signed 32-bit int can hold, hence the qint64. The range
    // covers row 1 from its first keyed column to the last.
    painted.SetCell(Flex::CellProp::BackColor, 1, 1, 1, painted.Cols() - 1, qint64(0x80000018));
    painted.SetRow(0);
    // The current row is the caption, yet the new row goes below the painted row 1 and not
    // directly under the caption.
    EXPECT_EQ(mdlGridEx::GridAddRow(&painted, true), 2);
}

TEST(GridRowTools, TreeRowsAsNodes) {
    FlexGrid grid;
    Fill(grid, 0);
    // An empty grid has no sibling to follow, so the node becomes row 1 at the top level.
    EXPECT_EQ(mdlGridEx::GridAddTreeRow(grid, Flex::NodeNextSibling), 1);
    EXPECT_TRUE(grid.IsSubtotal(1));
    EXPECT_EQ(grid.RowOutlineLevel(1), 0);
    grid.SetRow(1);
    const int child = mdlGridEx::GridAddTreeRow(grid, Flex::NodeLastChild);
    EXPECT_EQ(child, 2);
    EXPECT_EQ(grid.GetNodeRow(child, Flex::NodeParent), 1);
    // Unlike GridAddRow, adding a tree row leaves the current row where it was, so several
    // children can be added to one parent in turn.
    EXPECT_EQ(grid.Row(), 1);
}

TEST(GridRowTools, HiddenColumnsByKeyNeverColumnZero) {
    FlexGrid grid;
    Fill(grid, 1);
    // Even with a key of its own, column 0 cannot be hidden through this function. Other columns
    // are found without regard to case, as "qty" for "Qty" shows.
    grid.SetColKey(0, "No");
    mdlGridEx::SetGridColHidden(grid, "No", true);
    EXPECT_FALSE(grid.ColHidden(0));
    mdlGridEx::SetGridColHidden(grid, "qty", true);
    EXPECT_TRUE(grid.ColHidden(2));
}

TEST(GridRowTools, ConfirmDelRowsListsAsksAndRemoves) {
    FlexGrid grid;
    Fill(grid, 12);
    grid.SetSelectionMode(Flex::SelListBox);
    grid.SetRow(1);
    for (int r = 1; r <= 10; ++r) grid.SetIsSelected(r, true);
    // The editable check comes before the question, so no answer has to be scripted at this point.
    EXPECT_FALSE(mdlGridEx::ConfirmDelRows(grid));  // not editable: no question

    grid.SetEditable(Flex::EditKeyboardMouse);
    {
        Prompts prompts;
        prompts.ThenButton(Ui::Answer::No);
        EXPECT_FALSE(mdlGridEx::ConfirmDelRows(grid));
        ASSERT_EQ(prompts.Asked().size(), 1u);
        const QString text = prompts.Asked()[0].text;
        EXPECT_TRUE(text.startsWith("删除下列行：" + QString(25, ' ') + "\r\r"));
        // Ten rows are selected but eight are listed; the dots stand for the remaining two, so
        // "r9" must not appear.
        EXPECT_TRUE(text.contains("r8\r...\r"));
        EXPECT_FALSE(text.contains("r9"));
        EXPECT_EQ(grid.Rows(), 13);
    }
    // The rows are marked again, so the second question does not depend on what the first one left
    // selected.
    for (int r = 1; r <= 10; ++r) grid.SetIsSelected(r, true);
    Prompts prompts;
    prompts.ThenButton(Ui::Answer::Yes);
    EXPECT_TRUE(mdlGridEx::ConfirmDelRows(grid, "删除商品", 1));
    // A head given by the caller gets 9 blanks, the default head 25.
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("删除商品" + QString(9, ' ')));
    // All ten selected rows are gone, including the two that the list would only show as dots.
    EXPECT_EQ(Column(grid, "Name"), (QStringList{"r11", "r12"}));
}

TEST(GridRowTools, ConfirmDelRowsTakesTheChildrenOfSelectedNodes) {
    FlexGrid grid;
    Fill(grid, 4);
    grid.SetSelectionMode(Flex::SelListBox);
    grid.SetEditable(Flex::EditKeyboardMouse);
    grid.SetIsSubtotal(1, true);
    grid.SetIsSubtotal(2, true);
    // Row 2 is a node one level below row 1, and the plain row 3 belongs to it. Row 4 is a node
    // outside that branch.
    grid.SetRowOutlineLevel(2, 1);
    grid.SetIsSubtotal(4, true);
    // Only the current row is set, without any SetIsSelected call. The deletion still takes rows 1
    // to 3, the node with everything below it.
    grid.SetRow(1);
    Prompts prompts;
    prompts.ThenButton(Ui::Answer::Yes);
    EXPECT_TRUE(mdlGridEx::ConfirmDelRows(grid));
    EXPECT_EQ(Column(grid, "Name"), QStringList{"r4"});
}

TEST(GridRowTools, ConfirmDelRowsOnACaptionRowWarns) {
    FlexGrid grid;
    Fill(grid, 2);
    grid.SetSelectionMode(Flex::SelListBox);
    grid.SetEditable(Flex::EditKeyboardMouse);
    grid.SetRow(0);
    // A data row is selected, but the current row is the caption. That alone brings the warning,
    // and nothing is deleted.
    grid.SetIsSelected(1, true);
    Prompts prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlGridEx::ConfirmDelRows(grid));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"请选定要删除的行！"});
}

TEST(GridEditing, KeysOpenAnEmptyEditorAndCancelIsHonoured) {
    FlexGrid grid;
    Fill(grid, 2);
    grid.SetEditable(Flex::EditKeyboardMouse);
    grid.SetRow(1);
    grid.SetCol(1);
    bool cancelEdit = true;
    int before = 0, after = 0;
    // The handlers capture the locals by reference, so changing cancelEdit later in the test
    // changes what BeforeEdit answers.
    QObject::connect(&grid, &FlexGrid::BeforeEdit, [&](int, int, bool& cancel) {
        ++before;
        cancel = cancelEdit;
    });
    // Refuses the text "bad" and nothing else, so one handler serves both the rejected and the
    // accepted edit.
    QObject::connect(&grid, &FlexGrid::ValidateEdit,
                     [&](int, int, QString& text, const QString&, bool& cancel) { cancel = text == "bad"; });
    QObject::connect(&grid, &FlexGrid::AfterEdit, [&](int, int) { ++after; });

    mdlGridEx::GridEditCell(&grid, Flex::VkBack, 0);
    // The handler must have been asked exactly once; otherwise the closed editor below could also
    // mean that the key was ignored.
    EXPECT_EQ(before, 1);
    EXPECT_FALSE(grid.IsEditing());  // BeforeEdit cancelled

    cancelEdit = false;
    mdlGridEx::GridEditCell(&grid, Flex::VkDelete, Flex::ShiftKey);
    EXPECT_FALSE(grid.IsEditing());  // Delete with Shift does nothing
    mdlGridEx::GridEditCell(&grid, Flex::VkDelete, 0);
    ASSERT_TRUE(grid.IsEditing());
    // The editor opens empty although the cell holds "r1": the key replaces the content instead of
    // editing it.
    EXPECT_EQ(grid.EditText(), "");
    grid.SetEditText("bad");
    grid.FinishEditing(true);
    // A refused text never reaches the cell, and AfterEdit stays silent, so code attached to it
    // sees accepted edits only.
    EXPECT_EQ(grid.TextMatrix(1, 1), "r1");  // ValidateEdit cancelled
    EXPECT_EQ(after, 0);

    // Ctrl does not stop Backspace from opening the editor, whereas Shift stops Delete.
    mdlGridEx::GridEditCell(&grid, Flex::VkBack, Flex::CtrlKey);
    grid.SetEditText("good");
    grid.FinishEditing(true);
    EXPECT_EQ(grid.TextMatrix(1, 1), "good");
    EXPECT_EQ(after, 1);
    // A null grid must simply be ignored.
    mdlGridEx::GridEditCell(nullptr, Flex::VkBack, 0);
}

class GridTableRows : public testing::TestWithParam<int> {
protected:
    // Built from the test parameter for each test, so tables created in one test are not there in
    // the next.
    TestDb::FreshDb db{GetParam()};
};

TEST_P(GridTableRows, NewRecordAndItsRow) {
    ASSERT_TRUE(db->ExecuteSql("Create Table Prices (ID Long, OrderNo Long, Code Text(20), Name Text(20), "
                               "IsUse Long)"));
    // The existing ID 7 is the highest, so the new record must get 8.
    ASSERT_TRUE(db->ExecuteSql("Insert Into Prices (ID, OrderNo, Code) Values (7, 1, 'X')"));
    FlexGrid grid;
    Shape(grid, 1, {"ID", "Code", "IsUse"}, {Flex::DtLong, Flex::DtString, Flex::DtBoolean});
    for (int i = 0; i < 5; ++i) mdlGridEx::GridAddTreeRow(grid, Flex::NodeNextSibling);
    grid.SetRow(2);
    const int r = mdlGridEx::GridAddTableRow(grid, Flex::NodeNextSibling, db.Link(), "Prices", "Code", "B01", 4);
    ASSERT_GT(r, 0);
    // With 4 as the last argument the record gets OrderNo 5. Counting on from the highest stored
    // OrderNo, 1, would have given 2.
    EXPECT_EQ(db->Scalar("Select OrderNo From Prices Where ID=8").toInt(), 5);
    EXPECT_EQ(db->Scalar("Select Code From Prices Where ID=8").toString(), "B01");
    EXPECT_EQ(grid.TextMatrix(r, 2), "B01");
    EXPECT_EQ(grid.TextMatrix(r, 1), "8");
    // Column 0 shows the row's own number, while the record's id, 8, goes into both the ID cell
    // and the row data.
    EXPECT_EQ(grid.TextMatrix(r, 0), QString::number(r));
    EXPECT_EQ(grid.RowData(r).toInt(), 8);
    // The user's current row is kept although a row was added.
    EXPECT_EQ(grid.Row(), 2);
}

TEST_P(GridTableRows, AFailedWriteAddsNoRowAndTellsTheUser) {
    FlexGrid grid;
    Shape(grid, 1, {"ID"});
    Prompts prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    // The record is written before the grid is touched. When that fails the result is -1, so
    // callers must test for a positive row before using it.
    EXPECT_EQ(mdlGridEx::GridAddTableRow(grid, Flex::NodeNextSibling, db.Link(), "NoSuchTable"), -1);
    EXPECT_EQ(grid.Rows(), 1);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("新增记录失败"));
}

OSTREL_ON_EVERY_ENGINE(GridTableRows);

}  // namespace
