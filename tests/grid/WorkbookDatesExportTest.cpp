// A grid's date column exported to a workbook, read back by openpyxl: the
// dates are date cells with a date format, so a spreadsheet sorts and
// reckons with them; the headings and an empty date stay as they were.
#include "grid/WorkbookFiles.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/GridFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each row as [[value as text, python type, number format], ...].
const char* kReadBack = R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
print(json.dumps([[[str(c.value), type(c.value).__name__, c.number_format] for c in row] for row in sheet.iter_rows()]))
)";

TEST(WorkbookDatesExport, AGoodsDateColumnIsWrittenAsDates) {
    mdlIO::InstallWorkbookFiles();
    // The goods list's 入库日期 column as the shipped layout sets it up (type 7, format yyyy-mm-dd).
    Flex::FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(4);
    grid.SetFixedRows(1);
    grid.SetFixedCols(0);
    grid.SetColDataType(0, Flex::DtString);
    grid.SetColDataType(1, Flex::DtDate);
    grid.SetColFormat(1, "yyyy-mm-dd");
    grid.SetColDataType(2, Flex::DtDate);
    const QStringList heads{"商品名称", "入库日期", "最后盘点"};
    for (int c = 0; c < 3; ++c) grid.SetTextMatrix(0, c, heads[c]);
    grid.SetTextMatrix(1, 0, "围城");
    grid.SetTextMatrix(1, 1, "2026-01-12 00:00:00");  // as the list loads a date
    grid.SetTextMatrix(1, 2, "2026-12-05 14:10:00");
    grid.SetTextMatrix(2, 0, "活着");
    grid.SetTextMatrix(2, 1, "2025-11-30");
    grid.SetTextMatrix(3, 0, "没有日期");
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("goods.xlsx");
    ASSERT_TRUE(grid.SaveGrid(xlsx, Flex::FileWorkbook, Flex::SaveFixedRows));

    QProcess python;
    python.start("/usr/bin/python3", {"-c", kReadBack, xlsx});
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(rows.size(), 4);
    const auto cell = [&](int r, int c) { return rows[r].toArray()[c].toArray(); };
    EXPECT_EQ(cell(0, 1)[0].toString(), "入库日期") << "the heading stays a text";
    EXPECT_EQ(cell(1, 1)[0].toString(), "2026-01-12 00:00:00");
    EXPECT_EQ(cell(1, 1)[1].toString(), "datetime");
    EXPECT_EQ(cell(1, 1)[2].toString(), "yyyy-mm-dd");
    EXPECT_EQ(cell(2, 1)[0].toString(), "2025-11-30 00:00:00");
    EXPECT_EQ(cell(1, 2)[0].toString(), "2026-12-05 14:10:00") << "a time of day is kept";
    EXPECT_EQ(cell(1, 2)[1].toString(), "datetime");
    EXPECT_EQ(cell(3, 1)[1].toString(), "NoneType") << "an empty date stays empty";
}

}  // namespace
