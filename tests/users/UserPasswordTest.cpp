// A user confirming an action by name and password, with the right asked.
#include "UsersFixture.h"

#include "core/mdlString.h"
#include "users/PasswordHash.h"
#include "users/UserPassword.h"

namespace {

// Two users have salted hashes and one a password in the older encoding, so both stored forms go
// through the same check. Their texts are set after User, which creates the rows with an empty
// password.
class UserPasswordTest : public UsersDbTest {
protected:
    void SetUp() override {
        UsersDbTest::SetUp();
        CreateUserTables();
        Role(1, 0, "0", "");
        Role(10, 1, "1073", "XXXXXXXXXXXXXXX");
        User(5, "张三");
        User(6, "O''Brien");  // the fixture writes names as they stand
        User(7, "老王");
        SetPwd(5, PasswordHash::MakeWithSalt("Secret1", "salt-of-5", 1000));
        SetPwd(6, PasswordHash::MakeWithSalt("pw", "salt-of-6", 1000));
        SetPwd(7, mdlString::EncodePwd("old"));  // a row of an older workstation
        // Operation 1 of 1073 is open and the others are closed, which gives one allowed and one
        // denied case for the same user.
        Grant(5, 10, "AXXXXXXXXXXXXXX");
    }
    void SetPwd(int id, const QString& stored) {
        Exec(QStringLiteral("Update Sys_Users Set Pwd=%1 Where ID=%2").arg(Sql::Text(stored)).arg(id));
    }
};

TEST_P(UserPasswordTest, TheRightUserAndPasswordConfirm) {
    auto prompts = StrictPrompts();
    bool permitted = false;
    EXPECT_TRUE(mdlSystem::CheckUserPassword("张三", "Secret1", 1073, 1, &permitted));
    EXPECT_TRUE(permitted);
    // The return value speaks for the password alone, and the right comes back through the
    // pointer. A caller that needs both has to look at both.
    EXPECT_TRUE(mdlSystem::CheckUserPassword("张三", "Secret1", 1073, 2, &permitted));
    EXPECT_FALSE(permitted);  // refused, yet the password still confirms
    // The right is optional: without a command the call just confirms the password.
    EXPECT_TRUE(mdlSystem::CheckUserPassword("O'Brien", "pw"));
    EXPECT_TRUE(mdlSystem::CheckUserPassword("老王", "old"));
}

TEST_P(UserPasswordTest, AnUnknownNameAndAWrongPasswordGiveOneMessage) {
    Ui::PromptScript prompts;
    for (int i = 0; i < 5; ++i) prompts.ThenButton(Ui::Answer::Ok);
    // Besides an unknown name, these cover letter case, a trailing space that is not trimmed, a
    // quote inside the name, and an empty password against the older encoding.
    const struct {
        const char* name;
        const char* password;
    } refused[] = {{"李四", "Secret1"}, {"张三", "secret1"}, {"张三", "Secret1 "}, {"x' Or '1'='1", ""}, {"老王", ""}};
    for (const auto& r : refused) {
        // Starts as true so that a refusal which wrote to it would be noticed.
        bool permitted = true;
        EXPECT_FALSE(mdlSystem::CheckUserPassword(QString::fromUtf8(r.name), QString::fromUtf8(r.password), 1073, 1,
                                                  &permitted))
            << r.name << " " << r.password;
        EXPECT_TRUE(permitted);  // not asked
    }
    ASSERT_EQ(prompts.Asked().size(), 5u);
    EXPECT_EQ(prompts.Asked()[0].text, "用户李四不存在或者密码错误！请重新输入");
    EXPECT_EQ(prompts.Asked()[1].text, "用户张三不存在或者密码错误！请重新输入");
    EXPECT_EQ(prompts.Asked()[1].icon, Ui::Icon::Warning);
}

OSTREL_ON_EVERY_ENGINE(UserPasswordTest);

}  // namespace
