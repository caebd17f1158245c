// Deleting selected grid rows with their records: the question, system rows
// read from the table, child records, one transaction per command.
#include "ItemsFixture.h"
#include "grid/GridRowDelete.h"

using namespace GridTest;
using Flex::FlexGrid;

namespace {

const QString kStandardHead = QStringLiteral("是否删除下列行？删除后数据将不可恢复：") + QString(25, ' ');

class RowDelete : public ItemsTable {
protected:
    void Select(FlexGrid& grid, const QList<int>& rows) {
        grid.SetSelectionMode(Flex::SelListBox);
        // Starts below the caption rows and sets each row on or off, so a new call replaces the
        // former selection.
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetIsSelected(r, rows.contains(r));
    }
    // Ids run from 1, so in these grids an id equals its row number until rows are deleted.
    QList<int> Ids(int n) {
        QList<int> ids;
        for (int i = 1; i <= n; ++i) ids << i;
        return ids;
    }
};

TEST_P(RowDelete, QuestionListsEightRowsOfTenColumnsAndYesDeletesAll) {
    FlexGrid grid;
    Rows(grid, Ids(20));
    grid.SetCols(12);  // columns 5 to 11 empty; 11 is past the listed ones
    // Marks the column beyond the listed ones in each row; the word would turn up in the question
    // if the column limit slipped.
    for (int r = 1; r < grid.Rows(); ++r) grid.SetTextMatrix(r, 11, "never");
    grid.SetColHidden(3, true);
    Select(grid, Ids(20));
    StrictPrompts prompts;
    prompts.ThenButton(Ui::Answer::Yes);
    mdlGridEx::GridDelFromDB(grid, db.Link(), "Items", false);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    // The six blanks come from the empty columns 5 to 10, one each. The hidden column 3 adds
    // nothing.
    const QString line1 = QStringLiteral(" 1 C1 ") + QString(6, ' ') + '\r';
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith(kStandardHead + "\r\r" + line1));
    // Two line ends follow the head and one ends each listed row, so 8 of the 20 selected rows are
    // shown. The limit concerns the text only: all 20 are deleted.
    EXPECT_EQ(prompts.Asked()[0].text.count('\r'), 2 + 8);
    EXPECT_FALSE(prompts.Asked()[0].text.contains("never"));
    EXPECT_EQ(prompts.Asked()[0].buttons, Ui::Buttons::YesNo);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(Count(), 0);
}

TEST_P(RowDelete, NoKeepsEverythingAndAGivenHeadComesBackAsTheList) {
    FlexGrid grid;
    Rows(grid, Ids(3));
    Select(grid, {2});
    StrictPrompts prompts;
    prompts.ThenButton(Ui::Answer::No);
    // The string goes both ways: it brings the head of the question and returns holding the list
    // of rows. A head given by the caller is padded with 9 blanks, the standard one with 25.
    QString message = "删除？";
    std::vector<int> rows{99};
    EXPECT_FALSE(mdlGridEx::ShowDelMsg(grid, message, rows));
    // The variable already holds the returned list here, which is why the expected text spells out
    // the head and appends the variable.
    EXPECT_EQ(prompts.Asked()[0].text, QStringLiteral("删除？") + QString(9, ' ') + "\r\r" + message);
    EXPECT_EQ(message, QStringLiteral(" 2 C2 名C2 \r"));
    // On No the caller's row vector is left alone, so the 99 placed in it survives.
    EXPECT_EQ(rows, std::vector<int>{99});

    prompts.ThenButton(Ui::Answer::No);
    mdlGridEx::GridDelFromDB(grid, db.Link(), "Items", false);
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(Count(), 3);

    // No answer is scripted for this call. It returns false before reaching a question.
    Select(grid, {});
    EXPECT_FALSE(mdlGridEx::ShowDelMsg(grid, message, rows)) << "nothing selected asks nothing";
}

