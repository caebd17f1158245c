/*
 * Drives the account set chooser through its own toolbar actions and grid, then compares three
 * things: the rows on screen, the manager's DBList table and the storage behind each set. Answers
 * to dialogs, message boxes and popups are queued before the action that opens them, because the
 * action runs through those dialogs before it returns. The fixture's tests run once per engine,
 * with sets kept as databases on PostgreSQL and as files otherwise. The ChooserFiles tests build
 * their own environment on SQLite. A successful login leaves its result in globals such as gDbAdo
 * and gDBName, which the tests read afterwards.
 */
#include "AccountTestEnv.h"
#include "support/TestModals.h"

#include "accounts/AccountSets.h"
#include "accounts/dlgWzdFile.h"
#include "accounts/frmLogin.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlStartup.h"
#include "dialogs/dlgInputDB.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/flexgrid/FlexGrid.h"
#include "users/PasswordHash.h"
#include "users/UserGlobals.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class ChooserTest : public testing::TestWithParam<int> {
protected:
    // Declaration order matters: A is made from env, and env is built before SetUp creates the
    // window that lists the sets.
    AccountTestEnv env{GetParam()};
    const QString A = env.Code("shop_a");
    std::unique_ptr<dlgWzdFile> dlg;
    TestModals modals;

    bool server() const { return GetParam() == DbEngine::PostgreSQL; }

    void SetUp() override {
        dlg = std::make_unique<dlgWzdFile>();
        dlg->show();
        QCoreApplication::processEvents();
    }
    // Destroys the window while env is still alive; members go only after TearDown.
    void TearDown() override { dlg.reset(); }

    // Only registers the handler, so it must be called before the action that opens the dialog.
    // The strings are captured by value because the handler runs after this function has returned.
    void FillCodeAndName(const QString& code, const QString& name) {
        modals.On<dlgInputDB>([code, name](dlgInputDB& d) {
            d.findChild<QLineEdit*>("txtCode")->setText(code);
            d.findChild<QLineEdit*>("txtName")->setText(name);
            d.findChild<QPushButton*>("cmdOK")->click();
        });
    }
    // Answers the next login window, whether it was raised to open a set or to confirm a deletion.
    // The user name is typed as text and need not be picked from the list.
    void LogIn(const QString& user, const QString& pwd) {
        modals.On<frmLogin>([user, pwd](frmLogin& w) {
            w.findChild<QComboBox*>("cmbUserID")->setEditText(user);
            w.findChild<QLineEdit*>("txtPwd")->setText(pwd);
            w.findChild<QPushButton*>("cmdOK")->click();
        });
    }
    void CancelLogin() {
        modals.On<frmLogin>([](frmLogin& w) { w.findChild<QPushButton*>("cmdCancel")->click(); });
    }

    // Looks the grid up on each call instead of keeping a pointer, so the helpers still work after
    // a test replaces dlg with a new window.
    Flex::FlexGrid& Grid() { return *dlg->findChild<Flex::FlexGrid*>("grdPage"); }
    void Press(const char* key) { dlg->findChild<QAction*>(key)->trigger(); }
    // The search starts below the heading rows. A code that is not listed gives a result below 1,
    // which is how the tests recognise a missing row.
    int RowOf(const QString& code) {
        return Grid().FindRow(code, Grid().FixedRows(), Grid().ColIndex("DBName"));
    }
    QString Cell(int row, const char* key) { return Grid().TextMatrix(row, Grid().ColIndex(key)); }
    // Row and RowSel are set together so that the selection covers just this row. A failed
    // assertion here leaves only this helper; the calling test goes on.
    void Choose(const QString& code) {
        const int r = RowOf(code);
        ASSERT_GE(r, Grid().FixedRows()) << code.toStdString();
        Grid().SetRow(r);
        Grid().SetRowSel(r);
    }

    // Creates the set through the window.
    void Create(const QString& code, const QString& name) {
        Ui::PromptScript prompts = StrictPrompts();
        // Only the server engine reports success in a message box. With files no answer is queued,
        // as no prompt is expected.
        if (server()) prompts.ThenButton(Ui::Answer::Ok);  // "增加成功"
        FillCodeAndName(code, name);
        Press("Add");
        env.WillDrop(code);
        if (server()) EXPECT_EQ(prompts.AskedTexts(), QStringList{"帐套" + code + "增加成功"});
    }
};

