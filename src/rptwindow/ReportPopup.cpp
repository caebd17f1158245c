// The report window's pop-up menus of the result grid and the catalogue
// tree, the commands they carry, the bill behind a result row and the
// recomputed executed quantities of the orders in a result.
#include "rptwindow/frmReport.h"

#include "analysis/AnalysisCalls.h"
#include "attach/mdlDraw.h"
#include "billfollow/DerivedBills.h"
#include "billstore/SourceBills.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "grid/GridStyleFile.h"
#include "grid/dlgGridSet.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/RecordOpen.h"
#include "rptwindow/Reminders.h"
#include "shell/TypedRequests.h"
#include "shell/mdlNavCommands.h"
#include "trees/GroupTreeEdit.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeMove.h"
#include "trees/GroupTreeNav.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QComboBox>
#include <QCursor>
#include <QSet>
#include <QLineEdit>
#include <QMenu>

namespace {

// Both ends count, so between(6045, 6041, 6045) is true.
bool between(int v, int low, int high) { return v >= low && v <= high; }

// The columns a result cell may be edited in (to copy a number out).
bool editableColumn(const QString& key) {
    static const QStringList keys = {"Code", "BillCode", "Name", "CLCode", "CLName", "BY1", "BY2"};
    return keys.contains(key);
}

}  // namespace

// Builds the menu as plain data: menuKind 0 is the result grid's menu, any other value the
// catalogue tree's. The ids are the contract with ExecuteCommand, so an entry added here needs a
// case there, and an id must not be reused for another command. Nothing is shown or run here.
std::vector<frmReport::PopupEntry> frmReport::PopupEntries(int menuKind) const {
    std::vector<PopupEntry> out;
    const auto add = [&out](int id, const char* caption, bool separator = false) {
        out.push_back({id, QString::fromUtf8(caption), separator});
    };
    if (menuKind == 0) {
        add(1, "显示隐藏列", true);
        // The report-specific commands form one else-if chain, so a result offers at most one of
        // them, chosen by mAnlyType: 6043 gives entry 15 and no other, and 201 gives none.
        if (mAnlyType == 202 || mAnlyType == 310) add(2, "重新计算已经执行量");
        else if (mAnlyType == 519) add(19, "初始化未上线用户次数");
        else if (mAnlyType == 2417) add(9, "生成领用单");
        else if (between(mAnlyType, 6041, 6045)) add(15, "执行维修计划");
        else if (between(mAnlyType, 6051, 6055)) add(16, "执行检验计划");
        else if (mAnlyType == 6065) add(18, "重新计算完好利用天数");
        add(12, "导出网格样式", true);
        add(11, "导入网格样式");
        add(1155, "自定义排列顺序");
        // Offered only when the result has a FilePath column at index 1 or later. ColIndex is
        // below 0 for a column that is not there, and column 0 does not count either.
        if (grdPage->ColIndex(QStringLiteral("FilePath")) >= 1) add(17, "查看文件");
        return out;
    }
    // The entries that add or delete groups appear in debug mode alone; renaming, moving and
    // hiding are offered in either mode.
    if (mShowDebug == 1) {
        add(1035, "增加分组");
        add(1036, "增加子分组");
        add(1037, "删除类型");
    }
    add(1038, "修改报表名称");
    add(1041, "上移", true);
    add(1042, "下移");
    add(8, "显示所有报表", true);
    add(7, "隐藏选中报表");
    add(13, "导出所有网格样式", true);
    add(14, "导入所有网格样式");
    return out;
}

// Fills a menu from PopupEntries and waits for a choice. The command runs while the menu object
// still exists, and closing the menu without choosing gives a null action, so nothing runs.
void frmReport::ShowPopupMenu(int& menuKind) {
    try {
        QMenu menu(this);
        menu.setObjectName(QStringLiteral("Popup"));
        for (const PopupEntry& entry : PopupEntries(menuKind)) {
            // An entry that asks for a line above it gets none when it is the first, so the menu
            // does not open with a separator.
            if (entry.separatorAbove && !menu.isEmpty()) menu.addSeparator();
            QAction* action = menu.addAction(entry.caption);
            action->setData(entry.id);
            // Entry 8 is a switch: its check mark shows the state before the click, and
            // toggleHiddenReports turns it over.
            if (entry.id == 8) {
                action->setCheckable(true);
                action->setChecked(mShowHideRpt != 0);
            }
        }
        if (QAction* chosen = menu.exec(QCursor::pos())) ExecuteCommand(chosen->data().toInt());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ShowPopupMenu"), {}, e);
    }
}

