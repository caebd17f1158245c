/*
 * Lists the operation log for a period and lets permitted users delete or export entries. The
 * constructor restores the saved row count and sets the period; Init then styles the grid and
 * loads it through RefreshLog, which asks SysLogQuery for the statement and afterwards rewrites
 * the login rows. Toolbar and pop-up menu reach the same DeleteSelected and Export but test
 * different rights: mayUseToolbar for the one, IsAdministrator for the other. The two methods do
 * not check any right themselves, so a new caller has to do it first.
 */
#include "admin/dlgSysLog.h"

#include "admin/AdminRights.h"
#include "admin/SysLogQuery.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlFormPos.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "accounts/AccountHooks.h"
#include "grid/GridRowDelete.h"
#include "grid/dlgGridSet.h"
#include "grid/mdlGridEx.h"
#include "grid/mdlIO.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const QString kSetting = QStringLiteral("SysLogRsCount");

enum LogPopupId { kDeleteLog = 1, kExportLog = 2, kShowHideCols = 3 };

// The toolbar's test: the operator manager may be opened and may delete.
bool mayUseToolbar() { return !mdlSystem::IsOperDenied(1249, 1) && !mdlSystem::IsOperDenied(1073, 4); }

// Wraps the given reason in the common refusal text with the user's name. The reason comes as
// UTF-8 bytes and must be decoded as such, since it holds Chinese characters.
void refuse(const char* what) {
    Ui::MsgBox(QStringLiteral("用户") + gUserName + QStringLiteral("没有对该操作的权限，") + QString::fromUtf8(what) +
                   QStringLiteral("，请联系管理员为您开通权限！") +
                   QStringLiteral("\r\r您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
}
void refuseDelete() { refuse("需要具备管理员权限才能删除日志"); }
void refuseExport() { refuse("需要具备管理员权限，才能导出日志"); }

}  // namespace

dlgSysLog::dlgSysLog(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("dlgSysLog"));
    setWindowTitle(QStringLiteral("系统日志"));
    auto* tbrTop = new QToolBar(this);
    tbrTop->setObjectName(QStringLiteral("tbrTop"));
    const std::tuple<const char*, const char*, const char*> buttons[] = {
        {"Refresh", "刷新", ""}, {"Delete", "删除", "删除"}, {"Export", "导出", "导出到Excel"}, {"Exit", "退出", ""}};
    for (const auto& [key, caption, tip] : buttons) {
        QAction* a = tbrTop->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromLatin1(key));
        // Tests the first character: an empty tip is skipped, and the action keeps the tooltip Qt
        // derives from its caption.
        if (*tip) a->setToolTip(QString::fromUtf8(tip));
        connect(a, &QAction::triggered, this, [this, key] { ButtonClick(QString::fromLatin1(key)); });
    }
    dtpStart = new QDateTimeEdit(this);
    dtpStart->setObjectName(QStringLiteral("dtpStart"));
    dtpEnd = new QDateTimeEdit(this);
    dtpEnd->setObjectName(QStringLiteral("dtpEnd"));
    for (QDateTimeEdit* e : {dtpStart, dtpEnd}) {
        // The format hides the time of day, but dateTime() still carries the one set at the end of
        // the constructor, and RefreshLog passes it to the query.
        e->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        e->setCalendarPopup(true);
    }
    cmbRsCount = new QComboBox(this);
    cmbRsCount->setObjectName(QStringLiteral("cmbRsCount"));
    cmbRsCount->setEditable(true);
    cmbRsCount->addItem(QStringLiteral("500"));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("起始日期："), this));
    bar->addWidget(dtpStart);
    bar->addWidget(new QLabel(QStringLiteral("终止日期："), this));
    bar->addWidget(dtpEnd);
    bar->addWidget(new QLabel(QStringLiteral("显示条数"), this));
    bar->addWidget(cmbRsCount);
    bar->addStretch();
    grdPage = new Flex::FlexGrid(this);
    grdPage->setObjectName(QStringLiteral("grdPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbrTop);
    layout->addLayout(bar);
    layout->addWidget(grdPage, 1);
    resize(860, 520);
    CmdBars = new Bars::CommandBars(this);
    connect(CmdBars, &Bars::CommandBars::Execute, this, [this](int id, const QString&) { CmdExecute(id); });
    connect(grdPage, &Flex::FlexGrid::MouseDown, this, [this](int button, int, int, int) {
        if (button == Flex::ButtonRight) ShowPopupMenu();
    });
    mdlReg::LoadFormPos(this);

    // Passing the saved text through CountValue leaves just its leading number in the box: 500
    // followed by other text becomes 500, and text without a number becomes 0.
    cmbRsCount->setEditText(
        QString::number(SysLogQuery::CountValue(mdlReg::GetRegSetting(kSetting, QStringLiteral("500")).toString())));
    const QDate today = QDate::currentDate();
    // The query takes entries up to and including the end, so the last second of the day is
    // needed; midnight would leave out today's entries. The start lies 30 days back at midnight:
    // on 31 March the list begins with 1 March.
    dtpEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    dtpStart->setDateTime(QDateTime(today.addDays(-30), QTime(0, 0)));
}

dlgSysLog::~dlgSysLog() {
    mdlReg::SaveFormPos(this);
    // Saves the number, not the raw text, so stray characters typed into the box are not kept for
    // the next time.
    mdlReg::SaveRegSetting(kSetting, QString::number(SysLogQuery::CountValue(cmbRsCount->currentText())));
}

// Has to follow the constructor before the list shows anything. The grid gets its columns before
// RefreshLog fills them, and the type is kept because the column dialog opened from CmdExecute
// needs it.
void dlgSysLog::Init(int gridType) {
    gridType_ = gridType;
    mdlGridEx::InitGrid(grdPage, gridType_, true, 0);
    grdPage->SetExplorerBar(7);
    RefreshLog();
}

void dlgSysLog::ButtonClick(const QString& key) {
    // The buttons carry keys such as Refresh with a capital, while the comparisons below are in
    // lower case.
    const QString k = key.toLower();
    if (k == QLatin1String("refresh")) RefreshLog();
    else if (k == QLatin1String("delete")) mayUseToolbar() ? DeleteSelected() : refuseDelete();
    else if (k == QLatin1String("excel") || k == QLatin1String("export")) mayUseToolbar() ? Export() : refuseExport();
    else if (k == QLatin1String("exit")) close();
}

void dlgSysLog::ShowPopupMenu() {
    std::unique_ptr<Bars::CommandBar> popup = CmdBars->CreatePopup(QStringLiteral("Popup"));
    popup->AddButton(kDeleteLog, QStringLiteral("删除日志"));
    popup->AddButton(kExportLog, QStringLiteral("导出日志"));
    popup->AddButton(kShowHideCols, QStringLiteral("显示隐藏列")).SetBeginGroup(true);
    CmdBars->ShowPopup(*popup, QCursor::pos());
}

void dlgSysLog::CmdExecute(int id) {
    // The log names users and workstations: exporting it is an administrator's
    // right on either path, as deleting is.
    const bool administrator = AdminRights::IsAdministrator();
    // Showing and hiding columns changes only the view, so that entry is open to all users. The
    // right is tested on choosing an entry, not when the menu opens, so a user without it still
    // sees the entries and gets the refusal text.
    switch (id) {
        case kDeleteLog: administrator ? DeleteSelected() : refuseDelete(); break;
        case kExportLog: administrator ? Export() : refuseExport(); break;
        case kShowHideCols: dlgGridSet::Open(mdlSystem::MainWindowOrNull(), grdPage, gridType_, 0, nullptr, false); break;
        default: break;
    }
}

void dlgSysLog::Export() { mdlIO::ProcExport(this, *grdPage, windowTitle()); }

void dlgSysLog::RefreshLog() {
    if (!gDbAdo) return;
    const QString sql = SysLogQuery::Statement(dtpStart->dateTime(), dtpEnd->dateTime(),
                                               SysLogQuery::RowLimit(cmbRsCount->currentText()));
    // The dates and the count are read afresh on each call, but changing them does not reload by
    // itself; the user presses Refresh.
    mdlGridEx::LoadGridBySQL(*grdPage, *gDbAdo, sql, true, 0, false);
    // Must follow each load, because the new rows again hold the stored wording.
    showLogins();
}

// A login is stored as "Login" with the program's start time for a bill
// number; the list says 登录 and leaves the number empty.
void dlgSysLog::showLogins() {
    const int action = grdPage->ColIndex(QStringLiteral("Action"));
    const int bill = grdPage->ColIndex(QStringLiteral("BillCode"));
    // ColIndex is negative for a column the layout lacks. Without Action there is nothing to
    // translate; without BillCode the action is still translated and only the emptying is skipped.
    if (action < 0) return;
    for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
        // Changes only the text in the grid, not the records. Rows already translated no longer
        // match, so running it twice does no harm.
        if (grdPage->TextMatrix(r, action) != QLatin1String("Login")) continue;
        grdPage->SetTextMatrix(r, action, QStringLiteral("登录"));
        if (bill >= 0) grdPage->SetTextMatrix(r, bill, QString());
    }
}

