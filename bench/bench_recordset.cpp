// A 100,000-row query with a date column opened as a Recordset and scanned
// field by field, beside the same query read bare: on SQLite through the
// bare Qt driver (which gives the date as its stored text, the Recordset a
// date: the conversion measured there), on PostgreSQL (when OSTREL_PG names
// a server) through libpq itself, each value made the value of its known
// type (numbers, texts, the moment read digit by digit with its day's
// local offset).
#include "BenchDb.h"
#include "BenchRatio.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <libpq-fe.h>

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

// Digits of a text at a place: "2020-01-01 08:00:00".
int digits(const char* text, int from, int count) {
    int n = 0;
    for (int i = from; i < from + count; ++i) n = n * 10 + (text[i] - '0');
    return n;
}

void bareLibpq(benchmark::State& state, PGconn* conn) {
    for (auto _ : state) {
        PGresult* result = PQexec(conn, kQuery);
        if (PQresultStatus(result) != PGRES_TUPLES_OK) state.SkipWithError(PQerrorMessage(conn));
        qint64 sum = 0;
        // The local offset found once a day, as a reader of many moments keeps it.
        QDate lastDay;
        int offset = 0;
        const int rows = PQntuples(result);
        for (int r = 0; r < rows; ++r) {
            const auto text = [&](int f) { return PQgetvalue(result, r, f); };
            consume(QVariant(int(std::strtol(text(0), nullptr, 10))), sum);
            consume(QVariant(QString::fromUtf8(text(1), PQgetlength(result, r, 1))), sum);
            consume(QVariant(QString::fromUtf8(text(2), PQgetlength(result, r, 2))), sum);
            consume(QVariant(int(std::strtol(text(3), nullptr, 10))), sum);
            consume(QVariant(std::strtod(text(4), nullptr)), sum);
            const char* at = text(5);
            const QDate day(digits(at, 0, 4), digits(at, 5, 2), digits(at, 8, 2));
            if (day != lastDay) {
                lastDay = day;
                offset = QDateTime(day, QTime(12, 0)).offsetFromUtc();
            }
            consume(QVariant(QDateTime(day, QTime(digits(at, 11, 2), digits(at, 14, 2), digits(at, 17, 2)), Qt::OffsetFromUTC, offset)),
                    sum);
        }
        PQclear(result);
        benchmark::DoNotOptimize(sum);
    }
}

void BM_BareRead(benchmark::State& state) {
    DbLink link;  // only for its connection, used bare
    fixture(int(state.range(0))).Connect(link);
    if (state.range(0) == DbEngine::PostgreSQL) {
        const QVariant handle = QSqlDatabase::database(link.QtConnectionName()).driver()->handle();
        bareLibpq(state, *static_cast<PGconn* const*>(handle.constData()));
        state.SetItemsProcessed(state.iterations() * kRows);
        return;
    }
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

BENCHMARK(BM_BareRead)->Apply(BenchEngines)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_Recordset)->Apply(BenchEngines)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_Recordset/0", "BM_BareRead/0", 1.5},
                                         {"BM_Recordset/1", "BM_BareRead/1", 1.5}},
                            [] { BenchFixtures<Fixture>().clear(); });
}
