// The list statements, as text and run on each engine over the demo shop.
#include "ListRows.h"
#include "recordlist/ListNavigation.h"
#include "recordlist/ListStatement.h"
#include "support/DemoShop.h"

namespace {

class ListStatementTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
    static QStringList Ids(const QString& sql) { return ListedIds(sql); }
    static ListStatement::Input Customers() {
        ListStatement::Input in;
        in.tableName = "Pub_Customer";
        in.tableGroup = "Pub_CusGroup";
        in.parentKey = "GroupID";
        return in;
    }
};

TEST_P(ListStatementTest, ACustomerListJoinsItsGroupsAndNamesThem) {
    ListStatement::Input in = Customers();
    in.sortSql = " Order By M.Code";
    const QString sql = ListStatement::Build(in);
    EXPECT_EQ(sql, "Select  * From (Select G.Code As GroupCode,G.Name As GroupName, M.* From Pub_Customer As M "
                   "Left Join Pub_CusGroup As G On G.ID=M.GroupID ) As M  Where 1=1 Order By M.Code");
    const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    ASSERT_TRUE(rs) << gDbAdo->LastErrorText().toStdString();
    EXPECT_EQ(rs->RecordCount(), 30);
    rs->MoveFirst();
    EXPECT_EQ(rs->Value("Code").toString(), "C001");
    EXPECT_EQ(rs->Value("GroupName").toString(), "中小学");
}

