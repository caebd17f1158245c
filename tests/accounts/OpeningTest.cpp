/*
 * Runs the opening of an account set from the chooser and the login to the main window, then
 * checks the globals, the saved settings and the count of program ends it leaves behind. The
 * dialogs are modal and come up inside ShowWzdFile, so each test registers its TestModals handlers
 * and scripts its prompt answers before that call. One fixture works on SQLite files, the other on
 * a PostgreSQL server and is skipped without one. Both let go of gDbMng before the test, so the
 * opening has to find and connect the manager by itself.
 */
#include "AccountTestEnv.h"
#include "support/TestDb.h"
#include "support/TestModals.h"

#include "lookups/ColorSizeGroups.h"
#include "lookups/TypeLists.h"
#include "accounts/AccountSets.h"
#include "accounts/MainWindowOpen.h"
#include "accounts/dlgWzdFile.h"
#include "accounts/frmLogin.h"
#include "accounts/frmLoginDB.h"
#include "accounts/mdlAccountOpen.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/clsIniFile.h"
#include "core/mdlString.h"
#include "core/mdlSystemDb.h"
#include "dialogs/dlgInputDB.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "shell/frmMain.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QUuid>

namespace {

// Only registers the handler; it runs when the chooser comes up, so this has to be called before
// ShowWzdFile.
void CancelChooser(TestModals& modals) {
    modals.On<dlgWzdFile>([](dlgWzdFile& d) { d.findChild<QAction*>("Cancel")->trigger(); });
}

// Opens the demo set from the chooser and logs in as the administrator.
void OpenDemo(TestModals& modals) {
    // The handler for the chooser and the one for the login are both registered up front, because
    // the two dialogs follow each other within a single ShowWzdFile call.
    modals.On<dlgWzdFile>([](dlgWzdFile& d) {
        auto* grid = d.findChild<Flex::FlexGrid*>("grdPage");
        // The set is looked up by its DBName value and the column by its key, so neither the order
        // of the list nor that of the columns matters.
        grid->SetRow(grid->FindRow("demo", 1, grid->ColIndex("DBName")));
        d.findChild<QAction*>("OK")->trigger();
    });
    modals.On<frmLogin>([](frmLogin& w) {
        w.findChild<QComboBox*>("cmbUserID")->setEditText("Admin");
        w.findChild<QLineEdit*>("txtPwd")->clear();
        w.findChild<QPushButton*>("cmdOK")->click();
    });
}

// Puts the program back to its state before first use: env is built first as a member, then SetUp
// takes away the manager connection and its file.
class OpeningFiles : public testing::Test {
protected:
    AccountTestEnv env{DbEngine::SQLite};
    void SetUp() override {
        // The connection is dropped before the file is removed, as Windows does not delete a file
        // that is still open.
        gDbMng.reset();
        QFile::remove(mdlSystem::ManagerFilePath());
    }
};

TEST_F(OpeningFiles, TheManagerIsCopiedOnFirstUseAndTheDemoSetOpensInTheMainWindow) {
    frmMain main;
    // The window is connected before the opening starts; the checks on its title, its panes and
    // its page rely on it.
    mdlSystem::ConnectMainWindow(main);
    TestModals modals;
    OpenDemo(modals);
    // A value left by another set. Without it the check for an empty list further down would pass
    // even if the opening never touched the variable.
    gSizeGroupList = "#7;上一个帐套的";
    mdlSystem::ShowWzdFile();
    EXPECT_EQ(env.Ends(), 0);
    // SetUp removed this file, so finding it here means that the opening made it.
    EXPECT_TRUE(QFileInfo::exists(env.Work() + "/Data/dbmng.sys"));
    ASSERT_TRUE(gDbMng);
    EXPECT_EQ(gDbMng->DataSource, env.Work() + "/Data/dbmng.sys");
    EXPECT_EQ(gDBSource, env.DataFile("demo.sys"));
    EXPECT_EQ(gUserName, "Admin");
    EXPECT_TRUE(main.FileOpened());
    // Only the two ends of the title are compared: the program's name at the front, and an
    // underscore with the set's caption at the back. What stands between them is left open.
    EXPECT_TRUE(main.windowTitle().startsWith("Ostrel图书销售管理"));
    EXPECT_TRUE(main.windowTitle().endsWith("_演示帐套（晨光书店）")) << main.windowTitle().toStdString();
    EXPECT_EQ(main.PaneText(3), "单机版");
    EXPECT_EQ(main.PaneText(4), env.DataFile("demo.sys"));
    EXPECT_EQ(main.PaneText(5), "当前用户：Admin");
    EXPECT_TRUE(mdlSystem::IsAdministrator());
    // The set's drop-down lists are loaded with it.
    EXPECT_EQ(gSubVer, 6);
    EXPECT_TRUE(gTypeListDict.Exists("unit")) << "no drop-down list definitions were loaded";
    // The book shop sells no goods in sizes: the groups of the set opened before are gone.
    EXPECT_EQ(gSizeGroupList, "");
    // The workbench page opens with it, once: a second opening keeps it.
    ASSERT_NE(main.GetActiveDoc(), nullptr);
    main.OpenFile();
    EXPECT_EQ(main.MdiArea()->subWindowList().size(), 1);
}

// Closing the chooser counts as one end of the program with code 0, so it is told apart from an
// end after an error.
TEST_F(OpeningFiles, ClosingTheChooserEndsTheProgramTheNormalWay) {
    TestModals modals;
    CancelChooser(modals);
    mdlSystem::ShowWzdFile();
    EXPECT_EQ(env.Ends(), 1);
    EXPECT_EQ(env.EndCode(), 0);
}

TEST_F(OpeningFiles, WithoutTheShippedManagerThereIsNoAccountSetButNoEnd) {
    // SetUp has already removed the working manager file; with the template gone too there is
    // nothing to copy it from. No handler for the chooser is registered, as the opening stops at
    // the message.
    QFile::remove(mdlSystem::ManagerTemplatePath());
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    mdlSystem::ShowWzdFile();
    // The message names the working file the program wanted, not the template removed above.
    EXPECT_EQ(prompts.AskedTexts(), QStringList{mdlSystem::ManagerFilePath() + " 文件丢失，请修复或重新安装！"});
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Critical);
    EXPECT_EQ(env.Ends(), 0);
}

