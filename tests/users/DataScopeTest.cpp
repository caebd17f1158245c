/*
 * Checks how stored group lists turn into SQL conditions that limit what a user sees. Grant writes
 * a Sys_Permission row whose RoleID is a table's base number plus an offset, and GetGroupFilterSql
 * turns its list into an In condition. These conditions follow the table at once, while the
 * warehouse list in gUserCKList is built at login and needs a new Login after a change. An empty
 * condition means no limit, so a failed or useless list has to end in something that matches no
 * group instead.
 */
#include "UsersFixture.h"

#include "users/DataScope.h"
#include "users/GroupPerm.h"

namespace {

using mdlSystem::GetGroupFilterSql;
using mdlSystem::GetUserGroupIds;

class DataScopeTest : public UsersDbTest {
protected:
    // User 5 sits in department 3, whose chain upwards is 3, 2, 1. The warehouses have an OrderNo
    // that differs from their ID order, and one name holds a quote, so sorting and quoting both
    // show in the results.
    void SetUp() override {
        UsersDbTest::SetUp();
        CreateUserTables();
        Exec("Insert Into Sys_Users (ID, Name, ParentID, IsGroup) Values (1, '所有用户', 0, 1)");
        User(5, "张三", 0, 0, 3);
        Exec("Insert Into Sys_UGroup (ID, ParentID, Name) Values (1, 0, '所有部门')");
        Exec("Insert Into Sys_UGroup (ID, ParentID, Name) Values (2, 1, '门市部')");
        Exec("Insert Into Sys_UGroup (ID, ParentID, Name) Values (3, 2, '少儿图书柜')");
        Exec("Create Table JXC_CK (ID Long, Name Text(50), OrderNo Long)");
        Exec("Insert Into JXC_CK (ID, Name, OrderNo) Values (1, 'A', 2)");
        Exec("Insert Into JXC_CK (ID, Name, OrderNo) Values (2, 'B', 1)");
        Exec("Insert Into JXC_CK (ID, Name, OrderNo) Values (3, '王''s 书库', 3)");
        Role(1, 0, "0", "");
        Role(10, 1, "1811", "AAAAAAAAAAAAAAA");
        Role(11, 1, "1084", "AAAAAAAAAAAAAAA");
    }
    // Puts the list into a real In clause, which proves that it is valid SQL as well as the right
    // text. In (Null) is valid too and matches no row.
    int WarehousesOf(const QString& list) {
        return db->Scalar(QStringLiteral("Select Count(*) From JXC_CK Where Name In (") + list + u')').toInt();
    }
};

// The lookup ignores letter case, and an unknown or empty table name gives 0, which
// GetUserGroupIds takes as no role base.
TEST(GroupTableKind, RoleBasesByTable) {
    const std::pair<const char*, int> cases[] = {
        {"JXC_CK", 102000}, {"jxc_ck", 102000}, {"Pub_CJB", 105000}, {"pub_vender", 110000},
        {"Pub_CusGroup", 120000}, {"Sys_UGroup", 130000}, {"HT_GCGroup", 140000}, {"Equipment", 150000},
        {"RS_Employee", 170000}, {"Hotel", 310000}, {"CY_Table", 320000}, {"HT_FileGroup", 330000},
        {"RS_DAB", 370000}, {"OA_FlowGroup", 380000}, {"GZ_ZTB", 175000}, {"YL_SP", 2740000}, {"Mem_Group", 0}, {"", 0},
    };
    for (const auto& [table, base] : cases) EXPECT_EQ(mdlSystem::GetGroupTableKind(table), base) << table;
}

TEST_P(DataScopeTest, AllowedIdsOfTheRightsOwner) {
    Login(5);
    EXPECT_EQ(GetUserGroupIds(120000, 0), "all");  // no row
    EXPECT_EQ(GetUserGroupIds(0, 0), "");          // no role base
    // The row id is the base plus the edition number in gSoftID: 120000 + 59 = 120059. The changes
    // below need no new login because the row is read on each call.
    Grant(5, 120059, "");
    EXPECT_EQ(GetUserGroupIds(120000, 0), "all");  // empty string
    Exec("Update Sys_Permission Set PermString='|' Where RoleID=120059");
    EXPECT_EQ(GetUserGroupIds(120000, 0), "");     // nothing checked
    Exec("Update Sys_Permission Set PermString='|3|7|12|' Where RoleID=120059");
    EXPECT_EQ(GetUserGroupIds(120000, 0), "3,7,12");
    Exec("Update Sys_Permission Set PermString='|3|1) Or (1=1|' Where RoleID=120059");
    EXPECT_EQ(GetUserGroupIds(120000, 0), "3");    // only whole numbers reach SQL
    // The row holds an entry, but no usable number. Returning an empty text here would lift the
    // limit, so the result is the id 0.
    Exec("Update Sys_Permission Set PermString='|x|' Where RoleID=120059");
    EXPECT_EQ(GetUserGroupIds(120000, 0), "0");    // limits instead of lifting the limit
}

TEST_P(DataScopeTest, GroupConditions) {
    Login(5);
    EXPECT_EQ(GetGroupFilterSql("Pub_CusGroup", "GroupID"), "");
    Grant(5, 120059, "|3|5|");
    // The 0 added to the list keeps records without a group visible to a limited user.
    EXPECT_EQ(GetGroupFilterSql("Pub_CusGroup", "GroupID"), "GroupID In (3,5,0)");
    EXPECT_EQ(GetGroupFilterSql("PUB_CUSTOMER", "GroupID"), "GroupID In (3,5,0)");
    // A list without bars is read as well: "7" gives the same result as "|7|" would.
    Grant(5, 110059, "7");
    EXPECT_EQ(GetGroupFilterSql("Pub_VenGroup", "ID"), "ID In (7,0)");
    Grant(5, 140082, "|9|");  // the contract list reads its own offset
    EXPECT_EQ(GetGroupFilterSql("HTB", "GroupID", 82), "GroupID In (9,0)");
    // Offset 0 falls back to the edition number and looks for 140059. That row does not exist, so
    // no condition results, although 140082 is stored.
    EXPECT_EQ(GetGroupFilterSql("HTB", "GroupID", 0), "");
    EXPECT_EQ(GetGroupFilterSql("Mem_Group", "GroupID"), "");
    EXPECT_EQ(GetGroupFilterSql("Pub_CusGroup", "C.GroupID"), "C.GroupID In (3,5,0)");
    EXPECT_EQ(GetGroupFilterSql("Pub_CusGroup", "GroupID) Or (1=1"), " In (3,5,0)");  // fails, never widens
    // A row with nothing checked gives no condition at all, the same as a missing row.
    Grant(5, 105059, "|");
    EXPECT_EQ(GetGroupFilterSql("Pub_CJGroup", "ID"), "");
}

TEST_P(DataScopeTest, TheConditionFiltersRowsOnTheEngine) {
    Login(5);
    Grant(5, 102059, "|2|");
    // The condition is ID In (2,0). No warehouse has ID 0, so one of the three rows is left.
    const QString where = GetGroupFilterSql("JXC_CK", "ID");
    EXPECT_EQ(db->Scalar("Select Count(*) From JXC_CK Where " + where).toInt(), 1);
}

TEST_P(DataScopeTest, TemplateUsersRowsLimitTheBorrower) {
    User(12, "模板");
    User(6, "李四", 0, 12);
    // User 6 has UserAuthID 12, so the list of user 12 decides. If his own row were read, the
    // result would hold 1 instead of 4.
    Grant(6, 120059, "|1|");
    Grant(12, 120059, "|4|");
    Login(6);
    EXPECT_EQ(GetGroupFilterSql("Pub_CusGroup", "GroupID"), "GroupID In (4,0)");
}

TEST_P(DataScopeTest, WarehouseList) {
    Login(5);  // no row: no limit
    EXPECT_EQ(gUserCKList, "");
    Grant(5, 102059, "|1|2|3|");
    Login(5);
    // B comes first because its OrderNo is 1. The quote inside the third name is doubled so that
    // the list can go straight into a statement.
    EXPECT_EQ(gUserCKList, "'B','A','王''s 书库'");
    EXPECT_EQ(WarehousesOf(gUserCKList), 3);
    Exec("Update Sys_Permission Set PermString='|8|9|' Where RoleID=102059");
    Login(5);  // ids of no warehouse limit to none
    // An empty text would mean no limit, so a list that names no existing warehouse becomes Null.
    EXPECT_EQ(gUserCKList, "Null");
    EXPECT_EQ(WarehousesOf(gUserCKList), 0);
}

TEST_P(DataScopeTest, AFailedWarehouseReadKeepsNoneOfTheLastUsersList) {
    User(6, "李四");
    Grant(6, 102059, "|1|");
    // User 6 leaves 'A' in the global list. When the next login can't read the warehouses, neither
    // that value nor an empty text may remain, because the first shows another user's warehouse
    // and the second shows all of them.
    Login(6);
    ASSERT_EQ(gUserCKList, "'A'");
    Grant(5, 102059, "|2|");
    Exec("Drop Table JXC_CK");
    Login(5);
    EXPECT_EQ(gUserCKList, "Null");
}

TEST_P(DataScopeTest, OwnRecordsCondition) {
    // The X stands at position 5 of the string for 1084, and losing that operation limits the user
    // to bills under his own name.
    Grant(5, 11, "AAAAXAAAAAAAAAA");
    Login(5);
    EXPECT_EQ(mdlSystem::GetBillManFilter(6082, 1084), "billman = '张三'");
    EXPECT_EQ(mdlSystem::GetBillManFilter(6082, 1221), "");  // no entry: may audit
    // The name is taken from gUserName at the time of the call, so no new login is needed. Its
    // quote is doubled for SQL.
    gUserName = QStringLiteral("O'Brien");
    EXPECT_EQ(mdlSystem::GetBillManFilter(6082, 1084), "billman = 'O''Brien'");
}

TEST_P(DataScopeTest, DepartmentScope) {
    Login(5);  // may use operation 5 of 1811: departments unlimited
    EXPECT_EQ(GetGroupFilterSql("Sys_UGroup", "ID"), "");
    // With operation 5 of 1811 denied, the user is held to his own department 3.
    Grant(5, 10, "AAAAXAAAAAAAAAA");
    Login(5);
    EXPECT_EQ(GetGroupFilterSql("Sys_UGroup", "ID"), "ID In (3,0)");
    // The last argument adds the departments above his own: 3 lies under 2, and 2 under 1.
    EXPECT_EQ(GetGroupFilterSql("Sys_UGroup", "ID", 0, 0, 1), "ID In (2,1,3,0)");
    Exec("Update Sys_Users Set GroupID=0 Where ID=5");
    EXPECT_EQ(GetGroupFilterSql("sys_ugroup", "ID"), "ID In (0,0)");  // no department: no group
    // The row for 130000 + 59 takes the place of the limit drawn from the user's department.
    Grant(5, 130059, "|2|");  // a stored list wins
    EXPECT_EQ(GetGroupFilterSql("Sys_UGroup", "ID"), "ID In (2,0)");
}

TEST(BillTypes, CommandOfTheBillWindow) {
    const std::pair<int, int> cases[] = {{1, 1221}, {3, 1084}, {41, 1084}, {48, 1084}, {5, 0}, {31, 1381},
                                         {81, 1085}, {2451, 1602}, {4704, 1424}, {0, 0}};
    // Several bill types share one command, such as 3, 41 and 48 with 1084. Types without a
    // command, here 5 and 0, give 0.
    for (const auto& [type, id] : cases) EXPECT_EQ(mdlSystem::GetMsgIdByOrderType(type), id) << type;
}

TEST_P(DataScopeTest, GroupRowsOfTheOperatorManager) {
    using mdlIndex::UserNodeChoice;
    Ui::PromptScript prompts;
    // Four answers for four messages: two refused saves and two successful ones. The loads below
    // add none, as the list at the end shows.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);

    EXPECT_FALSE(mdlIndex::SaveUserGroupPerm(std::nullopt, {"2K"}, 102000, 0));
    EXPECT_FALSE(mdlIndex::SaveUserGroupPerm(UserNodeChoice{"1K", true}, {"2K"}, 102000, 0));
    EXPECT_EQ(db->Scalar("Select Count(*) From Sys_Permission").toInt(), 0);

    const UserNodeChoice zhang{"5K", false};
    // A group node gives no value, while a user without a stored row gives an empty set. The
    // caller can tell the two apart.
    EXPECT_FALSE(mdlIndex::LoadUserGroupPerm(UserNodeChoice{"1K", true}, 102000, 0).has_value());
    EXPECT_EQ(mdlIndex::LoadUserGroupPerm(zhang, 102000, 0), QSet<int>());

    EXPECT_TRUE(mdlIndex::SaveUserGroupPerm(zhang, {"3K", "1K"}, 102000, 0));
    // The K is cut from each node key and the order given is kept. Offset 0 again means the
    // edition: 102000 + 59.
    EXPECT_EQ(db->Scalar("Select PermString From Sys_Permission Where UserID=5 And RoleID=102059").toString(), "|3|1|");
    EXPECT_EQ(mdlIndex::LoadUserGroupPerm(zhang, 102000, 0), (QSet<int>{1, 3}));
    // The save also updates the dictionary in memory, without a new login.
    EXPECT_EQ(gPermDict.Find("5K102059")->PermString, "|3|1|");

    EXPECT_TRUE(mdlIndex::SaveUserGroupPerm(zhang, {}, 102000, 0));  // rewritten, nothing checked
    EXPECT_EQ(db->Scalar("Select Count(*) From Sys_Permission").toInt(), 1);
    Login(5);
    EXPECT_EQ(GetUserGroupIds(102000, 0), "");  // every group
    EXPECT_EQ(gUserCKList, "");

    const QStringList asked = prompts.AskedTexts();
    EXPECT_EQ(asked, (QStringList{"请选定要保存的用户！", "请选定要授权的用户", "已经成功保存！", "已经成功保存！"}));
}

TEST_P(DataScopeTest, LoadUserPermByRoleReadsTheUsersOwnRow) {
    User(12, "模板");
    User(6, "李四", 0, 12);
    Grant(6, 120059, "|1|");
    Login(6);
    // The login borrowed the rights of user 12, yet this loads the row of user 6 himself and files
    // it under his own id.
    mdlSystem::LoadUserPermByRole(120000, 6);
    EXPECT_EQ(gPermDict.Find("6K120059")->PermString, "|1|");
    mdlSystem::LoadUserPermByRole(110000, 6);  // no row: nothing changes
    EXPECT_FALSE(gPermDict.Exists("6K110059"));
}

OSTREL_ON_EVERY_ENGINE(DataScopeTest);

}  // namespace