TEST_P(ListStatementTest, BodiesOnEachEngine) {
    struct Case {
        const char* name;
        std::function<void(ListStatement::Input&)> set;
        const char* bodyPart;  // text the statement holds
        QStringList ids;       // what it lists; empty: all 30
    };
    const Case cases[] = {
        {"selected groups", [](auto& in) { in.nodeIndexs = "3,4,2"; }, "GroupID In (3,4,2)",
         {"1", "4", "5", "6", "7", "10", "11", "12", "13", "19", "20", "21", "22", "23", "27", "28", "29", "30"}},
        {"a condition replaces the groups", [](auto& in) { in.nodeIndexs = "5"; in.condition = "Area ='滨江区' and GroupID=3"; },
         "Where Area ='滨江区'", {"5", "10", "21"}},
        {"a leading and gets 1=1", [](auto& in) { in.condition = " and Code='C002'"; }, " 1=1 and Code='C002'", {"2"}},
        {"groups then the fixed condition", [](auto& in) { in.nodeIndexs = "5"; in.sqlCont = "Area='西湖区'"; },
         "GroupID In (5) and Area='西湖区'", {"2"}},
        {"the restriction last", [](auto& in) { in.sqlCont = "Area='上城区'"; in.restriction = "GroupID In (5,0)"; },
         "and Area='上城区' and GroupID In (5,0)", {"9", "26"}},
        {"an or of the condition keeps to the rights",
         [](auto& in) { in.condition = "Code='C001' or Code='C002'"; in.restriction = "GroupID In (5,0)"; },
         "(Code='C001' or Code='C002') and GroupID In (5,0)", {"2"}},
        {"a quoted # stays text, a date literal is a date",
         [](auto& in) { in.condition = "Name <> 'A#1#' and #2026-01-01# < #2026-12-31# and Code='C003'"; }, "'A#1#'", {"3"}},
        {"a whole statement keeps the fixed condition",
         [](auto& in) { in.condition = "Select * From Pub_Customer Where Area='拱墅区'"; in.sqlCont = "GroupID=1"; },
         "Select * From (Select * From Pub_Customer", {"3", "15"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListStatement::Input in = Customers();
        c.set(in);
        const QString sql = ListStatement::Build(in);
        EXPECT_TRUE(sql.contains(QString::fromUtf8(c.bodyPart))) << sql.toStdString();
        QStringList ids = Ids(sql);
        ids.sort();
        QStringList expected = c.ids;
        expected.sort();
        EXPECT_EQ(ids, expected);
    }
}

TEST_P(ListStatementTest, ARowLimitTakesTheNewestRows) {
    ListStatement::Input members;
    members.tableName = "Member";
    members.rowLimit = 3;
    EXPECT_EQ(ListStatement::Build(members), "Select Top 3 * From Member Where 1=1 Order By ID desc");
    EXPECT_EQ(Ids(ListStatement::Build(members)), QStringList({"50", "49", "48"}));

    // Joined, the limit only orders: every row, the newest first.
    ListStatement::Input customers = Customers();
    customers.rowLimit = 50;
    const QString joined = ListStatement::Build(customers);
    EXPECT_FALSE(joined.contains("Top"));
    EXPECT_TRUE(joined.endsWith(" Order By M.ID desc"));
    EXPECT_EQ(Ids(joined).first(), "30");
}

TEST_P(ListStatementTest, PagesReadTheWholeListOnceInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(ListStatement::Input&)> set;
        bool uniqueOrder;  // false: only the rows, not their order, are Build's
    };
    const Case cases[] = {
        {"the joined list", [](auto&) {}, true},
        {"sorted by a repeated value", [](auto& in) { in.sortSql = " Order By M.Area Desc"; }, false},
        {"a condition on the group's name", [](auto& in) { in.condition = "GroupName='学校' or GroupName='中小学'"; }, true},
        {"groups, a fixed condition and the rights",
         [](auto& in) { in.nodeIndexs = "2,3,4"; in.sqlCont = "Area<>'滨江区'"; in.restriction = "GroupID In (3,0)"; }, true},
        {"a row limit", [](auto& in) { in.rowLimit = 12; }, true},
        {"a row limit without the join", [](auto& in) { in.tableGroup.clear(); in.rowLimit = 12; }, true},
        {"a whole statement", [](auto& in) { in.condition = "Select * From Pub_Customer Where GroupID=3 Order By ID"; }, true},
        {"a whole statement and the rights",
         [](auto& in) { in.condition = "Select * From Pub_Customer Order By ID"; in.restriction = "GroupID In (1,0)"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListStatement::Input in = Customers();
        c.set(in);
        QStringList whole = Ids(ListStatement::Build(in));
        if (in.rowLimit > 0) whole = whole.mid(0, in.rowLimit);
        ASSERT_FALSE(whole.isEmpty());
        const int counted = gDbAdo->Scalar(ListStatement::CountSql(in)).toInt();
        EXPECT_EQ(std::min(counted, in.rowLimit > 0 ? in.rowLimit : counted), whole.size())
            << ListStatement::CountSql(in).toStdString();
        QStringList paged;
        for (int offset = 0; offset < whole.size(); offset += 7)
            paged += Ids(ListStatement::PageSql(in, offset, std::min(7, int(whole.size()) - offset)));
        // In the order of the ids, each page after the last id of the one before.
        if (!ListStatement::PageAfterSql(in, 0, 7).isEmpty()) {
            QStringList keyed = Ids(ListStatement::PageSql(in, 0, 7));
            while (!keyed.isEmpty() && keyed.size() < whole.size()) {
                const QStringList page = Ids(ListStatement::PageAfterSql(in, keyed.last().toLongLong(),
                                                                         std::min(7, int(whole.size() - keyed.size()))));
                if (page.isEmpty()) break;
                keyed += page;
            }
            EXPECT_EQ(keyed, whole);
        }
        if (!c.uniqueOrder) {
            EXPECT_EQ(QSet<QString>(paged.begin(), paged.end()).size(), paged.size());  // no row on two pages
            paged.sort();
            whole.sort();
        }
        EXPECT_EQ(paged, whole);
    }
    // Only the order of the ids alone reads after an id.
    ListStatement::Input sorted = Customers();
    sorted.sortSql = " Order By M.Area, M.ID";
    EXPECT_TRUE(ListStatement::PageAfterSql(sorted, 5, 7).isEmpty());
}

TEST_P(ListStatementTest, AnUpperCaseAndIsLeftAsItIsAndTheStatementFails) {
    ListStatement::Input in = Customers();
    in.condition = "AND Code='C002'";
    EXPECT_FALSE(gDbAdo->OpenRecordset(ListStatement::Build(in)));
}

TEST_P(ListStatementTest, NavigationValuesStayOneQuotedValue) {
    ListNavigation::Click click;
    click.nodeKey = "25K25001C";
    click.listField = "Area";
    click.nodeText = "西湖区' Or '1'='1";
    click.parentKey = "GroupID";
    ListStatement::Input in = Customers();
    in.condition = ListNavigation::Condition(click);
    EXPECT_TRUE(Ids(ListStatement::Build(in)).isEmpty());
    click.nodeText = "西湖区";
    click.sqlUnion = 1;
    click.nodeIndexs = "3";
    in.condition = ListNavigation::Condition(click);
    QStringList ids = Ids(ListStatement::Build(in));
    ids.sort();
    EXPECT_EQ(ids, QStringList({"1", "20", "4"}));
}

OSTREL_ON_EVERY_ENGINE(ListStatementTest);

}  // namespace
