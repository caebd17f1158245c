// Two workstations on one account set: while one holds a write to the stock
// of a goods in a warehouse open, the other writes the same goods there. The
// stock cache must end equal to the sum of the lines, and neither write may
// fail, whichever comes first.
#include "billstore/BillActions.h"
#include "billstore/BillSteps.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/mdlSysSetting.h"
#include "platform/db/SqlQuote.h"
#include "support/DemoShop.h"

#include <QThread>
#include <atomic>
#include <functional>
#include <thread>

namespace {

using mdlJxc::BillLines;
using mdlJxc::GoodsList;

const QString kWarehouse = QStringLiteral("门市库");
const QString kGoods = QStringLiteral("9787020024759");  // 围城

clsOrder Issue(const QString& code) {
    clsOrder b;
    b.SetOrderType(41);
    b.Code = code;
    b.OrderCaption = QStringLiteral("销售出库单");
    b.InOutType = -1;
    b.OutCK = kWarehouse;
    b.BillDate = QStringLiteral("2026-12-10");
    b.OperType = 2;
    return b;
}

GoodsList Lines(int amount) {
    clsMtl m;
    m.Code = kGoods;
    m.Name = QStringLiteral("围城");
    m.SetAmount(Money::FromInt(amount));
    m.UpdatePrice(Money::FromInt(39));
    m.ID = -1;
    GoodsList rows;
    rows.Lines << m;
    return rows;
}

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
        BillStore::SetStepProbe({});
        if (other.joinable()) other.join();
        watch.reset();
        gDbAdo.reset();
        gDbSys.reset();
    }

    // The other workstation's action on connections of its own, made and
    // used on a thread of its own, while this one waits inside its write
    // (which keeps to the connection it began on).
    void StartOther(std::function<bool()> action) {
        other = std::thread([this, action = std::move(action)] {
            std::unique_ptr<DbLink> own = shop.Connect(), ownSys = sys.Connect();
            std::swap(gDbAdo, own);
            std::swap(gDbSys, ownSys);
            started = true;
            otherOk = action();
            std::swap(gDbAdo, own);
            std::swap(gDbSys, ownSys);
            own.reset();
            ownSys.reset();
            finished = true;
        });
        // Until the other one waits for this one's transaction (the server
        // shows it waiting), or is done.
        while (!started) QThread::msleep(5);
        for (int i = 0; i < 2000 && !finished; ++i) {
            if (GetParam() == DbEngine::PostgreSQL &&
                watch->Scalar(QStringLiteral("Select Count(*) From pg_locks Where Not granted And pid In "
                                             "(Select pid From pg_stat_activity Where datname = current_database())"))
                        .toInt() > 0)
                return;
            if (GetParam() == DbEngine::SQLite && i == 40) return;  // its busy wait has begun
            QThread::msleep(5);
        }
    }
    // The first action pauses at the step named; the other runs meanwhile.
    void PauseAt(const QString& step, std::function<bool()> second) {
        const std::thread::id main = std::this_thread::get_id();
        BillStore::SetStepProbe([=, this, done = std::make_shared<bool>(false)](const QString& name) {
            if (std::this_thread::get_id() != main || name != step || *done) return true;
            *done = true;
            StartOther(second);
            return true;
        });
    }
    void ExpectOtherDoneAndCacheTrue() {
        if (other.joinable()) other.join();
        EXPECT_TRUE(finished);
        EXPECT_TRUE(otherOk);
        const QString pair = QStringLiteral(" Where CKName=") + Sql::Text(kWarehouse) +
                             QStringLiteral(" And CLCode=") + Sql::Text(kGoods);
        EXPECT_EQ(watch->Scalar(QStringLiteral("Select Count(*) From JXC_CKCJB") + pair).toInt(), 1);
        EXPECT_DOUBLE_EQ(watch->Scalar(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(),
                         watch->Scalar(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc") + pair).toDouble());
    }

    std::unique_ptr<DbLink> watch;
    std::thread other;
    std::atomic<bool> started{false}, finished{false}, otherOk{false};
};

TEST_P(TwoWorkstationsTest, ALineTakenOffWhileTheOtherSavesLeavesTheCacheTrue) {
    clsOrder stored = Issue(QStringLiteral("XS-A"));
    GoodsList storedLines = Lines(5);
    ASSERT_TRUE(Save(stored, storedLines));
    storedLines.Lines[0].IsSaved = true;

    // This one takes the stored line off; the other saves a sale meanwhile.
    PauseAt(QStringLiteral("stock"), [] {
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

    PauseAt(QStringLiteral("commit"), [&] {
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
    StartOther([] {
        clsOrder sale = Issue(QStringLiteral("XS-B"));
        GoodsList rows = Lines(2);
        return Save(sale, rows);
    });
    EXPECT_TRUE(window.CommitTrans()) << window.LastErrorText().toStdString();
    ExpectOtherDoneAndCacheTrue();
    EXPECT_DOUBLE_EQ(watch->Scalar(QStringLiteral("Select UpAmount From JXC_CKCJB Where ID=9000")).toDouble(), 40);
}

OSTREL_ON_EVERY_ENGINE(TwoWorkstationsTest);

}  // namespace
