// The goods catalogue over 100,000 goods: listing the whole catalogue and a
// group of 20,000 into the goods grid, each beside the bare prepared query
// on the Qt driver whose rows are written into the same grid; locating a
// goods by its code (the window's look-up of its group) and the pop-up
// list's search by part of a name, each beside the bare prepared query
// reading the same rows.
// Goals: the catalogue at most 1.5 times its bare fill, the group at most 4
// times, the look-up at most 4 times its query (both go round the same
// 5,000 codes), the search at most 2 times.
#include "BenchRatio.h"
#include "BenchRows.h"
#include "BenchShop.h"
#include "core/DbGlobals.h"
#include "goods/GoodsQuery.h"
#include "grid/mdlGridEx.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kGoods = BenchRatio::Scaled(100000);
constexpr int kGroups = 5;
constexpr int kBigGroup = 3;  // every fifth goods: 20,000

const int kKeys = BenchRatio::Scaled(5000);

QString goodsCode(int i) { return QStringLiteral("978%1").arg(i, 10, 10, QLatin1Char('0')); }

QString lookedUpCode(int i) { return goodsCode(1 + SpreadKey(i, kKeys, kGoods)); }

struct Fixture {
    QTemporaryDir dir;
    QString setPath;
    Fixture() {
        OpenBenchShop(dir, [] {
            gDbAdo->BeginTrans();
            QSqlQuery insert(QSqlDatabase::database(gDbAdo->QtConnectionName()));
            insert.prepare("INSERT INTO Pub_CJB (ID, OrderNo, Code, Name, BarCode, GroupID, Unit, SalePrice, AgioFlag) "
                           "VALUES (?, ?, ?, ?, ?, ?, '本', ?, 1)");
            for (int i = 1; i <= kGoods; ++i) {
                insert.addBindValue(i);
                insert.addBindValue(i);
                insert.addBindValue(goodsCode(i));
                insert.addBindValue(QStringLiteral("图书%1号").arg(i));
                insert.addBindValue(goodsCode(i));
                insert.addBindValue(1 + i % kGroups);
                insert.addBindValue(10.0 + i % 50);
                insert.exec();
            }
            gDbAdo->CommitTrans();
        });
        setPath = gDbAdo->DataSource;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

QSqlDatabase bare() { return OpenBareFile(QStringLiteral("bare"), fixture().setPath); }

// Reads every column of every row, as a grid load would.
int readAll(QSqlQuery& q) { return ReadAllRows(q); }

// The window's list statement of the goods of groupIds ("" for all).
QString listSql(const QString& groupIds) {
    GoodsQuery::ListScope scope{QStringLiteral("v_Pub_CJB"), groupIds, {}, mdlGridEx::GetGridSortSql(4, true, {})};
    return GoodsQuery::ListSql({}, scope);
}

void listIntoGrid(benchmark::State& state, const QString& groupIds) {
    fixture();
    Flex::FlexGrid grid;
    mdlGridEx::InitGrid(&grid, 4, true, 0);
    const QString sql = listSql(groupIds);
    for (auto _ : state) {
        mdlMtl::LoadGoodsRsToGrid(grid, *gDbAdo, sql, QStringLiteral("v_Pub_CJB"));
        benchmark::DoNotOptimize(grid.Rows());
    }
    state.counters["rows"] = grid.Rows() - 1;
}

// The bare fill: the goods joined to their groups in the list's order, each
// row's values written as they come into the grid's columns of the same keys.
void bareIntoGrid(benchmark::State& state, const QString& where, const QVariantList& values) {
    QSqlQuery q(bare());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT C.*, G.Code AS GroupCode, G.Name AS GroupName FROM Pub_CJB C LEFT JOIN Pub_CJGroup G "
                             "ON C.GroupID = G.ID ") + where + QStringLiteral(" ORDER BY C.OrderNo"));
    Flex::FlexGrid grid;
    mdlGridEx::InitGrid(&grid, 4, true, 0);
    for (auto _ : state) {
        grid.SetRows(grid.FixedRows());
        grid.SetRedraw(false);
        for (const QVariant& v : values) q.addBindValue(v);
        q.exec();
        const QSqlRecord record = q.record();
        std::vector<std::pair<int, int>> placed;  // grid column, query column
        for (int c = 1; c < grid.Cols(); ++c)
            if (const int field = record.indexOf(grid.ColKey(c)); field >= 0) placed.push_back({c, field});
        for (int row = grid.FixedRows(); q.next(); ++row) {
            grid.SetRows(row + 1);
            grid.SetTextMatrix(row, 0, QString::number(row));
            for (const auto& [col, field] : placed) grid.SetTextMatrix(row, col, q.value(field).toString());
        }
        grid.SetRedraw(true);
        benchmark::DoNotOptimize(grid.Rows());
    }
    state.counters["rows"] = grid.Rows() - 1;
}

