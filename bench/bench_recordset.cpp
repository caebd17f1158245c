// A 100,000-row query with a date column opened as a Recordset and scanned
// field by field, beside the same query through the bare Qt driver, on
// SQLite and (when OSTREL_PG names a server) on PostgreSQL. Both read every
// value; on SQLite the driver gives the date as its stored text and the
// Recordset a date, which is the conversion measured there; on the server
// both give dates.
#include "BenchDb.h"
#include "BenchRatio.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kRows = BenchRatio::Scaled(100000);
constexpr int kFields = 6;
const char* kQuery = "Select ID, Code, Name, Qty, Price, BillDate From Goods";

struct Fixture : BenchDatabase {
    explicit Fixture(int engine) : BenchDatabase(engine, QStringLiteral("ostrel_bench_recordset")) {
        DbLink& owner = Owner();
        owner.ExecuteSql("Create Table Goods (ID Counter Primary Key, Code Text(20), Name Text(50), Qty Long, "
                         "Price Double, BillDate DateTime)");
        owner.BeginTrans();
        QSqlQuery ins(QSqlDatabase::database(owner.QtConnectionName()));
        ins.prepare("INSERT INTO Goods (Code, Name, Qty, Price, BillDate) VALUES (?, ?, ?, ?, ?)");
        const QDateTime start(QDate(2020, 1, 1), QTime(8, 0));
        for (int i = 0; i < kRows; ++i) {
            ins.addBindValue(QStringLiteral("C%1").arg(i));
            ins.addBindValue(QStringLiteral("图书%1").arg(i));
            ins.addBindValue(i % 97);
            ins.addBindValue(i * 0.25);
            // A different moment in every row, over about five years.
            ins.addBindValue(start.addSecs(qint64(i) * 1597).toString("yyyy-MM-dd HH:mm:ss"));
            ins.exec();
        }
        owner.CommitTrans();
    }
};

Fixture& fixture(int engine) { return BenchFixture<Fixture>(engine); }

// Uses a value without converting it, so that only reading it counts.
void consume(const QVariant& v, qint64& sum) {
    sum += v.typeId();
    benchmark::DoNotOptimize(v.constData());
}

void BM_Recordset(benchmark::State& state) {
    DbLink link;
    fixture(int(state.range(0))).Connect(link);
    for (auto _ : state) {
        RecordsetPtr rs = link.OpenRecordset(kQuery);
        qint64 sum = 0;
        for (; !rs->IsEOF(); rs->MoveNext())
            for (int f = 0; f < kFields; ++f) consume(rs->Value(f), sum);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_BareQtDriver(benchmark::State& state) {
    DbLink link;  // only for its connection, used bare
    fixture(int(state.range(0))).Connect(link);
    for (auto _ : state) {
        QSqlQuery q(QSqlDatabase::database(link.QtConnectionName()));
        q.setForwardOnly(true);
        q.exec(kQuery);
        qint64 sum = 0;
        while (q.next())
            for (int f = 0; f < kFields; ++f) consume(q.value(f), sum);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace

BENCHMARK(BM_BareQtDriver)->Apply(BenchEngines)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_Recordset)->Apply(BenchEngines)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_Recordset/0", "BM_BareQtDriver/0", 1.5},
                                         {"BM_Recordset/1", "BM_BareQtDriver/1", 1.5}},
                            [] { BenchFixtures<Fixture>().clear(); });
}
