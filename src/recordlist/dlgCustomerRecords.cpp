// Adding, copying and editing the records of the list: through the entry
// dialog, or as a blank row typed straight into the grid.
#include "recordlist/dlgCustomer.h"

#include "billstore/RecordText.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlIndex.h"
#include "core/mdlSysSetting.h"
#include "formbind/RecordBinding.h"
#include "grid/GridLoad.h"
#include "grid/GridRowOrder.h"
#include "lookups/RecordLookups.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recordlist/ListRecordRules.h"
#include "recordlist/PropTabQuery.h"
#include "records/RecordDelete.h"
#include "platform/ui/Prompt.h"
#include "records/RecordOpen.h"
#include "users/mdlPermission.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Stores, deletes and reads the list's records while keeping the grid in step with the table.
// Adding goes either through openRecord, where the entry dialog fills the grid and countAddedRows
// follows up, or through ObjectAddDel, which writes a blank record and its grid row in one
// transaction. deleteRecords looks for bills before it hands the selection on. SerialControls
// moves values between the input controls and mAdoRs, the record set that GetDetailInfo also
// replaces. Steps that fail throw through failure(), and the catch block of the method undoes what
// is open and logs it.
int idOfRow(const Flex::FlexGrid& grid, int row) {
    const int col = grid.ColIndex(QStringLiteral("ID"));
    return col < 0 ? 0 : int(std::lround(Vb::Val(grid.TextMatrix(row, col))));
}

std::runtime_error failure(const QString& why) { return std::runtime_error(why.toStdString()); }

// A missing column reads as empty text, so a list without Name or Code can still go through the
// bill check.
QString propCellOf(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int col = grid.ColIndex(key);
    return col < 0 ? QString() : grid.TextMatrix(row, col);
}

// The pages of the property tabs that hold the record's own files.
constexpr int kPhotoPage = 2;
constexpr int kAttachmentPage = 6;

}  // namespace

// CheckOperPerm returning true means refused. openRecord makes no such check itself, so a user
// command has to come in here.
void dlgCustomer::ObjectAddDelEx(int operType, int addChild) {
    if (mdlSystem::CheckOperPerm(ListRecordRules::PermissionCommand(mlngMsgID), operType)) return;
    openRecord(operType, addChild);
}

