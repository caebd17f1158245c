// The report window's sales list (the shipped stored query) on a shop's
// set at scale, paged as the window does: the statement rebuilt with the
// year's date range, the whole result opened into the client-side
// recordset, its first page of 600 rows with the total row, then "Last";
// beside the bare floor: the same select prepared on the bare driver, every
// row read into memory, the two pages' texts written out and summed.
//   OSTREL_SCALE_LINES (default 200000), OSTREL_SCALE_ENGINE=sqlite|pg
#include "../BenchRatio.h"
#include "ScaleSet.h"
#include "core/DbGlobals.h"
#include "grid/GridColours.h"
#include "grid/GridLoad.h"
#include "platform/flexgrid/FlexGrid.h"
#include "rptwindow/ReportSql.h"

#include <QApplication>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPageSize = 600;
const QString kSalesList = QStringLiteral(
    "Select BillCode, BillDate, Customer, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, BillMan From v_cjStock "
    "Where OrderType In (41,44)");
const QStringList kColumns = {"BillCode", "BillDate", "Customer", "CLCode", "CLName", "Unit",
                              "Amount",   "CJPrice",  "SumP",     "CKName", "BillMan"};

struct Fixture {
    Fixture() {
        gDbAdo = std::make_unique<DbLink>();
        const ScaleSet::Opened set = ScaleSet::OpenFromEnvironment(*gDbAdo, BenchRatio::Scaled(200000));
        size = set.size;
        engine = set.engine;
    }
    ScaleSet::Size size;
    QString engine;
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The year of the n-th run: 2025 and 2026 in turn.
int yearOf(int n) { return 2025 + n % 2; }

void BM_SalesListPaged(benchmark::State& state) {
    fixture();
    Flex::FlexGrid grid;
    grid.SetCols(int(kColumns.size()) + 1);
    grid.SetFixedCols(1);
    grid.SetRows(1);
    grid.SetFixedRows(1);
    for (int c = 0; c < kColumns.size(); ++c) grid.SetColKey(c + 1, kColumns[c]);
    QLabel caption;
    int n = 0, pages = 0, records = 0;
    for (auto _ : state) {
        ReportSql::Panel panel;
        panel.sqlConType = 0;
        panel.dateCode = QStringLiteral("BillDate");
        panel.start = QDateTime(QDate(yearOf(n), 1, 1), QTime(0, 0));
        panel.end = QDateTime(QDate(yearOf(n), 12, 31), QTime(23, 59, 59));
        panel.engine = gDbAdo->DbType;
        ++n;
        ReportSql::StoredQuery query;
        query.sql = kSalesList;
        query.condition = ReportSql::BuildConditionSql(panel, QString());
        query.engine = gDbAdo->DbType;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(ReportSql::BuildQuerySql(query));
        rs->SetPageSize(kPageSize);
        mdlGridEx::GetPageCaption(*rs, kPageSize, pages, 1, &caption);
        mdlGridEx::LoadGridByRsSum(grid, *rs, false, true, true, 0, 1, kPageSize);
        mdlGridEx::LoadGridByRsSum(grid, *rs, false, true, true, 0, pages, kPageSize);
        records = rs->RecordCount();
        benchmark::DoNotOptimize(grid.Rows());
    }
    state.counters["records"] = records;
    state.counters["pages"] = pages;
}

void BM_BareSalesListPaged(benchmark::State& state) {
    fixture();
    QSqlQuery q(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT BillCode, BillDate, Customer, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, "
                             "BillMan FROM v_cjStock WHERE OrderType IN (41,44) AND BillDate>=? AND BillDate<=?"));
    int n = 0, records = 0;
    QStringList texts;
    for (auto _ : state) {
        q.addBindValue(QStringLiteral("%1-01-01 00:00:00").arg(yearOf(n)));
        q.addBindValue(QStringLiteral("%1-12-31 23:59:59").arg(yearOf(n)));
        ++n;
        q.exec();
        std::vector<QVariantList> rows;
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c) row << q.value(c);
            rows.push_back(std::move(row));
        }
        records = int(rows.size());
        const int lastPage = (records - 1) / kPageSize * kPageSize;
        for (int first : {0, lastPage}) {
            texts.clear();
            double total = 0;
            for (int r = first; r < std::min(records, first + kPageSize); ++r) {
                for (const QVariant& v : rows[size_t(r)]) texts << v.toString();
                total += rows[size_t(r)][8].toDouble();
            }
            texts << QString::number(total, 'f', 2);
        }
        benchmark::DoNotOptimize(texts.size());
    }
    state.counters["records"] = records;
}

}  // namespace

BENCHMARK(BM_SalesListPaged)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareSalesListPaged)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv, {{"BM_SalesListPaged", "BM_BareSalesListPaged", 2.0}},
                                          [] { gDbAdo.reset(); });
}
