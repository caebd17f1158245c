/*
 * Checks logging in to an account set at two levels: LoginCheck directly against the database, and
 * frmLogin with its prompts and remembered settings. SetUp makes a set from the template and opens
 * it through the globals gDbAdo and gDBName, which the window works from because it takes no
 * arguments. Tokens are issued for one set, user, workstation and stored password, and the tests
 * vary these one after another. After OK or Cancel the outcome is read from the window's Modal: 1
 * for a login, 2 for a cancelled one.
 */
#include "AccountTestEnv.h"

#include "accounts/AccountSets.h"
#include "accounts/LoginCheck.h"
#include "accounts/frmLogin.h"
#include "core/DbGlobals.h"
#include "core/mdlReg.h"
#include "core/StartupGlobals.h"
#include "core/mdlString.h"
#include "accounts/RememberToken.h"
#include "users/PasswordHash.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A new account set from the template, open as gDbAdo, with a second user.
class LoginTest : public testing::TestWithParam<int> {
protected:
    // Must stay ahead of A, which is built with env.Code.
    AccountTestEnv env{GetParam()};
    const QString A = env.Code("shop_a");

    void SetUp() override {
        ASSERT_TRUE(AccountSets::CreateFromTemplate(*gDbMng, gDBType, A));
        env.WillDrop(A);
        // The name and the connection must point at the same set: the settings for remembered
        // logins are keyed by name, while users are read through the connection.
        gDBName = A;
        gDbAdo = env.AccountSet(A);
        ASSERT_TRUE(gDbAdo->IsOpen());
        // User 3 has a known password, beside the template's Admin, whose password is empty.
        ASSERT_TRUE(gDbAdo->ExecuteSql(
            "Insert Into Sys_Users (ID, Name, Pwd, ParentID) Values (3, '王五', " +
            Sql::Text(PasswordHash::Make("书店2024", 1000)) + ", 1)"));
    }

    // Shows the login window, types, presses OK and returns what was asked.
    QStringList Login(frmLogin& w, const QString& name, const QString& pwd, std::initializer_list<Ui::Answer> answers = {}) {
        // The script has to exist before the click, because the prompts appear inside it. With no
        // answers given, callers expect an empty list back.
        Ui::PromptScript prompts = StrictPrompts();
        for (Ui::Answer a : answers) prompts.ThenButton(a);
        w.show();
        w.findChild<QComboBox*>("cmbUserID")->setEditText(name);
        w.findChild<QLineEdit*>("txtPwd")->setText(pwd);
        w.findChild<QPushButton*>("cmdOK")->click();
        return prompts.AskedTexts();
    }
};

TEST_P(LoginTest, TheCheckComparesHashesAndQuotesTheName) {
    using LoginCheck::Outcome;
    // UnknownUser means that no such login exists, WrongPassword that it does but the password
    // fails. Names with quotes in them must be looked up as plain text, so they count as unknown.
    struct Case {
        const char* name;
        const char* pwd;
        Outcome outcome;
    } cases[] = {
        {"Admin", "", Outcome::Accepted},
        {"王五", "书店2024", Outcome::Accepted},
        {"王五", "书店2025", Outcome::WrongPassword},
        {"王五", "", Outcome::WrongPassword},
        {"Nobody", "", Outcome::UnknownUser},
        {"Admin' Or '1'='1", "", Outcome::UnknownUser},
        {"' Or Name='王五' Or '", "书店2024", Outcome::UnknownUser},
        {"所有用户", "", Outcome::UnknownUser},  // the folder of the users, its password empty
    };
    for (const Case& c : cases)
        EXPECT_EQ(LoginCheck::Check(*gDbAdo, QString::fromUtf8(c.name), QString::fromUtf8(c.pwd)).outcome, c.outcome)
            << c.name;
    // The ID comes back as text and is the one SetUp inserted.
    EXPECT_EQ(LoginCheck::Check(*gDbAdo, "王五", "书店2024").userId, "3");
    // A stored password that is not a hash never matches.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Update Sys_Users Set Pwd='书店2024' Where ID=3"));
    // Typed and stored text are identical here, and the login is still refused.
    EXPECT_EQ(LoginCheck::Check(*gDbAdo, "王五", "书店2024").outcome, Outcome::WrongPassword);
}