TEST_P(ChooserTest, ListsTheManagerAndHidesTheServerButtonOnFiles) {
    EXPECT_EQ(dlg->windowTitle(), "选择帐套列表");
    const int demo = RowOf("demo");
    ASSERT_GE(demo, 1);
    EXPECT_EQ(Cell(demo, "ChineseName"), "演示帐套（晨光书店）");
    EXPECT_EQ(dlg->findChild<QAction*>("Set")->isVisible(), server());
}

TEST_P(ChooserTest, ANewSetFromTheTemplateIsListedOpenedAndLoggedInto) {
    Create(A, "晨光二店");
    const int r = RowOf(A);
    ASSERT_GE(r, 1);
    EXPECT_EQ(Cell(r, "ChineseName"), "晨光二店");
    EXPECT_TRUE(AccountSets::IsListed(*env.Manager(), A));
    EXPECT_TRUE(AccountSets::StorageExists(*gDbMng, gDBType, A));
    EXPECT_EQ(Cell(r, "DBSource"), server() ? gDbMng->DataSource : AccountSets::FilePath(A));

    // A cancelled login keeps the chooser; the next one opens the set.
    Choose(A);
    {
        // Queued before Press, which returns only once the login has been dealt with. ModalResult
        // then stays 0, while the later successful login sets it to 2 and hides the window.
        CancelLogin();
        Press("OK");
    }
    EXPECT_EQ(dlg->ModalResult, 0);
    EXPECT_TRUE(dlg->isVisible());
    {
        LogIn("Admin", "");
        Press("OK");
    }
    EXPECT_EQ(dlg->ModalResult, 2);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(gUserName, "Admin");
    EXPECT_EQ(gUserID, 2);
    EXPECT_EQ(gCurCorpName, "晨光二店");
    EXPECT_EQ(gDBName, A);
    // Asserted rather than expected, because the lines below dereference gDbAdo.
    ASSERT_TRUE(gDbAdo && gDbAdo->IsOpen());
    if (server())
        EXPECT_EQ(gDbAdo->DatabaseName, A);
    else
        EXPECT_EQ(gDbAdo->DataSource, AccountSets::FilePath(A));
}

TEST_P(ChooserTest, CodesThatAreNotLettersDigitsOrUnderscoreAreRefused) {
    // Each code breaks a different use of the name: the quote would end an SQL literal, ../x would
    // lead to another folder, and the last carries a second statement. A new script per round
    // means each code must raise exactly one message.
    for (const QString& code : {QStringLiteral("a'b"), QStringLiteral("../x"), QStringLiteral("x; DROP DATABASE y")}) {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        FillCodeAndName(code, "坏代号");
        Press("Add");
        EXPECT_EQ(prompts.AskedTexts(), QStringList{AccountSets::InvalidCodeMessage(code)});
        EXPECT_LT(RowOf(code), 1);
        EXPECT_FALSE(AccountSets::IsListed(*gDbMng, code));
    }
    // Looks for the file that ../x could have produced in either folder of the environment.
    EXPECT_FALSE(QFileInfo::exists(env.Work() + "/x.sys"));
    EXPECT_FALSE(QFileInfo::exists(env.Bin() + "/x.sys"));
}

TEST_P(ChooserTest, ACodeAlreadyListedIsRefused) {
    Create(A, "一店");
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    FillCodeAndName(A, "又一店");
    Press("Add");
    // The message names the set by its code on the server but by its full path with files.
    const QString what = server() ? A : AccountSets::FilePath(A);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"帐套" + what + " 已经存在,请重新输入!"});
    EXPECT_EQ(env.Manager()->Scalar("Select Count(*) From DBList Where DBName=" + Sql::Text(A)).toInt(), 1);
}

