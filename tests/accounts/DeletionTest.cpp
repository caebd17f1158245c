/*
 * Drives the deletion of an account set through the real chooser dialog and checks both the
 * prompts and what is left afterwards. SetUp builds a listed set whose Admin has a password, and
 * Delete selects its row, queues the answers and the login, then triggers the action. The prompts
 * come in a fixed order: backup notice, a question, then either the refusal or the last
 * confirmation. SetStays tells whether the set outlived the attempt.
 */
#include "AccountTestEnv.h"

#include "accounts/AccountSets.h"
#include "accounts/RememberToken.h"
#include "accounts/dlgWzdFile.h"
#include "core/DbGlobals.h"
#include "core/StartupGlobals.h"
#include "core/mdlReg.h"
#include "platform/flexgrid/FlexGrid.h"
#include "users/PasswordHash.h"

#include <QAction>
#include <QDateTime>

namespace {

const QString kBackup = QStringLiteral("在删除帐套前，请先备份该帐套，然后再删除该帐套，点击确定开始备份帐套");
const QString kWrong = QStringLiteral("用户Admin不存在或者密码错误，输入错误，请重新输入");

// A set of the test's own in the chooser, its administrator with a password.
class DeletionTest : public testing::TestWithParam<int> {
protected:
    // Declared first because A is built with env.Code, and members are initialised in order of
    // declaration.
    AccountTestEnv env{GetParam()};
    const QString A = env.Code("shop_del");
    std::unique_ptr<dlgWzdFile> dlg;

    void SetUp() override {
        ASSERT_TRUE(AccountSets::CreateFromTemplate(*gDbMng, gDBType, A));
        env.WillDrop(A);
        // A PostgreSQL set is listed under the server's data source, while the other engines list
        // the path of the set's own file.
        const QString source = GetParam() == DbEngine::PostgreSQL ? gDbMng->DataSource : AccountSets::FilePath(A);
        ASSERT_TRUE(AccountSets::AddListRow(*gDbMng, A, "待删", source, QDateTime::currentDateTime()));
        // The template leaves Admin's password empty, so one is set here to give the confirming
        // login something to refuse.
        ASSERT_TRUE(env.AccountSet(A)->ExecuteSql("Update Sys_Users Set Pwd=" +
                                                  Sql::Text(PasswordHash::Make("管理员1", 1000)) + " Where Name='Admin'"));
        // Created only once the row is listed, since Delete looks the set up in this dialog's
        // grid.
        dlg = std::make_unique<dlgWzdFile>();
        dlg->show();
    }
    // The dialog goes before the fixture's members are destroyed, while env is still whole.
    void TearDown() override { dlg.reset(); }

    QString BackupPrompt() const {
        return GetParam() == DbEngine::PostgreSQL
                   ? QStringLiteral("只能在安装PostgreSQL的机器上删除帐套，在删除帐套前，请先备份该帐套，然后再删除该帐套，点击确定开始备份帐套")
                   : kBackup;
    }

