/*
 * Runs a goods code change, a goods deletion and a goods record update against the demo shop's
 * database, then reads the tables back with plain SQL to see what they left. The checks go past
 * the goods table to the bill lines, the bill of material, the warehouse balance cache and the
 * log, since all of these hold the code too. Expected balances are mostly taken before the change,
 * so a test compares the shop with itself. One test lets a sale and a code change meet, where the
 * order of the two decides which code the sale's line ends with.
 */
#include "GoodsFixture.h"
#include "bills/clsMtl.h"
#include "billstore/BillActions.h"
#include "bills/clsOrder.h"
#include "goods/GoodsChanges.h"
#include "support/SecondWorkstation.h"

namespace {

class GoodsChangesTest : public GoodsTest {
protected:
    // Describes goods ID 1, which is 围城 in the demo shop, as it stands after the edit. XHType and
    // PinPai are set as well, so a test can see that a change carries them to the bill lines and
    // not just code and name.
    clsMtl Renamed(const QString& code, const QString& name) {
        clsMtl goods;
        goods.ID = 1;
        goods.Code = code;
        goods.Name = name;
        goods.XHType = QStringLiteral("精装");
        goods.PinPai = QStringLiteral("人文");
        return goods;
    }
    // The condition goes into the statement as it is, so text values must arrive already quoted,
    // through Sql::Text or with their own quotes.
    int Count(const QString& table, const QString& where) {
        return Value(QStringLiteral("Select Count(*) From ") + table + QStringLiteral(" Where ") + where).toInt();
    }
};

TEST_P(GoodsChangesTest, ACodeChangeReachesEveryLineBomAndTheCacheOfBothCodes) {
    const QString old = Sql::Text(kWeiCheng);
    const int lines = Count(QStringLiteral("JXC_IOCKCJB"), QStringLiteral("CLCode=") + old);
    // Without this guard a shop with no lines for the book would pass the later comparison as 0
    // equals 0.
    ASSERT_GT(lines, 0);
    // The code is expected as a quoted SQL literal, the warehouse as bare text that is quoted
    // here. That is why the calls below pass old or "'WC-1'".
    const auto balance = [&](const QString& code, const char* warehouse) {
        return Value(QStringLiteral("Select Amount From JXC_CKCJB Where CLCode=") + code +
                     QStringLiteral(" And CKName='") + QString::fromUtf8(warehouse) + QStringLiteral("'"))
            .toDouble();
    };
    const double main = balance(old, "总仓"), counter = balance(old, "门市库");
    Exec(QStringLiteral("Update JXC_IOCK Set FlagE=1 Where Code='RK20261202001'"));  // an executed bill
    // The book is put in the bill of material once as a part and once as the parent, because the
    // two columns have to be changed separately. The count of 2 further down needs both.
    Exec(QStringLiteral("Insert Into SC_BOM (ID, ParentCode, Code, Amount) Values (1, 'SET-1', ") + old + QStringLiteral(", 1)"));
    Exec(QStringLiteral("Insert Into SC_BOM (ID, ParentCode, Code, Amount) Values (2, ") + old + QStringLiteral(", 'X', 1)"));
    // The quotes inside the title would end an SQL literal early if the name were written without
    // escaping.
    const QString title = QStringLiteral("围城（钱锺书'典藏'版）");
    QString error;
    ASSERT_TRUE(GoodsChanges::CarryGoodsChange(*gDbAdo, kWeiCheng, Renamed(QStringLiteral("WC-1"), title), &error))
        << error.toStdString();
    EXPECT_EQ(Count(QStringLiteral("JXC_IOCKCJB"), QStringLiteral("CLCode=") + old), 0);
    EXPECT_EQ(Count(QStringLiteral("JXC_IOCKCJB"), QStringLiteral("CLCode='WC-1' And CLName=") + Sql::Text(title) +
                                                       QStringLiteral(" And XHType='精装' And PinPai='人文'")),
              lines);
    EXPECT_EQ(Count(QStringLiteral("SC_BOM"), QStringLiteral("Code='WC-1' Or ParentCode='WC-1'")), 2);
    // The cache rows pass to the new code with their limits and the balances of the bills.
    EXPECT_EQ(Count(QStringLiteral("JXC_CKCJB"), QStringLiteral("CLCode=") + old), 0);
    EXPECT_EQ(balance(QStringLiteral("'WC-1'"), "总仓"), main);
    // The limit lives only in the cache row and cannot be recounted from bills, so 60 under the
    // new code shows that the old row's limit was carried over.
    EXPECT_EQ(Value(QStringLiteral("Select UpAmount From JXC_CKCJB Where CLCode='WC-1' And CKName='门市库'")).toDouble(), 60);
    EXPECT_EQ(balance(QStringLiteral("'WC-1'"), "门市库"), counter);
    // The log entry is filed under the old code and names the new one in its action.
    EXPECT_EQ(Count(QStringLiteral("Sys_Log"), QStringLiteral("BillCode=") + old + QStringLiteral(" And Action='变更为 WC-1'")), 1);
}

// A sale of 围城 at the counter is being saved when another workstation
// changes the book's code: the change waits for the sale's balance, so the
// sale's line moves to the new code with the others and the cache row of
// the new code equals its lines.
TEST_P(GoodsChangesTest, ACodeChangeWaitsForASaleSavingMeanwhileAndCarriesItsLine) {
    SecondWorkstation other{shop, sys};
    clsOrder sale;
    sale.SetOrderType(41);
    sale.OrderCaption = QStringLiteral("销售出库单");
    sale.InOutType = -1;
    sale.OutCK = QStringLiteral("门市库");
    sale.BillDate = QStringLiteral("2026-12-10");
    sale.OperType = 2;
    mdlJxc::GoodsList rows;
    clsMtl line;
    line.Code = kWeiCheng;
    line.Name = QStringLiteral("围城");
    line.SetAmount(Money::FromInt(1));
    line.UpdatePrice(Money::FromInt(39));
    line.ID = -1;
    rows.Lines << line;
    mdlJxc::BillLines lines;
    // The bill lines hold just a pointer to rows, so rows must outlive the save.
    lines.Goods = &rows;
    QString why;
    ASSERT_TRUE(other.Holding([&] { return mdlJxc::SaveBill(sale, lines, &why); },
                              [&] { return GoodsChanges::CarryGoodsChange(*gDbAdo, kWeiCheng, Renamed(QStringLiteral("WC-1"), QStringLiteral("围城"))); }))
        << why.toStdString();
    // Asserted before any table is read, so a failure here ends the test instead of showing up as
    // wrong counts.
    ASSERT_TRUE(other.Join());
    EXPECT_EQ(Count(QStringLiteral("JXC_IOCKCJB"), QStringLiteral("CLCode=") + Sql::Text(kWeiCheng)), 0);
    // The test never sets sale.Code; the save fills it in, and it finds the one line of this sale.
    EXPECT_EQ(Count(QStringLiteral("JXC_IOCKCJB"), QStringLiteral("CLCode='WC-1' And BillCode=") + Sql::Text(sale.Code)), 1);
    const QString counter = QStringLiteral(" Where CLCode='WC-1' And CKName='门市库'");
    // The cache is compared with the signed sum of its lines, not with a fixed number. A line of 1
    // with IOType -1 counts as -1, so a sale missed by the recount would leave the two sides 1
    // apart.
    EXPECT_DOUBLE_EQ(Value(QStringLiteral("Select Amount From JXC_CKCJB") + counter).toDouble(),
                     Value(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc") + counter).toDouble());
}

TEST_P(GoodsChangesTest, ARenameKeepsTheCodeAndWritesNoLog) {
    ASSERT_TRUE(GoodsChanges::CarryGoodsChange(*gDbAdo, kWeiCheng, Renamed(kWeiCheng, QStringLiteral("围城 新版"))));
    EXPECT_EQ(Count(QStringLiteral("JXC_IOCKCJB"), QStringLiteral("CLCode=") + Sql::Text(kWeiCheng) +
                                                       QStringLiteral(" And CLName<>'围城 新版'")),
              0);
    // Two rows, one each for 总仓 and 门市库: a rename must neither drop nor double them.
    EXPECT_EQ(Count(QStringLiteral("JXC_CKCJB"), QStringLiteral("CLCode=") + Sql::Text(kWeiCheng)), 2);
    EXPECT_EQ(Count(QStringLiteral("Sys_Log"), QStringLiteral("Action Like '变更为%'")), 0);
}

TEST_P(GoodsChangesTest, ACodeAlreadyCachedInAWarehouseIsRecountedThere) {
    // A stray cache row of the new code: the old code's row goes, the new one is recounted.
    Exec(QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode, Amount, UpAmount, DownAmount) Values (900, '总仓', 'WC-1', 7, 5, 1)"));
    ASSERT_TRUE(GoodsChanges::CarryGoodsChange(*gDbAdo, kWeiCheng, Renamed(QStringLiteral("WC-1"), QStringLiteral("围城"))));
    EXPECT_EQ(Count(QStringLiteral("JXC_CKCJB"), QStringLiteral("CLCode='WC-1' And CKName='总仓'")), 1);
    // Row 900 itself survives, with 30 counted from the bills. Its own 7 is discarded, and the old
    // row's balance is not added on top, which would give 37.
    EXPECT_EQ(Value(QStringLiteral("Select Amount From JXC_CKCJB Where ID=900")).toDouble(), 30);
}

TEST_P(GoodsChangesTest, GoodsInUseAndRowsWithoutIdAreNotDeleted) {
    Exec(QStringLiteral("Insert Into Pub_CJB (ID, Code, Name) Values (100, 'PART', '书签')"));
    Exec(QStringLiteral("Insert Into SC_BOM (ID, ParentCode, Code, Amount) Values (1, 'SET-1', 'PART', 1)"));
    Exec(QStringLiteral("Insert Into Pub_CJB (ID, Code, Name) Values (101, 'FREE', '书签')"));
    Exec(QStringLiteral("Insert Into Pub_CJB (Code, Name) Values ('NOID', '无号')"));
    using R = GoodsChanges::DeleteResult;
    // Goods 1 is used by bills, 100 solely as a part in the bill of material, and 101 nowhere. ID
    // 0 stands for a record without an ID and must not reach the row whose ID is Null, which is
    // counted below.
    const std::pair<int, R> cases[] = {{1, R::Used}, {100, R::Used}, {0, R::NoId}, {101, R::Deleted}};
    for (const auto& [id, result] : cases) EXPECT_EQ(GoodsChanges::DeleteGoods(*gDbAdo, id), result) << id;
    EXPECT_EQ(Count(QStringLiteral("Pub_CJB"), QStringLiteral("ID In (1,100)")), 2);
    EXPECT_EQ(Count(QStringLiteral("Pub_CJB"), QStringLiteral("ID Is Null")), 1);
    EXPECT_EQ(Count(QStringLiteral("Pub_CJB"), QStringLiteral("ID=101")), 0);
}

TEST_P(GoodsChangesTest, UpdateMtlWritesTheWholeRecord) {
    clsMtl goods;
    goods.ID = 1;
    goods.Code = kWeiCheng;
    goods.Name = QStringLiteral("围城");
    goods.CheckFlag = 1;
    goods.AuthMan = QStringLiteral("张三");
    EXPECT_TRUE(GoodsChanges::UpdateMtl(*gDbAdo, goods));
    EXPECT_EQ(Value(QStringLiteral("Select CheckFlag From Pub_CJB Where ID=1")).toInt(), 1);
    EXPECT_EQ(Value(QStringLiteral("Select AuthMan From Pub_CJB Where ID=1")).toString(), QStringLiteral("张三"));
    // The row is found by ID, not by code: the code is still that of 围城, yet the update has to
    // report failure.
    goods.ID = 999;
    EXPECT_FALSE(GoodsChanges::UpdateMtl(*gDbAdo, goods));
}

OSTREL_ON_EVERY_ENGINE(GoodsChangesTest);

}  // namespace
