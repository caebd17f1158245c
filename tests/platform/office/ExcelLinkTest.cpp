// The workbook link on a file: the addressing rules (letters, numbers 1 to
// 26, "NAME" cells), sizes in twips, colours cleared, and a save that
// writes only the link's own workbook.
#include "platform/office/XlsxFile.h"
#include "platform/office/clsExcel.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a saved workbook of two sheets, open in the link. The model addresses cells from
// 0, row first, so At(4, 1) is what the link calls row 5, column 2 or "B".
class ExcelLinkTest : public testing::Test {
protected:
    void SetUp() override {
        Office::Workbook book;
        Office::Worksheet& first = book.AddSheet("出库");
        first.At(0, 0).value = "编号";
        first.At(0, 0).bold = true;
        first.At(4, 1).value = 25.5;  // B5
        first.At(3, 2).value = "定价";  // C4
        for (int r = 0; r < 100; ++r) {
            first.At(r, 4).back = Qt::yellow;  // E1:E100
            first.At(r, 4).fore = Qt::red;
        }
        first.At(0, 5).back = Qt::green;  // F1, outside the block cleared below
        book.AddSheet("库存");
        ASSERT_TRUE(Office::WriteXlsx(file, book));
        ASSERT_TRUE(excel.OpenExcelBook(file, false));
    }
    // Saves, closes and reads the file afresh, so the result shows what reached the disk. The link
    // has no workbook afterwards, so a test calls this after its last use of the open book.
    Office::Workbook Saved() {
        EXPECT_TRUE(excel.CloseExcel(true));
        auto book = Office::ReadXlsx(file);
        EXPECT_TRUE(book);
        return book ? *book : Office::Workbook{};
    }
    QTemporaryDir dir;
    QString file = dir.filePath("book.xlsx");
    clsExcel excel;
};

TEST_F(ExcelLinkTest, SheetsAndCellsByLettersAndNumbers) {
    EXPECT_EQ(excel.SheetCount(), 2);
    EXPECT_EQ(excel.SheetName(2), "库存");
    EXPECT_EQ(excel.SheetName(3), "");
    EXPECT_EQ(excel.GetCellByColumn(1, 5, 2).toDouble(), 25.5) << "row 5, column 2 is B5";
    EXPECT_EQ(excel.GetCell(1, 5, "b").toDouble(), 25.5);
    EXPECT_FALSE(excel.GetCellByColumn(1, 5, 27).isValid()) << "27 is no column letter";
    EXPECT_FALSE(excel.GetCell(3, 1, "A").isValid()) << "no such sheet";
    // The block starts at row 4, column 2, but its end is given column first: column 3, row 5. C4
    // is therefore in list 0 at place 1, and B5 in list 1 at place 0.
    const QVariantList block = excel.GetCellValue(1, 4, 2, 3, 5).toList();
    ASSERT_EQ(block.size(), 2) << "B4:C5, rows first";
    EXPECT_EQ(block[0].toList()[1].toString(), "定价");
    EXPECT_EQ(block[1].toList()[0].toDouble(), 25.5);
    EXPECT_FALSE(excel.GetCellValue(1, 2, 1, 0, 0).isValid());

    excel.SetCell(1, "12", 3, "围城");
    // Column 27 and, on the next line, a row that is no number must write nothing at all, not even
    // to some other cell. The loop below searches every stored cell for the word.
    excel.SetCell(1, "12", 27, "nowhere");
    excel.SetCell(1, "x", 1, "nowhere");
    const Office::Workbook book = Saved();
    EXPECT_EQ(book.sheets[0].Text(11, 2), "围城") << "C12";
    for (const Office::Row& row : book.sheets[0].rows)
        for (const auto& [col, cell] : row.Cells()) EXPECT_NE(cell.value.toString(), "nowhere");
}

