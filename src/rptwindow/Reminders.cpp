/*
 * Counts the rows behind the reminder reports, marks those that have some, and opens the window
 * that shows them. UpdateTipRsCount walks the AnlyList tree down from a parent, stores RsCount and
 * sets the marks in RemindDict; ShowTipCountInTree reads that map, so the count has to run before
 * the tree is captioned. ShowRemind keeps one reminder window at a time and replaces the old one.
 * InitUserOper stands apart from this and only adds log rows.
 */
#include "rptwindow/Reminders.h"

#include "accounts/AccountHooks.h"
#include "analysis/AnalysisCalls.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlReg.h"
#include "platform/db/DbLink.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Progress.h"
#include "rptwindow/ReportOptions.h"
#include "rptwindow/ReportSql.h"
#include "rptwindow/ReportWindows.h"
#include "rptwindow/frmReport.h"
#include "shell/WindowRequest.h"

#include <QApplication>
#include <QDateTime>
#include <QPointer>

namespace mdlRpt {
namespace {

// The QPointer turns null by itself when the window is deleted on closing, so a later call does
// not meet a dead pointer. It is returned by reference so that ShowRemind can set it.
QPointer<frmReport>& reminderWindow() {
    static QPointer<frmReport> window;
    return window;
}

// The condition of a reminder's date panel as the reminder window sets it
// up: from now, the reminder's days ahead.
QString reminderCondition(const Recordset& row) {
    ReportSql::Panel panel;
    panel.sqlConType = row.Value(QStringLiteral("SqlConType")).toInt();
    // For type 1 and types outside 0 to 4 the condition is empty, and the reminder is counted
    // without a date limit.
    if (panel.sqlConType < 0 || panel.sqlConType > 4 || panel.sqlConType == 1) return {};
    panel.dateCode = row.Value(QStringLiteral("DateCode")).toString();
    panel.isTip = 1;
    panel.tipDays = ReportOptions::TipDaysOf(row.Value(QStringLiteral("TipDays")).toInt());
    panel.today = QDate::currentDate();
    panel.start = panel.end = QDateTime::currentDateTime();
    panel.engine = gDbAdo->DbType;
    return ReportSql::BuildConditionSql(panel, QString());
}

int countRows(const Recordset& row, int id) {
    const QString stored = row.Value(QStringLiteral("SQLQuery")).toString();
    if (stored.trimmed().isEmpty()) return 0;  // a group of reminders
    // Counted as the user would list it: within his group rights.
    ReportSql::StoredQuery restricted;
    restricted.sql = stored;
    restricted.gridType = row.Value(QStringLiteral("GridType")).toInt();
    restricted.condition = reminderCondition(row);
    restricted.engine = gDbAdo->DbType;
    restricted.dataPerm = mdlRpt::GetDataPermSql;
    const QString query = ReportSql::BuildQuerySql(restricted);
    // At most one row is fetched; a query whose "*" is no select list
    // (a product) runs as stored.
    QString top = query;
    // Every "*" is replaced: "Select * From T" becomes "Select Top 1 *  From T", while a second
    // "*" in a product breaks the statement, which then fails to open and leads to the plain query
    // below.
    top.replace(u'*', QStringLiteral("Top 1 * "));
    RecordsetPtr rs = gDbAdo->OpenReadOnly(top);
    if (!rs) rs = gDbAdo->OpenReadOnly(query);
    if (!rs) {
        // A failing query is logged and counts as 0, so the remaining reminders are still counted.
        mdlFile::WriteErrLog("mdlRpt", QStringLiteral("UpdateTipRsCount"), QString::number(id), gDbAdo->LastErrorText());
        return 0;
    }
    // Tells whether there are rows rather than how many: 0 or 1 when the "Top 1" form ran, the
    // full count when the stored form did.
    return rs->RecordCount();
}

}  // namespace

QMap<QString, QString>& RemindDict() {
    static QMap<QString, QString> dict;
    return dict;
}

void ShowRemind(bool asked) {
    try {
        const int report = int(Vb::Val(mdlReg::GetRegSetting(QStringLiteral("TipAnlyType"), 1).toString()));
        const QString wanted = QStringLiteral("ShowRemind") + QString::number(gSoftID);
        // The setting matters only for calls the user did not ask for; when it is missing, the
        // default 0 keeps the window closed.
        if (!asked && int(Vb::Val(mdlReg::GetRegSetting(wanted, 0).toString())) != 1) return;
        if (frmReport* shared = ReportWindows::Shared(); shared && shared->isVisible()) shared->close();
        if (reminderWindow()) reminderWindow()->close();
        // Closing a window with WA_DeleteOnClose only schedules its deletion, so it is deleted
        // here at once. If the pointer is already null, delete does nothing.
        delete reminderWindow().data();
        auto* w = new frmReport(mdlSystem::MainWindowOrNull());
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Stored before Init: if the setup raises, the next call still finds this window and
        // removes it.
        reminderWindow() = w;
        w->Init(report, QStringLiteral("AnlyList"), gRptStrIndex, true);
        w->SetParm(gShowDebug);
        w->SetRemindFlag();
        w->SetCaption(QStringLiteral("提醒显示"));
        ReportWindows::Show(*w);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlRpt", QStringLiteral("ShowRemind"), {}, e);
    }
}

void UpdatePlanStates(const QString& planTable) {
    // The states come first because the count is meant to see them as of today. The count covers
    // root 38 and everything below it.
    UpdateJHStateAll(planTable);
    UpdateTipRsCount(0, QStringLiteral("38"));
}

void UpdateTipRsCount(int parentId, const QString& ids) {
    if (!gDbSys || !gDbAdo) return;
    QString sql = QStringLiteral("Select * From AnlyList Where ParentID = ") + QString::number(parentId);
    // The id list limits the roots only. The recursion hands it on, but below the roots the parent
    // is no longer 0 and all children are taken.
    if (parentId == 0 && !ids.isEmpty()) {
        // Only a list of ids goes into the statement.
        QStringList numbers;
        // Text that is no number becomes 0: "38, x" gives "38,0".
        for (const QString& part : ids.split(u',', Qt::SkipEmptyParts)) numbers << QString::number(part.trimmed().toInt());
        sql += QStringLiteral(" And ID In (") + numbers.join(u',') + QStringLiteral(") ");
    }
    const RecordsetPtr rows = gDbSys->OpenRecordset(sql);
    // Not caught here, so a caller has to expect the exception.
    if (!rows) throw std::runtime_error(gDbSys->LastErrorText().toStdString());
    std::vector<int> children;
    for (; !rows->IsEOF(); rows->MoveNext()) {
        const int id = rows->Value(QStringLiteral("ID")).toInt();
        // Noted before the IsTip test, because a row that is no reminder itself can have reminders
        // below it.
        children.push_back(id);
        if (rows->Value(QStringLiteral("IsTip")).toInt() != 1) continue;
        const int count = countRows(*rows, id);
        const QString key = QString::number(id) + u'K';
        // Removed first, so that a reminder whose rows are gone loses its mark.
        RemindDict().remove(key);
        if (count > 0) RemindDict().insert(key, QStringLiteral("*"));
        gDbSys->ExecuteSql(QStringLiteral("Update AnlyList Set RsCount=%1 Where ID=%2").arg(count).arg(id));
    }
    // Relies on ParentID forming a tree; a row that is its own ancestor would recurse without end.
    for (const int id : children) UpdateTipRsCount(id, ids);
}

void ShowTipCountInTree(TreeView& tree) {
    for (TreeNode* node : tree.Nodes()) {
        const auto it = RemindDict().constFind(node->Key());
        // Adds to the present caption: "Stock" becomes "Stock[*]", and a second call on the same
        // nodes "Stock[*][*]". Call it once each time the tree is filled.
        if (it != RemindDict().cend()) node->SetText(node->Text() + u'[' + *it + u']');
    }
}

void InitUserOper(int year, int month) {
    if (month < 1 || !gDbAdo) return;
    try {
        Ui::ProgressScope progress(QStringLiteral("正在初始化未上线用户次数"));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Override cursors stack, so the one set above needs exactly one restore, also when an
        // error leaves the block.
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        // The month is filtered inside the joined subquery; a filter after the join would drop the
        // users without a log row, the very ones wanted here. They come back with a null
        // LoginUserName.
        const RecordsetPtr users = gDbAdo->OpenRecordset(
            QStringLiteral("SELECT U.Name, L.TJYear, L.TJMonth, L.LoginUserName, Sum(L.FlagL) AS SumCount, "
                           "Sum(L.FlagO) AS SumOper  FROM Sys_Users AS U LEFT JOIN (Select * From Sys_Log  WHERE "
                           "TJYear=%1 AND TJMonth=%2) AS L ON U.Name = L.LoginUserName  GROUP BY U.Name, L.TJYear, "
                           "L.TJMonth, L.LoginUserName ")
                .arg(year)
                .arg(month));
        if (!users) throw std::runtime_error(gDbAdo->LastErrorText().toStdString());
        // A condition that is never true opens the table without rows, just to append to it.
        const RecordsetPtr log = gDbAdo->OpenRecordset(QStringLiteral("Select * From Sys_Log Where 1=-1"));
        if (!log) throw std::runtime_error(gDbAdo->LastErrorText().toStdString());
        const QDateTime first(QDate(year, month, 1), QTime(0, 0));
        for (; !users->IsEOF(); users->MoveNext()) {
            if (!users->Value(QStringLiteral("LoginUserName")).toString().isEmpty()) continue;
            log->AddNew();
            log->SetValue(QStringLiteral("LoginUserName"), users->Value(QStringLiteral("Name")));
            log->SetValue(QStringLiteral("TJYear"), year);
            log->SetValue(QStringLiteral("TJMonth"), month);
            log->SetValue(QStringLiteral("OccurTime"), first);
            // A failure ends the loop, and rows already added stay. A later run skips their users,
            // who now have a row for the month.
            if (!log->Update()) throw std::runtime_error(log->LastError().toStdString());
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlRpt", QStringLiteral("InitUserOper"), {}, e);
    }
}

void RegisterReminders() {
    mdlNav::RegisterWindowOpener(QStringLiteral("ShowRemind"), [](const mdlNav::WindowRequest& r) {
        // Only the presence of "Asked" counts, not its value.
        ShowRemind(r.Has(QStringLiteral("Asked")));
    });
}

}  // namespace mdlRpt
