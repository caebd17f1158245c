// The list window's commands 1903 and 1904: the layout of groups chosen in
// the layout designer, in group mode over the family of the list's form.
#include "recordlist/GroupLayouts.h"

#include "core/mdlMachine.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "designers/dlgDBStyle.h"
#include "lookups/WorkstationHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "recordlist/ListRecordRules.h"
#include "recordlist/dlgCustomer.h"
#include "shell/frmMain.h"
#include "users/mdlPermission.h"

#include <cmath>

namespace GroupLayouts {

// Builds one Update statement, so all chosen groups get the layout together. The statement is run
// only when the table name passes Sql::Name; both failures fill error for the caller to show.
bool Store(DbLink& db, const QString& groupTable, int layout, int scope, int currentGroup, const QString& nodeIds,
           QString& error) {
    const QString table = Sql::Name(groupTable);
    if (table.isEmpty()) {
        error = QStringLiteral("分组表名无效：") + groupTable;
        return false;
    }
    QString sql = QStringLiteral("Update ") + table + QStringLiteral(" Set GridType=") + Sql::Num(layout);
    if (scope != 1) {
        sql += QStringLiteral(" Where ID=") + Sql::Num(currentGroup);
    } else {
        QStringList ids;
        // Each part goes through Val and lround, so only numbers reach the statement. Empty parts
        // are skipped: "3,,4," gives Where ID In (3,4).
        for (const QString& id : nodeIds.split(u',', Qt::SkipEmptyParts)) ids << Sql::Num(int(std::lround(Vb::Val(id))));
        if (!ids.isEmpty()) sql += QStringLiteral(" Where ID In (") + ids.join(u',') + u')';
    }
    if (db.ExecuteSql(sql, 600)) return true;
    error = db.LastErrorText();
    return false;
}

}  // namespace GroupLayouts

// Lets the user pick a layout in the designer and stores it for the current group (scope 0) or for
// the groups in mstrNodeIndexs (scope 1). Nothing is written unless the designer ends with mRet 1.
void dlgCustomer::SetGroupLayout(int scope) {
    if (mstrTableGroup.isEmpty() || !mDbAdo || !gDbSys) return;
    // The tree may be absent or have no selection; the designer then gets an empty group name.
    TreeNode* node = treeGroup ? treeGroup->SelectedItem() : nullptr;
    const QString groupName = node ? node->Text() : QString();
    const int groupLayout = int(std::lround(Vb::Val(mdlSystem::GetGridTypeByID(mstrTableGroup, mCurGroupIndex).toString())));
    // Both rights are needed: being denied either 1073 or 1249 ends the command before the
    // designer is built.
    if (mdlSystem::IsOperDenied(1073, 1) || mdlSystem::IsOperDenied(1249, 1)) {
        Ui::MsgBox(QStringLiteral("用户") + gUserName + QStringLiteral("没有对该操作的权限，请联系管理员为您开通权限！") +
                       QStringLiteral("\r\r") +
                       QStringLiteral("您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    // The list's grid and its entry form carry different numbers here: the
    // family is that of the list's own form, and a new layout of it copies
    // the list's own columns.
    const int base = ListRecordRules::EntryLayout(*gDbSys, mstrTableName, mlngGridTypeDft);
    dlgDBStyle designer(frmMain::Instance());
    // The designer is set up in this order: InitEx with the entry layout of the current grid type,
    // SetGroupType with the family and the group's present layout, then Form_Load. It is shown
    // only if Form_Load succeeds.
    designer.InitEx(ListRecordRules::EntryLayout(*gDbSys, mstrTableName, mlngGridType), mlngSoftID,
                    QStringLiteral("DBTblDftRpt"));
    designer.SetGroupType(base, groupLayout, groupName, mlngGridTypeDft);
    if (designer.Form_Load()) Ui::ExecModal(designer);
    if (designer.mRet != 1) return;
    QString error;
    // The layout number comes from GetSelObj while the designer is still in scope. A failed write
    // is logged with the scope and shown with the database's text.
    if (!GroupLayouts::Store(*mDbAdo, mstrTableGroup, designer.GetSelObj(), scope, mCurGroupIndex, mstrNodeIndexs, error)) {
        mdlFile::WriteErrLog(this, QStringLiteral("SetGroupLayout"), QString::number(scope), error);
        Ui::MsgBox(QStringLiteral("保存分组录入界面失败：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    }
}
