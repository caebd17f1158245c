// Two workstations moving the same books between the demo shop's 总仓 and
// 门市库 at once, one each way, each a process with connections of its own
// (as two workstations are). The goods window holds the balance of one of
// them at 总仓 meanwhile (a stock limit being set), so that the transfer out
// of 总仓 waits with part of its locks taken and the one into 总仓 comes to
// wait too: taken in the order of the way, the second would hold 门市库's
// balances and wait for 总仓's, the first then wait for 门市库's, and the
// server would refuse one as a deadlock. Both are stored, and both
// warehouses' cache rows end equal to their lines. Two sales of the same two
// books with their lines in opposite order meet alike.
#include "CounterSale.h"
#include "billstore/BillActions.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/mdlSysSetting.h"
#include "platform/db/SqlQuote.h"
#include "stock/StockCache.h"
#include "support/DemoShop.h"

#include <QByteArray>
#include <QThread>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kBooks = 24;  // on each transfer, the same books both ways

const QString kStore = QStringLiteral("总仓");
const QString kCounter = QStringLiteral("门市库");

clsOrder Transfer(const QString& from, const QString& to) {
    clsOrder b;
    b.SetOrderType(57);
    b.OrderCaption = QStringLiteral("调拨单");
    b.OutCK = from;
    b.InCK = to;
    b.BillDate = QStringLiteral("2026-12-10");
    b.OperType = 2;
    return b;
}

class OppositeTransfersTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        gGoodsPriceCalcType = 0;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Code, Name From Pub_CJB Order By ID"));
        for (; rs && !rs->IsEOF() && books.size() < kBooks; rs->MoveNext()) books << std::pair{rs->Value(0).toString(), rs->Value(1).toString()};
        ASSERT_EQ(books.size(), kBooks) << "the demo shop has fewer books";
    }
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
    }

    // A transfer of the first count books saved; why not, when it was refused.
    QString Save(const QString& from, const QString& to, qsizetype count) {
        clsOrder bill = Transfer(from, to);
        mdlJxc::GoodsList rows;
        for (qsizetype i = 0; i < count; ++i) {
            clsMtl m;
            m.Code = books[i].first;
            m.Name = books[i].second;
            m.SetAmount(Money::FromInt(1 + i % 3));
            m.UpdatePrice(Money::FromInt(10));
            m.ID = -1;
            rows.Lines << m;
        }
        mdlJxc::BillLines lines;
        lines.Goods = &rows;
        QString error;
        return mdlJxc::SaveBill(bill, lines, &error) ? QString() : QStringLiteral("refused: ") + error;
    }

    // A sale at 门市库 of the books at the given places, in that line order.
    QString SaveSale(const QList<int>& places) {
        clsOrder bill = CounterSale({});
        mdlJxc::GoodsList rows;
        for (const int i : places) {
            rows.Lines << WeiChengLines(1 + i % 3).Lines.first();
            rows.Lines.last().Code = books[i].first;
            rows.Lines.last().Name = books[i].second;
        }
        mdlJxc::BillLines lines;
        lines.Goods = &rows;
        QString error;
        return mdlJxc::SaveBill(bill, lines, &error) ? QString() : QStringLiteral("refused: ") + error;
    }

    // A process of its own running one save; its answer is a line written
    // to the pipe.
    pid_t Workstation(const int (&answers)[2], const std::function<QString()>& save) {
        const pid_t pid = fork();
        if (pid != 0) return pid;
        close(answers[0]);
        (void)gDbAdo.release();  // the test's connections: never touched here
        (void)gDbSys.release();
        gDbSys = sys.Connect();
        gDbAdo = shop.Connect();
        const QString why = save();
        const QByteArray answer = (why.isEmpty() ? QByteArray("stored") : why.toUtf8()) + '\n';
        (void)!write(answers[1], answer.constData(), size_t(answer.size()));
        _exit(0);
    }

    // While this one holds the balance of the book at the place held in the
    // warehouse, the two saves start one after the other, each once the ones
    // before wait; then this one lets go. Each one's answer.
    QList<QByteArray> BothWhileHolding(const QString& warehouse, int held, const std::function<QString()>& first,
                                       const std::function<QString()>& second) {
        const std::unique_ptr<DbLink> watch = shop.Connect();
        EXPECT_TRUE(gDbAdo->BeginTrans());
        EXPECT_TRUE(mdlMtl::LockStockRows(*gDbAdo, {{warehouse, books[held].first}}));
        int out[2];
        if (pipe(out) != 0) return {};
        const pid_t one = Workstation(out, first);
        UntilWaiting(*watch, 1);
        const pid_t two = Workstation(out, second);
        UntilWaiting(*watch, 2);
        EXPECT_TRUE(gDbAdo->CommitTrans());
        close(out[1]);
        QByteArray answers;
        char buffer[512];
        for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) answers.append(buffer, n);
        close(out[0]);
        waitpid(one, nullptr, 0);
        waitpid(two, nullptr, 0);
        return answers.trimmed().split('\n');
    }

    void ExpectCacheTrue(const QString& warehouse, qsizetype count) {
        for (qsizetype i = 0; i < count; ++i) {
            const QString pair = QStringLiteral(" Where CKName=") + Sql::Text(warehouse) + QStringLiteral(" And CLCode=") +
                                 Sql::Text(books[i].first);
            EXPECT_DOUBLE_EQ(gDbAdo->Scalar(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(),
                             gDbAdo->Scalar(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc") + pair).toDouble())
                << warehouse.toStdString() << " " << books[i].first.toStdString();
        }
    }

    // Until n saves wait for a lock.
    static void UntilWaiting(DbLink& watch, int n) {
        for (int i = 0; i < 2000; ++i) {
            if (watch.Scalar(QStringLiteral("Select Count(*) From pg_locks Where Not granted")).toInt() >= n) return;
            QThread::msleep(5);
        }
        ADD_FAILURE() << "no save came to wait";
    }

    QList<std::pair<QString, QString>> books;
};

TEST_P(OppositeTransfersTest, BothWaysAtOnceBothAreStored) {
    // A file has one writer at a time, which no other save waits for in a
    // circle (and a transaction of this process held open over a fork would
    // keep the file locked in the forked one).
    if (shop.DbType() != DbEngine::PostgreSQL) GTEST_SKIP() << "a server's case";
    // The set's first transfer makes the id sequences of its rows; a shop
    // has long done so when it is busy.
    ASSERT_EQ(Save(kStore, kCounter, 1), QString());
    const int before = gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCK Where OrderType=57")).toInt();
    const QList<QByteArray> answers = BothWhileHolding(kStore, kBooks / 2, [&] { return Save(kStore, kCounter, books.size()); },
                                                       [&] { return Save(kCounter, kStore, books.size()); });
    EXPECT_EQ(answers, (QList<QByteArray>{"stored", "stored"}));
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCK Where OrderType=57")).toInt(), before + 2);
    for (const QString& warehouse : {kStore, kCounter}) ExpectCacheTrue(warehouse, kBooks);
}

// The first sale comes to wait for the first book's balance, the second,
// its lines the other way round, behind it. Taken in line order, the second
// would hold the second book's balance meanwhile, and the first, let go,
// take the first book's and wait for the second's: a deadlock.
TEST_P(OppositeTransfersTest, TwoSalesOfTwoBooksInOppositeLineOrderAreBothStored) {
    if (shop.DbType() != DbEngine::PostgreSQL) GTEST_SKIP() << "a server's case";
    ASSERT_EQ(SaveSale({0, 1}), QString());  // the id sequences, as in a busy shop
    const int before = gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCK Where OrderType=41")).toInt();
    const QList<QByteArray> answers = BothWhileHolding(kCounter, 0, [&] { return SaveSale({0, 1}); },
                                                       [&] { return SaveSale({1, 0}); });
    EXPECT_EQ(answers, (QList<QByteArray>{"stored", "stored"}));
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCK Where OrderType=41")).toInt(), before + 2);
    ExpectCacheTrue(kCounter, 2);
}

OSTREL_ON_EVERY_ENGINE(OppositeTransfersTest);

}  // namespace