namespace {

// The catalogue and the grid styles are every workstation's: its groups,
// names, order and hidden reports, and the styles imported over it.
bool changesSharedCatalogue(int id) {
    switch (id) {
    case 7: case 11: case 14: case 1035: case 1036: case 1037: case 1038: case 1041: case 1042: return true;
    default: return false;
    }
}

}  // namespace

void frmReport::ExecuteCommand(int id) {
    // A command that fails is left; the operations it calls tell their own failures.
    try {
        // Tested before the switch, so a refused command has touched neither the tree nor the
        // database.
        if (changesSharedCatalogue(id) && !mdlSystem::CheckAdministrator()) return;
        switch (id) {
        case 1:
        case 1155: {
            dlgGridSet dialog(window());
            // Both ids open the same dialog; the third argument is 1 for the custom order (1155)
            // and 0 for showing and hiding columns.
            dialog.Init(grdPage, mGridType, id == 1155 ? 1 : 0, nullptr);
            Ui::ExecModal(dialog);
            break;
        }
        // WholeResult, not the current page: when the report is paged in the database the
        // statement is read again in full, so orders on other pages are recomputed too.
        case 2: ReClacAmountExec(WholeResult()); break;
        case 9: makePickingBill(); break;
        case 11: mdlGridEx::GridDispImpExp(1, grdPage, mGridType, 0, 0); break;
        case 12: mdlGridEx::GridDispImpExp(-1, grdPage, mGridType, 0, 0); break;
        case 13:
        case 14:
            // The direction is -1 for export and 1 for import, as with the single grid's entries
            // 11 and 12. The filter limits both to the grids in gStrGridListIndex.
            mdlGridEx::GridDispImpExpList(id == 13 ? -1 : 1,
                                          QStringLiteral("SoftID In (") + gStrGridListIndex + QStringLiteral(")"));
            break;
        case 15:
        case 16: executePlan(id == 15 ? QStringLiteral("Equip_WXJH") : QStringLiteral("Equip_JYJH")); break;
        case 17: mdlDraw::OpenAttachFile(*grdPage, gDftPathWork, {}, mTblName); break;
        case 18:
        case 19: {
            // mSqlConType picks the condition panel whose year and period are read. It can lie
            // outside the panels, and a panel may have no year or period control, so both are
            // tested before the arrays are used.
            const int p = mSqlConType;
            if (p < 0 || p >= kPanels || !txtYear[size_t(p)] || !cmbPeriod[size_t(p)]) break;
            const int year = int(Vb::Val(txtYear[size_t(p)]->text()));
            // With nothing selected in the list currentData() is empty and toInt() gives 0, which
            // the month test below catches for command 18; command 19 passes the 0 on.
            const int period = cmbPeriod[size_t(p)]->currentData().toInt();
            if (id == 18) {
                // Without a month the run would add nothing and say nothing.
                if (period < 1) {
                    Ui::MsgBox(QStringLiteral("请先在条件中选择要计算的月份。"), Ui::Buttons::Ok, Ui::Icon::Information);
                    break;
                }
                mdlRpt::CalcEquipTJ(year, period, BuildConditionSql());
                LoadRsToGrid(mAnlyType);  // the month's figures as they stand now
            } else {
                mdlRpt::InitUserOper(year, period);
            }
            break;
        }
        case 7: hideCheckedReports(); break;
        case 8: toggleHiddenReports(); break;
        case 1035:
        case 1036:
            // The difference is the mode: 1035 gives 0 (a group), 1036 gives 1 (a subgroup).
            if (gDbSys) mdlIndex::IndexAdd(*treeGroup, *gDbSys, id - 1035);
            break;
        case 1037:
            if (gDbSys) mdlIndex::IndexDelete(*treeGroup, *gDbSys, mTablName, true, false);
            break;
        case 1038:
            if (gDbSys) mdlIndex::IndexReName(*treeGroup, *gDbSys, QString());
            break;
        case 1041:
        case 1042:
            // 1041 gives 0 (up) and 1042 gives 1 (down).
            if (gDbSys) mdlIndex::IndexMoveTo(*treeGroup, *gDbSys, id - 1041);
            break;
        default: break;
        }
    } catch (const std::exception&) {
    }
}

