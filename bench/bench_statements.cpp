// Statements through DbLink beside the same statements prepared once on the
// bare Qt driver, on SQLite and (when OSTREL_PG names a server) PostgreSQL: single-row look-ups through OpenRecordset over 5,000
// different ids (far more than the link keeps prepared), and inserts through
// ExecuteSql whose values change from row to row, each side in one
// transaction. BM_LookupNewTexts adds a condition that makes every text new.
// Goals: the look-ups at most 1.5 times the bare ones, the inserts at most 2.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "platform/db/SqlDialect.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kRows = BenchRatio::Scaled(10000);
const int kKeys = BenchRatio::Scaled(5000);     // the look-ups go round these ids, spread over the table
const int kInserts = BenchRatio::Scaled(2000);  // one benchmark iteration

struct Fixture : BenchDatabase {
    explicit Fixture(int engine) : BenchDatabase(engine, QStringLiteral("ostrel_bench_statements")) {
        DbLink& owner = Owner();
        owner.ExecuteSql("Create Table Goods (ID Counter Primary Key, Code Text(20), Name Text(50), Qty Long, Price Double)");
        owner.ExecuteSql("Create Table Sales (ID Counter Primary Key, GoodsID Long, Qty Long, Price Double, Note Text(50))");
        owner.BeginTrans();
        QSqlQuery ins(QSqlDatabase::database(owner.QtConnectionName()));
        ins.prepare("INSERT INTO Goods (Code, Name, Qty, Price) VALUES (?, ?, ?, ?)");
        for (int i = 0; i < kRows; ++i) {
            ins.addBindValue(QStringLiteral("C%1").arg(i));
            ins.addBindValue(QStringLiteral("图书%1").arg(i));
            ins.addBindValue(i % 97);
            ins.addBindValue(i * 0.25);
            ins.exec();
        }
        owner.CommitTrans();
    }
};

Fixture& fixture(int engine) { return BenchFixture<Fixture>(engine); }

int keyAt(int i) { return 1 + SpreadKey(i, kKeys, kRows); }

// The values of the i-th sold line.
struct Sale {
    int goodsId, qty;
    double price;
    QString note;
};
Sale saleAt(int i) { return {1 + i % kRows, 1 + i % 9, 10.0 + (i % 50) * 0.5, QStringLiteral("门市%1").arg(i % 100)}; }

void BM_BareLookup(benchmark::State& state) {
    DbLink link;  // only for its connection, used bare
    fixture(int(state.range(0))).Connect(link);
    QSqlQuery q(QSqlDatabase::database(link.QtConnectionName()));
    q.setForwardOnly(true);
    q.prepare("SELECT Code, Name, Qty, Price FROM Goods WHERE ID = ?");
    int i = 0;
    for (auto _ : state) {
        q.addBindValue(keyAt(i++));
        q.exec();
        qint64 sum = 0;
        while (q.next())
            for (int f = 0; f < 4; ++f) sum += q.value(f).typeId();
        benchmark::DoNotOptimize(sum);
    }
}

void lookups(benchmark::State& state, bool newTexts) {
    DbLink link;
    fixture(int(state.range(0))).Connect(link);
    int i = 0;
    for (auto _ : state) {
        // A new text each time: the key and a condition that is always true.
        const QString extra = newTexts ? QStringLiteral(" And Qty <> %1").arg(-1 - i) : QString();
        RecordsetPtr rs = link.OpenRecordset(QStringLiteral("Select Code, Name, Qty, Price From Goods Where ID = %1")
                                                 .arg(keyAt(i++)) + extra);
        qint64 sum = 0;
        for (; !rs->IsEOF(); rs->MoveNext())
            for (int f = 0; f < 4; ++f) sum += rs->Value(f).typeId();
        benchmark::DoNotOptimize(sum);
    }
}
void BM_Lookup(benchmark::State& state) { lookups(state, false); }
void BM_LookupNewTexts(benchmark::State& state) { lookups(state, true); }

void BM_BareInsert(benchmark::State& state) {
    DbLink link;  // only for its connection, used bare
    fixture(int(state.range(0))).Connect(link);
    QSqlDatabase db = QSqlDatabase::database(link.QtConnectionName());
    QSqlQuery q(db);
    q.prepare("INSERT INTO Sales (GoodsID, Qty, Price, Note) VALUES (?, ?, ?, ?)");
    for (auto _ : state) {
        db.transaction();
        for (int i = 0; i < kInserts; ++i) {
            const Sale s = saleAt(i);
            q.addBindValue(s.goodsId);
            q.addBindValue(s.qty);
            q.addBindValue(s.price);
            q.addBindValue(s.note);
            q.exec();
        }
        db.rollback();
    }
    state.SetItemsProcessed(state.iterations() * kInserts);
}

void BM_ExecuteSqlInsert(benchmark::State& state) {
    DbLink link;
    fixture(int(state.range(0))).Connect(link);
    for (auto _ : state) {
        link.BeginTrans();
        for (int i = 0; i < kInserts; ++i) {
            const Sale s = saleAt(i);
            link.ExecuteSql(QStringLiteral("Insert Into Sales (GoodsID, Qty, Price, Note) Values (%1, %2, %3, '%4')")
                                .arg(s.goodsId)
                                .arg(s.qty)
                                .arg(s.price)
                                .arg(s.note));
        }
        link.RollbackTrans();
    }
    state.SetItemsProcessed(state.iterations() * kInserts);
}

// Translating 8,000 calls in one statement.
void BM_AdaptManyCalls(benchmark::State& state) {
    const QString sql = "Select Count(*) From Goods Where Code Not In (" + QStringList(8000, "Now()").join(", ") + ")";
    for (auto _ : state) benchmark::DoNotOptimize(SqlDialect::Adapt(sql, SqlDialect::Engine::SQLite));
}

}  // namespace

BENCHMARK(BM_BareLookup)->Apply(BenchEngines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup)->Apply(BenchEngines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LookupNewTexts)->Apply(BenchEngines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareInsert)->Apply(BenchEngines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExecuteSqlInsert)->Apply(BenchEngines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdaptManyCalls)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv,
                            {{"BM_Lookup/0", "BM_BareLookup/0", 1.5},
                             {"BM_ExecuteSqlInsert/0", "BM_BareInsert/0", 2.0},
                             {"BM_Lookup/1", "BM_BareLookup/1", 1.5},
                             {"BM_ExecuteSqlInsert/1", "BM_BareInsert/1", 2.0}},
                            [] { BenchFixtures<Fixture>().clear(); });
}