TEST_P(ChooserTest, OpeningWithoutARowOrWithMissingStorageSays) {
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    // Row 0 is the heading, so no set is chosen and the first queued Ok answers that message. The
    // second Ok is for the listed set whose storage is missing.
    Grid().SetRow(0);
    Press("OK");
    // Adds the list entry alone, with no storage behind it. The window has already read the list,
    // so LoadDbList must run before the row can be chosen.
    ASSERT_TRUE(AccountSets::AddListRow(*gDbMng, "gone", "不在了", server() ? gDBSource : env.Work() + "/gone.sys",
                                        QDateTime::currentDateTime()));
    dlg->LoadDbList();
    Choose("gone");
    Press("OK");
    const QString missing = server() ? QStringLiteral("数据库gone 不存在！请联系系统管理员删掉该帐套后新建一个帐套！")
                                     : "文件" + env.Work() + "/gone.sys不存在！请删掉该帐套后新建一个帐套！";
    EXPECT_EQ(prompts.AskedTexts(), (QStringList{"请选定要打开的帐套！", missing}));
    EXPECT_EQ(dlg->ModalResult, 0);
}

TEST_P(ChooserTest, DeletingAsksTheAdministratorsLoginOfThatSetFirst) {
    Create(A, "一店");
    // A user of that set who is not an administrator is refused; nothing goes.
    {
        // The link lives only in this block. PostgreSQL will not drop a database that still has
        // connections, and the deletion further down needs this one gone.
        auto set = env.AccountSet(A);
        ASSERT_TRUE(set->ExecuteSql("Insert Into Sys_Users (ID, Name, Pwd, ParentID, PermID) Values (3, '王五', " +
                                    Sql::Text(PasswordHash::Make("x", 1000)) + ", 1, 0)"));
    }
    const QString backup = server() ? QStringLiteral("只能在安装PostgreSQL的机器上删除帐套，在删除帐套前，请先备份该帐套，然后再删除该帐套，点击确定开始备份帐套")
                                    : QStringLiteral("在删除帐套前，请先备份该帐套，然后再删除该帐套，点击确定开始备份帐套");
    const QString question = QStringLiteral("删除帐套需要有该帐套管理员权限才可以删除,如果选择是将会弹出登录对话确认框确认您是否有删除权限！确信要删除帐套吗？");
    {
        Ui::PromptScript prompts = StrictPrompts();
        // The order is backup notice, question, login, then refusal. The third text is about
        // rights and not the password, so the login of this user was accepted before he was turned
        // away.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
        Choose(A);
        LogIn("王五", "x");
        Press("Delete");
        ASSERT_EQ(prompts.AskedTexts().size(), 3);
        EXPECT_EQ(prompts.AskedTexts()[0], backup);
        EXPECT_EQ(prompts.AskedTexts()[1], question);
        EXPECT_EQ(prompts.AskedTexts()[2],
                  "用户王五没有对该操作的权限，需要具有管理员权限的才能删除帐套！\r\r管理员可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！");
    }
    EXPECT_GE(RowOf(A), 1);
    EXPECT_TRUE(AccountSets::IsListed(*gDbMng, A));
    EXPECT_TRUE(AccountSets::StorageExists(*gDbMng, gDBType, A));

    // Answering No before the login changes nothing either.
    {
        Ui::PromptScript prompts = StrictPrompts();
        // No login is queued, since answering No ends the deletion before the login would appear.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::No);
        Choose(A);
        Press("Delete");
    }
    EXPECT_TRUE(AccountSets::StorageExists(*gDbMng, gDBType, A));

    // The administrator of the set deletes it.
    {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Yes);
        Choose(A);
        LogIn("Admin", "");
        Press("Delete");
        // Nothing pending means all three queued answers were used, so the last confirmation came
        // after the administrator's login.
        EXPECT_EQ(prompts.Pending(), 0u);
    }
    EXPECT_LT(RowOf(A), 1);
    EXPECT_FALSE(AccountSets::IsListed(*gDbMng, A));
    EXPECT_FALSE(AccountSets::StorageExists(*gDbMng, gDBType, A));
    EXPECT_GE(RowOf("demo"), 1);
}