void dlgCustomer::openRecord(int operType, int addChild) {
    try {
        // -1 stands for no group chosen and 0 for belonging to none. The change stays in the
        // member after the dialog closes.
        if (mCurGroupIndex == -1) mCurGroupIndex = 0;
        // Orders have their own window; rows it may add are not counted by the code below.
        if (mstrInitTable == QLatin1String("OrderList")) {
            ProcOpenOrder(operType, mlngOrderType, grdPage);
            return;
        }
        const int layout = gDbSys ? ListRecordRules::EntryLayout(*gDbSys, mstrTableName, mlngGridType) : mlngGridType;
        // The entry dialog writes each stored record into the list grid
        // (continuous add: several); they are numbered and counted.
        const int rowsBefore = grdPage->Rows();
        // operType 3 passes 0 in place of addChild, whatever the caller gave.
        mdlDoc::ObjectAddEdit(operType, mCurGroupIndex, grdPage, layout, mstrTableName, {}, nullptr, mstrTableGroup,
                              mlngMsgID, nullptr, operType != 3 ? addChild : 0);
        // The dialog's result is read from the row count: 11 rows before and 14 after means three
        // new records. An unchanged count skips the renumbering and the reload of the tab.
        if (grdPage->Rows() > rowsBefore) {
            countAddedRows(grdPage->Rows() - rowsBefore);
            // The row became current before its id was written: its record's tab loads now.
            LoadCurRowProp(-1, grdPage->Row());
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ObjectAddDelEx"), QString(), e);
    }
}

// added is the number of new rows, not the new total, since it is summed into addedRows_ over the
// life of the window.
void dlgCustomer::countAddedRows(int added) {
    addedRows_ += added;
    mdlGridEx::RenumberGridRows(*grdPage);
    showPageCaption();
    alignSumColumns();
}

void dlgCustomer::RowsImported(QObject* grid, const QString& table, int added) {
    // A property tab's import writes other tables' rows: only the list's own are its records.
    if (grid == grdPage && table.compare(mstrTableName, Qt::CaseInsensitive) == 0) countAddedRows(added);
}

// Every selected record is checked for bills before anything is deleted. One refusal therefore
// stops the whole selection, including the records that have no bills.
void dlgCustomer::deleteRecords() {
    try {
        if (mlngMsgID != 0 && mdlSystem::CheckOperPerm(mlngMsgID, 4)) return;
        if (!mDbAdo) return;
        // Attachments and photos belong to the record; its bills do not go with it.
        std::vector<mdlDoc::clsProp> owned;
        QList<PropPtr> billTabs;
        if (mColProp)
            for (const PropPtr& prop : *mColProp) {
                if (prop->OrderType != 0) {
                    // A tab of another edition's bills has no table here, and no bills.
                    if (mDbAdo->TableExists(Sql::Name(prop->TableName))) billTabs << prop;
                } else if (prop->ControlType == kPhotoPage || prop->ControlType == kAttachmentPage) {
                    owned.push_back({prop->TableName, 0});
                }
            }
        QList<ListRecordRules::RecordBills> withBills;
        for (int i = 0; i < grdPage->SelectedRows(); ++i) {
            const int row = grdPage->SelectedRow(i);
            // A selection can take in header rows, which are no records.
            if (row < grdPage->FixedRows()) continue;
            ListRecordRules::RecordBills record{propCellOf(*grdPage, row, QStringLiteral("Name")), {}};
            const QString code = propCellOf(*grdPage, row, QStringLiteral("Code"));
            for (const PropPtr& prop : billTabs) {
                // One query runs for each selected row and bill tab, so three rows and two tabs
                // make six. A null record set has to count as a failure: read as "no bills", it
                // would let a record with bills be deleted.
                const RecordsetPtr bills = mDbAdo->OpenRecordset(PropTabQuery::BillSql(*prop, idOfRow(*grdPage, row), code, record.name));
                if (!bills) throw failure(mDbAdo->LastErrorText());
                for (; !bills->IsEOF(); bills->MoveNext()) record.bills << bills->ValueOr(QStringLiteral("Code")).toString();
            }
            withBills << record;
        }
        if (const QString refusal = ListRecordRules::BillsRefusal(withBills); !refusal.isEmpty()) {
            Ui::MsgBox(refusal, Ui::Buttons::Ok, Ui::Icon::Warning);
            return;
        }
        mdlDoc::ObjectDel(mlngGridType, mlngMsgID, *grdPage, mstrTableName, true, owned, GetTableChild());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ObjectDel"), mstrTableName, e);
        Ui::MsgBox(QStringLiteral("删除失败，记录未作改动：") + QString::fromStdString(e.what()), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
    }
}

// Empty when gDbSys is not there. The same child table is used for deleting and for importing, so
// both treat the same rows as part of a record.
QString dlgCustomer::GetTableChild() const {
    return gDbSys ? ListRecordRules::EntryChildTable(*gDbSys, ListRecordRules::EntryLayout(*gDbSys, mstrTableName, mlngGridType))
                  : QString();
}

void dlgCustomer::ObjectAddDel(int operType) {
    if (operType != 2 || !mDbAdo) return;
    // Stays -1 until the grid has the new line, which tells the catch block whether there is one
    // to take out again.
    int row = -1;
    try {
        if (mdlSystem::CheckOperPerm(ListRecordRules::PermissionCommand(mlngMsgID), 2)) return;
        // A row without a group belongs to no group (0), never to "none chosen" (-1).
        const int group = std::max(mCurGroupIndex, 0);
        // The record, its id and the new order numbers are stored together or not at all.
        if (!mDbAdo->BeginTrans()) throw failure(mDbAdo->LastErrorText());
        // The condition matches no row; the empty set just supplies the table's columns for
        // AddNew.
        const RecordsetPtr rs =
            mDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(mstrTableName) + QStringLiteral(" Where 1=-1"));
        if (!rs) throw failure(mDbAdo->LastErrorText());
        bool ok = false;
        // The outcome comes back in ok, so a failed draw is not mistaken for an id. Drawing it
        // inside the transaction ties the number to the record that uses it.
        const int id = mdlIndex::GetNewID(*mDbAdo, mstrTableName, QStringLiteral("ID"), &ok);
        if (!ok) throw failure(mDbAdo->LastErrorText());
        rs->AddNew();
        rs->SetValue(QStringLiteral("ID"), id);
        if (rs->HasField(QStringLiteral("GroupID"))) rs->SetValue(QStringLiteral("GroupID"), group);
        if (!rs->Update()) throw failure(rs->LastError());

        // The grid is touched only after Update has succeeded, so an earlier failure leaves it
        // unchanged.
        row = ListRecordRules::BlankRowPosition(grdPage->Rows(), grdPage->FixedRows(), grdPage->Row());
        grdPage->AddItem(QString::number(row), row);
        const int idCol = grdPage->ColIndex(QStringLiteral("ID"));
        if (idCol >= 0) grdPage->SetTextMatrix(row, idCol, QString::number(id));
        // The row data carries the id even in a list without an ID column.
        grdPage->SetRowData(row, id);
        // The numbering is given the grid, so the new row and its id have to be in it by now. A
        // false result throws, which also takes back the record just written.
        if (!mdlGridEx::RefreshOrderNo(*grdPage, 0, 0, true, mDbAdo, mstrTableName))
            throw failure(QStringLiteral("序号未能保存"));
        if (!mDbAdo->CommitTrans()) throw failure(mDbAdo->LastErrorText());
        grdPage->SetRow(row);
        // Keeps the target out of the fixed columns: with one fixed column and Col() at 0, column
        // 1 is brought into view.
        grdPage->ShowCell(row, std::max(grdPage->Col(), grdPage->FixedCols()));
        // Set after the commit, so a failed insert leaves the previous record id in place.
        mlngCurObjID = id;
    } catch (const std::exception& e) {
        if (mDbAdo->InTransaction()) mDbAdo->RollbackTrans();
        if (row >= 0) grdPage->RemoveItem(row);
        mdlFile::WriteErrLog(this, QStringLiteral("ObjectAddDel"), mstrTableName, e);
    }
}

void dlgCustomer::grdPage_KeyDownEx(Flex::FlexGrid* grid, int keyCode, int shift) {
    try {
        if (!grid) return;
        // Rows count from 0 and include the fixed ones: in a grid of 10 rows the last is row 9.
        const bool onLastRow = grid->Row() == grid->Rows() - 1;
        if (ListRecordRules::KeyAddsBlankRow(keyCode, shift, onLastRow, gKeyDownAppend)) ObjectAddDel(2);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(grdPage, QStringLiteral("grdPage_KeyDownEx"), QString(), e);
    }
}

QString dlgCustomer::GetDetailInfo() {
    const int row = grdPage->Row();
    if (row < grdPage->FixedRows() || row >= grdPage->Rows()) return {};
    DbLink* db = mDbAdo;
    // Replaces the record set of the window, so a later SerialControls works on this row's record.
    mAdoRs = mdlJxc::OpenRsByID(idOfRow(*grdPage, row), db, mstrTableName);
    if (!mAdoRs || mAdoRs->IsEOF()) return {};
    return mdlJxc::GetTextFromRs(mlngGridType, *mAdoRs);
}

// With load the controls are filled from mAdoRs and nothing is written; otherwise their contents
// are stored in one transaction. mAdoRs must have been opened beforehand, and each failure ends in
// a log entry and false.
bool dlgCustomer::SerialControls(bool load, int operType) {
    try {
        if (!mAdoRs) throw failure(QStringLiteral("没有当前记录"));
        if (load) {
            if (mCtrlItems) mdlControl::SerialAdoRs(mCtrlItems, mAdoRs.get(), true);
            return true;
        }
        if (!mDbAdo) throw failure(QStringLiteral("没有打开的帐套"));
        // A new record's id is drawn in the transaction that writes it.
        if (!mDbAdo->BeginTrans()) throw failure(mDbAdo->LastErrorText());
        if (operType == 2) {
            bool ok = false;
            const int id = mdlIndex::GetNewID(*mDbAdo, mstrTableName, QStringLiteral("ID"), &ok);
            if (!ok) throw failure(mDbAdo->LastErrorText());
            mAdoRs->AddNew();
            mAdoRs->SetValue(QStringLiteral("ID"), id);
        } else {
            // Any operType but 2 overwrites the first record of the set, so the set has to be
            // opened on the record being edited.
            mAdoRs->MoveFirst();
        }
        // Runs after AddNew and the id, so the values land in the pending row. If it reports
        // failure, the throw keeps a partly filled record from being stored.
        if (mCtrlItems && !mdlControl::SerialAdoRs(mCtrlItems, mAdoRs.get(), false))
            throw failure(QStringLiteral("输入项未能写入记录"));
        if (!mAdoRs->Update()) throw failure(mAdoRs->LastError());
        if (!mDbAdo->CommitTrans()) throw failure(mDbAdo->LastErrorText());
        return true;
    } catch (const std::exception& e) {
        // The pending edit is dropped before the rollback; otherwise mAdoRs would stay in edit
        // mode and carry the rejected values into the next call.
        if (mAdoRs && mAdoRs->IsEditing()) mAdoRs->CancelUpdate();
        if (mDbAdo && mDbAdo->InTransaction()) mDbAdo->RollbackTrans();
        mdlFile::WriteErrLog(this, QStringLiteral("SerialControls"), QString(), e);
        return false;
    }
}
