// The room bill: saving 500 consumption lines from the grid (the old lines
// deleted, the new ones written with their ids, the bill summed, in one
// transaction) beside a bare batched insert of the same rows on the Qt
// driver; and the totals of a suite of 10 rooms with 200 lines each
// (every bill summed from its lines and written, then the group's bills
// read) beside one bare grouped query of the same sums.
// Goals: the save at most twice the bare insert, the suite's totals at most
// three times the grouped query.
#include "BenchRatio.h"
#include "HotelAnalysesBench.h"
#include "BenchShop.h"
#include "bills/clsMtl.h"
#include "core/DbGlobals.h"
#include "hotel/Consumption.h"
#include "hotel/RoomBill.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsRowData.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kSaved = BenchRatio::Scaled(500);
constexpr int kRooms = 10;
const int kLinesPerRoom = BenchRatio::Scaled(200);
constexpr int kBatch = 50;

QString bill(int room) { return QStringLiteral("KF%1").arg(room, 3, 10, QLatin1Char('0')); }

struct Fixture {
    QTemporaryDir dir;
    Fixture() {
        OpenBenchShop(dir, [] {
            gDbAdo->BeginTrans();
            for (int r = 1; r <= kRooms; ++r) {
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel (ID, ObjID, OrderNo, ParentID, Code, State, BillCode, IsHotel) "
                                                  "Values (%1, 1, %1, %2, 'R%1', 1, '%3', 1)")
                                       .arg(r)
                                       .arg(r == 1 ? 0 : 1)
                                       .arg(bill(r)));
                gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel_BKKD (ID, BillCode, Code, YJMoney) Values (%1, '%2', 'R%1', 100)")
                                       .arg(r)
                                       .arg(bill(r)));
                for (int i = 0; i < kLinesPerRoom; ++i) {
                    const int id = r * 1000 + i;
                    gDbAdo->ExecuteSql(QStringLiteral("Insert Into Hotel_XFMX (ID, BillCode, OrderNo, CLCode, CLName, Amount, "
                                                      "OriginPrice, CJPrice, Price, SumP) Values (%1, '%2', %3, 'SP%4', '商品%4', "
                                                      "%5, %6, %6, %6, %7)")
                                           .arg(id)
                                           .arg(bill(r))
                                           .arg(i + 1)
                                           .arg(i % 40)
                                           .arg(1 + i % 3)
                                           .arg(5 + i % 20)
                                           .arg((1 + i % 3) * (5 + i % 20)));
                }
            }
            gDbAdo->CommitTrans();
            gDbAdo->ExecuteSql(QStringLiteral("Create Index ix_bench_hotel_code On Hotel (Code)"));
        });
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

}  // namespace

void HotelAnalysesBench::OpenShop() { fixture(); }

