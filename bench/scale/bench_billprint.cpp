// A sales issue of 200, 2,000 and 20,000 lines printed to PDF through the
// preview on a shop's set at scale (the catalogue of the set's size): the
// report values, the head and line statements, the preview window filled
// from the shipped template and shown, then its PDF button's file; beside
// the bare floor: the bill's head and lines read by prepared queries, the
// goods joined by key, and the template's texts painted straight into a
// PDF, as many lines a page as the template places; each with the rise of
// the resident memory over one more pass (peak_MB), which is to stay flat
// in the number of pages beyond the rows read (rows_MB). The two bills are added in a transaction that is rolled back
// at the end, so that the set stays as the other benchmarks know it.
//   OSTREL_SCALE_LINES (default 100000), OSTREL_SCALE_ENGINE=sqlite|pg
#include "../BenchDb.h"
#include "../BenchMemory.h"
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
const int kMiddle = BenchRatio::Smoke() ? 40 : 2000;
const int kLarge = BenchRatio::Smoke() ? 400 : 20000;
constexpr int kRowsPerPage = 43;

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
        for (int lines : {kSmall, kMiddle, kLarge}) {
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
    double start = 0, rowsRead = 0;  // the resident memory before the pass and once the lines are read
    const auto pass = [&] {
        start = StatusMB("VmRSS:");
        Dictionary<QString> parms;
        mdlJxc::BuildRptParm(parms, issue, 41, QStringLiteral("JXC_IOCKCJB"));
        mdlJxc::BillPrint print;
        print.Order = &issue;
        print.HeaderTable = QStringLiteral("JXC_IOCK");
        print.OrderType = 41;
        print.LinesTable = QStringLiteral("JXC_IOCKCJB");
        RecordsetPtr head = mdlJxc::GetPrintOrderSql(print);
        RecordsetPtr rows = gDbAdo->OpenRecordset(mdlJxc::GetPrintLinesSql(print));
        if (!head || !rows || rows->RecordCount() != lines) return state.SkipWithError("lines missing");
        rowsRead = StatusMB("VmRSS:");
        frmPreview preview;
        preview.Init(0, kTemplate, gDbAdo->ConnectionString(), head, rows);
        preview.SetParms(parms, QStringLiteral("销售出库单"), nullptr);
        preview.OpenRptFile(kTemplate, 0);
        preview.show();
        preview.repaint();
        pages = preview.Pages().size();
        if (!preview.SavePdf(file)) state.SkipWithError("no PDF");
        preview.hide();
    };
    for (auto _ : state) pass();
    state.counters["pages"] = double(pages);
    // One more pass, untimed: how far the resident memory rises while the
    // preview is open and writes its file.
    state.counters["peak_MB"] = PeakGrowthMB(pass);
    // Of which the recordset of the lines (every column, as the template may
    // name any): what is left is the preview's and the file's own.
    state.counters["rows_MB"] = rowsRead - start;
}