    // Chooses the set and presses 删除; the prompts are answered from the list.
    QStringList Delete(const Ui::ModalScript::Act& login, std::initializer_list<Ui::Answer> answers) {
        auto& grid = *dlg->findChild<Flex::FlexGrid*>("grdPage");
        // The search starts below the fixed heading rows.
        grid.SetRow(grid.FindRow(A, grid.FixedRows(), grid.ColIndex("DBName")));
        // Both scripts must be in place before the trigger, because the prompts and the login
        // window run inside that call.
        Ui::PromptScript prompts = StrictPrompts();
        for (Ui::Answer a : answers) prompts.ThenButton(a);
        Ui::ModalScript modals;
        modals.Then("frmLogin", login);
        dlg->findChild<QAction*>("Delete")->trigger();
        // An answer left over means the deletion stopped before it had asked everything expected.
        EXPECT_EQ(prompts.Pending(), 0u);
        return prompts.AskedTexts();
    }
    bool SetStays() { return AccountSets::IsListed(*gDbMng, A) && AccountSets::StorageExists(*gDbMng, gDBType, A); }
};

TEST_P(DeletionTest, TheConfirmingLoginTakesOnlyATypedPassword) {
    // The administrator's login to the set is remembered on this workstation.
    {
        // The block lets go of this connection before any deletion starts; on PostgreSQL a session
        // still open on the set is a ground for refusal.
        auto set = env.AccountSet(A);
        const QString stored = set->Scalar("Select Pwd From Sys_Users Where Name='Admin'").toString();
        gDBName = A;
        mdlReg::SaveRegSetting("testerUserName", "Admin");
        mdlReg::SaveRegSetting("testerIsSave", 1);
        mdlReg::SaveRegSetting("testerUserPwdAdmin@" + A, RememberToken::Issue(*set, A, "2", stored));
    }
    using Ui::Answer;
    // The refused cases come first because each needs the set to exist, and the accepted one
    // removes it.
    struct Case {
        const char* what;
        QString typed;  // null: the box as the window filled it
        bool deleted;
    } cases[] = {
        {"remembered", QString(), false},
        {"wrong", QStringLiteral("管理员2"), false},
        {"typed", QStringLiteral("管理员1"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool emptyBox = false;
        const Ui::ModalScript::Act type = TypeLogin("Admin", c.typed);
        const QStringList asked = Delete(
            [&](QDialog& w) {
                // Read before type fills the box. The flag starts false, so the check below also
                // fails if the login window never opened.
                emptyBox = w.findChild<QLineEdit*>("txtPwd")->text().isEmpty();
                type(w);
            },
            {Answer::Ok, Answer::Yes, c.deleted ? Answer::Yes : Answer::Ok});
        EXPECT_TRUE(emptyBox);
        ASSERT_EQ(asked.size(), 3);
        EXPECT_EQ(asked[0], BackupPrompt());
        if (!c.deleted) EXPECT_EQ(asked[2], kWrong);
        EXPECT_EQ(SetStays(), !c.deleted);
    }
}

// Two workstations on one server: the set that one has open is not deleted
// from the other, and its data stays.
TEST_P(DeletionTest, ASetOpenOnAnotherWorkstationIsRefusedByName) {
    if (GetParam() != DbEngine::PostgreSQL) GTEST_SKIP() << "a file set has no sessions of other workstations";
    using Ui::Answer;
    // Held open through both refusals: this connection is the session that blocks the deletion.
    auto front = env.AccountSet(A);
    // An open login is a Login row with Resultion '1'; the refusal builds its line from the
    // computer name, its address and the user.
    ASSERT_TRUE(front->ExecuteSql(
        "Insert Into Sys_Log (BillCode, Action, LoginUserName, ComputerName, ComputerIP, ComputerUser, Resultion, "
        "OccurTime) Values ('2026-01-01 08:00:00', 'Login', '收银员', '书店前台', '192.0.2.21', 'cashier', '1', " +
        Sql::DateTime(QDateTime::currentDateTime()) + ")"));
    const QStringList asked = Delete(TypeLogin("Admin", "管理员1"), {Answer::Ok, Answer::Yes, Answer::Ok});
    ASSERT_EQ(asked.size(), 3);
    EXPECT_EQ(asked[2], "帐套[" + A + "]正在被以下工作站使用，不能删除：\r书店前台 (192.0.2.21) 收银员\r"
                        "请先让这些工作站退出该帐套，然后再删除！");
    EXPECT_TRUE(SetStays());
    // The refused deletion must not have cut off the other session, so it is asked to read once
    // more.
    EXPECT_GT(front->Scalar("Select Count(*) From Sys_Users").toInt(), 0);

    // A session without an open login is named by its address.
    ASSERT_TRUE(front->ExecuteSql("Update Sys_Log Set Resultion='0'"));
    // With Resultion '0' no row stands for an open login, and the session can only be named by
    // where it connects from.
    const QStringList again = Delete(TypeLogin("Admin", "管理员1"), {Answer::Ok, Answer::Yes, Answer::Ok});
    ASSERT_EQ(again.size(), 3);
    EXPECT_EQ(again[2], "帐套[" + A + "]正在被以下工作站使用，不能删除：\r127.0.0.1\r"
                        "请先让这些工作站退出该帐套，然后再删除！");
    EXPECT_TRUE(SetStays());

    // Once the front desk has closed the set, it goes.
    front->Close();
    Delete(TypeLogin("Admin", "管理员1"), {Answer::Ok, Answer::Yes, Answer::Yes});
    EXPECT_FALSE(SetStays());
}

OSTREL_ON_EVERY_ENGINE(DeletionTest);

}  // namespace