void BM_CatalogueIntoGrid(benchmark::State& state) { listIntoGrid(state, {}); }
BENCHMARK(BM_CatalogueIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_BareCatalogueIntoGrid(benchmark::State& state) { bareIntoGrid(state, {}, {}); }
BENCHMARK(BM_BareCatalogueIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_GroupIntoGrid(benchmark::State& state) { listIntoGrid(state, QString::number(kBigGroup)); }
BENCHMARK(BM_GroupIntoGrid)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_BareGroup(benchmark::State& state) { bareIntoGrid(state, QStringLiteral("WHERE C.GroupID IN (?)"), {kBigGroup}); }
BENCHMARK(BM_BareGroup)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

void BM_FindPosByCode(benchmark::State& state) {
    fixture();
    int i = 0;
    for (auto _ : state) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(
            QStringLiteral("SELECT C.Code AS CodeF, G.ID AS GroupIdF FROM Pub_CJB AS C INNER JOIN Pub_CJGroup AS G ON "
                           "C.GroupID = G.ID WHERE C.Code=") +
            Sql::Text(lookedUpCode(i++)));
        benchmark::DoNotOptimize(rs->IsEOF());
    }
}
BENCHMARK(BM_FindPosByCode)->Unit(benchmark::kMicrosecond);

void BM_BareFindByCode(benchmark::State& state) {
    QSqlQuery q(bare());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT C.Code, G.ID FROM Pub_CJB C INNER JOIN Pub_CJGroup G ON C.GroupID = G.ID WHERE C.Code = ?"));
    int i = 0;
    for (auto _ : state) {
        q.addBindValue(lookedUpCode(i++));
        q.exec();
        benchmark::DoNotOptimize(readAll(q));
    }
}
BENCHMARK(BM_BareFindByCode)->Unit(benchmark::kMicrosecond);

// Part of a name that matches eleven goods.
const QString kNamePart = QStringLiteral("图书4321");

void BM_PickerNameSearch(benchmark::State& state) {
    fixture();
    const QString like = Sql::LikeText(kNamePart);
    for (auto _ : state) {
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From Pub_CJB where Code Like ") + like +
                                                      QStringLiteral(" Or Name Like ") + like +
                                                      QStringLiteral(" Or SName Like ") + like + QStringLiteral(" order by Code"));
        benchmark::DoNotOptimize(rs->RecordCount());
    }
}
BENCHMARK(BM_PickerNameSearch)->Unit(benchmark::kMillisecond);

void BM_BareNameSearch(benchmark::State& state) {
    QSqlQuery q(bare());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM Pub_CJB WHERE Code LIKE ? OR Name LIKE ? OR SName LIKE ? ORDER BY Code"));
    const QString like = u'%' + kNamePart + u'%';
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) q.addBindValue(like);
        q.exec();
        benchmark::DoNotOptimize(readAll(q));
    }
}
BENCHMARK(BM_BareNameSearch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_CatalogueIntoGrid", "BM_BareCatalogueIntoGrid", 1.5},
                                           {"BM_GroupIntoGrid", "BM_BareGroup", 4.0},
                                           {"BM_FindPosByCode", "BM_BareFindByCode", 4.0},
                                           {"BM_PickerNameSearch", "BM_BareNameSearch", 2.0}},
                                          CloseBenchShop);
}
