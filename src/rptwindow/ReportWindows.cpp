/*
 * Keeps a single frmReport between openings and answers the dispatcher names that open it. Each
 * opener takes the window from SharedOrNew, stores the report and mode in it, and then calls Show.
 * That order matters because Form_Load acts on the stored values.
 */
#include "rptwindow/ReportWindows.h"

#include "accounts/AccountHooks.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "rptwindow/Reminders.h"
#include "rptwindow/frmReport.h"
#include "shell/TypedRequests.h"

#include <QPointer>

namespace ReportWindows {
namespace {

// The QPointer turns null when the window is destroyed, for instance with its parent, so
// SharedOrNew then makes a new one instead of returning a dead pointer.
QPointer<frmReport>& shared() {
    static QPointer<frmReport> window;
    return window;
}

// The window set up as asked: a plan's states first, then its catalogue.
void setUp(frmReport& w, const mdlNav::ReportWindowRequest& r) {
    if (!r.planTable.isEmpty()) mdlRpt::UpdatePlanStates(r.planTable);
    // Init goes first because it sets mShowDebug and mClickSql back to 0, which would wipe out
    // SetParm and SetClickSql.
    w.Init(r.report, r.catalogue, r.reportIds, r.showNav);
    if (r.parm) w.SetParm(*r.parm);
    if (r.clickSql) w.SetClickSql();
}

}  // namespace

frmReport* Shared() { return shared(); }

frmReport& SharedOrNew() {
    if (!shared()) shared() = new frmReport(mdlSystem::MainWindowOrNull());
    return *shared();
}

void Show(frmReport& window) {
    window.Form_Load();
    window.show();
    window.raise();
    window.activateWindow();
}

void Register() {
    mdlRpt::RegisterReminders();
    mdlNav::RegisterWindowOpener(QStringLiteral("frmReport"), [](const mdlNav::WindowRequest& r) {
        frmReport& w = SharedOrNew();
        setUp(w, mdlNav::ReportWindowRequest::Read(r));
        Show(w);
    });
    mdlNav::RegisterWindowOpener(QStringLiteral("ShowReport"), [](const mdlNav::WindowRequest& r) {
        mdlRpt::ShowReport(r.Arg(QStringLiteral("ShowReport"), 0).toInt(),
                           r.Arg(QStringLiteral("ShowReport"), 1).toBool());
    });
}

}  // namespace ReportWindows

namespace mdlRpt {

void ShowReport(int lAnlyType, bool bShowNav) {
    try {
        frmReport& w = ReportWindows::SharedOrNew();
        w.Init(lAnlyType, QStringLiteral("AnlyList"), gRptStrIndex, bShowNav);
        w.SetParm(gShowDebug);
        ReportWindows::Show(w);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlRpt", QStringLiteral("ShowReport"), {}, e);
    }
}

}  // namespace mdlRpt
