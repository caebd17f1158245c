/*
 * Checks approval from a list grid, where many records are marked and then handled in one go. A
 * test builds a grid with Columns and Row, lets mdlDoc::SetAuthGridColumns prepare it, sets marks,
 * and runs the batch. Preparation comes before marking, because it clears marks and may insert a
 * control row that moves the records down by one. Results are read from three places: the message,
 * the cells of the grid, and the database through the inherited fixture. The message counts the
 * marks handled, including those that failed, and names the failures separately.
 */
#include "ApprovalFixture.h"

#include "approval/mdlDocAuthBatch.h"
#include "core/mdlMachine.h"
#include "dialogs/dlgInput.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QPalette>
#include <QToolTip>

namespace {

// A list grid of Doc_Test: the record columns, then the batch columns of the mode.
void Columns(Flex::FlexGrid& grid, const QStringList& keys, int mode) {
    // Row 0 is the header and column 0 a fixed column without a key, so the record columns start
    // at 1.
    grid.SetRows(1);
    grid.SetFixedRows(1);
    grid.SetCols(keys.size() + 1);
    grid.SetFixedCols(1);
    for (int c = 0; c < keys.size(); ++c) grid.SetColKey(c + 1, keys[c]);
    // Row reads the keys back from here to find its columns, so a test need not repeat them.
    grid.setProperty("recordKeys", keys);
    mdlDoc::GridAddAuthCols(grid, mode);
}

// The cells of the record columns, in the order Columns was given them.
void Row(Flex::FlexGrid& grid, const QStringList& cells) {
    grid.AddItem(QString());
    const QStringList keys = grid.property("recordKeys").toStringList();
    // Cells are placed by key, so the columns GridAddAuthCols adds do not disturb them. There may
    // be fewer cells than keys but not more.
    for (int c = 0; c < cells.size(); ++c) grid.SetTextMatrix(grid.Rows() - 1, grid.ColIndex(keys[c]), cells[c]);
}

// A mark is the text "True" in the column's cell.
void Mark(Flex::FlexGrid& grid, int row, const QString& key) { grid.SetTextMatrix(row, grid.ColIndex(key), "True"); }

QString Cell(const Flex::FlexGrid& grid, int row, const QString& key) { return grid.TextMatrix(row, grid.ColIndex(key)); }

TEST(SetAuthGridColumnsTest, AControlRowOnlyWhereABatchActionIsPossible) {
    const QStringList keys = {"ID", "BillMan", "FlowID"};
    struct Case {
        int mode;
        const char* filter;
        bool controlRow;
    };
    // An ordinary list gets the control row only under the filter for open records, the ones that
    // can be submitted.
    const Case cases[] = {{mdlDoc::kListApproval, "", true},
                          {mdlDoc::kListOrdinary, "未提交/未通过", true},
                          {mdlDoc::kListOrdinary, "等待办理", false},
                          {mdlDoc::kListOrdinary, "", false},
                          {mdlDoc::kListReminder, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        Flex::FlexGrid grid;
        Columns(grid, keys, c.mode);
        Row(grid, {"7", "张三", "1"});
        // Set beforehand to show that preparing the grid clears it.
        Mark(grid, 1, c.mode == mdlDoc::kListApproval ? "@AuthPass" : "@AuthSubmit");
        grid.SetRow(1);
        mdlDoc::SetAuthGridColumns(c.mode, grid, QString::fromUtf8(c.filter));
        // Header and record make 2 rows, the control row makes 3 and pushes the record from row 1
        // to row 2.
        EXPECT_EQ(grid.Rows(), c.controlRow ? 3 : 2);
        const int record = c.controlRow ? 2 : 1;
        EXPECT_EQ(Cell(grid, record, "ID"), "7");
        EXPECT_EQ(grid.Row(), record);  // the current row stays on its record
        const QString mark = c.mode == mdlDoc::kListApproval ? "@AuthPass" : "@AuthSubmit";
        EXPECT_EQ(Cell(grid, record, mark), "False");
        if (c.controlRow)
            EXPECT_EQ(grid.Cell(Flex::CellProp::BackColor, 1, 1).value<QColor>(),
                      QToolTip::palette().color(QPalette::ToolTipBase));
        // Without a control row there is nothing to submit, so the submit column is hidden as
        // well.
        if (c.mode != mdlDoc::kListApproval) EXPECT_EQ(grid.ColHidden(grid.ColIndex("@AuthSubmit")), !c.controlRow);
    }
    Flex::FlexGrid empty;
    Columns(empty, keys, mdlDoc::kListApproval);
    mdlDoc::SetAuthGridColumns(mdlDoc::kListApproval, empty, {});
    // A list without records still gets its control row below the header.
    EXPECT_EQ(empty.Rows(), 2);
}

class AuthBatchTest : public ApprovalTest {
protected:
    void SetUp() override {
        ApprovalTest::SetUp();
        for (int id = 2; id <= 4; ++id) AddRecord(id);
        // Records 1 to 3 wait at step 1 of flow 1, where 李四 may act; record 4 waits in flow 3,
        // where nobody may.
        for (int id = 1; id <= 3; ++id) ASSERT_EQ(Act("张三", 1, id, ""), mdlDoc::AuthOutcome::Recorded);
        ASSERT_EQ(Act("张三", 3, 4, ""), mdlDoc::AuthOutcome::Recorded);
    }
    // The approval list of 李四: the control row, then the records 1 to 4 with their flows.
    void ApprovalList(Flex::FlexGrid& grid) {
        Columns(grid, {"ID", "BillMan", "FlowID", "AuthStepNo"}, mdlDoc::kListApproval);
        // Record n ends up in grid row n + 1, below the header and the control row. The "0" is the
        // step the list was showing, which a batch compares with the step now stored.
        for (int id = 1; id <= 4; ++id) Row(grid, {QString::number(id), "张三", id == 4 ? "3" : "1", "0"});
        mdlDoc::SetAuthGridColumns(mdlDoc::kListApproval, grid, {});
    }
    QString Batch(Flex::FlexGrid& grid, int mode, int chosenFlow = 0) {
        return mdlDoc::RunAuthBatch(set.Link(), "李四", mode, "申领单", grid, kLayout, kTable, chosenFlow);
    }
};

TEST_P(AuthBatchTest, PassAndRefuseInOneBatch) {
    Flex::FlexGrid grid;
    ApprovalList(grid);
    Mark(grid, 2, "@AuthPass");
    Mark(grid, 3, "@AuthNoPass");
    grid.SetTextMatrix(3, grid.ColIndex("@AuthNote"), "数量不对");
    // One pass and one refusal; record 3 carries no mark and is not counted.
    EXPECT_EQ(Batch(grid, mdlDoc::kListApproval), "已经提交[2]条记录");
    // A row that was handled is locked.
    EXPECT_EQ(Cell(grid, 2, "@IsLock"), "True");
    EXPECT_EQ(Cell(grid, 3, "@IsLock"), "True");
    EXPECT_EQ(Record(1, "AuthStepNo").toInt(), 1);
    EXPECT_EQ(Record(2, "AuthStatus"), "未提交/未通过");
    EXPECT_EQ(Record(2, "AuthNote"), "数量不对");
    EXPECT_EQ(Record(3, "AuthStepNo").toInt(), 0);
}

TEST_P(AuthBatchTest, FailedRowsAreCountedAndTheControlRowIsNeverHandled) {
    Flex::FlexGrid grid;
    ApprovalList(grid);
    Mark(grid, 1, "@AuthPass");  // the control row
    Mark(grid, 2, "@AuthPass");
    Mark(grid, 3, "@AuthPass");
    Mark(grid, 3, "@AuthNoPass");  // both marks: refused, counted twice
    Mark(grid, 5, "@AuthPass");    // flow 3 has nobody to approve
    // The marks add up to 4: one in row 2, two in row 3 and one in row 5. The control row's mark
    // is left out, and only row 5 fails.
    EXPECT_EQ(Batch(grid, mdlDoc::kListApproval), "已经提交[4]条记录\r[1]条记录信息不全不能通过审批!");
    EXPECT_EQ(Record(2, "AuthStatus"), "未提交/未通过");
    EXPECT_EQ(Record(1, "AuthStepNo").toInt(), 1);
    // A failed row stays unlocked.
    EXPECT_NE(Cell(grid, 5, "@IsLock"), "True");
    EXPECT_EQ(HistoryRows(4), 1);

    Flex::FlexGrid unmarked;
    ApprovalList(unmarked);
    EXPECT_EQ(Batch(unmarked, mdlDoc::kListApproval), "没有明确审核意见，不能批量提交,请至少选定一条记录进行审核!");
}

TEST_P(AuthBatchTest, ARowShownBeforeAnotherApproverActedIsRefused) {
    Flex::FlexGrid grid;
    ApprovalList(grid);
    ASSERT_EQ(Act("王五", 1, 1, "通过"), mdlDoc::AuthOutcome::Recorded);
    Mark(grid, 2, "@AuthPass");
    // The row still shows step 0 while 王五 has moved the record to 1. The failed row counts in the
    // first number as well as in the second.
    EXPECT_EQ(Batch(grid, mdlDoc::kListApproval), "已经提交[1]条记录\r[1]条记录信息不全不能通过审批!");
    EXPECT_EQ(HistoryRows(1), 2);
}

// A row that shows another flow than the record's run acts on nothing.
TEST_P(AuthBatchTest, ARowOfAnotherFlowThanTheRecordsIsRefused) {
    Flex::FlexGrid grid;
    ApprovalList(grid);
    grid.SetTextMatrix(2, grid.ColIndex("FlowID"), "2");  // record 1 runs in flow 1; 李四 approves flow 2
    Mark(grid, 2, "@AuthPass");
    EXPECT_EQ(Batch(grid, mdlDoc::kListApproval), "已经提交[1]条记录\r[1]条记录信息不全不能通过审批!");
    EXPECT_EQ(Record(1, "AuthStatus"), "等待办理");
    EXPECT_EQ(Record(1, "AuthStepNo").toInt(), 0);
    EXPECT_EQ(HistoryRows(1), 1);
    // A row without its flow acts in the record's own.
    grid.SetTextMatrix(2, grid.ColIndex("FlowID"), "0");
    grid.SetTextMatrix(2, grid.ColIndex("@IsLock"), "False");
    // The mark set earlier is still there, so the same row is taken up again.
    EXPECT_EQ(Batch(grid, mdlDoc::kListApproval), "已经提交[1]条记录");
    EXPECT_EQ(Record(1, "AuthStepNo").toInt(), 1);
    EXPECT_EQ(Record(1, "FlowID").toInt(), 1);
}

TEST_P(AuthBatchTest, AnOrdinaryListSubmitsInTheChosenFlow) {
    gUserName = QStringLiteral("张三");
    AddRecord(5);
    Flex::FlexGrid grid;
    Columns(grid, {"ID", "BillMan", "FlowID"}, mdlDoc::kListOrdinary);
    Row(grid, {"5", "张三", "1"});
    // This filter brings the control row, so the record is in row 2 from here on.
    mdlDoc::SetAuthGridColumns(mdlDoc::kListOrdinary, grid, "未提交/未通过");
    Mark(grid, 2, "@AuthSubmit");

    Ui::ModalScript modal;
    Ui::PromptScript prompts;
    modal.ThenCancel("dlgInput");  // cancelled: no batch, no message
    mdlDoc::SaveAuthInfoAll(mdlDoc::kListOrdinary, "申领单", grid, kLayout, kTable);
    EXPECT_TRUE(prompts.AskedTexts().isEmpty());
    EXPECT_EQ(HistoryRows(5), 0);

    QStringList offered;
    // The offered flows are collected while the dialog is open; the cast relies on the script's
    // name matching the dialog's type.
    modal.Then("dlgInput", [&](QDialog& d) {
        auto& input = static_cast<dlgInput&>(d);
        for (int i = 0; i < input.cmbEdit->count(); ++i) offered << input.cmbEdit->itemText(i);
        // The row shows flow 1, so picking flow 2 proves that the choice in the dialog wins.
        input.cmbEdit->setCurrentIndex(input.cmbEdit->findText("一级审批"));
        input.cmdOK->click();
    });
    prompts.ThenButton(Ui::Answer::Ok);
    mdlDoc::SaveAuthInfoAll(mdlDoc::kListOrdinary, "申领单", grid, kLayout, kTable);
    // 张三 is a named starter of flow 1, and the other two flows let everyone start.
    EXPECT_EQ(offered, QStringList({"三级审批", "一级审批", "无人审批"}));
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"已经提交[1]条记录"});
    // The chosen flow is written back to the row, so the list agrees with the stored record.
    EXPECT_EQ(Cell(grid, 2, "FlowID"), "2");
    EXPECT_EQ(Record(5, "FlowID").toInt(), 2);
    EXPECT_EQ(Record(5, "AuthStatus"), "等待办理");
}

TEST_P(AuthBatchTest, AGridWithoutTheFlowColumnStopsAtTheFirstMarkedRow) {
    Flex::FlexGrid grid;
    Columns(grid, {"ID", "BillMan"}, mdlDoc::kListApproval);
    Row(grid, {"1", "张三"});
    mdlDoc::SetAuthGridColumns(mdlDoc::kListApproval, grid, {});
    Mark(grid, 2, "@AuthPass");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    // The reason is shown in a prompt during the batch, so no summary is returned for the caller
    // to show.
    EXPECT_EQ(Batch(grid, mdlDoc::kListApproval), "");
    EXPECT_EQ(prompts.AskedTexts(),
              QStringList{"缺少流程ID 【FlowID】字段将无法正确保存,请在显示隐藏列操作中增加FlowID字段！ "});
    // Only the submission from SetUp is there; the marked row was not acted on.
    EXPECT_EQ(HistoryRows(1), 1);
}

OSTREL_ON_EVERY_ENGINE(AuthBatchTest);

}  // namespace
