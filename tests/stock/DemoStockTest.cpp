/*
 * Checks that the demo data set is consistent in itself: its goods, its bill lines and the cached
 * balance of each warehouse. Most checks are queries that select the offending rows, so an empty
 * list is the good result. Each test loads the data into its own database. The warehouse
 * dictionary is a global and is emptied before and after, so that no entry outlives the database
 * it came from.
 */
#include "StockDb.h"
#include "bills/MoneyLiteral.h"
#include "stock/GoodsLookups.h"
#include "stock/StockInfo.h"

namespace {

class DemoStockTest : public StockDbTest {
protected:
    void SetUp() override {
        StockDbTest::SetUp();
        ASSERT_TRUE(TestDb::LoadData(db.Link(), QStringLiteral("demo")));
        gCKDict.RemoveAll();
    }
    void TearDown() override {
        gCKDict.RemoveAll();
        StockDbTest::TearDown();
    }
    QStringList Texts(const QString& sql) {
        QStringList texts;
        const RecordsetPtr rs = db->OpenRecordset(sql);
        // A failed query also yields an empty list, which the callers would take for success, so
        // the failure is reported here.
        EXPECT_TRUE(rs) << sql.toStdString();
        for (; rs && !rs->IsEOF(); rs->MoveNext()) texts << rs->Value(0).toString();
        return texts;
    }
};

bool IsIsbn13(const QString& code) {
    if (code.size() != 13 || !code.startsWith(QStringLiteral("978"))) return false;
    int sum = 0;
    // Digits weigh 1 and 3 in turn and the sum must be a multiple of 10. For 9787533258788 the two
    // groups add up to 45 and 35, and 45 + 3 × 35 = 150.
    for (int i = 0; i < 13; ++i) {
        if (!code[i].isDigit()) return false;
        sum += code[i].digitValue() * (i % 2 == 0 ? 1 : 3);
    }
    return sum % 10 == 0;
}

TEST_P(DemoStockTest, TheShopSellsFortyBooksUnderTheirIsbn) {
    const QStringList codes = Texts("Select Code From Pub_CJB Where BarCode = Code And Unit = '本' And SalePrice > CostPrice");
    EXPECT_EQ(codes.size(), 40);
    for (const QString& code : codes) EXPECT_TRUE(IsIsbn13(code)) << code.toStdString();
    EXPECT_EQ(Value("Select Count(*) From (Select Distinct GroupName From v_Pub_CJB Where GroupName Is Not Null) G").toInt(), 5);
}

TEST_P(DemoStockTest, EveryBillLineNamesAGoodsOfTheShop) {
    for (const char* table : {"JXC_IOCKCJB", "JXC_OrderCJB"})
        EXPECT_EQ(Texts(QStringLiteral("Select CLCode From %1 L Where Not Exists (Select 1 From Pub_CJB C Where C.Code = L.CLCode)")
                            .arg(QLatin1String(table))),
                  QStringList())
            << table;
}

TEST_P(DemoStockTest, TheCacheHoldsTheBalanceOfEveryWarehouse) {
    EXPECT_EQ(Texts("Select K.CKName From v_cjkc K Group By K.CKName, K.CLCode Having Sum(K.Amount*K.IOType) <> "
                    "(Select Max(C.Amount) From JXC_CKCJB C Where C.CKName = K.CKName And C.CLCode = K.CLCode) Or "
                    "Sum(K.Amount*K.IOType) < 0"),
              QStringList());
    EXPECT_EQ(Value("Select Count(*) From JXC_CKCJB").toInt(), 64);  // 40 in 总仓, 24 on the shop's shelves

    clsMtl line = *mdlGridEx::LoadMtlByField("9787533258788", 2, {}, "BarCode");
    EXPECT_EQ(mdlMtl::GetCKAmountText(line, true),
              QStringLiteral("9787533258788|小猪唏哩呼噜\r\n仓库:门市库|当前库存：15\r\n"));  // 总仓 holds 0
}

OSTREL_ON_EVERY_ENGINE(DemoStockTest);

}  // namespace
