/*
 * Drives the add-user dialog through its own boxes and OK button, then compares the prompt, the
 * dialog's result and the Sys_Users table. A refusal or a failed insert leaves the dialog visible
 * with ModalResult 2, and success hides it with 1. Stored passwords are proved by a login check,
 * since the hash itself cannot be predicted.
 */
#include "UserMgrFixture.h"

#include "accounts/LoginCheck.h"
#include "usermgr/dlgAddUser.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class dlgAddUserTest : public UserMgrTest {
protected:
    dlgAddUser dlg;

    // Types the three boxes and presses OK.
    void Submit(const QString& name, const QString& pwd, const QString& check) {
        // The argument becomes the new user's ParentID, here the folder with id 1.
        dlg.Init(1);
        // After a refusal the dialog is still open, but after a success it has to be shown again.
        if (!dlg.isVisible()) dlg.show();
        // The widgets are looked up by object name, so a renamed box gives a null pointer here.
        dlg.findChild<QLineEdit*>("txtUserName")->setText(name);
        dlg.findChild<QLineEdit*>("txtPwdNew")->setText(pwd);
        dlg.findChild<QLineEdit*>("txtPwdCheck")->setText(check);
        dlg.findChild<QPushButton*>("cmdOk")->click();
    }
    int Users(const QString& name) {
        return Scalar(QStringLiteral("Select Count(*) From Sys_Users Where Name='%1'").arg(name)).toInt();
    }
};

TEST_P(dlgAddUserTest, RefusalsLeaveTheDialogOpenAndWriteNothing) {
    // The first name shows that spaces are trimmed before the duplicate check. The other two show
    // that passwords differ by case and by an inner space.
    struct Case {
        const char* name;
        const char* pwd;
        const char* check;
        const char* message;
    } cases[] = {
        {" 张三 ", "", "", "用户名张三已经存在，请重新输入！"},
        {"王五", "Abc", "abc", "校验密码必须和新密码一致！"},
        {"王五", "a b", "ab", "校验密码必须和新密码一致！"},
    };
    for (const Case& c : cases) {
        // A new script for each case keeps AskedTexts down to that case's message.
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        Submit(QString::fromUtf8(c.name), c.pwd, c.check);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{QString::fromUtf8(c.message)}) << c.name;
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.ModalResult, 2);
    }
    EXPECT_EQ(Users("王五"), 0);
}

TEST_P(dlgAddUserTest, ANewUserIsStoredTrimmedWithAHashAndLogsIn) {
    auto prompts = StrictPrompts();
    // The passwords differ just in outer spaces and are accepted as equal, so the trimmed form is
    // what logs in below.
    Submit("  王五 ", " pass ", "pass");
    EXPECT_EQ(dlg.ModalResult, 1);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.mstrUserName, "王五");
    const int id = Scalar("Select ID From Sys_Users Where Name='王五'").toInt();
    EXPECT_EQ(dlg.mlngUserID, id);
    EXPECT_EQ(Scalar(QStringLiteral("Select ParentID From Sys_Users Where ID=%1").arg(id)).toInt(), 1);
    const QString stored = Scalar(QStringLiteral("Select Pwd From Sys_Users Where ID=%1").arg(id)).toString();
    EXPECT_TRUE(stored.startsWith("pbkdf2$"));
    EXPECT_FALSE(stored.contains("pass"));
    EXPECT_EQ(LoginCheck::Check(*gDbAdo, "王五", "pass").outcome, LoginCheck::Outcome::Accepted);

    // Both boxes empty: a user with an empty password.
    Submit("赵六", "", "");
    EXPECT_EQ(dlg.ModalResult, 1);
    EXPECT_EQ(LoginCheck::Check(*gDbAdo, "赵六", "").outcome, LoginCheck::Outcome::Accepted);
}

TEST_P(dlgAddUserTest, AFailedInsertIsToldAndIsNoSuccess) {
    // Name and passwords are acceptable, so the missing column makes the insert itself fail.
    Exec("Alter Table Sys_Users Drop Column Pwd");
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    Submit("王五", "x", "x");
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith("增加用户失败"));
    EXPECT_EQ(dlg.ModalResult, 2);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(Users("王五"), 0);
}

TEST_P(dlgAddUserTest, TheFirstUserOfAnEmptyTableGetsId1) {
    Exec("Delete From Sys_Users");
    // Rights rows count too when an id is chosen, so both tables have to be empty.
    Exec("Delete From Sys_Permission");
    Submit("王五", "", "");
    EXPECT_EQ(dlg.mlngUserID, 1);
}

TEST_P(dlgAddUserTest, Screenshot) {
    dlg.Init(1);
    EXPECT_GT(DrawnPixels(dlg), 500);
}

OSTREL_ON_EVERY_ENGINE(dlgAddUserTest);

}  // namespace
