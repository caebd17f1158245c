/*
 * Puts the batch marks on a list grid and turns the marked rows into approval actions. The grid
 * itself carries the state between the steps: GridAddAuthCols creates the columns,
 * SetAuthGridColumns adds the control row and clears the marks after a load, the user sets marks,
 * and RunAuthBatch reads them back. SaveAuthInfoAll only wraps RunAuthBatch with the flow dialog
 * and the message boxes. Each marked row goes through its own RecordAuthAction call, so a row that
 * is refused does not undo the rows before it.
 */
#include "approval/mdlDocAuthBatch.h"

#include "users/AuthNames.h"
#include "approval/mdlDocAuthAction.h"
#include "approval/mdlDocFlow.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "dialogs/dlgInput.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "accounts/AccountHooks.h"

#include <QComboBox>
#include <QPalette>
#include <QToolTip>

namespace mdlDoc {
namespace {

// The columns are looked up by these keys and not by position, because GridAddAuthCols moves them
// after adding them.
const QString kSubmitCol = QStringLiteral("@AuthSubmit");
const QString kPassCol = QStringLiteral("@AuthPass");
const QString kRefuseCol = QStringLiteral("@AuthNoPass");
const QString kNoteCol = QStringLiteral("@AuthNote");
const QString kLockCol = QStringLiteral("@IsLock");

// An existing key is left alone, so the function can be called again on the same grid without
// doubling a column.
void addColumn(Flex::FlexGrid& grid, const QString& key, const QString& caption, bool checkBox) {
    if (grid.ColIndex(key) >= 0) return;
    const int c = grid.Cols();
    grid.SetCols(c + 1);
    grid.SetColKey(c, key);
    for (int r = 0; r < grid.FixedRows(); ++r) grid.SetTextMatrix(r, c, caption);
    grid.SetColWidth(c, checkBox ? 700 : 1800);
    if (checkBox) grid.SetColDataType(c, 11);
}

// A numeric cell is marked when it is not zero, other text only when it reads "True" in any case:
// "-1" and "true" are marks, "0", "False" and an empty cell are not. A column the grid lacks reads
// as unmarked.
bool marked(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int c = grid.ColIndex(key);
    if (c < 0) return false;
    const QString text = grid.TextMatrix(row, c).trimmed();
    if (text.isEmpty()) return false;
    bool number = false;
    const double v = text.toDouble(&number);
    return number ? v != 0 : text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

// A missing column gives the same empty text as an empty cell, so callers that must tell them
// apart ask ColIndex first.
QString cell(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int c = grid.ColIndex(key);
    return c < 0 ? QString() : grid.TextMatrix(row, c);
}

// The flow chosen in the flow dialog: 0 when cancelled, -1 when confirmed
// with nothing chosen. Only flows the user may start are offered.
int chooseFlow(int layout) {
    dlgInput dialog(mdlSystem::MainWindowOrNull());
    dialog.SetGridType(layout);
    dialog.Init(21);
    dialog.cmbEdit->clear();
    // Without an open account set the box stays empty, and confirming the dialog then gives -1.
    if (gDbAdo) {
        RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("select  * from v_OA_FlowList  where  DBID=") +
                                                Sql::Num(layout) + QStringLiteral(" Order By StepS, ID"));
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            if (AuthNames::Admits(rs->ValueOr(QStringLiteral("UserListPerm")).toString(), gUserName))
                dialog.cmbEdit->addItem(rs->ValueOr(QStringLiteral("Name")).toString(),
                                        rs->ValueOr(QStringLiteral("ID")).toInt());
        }
    }
    // A combo box selects its first item by itself when items are added to it empty. Without this
    // reset, confirming without a choice would return the first flow instead of -1.
    dialog.cmbEdit->setCurrentIndex(-1);
    Ui::ExecModal(dialog);
    if (dialog.mRet != 1) return 0;
    if (dialog.cmbEdit->currentIndex() < 0) return -1;
    return dialog.cmbEdit->currentData().toInt();
}

// Text with a fraction or beyond the int range fails as empty text does. The target is then set to
// 0, so callers must look at the answer before using the value.
bool wholeNumber(const QString& text, int* value) {
    bool ok = false;
    *value = text.trimmed().toInt(&ok);
    return ok;
}

}  // namespace