// Runs the plan in the selected row, found by the number in its ObjID column; planTable tells
// maintenance plans from inspection plans. A heading row, or no row, is answered with a message.
// Without an ObjID column the object passed on is 0.
void frmReport::executePlan(const QString& planTable) {
    const int r = grdPage->Row();
    if (r < grdPage->FixedRows()) {
        Ui::MsgBox(QStringLiteral("请选定要执行的计划"), Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    const int col = grdPage->ColIndex(QStringLiteral("ObjID"));
    const int object = col >= 0 ? int(Vb::Val(grdPage->TextMatrix(r, col))) : 0;
    mdlDoc::ObjectAddExec(grdPage, planTable, object, QString());
}

// There are three outcomes: an error text is shown to the user; a bill not made, or made without a
// window wanted, ends quietly; otherwise the new bill is opened by its type and code, modal if the
// builder asks for it.
void frmReport::makePickingBill() {
    const mdlJxc::DerivedBill made = mdlJxc::BuildPickOrderFromUsage(*grdPage);
    if (!made.Error.isEmpty()) {
        Ui::MsgBox(QStringLiteral("领用单未能生成：") + made.Error, Ui::Buttons::Ok, Ui::Icon::Warning);
        return;
    }
    if (!made.Made || !made.OpenWindow) return;
    const int type = made.Bill.OrderType();
    mdlNav::BillWindowRequest bill;
    bill.billType = type;
    bill.billCode = made.Bill.Code;
    bill.msgId = mdlNav::BillCommandId(type);
    bill.modal = made.Modal;
    mdlNav::OpenWindow(bill.Make());
}

// Works in two modes that follow toggleHiddenReports. Without check boxes it hides the selected
// report; with them it writes the state of every node, so clearing a check brings a hidden report
// back.
void frmReport::hideCheckedReports() {
    if (!gDbSys) return;
    // The row is found by the number in the node's key, which is the ID followed by K: the node
    // "12K" updates ID 12.
    const auto write = [this](const TreeNode* node, int isHide) {
        gDbSys->ExecuteSql(QStringLiteral("Update  %1 Set IsHide = %2  Where ID=%3")
                               .arg(mTablName)
                               .arg(isHide)
                               .arg(mdlIndex::GroupIdOf(node->Key())));
    };
    // Without the check boxes only the selected report is hidden; the
    // hidden ones stay hidden.
    if (!treeGroup->Checkboxes) {
        TreeNode* node = treeGroup->SelectedItem();
        // A node with children is a group and is not hidden in this mode.
        if (!node || node->Children() > 0) return;
        write(node, 1);
        treeGroup->Remove(node);
        return;
    }
    // The list is taken once and walked from its end, so a node listed after its parent is written
    // before that parent is removed. Going forwards, removing a group could leave pointers to its
    // children still to be read.
    const QList<TreeNode*> nodes = treeGroup->Nodes();
    for (auto it = nodes.crbegin(); it != nodes.crend(); ++it) {
        TreeNode* node = *it;
        write(node, node->Checked() ? 1 : 0);
        if (node->Checked()) treeGroup->Remove(node);
    }
}

// Switches the tree between its plain form and the form with check boxes, where a check means
// hidden. A stored value other than 1 counts as off, so the first call turns it on.
void frmReport::toggleHiddenReports() {
    mShowHideRpt = mShowHideRpt == 1 ? 0 : 1;
    treeGroup->Checkboxes = mShowHideRpt == 1;
    if (mShowHideRpt == 1 && gDbSys) {
        // The tree is filled before the checks are set, since Find can only reach nodes already
        // loaded.
        LoadCatalogue();
        mdlIndex::ExpandNodeAll(*treeGroup);
        const RecordsetPtr hidden =
            gDbSys->OpenRecordset(QStringLiteral("Select ID From %1 Where IsHide=1").arg(mTablName));
        // All checks are cleared first, then the reports with IsHide=1 are checked, so the boxes
        // match the table before hideCheckedReports writes them back.
        for (TreeNode* node : treeGroup->Nodes()) node->SetChecked(false);
        for (; hidden && !hidden->IsEOF(); hidden->MoveNext())
            if (TreeNode* node = treeGroup->Find(hidden->Value(0).toString() + u'K')) node->SetChecked(true);
    } else {
        // An empty value for the role makes Qt draw no box at all; an unchecked state would leave
        // an empty box.
        for (TreeNode* node : treeGroup->Nodes()) node->setData(0, Qt::CheckStateRole, QVariant());
    }
    mdlReg::SaveRegSetting(QStringLiteral("ShowHideRpt"), mShowHideRpt);
}

// Opens the bill behind the selected result row. It returns without a message when no data row is
// selected, when the result has no bill code or order type column, or when the code is blank,
// since many reports have no bill behind their rows.
void frmReport::ProcSeeOrder() {
    try {
        const int r = grdPage->Row();
        if (r < grdPage->FixedRows() || r >= grdPage->Rows()) return;
        const int codeCol = grdPage->ColIndex(QStringLiteral("Code"));
        // Code is preferred and BillCode is the fallback, also when Code stands in column 0.
        const int billCol = codeCol >= 1 ? codeCol : grdPage->ColIndex(QStringLiteral("BillCode"));
        const int typeCol = grdPage->ColIndex(QStringLiteral("OrderType"));
        if (billCol < 0 || typeCol < 0) return;
        const QString code = grdPage->TextMatrix(r, billCol).trimmed();
        if (code.isEmpty()) return;
        const int type = int(Vb::Val(grdPage->TextMatrix(r, typeCol)));
        mdlNav::BillWindowRequest bill;
        bill.billType = type;
        bill.billCode = code;
        bill.msgId = mdlSystem::GetMsgIdByOrderType(type);
        // Looked at from a report, never edited there.
        bill.seeMode = 1;
        mdlNav::OpenWindow(bill.Make());
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ProcSeeOrder"), {}, e);
    }
}

// Cancel is only ever set to true here, so a refusal made earlier stays in force.
void frmReport::grdPage_BeforeEdit(int /*row*/, int col, bool& cancel) {
    if (!editableColumn(grdPage->ColKey(col))) cancel = true;
}

void frmReport::ReClacAmountExec(const RecordsetPtr& rs) {
    if (!rs || !gDbAdo) return;
    // The result must list orders under BillCode, so other analyses are turned away here, whatever
    // the caller. The menu offers the command for 202 and 310 only.
    if (mAnlyType != 201 && mAnlyType != 202 && mAnlyType != 309 && mAnlyType != 310) return;
    try {
        // A result lists an order once per line: each is recomputed once,
        // all together in one transaction.
        QStringList orders;
        // The list keeps the order of the result and the set makes the test for repeats quick:
        // rows A, A, B give orders A, B. Empty codes are skipped.
        QSet<QString> seen;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
            const QString bill = rs->Value(QStringLiteral("BillCode")).toString();
            if (!bill.isEmpty() && !seen.contains(bill)) seen.insert(bill), orders << bill;
        }
        QString error;
        if (!mdlJxc::RecountOrdersExec(orders, &error)) throw std::runtime_error(error.toStdString());
        // Reached only after the recount succeeded; a failure goes to the log and leaves the grid
        // as it was.
        LoadRsToGrid(mAnlyType);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("ReClacAmountExec"), {}, e);
    }
}
