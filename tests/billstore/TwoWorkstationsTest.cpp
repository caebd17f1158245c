// Two workstations on one account set: while one holds a write to the stock
// of a goods in a warehouse open, the other writes the same goods there. The
// stock cache must end equal to the sum of the lines, and neither write may
// fail, whichever comes first.
#include "CounterSale.h"
#include "billstore/BillActions.h"
#include "billstore/BillSteps.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/mdlSysSetting.h"
#include "platform/db/SqlQuote.h"
#include "support/DemoShop.h"
#include "support/SecondWorkstation.h"

#include <algorithm>
#include <functional>
#include <thread>

namespace {

using mdlJxc::BillLines;
using mdlJxc::GoodsList;

const QString kWarehouse = QStringLiteral("门市库");
const QString kGoods = QStringLiteral("9787020024759");  // 围城

clsOrder Issue(const QString& code) { return CounterSale(code); }

GoodsList Lines(int amount) { return WeiChengLines(amount); }

bool Save(clsOrder& bill, GoodsList& rows) {
    BillLines lines;
    lines.Goods = &rows;
    QString error;
    const bool ok = mdlJxc::SaveBill(bill, lines, &error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
}

class TwoWorkstationsTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        gGoodsPriceCalcType = 0;
        watch = shop.Connect();
    }
    void TearDown() override {
        other.Join();
        watch.reset();
        gDbAdo.reset();
        gDbSys.reset();
    }