// The server counterpart of OpeningFiles. The environment is held by pointer and made in SetUp,
// after the check for a server, so a skipped test never tries to build one and env stays null.
class OpeningServer : public testing::Test {
protected:
    void SetUp() override {
        if (!TestDb::HavePostgres()) GTEST_SKIP() << "OSTREL_PG names no server";
        env = std::make_unique<AccountTestEnv>(DbEngine::PostgreSQL);
        // The name has to be read before the reset on the next line, which leaves gDbMng null. The
        // tests use gDBProj as the configured name of the manager database.
        gDBProj = gDbMng->DatabaseName;
        gDbMng.reset();
    }
    std::unique_ptr<AccountTestEnv> env;
};

TEST_F(OpeningServer, TheSavedSettingsReachTheManagerDatabase) {
    // A copy taken before the opening, so the comparison would still notice if the opening changed
    // gDBProj.
    const QString mngName = gDBProj;
    TestModals modals;
    CancelChooser(modals);
    mdlSystem::ShowWzdFile();
    ASSERT_TRUE(gDbMng);
    EXPECT_TRUE(gDbMng->IsOpen());
    EXPECT_EQ(gDbMng->DatabaseName, mngName);
    // This one end comes from cancelling the chooser, which shows that the opening got as far as
    // the list.
    EXPECT_EQ(env->Ends(), 1);
}

