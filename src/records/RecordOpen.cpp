/*
 * Opens the entry dialog for adding or editing a record, from a grid row, from a plan or from a
 * window request. Each path finds the table and the id, opens a recordset with that one row or
 * with none, and hands it to a dialog made by a replaceable factory. Rights are checked against
 * the command before the dialog is built, where a command is given. The dialog runs modally and
 * its result is returned to the caller, with 0 standing for a call that ended before the dialog
 * was shown.
 */
#include "records/RecordOpen.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "records/ConfiguredTables.h"
#include "core/mdlMachine.h"
#include "records/dlgInputEx.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "users/mdlPermission.h"

#include <QMdiSubWindow>
#include <cmath>

namespace mdlDoc {
namespace {

std::unique_ptr<RecordDialog> entryDialog() { return std::unique_ptr<RecordDialog>(new dlgInputEx()); }

// The static lives inside the function, so it is set up on first use whatever the start order of
// other files. Returning a reference lets SetRecordDialogFactory replace it.
RecordDialogFactory& factory() {
    static RecordDialogFactory f = entryDialog;
    return f;
}

// A missing column or an empty cell gives 0, which the callers read as no record, since they ask
// for ids of 1 and above.
int cellNumber(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int col = grid.ColIndex(key);
    return col < 0 ? 0 : int(std::lround(Vb::Val(grid.TextMatrix(row, col))));
}

// A negative id asks for ID -1, which yields an empty recordset for a new record as long as no row
// bears that id.
QString bufferSql(const QString& table, int id) {
    return QStringLiteral("Select * From ") + table + QStringLiteral(" Where ID=") +
           (id < 0 ? QStringLiteral(" -1") : Sql::Num(id)) + QStringLiteral(" Order By ID");
}

// The list window and a child window of the main window leave the dialog to
// the main window; any other window owns it itself.
QWidget* ownerOf(Flex::FlexGrid* grid, int* showSelObj) {
    QWidget* window = grid ? grid->window() : nullptr;
    // The list window is recognised by its object name. A window without the ShowSelObj property
    // gives 0, which still counts as set for the caller.
    if (window && window->objectName() == QLatin1String("dlgCustomer")) {
        *showSelObj = window->property("ShowSelObj").toInt();
        return frmMain::Instance();
    }
    if (!window || window == frmMain::Instance() || (grid && qobject_cast<QMdiSubWindow*>(grid->parentWidget())))
        return frmMain::Instance();
    // Searches the whole parent chain, as the grid may sit several widgets deep inside the child
    // window. The grid can't be null here, because a window was found through it.
    for (QWidget* w = grid->parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w)) return frmMain::Instance();
    return window;
}

}  // namespace

// An empty function brings back the standard dialog. The previous factory is returned so that a
// caller can restore it later.
RecordDialogFactory SetRecordDialogFactory(RecordDialogFactory f) {
    RecordDialogFactory previous = factory();
    factory() = f ? std::move(f) : RecordDialogFactory(entryDialog);
    return previous;
}

// Operation 8 is checked under the right for adding, 2; other numbers pass unchanged.
int PermissionOperation(int lngOperType) { return lngOperType == 8 ? 2 : lngOperType; }
// Opening for an edit asks for operation 1 in place of 3, so a user without the edit right can
// still get the dialog. 8 becomes 2 here as well.
int OpenPermissionOperation(int lngOperType) { return lngOperType == 3 ? 1 : PermissionOperation(lngOperType); }