// Each move at the end puts a column directly behind the fixed ones, so the last column moved
// stands leftmost: the approval list reads pass, refuse, note, lock from the left, the other lists
// submit, lock. Changing the order of the keys in that loop changes the order on screen.
void GridAddAuthCols(Flex::FlexGrid& grid, int authMode) {
    if (authMode == kListApproval) {
        addColumn(grid, kNoteCol, QStringLiteral("审核意见"), false);
        addColumn(grid, kRefuseCol, QStringLiteral("不通过"), true);
        addColumn(grid, kPassCol, QStringLiteral("通过"), true);
    } else {
        addColumn(grid, kSubmitCol, QStringLiteral("提交"), true);
    }
    addColumn(grid, kLockCol, QStringLiteral("已办"), true);
    // In front of the record's columns, where the approver marks them.
    for (const QString& key : {kLockCol, kNoteCol, kRefuseCol, kPassCol, kSubmitCol})
        if (const int c = grid.ColIndex(key); c > 0) grid.SetColPosition(c, grid.FixedCols());
}

void SetAuthGridColumns(int authMode, Flex::FlexGrid& grid, const QString& stateFilter) {
    const int submit = grid.ColIndex(kSubmitCol);
    if (authMode != kListApproval && stateFilter != kStateOpen) {
        if (submit >= 0) grid.SetColHidden(submit, true);
    } else {
        // Every pass through this branch adds one more control row, so it belongs after a load
        // that has filled the grid anew, once per load.
        const int top = grid.FixedRows();
        const int current = grid.Row();
        grid.AddItem(QString());
        grid.SetRowPosition(grid.Rows() - 1, top);
        // The records have moved down by one, so the selection follows: a current row 5 becomes
        // row 6 and still shows the same record.
        if (current >= top) grid.SetRow(current + 1);
        if (grid.Cols() > 1)
            grid.SetCell(Flex::CellProp::BackColor, top, 1, top, grid.Cols() - 1,
                         QToolTip::palette().color(QPalette::ToolTipBase));
        if (submit >= 0) grid.SetColHidden(submit, false);
    }
    for (const QString& key : {kSubmitCol, kPassCol, kRefuseCol}) {
        const int c = grid.ColIndex(key);
        if (c <= 0) continue;
        // The control row is included, so its check boxes start out cleared as well.
        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetTextMatrix(r, c, QStringLiteral("False"));
    }
}

