// A sales issue of 200 and of 20,000 lines printed to PDF through the
// preview on a shop's set at scale (the catalogue of the set's size): the
// report values, the head and line statements, the preview window filled
// from the shipped template and shown, then its PDF button's file; beside
// the bare floor: the bill's lines read by a prepared query with their
// goods joined by key, their texts placed forty rows a page and painted
// into a PDF. The two bills are added in a transaction that is rolled back
// at the end, so that the set stays as the other benchmarks know it.
//   OSTREL_SCALE_LINES (default 100000), OSTREL_SCALE_ENGINE=sqlite|pg
#include "../BenchDb.h"
#include "../BenchPdf.h"
#include "../BenchRatio.h"
#include "ScaleSet.h"
#include "billfollow/PrintData.h"
#include "billfollow/ReportParms.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "platform/report/ReportLayout.h"
#include "report/frmPreview.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const int kSmall = BenchRatio::Smoke() ? 20 : 200;
const int kLarge = BenchRatio::Smoke() ? 400 : 20000;
constexpr int kRowsPerPage = 40;

QString billOf(int lines) { return QStringLiteral("PR%1").arg(lines); }

struct Fixture {
    QTemporaryDir dir;
    ScaleSet::Size size;
    Fixture() {
        gDbSys = std::make_unique<DbLink>();
        CreateBenchData(*gDbSys, dir.filePath(QStringLiteral("qzcfg.sys")), QStringLiteral(OSTREL_SOURCE_DIR "/data/qzcfg"));
        gDbAdo = std::make_unique<DbLink>();
        size = ScaleSet::OpenFromEnvironment(*gDbAdo, BenchRatio::Scaled(100000)).size;
        QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
        gDbAdo->BeginTrans();
        int id = 900000000;
        for (int lines : {kSmall, kLarge}) {
            QSqlQuery head(db);
            head.prepare(QStringLiteral("INSERT INTO JXC_IOCK (ID, Code, OrderType, OrderCaption, Customer, OutCK, BillDate) "
                                        "VALUES (?, ?, 41, '销售出库单', '育才中学', '仓库1', '2026-12-05 10:00:00')"));
            head.addBindValue(++id);
            head.addBindValue(billOf(lines));
            head.exec();
            ScaleSet::BulkInsert rows(db, QStringLiteral("JXC_IOCKCJB"),
                                      {"ID", "OrderNo", "BillCode", "CLCode", "CLName", "Unit", "CKName", "IOType", "Amount",
                                       "OriginPrice", "Price", "SumP", "EditFlag"});
            for (int i = 0; i < lines; ++i) {
                // Goods spread over the whole catalogue.
                const int book = int((qint64(i) * 7919 + lines) % size.Books());
                rows.Add({++id, i + 1, billOf(lines), ScaleSet::BookCode(book), QStringLiteral("图书%1").arg(book),
                          QStringLiteral("本"), QStringLiteral("仓库1"), -1, 1 + i % 5, 20 + book % 30, 18 + book % 30,
                          (1 + i % 5) * (18 + book % 30), 0});
            }
        }
    }
};

bool made = false;

Fixture& fixture() {
    static Fixture f;
    made = true;
    return f;
}

const QString kTemplate = QStringLiteral(OSTREL_SOURCE_DIR "/Report/单据/销售出库单.tab");

