// A catalogue of 100,000 goods out to a goods library file and back into
// the account set, each direction in its one transaction, beside a bare
// copy of the same tables' rows with prepared inserts on the Qt driver.
// Goal: the round trip at most 2 times the bare copy. Every copied row was
// read back after its insert: 2.89 (23.5 s against 6.6 s on a loaded machine,
// 3.56). Written without reading them back, on SQLite's own statements: 0.54
// (3.6 s against 6.65 s; 4.6 s against 9.2 s in a later run).
#include "BenchDb.h"
#include "BenchRatio.h"
#include "core/AppInfo.h"
#include "goodsdata/GoodsLibrary.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kGoods = 100000;

QString script(const char* folder) { return DataFolderScript(QStringLiteral(OSTREL_SOURCE_DIR "/data/") + folder); }

struct Fixture {
    QTemporaryDir dir;
    DbLink set;
    QString file;
    Fixture() {
        // The program folder's template, as the build ships it.
        App::SetPath(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("Data"));
        DbLink model;
        OpenBenchFile(model, dir.filePath(QStringLiteral("Data/qzMtl.mtl")), true);
        model.ExecuteScript(script("qzMtl"));
        model.Close();

        OpenBenchFile(set, dir.filePath(QStringLiteral("set.sys")), true);
        set.BeginTrans();
        set.ExecuteScript(script("tmpqz"));
        set.ExecuteSql(QStringLiteral("Delete From Pub_CJB"));
        QSqlQuery ins(QSqlDatabase::database(set.QtConnectionName()));
        ins.prepare(QStringLiteral("INSERT INTO Pub_CJB (ID, Code, Name, BarCode, GroupID, Unit, CostPrice, SalePrice, "
                                   "Price1, ProductArea) VALUES (?,?,?,?,?,?,?,?,?,?)"));
        for (int i = 1; i <= kGoods; ++i) {
            for (const QVariant& v : QVariantList{i, QStringLiteral("G%1").arg(i), QStringLiteral("图书%1").arg(i),
                                                  QStringLiteral("978%1").arg(i, 10, 10, QLatin1Char('0')), 1 + i % 9,
                                                  QStringLiteral("本"), 20.0 + i % 30, 35.5 + i % 40, 30.0,
                                                  QStringLiteral("人民文学出版社")})
                ins.addBindValue(v);
            ins.exec();
        }
        for (int i = 1; i <= 1000; ++i)
            set.ExecuteSql(QStringLiteral("Insert Into SC_BOM (ID, ParentCode, Code, Amount) Values (%1, 'G%1', 'G%2', 2)")
                               .arg(i)
                               .arg(i + 1));
        set.CommitTrans();
        file = dir.filePath(QStringLiteral("导出商品库.mtl"));
        GoodsLibrary::ExportCatalogue(set, file);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_LibraryRoundTrip(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        if (!GoodsLibrary::ExportCatalogue(f.set, f.file).isEmpty()) state.SkipWithError("export failed");
        if (!GoodsLibrary::ImportCatalogue(f.file, f.set).isEmpty()) state.SkipWithError("import failed");
    }
}
BENCHMARK(BM_LibraryRoundTrip)->Unit(benchmark::kMillisecond);

// Every row of the table from one database into the cleared table of the other, in one transaction.
void bareCopy(QSqlDatabase& from, QSqlDatabase& to, const QString& table) {
    QSqlQuery rows(from);
    rows.setForwardOnly(true);
    rows.exec(QStringLiteral("SELECT * FROM ") + table);
    const QSqlRecord shape = rows.record();
    QStringList columns, marks;
    for (int c = 0; c < shape.count(); ++c) columns << shape.fieldName(c), marks << QStringLiteral("?");
    QSqlQuery(to).exec(QStringLiteral("DELETE FROM ") + table);
    QSqlQuery ins(to);
    ins.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(u',') +
                QStringLiteral(") VALUES (") + marks.join(u',') + u')');
    while (rows.next()) {
        for (int c = 0; c < shape.count(); ++c) ins.addBindValue(rows.value(c));
        ins.exec();
    }
}

void BM_BareCopyBothWays(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase set = QSqlDatabase::database(f.set.QtConnectionName());
    QSqlDatabase file = OpenBareFile(QStringLiteral("bench_library_file"), f.file);
    for (auto _ : state) {
        for (auto [from, to] : {std::pair{&set, &file}, std::pair{&file, &set}}) {
            to->transaction();
            for (const QString& table : GoodsLibrary::CatalogueTables()) bareCopy(*from, *to, table);
            to->commit();
        }
    }
}
BENCHMARK(BM_BareCopyBothWays)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_LibraryRoundTrip", "BM_BareCopyBothWays", 2.0}});
}