TEST_P(ChooserTest, TheDefaultMarkIsOnOneRowAtMost) {
    Create(A, "一店");
    const int col = Grid().ColIndex("IsDft");
    // Presses Space on the mark's cell as a user would, which toggles it. The first tick of A
    // leaves one row with IsDft=1 and the second leaves none.
    auto tick = [&](const QString& code) {
        Choose(code);
        Grid().SetCol(col);
        Grid().setFocus();
        QTest::keyClick(&Grid(), Qt::Key_Space);
    };
    tick(A);
    auto mng = env.Manager();
    EXPECT_EQ(mng->Scalar("Select DBName From DBList Where IsDft=1").toString(), A);
    EXPECT_EQ(mng->Scalar("Select Count(*) From DBList Where IsDft=1").toInt(), 1);
    EXPECT_EQ(Cell(RowOf("demo"), "IsDft"), "0");
    tick(A);
    EXPECT_EQ(mng->Scalar("Select Count(*) From DBList Where IsDft=1").toInt(), 0);
    // Only the mark can be edited.
    bool cancel = false;
    // The signal is raised directly; cancel is passed by reference, so the window's handler can
    // refuse the edit by setting it to true.
    Q_EMIT Grid().BeforeEdit(RowOf(A), Grid().ColIndex("ChineseName"), cancel);
    EXPECT_TRUE(cancel);
}

TEST_P(ChooserTest, TheFirstOkOpensTheSetTickedAsDefault) {
    Create(A, "一店");
    ASSERT_TRUE(AccountSets::SetDefault(*gDbMng, A, true));
    // The window as it opens: nobody clicked a row, the second set is ticked.
    dlg = std::make_unique<dlgWzdFile>();
    dlg->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Grid().Row(), RowOf(A));
    Ui::PromptScript prompts = StrictPrompts();
    LogIn("Admin", "");
    Press("OK");
    EXPECT_EQ(prompts.AskedTexts(), QStringList());
    EXPECT_EQ(dlg->ModalResult, 2);
    EXPECT_EQ(gDBName, A);
}

TEST_P(ChooserTest, RenamingChangesTheDisplayNameOnly) {
    Create(A, "一店");
    Choose(A);
    Ui::PromptScript prompts = StrictPrompts();
    // The apostrophe would end an SQL literal early if it were not escaped; the name must come
    // back unchanged from both the grid and DBList.
    prompts.ThenText("O'Neil 书屋");
    Bars::PopupScript popups;
    // The choice is scripted before MouseDown is emitted, because the handler opens the popup
    // during that call.
    popups.Choose(1);
    Q_EMIT Grid().MouseDown(2, 0, 10, 10);
    EXPECT_EQ(Cell(RowOf(A), "ChineseName"), "O'Neil 书屋");
    EXPECT_EQ(env.Manager()->Scalar("Select ChineseName From DBList Where DBName=" + Sql::Text(A)).toString(), "O'Neil 书屋");
    EXPECT_TRUE(AccountSets::StorageExists(*gDbMng, gDBType, A));
}

OSTREL_ON_EVERY_ENGINE(ChooserTest);