// The list is read-only, so the question comes from ShowDelMsg (the grid's
// own delete refuses a grid that cannot be edited); the rows leave the grid
// once their records are gone.
void dlgSysLog::DeleteSelected() {
    // The records are identified by the text of the ID column, so without that column nothing can
    // be deleted.
    const int idCol = grdPage->ColIndex(QStringLiteral("ID"));
    if (!gDbAdo || idCol < 0) return;
    QString message;
    std::vector<int> rows;
    // Fills rows with the grid rows to delete; a false result ends the method with log and grid
    // unchanged.
    if (!mdlGridEx::ShowDelMsg(*grdPage, message, rows)) return;
    // Fixed rows are left out, and each ID goes through Sql::IntFrom before it enters the
    // statement. Two rows with the IDs 12 and 15 give In (12,15).
    QStringList ids;
    for (int r : rows)
        if (r >= grdPage->FixedRows()) ids << Sql::IntFrom(grdPage->TextMatrix(r, idCol));
    // PostgreSQL rejects an empty In (), so the method stops when no row is left.
    if (ids.isEmpty()) return;
    // One statement covers all the chosen records. If it fails, the method returns before
    // RemoveRows, and the rows stay in the grid.
    if (!gDbAdo->ExecuteSql(QStringLiteral("Delete From Sys_Log Where ID In (") + ids.join(u',') + u')')) {
        mdlFile::WriteErrLog(this, QStringLiteral("DeleteSelected"), {}, gDbAdo->LastErrorText());
        Ui::MsgBox(QStringLiteral("删除日志失败！") + u'\r' + gDbAdo->LastErrorText(), Ui::Buttons::Ok, Ui::Icon::Critical);
        return;
    }
    grdPage->RemoveRows(rows);
}