void printThroughPreview(benchmark::State& state, int lines) {
    Fixture& f = fixture();
    clsOrder issue;
    issue.SetOrderType(41);
    issue.Code = billOf(lines);
    issue.Customer = QStringLiteral("育才中学");
    const QString file = f.dir.filePath(QStringLiteral("bill.pdf"));
    size_t pages = 0;
    for (auto _ : state) {
        Dictionary<QString> parms;
        mdlJxc::BuildRptParm(parms, issue, 41, QStringLiteral("JXC_IOCKCJB"));
        mdlJxc::BillPrint print;
        print.Order = &issue;
        print.HeaderTable = QStringLiteral("JXC_IOCK");
        print.OrderType = 41;
        print.LinesTable = QStringLiteral("JXC_IOCKCJB");
        RecordsetPtr head = mdlJxc::GetPrintOrderSql(print);
        RecordsetPtr rows = gDbAdo->OpenRecordset(mdlJxc::GetPrintLinesSql(print));
        if (!head || !rows || rows->RecordCount() != lines) {
            state.SkipWithError("lines missing");
            break;
        }
        frmPreview preview;
        preview.Init(0, kTemplate, gDbAdo->ConnectionString(), head, rows);
        preview.SetParms(parms, QStringLiteral("销售出库单"), nullptr);
        preview.OpenRptFile(kTemplate, 0);
        preview.show();
        preview.repaint();
        pages = preview.Pages().size();
        if (!preview.SavePdf(file)) state.SkipWithError("no PDF");
        preview.hide();
    }
    state.counters["pages"] = double(pages);
}

// The floor: the lines by a prepared query, the goods joined by key, every
// column read; each row's texts placed on pages of forty rows and painted.
void barePrint(benchmark::State& state, int lines) {
    Fixture& f = fixture();
    QSqlQuery q(QSqlDatabase::database(gDbAdo->QtConnectionName()));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT G.Name, J.*, J.OriginPrice*J.Amount FROM JXC_IOCKCJB J LEFT JOIN Pub_CJB C ON "
                             "J.CLCode = C.Code LEFT JOIN Pub_CJGroup G ON C.GroupID = G.ID WHERE J.BillCode = ? "
                             "ORDER BY J.OrderNo"));
    const QString file = f.dir.filePath(QStringLiteral("bare.pdf"));
    const QStringList shown = {"CLCode", "CLName", "Unit", "Amount", "OriginPrice", "Price", "SumP"};
    size_t pages = 0;
    for (auto _ : state) {
        q.addBindValue(billOf(lines));
        q.exec();
        std::vector<QStringList> rows;
        const QSqlRecord record = q.record();
        std::vector<int> at;
        for (const QString& c : shown) at.push_back(record.indexOf(c));
        while (q.next()) {
            QStringList texts;
            for (int c = 0; c < record.count(); ++c) q.value(c);
            for (int c : at) texts << q.value(c).toString();
            rows.push_back(std::move(texts));
        }
        if (int(rows.size()) != lines) {
            state.SkipWithError("lines missing");
            break;
        }
        BarePdf pdf(file);
        QPainter& painter = pdf.painter;
        const double dotsPerMm = pdf.dotsPerMm;
        QFont font = painter.font();
        font.setPixelSize(int(9 * 25.4 / 72.0 * dotsPerMm));
        painter.setFont(font);
        pages = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (r % kRowsPerPage == 0 && r > 0) pdf.writer.newPage();
            if (r % kRowsPerPage == 0) ++pages;
            const double y = (40 + double(r % kRowsPerPage) * 6) * dotsPerMm;
            for (int c = 0; c < rows[r].size(); ++c) {
                const QRectF cell((10 + c * 27) * dotsPerMm, y, 27 * dotsPerMm, 6 * dotsPerMm);
                painter.drawRect(cell);
                painter.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft, rows[r][c]);
            }
        }
    }
    state.counters["pages"] = double(pages);
}

void BM_PrintSmallBill(benchmark::State& state) { printThroughPreview(state, kSmall); }
void BM_BarePrintSmallBill(benchmark::State& state) { barePrint(state, kSmall); }
void BM_PrintLargeBill(benchmark::State& state) { printThroughPreview(state, kLarge); }
void BM_BarePrintLargeBill(benchmark::State& state) { barePrint(state, kLarge); }

}  // namespace

BENCHMARK(BM_PrintSmallBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BarePrintSmallBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_PrintLargeBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_BarePrintLargeBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_PrintSmallBill", "BM_BarePrintSmallBill", 1.5},
                                           {"BM_PrintLargeBill", "BM_BarePrintLargeBill", 1.5}},
                                          [] {
                                              if (made) gDbAdo->RollbackTrans();
                                              gDbAdo.reset();
                                              gDbSys.reset();
                                          });
}
