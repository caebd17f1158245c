/*
 * Checks how warehouses are loaded into gCKDict and how the stock text of a goods line is put
 * together from warehouses and cached balances. SetUp empties the shared dictionary and writes the
 * rows, and the tests then call mdlMtl with a line that has just a code and a name. The text is
 * also kept in that line, which is what a later call without refresh returns.
 */
#include "StockDb.h"
#include "bills/MoneyLiteral.h"
#include "stock/StockInfo.h"

namespace {

class StockInfoTest : public StockDbTest {
protected:
    void SetUp() override {
        StockDbTest::SetUp();
        // The dictionary is global, so entries left from another test's database must not count
        // here.
        gCKDict.RemoveAll();
        // The template has 总仓; the shop adds two more, listed by OrderNo.
        Exec("Insert Into JXC_CK (ID, ParentID, Code, Name, OrderNo) Values (2, 0, '02', '门市库', 0)");
        Exec("Insert Into JXC_CK (ID, ParentID, Code, Name, OrderNo) Values (3, 0, '03', '退货库', 3)");
        // The four balances cover the cases of the text: positive and negative ones are listed, a
        // zero and a name absent from JXC_CK are not.
        Cache(1, "总仓", "A01", 12.5);
        Cache(2, "门市库", "A01", -2);
        Cache(3, "退货库", "A01", 0);
        Cache(4, "旧库", "A01", 7);  // no longer a warehouse
    }
    void TearDown() override {
        gCKDict.RemoveAll();
        StockDbTest::TearDown();
    }
    void Cache(int id, const char* ck, const char* code, double amount) {
        Exec(QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount) Values (%1, %2, %3, %4)")
                 .arg(id)
                 .arg(Sql::Text(QString::fromUtf8(ck)), Sql::Text(QString::fromUtf8(code)))
                 .arg(amount));
    }
    // Hides the base class's Goods, which inserts a record. This one only makes a line in memory,
    // whose name goes into the text as given.
    static clsMtl Goods(const char* code) {
        clsMtl m;
        m.Code = QString::fromLatin1(code);
        m.Name = QStringLiteral("围城");
        return m;
    }
};

TEST_P(StockInfoTest, TheWarehousesLoadInTheirOrder) {
    mdlMtl::InitCKInfo();
    ASSERT_EQ(gCKDict.Count(), 3);
    // OrderNo 0 puts the warehouse with ID 2 in front. The key is the name with K appended.
    EXPECT_EQ(gCKDict.begin()->first, QStringLiteral("门市库K"));
    EXPECT_EQ(gCKDict.Item(QStringLiteral("总仓K")).Code, QStringLiteral("01"));
}

TEST_P(StockInfoTest, TheTextListsEveryWarehouseWithStock) {
    clsMtl line = Goods("A01");
    const QString text = mdlMtl::GetCKAmountText(line, true);
    EXPECT_TRUE(text.startsWith(QStringLiteral("A01|围城\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("仓库:总仓|当前库存：12.5\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("仓库:门市库|当前库存：-2\r\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("退货库")));
    EXPECT_FALSE(text.contains(QStringLiteral("旧库")));
    // One line end for the head and one for each of the two warehouses listed.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 3);
    EXPECT_EQ(line.CKAmountInfo, text);

    clsMtl none = Goods("B02");
    EXPECT_EQ(mdlMtl::GetCKAmountText(none, true), QStringLiteral("B02|围城\r\n"));
}

TEST_P(StockInfoTest, WithoutRefreshTheKeptTextStands) {
    clsMtl line = Goods("A01");
    const QString first = mdlMtl::GetCKAmountText(line, false);
    // The stored balance changes under the kept text; a fresh read would say 1 instead of 12.5.
    Exec("Update JXC_CKCJB Set Amount = 1 Where CKName = '总仓'");
    EXPECT_EQ(mdlMtl::GetCKAmountText(line, false), first);
    EXPECT_TRUE(mdlMtl::GetCKAmountText(line, true).contains(QStringLiteral("总仓|当前库存：1\r\n")));
}

TEST_P(StockInfoTest, TheBatchFormListsEachBatch) {
    Exec("Insert Into JXC_CKCJBPH (ID, CKName, CLCode, PiHao, Amount) Values (1, '总仓', 'A01', 'P2026', 4)");
    clsMtl line = Goods("A01");
    // The amount is the batch's 4, not the 12.5 cached for the warehouse, and warehouses without
    // batch rows do not appear.
    EXPECT_EQ(mdlMtl::GetCKAmountInfo(line, true, 1), QStringLiteral("A01|围城\r\n仓库:总仓|批号:P2026|当前库存：4\r\n"));
    // A batch text with rows is what the tip shows.
    EXPECT_EQ(mdlMtl::GetCKAmountText(line, false), line.CKPHAmountInfo);
}

TEST_P(StockInfoTest, NoWarehouseGivesTheHeadLineOnly) {
    // The cache rows stay, so the result shows that balances alone list nothing.
    Exec("Delete From JXC_CK");
    clsMtl line = Goods("A01");
    EXPECT_EQ(mdlMtl::GetCKAmountText(line, true), QStringLiteral("A01|围城\r\n"));
}

OSTREL_ON_EVERY_ENGINE(StockInfoTest);

}  // namespace
