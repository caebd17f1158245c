/*
 * Checks the workbook model and the .xlsx reader and writer. Round-trip tests build a Workbook in
 * memory, save it with WriteXlsx in a temporary folder and compare what ReadXlsx brings back, so a
 * mistake in either half shows up. Tests of numbers, column letters and sparse rows call the
 * helpers directly and need no file. Input that WriteXlsx would not produce comes from fixtures,
 * or from a package WriteBomb assembles with minizip. That last test also measures the growth of
 * the process's peak memory around the read.
 */
#include "platform/office/XlsxFile.h"
#include "support/TestDb.h"
#include "support/TestFiles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <minizip/zip.h>
#include <sys/resource.h>
#include <gtest/gtest.h>

using namespace Office;

TEST(Workbook, PlainNumbersLeaveCodesAsTexts) {
    // A code must not lose digits by becoming a number: "0012" would come back as 12. Length
    // matters too: the 12 digits of 123456789012 count as a number, while the 13 of 9787020002207
    // stay text. Exponents, commas and a leading blank also keep a text a text.
    const struct {
        const char* text;
        bool number;
    } cases[] = {{"12", true},  {"-3.25", true}, {"0", true},   {"0.5", true},
                 {"0012", false}, {"9787020002207", false}, {"123456789012", true},
                 {"1e5", false}, {"", false},    {"12,5", false}, {" 12", false}};
    for (const auto& c : cases) EXPECT_EQ(PlainNumber(QString::fromUtf8(c.text)).has_value(), c.number) << c.text;
}

TEST(Workbook, ColumnLettersBothWays) {
    // The letters have no zero digit, so every added letter starts a new block: 26 single letters
    // take 0 to 25, the 676 pairs take 26 to 701, and AAA follows at 702.
    for (const auto& [col, name] : std::vector<std::pair<int, QString>>{{0, "A"}, {25, "Z"}, {26, "AA"}, {701, "ZZ"}, {702, "AAA"}}) {
        EXPECT_EQ(ColumnName(col), name);
        // ColumnIndex takes a whole cell address: it reads the letters and stops at the row
        // number.
        EXPECT_EQ(ColumnIndex(name + "12"), col);
    }
    // No letters at all gives -1, which cannot be mistaken for column A at 0.
    EXPECT_EQ(ColumnIndex("12"), -1);
}

TEST(Xlsx, WrittenSheetsReadBackWithTextsNumbersAndOrder) {
    QTemporaryDir dir;
    Workbook book;
    Worksheet& first = book.AddSheet("销售出库单");
    first.At(0, 0).value = "商品编码";
    first.At(0, 0).bold = true;
    first.At(0, 1).value = "数量";
    first.At(1, 0).value = "9787020002207";  // a code stays text
    first.At(1, 1).value = 12.5;
    // Row 2 gets no cell, nor do columns 0 and 1 of row 3. The reader must place this cell by its
    // address, not by counting the elements it meets. The line break and quotes check that the
    // text survives being written as XML.
    first.At(3, 2).value = "换行\n与\"引号\"";  // a gap row and a gap column
    first.colWidthsTwips = {1800, 900};
    book.AddSheet("第二页").At(0, 0).value = 7;
    const QString file = dir.filePath("book.xlsx");
    QString error;
    ASSERT_TRUE(WriteXlsx(file, book, &error)) << error.toStdString();

    const auto read = ReadXlsx(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->sheets.size(), 2u);
    const Worksheet& s = read->sheets[0];
    EXPECT_EQ(s.name, "销售出库单");
    EXPECT_EQ(s.Text(0, 0), "商品编码");
    EXPECT_EQ(s.Text(1, 0), "9787020002207");
    EXPECT_DOUBLE_EQ(s.rows[1][1].value.toDouble(), 12.5);
    // Asking the gap row for a text gives an empty one, although nothing was ever stored there.
    EXPECT_EQ(s.Text(2, 0), "");
    EXPECT_EQ(s.Text(3, 2), "换行\n与\"引号\"");
    EXPECT_EQ(read->sheets[1].name, "第二页");
    EXPECT_DOUBLE_EQ(read->sheets[1].rows[0][0].value.toDouble(), 7);
}

