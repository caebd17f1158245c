#include "goods/GoodsQuery.h"

#include <gtest/gtest.h>

namespace {
const GoodsQuery::ListScope kAll{QStringLiteral("v_Pub_CJB"), {}, {}, QStringLiteral(" Order By OrderNo")};
}

TEST(GoodsQuery, ListSql) {
    GoodsQuery::ListScope group = kAll;
    group.nodeIds = QStringLiteral("5,6,2");
    GoodsQuery::ListScope limited = kAll;
    limited.groupFilter = QStringLiteral("GroupID In (3,5,0)");
    EXPECT_EQ(GoodsQuery::ListSql({}, kAll), QStringLiteral("Select * From v_Pub_CJB Where 1=1  Order By OrderNo"));
    EXPECT_EQ(GoodsQuery::ListSql(QStringLiteral("and Name like '%a%'"), kAll),
              QStringLiteral("Select * From v_Pub_CJB Where 1=1and Name like '%a%' Order By OrderNo"));
    EXPECT_EQ(GoodsQuery::ListSql(QStringLiteral("AND x=1"), kAll),
              QStringLiteral("Select * From v_Pub_CJB Where 1=1AND x=1 Order By OrderNo"));
    EXPECT_EQ(GoodsQuery::ListSql(QStringLiteral("Code like '%9%'"), group),
              QStringLiteral("Select * From v_Pub_CJB Where Code like '%9%' Order By OrderNo"));
    EXPECT_EQ(GoodsQuery::ListSql({}, group), QStringLiteral("Select * From v_Pub_CJB where GroupID In(5,6,2) Order By OrderNo"));
    EXPECT_EQ(GoodsQuery::ListSql({}, limited),
              QStringLiteral("Select * From v_Pub_CJB Where 1=1  and GroupID In (3,5,0) Order By OrderNo"));
    // The tree's id list is read as numbers only.
    group.nodeIds = QStringLiteral("5,1) Or (1=1");
    EXPECT_EQ(GoodsQuery::ListSql({}, group), QStringLiteral("Select * From v_Pub_CJB where GroupID In(5,0) Order By OrderNo"));
}

TEST(GoodsQuery, StockLimitModeRefusesAWideNodeAndKeepsTheGroupFilter) {
    GoodsQuery::ListScope limited = kAll;
    limited.groupFilter = QStringLiteral("GroupID In (3,5,0)");
    EXPECT_FALSE(GoodsQuery::StockLimitSql(kAll, 21, {}, {}));
    const std::optional<QString> twenty = GoodsQuery::StockLimitSql(limited, 20, QStringLiteral("'门市库'"), {});
    ASSERT_TRUE(twenty);
    EXPECT_EQ(*twenty, QStringLiteral("SELECT C.*, J.CLCode FROM v_PubCJB AS C INNER JOIN (Select CLCode From JXC_CKCJB  "
                                      "Where  ( DownAmount<>0 Or UpAmount<>0 )  And  CKName In ('门市库') Group By CLCode ) "
                                      "AS J ON C.Code = J.CLCode Where 1=1 and GroupID In (3,5,0)"));
    GoodsQuery::ListScope group = kAll;
    group.nodeIds = QStringLiteral("3");
    const std::optional<QString> byGroup = GoodsQuery::StockLimitSql(group, 40, {}, QStringLiteral(" Order By OrderNo"));
    ASSERT_TRUE(byGroup);
    EXPECT_TRUE(byGroup->endsWith(QStringLiteral("Where  DownAmount<>0 Or UpAmount<>0  Group By CLCode ) AS J ON C.Code = "
                                                 "J.CLCode Where  GroupID In(3) Order By OrderNo")))
        << byGroup->toStdString();
}

TEST(GoodsQuery, QueryBarConditions) {
    using Bar = GoodsQuery::QueryBar;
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
    EXPECT_EQ(GoodsQuery::PickerListSql(5), QStringLiteral("Select * From Pub_CJB where GroupID=5 Order By Code "));
    EXPECT_EQ(GoodsQuery::PickerListSql(1), QStringLiteral("Select * From Pub_CJB  Order By Code "));
    EXPECT_EQ(GoodsQuery::PickerListSql(0), GoodsQuery::PickerListSql(1));
    EXPECT_FALSE(GoodsQuery::PickerStockLimitSql(1, 21, {}));
    EXPECT_TRUE(GoodsQuery::PickerStockLimitSql(1, 20, {}));
    EXPECT_TRUE(GoodsQuery::PickerStockLimitSql(5, 30, {})->contains(QStringLiteral("Where  GroupID=5 Order By C.Code")));
}