TEST_P(LoginTest, OlderStoredFormsAreCheckedAsTheyWereAndThenHashed) {
    using LoginCheck::Outcome;
    const QString hashed = PasswordHash::Make("新密码", 1000);
    // Three stored forms are tried: empty, scrambled by EncodePwd, and hashed. The check takes the
    // typed text exactly, so a trailing space after 新密码 is refused; it is the window that trims.
    struct Case {
        QString stored;
        const char* typed;
        Outcome outcome;
    } cases[] = {
        {"", "", Outcome::Accepted},
        {"", "x", Outcome::WrongPassword},
        {mdlString::EncodePwd("旧密码1"), "旧密码1", Outcome::Accepted},
        {mdlString::EncodePwd("旧密码1"), "旧密码2", Outcome::WrongPassword},
        {mdlString::EncodePwd("旧密码1"), "", Outcome::WrongPassword},
        {hashed, "新密码", Outcome::Accepted},
        {hashed, "新密码 ", Outcome::WrongPassword},
        // A text that is no scrambled form decodes to nothing: it opens no empty password.
        {"!!", "", Outcome::WrongPassword},
    };
    for (const Case& c : cases) {
        const QString typed = QString::fromUtf8(c.typed);
        SCOPED_TRACE(c.stored.toStdString() + " / " + c.typed);
        ASSERT_TRUE(gDbAdo->ExecuteSql("Update Sys_Users Set Pwd=" + Sql::Text(c.stored) + " Where ID=3"));
        EXPECT_EQ(LoginCheck::Check(*gDbAdo, "王五", typed).outcome, c.outcome);
        const QString after = gDbAdo->Scalar("Select Pwd From Sys_Users Where ID=3").toString();
        // Only an accepted older form is rewritten. A refused login, or one against a hash, must
        // leave the stored text as it was.
        if (c.outcome != Outcome::Accepted || c.stored == hashed) {
            EXPECT_EQ(after, c.stored);
            continue;
        }
        EXPECT_TRUE(after.startsWith("pbkdf2$"));
        EXPECT_TRUE(PasswordHash::Verify(typed, after));
        // The same password must also open the rewritten form, or the first login after the change
        // would be the last.
        EXPECT_EQ(LoginCheck::Check(*gDbAdo, "王五", typed).outcome, Outcome::Accepted);
    }
    // A set brought in from an older workstation: its administrator logs in.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Update Sys_Users Set Pwd=" + Sql::Text(mdlString::EncodePwd("老店")) +
                                   " Where Name='Admin'"));
    // The same conversion through the window: no prompt appears, and Admin's scrambled password is
    // a hash afterwards.
    frmLogin w;
    EXPECT_TRUE(Login(w, "Admin", "老店").isEmpty());
    EXPECT_EQ(w.Modal, 1);
    EXPECT_TRUE(PasswordHash::Verify("老店", gDbAdo->Scalar("Select Pwd From Sys_Users Where Name='Admin'").toString()));
}

TEST_P(LoginTest, EverySetFromTheTemplateHasSaltsOfItsOwn) {
    const QString B = env.Code("shop_b");
    ASSERT_TRUE(AccountSets::CreateFromTemplate(*gDbMng, gDBType, B));
    env.WillDrop(B);
    const QString admin = "Select Pwd From Sys_Users Where Name='Admin'";
    const QString a = gDbAdo->Scalar(admin).toString();
    const QString b = env.AccountSet(B)->Scalar(admin).toString();
    // Both hashes are of the same empty password, so only different salts can make them differ.
    EXPECT_NE(a, b);
    EXPECT_TRUE(PasswordHash::Verify("", a));
    EXPECT_TRUE(PasswordHash::Verify("", b));
}

