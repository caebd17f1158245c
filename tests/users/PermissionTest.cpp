/*
 * Checks which operations and reports a user may use. Role builds the function tree with its
 * defaults, Grant stores rights for an owner, and Login rebuilds gPermDict from both, so rows
 * added later count only after another Login. The dictionary is keyed by owner id, K and command,
 * where the owner may be the user, a template user or a permission group. Commands and reports
 * treat gaps differently: a command without an entry is allowed, a report without one is refused.
 */
#include "UsersFixture.h"

#include "core/VbError.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

namespace {

using mdlSystem::IsOperDenied;

// Edition top node 1 with folders two and three levels deep, a command on
// two nodes, and a second edition's part that must stay out.
class PermissionTest : public UsersDbTest {
protected:
    // A command's string has 15 positions, one for each operation starting at 1; A allows and X
    // denies. The defaults are mixed so that a test can see a stored row change them either way.
    void SetUp() override {
        UsersDbTest::SetUp();
        CreateUserTables();
        Role(1, 0, "0", "");
        Role(2, 1, "0", "");                      // folder, first level
        Role(10, 2, "1221", "AAAAAAAAAAAAAAA");
        Role(11, 2, "1084", "AAXAAAAAAAAAAAA");
        Role(3, 2, "0", "");                      // folder, second level
        Role(12, 3, "1090", "AAAAAAAAAAAAAAA");
        Role(4, 3, "", "");                       // folder with an empty code, third level
        Role(13, 4, "1245", "AAAAAAAAAAAAAAA");
        Role(14, 1, "1073", "XXXXXXXXXXXXXXX");
        Role(15, 2, "1249", "XXXXXXXXXXXXXXX");
        Role(16, 3, "1249", "XXXXXXXXXXXXXXX");   // the same command at a second node
        Role(20, 0, "0", "");                     // another edition's top node
        Role(21, 20, "1500", "XXXXXXXXXXXXXXX");
        Exec("Insert Into Sys_Users (ID, Name, ParentID, IsGroup) Values (1, '所有用户', 0, 1)");
        User(5, "张三");
    }
};

TEST_P(PermissionTest, DictionaryHoldsTheEditionsCommandsUnderTheOwner) {
    Login(5);
    EXPECT_EQ(gPermUserID, 5);
    for (const char* key : {"5K1221", "5K1084", "5K1090", "5K1245", "5K1073", "5K1249"})
        EXPECT_TRUE(gPermDict.Exists(key)) << key;
    EXPECT_FALSE(gPermDict.Exists("5K1500"));  // outside the edition's tree
    // Seven command nodes lie below node 1, but two of them carry 1249 and share one key, which
    // leaves six.
    EXPECT_EQ(gPermDict.Count(), 6);
    EXPECT_EQ(gPermDict.Find("5K1221")->RoleID, "10");
    EXPECT_EQ(gPermDict.Find("5K1084")->PermString, "AAXAAAAAAAAAAAA");
}

TEST_P(PermissionTest, DefaultsAndCommandsWithoutEntry) {
    auto prompts = StrictPrompts();
    Login(5);
    EXPECT_FALSE(IsOperDenied(1221, 1));
    EXPECT_TRUE(IsOperDenied(1084, 3));
    EXPECT_TRUE(IsOperDenied(1073, 1));
    EXPECT_FALSE(IsOperDenied(1500, 1));  // no entry: allowed
    EXPECT_FALSE(IsOperDenied(9999, 4));
    // CheckOperPerm returns true when the operation is refused, the opposite of CheckRptPerm
    // further down. No answer is queued because no message may appear here.
    EXPECT_FALSE(mdlSystem::CheckOperPerm(9999, 1));
    EXPECT_FALSE(mdlSystem::IsAdministrator());
    // Operations are counted from 1, so 0 is an error by the caller and not a denied right.
    EXPECT_THROW(IsOperDenied(1221, 0), VbError);
}

TEST_P(PermissionTest, EveryOperationNumberFollowsItsPosition) {
    Grant(5, 10, "AXAXAXAXAXAXAXA");
    Grant(5, 12, "XAXAXAXAXAXAXAX");
    Login(5);
    for (int oper = 1; oper <= 15; ++oper) {
        const bool odd = oper % 2 == 1;
        EXPECT_EQ(IsOperDenied(1221, oper), !odd) << "1221 op " << oper;
        EXPECT_EQ(IsOperDenied(1090, oper), odd) << "1090 op " << oper;
    }
    // An entry that is too short denies, while a command with no entry at all is allowed.
    EXPECT_TRUE(IsOperDenied(1221, 16));  // beyond the string
}

// Each stored string reverses the default of its node, so a folder level that was not reached
// would show as an unchanged result.
TEST_P(PermissionTest, StoredRightsApplyAtEveryFolderDepth) {
    Grant(5, 10, "XAAAAAAAAAAAAAA");  // below the first folder level
    Grant(5, 12, "XAAAAAAAAAAAAAA");  // second level
    Grant(5, 13, "XAAAAAAAAAAAAAA");  // third level
    Grant(5, 14, "AAAAAAAAAAAAAAA");  // directly below the top node
    Login(5);
    EXPECT_TRUE(IsOperDenied(1221, 1));
    EXPECT_TRUE(IsOperDenied(1090, 1));
    EXPECT_TRUE(IsOperDenied(1245, 1));
    EXPECT_FALSE(IsOperDenied(1073, 1));
}

TEST_P(PermissionTest, AStoredRowForEitherNodeOfACommandOverridesTheDefault) {
    Grant(5, 14, "AAAAAAAAAAAAAAA");
    Grant(5, 16, "AAAAAAAAAAAAAAA");  // the second node of 1249
    Login(5);
    // Both nodes of 1249 deny by default and the row belongs to node 16 alone, so a default from
    // node 15 must not win over it.
    EXPECT_FALSE(IsOperDenied(1249, 1));
    // With 1073 and 1249 both opened the user counts as an administrator; with both closed, as in
    // the defaults test, he does not.
    EXPECT_TRUE(mdlSystem::IsAdministrator());
}

TEST_P(PermissionTest, OnlyTheOwnersRowsCount) {
    Grant(6, 10, "XXXXXXXXXXXXXXX");  // another user's row
    Login(5);
    EXPECT_FALSE(IsOperDenied(1221, 1));
}

TEST_P(PermissionTest, TemplateUserAndPermissionGroupDecide) {
    User(12, "模板", 0, 0);
    User(6, "李四", 101, 12);
    Exec("Insert Into Sys_PermGroup (ID, ParentID, Name) Values (101, 0, '营业员')");
    // Each possible source closes a different command: the template user 1221, the permission
    // group 1084 and his own rows 1090. The one that turns out denied tells whose rows were used.
    Grant(12, 10, "XAAAAAAAAAAAAAA");
    Grant(101, 11, "XAAAAAAAAAAAAAA");
    Grant(6, 12, "XAAAAAAAAAAAAAA");  // rows under his own id do not apply

    Login(6);  // borrows user 12's rights
    EXPECT_EQ(gPermUserID, 12);
    EXPECT_TRUE(gPermDict.Exists("12K1221"));
    EXPECT_FALSE(gPermDict.Exists("6K1221"));
    EXPECT_TRUE(IsOperDenied(1221, 1));
    EXPECT_FALSE(IsOperDenied(1084, 1));
    EXPECT_FALSE(IsOperDenied(1090, 1));

    gUsePermGroup = 1;  // follows permission group 101
    Login(6);
    EXPECT_EQ(gPermUserID, 101);
    EXPECT_FALSE(IsOperDenied(1221, 1));
    EXPECT_TRUE(IsOperDenied(1084, 1));
    // Neither 0 nor 1, so a value written by the call would show.
    int flag = -1;
    QString name;
    EXPECT_EQ(mdlSystem::GetPermTemplateUser(6, flag, name), 101);
    EXPECT_EQ(name, "营业员");
    EXPECT_EQ(flag, -1);  // left as the caller set it in permission-group mode

    // The user still has UserAuthID 12 at this point, but permission-group mode does not fall back
    // to the template.
    Exec("Update Sys_Users Set PermID=0 Where ID=6");  // no group: his own rights, template or not
    EXPECT_EQ(mdlSystem::GetPermTemplateUser(6), 6);

    gUsePermGroup = 0;
    gDBVer = 13;  // old account sets know no templates
    EXPECT_EQ(mdlSystem::GetPermTemplateUser(6), 6);
    gDBVer = 15;
    // The flag passed back is the IsTemp of the user asked for. The name stays empty because he
    // uses his own rights.
    Exec("Update Sys_Users Set IsTemp=1 Where ID=12");
    flag = -1;
    name.clear();
    EXPECT_EQ(mdlSystem::GetPermTemplateUser(12, flag, name), 12);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(mdlSystem::GetPermTemplateUser(404), 404);  // unknown user
}

TEST_P(PermissionTest, OwnerLookupSurvivesAnOlderUsersTable) {
    Exec("Drop Table Sys_Users");
    // This table has no PermID, UserAuthID or IsTemp column. The lookup must then settle on the
    // user's own id, and the login still builds the default rights.
    Exec("Create Table Sys_Users (ID Long, Name Text(50), ParentID Long)");
    Exec("Insert Into Sys_Users (ID, Name, ParentID) Values (5, '张三', 1)");
    EXPECT_EQ(mdlSystem::GetPermTemplateUser(5), 5);
    Login(5);
    EXPECT_TRUE(IsOperDenied(1073, 1));
    EXPECT_FALSE(IsOperDenied(1221, 1));
}

TEST_P(PermissionTest, DeniedCommandShowsTheMessage) {
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    Login(5);
    EXPECT_TRUE(mdlSystem::CheckOperPerm(1073, 1));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    const Ui::Question& q = prompts.Asked().front();
    EXPECT_EQ(q.text, QStringLiteral("用户张三没有对该操作的权限，请联系管理员为您开通权限！\r\r"
                                     "您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！"));
    EXPECT_EQ(q.icon, Ui::Icon::Warning);
    EXPECT_EQ(q.buttons, Ui::Buttons::Ok);
    EXPECT_EQ(q.title, Ui::AppTitle());
    // An allowed operation returns false and adds no message, so the count stays at one.
    EXPECT_FALSE(mdlSystem::CheckOperPerm(1221, 1));
    EXPECT_EQ(prompts.Asked().size(), 1u);
}

TEST_P(PermissionTest, ReportRights) {
    const QString refusal = QStringLiteral("用户张三没有对该报表查询的权限，请联系管理员为您开通权限！\r\r"
                                           "您也可以 单击 【文件】再选择【用户设置】或者【操作员管理】进行操作授权！");
    Ui::PromptScript prompts;
    // One answer for each refusal below: no row, a row with an empty list, and report 2.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);

    Login(5);  // no report row: every report refused
    EXPECT_FALSE(mdlSystem::CheckRptPerm(3));

    Grant(5, 100059, "|");
    Login(5);
    EXPECT_FALSE(mdlSystem::CheckRptPerm(3));

    // The numbers are matched whole between the bars: report 2 stays refused although 12 contains
    // the digit.
    Exec("Update Sys_Permission Set PermString='|3|12|' Where RoleID=100059");
    Login(5);
    EXPECT_TRUE(gPermDict.Exists("5K100059"));
    EXPECT_TRUE(mdlSystem::CheckRptPerm(3));
    EXPECT_TRUE(mdlSystem::CheckRptPerm(12));
    EXPECT_FALSE(mdlSystem::CheckRptPerm(2));
    ASSERT_EQ(prompts.Asked().size(), 3u);
    for (const auto& q : prompts.Asked()) {
        EXPECT_EQ(q.text, refusal);
        EXPECT_EQ(q.icon, Ui::Icon::Warning);
    }
}

TEST_P(PermissionTest, ReportDefaultFromTheFunctionTree) {
    // A node with the code 100059 supplies the default list of reports. The user's own row is
    // stored under that code and not under the node id 30, and it replaces the list, so report 7
    // is lost once 8 is granted.
    Role(30, 1, "100059", "|7|");
    Login(5);
    EXPECT_TRUE(mdlSystem::CheckRptPerm(7));
    Grant(5, 100059, "|8|");  // an own report row replaces the default
    Login(5);
    EXPECT_TRUE(mdlSystem::CheckRptPerm(8));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlSystem::CheckRptPerm(7));
}

