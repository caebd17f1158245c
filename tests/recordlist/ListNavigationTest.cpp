// The navigation lists: the conditions of their clicks, and the lists as
// the demo shop's customer list shows them.
#include "ListFixture.h"

#include "platform/treeview/TreeView.h"
#include "recordlist/ListNavigation.h"

namespace {

// Needs no database. It has a suite name of its own because googletest does not allow plain TEST
// cases in a suite that uses a fixture class.
TEST(ListNavigationConditionTest, ConditionsOfClicks) {
    struct Case {
        const char* name;
        const char* key;
        const char* field;
        const char* table;
        int sqlUnion;
        const char* groups;
        const char* condition;
    };
    // The shape of the key decides: a value node such as 25K25001C compares the field with the
    // node text, a bare list key gives 1=1, and any other key gives nothing, even with groups
    // selected. Groups count only when sqlUnion is 1, so the list row with group 3 and sqlUnion 0
    // stays 1=1. The double space before And is part of the expected text.
    const Case cases[] = {
        {"a value", "25K25001C", "Area", "Pub_Customer", 0, "", "Area ='西湖区'"},
        {"equipment departments", "26K26001C", "DEPARTMENT", "EquipMent", 0, "", "UseDepartMent ='西湖区'"},
        {"employee departments", "26K26001C", "Department", "RS_Employee", 0, "", "NewDepartMent ='西湖区'"},
        {"another table's department", "26K26001C", "Department", "Pub_Customer", 0, "", "Department ='西湖区'"},
        {"a list", "25K", "", "Pub_Customer", 0, "3", "1=1"},
        {"combined with groups", "25K25001C", "Area", "Pub_Customer", 1, "3,4", "Area ='西湖区'  And GroupID In (3,4)"},
        {"combined without groups", "25K25001C", "Area", "Pub_Customer", 1, "", "Area ='西湖区'"},
        {"a list combined", "25K", "", "Pub_Customer", 1, "5", "1=1  And GroupID In (5)"},
        {"any other node", "25K\rT", "", "Pub_Customer", 1, "5", ""},
    };
    for (const Case& c : cases) {
        ListNavigation::Click click;
        click.nodeKey = QString::fromUtf8(c.key);
        click.listField = QString::fromUtf8(c.field);
        // The same text serves all cases, so differences between the conditions come from the key,
        // field, table and groups.
        click.nodeText = QStringLiteral("西湖区");
        click.tableName = QString::fromUtf8(c.table);
        click.sqlUnion = c.sqlUnion;
        click.parentKey = QStringLiteral("GroupID");
        click.nodeIndexs = QString::fromUtf8(c.groups);
        EXPECT_EQ(ListNavigation::Condition(click), QString::fromUtf8(c.condition)) << c.name;
    }
}

class ListNavigationTest : public ListFixture {};

TEST_P(ListNavigationTest, ListsWithTheirValues) {
    // Two lists are added beside list 25: one with a proper source table, and one whose source
    // name carries a second statement.
    Exec("Insert Into Pub_TypeList (ID, Code, Name, GridType, tblName, OrderNo) Values (90, 'MemGrade', '会员等级', 12, 'Mem_Grade', 1)");
    Exec("Insert Into Pub_TypeList (ID, Code, Name, GridType, tblName, OrderNo) Values (91, 'X', '坏表', 12, 'Mem_Grade;Drop Table Member', 2)");
    TreeView tree;
    // The tree is filled without a list window. The ids arrive as comma-separated text.
    ListNavigation::LoadNavigate(tree, *gDbAdo, "90,25,91");
    ASSERT_NE(tree.Find("25K"), nullptr);
    EXPECT_EQ(tree.Find("25K")->Tag.toString(), "Area");
    EXPECT_EQ(tree.Find("25K")->Children(), 5);
    EXPECT_EQ(tree.Find("25K25001C")->Text(), "西湖区");
    EXPECT_EQ(tree.Find("90K")->Children(), 4);
    // A source that is no table of the account set gives no values.
    EXPECT_EQ(tree.Find("91K")->Children(), 0);
    // The members are still there, so the statement inside the source name of list 91 was not run.
    EXPECT_EQ(Count("Select Count(*) From Member"), 50);

    // No lists: the tree keeps what it shows.
    ListNavigation::LoadNavigate(tree, *gDbAdo, "");
    // Three list nodes, five values under list 25 and four under list 90 make 12. List 91 adds
    // only its own node.
    EXPECT_EQ(tree.Count(), 3 + 5 + 4);
}

OSTREL_ON_EVERY_ENGINE(ListNavigationTest);

}  // namespace
