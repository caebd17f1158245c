// A 100,000-row query opened as a Recordset and scanned field by field,
// beside the same query through the bare Qt driver.
#include "platform/db/DbLink.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
const char* kQuery = "Select ID, Code, Name, Qty, Price From Goods";

struct Fixture {
    QTemporaryDir dir;
    QString path;
    Fixture() {
        path = dir.filePath("bench.sys");
        DbLink link;
        link.DataSource = path;
        link.CreateIfMissing = true;
        link.Open();
        link.ExecuteSql("Create Table Goods (ID Counter Primary Key, Code Text(20), Name Text(50), Qty Long, Price Double)");
        link.BeginTrans();
        QSqlQuery ins(QSqlDatabase::database(link.QtConnectionName()));
        ins.prepare("INSERT INTO Goods (Code, Name, Qty, Price) VALUES (?, ?, ?, ?)");
        for (int i = 0; i < kRows; ++i) {
            ins.addBindValue(QStringLiteral("C%1").arg(i));
            ins.addBindValue(QStringLiteral("图书%1").arg(i));
            ins.addBindValue(i % 97);
            ins.addBindValue(i * 0.25);
            ins.exec();
        }
        link.CommitTrans();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_Recordset(benchmark::State& state) {
    DbLink link;
    link.DataSource = fixture().path;
    link.Open();
    for (auto _ : state) {
        RecordsetPtr rs = link.OpenRecordset(kQuery);
        double sum = 0;
        for (; !rs->IsEOF(); rs->MoveNext())
            for (int f = 0; f < rs->FieldCount(); ++f) sum += rs->Value(f).toString().size();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_BareQtDriver(benchmark::State& state) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bare");
        db.setDatabaseName(fixture().path);
        db.open();
    }
    for (auto _ : state) {
        QSqlQuery q(QSqlDatabase::database("bare"));
        q.setForwardOnly(true);
        q.exec(kQuery);
        double sum = 0;
        while (q.next())
            for (int f = 0; f < 5; ++f) sum += q.value(f).toString().size();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

}  // namespace

BENCHMARK(BM_BareQtDriver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recordset)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();  // the ratio: BM_Recordset time / BM_BareQtDriver time
    benchmark::Shutdown();
    return 0;
}
