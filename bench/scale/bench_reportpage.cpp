// The report window's sales list (the shipped stored query) on a shop's
// set at scale, paged as the window does: the statement rebuilt with the
// year's date range, the count and the total of the year's lines by one
// statement, the first page of 600 rows read by a limited query, the total
// row from the database; then the last page (末页, read from the end) and
// a middle page (下页 from the page before, read after its last row). The
// shipped layout sorts nothing: the pages follow the bill code and the line
// id. Beside the bare floor: the same count and sum and the same pages by
// key prepared on the bare driver, their rows read and their texts written
// out.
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
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// A smoke run's year holds a few hundred lines: its pages are smaller.
const int kPageSize = BenchRatio::Smoke() ? 50 : 600;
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

int lastPage(const ReportPages& pages) { return (pages.RecordCount() + kPageSize - 1) / kPageSize; }

// One page of the year's list opened once, read again and again as the
// window reads it from where it stands.
void loadPages(benchmark::State& state, ReportPages& pages, int page) {
    Grid g;
    for (auto _ : state) {
        bool loaded = false;
        pages.LoadPage(g.grid, page, kPageSize, false, true, 0, &loaded);
        if (!loaded) state.SkipWithError("no page");
        benchmark::DoNotOptimize(g.grid.Rows());
    }
    state.counters["page"] = page;
}

// 末页 from page 1: read from the end.
void BM_SalesListLastPage(benchmark::State& state) {
    fixture();
    ReportPages pages;
    openYear(pages, 1);
    pages.Page(1, kPageSize);
    loadPages(state, pages, lastPage(pages));
}

// 下页 to the middle of the year: read after the last row of the page before.
void BM_SalesListMiddlePage(benchmark::State& state) {
    fixture();
    ReportPages pages;
    openYear(pages, 1);
    const int middle = lastPage(pages) / 2 + 1;
    pages.Page(middle - 1, kPageSize);
    loadPages(state, pages, middle);
}

const QString kBareList = QStringLiteral(
    "SELECT BillCode, BillDate, Customer, CLCode, CLName, Unit, Amount, CJPrice, SumP, CKName, BillMan, ID FROM v_cjStock "
    "WHERE OrderType IN (41,44) AND BillDate>=? AND BillDate<=? ");
const QString kAfterKey = QStringLiteral("AND (BillCode>? OR (BillCode=? AND ID>?)) ");
const QString kForward = QStringLiteral("ORDER BY BillCode, ID LIMIT ?");
const QString kBackward = QStringLiteral("ORDER BY BillCode DESC, ID DESC LIMIT ?");

// The rows of one page read and written out (reversed: in the page's order).
void readPage(QSqlQuery& q, QStringList& texts, bool reversed = false) {
    q.exec();
    const int columns = q.record().count();
    texts.clear();
    while (q.next())
        for (int c = 0; c < columns; ++c) texts << q.value(c).toString();
    if (reversed) std::reverse(texts.begin(), texts.end());
}

void bindYear(QSqlQuery& q, int year) {
    q.addBindValue(QStringLiteral("%1-01-01 00:00:00").arg(year));
    q.addBindValue(QStringLiteral("%1-12-31 23:59:59").arg(year));
}

QSqlDatabase bareDb() { return QSqlDatabase::database(gDbAdo->QtConnectionName()); }

int bareCount(int year) {
    QSqlQuery count(bareDb());
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM (") + kBareList + QStringLiteral(") R"));
    bindYear(count, year);
    count.exec();
    count.next();
    return count.value(0).toInt();
}

void BM_BareSalesListFirstPage(benchmark::State& state) {
    fixture();
    QSqlQuery count(bareDb()), page(bareDb());
    count.prepare(QStringLiteral("SELECT COUNT(*), SUM(Amount), SUM(SumP) FROM (") + kBareList + QStringLiteral(") R"));
    page.prepare(kBareList + kForward);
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

void BM_BareSalesListLastPage(benchmark::State& state) {
    fixture();
    const int records = bareCount(yearOf(1));
    QSqlQuery page(bareDb());
    page.prepare(kBareList + kBackward);
    page.setForwardOnly(true);
    QStringList texts;
    for (auto _ : state) {
        bindYear(page, yearOf(1));
        page.addBindValue(records - (records - 1) / kPageSize * kPageSize);
        readPage(page, texts, true);
        benchmark::DoNotOptimize(texts.size());
    }
}

void BM_BareSalesListMiddlePage(benchmark::State& state) {
    fixture();
    const int middle = (bareCount(yearOf(1)) + kPageSize - 1) / kPageSize / 2 + 1;
    // The key of the last row of the page before, as the window keeps it.
    QSqlQuery edge(bareDb()), page(bareDb());
    edge.prepare(kBareList + QStringLiteral("ORDER BY BillCode, ID LIMIT 1 OFFSET ?"));
    bindYear(edge, yearOf(1));
    edge.addBindValue((middle - 1) * kPageSize - 1);
    edge.exec();
    edge.next();
    const QString code = edge.value(0).toString();
    const QVariant id = edge.value(11);
    page.prepare(kBareList + kAfterKey + kForward);
    page.setForwardOnly(true);
    QStringList texts;
    for (auto _ : state) {
        bindYear(page, yearOf(1));
        page.addBindValue(code);
        page.addBindValue(code);
        page.addBindValue(id);
        page.addBindValue(kPageSize);
        readPage(page, texts);
        benchmark::DoNotOptimize(texts.size());
    }
}

}  // namespace

BENCHMARK(BM_SalesListFirstPage)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareSalesListFirstPage)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_SalesListLastPage)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareSalesListLastPage)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_SalesListMiddlePage)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BareSalesListMiddlePage)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_SalesListFirstPage", "BM_BareSalesListFirstPage", 5.0},
                                           {"BM_SalesListLastPage", "BM_BareSalesListLastPage", 2.0},
                                           {"BM_SalesListMiddlePage", "BM_BareSalesListMiddlePage", 2.0}},
                                          [] { gDbAdo.reset(); });
}
