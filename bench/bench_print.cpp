// The print data and pages of a 500-line sales issue (the report variables,
// the head and line statements, the rows taken into the report and laid out
// on pages of the shipped template) beside the bare query of its lines.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "BenchRows.h"
#include "BenchShop.h"
#include "billfollow/PrintData.h"
#include "billfollow/ReportParms.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "platform/report/ReportTemplate.h"
#include "report/ReportRows.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kLines = 500;

// The bill exists twice: as rows in the database and as the in-memory issue, which repeats the
// head row's code, type 41 and customer. Change both together.
struct Fixture {
    QTemporaryDir dir;
    clsOrder issue;
    Report::Template tpl;
    Fixture() {
        gDbAdo = std::make_unique<DbLink>();
        CreateBenchData(*gDbAdo, dir.filePath(QStringLiteral("set.sys")), QStringLiteral(OSTREL_SOURCE_DIR "/data/tmpqz"));
        // One transaction spans the head and both inserts for each line, 1,001 statements in all,
        // so they share a single commit.
        gDbAdo->BeginTrans();
        gDbAdo->ExecuteSql(QStringLiteral("Insert Into JXC_IOCK (ID, Code, OrderType, Customer, BillDate) "
                                          "Values (1, 'XS1', 41, '育才中学', '2026-12-05 10:00:00')"));
        for (int i = 0; i < kLines; ++i) {
            // QString::arg replaces every %1 at once, so code and name stay in step with the line
            // number. For i = 7 the goods are G7, the amount is 1 + 7 % 5 = 3 and both prices are
            // 20 + 7 % 30 = 27.
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into Pub_CJB (ID, Code, Name) Values (%1, 'G%1', '图书%1')").arg(i));
            gDbAdo->ExecuteSql(QStringLiteral("Insert Into JXC_IOCKCJB (ID, OrderNo, BillCode, CLCode, CLName, Unit, "
                                              "Amount, OriginPrice, Price, IOType) Values (%1, %1, 'XS1', 'G%1', "
                                              "'图书%1', '本', %2, %3, %3, -1)")
                                   .arg(i)
                                   .arg(1 + i % 5)
                                   .arg(20 + i % 30));
        }
        gDbAdo->CommitTrans();
        issue.SetOrderType(41);
        issue.Code = QStringLiteral("XS1");
        issue.Customer = QStringLiteral("育才中学");
        tpl = *Report::LoadTemplate(QStringLiteral(OSTREL_SOURCE_DIR "/Report/单据/销售出库单.tab"));
    }
};

// Built on the first call and shared by both benchmarks. Each calls it ahead of its loop, so the
// inserts are never timed.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_PrintDataAndPages(benchmark::State& state) {
    Fixture& f = fixture();
    Dictionary<QString> parms;
    mdlJxc::BillPrint print;
    // Borrowed pointer; the static fixture outlives this struct.
    print.Order = &f.issue;
    print.HeaderTable = QStringLiteral("JXC_IOCK");
    print.OrderType = 41;
    print.LinesTable = QStringLiteral("JXC_IOCKCJB");
    size_t pages = 0;
    for (auto _ : state) {
        mdlJxc::BuildRptParm(parms, f.issue, 41, print.LinesTable);
        const RecordsetPtr head = mdlJxc::GetPrintOrderSql(print);
        const RecordsetPtr lines = gDbAdo->OpenRecordset(mdlJxc::GetPrintLinesSql(print));
        Report::ReportData data;
        for (const auto& [key, value] : parms) data.SetVariable(key, value);
        mdlRpt::FillReportData(data, head.get(), lines.get());
        // A short result would make the timing meaningless, so the count is checked on each pass.
        if (data.LineCount() != kLines) state.SkipWithError("lines missing");
        pages = Report::Layout(f.tpl, data).size();
    }
    // Page count of the last pass.
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_PrintDataAndPages)->Unit(benchmark::kMillisecond);


// The same lines by the bare driver, every column of every row read once.
void BM_BareLineQuery(benchmark::State& state) {
    // Called for its side effect: it opens gDbAdo, whose connection is looked up next.
    fixture();
    QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    for (auto _ : state) {
        QSqlQuery q(db);
        // Must precede exec; it spares Qt from caching rows already read.
        q.setForwardOnly(true);
        q.exec(QStringLiteral("SELECT * FROM JXC_IOCKCJB WHERE BillCode='XS1' ORDER BY OrderNo"));
        if (ReadAllRows(q) != kLines) state.SkipWithError("lines missing");
    }
}
BENCHMARK(BM_BareLineQuery)->Unit(benchmark::kMillisecond);

}  // namespace

// The names are matched as text, so renaming a benchmark function means changing them here too.
int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_PrintDataAndPages", "BM_BareLineQuery", 4.0}}, CloseBenchShop);
}
