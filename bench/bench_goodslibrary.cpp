// A catalogue of 100,000 goods out to a goods library file and back into
// the account set, each direction in its one transaction, beside the bare
// floor of the same copy: the file attached to the set and each table
// cleared and filled by one INSERT ... SELECT, each direction in one
// transaction.
// Goal: the round trip at most 2 times the bare copy.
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

const int kGoods = BenchRatio::Scaled(100000);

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

// The columns of a catalogue table, as one list.
QString columnList(const QSqlDatabase& db, const QString& table) {
    const QSqlRecord shape = db.record(table);
    QStringList columns;
    for (int c = 0; c < shape.count(); ++c) columns << shape.fieldName(c);
    return columns.join(u',');
}

void BM_BareCopyBothWays(benchmark::State& state) {
    Fixture& f = fixture();
    QSqlDatabase set = OpenBareFile(QStringLiteral("bench_library_set"), f.set.DataSource);
    QSqlQuery attach(set);
    attach.prepare(QStringLiteral("ATTACH DATABASE ? AS lib"));
    attach.addBindValue(f.file);
    if (!attach.exec()) return state.SkipWithError("attach failed");
    // Each direction's statements, prepared once: clear the table, then copy it whole.
    std::vector<std::pair<QSqlQuery, QSqlQuery>> directions[2];
    for (const QString& table : GoodsLibrary::CatalogueTables()) {
        const QString columns = columnList(set, table);
        for (auto [d, from, to] : {std::tuple{0, "main.", "lib."}, std::tuple{1, "lib.", "main."}}) {
            QSqlQuery clear(set), copy(set);
            clear.prepare(QStringLiteral("DELETE FROM ") + to + table);
            copy.prepare(QStringLiteral("INSERT INTO ") + to + table + u'(' + columns + QStringLiteral(") SELECT ") +
                         columns + QStringLiteral(" FROM ") + from + table);
            directions[d].emplace_back(std::move(clear), std::move(copy));
        }
    }
    for (auto _ : state) {
        for (auto& statements : directions) {
            set.transaction();
            for (auto& [clear, copy] : statements)
                if (!clear.exec() || !copy.exec()) state.SkipWithError("copy failed");
            set.commit();
        }
    }
    for (auto& statements : directions) statements.clear();
    attach.finish();
    QSqlQuery(set).exec(QStringLiteral("DETACH DATABASE lib"));
}
BENCHMARK(BM_BareCopyBothWays)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_LibraryRoundTrip", "BM_BareCopyBothWays", 2.0}});
}
