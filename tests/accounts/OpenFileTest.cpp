// Opening into the main window when the account set is not connected: the
// opening stops there instead of running the rest against nothing.
#include "AccountTestEnv.h"

#include "accounts/MainWindowOpen.h"
#include "core/DbGlobals.h"
#include "shell/frmMain.h"

#include <QMdiArea>
#include <QTimer>

TEST(OpenFile, AnUnconnectedAccountSetOpensNothing) {
    AccountTestEnv env(0);
    gDbAdo = std::make_unique<DbLink>();  // its connection failed
    frmMain main;
    mdlSystem::ConnectMainWindow(main);
    main.OpenFile();
    EXPECT_FALSE(main.FileOpened());
    EXPECT_TRUE(main.MdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(main.UpdateTimer()->isActive());
    EXPECT_EQ(main.PaneText(5), "当前用户：");
    gDbAdo.reset();
}
