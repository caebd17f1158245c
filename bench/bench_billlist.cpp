// The bill list's query over 50,000 sales issues of a year, a month listed
// with a bill maker and only the unpaid bills, read through the account
// set's connection, beside the same statement written by hand and read
// through a bare driver query.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "BenchShop.h"
#include "billlist/ListQuery.h"
#include "core/DbGlobals.h"
#include "platform/db/Recordset.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kBills = BenchRatio::Scaled(50000);

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        // The link is a global, so the benchmarks and the closing routine handed to Main reach the
        // same account set.
        gDbAdo = std::make_unique<DbLink>();
        CreateBenchData(*gDbAdo, dir.filePath(QStringLiteral("set.sys")), QStringLiteral(OSTREL_SOURCE_DIR "/data/tmpqz"));
        gDbAdo->BeginTrans();
        QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
        QSqlQuery ins(db);
        ins.prepare(QStringLiteral("INSERT INTO JXC_IOCK (ID, Code, CustomerCode, Customer, BillMan, OrderType, TotalPrice, "
                                   "YSFMoney, YTMoney, FlagE, CheckFlag, BillDate) VALUES (?,?,?,?,?,41,?,?,0,?,1,?)"));
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0));
        for (int i = 0; i < kBills; ++i) {
            ins.addBindValue(i + 1);
            ins.addBindValue(QStringLiteral("XS%1").arg(i + 1, 6, 10, QLatin1Char('0')));
            ins.addBindValue(QStringLiteral("C%1").arg(i % 300));
            ins.addBindValue(QStringLiteral("客户%1").arg(i % 300));
            ins.addBindValue(QStringLiteral("用户%1").arg(i % 10));
            ins.addBindValue(100 + i % 50);
            // Every third bill is paid in full. Bill i = 3 has a total of 103 and 103 paid,
            // leaving 0, and drops out of the unpaid list; i = 4 has 104 and nothing paid, and
            // stays.
            ins.addBindValue(i % 3 == 0 ? 100 + i % 50 : 0);
            // Every 97th bill gets the -1 that the condition FlagE>-1 leaves out.
            ins.addBindValue(i % 97 == 0 ? -1 : 0);
            // Steps of 630 seconds spread 50,000 bills over the year: the last falls on 31
            // December at 21:49:30. The fixed-width text sorts like the dates, which the bare
            // query's string comparison relies on.
            ins.addBindValue(start.addSecs(qint64(i) * 630).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            ins.exec();
        }
        gDbAdo->CommitTrans();
    }
    // These settings have to stay in step with the text of the bare query. At full size June holds
    // some 4,100 bills, a tenth of them by 用户3 and two thirds of those unpaid, so about 270 rows
    // are listed.
    BillListQuery::ListFilter filter() const {
        BillListQuery::ListFilter f;
        f.orderType = 41;
        f.table = QStringLiteral("JXC_IOCK");
        f.start = QDate(2026, 6, 1);
        f.end = QDate(2026, 6, 30);
        f.billMan = QStringLiteral("用户3");
        f.unpaidBox = true;
        f.ordered = true;
        return f;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_BillListQuery(benchmark::State& state) {
    Fixture& f = fixture();
    int rows = 0;
    for (auto _ : state) {
        // The statement is built inside the loop, so composing its text counts as part of the
        // list's time.
        const RecordsetPtr rs = gDbAdo->OpenRecordset(BillListQuery::ListSql(f.filter()));
        // Reset in every pass, so the counter shows the rows of one listing and not a total. Equal
        // counters in both benchmarks show that they read the same amount.
        rows = 0;
        // A null record set ends the loop at once and shows up as a row count of 0.
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            benchmark::DoNotOptimize(rs->Value(QStringLiteral("Code")));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BillListQuery)->Unit(benchmark::kMillisecond);

void BM_BareListQuery(benchmark::State& state) {
    fixture();
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    int rows = 0;
    for (auto _ : state) {
        QSqlQuery q(db);
        // Set before exec(), this lets the driver hand out rows without keeping those already
        // read.
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM JXC_IOCK WHERE OrderType=41 AND BillDate>='2026-06-01 00:00:00' AND "
                              "BillDate<='2026-06-30 23:59:59' AND BillMan='用户3' AND (TotalPrice-YSFMoney-YTMoney)>0 "
                              "AND FlagE>-1 ORDER BY CustomerCode, Customer, Vender, BillDate"));
        rows = 0;
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(1));
            ++rows;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_BareListQuery)->Unit(benchmark::kMillisecond);

}  // namespace

// The list may take at most twice the time of the bare query.
int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_BillListQuery", "BM_BareListQuery", 2.0}}, CloseBenchShop);
}