TEST_P(LoginTest, ARememberedTokenOpensOnlyItsSetForItsUserOnItsWorkstation) {
    using LoginCheck::Outcome;
    const QString B = env.Code("shop_b");
    ASSERT_TRUE(AccountSets::CreateFromTemplate(*gDbMng, gDBType, B));
    env.WillDrop(B);
    const auto other = env.AccountSet(B);
    // The typed password is left empty, so acceptance of these users hangs on the token alone.
    auto withToken = [](DbLink& db, const QString& user, const QString& token, const QString& set) {
        return LoginCheck::Check(db, user, {}, token, set).outcome;
    };
    // The token is issued against the stored form of the password as it is now; user 2 is Admin.
    const QString adminA = LoginCheck::Check(*gDbAdo, "Admin", "").storedPwd;
    const QString token = RememberToken::Issue(*gDbAdo, A, "2", adminA);
    ASSERT_FALSE(token.isEmpty());
    EXPECT_EQ(withToken(*gDbAdo, "Admin", token, A), Outcome::Accepted);
    // From here one circumstance after another is wrong: the other set, the right database under
    // the other set's name, then another user.
    EXPECT_EQ(withToken(*other, "Admin", token, B), Outcome::WrongPassword);
    EXPECT_EQ(withToken(*gDbAdo, "Admin", token, B), Outcome::WrongPassword);
    EXPECT_EQ(withToken(*gDbAdo, "王五", token, A), Outcome::WrongPassword);
    // Forged from what Sys_Users holds, or from the stored hash as before.
    const QString otherLast = token.endsWith(u'A') ? "E" : "A";
    for (const QString& forged : {adminA, PasswordHash::Make(adminA, 1000), token.left(token.size() - 1) + otherLast})
        EXPECT_EQ(withToken(*gDbAdo, "Admin", forged, A), Outcome::WrongPassword) << forged.toStdString();
    // The name is kept and put back, because it is a global that everything after this reads.
    const QString machine = gComputerName;
    gComputerName = "other-pc";
    EXPECT_EQ(withToken(*gDbAdo, "Admin", token, A), Outcome::WrongPassword);
    gComputerName = machine;
    // Only the hash is stored.
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Sys_LoginToken Where TokenHash=" + Sql::Text(token)).toInt(), 0);

    // Through the window: the token of set A in the remembered place of set B.
    mdlReg::SaveRegSetting("testerUserPwdAdmin@" + B, token);
    mdlReg::SaveRegSetting("testerUserName", "Admin");
    // Both globals move to set B, so the window looks for the token under B and checks it there.
    gDbAdo = env.AccountSet(B);
    gDBName = B;
    // With a password on B's Admin, an empty box cannot be accepted by itself.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Update Sys_Users Set Pwd=" + Sql::Text(PasswordHash::Make("b密码", 1000)) +
                                   " Where Name='Admin'"));
    frmLogin w;
    Ui::PromptScript prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    w.show();
    // A token this set does not take is not offered, and is forgotten.
    EXPECT_TRUE(w.findChild<QLineEdit*>("txtPwd")->text().isEmpty());
    // The default "none" tells an entry that was emptied from one that does not exist.
    EXPECT_EQ(mdlReg::GetRegSetting("testerUserPwdAdmin@" + B, "none").toString(), "");
    w.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_NE(w.Modal, 1);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"用户Admin不存在或者密码错误，输入错误，请重新输入"});
}

TEST_P(LoginTest, RefusalsKeepTheWindowOpenWithTheirMessages) {
    // One window serves all three refusals, which shows that each leaves it usable for the next
    // try.
    frmLogin w;
    EXPECT_EQ(Login(w, "Nobody", "", {Ui::Answer::Ok}), QStringList{"用户Nobody不存在！请重新输入"});
    EXPECT_EQ(Login(w, "王五", "wrong", {Ui::Answer::Ok}),
              QStringList{"用户王五不存在或者密码错误，输入错误，请重新输入"});
    // The message repeats the name just as typed, quotes included.
    EXPECT_EQ(Login(w, "Admin' Or '1'='1", "", {Ui::Answer::Ok}),
              QStringList{"用户Admin' Or '1'='1不存在！请重新输入"});
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(w.Modal, 1);
    w.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_EQ(w.Modal, 2);
    EXPECT_FALSE(w.isVisible());
}