// Files only: a set whose file does not open is never deleted.
TEST(ChooserFiles, AFileThatFailsToOpenIsNeverDeleted) {
    AccountTestEnv env(DbEngine::SQLite);
    const QString broken = env.Work() + "/broken.sys";
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Plain text lacks the SQLite file header, so the file exists but cannot be opened as a
        // database. The block closes it, which writes the text out before the window tries it.
        f.write("this is no database, but somebody's file");
    }
    ASSERT_TRUE(AccountSets::AddListRow(*gDbMng, "broken", "坏", broken, QDateTime::currentDateTime()));
    ASSERT_TRUE(AccountSets::AddListRow(*gDbMng, "lost", "丢", env.Work() + "/lost.sys", QDateTime::currentDateTime()));
    dlgWzdFile dlg;
    dlg.show();
    auto& grid = *dlg.findChild<Flex::FlexGrid*>("grdPage");
    auto choose = [&](const char* code) {
        grid.SetRow(grid.FindRow(code, 1, grid.ColIndex("DBName")));
        grid.SetRowSel(grid.Row());
    };
    {
        Ui::PromptScript prompts = StrictPrompts();
        // A single Ok is enough: the refusal is the first and only prompt, ahead of the backup
        // notice and the question.
        prompts.ThenButton(Ui::Answer::Ok);
        choose("broken");
        dlg.findChild<QAction*>("Delete")->trigger();
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"连接数据库服务器 " + broken + " 失败,无法删除！"});
    }
    EXPECT_TRUE(QFileInfo::exists(broken));
    EXPECT_TRUE(AccountSets::IsListed(*gDbMng, "broken"));
    // A row whose file is gone may go after the row question.
    {
        Ui::PromptScript prompts = StrictPrompts();
        // No login is queued for this row: with its file gone there are no users to check against,
        // and two answers complete the deletion.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Yes);
        choose("lost");
        dlg.findChild<QAction*>("Delete")->trigger();
        EXPECT_EQ(prompts.Pending(), 0u);
    }
    EXPECT_FALSE(AccountSets::IsListed(*gDbMng, "lost"));
    EXPECT_TRUE(AccountSets::IsListed(*gDbMng, "broken"));
}

TEST(ChooserFiles, ImportCopiesAValidSetUnderAProposedCode) {
    AccountTestEnv env(DbEngine::SQLite);
    const QString file = env.Bin() + "/other.sys";
    ASSERT_TRUE(QFile::copy(env.DataFile("demo.sys"), file));
    const QString notOurs = env.Bin() + "/plain.sys";
    {
        // Makes a database that opens properly but holds only table T, so the import must reject
        // it for its content. The link closes with the block, before the import reads the file.
        DbLink plain;
        plain.DataSource = notOurs;
        plain.CreateIfMissing = true;
        ASSERT_TRUE(plain.Open());
        ASSERT_TRUE(plain.ExecuteSql("Create Table T (ID Long)"));
    }
    dlgWzdFile dlg;
    dlg.show();
    auto grid = [&dlg]() -> Flex::FlexGrid& { return *dlg.findChild<Flex::FlexGrid*>("grdPage"); };
    Ui::PromptScript prompts = StrictPrompts();
    // Covers both imports in turn: the first picks plain.sys and has its refusal confirmed, the
    // second picks other.sys and raises no message. That gives three prompts, with the refusal at
    // index 1.
    prompts.Then(Ui::Reply::Texts({notOurs})).ThenButton(Ui::Answer::Ok).Then(Ui::Reply::Texts({file}));
    dlg.findChild<QAction*>("Import")->trigger();
    dlg.findChild<QAction*>("Import")->trigger();
    ASSERT_EQ(prompts.Asked().size(), 3u);
    EXPECT_EQ(prompts.Asked()[1].text, "数据库 不是" + gSoftCorp + "系列的数据库！请检查后再导入！");
    // The proposed code is the program's name followed by 1, and no prompt asks for it.
    const QString code = mdlMain::ExeName() + "1";
    EXPECT_TRUE(QFileInfo::exists(AccountSets::FilePath(code)));
    // The chosen file must still be there, as the import copies it and does not move it.
    EXPECT_TRUE(QFileInfo::exists(file));
    auto mng = env.Manager();
    EXPECT_EQ(mng->Scalar("Select DBSource From DBList Where DBName=" + Sql::Text(code)).toString(),
              AccountSets::FilePath(code));
    EXPECT_EQ(mng->Scalar("Select ChineseName From DBList Where DBName=" + Sql::Text(code)).toString(), "");
    const int r = grid().FindRow(code, 1, grid().ColIndex("DBName"));
    EXPECT_GE(r, 1);
}

}  // namespace
