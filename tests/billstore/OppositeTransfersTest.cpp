// Two workstations moving the same books between the demo shop's 总仓 and
// 门市库 at once, one each way, each a process with connections of its own
// (as two workstations are). The goods window holds the balance of one of
// them at 总仓 meanwhile (a stock limit being set), so that the transfer out
// of 总仓 waits with part of its locks taken and the one into 总仓 comes to
// wait too: taken in the order of the way, the second would hold 门市库's
// balances and wait for 总仓's, the first then wait for 门市库's, and the
// server would refuse one as a deadlock. Both are stored, and both
// warehouses' cache rows end equal to their lines.
#include "billstore/BillActions.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/mdlSysSetting.h"
#include "platform/db/SqlQuote.h"
#include "stock/StockCache.h"
#include "support/DemoShop.h"

#include <QByteArray>
#include <QThread>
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

    // A process of its own saving one transfer of every book; its answer is
    // a line written to the pipe.
    pid_t Workstation(const int (&answers)[2], const QString& from, const QString& to) {
        const pid_t pid = fork();
        if (pid != 0) return pid;
        close(answers[0]);
        (void)gDbAdo.release();  // the test's connections: never touched here
        (void)gDbSys.release();
        gDbSys = sys.Connect();
        gDbAdo = shop.Connect();
        const QString why = Save(from, to, books.size());
        const QByteArray answer = (why.isEmpty() ? QByteArray("stored") : why.toUtf8()) + '\n';
        (void)!write(answers[1], answer.constData(), size_t(answer.size()));
        _exit(0);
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
    const std::unique_ptr<DbLink> watch = shop.Connect();
    ASSERT_TRUE(gDbAdo->BeginTrans());
    ASSERT_TRUE(mdlMtl::LockStockRows(*gDbAdo, {{kStore, books[kBooks / 2].first}}));
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t there = Workstation(out, kStore, kCounter);
    UntilWaiting(*watch, 1);
    const pid_t back = Workstation(out, kCounter, kStore);
    UntilWaiting(*watch, 2);
    ASSERT_TRUE(gDbAdo->CommitTrans());
    close(out[1]);
    QByteArray answers;
    char buffer[512];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) answers.append(buffer, n);
    close(out[0]);
    waitpid(there, nullptr, 0);
    waitpid(back, nullptr, 0);
    const QList<QByteArray> lines = answers.trimmed().split('\n');
    EXPECT_EQ(lines.size(), 2) << answers.toStdString();
    for (const QByteArray& line : lines) EXPECT_EQ(line, "stored");
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCK Where OrderType=57")).toInt(), before + 2);
    for (const QString& warehouse : {kStore, kCounter})
        for (const auto& [code, name] : books) {
            const QString pair = QStringLiteral(" Where CKName=") + Sql::Text(warehouse) + QStringLiteral(" And CLCode=") + Sql::Text(code);
            EXPECT_DOUBLE_EQ(gDbAdo->Scalar(QStringLiteral("Select Amount From JXC_CKCJB") + pair).toDouble(),
                             gDbAdo->Scalar(QStringLiteral("Select Sum(Amount*IOType) From v_cjkc") + pair).toDouble())
                << warehouse.toStdString() << " " << code.toStdString();
        }
}

OSTREL_ON_EVERY_ENGINE(OppositeTransfersTest);

}  // namespace