// The floor: the head and the lines by prepared queries, the goods joined
// by key, every column read; then the template's texts painted straight
// into a PDF, as many lines a page as the template places (43): the title,
// the head and the column heads on each page, nine boxed cells a line,
// the page's foot.
void barePrint(benchmark::State& state, int lines) {
    Fixture& f = fixture();
    const QSqlDatabase db = QSqlDatabase::database(gDbAdo->QtConnectionName());
    QSqlQuery head(db), q(db);
    head.prepare(QStringLiteral("SELECT * FROM JXC_IOCK WHERE Code = ?"));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT G.Name, J.*, J.OriginPrice*J.Amount FROM JXC_IOCKCJB J LEFT JOIN Pub_CJB C ON "
                             "J.CLCode = C.Code LEFT JOIN Pub_CJGroup G ON C.GroupID = G.ID WHERE J.BillCode = ? "
                             "ORDER BY J.OrderNo"));
    const QString file = f.dir.filePath(QStringLiteral("bare.pdf"));
    const QStringList texts = {"CLCode", "CLName", "Unit", "Amount"}, money = {"OriginPrice", "Agio", "Price", "SumP"};
    const QStringList heads = {"序号", "商品编码", "商品名称", "单位", "数量", "定价", "折扣", "单价", "金额"};
    size_t pages = 0;
    const auto pass = [&] {
        head.addBindValue(billOf(lines));
        head.exec();
        head.next();
        const QStringList top = {QStringLiteral("晨光书店"), QStringLiteral("销售出库单"),
                                 QStringLiteral("单据编号：") + head.value(QStringLiteral("Code")).toString(),
                                 QStringLiteral("日期：") + head.value(QStringLiteral("BillDate")).toString(),
                                 QStringLiteral("往来单位：") + head.value(QStringLiteral("Customer")).toString(),
                                 QStringLiteral("仓库：") + head.value(QStringLiteral("OutCK")).toString(),
                                 QStringLiteral("备注：") + head.value(QStringLiteral("Remark")).toString()};
        q.addBindValue(billOf(lines));
        q.exec();
        std::vector<QStringList> rows;
        const QSqlRecord record = q.record();
        std::vector<int> at, atMoney;
        for (const QString& c : texts) at.push_back(record.indexOf(c));
        for (const QString& c : money) atMoney.push_back(record.indexOf(c));
        while (q.next()) {
            QStringList cells{QString::number(rows.size() + 1)};
            for (int c = 0; c < record.count(); ++c) q.value(c);
            for (int c : at) cells << q.value(c).toString();
            for (int c : atMoney) cells << QString::number(q.value(c).toDouble(), 'f', 2);
            rows.push_back(std::move(cells));
        }
        if (int(rows.size()) != lines) return state.SkipWithError("lines missing");
        BarePdf pdf(file);
        QPainter& painter = pdf.painter;
        const double mm = pdf.dotsPerMm;
        const auto cell = [&](double x, double y, double w, const QString& text, bool box) {
            const QRectF r(x * mm, y * mm, w * mm, 6 * mm);
            if (box) painter.drawRect(r);
            painter.drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text);
        };
        // The template's two faces: bold for the title and the column heads.
        QFont font = painter.font(), bold = painter.font();
        font.setPixelSize(int(9 * 25.4 / 72.0 * mm));
        bold.setPixelSize(int(9 * 25.4 / 72.0 * mm));
        bold.setBold(true);
        const size_t perPage = kRowsPerPage;
        pages = (rows.size() + perPage - 1) / perPage;
        for (size_t p = 0; p < pages; ++p) {
            if (p > 0) pdf.writer.newPage();
            for (int t = 0; t < top.size(); ++t) {
                painter.setFont(t < 2 ? bold : font);
                cell(10 + (t % 3) * 60, 10 + (t / 3) * 6, 60, top[t], false);
            }
            painter.setFont(bold);
            for (int c = 0; c < heads.size(); ++c) cell(10 + c * 21, 30, 21, heads[c], true);
            painter.setFont(font);
            for (size_t r = p * perPage; r < std::min(rows.size(), (p + 1) * perPage); ++r)
                for (int c = 0; c < rows[r].size(); ++c) cell(10 + c * 21, 36 + double(r % perPage) * 6, 21, rows[r][c], true);
            cell(10, 285, 60, QStringLiteral("第%1页/共%2页").arg(p + 1).arg(pages), false);
        }
    };
    for (auto _ : state) pass();
    state.counters["pages"] = double(pages);
    state.counters["peak_MB"] = PeakGrowthMB(pass);
}

void BM_PrintSmallBill(benchmark::State& state) { printThroughPreview(state, kSmall); }
void BM_BarePrintSmallBill(benchmark::State& state) { barePrint(state, kSmall); }
void BM_PrintMiddleBill(benchmark::State& state) { printThroughPreview(state, kMiddle); }
void BM_BarePrintMiddleBill(benchmark::State& state) { barePrint(state, kMiddle); }
void BM_PrintLargeBill(benchmark::State& state) { printThroughPreview(state, kLarge); }
void BM_BarePrintLargeBill(benchmark::State& state) { barePrint(state, kLarge); }

}  // namespace

BENCHMARK(BM_PrintSmallBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BarePrintSmallBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_PrintMiddleBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_BarePrintMiddleBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kScaleRunSeconds);
BENCHMARK(BM_PrintLargeBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);
BENCHMARK(BM_BarePrintLargeBill)->Unit(benchmark::kMillisecond)->MinTime(BenchRatio::kLongRunSeconds);

int main(int argc, char** argv) {
    return BenchRatio::Main<QApplication>(argc, argv,
                                          {{"BM_PrintSmallBill", "BM_BarePrintSmallBill", 1.5},
                                           {"BM_PrintMiddleBill", "BM_BarePrintMiddleBill", 1.5},
                                           {"BM_PrintLargeBill", "BM_BarePrintLargeBill", 1.5}},
                                          [] {
                                              if (made) gDbAdo->RollbackTrans();
                                              gDbAdo.reset();
                                              gDbSys.reset();
                                          });
}