TEST_P(PermissionTest, StoredRightOfAnotherUser) {
    User(6, "李四");
    Grant(6, 11, "AAAAXAAAAAAAAAA");
    // No Login comes first: the answer is read from the stored rows of the given user and not from
    // gPermDict.
    EXPECT_TRUE(mdlSystem::HasUserOperPerm(6, 1084, 1));
    EXPECT_FALSE(mdlSystem::HasUserOperPerm(6, 1084, 5));
    EXPECT_FALSE(mdlSystem::HasUserOperPerm(6, 1221, 1));  // only the node's default
    // Operation 0 gives false here, where IsOperDenied throws.
    EXPECT_FALSE(mdlSystem::HasUserOperPerm(6, 1084, 0));
    // Without a connection the right can't be confirmed, so the answer is no.
    gDbAdo.reset();
    EXPECT_FALSE(mdlSystem::HasUserOperPerm(6, 1084, 1));
}

TEST_P(PermissionTest, ARebuildThatCannotReadStoredRightsDeniesEveryCommand) {
    Grant(5, 14, "AAAAAAAAAAAAAAA");
    Login(5);
    // Shows that the stored row had opened 1073 before the table goes, so the denials below come
    // from the failed read.
    ASSERT_FALSE(IsOperDenied(1073, 1));
    Exec("Drop Table Sys_Permission");
    Login(5);  // the defaults alone would open 1221 and deny nothing of it
    EXPECT_TRUE(gPermDict.CommandRightsUnread);
    EXPECT_TRUE(IsOperDenied(1221, 1));
    // A command without an entry is normally allowed. The unread flag has to override that rule
    // too.
    EXPECT_TRUE(IsOperDenied(9999, 1));
    EXPECT_FALSE(gPermDict.Exists("5K100059"));
}

