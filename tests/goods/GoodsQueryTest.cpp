/*
 * Checks the SQL that GoodsQuery builds in two ways. The parameterised tests run each statement
 * through gDbAdo and compare the number of rows listed with a count taken from the tables by a
 * separately written statement. The plain tests need no database and compare the text, or whether
 * a statement is built at all. Many tests start from a copy of kAll and then narrow it by nodeIds
 * or groupFilter.
 */
#include "GoodsFixture.h"
#include "goods/GoodsQuery.h"

namespace {
// The order clause brings its own leading blank, because it is joined directly to what precedes
// it, as in "GroupID In(5,0) Order By OrderNo".
const GoodsQuery::ListScope kAll{QStringLiteral("v_Pub_CJB"), {}, {}, QStringLiteral(" Order By OrderNo")};
}

// The built statements run on the demo shop: each lists the goods its
// condition and scope name, and the tree's ids are read as numbers only.
class GoodsQueryTest : public GoodsTest {
protected:
    // A statement that fails gives -1, a number no count can equal, so comparisons such as ">= 0"
    // also tell a failed run from an empty list.
    int Listed(const QString& sql) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
        EXPECT_TRUE(rs) << sql.toStdString() << ": " << gDbAdo->LastErrorText().toStdString();
        return rs ? rs->RecordCount() : -1;
    }
    // The condition goes into the statement as it stands, so "1=1" counts the whole table. It
    // reads Pub_CJB itself, which keeps the expected number independent of GoodsQuery.
    int Count(const QString& where) { return Value(QStringLiteral("Select Count(*) From Pub_CJB Where ") + where).toInt(); }
};

TEST_P(GoodsQueryTest, ListStatementsRunOnTheEngine) {
    GoodsQuery::ListScope group = kAll;
    group.nodeIds = QStringLiteral("5,6,2");
    GoodsQuery::ListScope limited = kAll;
    limited.groupFilter = QStringLiteral("GroupID In (3,5,0)");
    const int all = Count(QStringLiteral("1=1"));
    // On an almost empty table the cases below could agree at zero rows and prove nothing.
    ASSERT_GT(all, 10);
    const struct {
        QString condition;
        GoodsQuery::ListScope scope;
        int rows;
    } cases[] = {
        {{}, kAll, all},
        // The advanced query's condition: clauses that each begin with "and".
        {QStringLiteral("and Name like '%围城%'"), kAll, Count(QStringLiteral("Name Like '%围城%'"))},
        {QStringLiteral("AND SalePrice>=30 and SalePrice<=40"), kAll, Count(QStringLiteral("SalePrice>=30 And SalePrice<=40"))},
        {QStringLiteral("Code like '%9%'"), group, Count(QStringLiteral("Code Like '%9%'"))},
        {{}, group, Count(QStringLiteral("GroupID In (5,6,2)"))},
        {{}, limited, Count(QStringLiteral("GroupID In (3,5,0)"))},
        {QStringLiteral("and Name like '%围城%'"), limited, Count(QStringLiteral("Name Like '%围城%' And GroupID In (3,5,0)"))},
    };
    // A condition replaces the chosen nodes: the case with nodes 5,6,2 expects each goods whose
    // code holds a 9, whatever its group. A groupFilter stays in force beside a condition, as the
    // last case shows.
    for (const auto& c : cases) {
        const QString sql = GoodsQuery::ListSql(c.condition, c.scope);
        EXPECT_EQ(Listed(sql), c.rows) << sql.toStdString();
    }
    // Without a match here, the 围城 cases above would pass by comparing 0 with 0.
    EXPECT_GT(Count(QStringLiteral("Name Like '%围城%'")), 0);
    // The list is split at its comma: "5" stays 5, while "1) Or (1=1" is no number and becomes 0,
    // which gives In(5,0).
    group.nodeIds = QStringLiteral("5,1) Or (1=1");
    EXPECT_EQ(GoodsQuery::ListSql({}, group), QStringLiteral("Select ID From v_Pub_CJB where GroupID In(5,0) Order By OrderNo"));
    EXPECT_EQ(Listed(GoodsQuery::ListSql({}, group)), Count(QStringLiteral("GroupID In (5,0)")));
}

TEST_P(GoodsQueryTest, StockLimitAndPickerStatementsRunOnTheEngine) {
    GoodsQuery::ListScope limited = kAll;
    limited.groupFilter = QStringLiteral("GroupID In (3,5,0)");
    const std::optional<QString> counter = GoodsQuery::StockLimitSql(limited, 20, QStringLiteral("'门市库'"), {});
    ASSERT_TRUE(counter);
    // The built statement groups the limit rows by goods code, while this counts the rows
    // themselves. The two agree as long as no goods has two limit rows in 门市库.
    EXPECT_EQ(Listed(*counter), Value(QStringLiteral("Select Count(*) From JXC_CKCJB K Inner Join Pub_CJB C On C.Code = "
                                                     "K.CLCode Where K.CKName = '门市库' And (K.DownAmount<>0 Or "
                                                     "K.UpAmount<>0) And C.GroupID In (3,5,0)"))
                                    .toInt());
    GoodsQuery::ListScope group = kAll;
    group.nodeIds = QStringLiteral("3");
    const std::optional<QString> byGroup = GoodsQuery::StockLimitSql(group, 40, {}, QStringLiteral(" Order By OrderNo"));
    ASSERT_TRUE(byGroup);
    // Only a successful run is asked for here, since Listed gives -1 on failure.
    EXPECT_GE(Listed(*byGroup), 0);
    EXPECT_EQ(Listed(GoodsQuery::PickerListSql(5)), Count(QStringLiteral("GroupID=5")));
    EXPECT_EQ(Listed(GoodsQuery::PickerListSql(1)), Count(QStringLiteral("1=1")));
    EXPECT_GT(Listed(*GoodsQuery::PickerStockLimitSql(1, 20, QStringLiteral("'门市库'"))), 0);
    EXPECT_GE(Listed(*GoodsQuery::PickerStockLimitSql(5, 30, {})), 0);
}

