/*
 * Looks goods up by code, barcode, name and anti-counterfeit code and checks how the returned line
 * is filled. The fixture stores one goods record and a small history of bills, so that a starting
 * price can come from the cost, from a price column or from the customer's last sale. The choice
 * depends on the business kind passed in and on the global gDftPriceType, which a test must set
 * before the lookup. The remaining tests cover misses, texts with quotes in them, and quantities
 * summed over barcodes.
 */
#include "StockDb.h"
#include "bills/MoneyLiteral.h"
#include "core/mdlSysSetting.h"
#include "lookups/SysParms.h"
#include "stock/GoodsLookups.h"

namespace {

class GoodsLookupsTest : public StockDbTest {
protected:
    void SetUp() override {
        StockDbTest::SetUp();
        gMoneyType = QStringLiteral("人民币");
        // 围城: sale 39, Price1 35, Price2 33, cost 23.4
        Goods(7, "9787020024759", "围城", 39, 35, 33, 23.4, "9787020024759");
        Bill("XS001", 41, "2026-12-01 10:00:00", "文三路小学");
        Line("XS001", "9787020024759", "门市库", -1, 10, "本", 30, 30);
        Bill("XS002", 44, "2026-12-03 10:00:00", "文三路小学");
        Line("XS002", "9787020024759", "门市库", -1, 5, "本", 32, 32);
        // This bill and the next are newer than XS002 but must not be used: XS003 is sold by
        // another unit and CG001 is of type 31. The last price for this customer therefore stays
        // 32 and does not become 300 or 20.
        Bill("XS003", 41, "2026-12-04 10:00:00", "文三路小学");
        Line("XS003", "9787020024759", "门市库", -1, 1, "包", 300, 300);  // another unit
        Bill("CG001", 31, "2026-12-05 10:00:00", "文三路小学");
        Line("CG001", "9787020024759", "总仓", 1, 40, "本", 20, 20);      // not a sale
    }
    void TearDown() override {
        // The setting is a global, so it goes back to 0 here or the next test would start with the
        // price source of this one.
        gDftPriceType = 0;
        StockDbTest::TearDown();
    }
};

TEST_P(GoodsLookupsTest, TheStartingPriceFollowsTheBusinessKindAndThePriceSetting) {
    // With kind 1 only the origin price moves to the cost, 23.4, and the sale price stays 39. With
    // kind 2 both prices take the chosen value, so setting 1 gives 35 and 35.
    struct Case {
        int kind, priceType;
        const char* customer;
        const char* originPrice;
        const char* salePrice;
    } cases[] = {
        {1, 3, "文三路小学", "23.4", "39"},  // purchases: the cost price whatever the setting
        {2, 0, "", "39", "39"},
        {2, 1, "", "35", "35"},               // Price1 replaces the sale price
        {2, 2, "", "33", "33"},
        {2, 3, "", "39", "39"},               // no customer: no movement is read
        {2, 3, "文三路小学", "32", "32"},     // the newest sale in the same unit (44 counts)
        {2, 3, "新华中学", "39", "39"},       // a customer who never bought it
        {2, 7, "文三路小学", "39", "39"},     // an unknown setting acts as 0
    };
    for (const Case& c : cases) {
        gDftPriceType = c.priceType;
        const MtlPtr mtl = mdlGridEx::LoadMtlByField("9787020024759", c.kind, QString::fromUtf8(c.customer), "BarCode");
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " setting " << c.priceType << " " << c.customer);
        EXPECT_EQ(mtl->Code, QStringLiteral("9787020024759"));
        EXPECT_EQ(mtl->Name, QStringLiteral("围城"));
        EXPECT_EQ(mtl->OriginPrice(), M(c.originPrice));
        EXPECT_EQ(mtl->SalePrice, M(c.salePrice));
        // The record is stored under 7, yet the line comes back with -1. The lookups in mdlMtl
        // keep the 7 instead.
        EXPECT_EQ(mtl->ID, -1);
        EXPECT_EQ(mtl->MoneyType, QStringLiteral("人民币"));
    }
}

TEST_P(GoodsLookupsTest, ALastSaleKeepsItsDiscountAgainstTheListPrice) {
    gDftPriceType = 3;
    Bill("XS004", 41, "2026-12-06 10:00:00", "新华中学");
    // List price 30, sold at 24. Both prices of the new line become 30, while the discount is 24 /
    // 39 = 0.6154 and not 24 / 30 = 0.8.
    Line("XS004", "9787020024759", "门市库", -1, 2, "本", 30, 24);
    const MtlPtr mtl = mdlGridEx::LoadMtlByField("9787020024759", 2, "新华中学", "Code");
    EXPECT_EQ(mtl->SalePrice, M("30"));
    EXPECT_EQ(mtl->OriginPrice(), M("30"));
    EXPECT_EQ(mtl->Agio(), M("0.6154"));  // 24 against the list price 39 it replaced
}

TEST_P(GoodsLookupsTest, NothingFoundIsAnUnfilledLine) {
    // A miss still returns a line, not a null pointer, so callers have to test Code for emptiness.
    // An unknown column name ends the same way as an unknown code.
    for (const MtlPtr& mtl : {mdlGridEx::LoadMtlByField("000", 2, {}, "Code"),
                              mdlMtl::GetMtlByBarCode("000", "v_PubCJB"),
                              mdlMtl::GetMtlByField("围城", "Pub_CJB", "No such column")}) {
        EXPECT_TRUE(mtl->Code.isEmpty());
        EXPECT_NE(mtl->ID, -1);
        EXPECT_TRUE(mtl->MoneyType.isEmpty());
    }
    EXPECT_FALSE(mdlGridEx::GetMtlName("000"));
    EXPECT_EQ(mdlGridEx::GetMtlAgioFlag("000"), 0);
}

