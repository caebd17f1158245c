/*
 * Changes many records in one go, either by one SQL statement or by one update per selected grid
 * row. BatchUpdateDepartment lets the database copy group names through a view, so it needs no
 * transaction of its own. ProcSetParent asks for the parent first, then updates the rows in a
 * transaction and touches the grid only after the commit. Both log a database failure and show its
 * reason.
 */
#include "records/BatchChanges.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "records/Pickers.h"
#include "trees/GroupTreeLoad.h"
#include "core/mdlMachine.h"
#include "users/mdlPermission.h"

#include <QWidget>

namespace mdlDoc {
namespace {

// Picture numbers count from 1, while the icon list counts from 0; hence the image - 1 where they
// are used.
constexpr int kChildImage = 5, kTopImage = 1;

// An empty result means that the table has no department column to fill; the caller then sends no
// SQL and reports this.
QString departmentColumn(const QString& table) {
    const QString upper = table.toUpper();
    if (upper == QLatin1String("RS_EMPLOYEE")) return QStringLiteral("Department");
    if (upper == QLatin1String("EQUIPMENT")) return QStringLiteral("UseDepartment");  // the department that uses it
    return {};
}

}  // namespace

bool BatchUpdateDepartment(int lMsgID, QWidget* window, const QString& strTable) {
    if (mdlSystem::IsOperDenied(lMsgID, 6)) {
        Ui::MsgBox(QStringLiteral("用户") + gUserName + QStringLiteral("需要有") + (window ? window->windowTitle() : QString()) +
                       QStringLiteral("操作【执行】权限,才能批量修改数据！\r\r"
                                      "您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"),
                   Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    if (!gDbAdo) return false;
    const QString table = Sql::Name(strTable), column = departmentColumn(table);
    const QString view = QStringLiteral("v_") + table;
    // One standard statement for both engines: every record that the view
    // lists takes its group's name.
    const QString sql = column.isEmpty() || table.isEmpty()
                            ? QString()
                            : QStringLiteral("Update ") + table + QStringLiteral(" Set ") + column +
                                  QStringLiteral(" = (Select B.GroupName From ") + view + QStringLiteral(" B Where B.ID = ") +
                                  table + QStringLiteral(".ID) Where ID In (Select ID From ") + view + u')';
    if (!sql.isEmpty() && gDbAdo->ExecuteSql(sql)) {
        Ui::MsgBox(QStringLiteral("批量修改成功！"), Ui::Buttons::Ok, Ui::Icon::Information);
        return true;
    }
    // An empty statement was never sent, so the database has no error for it and the reason is
    // worded here.
    const QString reason = sql.isEmpty() ? QStringLiteral("表[") + strTable + QStringLiteral("]没有可从分类取得的部门") : gDbAdo->LastErrorText();
    mdlFile::WriteErrLog("mdlDoc", QStringLiteral("BatchUpdateDepartment"), sql, reason);
    Ui::MsgBox(reason, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

bool ProcSetParent(int lngOper, const QString& strTable, Flex::FlexGrid& grid, int lngGridType, int lMsgID) {
    const int count = grid.SelectedRows();
    if (count < 1) return false;
    if (grid.Rows() <= grid.FixedRows()) {
        Ui::MsgBox(QStringLiteral("没有选中行，无法设置或取消父节点!"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    // With lMsgID at 0, the default, no right is checked.
    if (lMsgID > 0 && mdlSystem::CheckOperPerm(lMsgID, 3)) return false;
    const QString table = Sql::Name(strTable);
    if (table.isEmpty() || !gDbAdo) return false;
    const bool setting = lngOper == 1;
    // The picker waits for the user, so it is opened before BeginTrans and no transaction is held
    // open meanwhile.
    const int parentId = setting ? ShowParentPicker(lngGridType) : 0;
    // A picker closed without a choice changes nothing (rather than clearing the parents).
    if (setting && parentId < 1) return false;

    const int idCol = grid.ColIndex(QStringLiteral("ID"));
    std::vector<int> rows;
    for (int i = 0; i < count; ++i) rows.push_back(grid.SelectedRow(i));
    std::vector<int> changed;
    bool ok = gDbAdo->BeginTrans();
    for (int row : rows) {
        if (!ok) break;
        const int id = idCol < 0 ? 0 : Vb::RoundToLong(Vb::Val(grid.TextMatrix(row, idCol)));
        // Skipping is not a failure: if the chosen parent is among the selected rows, the others
        // are still put under it.
        if (id == parentId) continue;
        ok = gDbAdo->ExecuteSql(QStringLiteral("Update ") + table + QStringLiteral(" Set ParentID=") + Sql::Num(parentId) +
                                QStringLiteral("  Where ID=") + Sql::Num(id));
        changed.push_back(row);
    }
    ok = ok && gDbAdo->CommitTrans();
    if (!ok) {
        // Fetched before the rollback, which could replace the error text.
        const QString reason = gDbAdo->LastErrorText();
        if (gDbAdo->InTransaction()) gDbAdo->RollbackTrans();
        mdlFile::WriteErrLog("mdlDoc", QStringLiteral("ProcSetParent"), table, reason);
        Ui::MsgBox(QStringLiteral("设置父节点失败，记录未作改动：") + reason, Ui::Buttons::Ok, Ui::Icon::Warning);
        return false;
    }
    const int parentCol = grid.ColIndex(QStringLiteral("ParentID")), codeCol = grid.ColIndex(QStringLiteral("Code"));
    const QList<QIcon> icons = mdlIndex::TreeIcons();
    // Only rows that were updated are redrawn; a skipped parent row keeps its level and picture.
    for (int row : changed) {
        if (setting && parentCol >= 0) grid.SetTextMatrix(row, parentCol, QString::number(parentId));
        grid.SetRowOutlineLevel(row, setting ? 1 : 0);
        const int image = setting ? kChildImage : kTopImage;
        // The grid may have no Code column and the icon list may be short; the picture is then
        // left out, and the change itself still stands.
        if (codeCol >= 0 && image <= icons.size()) grid.SetCell(Flex::CellProp::Picture, row, codeCol, icons.at(image - 1));
    }
    Ui::MsgBox(setting ? QStringLiteral("已经重新设置父节点，请重新打开后查看！") : QStringLiteral("已经清除选中行的父节点了！"),
               Ui::Buttons::Ok, Ui::Icon::Information);
    return true;
}

}  // namespace mdlDoc
