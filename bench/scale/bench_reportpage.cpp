// The report window's sales list (the shipped stored query) on a shop's
// set at scale, paged as the window does: the statement rebuilt with the
// year's date range, the count and the total of the year's lines by one
// statement, the first page of 600 rows read by a limited query, the total
// row from the database; then page moves (the last page, then the one
// before). The shipped layout sorts nothing: the pages follow the
// statement's own order. Beside the bare floor: the same count and sum and the same
// limited selects prepared on the bare driver, their rows read and their
// texts written out.
//   OSTREL_SCALE_LINES (default 200000), OSTREL_SCALE_ENGINE=sqlite|pg
#include "../BenchRatio.h"
#include "ScaleSet.h"
#include "core/DbGlobals.h"
#include "grid/GridColours.h"
#include "platform/flexgrid/FlexGrid.h"
#include "rptwindow/ReportPages.h"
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

struct Grid {
    Flex::FlexGrid grid;
    Grid() {
        grid.SetCols(int(kColumns.size()) + 1);
        grid.SetFixedCols(1);
        grid.SetRows(1);
        grid.SetFixedRows(1);
        for (int c = 0; c < kColumns.size(); ++c) {
            grid.SetColKey(c + 1, kColumns[c]);
            if (kColumns[c] == QLatin1String("Amount") || kColumns[c] == QLatin1String("SumP"))
                grid.SetColDataType(c + 1, Flex::DtDouble);
        }
    }
};

// The window's run of the year: the statement and the pages of the result.
void openYear(ReportPages& pages, int n) {
    ReportSql::Panel panel;
    panel.sqlConType = 0;
    panel.dateCode = QStringLiteral("BillDate");
    panel.start = QDateTime(QDate(yearOf(n), 1, 1), QTime(0, 0));
    panel.end = QDateTime(QDate(yearOf(n), 12, 31), QTime(23, 59, 59));
    panel.engine = gDbAdo->DbType;
    ReportSql::StoredQuery query;
    query.sql = kSalesList;
    query.condition = ReportSql::BuildConditionSql(panel, QString());
    query.engine = gDbAdo->DbType;
    const ReportSql::QueryParts parts = ReportSql::BuildQueryParts(query);
    pages.Open(*gDbAdo, parts.body, parts.orderBy, parts.rowKey);
}

void BM_SalesListFirstPage(benchmark::State& state) {
    fixture();
    Grid g;
    QLabel caption;
    ReportPages pages;
    int n = 0, count = 0, records = 0;
    for (auto _ : state) {
        openYear(pages, n++);
        bool loaded = false;
        pages.LoadPage(g.grid, 1, kPageSize, false, true, 0, &loaded);
        records = pages.RecordCount();
        mdlGridEx::GetPageCaption(records, kPageSize, count, 1, &caption);
        if (!loaded) state.SkipWithError("no page");
        benchmark::DoNotOptimize(g.grid.Rows());
    }
    state.counters["records"] = records;
    state.counters["pages"] = count;
}

// 末页 then 上页 of the year's list opened once.
void BM_SalesListPageMoves(benchmark::State& state) {
    fixture();
    Grid g;
    ReportPages pages;
    openYear(pages, 1);
    const int last = (pages.RecordCount() + kPageSize - 1) / kPageSize;
    for (auto _ : state) {
        for (int page : {last, last - 1}) {
            bool loaded = false;
            pages.LoadPage(g.grid, page, kPageSize, false, true, 0, &loaded);
            if (!loaded) state.SkipWithError("no page");
        }
        benchmark::DoNotOptimize(g.grid.Rows());
    }
}

const QString kBareList = QStringLiteral(
    "SELECT BillCode, BillDate, Customer, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, BillMan FROM v_cjStock "
    "WHERE OrderType IN (41,44) AND BillDate>=? AND BillDate<=? ");

// The rows of one page read and written out.
void readPage(QSqlQuery& q, QStringList& texts) {
    q.exec();
    const int columns = q.record().count();
    texts.clear();
    while (q.next())
        for (int c = 0; c < columns; ++c) texts << q.value(c).toString();
}

void bindYear(QSqlQuery& q, int year) {
    q.addBindValue(QStringLiteral("%1-01-01 00:00:00").arg(year));
    q.addBindValue(QStringLiteral("%1-12-31 23:59:59").arg(year));
}

void BM_BareSalesListFirstPage(benchmark::State& state) {
    fixture();
    const QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery count(db), page(db);
    count.prepare(QStringLiteral("SELECT COUNT(*), SUM(Amount), SUM(SumP) FROM (") + kBareList + QStringLiteral(") R"));
    page.prepare(kBareList + QStringLiteral("LIMIT ? OFFSET 0"));
    page.setForwardOnly(true);
    int n = 0, records = 0;
    QStringList texts;
    for (auto _ : state) {
        const int year = yearOf(n++);
        bindYear(count, year);
        count.exec();
        count.next();
        records = count.value(0).toInt();
        texts << count.value(1).toString() << count.value(2).toString();
        bindYear(page, year);
        page.addBindValue(kPageSize);
        readPage(page, texts);
        benchmark::DoNotOptimize(texts.size());
    }
    state.counters["records"] = records;
}

void BM_BareSalesListPageMoves(benchmark::State& state) {
    fixture();
    const QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery count(db), page(db);
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM (") + kBareList + QStringLiteral(") R"));
    bindYear(count, yearOf(1));
    count.exec();
    count.next();
    const int last = (count.value(0).toInt() + kPageSize - 1) / kPageSize;
    page.prepare(kBareList + QStringLiteral("LIMIT ? OFFSET ?"));
    page.setForwardOnly(true);
    QStringList texts;
    for (auto _ : state) {
        for (int p : {last, last - 1}) {
            bindYear(page, yearOf(1));
            page.addBindValue(kPageSize);
            page.addBindValue((p - 1) * kPageSize);
            readPage(page, texts);
        }
        benchmark::DoNotOptimize(texts.size());
    }
}

}  // namespace

BENCHMARK(BM_SalesListFirstPage)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareSalesListFirstPage)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_SalesListPageMoves)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareSalesListPageMoves)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_SalesListFirstPage", "BM_BareSalesListFirstPage", 5.0},
                                           {"BM_SalesListPageMoves", "BM_BareSalesListPageMoves", 2.0}},
                                          [] { gDbAdo.reset(); });
}