TEST_P(LoginTest, ASuccessfulLoginMarksTheRunAndRemembersTheName) {
    {
        frmLogin w;
        // Spaces around both texts are typed on purpose: the login uses them trimmed, while the
        // name is remembered with its spaces.
        EXPECT_TRUE(Login(w, "  王五 ", " 书店2024 ").isEmpty());
        EXPECT_EQ(w.Modal, 1);
        EXPECT_EQ(w.mstrUserName, "王五");
        EXPECT_EQ(w.mstrUserPwd, "书店2024");
        EXPECT_EQ(w.mlngLoginID, "3");
    }
    // Exactly one successful Login row may carry this run's start time.
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Sys_Log Where Action='Login' And Resultion='1' And BillCode=" +
                             Sql::Text(gStartTimeText))
                  .toInt(),
              1);
    EXPECT_EQ(mdlReg::GetRegSetting("testerUserName", {}).toString(), "  王五 ");
    // Remembered: never the password itself, and only while it stays the same.
    const QString token = mdlReg::GetRegSetting("testerUserPwd  王五 @" + A, {}).toString();
    EXPECT_FALSE(token.isEmpty());
    EXPECT_FALSE(token.contains("书店2024"));
    {
        // A new window fills itself from the settings, and OK is pressed without typing, so the
        // login rests on the token.
        frmLogin w;
        w.show();
        EXPECT_EQ(w.findChild<QComboBox*>("cmbUserID")->currentText(), "  王五 ");
        EXPECT_FALSE(w.findChild<QLineEdit*>("txtPwd")->text().isEmpty());
        w.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_EQ(w.Modal, 1);
        EXPECT_EQ(w.mlngLoginID, "3");
    }
    // The token was issued against the old stored hash, so a new hash makes it worthless.
    ASSERT_TRUE(gDbAdo->ExecuteSql("Update Sys_Users Set Pwd=" + Sql::Text(PasswordHash::Make("新密码", 1000)) +
                                   " Where ID=3"));
    {
        frmLogin w;
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        w.show();
        EXPECT_TRUE(w.findChild<QLineEdit*>("txtPwd")->text().isEmpty()) << "the changed password's token is offered";
        w.findChild<QPushButton*>("cmdOK")->click();
        EXPECT_NE(w.Modal, 1);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"用户王五不存在或者密码错误，输入错误，请重新输入"});
    }
    // Without "记住密码" nothing is kept for the name.
    {
        frmLogin w;
        w.show();
        w.findChild<QCheckBox*>("chkIsSave")->setChecked(false);
        // The window is already visible, so the show call inside Login changes nothing and the box
        // stays unticked.
        Login(w, "  王五 ", "新密码");
        EXPECT_EQ(w.Modal, 1);
    }
    EXPECT_EQ(mdlReg::GetRegSetting("testerUserPwd  王五 @" + A, "none").toString(), "");
}

// The first-login note tells of Admin's empty password: it goes with it.
TEST_P(LoginTest, TheFirstLoginNoteShowsOnlyWhileAdminHasNoPassword) {
    // The empty case has to run first, because it relies on the password the template gave Admin.
    for (const bool empty : {true, false}) {
        if (!empty)
            ASSERT_TRUE(gDbAdo->ExecuteSql("Update Sys_Users Set Pwd=" + Sql::Text(PasswordHash::Make("店长", 1000)) +
                                           " Where Name='Admin'"));
        frmLogin w;
        w.show();
        EXPECT_EQ(w.findChild<QLabel*>("lblNote")->isVisible(), empty);
    }
}

TEST_P(LoginTest, TheUserListComesFromTheAccountSet) {
    frmLogin w;
    w.show();
    auto* users = w.findChild<QComboBox*>("cmbUserID");
    EXPECT_GE(users->findText("Admin"), 0);
    EXPECT_GE(users->findText("王五"), 0);
    // findText returns -1 when nothing matches.
    EXPECT_EQ(users->findText("所有用户"), -1) << "a folder of users is no one to log in as";
    EXPECT_EQ(users->currentText(), "Admin");
    EXPECT_FALSE(w.findChild<QPushButton*>("cmdClear")->isVisible());
}

OSTREL_ON_EVERY_ENGINE(LoginTest);

}  // namespace
