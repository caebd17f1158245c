/*
 * Drives the password dialog the way a user does and judges it by what remains afterwards. Submit
 * fills the three fields and presses OK, scripted prompts answer the message boxes, and Login then
 * tries the result against the stored password. The dialog and the login check share the
 * connection in gDbAdo, so a change made by one is seen by the other. Answers must be queued
 * before Submit, because the click runs the whole save before it returns.
 */
#include "UserMgrFixture.h"

#include "accounts/RememberToken.h"
#include "core/StartupGlobals.h"
#include "accounts/LoginCheck.h"
#include "usermgr/dlgPwd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class dlgPwdTest : public UserMgrTest {
protected:
    dlgPwd dlg;

    // Type 0 is a user changing his own password, type 1 an administrator's change that skips the
    // old one. The fields are filled after Init, so nothing Init does to them can wipe the input.
    // A dialog left open by a refusal is reused without a second show.
    void Submit(const char* user, int type, const QString& old, const QString& pwd, const QString& check) {
        dlg.Init(gDbAdo.get(), QString::fromUtf8(user), type);
        if (!dlg.isVisible()) dlg.show();
        dlg.findChild<QLineEdit*>("txtPwdOld")->setText(old);
        dlg.findChild<QLineEdit*>("txtPwdNew")->setText(pwd);
        dlg.findChild<QLineEdit*>("txtPwdCheck")->setText(check);
        dlg.findChild<QPushButton*>("cmdOk")->click();
    }
    LoginCheck::Outcome Login(const char* user, const char* pwd) {
        return LoginCheck::Check(*gDbAdo, QString::fromUtf8(user), QString::fromUtf8(pwd)).outcome;
    }
};

TEST_P(dlgPwdTest, RefusalsKeepTheStoredPassword) {
    struct Case {
        const char* user;
        int type;
        const char* old;
        const char* pwd;
        const char* check;
        const char* message;
    } cases[] = {
        {"张三", 0, "12", "new", "new", "原密码不正确！"},
        {"张三", 0, "456", "new", "new", "原密码不正确！"},  // 李四's password is no key to 张三's
        {"张三", 0, "123", "New", "new", "校验密码必须和新密码一致！"},
        {"无名", 1, "", "new", "new", "用户无名不存在！"},
    };
    // One dialog serves all four rounds: it stays open after a refusal, and the next Init must
    // start it afresh for another user or type.
    for (const Case& c : cases) {
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        Submit(c.user, c.type, c.old, c.pwd, c.check);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_TRUE(dlg.isVisible());
        // ModalResult is 2 while nothing was saved and becomes 1 after a successful change.
        EXPECT_EQ(dlg.ModalResult, 2);
    }
    EXPECT_EQ(Login("张三", "123"), LoginCheck::Outcome::Accepted);
}

TEST_P(dlgPwdTest, OwnPasswordChangesAfterTheOldOneTrimmed) {
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    // The stored password is "123", so " 123 " matches once trimmed. " 秘密 " likewise equals its
    // check text, and the login below succeeds with the trimmed form.
    Submit("张三", 0, " 123 ", " 秘密 ", "秘密");
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"修改密码成功！"});
    EXPECT_EQ(dlg.ModalResult, 1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.windowTitle(), "修改密码张三");
    EXPECT_EQ(Login("张三", "秘密"), LoginCheck::Outcome::Accepted);
    EXPECT_EQ(Login("张三", "123"), LoginCheck::Outcome::WrongPassword);
    // The update must reach one user's row and leave the others as they were.
    EXPECT_EQ(Login("李四", "456"), LoginCheck::Outcome::Accepted);
}

TEST_P(dlgPwdTest, AnAdministratorNeedsNoOldPasswordAndMayClearIt) {
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    // The old password given here is wrong for 李四, whose password is 456, yet type 1 accepts it.
    // Two empty texts agree with each other and are saved as an empty password.
    Submit("李四", 1, "whatever", "", "");
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"修改密码成功！"});
    EXPECT_EQ(Login("李四", ""), LoginCheck::Outcome::Accepted);
}

TEST_P(dlgPwdTest, ScreenshotShowsTheAdministratorsNoteOnlyForType1) {
    dlg.Init(gDbAdo.get(), "张三", 0);
    EXPECT_GT(DrawnPixels(dlg), 500);
    EXPECT_FALSE(dlg.findChild<QLabel*>("lblNote2")->isVisible());
    dlg.hide();
    dlg.Init(gDbAdo.get(), "张三", 1);
    // A child widget reports itself visible only while its window is shown, so the label can't be
    // checked before this.
    dlg.show();
    EXPECT_TRUE(dlg.findChild<QLabel*>("lblNote2")->isVisible());
}

// A remembered login stands for the password it was made with: a change
// ends the user's tokens on every workstation, and no one else's.
TEST_P(dlgPwdTest, APasswordChangeEndsTheUsersRememberedLogins) {
    ASSERT_FALSE(RememberToken::Issue(*gDbAdo, "demo", "3", "stored").isEmpty());
    ASSERT_FALSE(RememberToken::Issue(*gDbAdo, "demo", "4", "stored").isEmpty());
    const QString machine = gComputerName;
    // The second token for user 3 is issued under another computer name, so the count of 0 below
    // also covers logins remembered elsewhere. The real name is put back before the dialog runs.
    gComputerName = "other-pc";
    ASSERT_FALSE(RememberToken::Issue(*gDbAdo, "demo", "3", "stored").isEmpty());
    gComputerName = machine;
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    Submit("张三", 1, "", "店长密码", "店长密码");
    ASSERT_EQ(dlg.ModalResult, 1);
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Sys_LoginToken Where UserID=3").toInt(), 0);
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Sys_LoginToken Where UserID=4").toInt(), 1);
}

OSTREL_ON_EVERY_ENGINE(dlgPwdTest);

}  // namespace
