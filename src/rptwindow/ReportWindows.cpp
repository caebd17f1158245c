#include "rptwindow/ReportWindows.h"

#include "accounts/AccountHooks.h"
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "rptwindow/Reminders.h"
#include "rptwindow/frmReport.h"
#include "shell/WindowRequest.h"

#include <QPointer>

namespace ReportWindows {
namespace {

QPointer<frmReport>& shared() {
    static QPointer<frmReport> window;
    return window;
}

QVariant arg(const QVariantList& args, int i) { return i < args.size() ? args.at(i) : QVariant(); }

// The window's own set-up calls, in the order the opener made them.
void setUp(frmReport& w, const mdlNav::WindowRequest& r) {
    for (const mdlNav::SetupCall& call : r.calls) {
        const QVariantList& a = call.args;
        if (call.name == QLatin1String("Init"))
            w.Init(arg(a, 0).toInt(), arg(a, 1).toString(), arg(a, 2).toString(), arg(a, 3).toBool());
        else if (call.name == QLatin1String("SetParm")) w.SetParm(arg(a, 0).toInt());
        else if (call.name == QLatin1String("SetRemindFlag")) w.SetRemindFlag();
        else if (call.name == QLatin1String("SetClickSql")) w.SetClickSql();
        else if (call.name == QLatin1String("SetCaption")) w.SetCaption(arg(a, 0).toString());
        else if (call.name == QLatin1String("UpdateJHStateAll")) mdlRpt::UpdatePlanStates(arg(a, 0).toString());
    }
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
        setUp(w, r);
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