TEST(Xlsx, MergesFormatsAndDatesReadBack) {
    QTemporaryDir dir;
    Workbook book;
    Worksheet& sheet = book.AddSheet("单据");
    sheet.At(0, 0).value = "晨光书店";
    // The order is first row, first column, last row, last column, with both ends included: {2, 4,
    // 3, 5} covers rows 2 to 3 and columns 4 to 5.
    sheet.merges.push_back({0, 0, 0, 8});
    sheet.merges.push_back({2, 4, 3, 5});
    sheet.At(1, 0).value = 0.7808;
    sheet.At(1, 0).numberFormat = "0.00";
    // No format is set on the date cells. A date is stored in the sheet as a plain day number, so
    // the writer adds a date format, and that is what lets the reader return a QDate instead of a
    // figure.
    sheet.At(1, 1).value = QDate(2026, 1, 12);
    sheet.At(1, 2).value = QDateTime(QDate(2026, 12, 5), QTime(14, 10));
    // The format counts 29 February 1900 as day 60, so 28 February is day 59 but 1 March is day
    // 61. Dates on the two sides of the gap need different offsets, and a single one would shift
    // this date by a day.
    sheet.At(1, 3).value = QDate(1900, 2, 28);  // before the leap day 1900 never had
    const QString file = dir.filePath("formats.xlsx");
    ASSERT_TRUE(WriteXlsx(file, book));
    const auto read = ReadXlsx(file);
    ASSERT_TRUE(read);
    const Worksheet& back = read->sheets.at(0);
    ASSERT_EQ(back.merges.size(), 2u);
    EXPECT_EQ(back.merges[0].lastCol, 8);
    EXPECT_EQ(back.merges[1].firstRow, 2);
    EXPECT_EQ(back.merges[1].lastRow, 3);
    EXPECT_EQ(back.merges[1].lastCol, 5);
    EXPECT_EQ(back.Text(0, 0), "晨光书店");
    EXPECT_DOUBLE_EQ(back.rows[1][0].value.toDouble(), 0.7808);
    EXPECT_EQ(back.rows[1][0].numberFormat, "0.00");
    EXPECT_EQ(back.rows[1][1].value, QVariant(QDate(2026, 1, 12)));
    EXPECT_EQ(back.rows[1][1].numberFormat, "yyyy-mm-dd");
    EXPECT_EQ(back.rows[1][2].value, QVariant(QDateTime(QDate(2026, 12, 5), QTime(14, 10))));
    EXPECT_EQ(back.rows[1][3].value, QVariant(QDate(1900, 2, 28)));
}

TEST(Xlsx, SheetNamesAreMadeValidAndUnique) {
    QTemporaryDir dir;
    Workbook book;
    // The characters a sheet name may not hold become underscores, which turns this name into the
    // very one the next sheet asks for. The first keeps it and the second has to give way; the
    // test leaves open what the second is called. An empty name is filled from the sheet's
    // position, counted from 1.
    book.AddSheet("a/b:c");
    book.AddSheet("a_b_c");
    book.AddSheet("");
    const QString file = dir.filePath("names.xlsx");
    ASSERT_TRUE(WriteXlsx(file, book));
    const auto read = ReadXlsx(file);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->sheets.size(), 3u);
    EXPECT_EQ(read->sheets[0].name, "a_b_c");
    EXPECT_NE(read->sheets[1].name, read->sheets[0].name);
    EXPECT_EQ(read->sheets[2].name, "Sheet3");
}

