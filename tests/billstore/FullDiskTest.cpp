// A save that meets a full disk: SQLite's file may grow no further (its page
// limit set to the pages it has, as a full disk leaves it). The save is undone
// whole and the user reads so in words of the program, not the engine's.
// The server's full disk cannot be brought about from a test.
#include "CounterSale.h"
#include "billstore/BillActions.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/mdlSysSetting.h"
#include "support/DemoShop.h"

namespace {

class FullDiskTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        if (GetParam() != 0) GTEST_SKIP() << "a server's disk is not the test's";
        gGoodsPriceCalcType = 0;
    }
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }
};

TEST_P(FullDiskTest, ASaleOnAFullDiskIsUndoneAndSaysSo) {
    clsOrder sale = CounterSale(QStringLiteral("XS-FULL"));
    sale.Remark = QString(3000, u'备');  // a header that needs room
    mdlJxc::GoodsList rows = WeiChengLines(1, 200);
    for (clsMtl& line : rows.Lines) line.Memos = QString(500, u'注');
    const QString before = TestDb::Snapshot(*gDbAdo, {"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"});
    const int pages = gDbAdo->Scalar(QStringLiteral("PRAGMA page_count")).toInt();
    ASSERT_GT(pages, 0);
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    mdlJxc::BillLines lines;
    lines.Goods = &rows;
    QString error;
    EXPECT_FALSE(mdlJxc::SaveBill(sale, lines, &error));
    EXPECT_EQ(error, "磁盘已满，本次保存已全部撤销");
    EXPECT_EQ(sale.Code, "XS-FULL");
    EXPECT_EQ(TestDb::Snapshot(*gDbAdo, {"JXC_IOCK", "JXC_IOCKCJB", "JXC_CKCJB"}), before);
}

OSTREL_ON_EVERY_ENGINE(FullDiskTest);

}  // namespace