    void ExpectOtherDoneAndCacheTrue() {
        EXPECT_TRUE(other.Join());
        EXPECT_TRUE(other.Finished());
        const QString pair = QStringLiteral(" Where CKName=") + Sql::Text(kWarehouse) +
                             QStringLiteral(" And CLCode=") + Sql::Text(kGoods);
        EXPECT_EQ(watch->Scalar(QStringLiteral("Select Count(*) From JXC_CKCJB") + pair).toInt(), 1);
        EXPECT_DOUBLE_EQ(watch->Scalar(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(),
                         watch->Scalar(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc") + pair).toDouble());
    }

    std::unique_ptr<DbLink> watch;
    SecondWorkstation other{shop, sys};
};

TEST_P(TwoWorkstationsTest, ALineTakenOffWhileTheOtherSavesLeavesTheCacheTrue) {
    clsOrder stored = Issue(QStringLiteral("XS-A"));
    GoodsList storedLines = Lines(5);
    ASSERT_TRUE(Save(stored, storedLines));
    storedLines.Lines[0].IsSaved = true;

    // This one takes the stored line off; the other saves a sale meanwhile.
    other.StartAt(QStringLiteral("stock"), [] {
        clsOrder sale = Issue(QStringLiteral("XS-B"));
        GoodsList rows = Lines(2);
        return Save(sale, rows);
    });
    QString error;
    EXPECT_TRUE(mdlJxc::TakeLinesOff(stored, QStringLiteral("JXC_IOCKCJB"), {&storedLines.Lines[0]}, &error))
        << error.toStdString();
    ExpectOtherDoneAndCacheTrue();
}

TEST_P(TwoWorkstationsTest, ASaveWhileTheOtherTakesALineOffLeavesTheCacheTrue) {
    clsOrder stored = Issue(QStringLiteral("XS-A"));
    GoodsList storedLines = Lines(5);
    ASSERT_TRUE(Save(stored, storedLines));
    clsMtl taken = storedLines.Lines[0];
    taken.IsSaved = true;

    other.StartAt(QStringLiteral("commit"), [&] {
        QString error;
        const bool ok = mdlJxc::TakeLinesOff(stored, QStringLiteral("JXC_IOCKCJB"), {&taken}, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    });
    clsOrder sale = Issue(QStringLiteral("XS-B"));
    GoodsList rows = Lines(2);
    EXPECT_TRUE(Save(sale, rows));
    ExpectOtherDoneAndCacheTrue();
}

// Two sales of one book: the other's stock step waits while this one holds
// the balance (up to its commit) and then counts this one's line, so each
// line shows the balance its sale left.
TEST_P(TwoWorkstationsTest, ASecondSaleOfABookCountsTheFirstOnceItIsStored) {
    const double before = watch->Scalar(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc Where CKName=") +
                                        Sql::Text(kWarehouse) + QStringLiteral(" And CLCode=") + Sql::Text(kGoods))
                              .toDouble();
    Money shown;
    other.StartAt(QStringLiteral("commit"), [&] {
        clsOrder sale = Issue({});
        GoodsList same = Lines(3);
        const bool ok = Save(sale, same);
        shown = same.Lines[0].CurCkSumAmount;
        return ok;
    });
    clsOrder mine = Issue({});
    GoodsList rows = Lines(2);
    EXPECT_TRUE(Save(mine, rows));
    ExpectOtherDoneAndCacheTrue();
    EXPECT_DOUBLE_EQ(rows.Lines[0].CurCkSumAmount.ToDouble(), before - 2);
    EXPECT_DOUBLE_EQ(shown.ToDouble(), before - 5);
}

// The first sale of a goods in a warehouse while the goods window adds the
// pair's cache row (a stock limit) in a transaction not yet committed: the
// sale's new row meets the other one on the unique key and takes its balance.
TEST_P(TwoWorkstationsTest, AFirstSaleMeetingAnotherNewCacheRowSaves) {
    Exec(QStringLiteral("Delete From JXC_CKCJB Where CKName=") + Sql::Text(kWarehouse) + QStringLiteral(" And CLCode=") +
         Sql::Text(kGoods));
    DbLink& window = *gDbAdo;
    ASSERT_TRUE(window.BeginTrans());
    Exec(QStringLiteral("Insert Into JXC_CKCJB (ID, CKName, CLCode, UpAmount) Values (9000, ") + Sql::Text(kWarehouse) +
         u',' + Sql::Text(kGoods) + QStringLiteral(", 40)"));
    other.Start([] {
        clsOrder sale = Issue(QStringLiteral("XS-B"));
        GoodsList rows = Lines(2);
        return Save(sale, rows);
    });
    EXPECT_TRUE(window.CommitTrans()) << window.LastErrorText().toStdString();
    ExpectOtherDoneAndCacheTrue();
    EXPECT_DOUBLE_EQ(watch->Scalar(QStringLiteral("Select UpAmount From JXC_CKCJB Where ID=9000")).toDouble(), 40);
}

// Two new sales of one number series with other goods: while this one holds
// its save open after its lines and stock are written, the other's save
// goes through on a server (the series is locked only for the number at
// the end; the stock of other goods is another lock), and the two numbers
// follow the greatest one given without a gap whichever stored first. A
// file has one writer: there the other waits and then follows.
TEST_P(TwoWorkstationsTest, NewSalesOfOneSeriesWithOtherGoodsPassEachOther) {
    const QString kToLive = QStringLiteral("9787506365437");  // 活着
    const auto toLive = [&](GoodsList rows) {
        rows.Lines[0].Code = kToLive;
        rows.Lines[0].Name = QStringLiteral("活着");
        return rows;
    };
    // The set's first save of each kind of row makes its id sequence; the
    // shop has long done so when it is busy.
    QString greatest;
    for (GoodsList rows : {Lines(1), toLive(Lines(1))}) {
        clsOrder first = Issue({});
        ASSERT_TRUE(Save(first, rows));
        greatest = first.Code;
    }
    const int before = greatest.mid(10).toInt();
    QString otherCode;
    bool passed = false;
    BillStore::SetStepProbe([&, self = std::this_thread::get_id(), done = false](const QString& step) mutable {
        // On a file the other can only wait for this one's commit; until it
        // ends this one's statements would run on its connection (see
        // SecondWorkstation), so there it starts when only the commit is left.
        const QString at = shop.DbType() == DbEngine::PostgreSQL ? QStringLiteral("sources") : QStringLiteral("commit");
        if (std::this_thread::get_id() != self || step != at || done) return true;
        done = true;
        other.Start([&] {
            clsOrder sale = Issue({});
            GoodsList rows = toLive(Lines(1));
            const bool ok = Save(sale, rows);
            otherCode = sale.Code;
            return ok;
        });
        passed = other.Finished();
        return true;
    });
    clsOrder mine = Issue({});
    GoodsList rows = Lines(2);
    ASSERT_TRUE(Save(mine, rows));
    BillStore::SetStepProbe({});
    ExpectOtherDoneAndCacheTrue();
    if (shop.DbType() == DbEngine::PostgreSQL) EXPECT_TRUE(passed) << "the other sale waited for this one";
    const auto counter = [](const QString& code) { return code.mid(10).toInt(); };
    EXPECT_TRUE(mine.Code.startsWith(QStringLiteral("XS20261210"))) << mine.Code.toStdString();
    QList<int> numbers{counter(mine.Code), counter(otherCode)};
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (QList<int>{before + 1, before + 2})) << mine.Code.toStdString() << " " << otherCode.toStdString();
    for (const QString& code : {mine.Code, otherCode})
        EXPECT_EQ(watch->Scalar(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where BillCode=") + Sql::Text(code)).toInt(), 1);
    const QString pair = QStringLiteral(" Where CKName=") + Sql::Text(kWarehouse) + QStringLiteral(" And CLCode=") + Sql::Text(kToLive);
    EXPECT_DOUBLE_EQ(watch->Scalar(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(),
                     watch->Scalar(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc") + pair).toDouble());
}

// The work a save does before its stock (a party's totals) holds neither
// the balances of its goods nor its series: a sale of the same book saved
// meanwhile on a server is stored while this one waits there, the numbers
// follow each other and the cache stays equal to the lines. A file has one
// writer, which the other waits for.
TEST_P(TwoWorkstationsTest, WorkBeforeTheStockHoldsNeitherTheBalancesNorTheNumber) {
    if (shop.DbType() != DbEngine::PostgreSQL) GTEST_SKIP() << "a server's case";
    clsOrder earlier = Issue({});
    GoodsList earlierRows = Lines(1);
    ASSERT_TRUE(Save(earlier, earlierRows));  // makes the id sequences, as a busy shop has
    QString otherCode;
    bool passed = false;
    clsOrder mine = Issue({});
    GoodsList rows = Lines(2);
    BillLines lines;
    lines.Goods = &rows;
    lines.BeforeStock = [&] {
        other.Start([&] {
            clsOrder sale = Issue({});
            GoodsList same = Lines(3);
            const bool ok = Save(sale, same);
            otherCode = sale.Code;
            return ok;
        });
        passed = other.Finished();
    };
    QString error;
    ASSERT_TRUE(mdlJxc::SaveBill(mine, lines, &error)) << error.toStdString();
    ExpectOtherDoneAndCacheTrue();
    EXPECT_TRUE(passed) << "the other sale waited for this one";
    const int before = earlier.Code.mid(10).toInt();
    EXPECT_EQ(otherCode.mid(10).toInt(), before + 1) << otherCode.toStdString();
    EXPECT_EQ(mine.Code.mid(10).toInt(), before + 2) << mine.Code.toStdString();
}

OSTREL_ON_EVERY_ENGINE(TwoWorkstationsTest);

}  // namespace
