// The older binary workbook read into the workbook model.
#include "platform/office/XlsFile.h"
#include "platform/office/XlsFormulas.h"
#include "support/TestDb.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace Office;

namespace {
QString Fixture(const char* name) { return TestDb::SourceDir() + "/tests/platform/office/fixtures/" + name; }
}  // namespace

TEST(Xls, SheetsCellsAndGapsComeAsWritten) {
    QString error;
    const auto book = ReadXls(Fixture("old_customers.xls"), &error);
    ASSERT_TRUE(book) << error.toStdString();
    ASSERT_EQ(book->sheets.size(), 2u);
    const Worksheet& customers = book->sheets[0];
    EXPECT_EQ(customers.name, "客户");
    const struct {
        int row, col;
        QVariant value;
    } cells[] = {{0, 0, "编号"},      {0, 3, "开户日期"}, {1, 0, "C001"},       {1, 1, "文三路小学"},
                 {1, 2, 1234.5},      {1, 3, "2024-01-31"}, {2, 2, 42.0},       {4, 5, "备注"},
                 {3, 0, QVariant()}, {4, 0, QVariant()}};
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        const QVariant got = c.row < int(customers.rows.size()) ? customers.rows[c.row][c.col].value : QVariant();
        EXPECT_EQ(got.typeId(), c.value.typeId());
        EXPECT_EQ(got, c.value);
    }
    // Only the cells present take room: the empty row has none.
    EXPECT_TRUE(customers.rows.at(3).empty());
    EXPECT_EQ(book->sheets[1].name, "Sheet2");
    EXPECT_EQ(book->sheets[1].Text(0, 0), "0571");
}

TEST(Xls, AFileOfAnotherKindIsRefusedWithTheReason) {
    QTemporaryDir dir;
    const QString text = dir.filePath("名单.xls");
    ASSERT_TRUE(TestFiles::Write(text, "编号,名称\n"));
    for (const QString& file : {text, Fixture("last_column_each_row.xlsx"), dir.filePath("missing.xls")}) {
        SCOPED_TRACE(file.toStdString());
        QString error;
        EXPECT_FALSE(ReadXls(file, &error));
        EXPECT_TRUE(error.startsWith("不是可读的 .xls 工作簿：")) << error.toStdString();
    }
}

// LibreOffice saved the customer list with formulas: a text formula in F
// and a figure in G. Each comes as the result the file saved with it, as
// the sheet showed it; the typed cells beside them are untouched.
TEST(Xls, FormulaCellsComeAsTheirSavedResults) {
    QString error;
    const auto book = ReadXls(TestDb::SourceDir() + "/tests/dataimport/fixtures/shop_customers.xls", &error);
    ASSERT_TRUE(book) << error.toStdString();
    const Worksheet& sheet = book->sheets.at(0);
    EXPECT_EQ(sheet.name, "会员");
    const struct {
        int row, col;
        QVariant value;
    } cells[] = {{2, 5, "张老师"}, {3, 5, "李经理"}, {2, 6, 802.46}, {3, 6, 15246913.18}, {4, 5, "王五"}, {4, 6, "西湖"},
                 {2, 4, 1234.56}};
    for (const auto& c : cells) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(sheet.rows.at(c.row)[c.col].value, c.value);
    }
}

namespace {
qint64 PeakBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}
}  // namespace

// Copies of old_customers.xls whose sector chains loop (made by
// make_looped_workbooks.py): a reader that followed them went round until
// 2 GiB a chain. The chain ends at a sector it passed, and the file is
// refused with a message, here in the test's own process with its peak
// grown by no more than a few megabytes, and through the reading child.
TEST(Xls, AFileWhoseChainsLoopIsRefusedInBoundedMemory) {
    const Os::ChildBounds before = SetXlsBounds({256LL * 1024 * 1024, 5, 64LL * 1024 * 1024});
    for (const char* name : {"looped_workbook.xls", "looped_directory.xls"}) {
        SCOPED_TRACE(name);
        const qint64 peak = PeakBytes();
        QString why;
        EXPECT_FALSE(ReadXlsFormulaResults(Fixture(name), &why));
        EXPECT_EQ(why, "不是可读的 .xls 工作簿：" + Fixture(name));
        EXPECT_LT(PeakBytes() - peak, 16LL * 1024 * 1024);
        why.clear();
        EXPECT_FALSE(ReadXls(Fixture(name), &why));
        EXPECT_EQ(why, "不是可读的 .xls 工作簿：" + Fixture(name));
    }
    SetXlsBounds(before);
}

// The reader held to no memory beyond its start fails in its child only
// (refusing the file, or dying): the file is refused with the reason, and
// the next one reads in full.
TEST(Xls, AReaderPastItsBoundsRefusesTheFileAndTheProgramGoesOn) {
    const Os::ChildBounds before = SetXlsBounds({0, 5, 64LL * 1024 * 1024});
    QString why;
    EXPECT_FALSE(ReadXls(Fixture("old_customers.xls"), &why));
    EXPECT_TRUE(why == "读取 .xls 工作簿失败（超出内存限制或文件已损坏）：" + Fixture("old_customers.xls") ||
                why == "不是可读的 .xls 工作簿：" + Fixture("old_customers.xls"))
        << why.toStdString();
    SetXlsBounds(before);
    const auto book = ReadXls(Fixture("old_customers.xls"), &why);
    ASSERT_TRUE(book) << why.toStdString();
    EXPECT_EQ(book->sheets.at(0).Text(1, 1), "文三路小学");
}