// The new list's demo sets come onto the server with it: every set the
// chooser lists has its database.
TEST_F(OpeningServer, AMissingManagerDatabaseIsBuiltUnderTheNameGiven) {
    // Ten hex digits of a random UUID keep runs that share a server from meeting under the same
    // name. The name is handed to WillDrop before the database exists, so a test that fails
    // halfway is still cleaned up after.
    const QString name = "ostrel_t_mng_" + QUuid::createUuid().toString(QUuid::Id128).left(10);
    env->WillDrop(name);
    // The demo sets this run builds go with it; ones an earlier run left stay.
    DbLink probe;
    // The probe connects to the server's own postgres database, since the manager database is
    // still to be built.
    TestDb::ApplyServer(probe, QStringLiteral("postgres"));
    ASSERT_TRUE(probe.Open()) << probe.LastErrorText().toStdString();
    for (const QString demo : {QStringLiteral("demo"), QStringLiteral("demohotel")})
        if (!probe.DatabaseExists(demo)) env->WillDrop(demo);
    probe.Close();
    // A configured name with no database behind it makes the opening offer to build one. It
    // differs from the name typed in the dialog, so the checks can tell the proposal from the
    // user's choice.
    gDBProj = "ostrel_mgr_unused";
    Ui::PromptScript prompts = StrictPrompts();
    // The first Ok accepts the offer to build, the second closes the report of success.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    TestModals modals;
    modals.On<dlgInputDB>([name](dlgInputDB& d) {
        EXPECT_EQ(d.windowTitle(), "创建项目库");
        EXPECT_EQ(d.findChild<QLineEdit*>("txtCode")->text(), "ostrel_mgr_unused");
        d.findChild<QLineEdit*>("txtCode")->setText(name);
        EXPECT_EQ(d.findChild<QLineEdit*>("txtName")->text(), "项目库");  // kept as proposed
        d.findChild<QPushButton*>("cmdOK")->click();
    });
    CancelChooser(modals);
    mdlSystem::ShowWzdFile();
    ASSERT_EQ(prompts.AskedTexts().size(), 2);
    EXPECT_EQ(prompts.AskedTexts()[0], "已经连接上远程PostgreSQL服务器，但是未创建项目库,单击确定创建项目库!");
    EXPECT_TRUE(prompts.AskedTexts()[1].startsWith("已经成功创建项目库")) << prompts.AskedTexts()[1].toStdString();
    // The name typed in the dialog, not the one proposed, must reach both the ini file and the
    // open connection.
    EXPECT_EQ(gIniFile.ReadString("DBSet", "DBProj"), name);
    EXPECT_EQ(gDbMng->DatabaseName, name);
    EXPECT_TRUE(gDbMng->TableExists("DBList"));
    QStringList listed;
    for (RecordsetPtr rs = gDbMng->OpenRecordset("Select DBName From DBList"); rs && !rs->IsEOF(); rs->MoveNext())
        listed << rs->Value(0).toString();
    for (const QString& code : listed) EXPECT_TRUE(gDbMng->DatabaseExists(code)) << code.toStdString();
    // The demo set is expected in the list only where its data script exists; without the script
    // the test passes without it.
    if (QFileInfo::exists(mdlSystem::DataScriptPath("demo"))) {
        EXPECT_TRUE(listed.contains("demo"));
    }
}

TEST_F(OpeningServer, AnUnreachableServerOffersTheFileModeForThisRun) {
    // Port 1 on the local machine normally has no listener, so the connection is refused without
    // any network being needed.
    gDBSource = "127.0.0.1:1";
    QFile::remove(mdlSystem::ManagerFilePath());
    Ui::PromptScript prompts = StrictPrompts();
    // Ok closes the connection error, Yes accepts the change to file mode.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Yes);
    TestModals modals;
    // The dialog shows the address that failed. Cancelling it instead of correcting the address
    // leads on to the offer of file mode.
    modals.On<frmLoginDB>([](frmLoginDB& d) {
        EXPECT_EQ(d.Server(), "127.0.0.1:1");
        d.findChild<QPushButton*>("cmdCancel")->click();
    });
    CancelChooser(modals);
    mdlSystem::ShowWzdFile();
    ASSERT_EQ(prompts.AskedTexts().size(), 2);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("连接服务器错误，请确定PostgreSQL服务器是否开启以及网络连接是否正确!\r\r错误信息："));
    // The server was probed behind the wait window before the driver tried.
    EXPECT_TRUE(prompts.AskedTexts()[0].contains("无法连接服务器 127.0.0.1:1: ")) << prompts.AskedTexts()[0].toStdString();
    EXPECT_TRUE(prompts.AskedTexts()[1].startsWith("系统可以自动切换到单机版模式下运行"));
    EXPECT_EQ(gDBType, DbEngine::SQLite);
    // The manager file was removed at the start, so file mode has to bring it back before it can
    // connect to it.
    EXPECT_EQ(gDbMng->DataSource, mdlSystem::ManagerFilePath());
    EXPECT_EQ(env->Ends(), 1);  // the chooser was closed
}

