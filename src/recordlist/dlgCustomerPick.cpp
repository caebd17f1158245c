// Picker answers and the bills a list opens, and what the bill and goods
// windows hand back to the list.
#include "recordlist/dlgCustomer.h"

#include "accounts/AccountHooks.h"
#include "billfollow/PartyTotals.h"
#include "bills/clsOrder.h"
#include "billstore/OrderInfo.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "forms/ControlItems.h"
#include "grid/GridLoad.h"
#include "grid/GridRowTools.h"
#include "lookups/RecordLookups.h"
#include "order/dlgOrder.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "recordlist/ListPickRules.h"
#include "records/EditionActions.h"
#include "shell/mdlNavCommands.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsRecords.h"
#include "trees/GroupTreeLoad.h"
#include "users/mdlPermission.h"

#include <QApplication>

#include <algorithm>
#include <stdexcept>

namespace {

// closeOpenBills recognises bill windows by this object name, so the two must stay equal.
const QString kBillWindow = QStringLiteral("dlgOrder");

// A column the list lacks reads as empty text. The row is not checked, so callers pass one they
// have already tested.
QString cellText(const Flex::FlexGrid& grid, int row, const char* key) {
    const int col = grid.ColIndex(QLatin1String(key));
    return col >= 0 ? grid.TextMatrix(row, col) : QString();
}

// The fields are filled by position: this order has to match the order of members in RowTexts.
ListPick::RowTexts rowTexts(const Flex::FlexGrid& grid, int row) {
    return {cellText(grid, row, "ID"),       cellText(grid, row, "Code"),    cellText(grid, row, "Name"),
            cellText(grid, row, "OrderNo"),  cellText(grid, row, "JSState"), cellText(grid, row, "State")};
}

// Every bill window the user has open, except the one kept; a bill with
// changes asks its own question and may stay.
void closeOpenBills(const QWidget* keep) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != keep && w->objectName() == kBillWindow && w->isVisible()) w->close();
}

// The right of a bill type is kept under its command; a type without one
// keeps it under the type's own number.
int billCommand(int orderType) {
    const int command = mdlNav::BillCommandId(orderType);
    return command ? command : orderType;
}

}  // namespace

// With one fixed row and five rows in all, rows 1 to 4 are returned and 0 gives -1. Callers take
// -1 as nothing selected.
int dlgCustomer::currentDataRow(const Flex::FlexGrid& grid) const {
    const int row = grid.Row();
    return row >= grid.FixedRows() && row < grid.Rows() ? row : -1;
}

// Found by the object name that buildPropPages gives it; null while no such grid exists in this
// window.
Flex::FlexGrid* dlgCustomer::propGrid() const {
    return findChild<Flex::FlexGrid*>(QStringLiteral("grdProp"));
}

// ---- picker return