TEST_P(PermissionTest, WithoutEditionTopNodesTheWholeTreeIsReadAndALoopEnds) {
    // Without a top node the part of the other edition, 1500, is read as well. Folders 50 and 51
    // are each other's parent, so following them must stop by itself and must not count as a
    // failed read.
    gRoleStrIndex.clear();
    Role(50, 51, "0", "");  // two folders holding each other
    Role(51, 50, "0", "");
    Role(52, 51, "1600", "XXXXXXXXXXXXXXX");
    Grant(5, 13, "XAAAAAAAAAAAAAA");
    Login(5);
    EXPECT_TRUE(gPermDict.Exists("5K1600"));
    EXPECT_TRUE(gPermDict.Exists("5K1500"));
    EXPECT_TRUE(IsOperDenied(1245, 1));
    EXPECT_FALSE(gPermDict.CommandRightsUnread);
}

TEST_P(PermissionTest, BeforeAnyRebuildEverythingIsAllowedAndNoReport) {
    // SetUp has just put in an empty dictionary, so 1073 has no entry and its denying default is
    // not known yet.
    EXPECT_FALSE(IsOperDenied(1073, 1));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(mdlSystem::CheckRptPerm(1));
}

TEST(PropertyTabs, CommandIdOfATab) {
    // Any type with these three fields will do, so the test brings its own.
    struct Tab {
        int ID, ControlType, GridType;
    };
    const int saved = gSoftID;
    gSoftID = 59;
    // Control types 5 and 6 give 10000 plus the GridType: 10000 + 3101 = 13101.
    EXPECT_EQ(mdlSystem::GetPropPermId(Tab{4, 5, 3101}), 13101);
    EXPECT_EQ(mdlSystem::GetPropPermId(Tab{4, 6, 3101}), 13101);
    EXPECT_EQ(mdlSystem::GetPropPermId(Tab{4, 4, 3101}), 0);
    gSoftID = 82;
    // Under editions 82 and 38 the id is built from the tab instead: 200000 + 4 * 100 + 82 =
    // 200482, and below 200000 + 3 * 100 + 38 = 200338.
    EXPECT_EQ(mdlSystem::GetPropPermId(Tab{4, 4, 3101}), 200482);
    gSoftID = 38;
    EXPECT_EQ(mdlSystem::GetPropPermId(Tab{3, 5, 3101}), 200338);
    gSoftID = saved;
}

OSTREL_ON_EVERY_ENGINE(PermissionTest);

}  // namespace