TEST_F(OpeningServer, TheConnectionDialogTestsAndSaves) {
    frmLoginDB d;
    // This link only carries the settings that Init puts into the dialog's fields; the test does
    // not open it.
    DbLink server;
    TestDb::ApplyServer(server, gDBProj);
    d.Init(server);
    d.show();
    EXPECT_EQ(d.findChild<QLineEdit*>("txtDBName")->text(), gDBProj);
    // Fills in both fields, presses the test button and returns the message shown. Each call has
    // its own prompt script, and value(0) gives an empty string if nothing was asked, so the
    // comparison fails instead of the index.
    auto test = [&d](const QString& dbName, const QString& source) {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        d.findChild<QLineEdit*>("txtDBName")->setText(dbName);
        d.findChild<QLineEdit*>("txtServer")->setText(source);
        d.findChild<QPushButton*>("cmdTest")->click();
        return prompts.AskedTexts().value(0);
    };
    // The three calls cover the three results: server and database found, server found without the
    // database, and no server at all. In the last, the missing database is not mentioned because
    // the server comes first.
    EXPECT_EQ(test(gDBProj, server.DataSource), "连接服务器和数据库成功!");
    EXPECT_EQ(test("nope", server.DataSource), "连接服务器成功，但是数据库nope并不存在，建议先创建数据库！");
    EXPECT_TRUE(test("nope", "127.0.0.1:1").startsWith("连接服务器错误，请确定PostgreSQL服务器是否开启以及网络连接是否正确!错误信息："));

    // The blanks around the server and the password must be trimmed on saving: " 秘密 " comes back
    // as "秘密" below.
    d.findChild<QLineEdit*>("txtServer")->setText(" " + server.DataSource + " ");
    d.findChild<QLineEdit*>("txtPwd")->setText(" 秘密 ");
    d.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_EQ(d.Modal, 1);
    EXPECT_EQ(gIniFile.ReadString("DBSet", "DBSource"), server.DataSource);
    // The ini file holds the password encoded, so the raw text must differ from what was typed and
    // DecodePwd must give it back. The global keeps the plain text.
    const QString stored = gIniFile.ReadString("DBSet", "DBPwd");
    EXPECT_NE(stored, "秘密");
    EXPECT_EQ(mdlString::DecodePwd(stored), "秘密");
    EXPECT_EQ(gDBSource, server.DataSource);
    EXPECT_EQ(gDBPwd, "秘密");
}

TEST_F(OpeningServer, APasswordWhoseTestFailedIsNotSaved) {
    DbLink server;
    TestDb::ApplyServer(server, gDBProj);
    // The working password is stored first, so that the check after the refused save has a known
    // value to find unchanged.
    gIniFile.WriteString("DBSet", "DBPwd", mdlString::EncodePwd(server.Password));
    frmLoginDB d;
    d.Init(server);
    d.show();
    d.findChild<QLineEdit*>("txtPwd")->setText("错的");
    {
        Ui::PromptScript prompts = StrictPrompts();
        // The first answer closes the message of the failed test, the second the refusal to save.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        d.findChild<QPushButton*>("cmdTest")->click();
        // Apply is used and not OK, as the same dialog is needed again for the second password.
        d.findChild<QPushButton*>("cmdApply")->click();
        ASSERT_EQ(prompts.AskedTexts().size(), 2);
        EXPECT_EQ(prompts.AskedTexts()[1], "测试连接失败的密码没有保存！");
    }
    EXPECT_EQ(mdlString::DecodePwd(gIniFile.ReadString("DBSet", "DBPwd")), server.Password);
    // Another password, one that failed no test, is saved as before.
    d.findChild<QLineEdit*>("txtPwd")->setText(server.Password + "2");
    d.findChild<QPushButton*>("cmdApply")->click();
    EXPECT_EQ(mdlString::DecodePwd(gIniFile.ReadString("DBSet", "DBPwd")), server.Password + "2");
}

}  // namespace