// Operation 2 adds, and any other needs an existing record. A connection passed in takes
// precedence over the global one, both for the recordset and in the dialog.
int ObjectAddEdit(int lngOperType, int lParentID, Flex::FlexGrid* grid, int lngGridType, const QString& strTable,
                  const QString& strObjDetail, Recordset* rsParent, const QString& strTableGroup, int lMsgID,
                  DbLink* dbAdo, int lAddChild, int lngRelID, int lNeedAuth, int lngID, const SaveStep& alsoInSave) {
    if (lMsgID > 0 && mdlSystem::CheckOperPerm(lMsgID, OpenPermissionOperation(lngOperType))) return 0;
    int id = 0, level = 0;
    QString code;
    if (grid) {
        const int row = grid->Row();
        // An id from the caller wins over the current row; level then stays 0 and the code empty.
        // Without a grid neither is read, id stays 0 and only adding gets past the test below.
        if (lngID >= 1) {
            id = lngID;
        } else if (row > 0 && row < grid->Rows()) {
            id = cellNumber(*grid, row, QStringLiteral("ID"));
            level = grid->RowOutlineLevel(row);
            const int codeCol = grid->ColIndex(QStringLiteral("Code"));
            if (codeCol >= 1) code = grid->TextMatrix(row, codeCol);
        }
    }
    const bool adding = lngOperType == 2;
    if (!adding && id < 1) return 0;
    const QString action = adding ? QStringLiteral("增加") : QStringLiteral("修改");
    DbLink* db = dbAdo ? dbAdo : gDbAdo.get();
    const QString table = Sql::Name(strTable);
    // The raw name serves only for the message: when Sql::Name returns nothing, no recordset is
    // opened.
    const QString sql = bufferSql(table.isEmpty() ? strTable : table, adding ? -1 : id);
    RecordsetPtr rs = db && !table.isEmpty() ? db->OpenRecordset(sql) : nullptr;
    if (!rs) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("ObjectAddEdit"), sql, db ? db->LastErrorText() : QString());
        Ui::MsgBox(sql + QStringLiteral("数据库可能是旧版本的"), Ui::Buttons::Ok, Ui::Icon::Warning);
    }
    // The first pair of brackets fetches the current factory, the second calls it to make a
    // dialog.
    std::unique_ptr<RecordDialog> dialog = factory()();
    if (dbAdo) dialog->SetDbAdo(dbAdo);
    dialog->Init(lngOperType, lngGridType, lParentID, grid, rs, strObjDetail, rsParent, strTableGroup, lMsgID);
    dialog->SetNeedAuth(lNeedAuth);
    if (alsoInSave) dialog->SetSaveStep(alsoInSave);
    if (lAddChild == 1) {
        // Children can only be added below a row of outline level 0: such a row with id 12 gives
        // the new record parent 12, while a row of level 1 ends with the message and 0.
        if (level > 0) {
            Ui::MsgBox(QStringLiteral("只能增加一个层次的子节点，请移动到该节点的父节点再点击增加子节点！"), Ui::Buttons::Ok,
                       Ui::Icon::Warning);
            return 0;
        }
        dialog->SetPID(id);
    }
    if (lngRelID > 0) dialog->SetRelID(lngRelID);
    // -1 means not set; ownerOf changes it only for the list window, and for other owners the
    // dialog is not told.
    int showSelObj = -1;
    QWidget* owner = ownerOf(grid, &showSelObj);
    if (showSelObj >= 0) dialog->SetShowSelObj(showSelObj);
    const int result = dialog->ShowModal(owner);
    // The dialog is destroyed before the log entry is made.
    dialog.reset();
    mdlJxc::AddLogInfoEx(code, QString(), action, 0);
    return result;
}