TEST_P(GoodsLookupsTest, ScannedTextsReachTheQueryOnlyAsQuotedValues) {
    Goods(8, "O'Neil-1", "奥尼尔");
    EXPECT_TRUE(mdlGridEx::GetMtlName("O'Neil-1"));
    // An unknown code gives flag 0, so the 1 shows that the record with the quote in its code was
    // really found.
    EXPECT_EQ(mdlGridEx::GetMtlAgioFlag("O'Neil-1"), 1);
    EXPECT_EQ(mdlMtl::GetMtlByField("O'Neil-1", "Pub_CJB", "Code")->Name, QStringLiteral("奥尼尔"));
    // Pasted in unquoted, this text would turn the condition into one that is true for every row.
    // It is compared as one whole code, and no goods have that code.
    EXPECT_FALSE(mdlGridEx::GetMtlName("x' Or '1'='1"));
    // Table and column names cannot be passed as quoted values. Names that carry extra SQL give an
    // unfilled line, although both conditions would match the stored goods if they ran.
    EXPECT_TRUE(mdlMtl::GetMtlByField("1", "Pub_CJB Where 1=1 --", "ID")->Code.isEmpty());
    EXPECT_TRUE(mdlMtl::GetMtlByField("1", "Pub_CJB", "1=1 Or ID")->Code.isEmpty());
}

TEST_P(GoodsLookupsTest, ByBarcodeAndFieldTheLineKeepsItsIdAndTakesTheCurrency) {
    const MtlPtr mtl = mdlMtl::GetMtlByBarCode("9787020024759", "Pub_CJB");
    EXPECT_EQ(mtl->Code, QStringLiteral("9787020024759"));
    EXPECT_EQ(mtl->ID, 7);
    EXPECT_EQ(mtl->SalePrice, M("39"));
    EXPECT_EQ(mtl->MoneyType, QStringLiteral("人民币"));
    EXPECT_EQ(mdlMtl::GetMtlByField("围城", "v_PubCJB", "Name")->ID, 7);
}

TEST_P(GoodsLookupsTest, AntiCounterfeitCodesCountOnlyOnReceiptLines) {
    Exec("Insert Into JXC_IOCKCJBAnti (ID, BillCode, CLCode, BarCode, AntiCode) Values (1, 'CG001', '9787020024759', "
         "'6901', 'ANTI-IN')");
    Exec("Insert Into JXC_IOCKCJBAnti (ID, BillCode, CLCode, BarCode, AntiCode) Values (2, 'XS001', '9787020024759', "
         "'6902', 'ANTI-OUT')");
    // Preset so that a miss can be seen to leave both output arguments alone: the text stays and
    // the line pointer stays empty.
    QString barCode = QStringLiteral("unchanged");
    MtlPtr mtl;
    EXPECT_TRUE(mdlMtl::GetMtlCodeByAntiCode("ANTI-OUT", barCode, mtl).isEmpty());
    EXPECT_EQ(barCode, QStringLiteral("unchanged"));
    EXPECT_FALSE(mtl);
    EXPECT_EQ(mdlMtl::GetMtlCodeByAntiCode("ANTI-IN", barCode, mtl), QStringLiteral("9787020024759"));
    // The barcode comes from the anti-counterfeit row, 6901, and not from the goods record, whose
    // own barcode is 9787020024759.
    EXPECT_EQ(barCode, QStringLiteral("6901"));
    ASSERT_TRUE(mtl);
    EXPECT_EQ(mtl->Code, QStringLiteral("9787020024759"));
}

TEST_P(GoodsLookupsTest, BarcodeSumsBySenseAndOverBoth) {
    Bill("CG002", 31, "2026-12-07 10:00:00");
    Line("CG002", "9787020024759", "总仓", 1, 1, "本", 0, 0, "SN-0001");
    Bill("XS005", 41, "2026-12-08 10:00:00");
    Line("XS005", "9787020024759", "门市库", -1, 1, "本", 0, 0, "SN-0001");
    // The last argument picks the direction of movement, and the sum keeps its sign: 1 for the
    // receipt, -1 for the sale.
    EXPECT_EQ(mdlMtl::GetSumAmountByBarCode("SN-0001", "JXC_IOCKCJB", 1), M("1"));
    EXPECT_EQ(mdlMtl::GetSumAmountByBarCode("SN-0001", "JXC_IOCKCJB", -1), M("-1"));
    // Both directions together give 1 - 1 = 0. An unknown barcode gives 0 as well, so zero alone
    // does not tell a piece that came and went from one never seen.
    EXPECT_EQ(mdlMtl::GetSumAmountByBarCodeEx("SN-0001", "JXC_IOCKCJB"), M("0"));
    EXPECT_EQ(mdlMtl::GetSumAmountByBarCodeEx("SN-9999", "JXC_IOCKCJB"), M("0"));
    EXPECT_EQ(mdlMtl::GetSumAmountByBarCode("SN-9999", "JXC_IOCKCJB", 1), M("0"));
}

OSTREL_ON_EVERY_ENGINE(GoodsLookupsTest);

}  // namespace