TEST_P(RowDelete, SystemRowInTheTableStopsThereWhateverTheGridShows) {
    FlexGrid grid;
    Rows(grid, Ids(9));
    ASSERT_TRUE(db->ExecuteSql("Update Items Set IsSys=1 Where ID=5"));
    // The grid claims row 9 is a system row and row 5 is not: the table decides.
    grid.SetCols(6);
    grid.SetColKey(5, "IsSys");
    grid.SetTextMatrix(9, 5, "True");
    grid.SetTextMatrix(5, 5, "False");
    // Rows are deleted from the bottom up. Row 9 goes first, row 5 is a system row in the table
    // and stops the command, and row 3 is never reached. The deletion of row 9 stands, which
    // leaves 8 records.
    Select(grid, {3, 5, 9});
    StrictPrompts prompts;
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    mdlGridEx::GridDelFromDB(grid, db.Link(), "Items", false);
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_EQ(prompts.Asked()[1].text, QStringLiteral("不能删除系统初始化数据！"));
    EXPECT_EQ(Count(), 8);
    EXPECT_EQ(Field("ID", 9), "");
    EXPECT_EQ(grid.Rows(), 9);
    EXPECT_EQ(Column(grid, "ID").mid(2, 3), (QStringList{"3", "4", "5"}));
    EXPECT_EQ(OrderNos({1, 2}), (QStringList{"0", "0"})) << "no renumbering after the stop";

    // Rows 3 and 5 are still selected from before. Without them the ids 1, 2, 4, 6, 7 and 8
    // remain, so id 4 is numbered 3 and id 6 is numbered 4.
    prompts.ThenButton(Ui::Answer::Yes);
    mdlGridEx::GridDelFromDB(grid, db.Link(), "Items", true);
    EXPECT_EQ(Field("ID", 5), "") << "the skip flag deletes system rows too";
    EXPECT_EQ(Column(grid, {}), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(OrderNos({1, 2, 4, 6}), (QStringList{"1", "2", "3", "4"}));
}

TEST_P(RowDelete, AFailingDeleteUndoesTheCommandAndKeepsTheRows) {
    FlexGrid grid;
    Rows(grid, Ids(3));
    Select(grid, {1, 2, 3});
    StrictPrompts prompts;
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    // The missing child table makes the command fail. The grid must lose rows only after the
    // database has accepted the deletion, or it would hide records that still exist.
    mdlGridEx::GridDelFromDBEx(grid, db.Link(), "Items", "NoSuchTable");
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_TRUE(prompts.Asked()[1].text.startsWith(QStringLiteral("删除失败")));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(Count(), 3);
    // A transaction left open would take in whatever is written next on this connection.
    EXPECT_FALSE(db->InTransaction());
}

TEST_P(RowDelete, ChildRecordsGoWithTheirParent) {
    // ObjID holds the id of the parent in Items. Three children belong to record 2 and one, with
    // ID 9, to record 1.
    ASSERT_TRUE(db->ExecuteSql("Create Table Kids (ID Long, ObjID Long)"));
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(db->ExecuteSql(QString("Insert Into Kids Values (%1, 2)").arg(i)));
    ASSERT_TRUE(db->ExecuteSql("Insert Into Kids Values (9, 1)"));
    FlexGrid grid;
    Rows(grid, Ids(2));
    Select(grid, {2});
    StrictPrompts prompts;
    prompts.ThenButton(Ui::Answer::Yes);
    mdlGridEx::GridDelFromDBEx(grid, db.Link(), "Items", "Kids");
    EXPECT_EQ(Count(), 1);
    // The child of record 1 must survive: children are chosen by ObjID, not by their own ID.
    EXPECT_EQ(Count("Kids"), 1);
    EXPECT_EQ(grid.Rows(), 2);
}

// Value-parameterised tests need an instantiation to run, so a new TEST_P suite needs this line as
// well.
OSTREL_ON_EVERY_ENGINE(RowDelete);

}  // namespace