// Maps a plan table, compared without regard to case, to the table and layout of its execution
// record: "Equip_JYJH" leads to Equip_JYJLM with layout 6022.
int ObjectAddExec(Flex::FlexGrid* grid, const QString& strTable, int lParentID, const QString& strObjDetail) {
    const QString plan = strTable.toLower();
    QString table;
    int layout = 0;
    if (plan == QLatin1String("equip_wxjh")) table = QStringLiteral("Equip_WX"), layout = 6003;
    else if (plan == QLatin1String("equip_jyjh")) table = QStringLiteral("Equip_JYJLM"), layout = 6022;
    else return 0;  // no execution record for any other table
    // The plan row's id becomes the related id of the new record, and stays 0 when the grid has no
    // current row.
    int relId = 0;
    if (grid && grid->Row() > 0 && grid->Row() < grid->Rows()) relId = cellNumber(*grid, grid->Row(), QStringLiteral("ID"));
    RecordsetPtr rs = gDbAdo ? gDbAdo->OpenRecordset(bufferSql(table, -1)) : nullptr;
    std::unique_ptr<RecordDialog> dialog = factory()();
    dialog->Init(2, layout, lParentID, nullptr, rs, strObjDetail, nullptr, QString(), 0);
    dialog->SetRelID(relId);
    const int result = dialog->ShowModal(frmMain::Instance());
    dialog.reset();
    mdlJxc::AddLogInfoEx(QString(), QString(), QStringLiteral("增加"), 0);
    return result;
}

// Opens a record of another table from a result row that describes it: TableName and OrderID find
// the row, OrderType serves as the layout and ObjID as the parent id.
int ObjectEditFind(Flex::FlexGrid* grid, DbLink* dbAdo, int lMsgID) {
    if (!grid || grid->Row() < 1 || grid->Row() >= grid->Rows()) return 0;
    const int row = grid->Row();
    const int orderId = cellNumber(*grid, row, QStringLiteral("OrderID"));
    const int orderType = cellNumber(*grid, row, QStringLiteral("OrderType"));
    const int objId = cellNumber(*grid, row, QStringLiteral("ObjID"));
    const int tableCol = grid->ColIndex(QStringLiteral("TableName"));
    const QString table = tableCol < 0 ? QString() : grid->TextMatrix(row, tableCol).trimmed();
    if (orderId < 1) return 0;
    if (lMsgID > 0 && mdlSystem::CheckOperPerm(lMsgID, 3)) return 0;
    // The name comes from a cell, so it must be a configured table before it is built into a
    // statement.
    if (!IsConfiguredTable(table)) {
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("ObjectEditFind"), table, QStringLiteral("不是已配置的表"));
        Ui::MsgBox(QStringLiteral("表[") + table + QStringLiteral("]不是已配置的表，无法打开！"), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return 0;
    }
    DbLink* db = dbAdo ? dbAdo : gDbAdo.get();
    const QString sql = bufferSql(Sql::Name(table), orderId);
    RecordsetPtr rs = db->OpenRecordset(sql);
    if (!rs) mdlFile::WriteErrLog("mdlDoc", QStringLiteral("ObjectEditFind"), sql, db->LastErrorText());
    std::unique_ptr<RecordDialog> dialog = factory()();
    if (dbAdo) dialog->SetDbAdo(dbAdo);
    dialog->Init(3, orderType, objId, grid, rs, QString(), nullptr, QString(), lMsgID);
    return dialog->ShowModal(frmMain::Instance());
}

void RegisterOpeners() {
    // Two callers: the command dispatcher passes (operation, parent id,
    // layout, table, group table, command), the main window's commands
    // (table, operation, parent id, layout, command).
    mdlNav::RegisterWindowOpener(QStringLiteral("ObjectAddEdit"), [](const mdlNav::WindowRequest& r) {
        const auto arg = [&r](int i) { return r.Arg(QStringLiteral("ObjectAddEdit"), i); };
        // The type of the first argument tells the two orders apart. A table name in front, as in
        // ("T", 2, 0, 6003, 15), becomes operation 2, parent 0, layout 6003 and command 15; a
        // number in front is the operation itself.
        if (arg(0).typeId() == QMetaType::QString) {
            ObjectAddEdit(arg(1).toInt(), arg(2).toInt(), nullptr, arg(3).toInt(), arg(0).toString(), {}, nullptr, {},
                          arg(4).toInt());
        } else {
            ObjectAddEdit(arg(0).toInt(), arg(1).toInt(), nullptr, arg(2).toInt(), arg(3).toString(), {}, nullptr,
                          arg(4).toString(), arg(5).toInt());
        }
    });
}

}  // namespace mdlDoc