TEST_F(ExcelLinkTest, CellNamesAreFoundWithOrWithoutTheirPrefix) {
    // The name is stored as "NAMEPrice". A lookup accepts it with or without the prefix, in either
    // case, and GetCellName returns it without.
    excel.WriteCellName("Price", 1, "C", 4);
    for (const char* name : {"Price", "NAMEPrice", "namePrice"})
        EXPECT_EQ(excel.GetCellByName(1, name).toString(), "定价") << name;
    EXPECT_EQ(excel.GetCellName(1, "C", 4), "Price");
    EXPECT_EQ(excel.GetCellName(1, "D", 4), "") << "a cell without a name";
    EXPECT_FALSE(excel.GetCellByName(2, "Price").isValid()) << "the name is on sheet 1";
    const Office::Workbook book = Saved();
    ASSERT_TRUE(book.Name("NAMEPrice"));
    EXPECT_EQ(book.Name("NAMEPrice")->firstRow, 3);
    EXPECT_EQ(book.Name("NAMEPrice")->firstCol, 2);
    EXPECT_TRUE(book.sheets[0].rows[0][0].bold) << "a save keeps the looks the file had";
    EXPECT_EQ(book.sheets[0].rows[0][5].back, QColor(Qt::green));
}

TEST_F(ExcelLinkTest, SizesPassInTwipsAndColoursAreCleared) {
    // The sizes below hold only at 15 twips to a pixel, so the test stops here on a screen with
    // another resolution.
    ASSERT_EQ(clsExcel::TwipsPerPixel(), 15.0) << "the offscreen screen has 96 dpi";
    // 300 / 15 = 20 and 1500 / 15 = 100 are the sizes on the sheet. The getters in twips multiply
    // back.
    excel.SetRowHeight(1, 1, 20, 300);
    excel.SetColumnWidth(1, "A", "C", 1500);
    EXPECT_EQ(excel.RowHeightOnSheet(1, 20), 20);
    EXPECT_EQ(excel.GetRowHeight(1, 7), 300);
    // A row that was given no height answers 0, not the default height.
    EXPECT_EQ(excel.RowHeightOnSheet(1, 21), 0);
    EXPECT_EQ(excel.ColumnWidthOnSheet(1, "C"), 100);
    EXPECT_EQ(excel.GetColumnWidth(1, "B"), 1500);
    excel.SetCellColorEx(1, 1, 1, 100, 5, 3);
    const Office::Workbook book = Saved();
    const Office::Worksheet& s = book.sheets[0];
    ASSERT_GE(s.rowHeightsTwips.size(), 20u);
    // The 20 counts as points in the file, and 20 * 20 = 400, so the saved height differs from the
    // 300 passed in.
    EXPECT_EQ(s.rowHeightsTwips[19], 400) << "20 points";
    ASSERT_GE(s.colWidthsTwips.size(), 3u);
    // 105 twips are 7 pixels of 15, taken as one character. The tolerance of one character leaves
    // room for rounding in the file.
    EXPECT_NEAR(s.colWidthsTwips[2] / 105.0, 100, 1) << "100 characters wide";

    // The file as a spreadsheet reader sees it: no fill left in A1:E100.
    QProcess python;
    python.start("/usr/bin/python3", {"-c",
                                      "import sys, openpyxl\n"
                                      "ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                      "print(ws.row_dimensions[20].height, ws['E50'].fill.fill_type, ws['F1'].fill.fill_type)",
                                      file});
    ASSERT_TRUE(python.waitForFinished(60000));
    // E50 stands for the cleared block, and F1, just outside it, must still have its fill.
    EXPECT_EQ(python.readAllStandardOutput().trimmed().toStdString(), "20.0 None solid");
}

TEST_F(ExcelLinkTest, ClosingUnsavedOrOpeningWhatCannotBeReadLeavesTheFiles) {
    excel.SetCell(1, "1", 1, "changed");
    EXPECT_TRUE(excel.CloseExcel(false));
    EXPECT_EQ(Office::ReadXlsx(file)->sheets[0].Text(0, 0), "编号");
    // Closing drops the workbook whether or not it was saved, so the link has no sheets left.
    EXPECT_EQ(excel.SheetCount(), 0);

    clsExcel missing;
    EXPECT_FALSE(missing.OpenExcelBook(dir.filePath("none.xlsx")));
    EXPECT_EQ(missing.SheetCount(), 0);
    // With nothing open, closing with a save still succeeds, but must not create the file that
    // could not be opened.
    EXPECT_TRUE(missing.CloseExcel(true));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.xlsx"))) << "nothing of its own to save";
}

}  // namespace
