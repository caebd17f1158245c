// A grid's texts that a spreadsheet would run as formulas, exported as .csv
// and .xlsx and read back by the programs that read such files (python's csv
// module and openpyxl): texts stay texts, numbers stay numbers.
#include "grid/WorkbookFiles.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/GridFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Prints each file's body rows as JSON: [[value, "type"], ...] per row.
const char* kReadBack = R"(
import csv, json, sys, openpyxl
out = {}
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    out['csv'] = [[[v, 'str'] for v in row] for row in list(csv.reader(f))[1:]]
sheet = openpyxl.load_workbook(sys.argv[2]).active
out['xlsx'] = [[[c.value, type(c.value).__name__] for c in row] for row in sheet.iter_rows(min_row=2)]
print(json.dumps(out))
)";

TEST(FormulaSafeExport, FormulaLikeTextsReadBackAsTextsAndNumbersAsNumbers) {
    mdlIO::InstallWorkbookFiles();
    const QStringList texts{"=1+1", "+8613800138000", "-5", "@x", "红楼梦"};
    const QStringList numbers{"12.5", "-5", "0", "3", "-0.25"};
    Flex::FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(1 + int(texts.size()));
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetColDataType(0, Flex::DtString);
    grid.SetColDataType(1, Flex::DtDouble);  // column 2: no type, a text that is no number
    grid.SetTextMatrix(0, 0, "名称");
    grid.SetTextMatrix(0, 1, "数量");
    grid.SetTextMatrix(0, 2, "备注");
    for (int i = 0; i < texts.size(); ++i) {
        grid.SetTextMatrix(i + 1, 0, texts[i]);
        grid.SetTextMatrix(i + 1, 1, numbers[i]);
        grid.SetTextMatrix(i + 1, 2, i == 0 ? "=HYPERLINK(\"http://x\")" : "");
    }
    QTemporaryDir dir;
    const QString csv = dir.filePath("grid.csv"), xlsx = dir.filePath("grid.xlsx");
    ASSERT_TRUE(grid.SaveGrid(csv, Flex::FileCommaText));
    ASSERT_TRUE(grid.SaveGrid(xlsx, Flex::FileWorkbook));

    QProcess python;
    python.start("/usr/bin/python3", {"-c", kReadBack, csv, xlsx});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    const QJsonArray csvRows = read["csv"].toArray(), xlsxRows = read["xlsx"].toArray();
    ASSERT_EQ(csvRows.size(), texts.size());
    ASSERT_EQ(xlsxRows.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        const QJsonArray c = csvRows[i].toArray(), x = xlsxRows[i].toArray();
        // In the workbook a text cell is a text, whatever it starts with.
        EXPECT_EQ(x[0].toArray()[0].toString(), texts[i]);
        EXPECT_EQ(x[0].toArray()[1].toString(), "str");
        // In comma-separated text the apostrophe marks a formula-like text as text.
        const bool marked = i < 4;
        EXPECT_EQ(c[0].toArray()[0].toString(), (marked ? "'" : "") + texts[i]);
        // Numbers stay numbers: bare in the text file, figures in the workbook.
        EXPECT_EQ(c[1].toArray()[0].toString(), numbers[i]);
        EXPECT_NE(x[1].toArray()[1].toString(), "str");
        EXPECT_DOUBLE_EQ(x[1].toArray()[0].toDouble(), numbers[i].toDouble());
    }
    EXPECT_EQ(csvRows[0].toArray()[2].toArray()[0].toString(), "'=HYPERLINK(\"http://x\")");
    // Our own reading takes the mark off again.
    const auto back = Flex::ReadCsv(csv);
    ASSERT_TRUE(back);
    for (int i = 0; i < texts.size(); ++i) EXPECT_EQ((*back)[size_t(i) + 1][0], texts[i]);
}

}  // namespace