namespace {

void BM_SaveXFMX(benchmark::State& state) {
    fixture();
    Flex::FlexGrid grid;
    grid.SetCols(4);
    grid.SetFixedRows(1);
    grid.SetRows(1 + kSaved);
    for (int i = 0; i < kSaved; ++i) {
        auto line = std::make_shared<clsMtl>();
        line->Code = QStringLiteral("SP%1").arg(i % 40);
        line->Name = QStringLiteral("商品%1").arg(i % 40);
        line->SetAmount(Money::FromInt(1 + i % 3));
        line->SetOriginPrice(Money::FromInt(5 + i % 20));
        line->SetCJPrice(Money::FromInt(5 + i % 20));
        line->IsSaved = true;
        mdlMtl::SetRowMtl(grid, 1 + i, line);
    }
    clsHotel room;
    room.BillCode = QStringLiteral("SAVE");
    for (auto _ : state)
        if (!mdlHotel::SaveXFMX(grid, &room).ok) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveXFMX)->Unit(benchmark::kMillisecond);

void BM_BareBatchedInsert(benchmark::State& state) {
    fixture();
    QSqlDatabase db = OpenBareFile(QStringLiteral("bare"), gDbAdo->DataSource);
    QSqlQuery drop(db), insert(db), sum(db), update(db);
    drop.prepare(QStringLiteral("DELETE FROM Hotel_XFMX WHERE BillCode = ?"));
    QString values;
    for (int i = 0; i < kBatch; ++i) values += QStringLiteral("%1(?, 'BARE', ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)").arg(i ? "," : "");
    insert.prepare(QStringLiteral("INSERT INTO Hotel_XFMX (ID, BillCode, OrderNo, CLCode, CLName, Amount, OriginPrice, CJPrice, "
                                  "Price, SumP, PrintFlag, XFDate) VALUES ") + values);
    sum.prepare(QStringLiteral("SELECT SUM(SumP), SUM(Amount*OriginPrice) FROM Hotel_XFMX WHERE BillCode = ?"));
    update.prepare(QStringLiteral("UPDATE Hotel_BKKD SET TotalSumHK = ?, TotalPrice = ? WHERE BillCode = ?"));
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    for (auto _ : state) {
        db.transaction();
        drop.addBindValue(QStringLiteral("BARE"));
        bool ok = drop.exec();
        for (int start = 0; start < kSaved; start += kBatch) {
            for (int i = start; i < start + kBatch; ++i) {
                const int amount = 1 + i % 3, price = 5 + i % 20;
                for (const QVariant& v : QVariantList{2000000 + i, i + 1, QStringLiteral("SP%1").arg(i % 40),
                                                      QStringLiteral("商品%1").arg(i % 40), amount, price, price, price,
                                                      amount * price, now})
                    insert.addBindValue(v);
            }
            ok = insert.exec() && ok;
        }
        sum.addBindValue(QStringLiteral("BARE"));
        ok = sum.exec() && sum.next() && ok;
        for (const QVariant& v : QVariantList{sum.value(1), sum.value(0), QStringLiteral("BARE")}) update.addBindValue(v);
        ok = update.exec() && ok;
        if (!db.commit() || !ok) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_BareBatchedInsert)->Unit(benchmark::kMillisecond);

void BM_CalcHotels(benchmark::State& state) {
    fixture();
    clsHotel room;
    room.ID = 4;
    room.ParentID = 1;
    for (auto _ : state) {
        if (!mdlHotel::CalcHotels(room, true)) state.SkipWithError("totals failed");
        benchmark::DoNotOptimize(room.TotalPrice);
    }
}
BENCHMARK(BM_CalcHotels)->Unit(benchmark::kMicrosecond);

void BM_BareGroupedQuery(benchmark::State& state) {
    fixture();
    QSqlQuery q(OpenBareFile(QStringLiteral("bare"), gDbAdo->DataSource));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT X.BillCode, SUM(X.SumP), SUM(X.Amount*X.OriginPrice) FROM Hotel_XFMX X "
                             "JOIN Hotel H ON H.BillCode = X.BillCode WHERE H.State = 1 AND (H.ParentID = ? OR H.ID = ?) "
                             "GROUP BY X.BillCode"));
    for (auto _ : state) {
        q.addBindValue(1);
        q.addBindValue(1);
        q.exec();
        int n = 0;
        for (; q.next(); ++n) benchmark::DoNotOptimize(q.value(1));
        if (n != kRooms) state.SkipWithError("rooms missing");
    }
}
BENCHMARK(BM_BareGroupedQuery)->Unit(benchmark::kMicrosecond);

// The reports' month of bills comes last: the room bill's figures are of a
// suite's lines alone.
using namespace HotelAnalysesBench;
BENCHMARK(BM_AnlyHotel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareHotelQueries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnlyHotelYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareYearQuery)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(
        argc, argv, {{"BM_SaveXFMX", "BM_BareBatchedInsert", 2.0},
                     {"BM_CalcHotels", "BM_BareGroupedQuery", 3.0},
                     {"BM_AnlyHotel", "BM_BareHotelQueries", 2.0},
                     {"BM_AnlyHotelYear", "BM_BareYearQuery", 4.0}},
        CloseBenchShop);
}
