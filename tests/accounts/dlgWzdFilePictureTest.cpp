// The start of a session on the demo book shop, pictured: the chooser with
// the demo set listed, the login window over the chosen set, and the
// server connection window.
#include "AccountTestEnv.h"
#include "support/DrawnPixels.h"
#include "support/TestModals.h"

#include "accounts/MainWindowOpen.h"
#include "accounts/dlgWzdFile.h"
#include "accounts/frmLogin.h"
#include "accounts/frmLoginDB.h"
#include "accounts/mdlAccountOpen.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Shows the window, lets the event loop run once and grabs it, so the picture has the laid-out
// window. The picture goes to the temp folder as "ostrel-" plus the name, e.g.
// ostrel-frmLogin.png. An empty grab counts as 0 drawn pixels, which fails the callers' minimum.
int Shoot(QWidget& window, const QString& name) {
    window.show();
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    shot.save(QDir::temp().filePath(QStringLiteral("ostrel-") + name + QStringLiteral(".png")));
    return shot.isNull() ? 0 : DrawnPixels(shot, 2);
}

class AccountWindowsPicture : public testing::Test {
protected:
    AccountTestEnv env{DbEngine::SQLite};
    void SetUp() override {
        // The link to the manager database is let go before its file is removed, so the chooser
        // does not start from a list that an earlier test left.
        gDbMng.reset();
        QFile::remove(mdlSystem::ManagerFilePath());
    }
};

TEST_F(AccountWindowsPicture, TheChooserListsTheDemoSetAndTheLoginOffersItsUsers) {
    frmMain main;
    mdlSystem::ConnectMainWindow(main);
    QString demoName;
    int chooserDrawn = 0, loginDrawn = 0;
    QStringList users;
    TestModals modals;
    // Both window handlers are set before ShowWzdFile, which runs the windows itself. They hand
    // their findings out through the captured locals, checked once it has returned.
    modals.On<dlgWzdFile>([&](dlgWzdFile& d) {
        d.resize(800, 500);
        auto* grid = d.findChild<Flex::FlexGrid*>(QStringLiteral("grdPage"));
        const int row = grid->FindRow(QStringLiteral("demo"), 1, grid->ColIndex(QStringLiteral("DBName")));
        // A failed ASSERT leaves this handler only, not the test: demoName then stays empty and
        // the check after ShowWzdFile fails too.
        ASSERT_GE(row, grid->FixedRows());
        demoName = grid->TextMatrix(row, grid->ColIndex(QStringLiteral("ChineseName")));
        // The row is chosen before the picture is taken, and OK then acts on that row.
        grid->SetRow(row);
        chooserDrawn = Shoot(d, QStringLiteral("dlgWzdFile"));
        d.findChild<QAction*>(QStringLiteral("OK"))->trigger();
    });
    modals.On<frmLogin>([&](frmLogin& w) {
        loginDrawn = Shoot(w, QStringLiteral("frmLogin"));
        auto* names = w.findChild<QComboBox*>(QStringLiteral("cmbUserID"));
        // The user names are read before the edit text is changed, so they are what the login
        // window itself offered.
        for (int i = 0; i < names->count(); ++i) users << names->itemText(i);
        names->setEditText(QStringLiteral("Admin"));
        // The demo set's Admin logs in with an empty password; FileOpened below depends on it.
        w.findChild<QLineEdit*>(QStringLiteral("txtPwd"))->clear();
        w.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    mdlSystem::ShowWzdFile();
    EXPECT_EQ(demoName, QStringLiteral("演示帐套（晨光书店）"));
    EXPECT_GT(chooserDrawn, 2000);
    EXPECT_GT(loginDrawn, 1000);
    EXPECT_TRUE(users.contains(QStringLiteral("Admin"))) << users.join(u',').toStdString();
    EXPECT_TRUE(main.FileOpened());
}

TEST_F(AccountWindowsPicture, TheConnectionWindowShowsTheServerItWasGiven) {
    DbLink server;
    server.DataSource = QStringLiteral("127.0.0.1:5432");
    server.DatabaseName = QStringLiteral("ostrel");
    // Init only fills the window here: the test opens no connection, so no server has to answer at
    // this address.
    frmLoginDB d;
    d.Init(server);
    EXPECT_GT(Shoot(d, QStringLiteral("frmLoginDB")), 1000);
    EXPECT_EQ(d.Server(), QStringLiteral("127.0.0.1:5432"));
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("txtDBName"))->text(), QStringLiteral("ostrel"));
}

}  // namespace