TEST(Xlsx, FailuresAreReported) {
    QTemporaryDir dir;
    ASSERT_TRUE(TestFiles::Write(dir.filePath("not.xlsx"), "plain text"));
    EXPECT_FALSE(ReadXlsx(dir.filePath("not.xlsx")));
    EXPECT_FALSE(ReadXlsx(dir.filePath("missing.xlsx")));
    QString error;
    EXPECT_FALSE(WriteXlsx(dir.filePath("no/such/folder/x.xlsx"), Workbook{}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Workbook, ColumnLettersBeyondTheLastColumnSayBeyond) {
    EXPECT_EQ(ColumnIndex("XFD1"), kMaxColumns - 1);
    // Too far right is a different answer from the -1 for no letters. The lengths matter for
    // overflow: five Zs still fit in 32 bits, seven do not, and sixteen do not fit in 64 either,
    // so the count must stop at the limit instead of wrapping round to a valid column.
    for (const char* letters : {"XFE", "ZZZZZ", "ZZZZZZZ", "ZZZZZZZZZZZZZZZZ"}) EXPECT_EQ(ColumnIndex(letters), kMaxColumns) << letters;
}

// Crafted workbooks: addresses past the format's limits are refused with the
// reason; cells far apart are read as the few cells they are.
TEST(Xlsx, CraftedAddressesAreRefusedAndFarCellsReadSparsely) {
    const QString fixtures = TestDb::SourceDir() + "/tests/platform/office/fixtures/";
    for (const char* file : {"row_two_billion.xlsx", "five_letter_column.xlsx", "seven_letter_column.xlsx"}) {
        SCOPED_TRACE(file);
        QString error;
        EXPECT_FALSE(ReadXlsx(fixtures + file, &error));
        // The reason is checked as well, so a fixture refused for some other cause does not pass.
        EXPECT_TRUE(error.contains("超出了工作表的范围")) << error.toStdString();
    }
    const auto far = ReadXlsx(fixtures + "last_column_each_row.xlsx");
    ASSERT_TRUE(far);
    const Worksheet& s = far->sheets.at(0);
    // Rows 1 to 400 each hold one cell in the last column. Stored densely they would take 400 x
    // 16384, about 6.5 million cells.
    ASSERT_EQ(s.rows.size(), 401u);
    for (size_t r = 1; r < s.rows.size(); ++r) {
        ASSERT_EQ(s.rows[r].Cells().size(), 1u) << r;
        EXPECT_EQ(s.rows[r].Cells()[0].first, kMaxColumns - 1);
    }
    EXPECT_EQ(s.Text(400, kMaxColumns - 1), "401");
}

TEST(Workbook, RowsKeepTheirCellsInColumnOrder) {
    Row row;
    // Columns arrive out of order, and 1 arrives twice: the second At(1) must find the existing
    // cell rather than add another.
    for (int col : {5, 1, 9, 1, 3}) row.At(col).value = col;
    std::vector<int> cols;
    for (const auto& [c, cell] : row.Cells()) cols.push_back(c);
    EXPECT_EQ(cols, (std::vector<int>{1, 3, 5, 9}));
    // The size is the highest column plus one, not the number of cells, which is four here.
    EXPECT_EQ(row.size(), 10);
    EXPECT_EQ(row[3].value.toInt(), 3);
    EXPECT_FALSE(row[4].value.isValid());
}

namespace {

// A workbook whose one part inflates to about 200 MB from a few hundred
// kilobytes: the rest is a minimal valid package.
void WriteBomb(const QString& path, const QString& bigPart) {
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_TRUE(zip);
    // minizip writes into whichever entry is open, so each part is opened, filled by its callback
    // and closed before the next one starts.
    const auto add = [&](const QString& name, const std::function<void()>& write) {
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_BEST_SPEED, 1),
                  ZIP_OK);
        write();
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    };
    const auto text = [&](const QByteArray& bytes) { zipWriteInFileInZip(zip, bytes.constData(), unsigned(bytes.size())); };
    const QByteArray workbook =
        "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    const QByteArray rels = "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>";
    // Half a megabyte, written 400 times: 524288 x 400 is 209715200 bytes.
    const QByteArray blanks(1 << 19, ' ');
    const auto big = [&](const QByteArray& open, const QByteArray& between, const QByteArray& close) {
        // The three pieces are copied into the returned function because they are parameters of
        // big and are gone by the time add calls it. What is taken by reference belongs to
        // WriteBomb and is still alive then.
        return [&, open, between, close] {
            text(open);
            for (int i = 0; i < 400; ++i) {
                text(blanks);
                text(between);
            }
            text(close);
        };
    };
    add("xl/workbook.xml", [&] { text(workbook); });
    add("xl/_rels/workbook.xml.rels", [&] { text(rels); });
    for (const QString& part : {QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("xl/worksheets/sheet1.xml")}) {
        // The two bombs differ in what interrupts the blanks. In the sheet a row element follows
        // each half megabyte, so no stretch of text reaches 1 MB; in the shared strings nothing
        // does, and the whole 200 MB is one text.
        if (part == bigPart && part.endsWith("sheet1.xml")) add(part, big("<worksheet><sheetData>", "<row/>", "</sheetData></worksheet>"));
        else if (part == bigPart) add(part, big("<sst><si><t>", "", "</t></si></sst>"));
        else add(part, [&] { text(part.endsWith("sheet1.xml") ? "<worksheet><sheetData/></worksheet>" : "<sst/>"); });
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// The highest resident size so far, which Linux gives in kilobytes. It never falls, so a
// difference of two readings shows only growth beyond the earlier peak.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

// A zip bomb does not fill memory: a sheet is read as it inflates (200 MB
// of rows and blanks are never held whole), and a text that inflates far
// beyond a cell's size is refused before it is kept.
TEST(Xlsx, APartThatInflatesFarIsReadAsItInflatesOrRefusedUnkept) {
    for (const QString part : {QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("xl/sharedStrings.xml")}) {
        SCOPED_TRACE(part.toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath("bomb.xlsx");
        WriteBomb(file, part);
        // Confirms that the file really is small on disk, so that the memory limit below is about
        // the inflated size.
        ASSERT_LT(QFileInfo(file).size(), 2 << 20);
        // Taken after the bomb is built, so that the memory used for writing it is not counted as
        // the reader's.
        const long before = PeakKilobytes();
        QString error;
        const auto book = ReadXlsx(file, &error);
        if (part.endsWith("sheet1.xml")) {
            ASSERT_TRUE(book) << error.toStdString();
            EXPECT_TRUE(book->sheets.at(0).Text(0, 0).isEmpty());
        } else {
            EXPECT_FALSE(book);
            EXPECT_TRUE(error.contains("xl/sharedStrings.xml 中有超过 1 MB 的连续文本")) << error.toStdString();
        }
        // 100 MB is half of what the part inflates to, so a reader that held it whole would go
        // over.
        EXPECT_LT(PeakKilobytes() - before, 100 * 1024);
    }
}