void dlgCustomer::ProcSelObj(int what) {
    // In this state the window is a picker whose answer stays in its members: mAdoRs holds the
    // record and mbPicked tells whether one was found. It is hidden, not closed, so the answer can
    // still be read afterwards.
    if (mlngSelState == 1) {
        const int row = currentDataRow(*grdPage);
        if (row < 0) {
            Ui::MsgBox(QStringLiteral("还未选择项目，请先选中然后双击确认！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        DbLink* db = mDbAdo;
        mAdoRs = mdlJxc::OpenRsByID(int(Vb::RoundToLong(Vb::Val(cellText(*grdPage, row, "ID")))), db, mstrTableName);
        mbPicked = mAdoRs && !mAdoRs->IsEOF();
        hide();
        return;
    }
    if (!mfrmParent) return;
    if (what == 1) {
        TreeNode* node = treeGroup->SelectedItem();
        if (!node) return;
        // A table named in the tree's Tag goes before the window's own group table.
        const QString table = treeGroup->Tag.isEmpty() ? mstrTableGroup : treeGroup->Tag;
        // Without a method on the caller that takes a group, the failure is logged and told to the
        // user, and this window stays open.
        if (!ListPick::DeliverGroup(mfrmParent, mdlIndex::GroupIdOf(node->Key()), node->Text(), table)) {
            mdlFile::WriteErrLog(this, QStringLiteral("ProcSelObj"), QStringLiteral("SetSelGroup"), ListPick::NoReceiverText());
            Ui::MsgBox(ListPick::NoReceiverText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        }
        return;
    }
    if (what == 0) handRowsToCaller();
}

void dlgCustomer::handRowsToCaller() {
    const int current = currentDataRow(*grdPage);
    if (current < 0) return;
    // True means the row was not taken, either because the rule refuses it, with its own text, or
    // because the caller has no method to receive it. The user has been told by then, so the code
    // below just stops.
    const auto refused = [this](const ListPick::Handover& h) {
        if (!h.refusal.isEmpty()) {
            Ui::MsgBox(h.refusal, Ui::Buttons::Ok, Ui::Icon::Warning);
            return true;
        }
        if (ListPick::Deliver(mfrmParent, h)) return false;
        // The rows stay where the user sees them: nothing was taken.
        mdlFile::WriteErrLog(this, QStringLiteral("ProcSelObj"), h.method, ListPick::NoReceiverText());
        Ui::MsgBox(ListPick::NoReceiverText(), Ui::Buttons::Ok, Ui::Icon::Warning);
        return true;
    };
    // Here only the current row is handed over, whatever else is selected, and it stays in the
    // list.
    if (ListPick::OneAtATime(mlngSoftID)) {
        if (refused(ListPick::ForRow(mlngSoftID, rowTexts(*grdPage, current)))) return;
    } else {
        // Selected header rows are skipped. If nothing is left, the current row stands in for the
        // selection.
        std::vector<int> rows;
        for (int i = 0; i < grdPage->SelectedRows(); ++i)
            if (const int r = grdPage->SelectedRow(i); r >= grdPage->FixedRows()) rows.push_back(r);
        if (rows.empty()) rows.push_back(current);
        // Only the rows the caller took leave the list.
        std::vector<int> handed;
        for (int r : rows) {
            // The first refusal ends the run; rows handed over before it count as taken.
            if (refused(ListPick::ForRow(mlngSoftID, rowTexts(*grdPage, r)))) break;
            handed.push_back(r);
        }
        if (handed.empty()) return;
        // Removing a row moves those below it up by one. With rows 3 and 5, removing 3 first would
        // turn 5 into 4, so the highest index goes first.
        std::sort(handed.rbegin(), handed.rend());
        for (int r : handed) grdPage->RemoveItem(r);
        // Three of five rows taken leaves two in the list, and the window stays open on them.
        if (handed.size() < rows.size()) return;
    }
    // With mlngMulInsert at 1 the window stays open for further picks.
    if (mlngMulInsert != 1) close();
}

// ---- bills of the list

QWidget* dlgCustomer::billOwner(Flex::FlexGrid* grid) {
    // The owner is the main window only when the form hangs directly on it; otherwise the form
    // itself owns the bill. Without a grid, this window is the form.
    QWidget* form = grid ? grid->window() : window();
    QWidget* main = mdlSystem::MainWindowOrNull();
    return main && form->parentWidget() == main ? main : form;
}

// Open bills are asked to close even when the right is then refused. Types 3 and 5 work on the
// bill of the grid's current row and end quietly without one; the other types pass no header to
// Init.
void dlgCustomer::ProcOpenOrder(int operType, int orderType, Flex::FlexGrid* grid) {
    closeOpenBills(nullptr);
    const int command = billCommand(orderType);
    if (mdlSystem::CheckOperPerm(command, 1)) return;
    std::unique_ptr<clsOrder> header;
    if (operType == 3 || operType == 5) {
        const int row = grid ? currentDataRow(*grid) : -1;
        if (row < 0) return;
        header = std::make_unique<clsOrder>();
        header->Code = cellText(*grid, row, "Code");
        header->SetOrderType(mlngOrderType);
        header->OperType = operType;
    }
    dlgOrder bill(billOwner(grid));
    // The bill is shown only after Init has accepted it. Command, approval setting and parent form
    // are set before Form_Load and the modal loop.
    if (!bill.Init(header.get(), orderType, 1, 0, {})) return;
    bill.SetMsgID(command);
    bill.SetNeedAuth(mlngNeedAuth);
    bill.SetParentForm(this);
    bill.Form_Load();
    Ui::ExecModal(bill);
}

// Makes the bill at the first call and returns the same one until ShowOrderModal takes it, so a
// caller can fill it in several steps.
dlgOrder& dlgCustomer::PreparedOrder() {
    if (!mPreparedOrder) mPreparedOrder = new dlgOrder(this);
    return *mPreparedOrder;
}

// Answers 0 when the right is refused, 1 when the bill ended with result 1, and 2 when it ended
// otherwise or none was prepared. A refusal leaves the prepared bill in place for a later call.
int dlgCustomer::ShowOrderModal(int commandId, Flex::FlexGrid* grid) {
    closeOpenBills(mPreparedOrder);
    if (mdlSystem::CheckOperPerm(commandId, 1)) return 0;
    if (!mPreparedOrder) return 2;
    // Ownership passes to this method and the member is cleared before the modal loop, so a
    // PreparedOrder call during it makes a new bill. The one shown is deleted on return, after its
    // result has been read.
    const std::unique_ptr<dlgOrder> bill(mPreparedOrder.data());
    mPreparedOrder.clear();
    QWidget* owner = billOwner(grid);
    // setParent with the parent alone would reset the window flags and turn the dialog into an
    // embedded child; passing its flags keeps it a window.
    if (bill->parentWidget() != owner) bill->setParent(owner, bill->windowFlags());
    bill->SetMsgID(commandId);
    bill->SetParentForm(this);
    bill->Form_Load();
    Ui::ExecModal(*bill);
    return bill->mlngResult == 1 ? 1 : 2;
}

// ---- what the bill and goods windows hand back

void dlgCustomer::RefreshCurRow(const QString& tableName, const clsOrder& order) {
    // Each step stands alone: one that fails leaves the others to run.
    if (tableName.toLower() == QLatin1String("jxc_iock")) {
        // The caller's bill is const, so the member update works on a copy.
        clsOrder bill = order.Clone();
        mdlJxc::UpdateCrmInfoByOrder(bill);
        ControlItems noFields;
        QString error;
        // The bill is stored already: a member account that cannot follow is told, not dropped.
        if (!mdlControl::UpdateAfterSave(noFields, tableName, mlngCurObjID, 0, nullptr, &error))
            Ui::MsgBox(QStringLiteral("会员合计未能更新：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    }
    const int row = currentDataRow(*grdPage);
    const QString cell = row >= 0 && grdPage->Col() >= 0 ? grdPage->TextMatrix(row, grdPage->Col()) : QString();
    mdlControl::CalcGridFuncByID(mstrTableName, mlngCurObjID, mlngGridType, cell, 0);
    // Runs last so that the row is read again after the steps above.
    refreshCurrentRow();
}

void dlgCustomer::refreshCurrentRow() {
    const int row = currentDataRow(*grdPage);
    DbLink* db = mDbAdo;
    const RecordsetPtr rs = mdlJxc::OpenRsByID(mlngCurObjID, db, mstrTableName);
    // If the record cannot be found, the open record and the row stay as they are.
    if (!rs || rs->IsEOF()) return;
    mAdoRs = rs;
    if (row < 0) return;
    mdlGridEx::RefreshGridRowByRs(grdPage, *rs, row);
    // A tab's row may have moved the record to another group (a transfer).
    const int groupCol = grdPage->ColIndex(QStringLiteral("GroupName"));
    if (groupCol < 0 || mstrTableGroup.isEmpty() || !rs->HasField(QStringLiteral("GroupID"))) return;
    const RecordsetPtr group =
        mdlJxc::OpenRsByID(int(Vb::Val(rs->ValueOr(QStringLiteral("GroupID")).toString())), db, mstrTableGroup);
    // A group that cannot be found blanks the name, so the row does not go on showing the former
    // group.
    grdPage->SetTextMatrix(row, groupCol, group && !group->IsEOF() ? group->ValueOr(QStringLiteral("Name")).toString() : QString());
}

void dlgCustomer::LoadOrderToGridByRow(const clsOrder& order, int operation) {
    try {
        Flex::FlexGrid* grid = propGrid();
        // The throw goes to the handler below and is logged. Without the grid RefreshCurRow is not
        // reached either.
        if (!grid) throw std::runtime_error("the list shows no related records");
        clsOrder bill = order.Clone();
        RecordsetPtr rs;
        if (mdlJxc::GetOrderInfo(bill, bill.OrderType(), rs) && rs && !rs->IsEOF()) {
            // Operation 2 adds a row for a new bill; any other overwrites the current one. With no
            // current row the result is -1 and only the list is refreshed.
            const int row = operation == 2 ? mdlGridEx::GridAddRow(grid, true) : currentDataRow(*grid);
            if (row >= 0) mdlGridEx::RefreshGridRowByRs(grid, *rs, row);
        }
        RefreshCurRow(QStringLiteral("jxc_iock"), bill);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("LoadOrderToGridByRow"), QString(), e);
    }
}

void dlgCustomer::InsertMtl(const clsMtl& mtl) {
    try {
        Flex::FlexGrid* grid = propGrid();
        if (!grid) throw std::runtime_error("the list shows no related records");
        clsMtl line = mtl.Clone();
        // The price is set on the copy, so the caller's goods record keeps its own.
        line.SalePrice = line.OriginPrice();
        // A code already in the grid ends the call with nothing stored or added. Without a CLCode
        // column there is nothing to compare and the line goes on.
        if (const int codeCol = grid->ColIndex(QStringLiteral("CLCode")); codeCol >= 0)
            for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
                if (grid->TextMatrix(r, codeCol) == line.Code) return;
        // The line belongs to the current record; without one, or when it
        // cannot be stored, no row is added for it.
        if (currentDataRow(*grdPage) < 0) return;
        // Stored first, shown second: a line the database turns down never appears in the grid.
        if (!mdlMtl::AddEditRsMtl(line, mstrPropTabTable)) return;
        const int row = mdlGridEx::GridAddRow(grid, true);
        if (row > 0) mdlMtl::UpdateMtlToGrid(*grid, std::make_shared<clsMtl>(line), row, false);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("InsertMtl"), QString(), e);
    }
}
