/*
 * Brings the main window into its working state after a login and connects its open-file handler,
 * the reconnect function and the timers. The settings load first, then the panes and the
 * workbench, and the reminder timer starts last.
 */
#include "accounts/MainWindowOpen.h"

#include "accounts/AccountGlobals.h"
#include "accounts/MainTimers.h"
#include "accounts/mdlAccountOpen.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlMachine.h"
#include "core/mdlParmSet.h"
#include "core/mdlSoftParm.h"
#include "core/mdlSystemDb.h"
#include "lookups/ColorSizeGroups.h"
#include "lookups/TypeLists.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "users/mdlPermission.h"

#include <QMdiSubWindow>
#include <QTimer>

namespace mdlSystem {

void OpenFileInMainWindow(frmMain& main) {
    if (!gDbAdo || !gDbAdo->IsOpen()) return;
    // A failure here is logged and skips the remaining loads of this block, but the window still
    // opens the set.
    try {
        GetAccountDbVersion(*gDbAdo);
        InitSysComboList(*gDbAdo);
        LoadParmSet();
        // The table test comes first, so the count runs only in sets that have the table.
        mdlSoftParm::ListContractReports(gDbAdo->TableExists(QStringLiteral("HTB")) &&
                                         gDbAdo->Scalar(QStringLiteral("Select Count(*) From HTB"), 0).toInt() > 0);
        ReloadUserPermissions(0);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(&main, QStringLiteral("OpenFile"), {}, e);
    }
    // Rebuilt at every opening, so that no groups of the set opened before remain.
    mdlJxc::LoadColorSizeGroups();
    main.SetFileOpened(true);
    main.ShowOpenedAccountSet(*gDbAdo, gCurCorpName);
    main.ShowCurrentUser(gUserName);
    // A document that is already active is kept, so reopening doesn't stack up workbench pages.
    if (!main.GetActiveDoc()) OpenWorkbench(main);
    if (QTimer* reminders = main.UpdateTimer()) reminders->start();
}

void OpenWorkbench(frmMain& main) {
    auto* workbench = new frmDocument;
    workbench->Load();
    if (QMdiSubWindow* sub = main.ShowChild(workbench)) sub->showMaximized();
}

void ConnectMainWindow(frmMain& main) {
    main.SetOpenFileHandler([&main] { OpenFileInMainWindow(main); });
    SetAccountReconnect([] { return DBAdoConnect(gDbAdo); });
    ConnectMainTimers(main);
}

}  // namespace mdlSystem