QString RunAuthBatch(DbLink& db, const QString& user, int authMode, const QString& caption, Flex::FlexGrid& grid,
                     int layout, const QString& table, int chosenFlow) {
    int markedRows = 0;
    int failedRows = 0;
    // A DBID column means the rows may belong to different layouts. Layout and record id then come
    // from DBID and ObjID of the row, otherwise from the caller's layout and the ID column.
    const bool eachLayout = grid.ColIndex(QStringLiteral("DBID")) >= 0;
    const int flowCol = grid.ColIndex(QStringLiteral("FLowID"));
    // Starts one below the first data row, which is the control row: with one fixed row the
    // records begin at row 2. The list must have been through SetAuthGridColumns with the control
    // row added, or its first record is skipped.
    for (int r = grid.FixedRows() + 1; r < grid.Rows(); ++r) {
        AuthAction a;
        a.caption = grid.ColIndex(QStringLiteral("OrderCaption")) >= 0 ? cell(grid, r, QStringLiteral("OrderCaption"))
                                                                        : caption;
        a.layout = layout;
        a.table = table;
        if (eachLayout) {
            if (!wholeNumber(cell(grid, r, QStringLiteral("DBID")), &a.layout)) {
                mdlFile::WriteErrLog("mdlDoc", QStringLiteral("SaveAuthInfoAll"), QStringLiteral("DBID"),
                                     QStringLiteral("类型不匹配"));
                // The empty text tells SaveAuthInfoAll to show no summary. Rows already recorded
                // keep their result.
                return {};
            }
            // Read as a double, so "12.0" is accepted as 12; empty or unreadable text becomes 0.
            a.recordId = cell(grid, r, QStringLiteral("ObjID")).toDouble();
        } else {
            a.recordId = cell(grid, r, QStringLiteral("ID")).toDouble();
        }
        if (grid.ColIndex(QStringLiteral("BillMan")) < 0)
            mdlFile::WriteErrLog("mdlDoc", QStringLiteral("SaveAuthInfoAll"), QStringLiteral("缺少BillMan字段"), QString());
        const QString applicant = cell(grid, r, QStringLiteral("BillMan"));
        if (authMode == kListApproval) {
            const bool pass = marked(grid, r, kPassCol);
            const bool refuse = marked(grid, r, kRefuseCol);
            if (!pass && !refuse) continue;
            markedRows += int(pass) + int(refuse);
            // Refusal wins when both boxes of a row are ticked. In the other modes the action
            // stays empty, which stands for a submission.
            a.action = refuse ? kAuthRefuse : kAuthPass;
            a.note = cell(grid, r, kNoteCol);
        } else {
            if (!marked(grid, r, kSubmitCol)) continue;
            ++markedRows;
        }
        // Tested only once a marked row is found, so a grid without marks gets the usual summary
        // instead of this message.
        if (flowCol < 0) {
            Ui::MsgBox(QStringLiteral("缺少流程ID 【FlowID】字段将无法正确保存,请在显示隐藏列操作中增加FlowID字段！ "),
                       Ui::Buttons::Ok, Ui::Icon::Information);
            return {};
        }
        int rowFlow = 0;
        const bool rowFlowRead = wholeNumber(grid.TextMatrix(r, flowCol), &rowFlow);
        if (chosenFlow > 0) {
            a.flowId = chosenFlow;
            // Only the cell takes the new flow; rowFlow keeps the one the row was loaded with,
            // which the step test below depends on.
            grid.SetTextMatrix(r, flowCol, QString::number(chosenFlow));
        } else {
            if (!rowFlowRead) {
                mdlFile::WriteErrLog("mdlDoc", QStringLiteral("SaveAuthInfoAll"), QStringLiteral("FlowID"),
                                     QStringLiteral("类型不匹配"));
                return {};
            }
            // An approval acts in the record's own run (RecordAuthAction refuses a row of another flow).
            if (rowFlow != 0) a.flowId = rowFlow;
            else if (authMode == kListApproval) a.flowId = GetRecordFlow(db, int(a.recordId), a.layout);
            else a.flowId = GetUserFlowList(db, applicant, a.layout);
        }
        // A row of several kinds reaches its record through the table its flow names.
        if (eachLayout) {
            const QString flowTable = GetFlowTable(db, a.flowId);
            // A flow without a table name leaves the caller's table in place.
            if (!flowTable.isEmpty()) a.table = flowTable;
        }
        // The row's step, when the row stays in its flow: the action is refused
        // when someone else has moved the run on since the list was loaded.
        int shownStep = 0;
        // A step number means something only within its own flow. A row loaded with flow 3 and
        // submitted to chosen flow 7 keeps expectedStep at -1, so the step is not checked.
        if (rowFlowRead && rowFlow == a.flowId && wholeNumber(cell(grid, r, QStringLiteral("AuthStepNo")), &shownStep))
            a.expectedStep = shownStep;
        // Every outcome but Recorded, a moved step or a refused field check included, counts as
        // failed and the loop goes on.
        if (RecordAuthAction(db, user, a) == AuthOutcome::Recorded) {
            const int lock = grid.ColIndex(kLockCol);
            if (lock >= 0) grid.SetTextMatrix(r, lock, QStringLiteral("True"));
        } else {
            ++failedRows;
        }
    }
    QString summary = markedRows > 0
                          ? QStringLiteral("已经提交[") + QString::number(markedRows) + QStringLiteral("]条记录")
                          : QStringLiteral("没有明确审核意见，不能批量提交,请至少选定一条记录进行审核!");
    if (failedRows > 0)
        summary += u'\r' + (u'[' + QString::number(failedRows) + QStringLiteral("]条记录信息不全不能通过审批!"));
    return summary;
}

void SaveAuthInfoAll(int authMode, const QString& caption, Flex::FlexGrid& grid, int layout, const QString& table) {
    if (!gDbAdo) return;
    int chosenFlow = 0;
    // Approval and reminder lists pass 0 on, which lets RunAuthBatch find the flow row by row.
    if (authMode == kListOrdinary) {
        chosenFlow = chooseFlow(layout);
        // A cancelled dialog (0) ends silently, a confirmed one without a choice (-1) gets the
        // warning.
        if (chosenFlow == 0) return;
        if (chosenFlow < 0) {
            Ui::MsgBox(QStringLiteral("还未选定审核流程!"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
    }
    const QString summary = RunAuthBatch(*gDbAdo, gUserName, authMode, caption, grid, layout, table, chosenFlow);
    if (!summary.isEmpty()) Ui::MsgBox(summary, Ui::Buttons::Ok, Ui::Icon::Information);
}

}  // namespace mdlDoc
