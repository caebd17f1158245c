// The document and workbook models at the sizes a shop meets: a Word
// document whose detail block takes 2,000 lines through the table pass,
// beside filling the same table of the model bare (rows added, cells set
// from ready texts); and 100,000 cells written through the workbook link's
// SetCell (row as text, column by number), beside writing them into the
// bare workbook model.
#include "BenchDb.h"
#include "BenchRatio.h"
#include "platform/office/WordDocument.h"
#include "platform/office/ZipPackage.h"
#include "platform/office/clsExcel.h"
#include "platform/office/XlsxFile.h"
#include "report/mdlRptWord.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace {

const int kLines = BenchRatio::Scaled(2000);
const int kCells = BenchRatio::Scaled(100000);
constexpr int kColumns = 25;
const QStringList kFields{QStringLiteral("CLCode"), QStringLiteral("CLName"), QStringLiteral("Amount"),
                          QStringLiteral("Price"), QStringLiteral("SumP")};

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// The template: a header row, the detail row naming the fields, a total row.
QString TemplateFile() {
    static const QString file = [] {
        const QString path = Folder().filePath(QStringLiteral("lines.docx"));
        const auto row = [](const QStringList& cells) {
            QString xml = QStringLiteral("<w:tr>");
            for (const QString& c : cells) xml += QStringLiteral("<w:tc><w:p><w:r><w:t>") + c + QStringLiteral("</w:t></w:r></w:p></w:tc>");
            return xml + QStringLiteral("</w:tr>");
        };
        const QString body = QStringLiteral("<w:tbl>") + row({"序号", "书号", "书名", "数量", "单价", "金额"}) +
                             row(QStringList{"[PS]"} + kFields) + row({"[PTotal]", "", "", "Sum", "", "Sum"}) +
                             QStringLiteral("</w:tbl>");
        const QByteArray doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
                               "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
                               body.toUtf8() + "</w:body></w:document>";
        Office::WriteZip(path, {{"word/document.xml", doc}});
        return path;
    }();
    return file;
}

// The lines as the bill window hands them over: a recordset of kLines rows.
RecordsetPtr Lines() {
    // Never destroyed: a static link would close after Qt's own SQL state
    // has gone at exit.
    static DbLink& link = *new DbLink;
    static RecordsetPtr& rows = *new RecordsetPtr;
    if (!rows) {
        OpenBenchFile(link, Folder().filePath(QStringLiteral("lines.db")), true);
        link.ExecuteSql(QStringLiteral("Create Table L (OrderNo Long, CLCode Text(20), CLName Text(50), Amount Double, Price Double, SumP Double)"));
        link.BeginTrans();
        for (int i = 1; i <= kLines; ++i)
            link.ExecuteSql(QStringLiteral("Insert Into L Values (%1, '978702%2', '书名%1', %3, %4, %5)")
                                .arg(i).arg(i, 7, 10, QChar(u'0')).arg(i % 7 + 1).arg(20.5 + i % 13).arg((i % 7 + 1) * (20.5 + i % 13)));
        link.CommitTrans();
        rows = link.OpenRecordset(QStringLiteral("Select * From L Order By OrderNo"));
    }
    return rows;
}

Office::WordDocument FreshDocument(benchmark::State& state) {
    state.PauseTiming();
    std::optional<Office::WordDocument> doc = Office::WordDocument::Read(TemplateFile());
    state.ResumeTiming();
    return std::move(*doc);
}

void BM_WordTableBare(benchmark::State& state) {
    // The texts ready beforehand, as the bare way has them.
    std::vector<QStringList> texts;
    RecordsetPtr rs = Lines();
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        QStringList row{QString::number(texts.size() + 1)};
        for (const QString& f : kFields) row << rs->Value(f).toString();
        texts.push_back(row);
    }
    for (auto _ : state) {
        Office::WordDocument doc = FreshDocument(state);
        Office::WordTable table = doc.Table(0);
        for (int i = 1; i < kLines; ++i) table.InsertRowBelow(1);
        for (int r = 0; r < kLines; ++r)
            for (int c = 0; c < texts[r].size(); ++c) table.SetCellText(r + 1, c, texts[r][c]);
        benchmark::DoNotOptimize(table.Rows());
    }
}
BENCHMARK(BM_WordTableBare)->Unit(benchmark::kMillisecond);

void BM_WordTablePass(benchmark::State& state) {
    RecordsetPtr rs = Lines();
    for (auto _ : state) {
        Office::WordDocument doc = FreshDocument(state);
        RecordsetPtr lines = rs;
        benchmark::DoNotOptimize(mdlRpt::PrintWordFillTable(doc, 1, 0, lines));
        if (doc.Table(0).Rows() != kLines + 2) state.SkipWithError("the pass filled the wrong number of rows");
    }
}
BENCHMARK(BM_WordTablePass)->Unit(benchmark::kMillisecond);

QString WorkbookFile() {
    static const QString file = [] {
        const QString path = Folder().filePath(QStringLiteral("cells.xlsx"));
        Office::Workbook book;
        book.AddSheet(QStringLiteral("Sheet1"));
        Office::WriteXlsx(path, book);
        return path;
    }();
    return file;
}

void BM_CellsBare(benchmark::State& state) {
    const int rows = kCells / kColumns;
    for (auto _ : state) {
        Office::Workbook book;
        Office::Worksheet& sheet = book.AddSheet(QStringLiteral("Sheet1"));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c) sheet.At(r, c).value = r * 31 + c;
        benchmark::DoNotOptimize(sheet.rows.size());
    }
}
BENCHMARK(BM_CellsBare)->Unit(benchmark::kMillisecond);

void BM_CellsSetCell(benchmark::State& state) {
    const int rows = kCells / kColumns;
    for (auto _ : state) {
        state.PauseTiming();
        clsExcel excel;
        excel.OpenExcelBook(WorkbookFile());
        state.ResumeTiming();
        for (int r = 1; r <= rows; ++r) {
            const QString row = QString::number(r);
            for (int c = 1; c <= kColumns; ++c) excel.SetCell(1, row, c, (r - 1) * 31 + c - 1);
        }
        benchmark::DoNotOptimize(excel.GetCellByColumn(1, rows, kColumns));
    }
}
BENCHMARK(BM_CellsSetCell)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return BenchRatio::Main(argc, argv, {{"BM_WordTablePass", "BM_WordTableBare", 1.5}, {"BM_CellsSetCell", "BM_CellsBare", 2.0}});
}