// TEST_P bodies run only through an instantiation. The tests below use the separate suite name
// GoodsQuery, as GoogleTest does not let TEST and TEST_P share a suite.
OSTREL_ON_EVERY_ENGINE(GoodsQueryTest);

TEST(GoodsQuery, StockLimitModeRefusesAWideNodeAndKeepsTheGroupFilter) {
    GoodsQuery::ListScope limited = kAll;
    limited.groupFilter = QStringLiteral("GroupID In (3,5,0)");
    // Without node ids a count of 21 is refused and 20 is accepted. With node ids even 40 passes,
    // as the last part of this test shows.
    EXPECT_FALSE(GoodsQuery::StockLimitSql(kAll, 21, {}, {}));
    const std::optional<QString> twenty = GoodsQuery::StockLimitSql(limited, 20, QStringLiteral("'门市库'"), {});
    ASSERT_TRUE(twenty);
    // With no node ids the outer condition starts at 1=1, so the filter's "and" has something on
    // its left. The double blanks belong to the compared text.
    EXPECT_EQ(*twenty, QStringLiteral("SELECT C.ID FROM v_PubCJB AS C INNER JOIN (Select CLCode From JXC_CKCJB  "
                                      "Where  ( DownAmount<>0 Or UpAmount<>0 )  And  CKName In ('门市库') Group By CLCode ) "
                                      "AS J ON C.Code = J.CLCode Where 1=1 and GroupID In (3,5,0)"));
    GoodsQuery::ListScope group = kAll;
    group.nodeIds = QStringLiteral("3");
    const std::optional<QString> byGroup = GoodsQuery::StockLimitSql(group, 40, {}, QStringLiteral(" Order By OrderNo"));
    ASSERT_TRUE(byGroup);
    // An empty warehouse list drops the CKName clause together with the brackets around the limit
    // test.
    EXPECT_TRUE(byGroup->endsWith(QStringLiteral("Where  DownAmount<>0 Or UpAmount<>0  Group By CLCode ) AS J ON C.Code = "
                                                 "J.CLCode Where  GroupID In(3) Order By OrderNo")))
        << byGroup->toStdString();
}

TEST(GoodsQuery, QueryBarConditions) {
    using Bar = GoodsQuery::QueryBar;
    // Kind 1 compares text and kind 0 compares dates. Empty text, 所有, an empty field or a field
    // name with a semicolon gives no condition. In "O'Brien 50%" the quote is doubled and the
    // percent sign bracketed, so both match literally. MemCardType takes its number from the last
    // member, not the caption: 3 stays 3, while "2 or 1=1" is no number and gives 0. Dates cover
    // whole days, from 00:00:00 on the first to 23:59:59 on the last.
    const struct {
        Bar bar;
        const char* condition;
    } cases[] = {
        {{1, "Name", {}, {}, true, "所有", {}}, ""},
        {{1, "Name", {}, {}, true, "", {}}, ""},
        {{1, "", {}, {}, true, "围城", {}}, ""},
        {{1, "Name", {}, {}, true, "围城", {}}, "Name like '%围城%'"},
        {{1, "Name", {}, {}, false, "O'Brien 50%", {}}, "Name like '%O''Brien 50[%]%'"},
        {{1, "MemCardType", {}, {}, true, "金卡", QStringLiteral("2 or 1=1")}, "MemCardType=0"},
        {{1, "MemCardType", {}, {}, true, "金卡", 3}, "MemCardType=3"},
        {{1, "Name;Drop", {}, {}, true, "x", {}}, ""},
        {{0, "BookInDate", QDate(2026, 1, 5), QDate(2026, 2, 1), true, "", {}},
         " BookInDate>= #2026-01-05 00:00:00# And BookInDate<=#2026-02-01 23:59:59# "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoodsQuery::QueryCondition(c.bar), QString::fromUtf8(c.condition)) << c.condition;
}

TEST(GoodsQuery, PickerLists) {
    EXPECT_EQ(GoodsQuery::PickerListSql(5), QStringLiteral("Select ID From Pub_CJB where GroupID=5 Order By Code "));
    EXPECT_EQ(GoodsQuery::PickerListSql(1), QStringLiteral("Select ID From Pub_CJB  Order By Code "));
    // Ids 0 and 1 both list every group, so neither adds a where clause.
    EXPECT_EQ(GoodsQuery::PickerListSql(0), GoodsQuery::PickerListSql(1));
    EXPECT_FALSE(GoodsQuery::PickerStockLimitSql(1, 21, {}));
    EXPECT_TRUE(GoodsQuery::PickerStockLimitSql(1, 20, {}));
    // Group 5 is named directly, so a count of 30 is accepted where id 1 is refused at 21.
    EXPECT_TRUE(GoodsQuery::PickerStockLimitSql(5, 30, {})->contains(QStringLiteral("Where  GroupID=5 Order By C.Code")));
}
