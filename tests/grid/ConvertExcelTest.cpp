// An older workbook turned into the newer format beside it.
#include "grid/mdlIO.h"
#include "platform/office/XlsFile.h"
#include "platform/office/XlsxFile.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ConvertExcelTest : public testing::Test {
protected:
    void SetUp() override {
        // The copy needs a working folder, and a fatal failure here keeps the test body from
        // running.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QFile::copy(TestDb::SourceDir() + "/tests/platform/office/fixtures/old_customers.xls", source));
    }
    QTemporaryDir dir;
    // Built from dir, so dir must stay declared above both paths. The extra dot in the name checks
    // that just the last suffix is replaced and ".2023" is kept.
    const QString source = dir.filePath("客户.2023.xls");
    const QString target = dir.filePath("客户.2023.xlsx");
    // The callback turns a complaint of the script into a test failure.
    Ui::PromptScript prompts{[](const QString& why) { ADD_FAILURE() << why.toStdString(); }};
};

// Every sheet as the values of its cells.
std::vector<std::pair<QString, std::vector<QVariantList>>> Cells(const Office::Workbook& book) {
    std::vector<std::pair<QString, std::vector<QVariantList>>> out;
    for (const Office::Worksheet& sheet : book.sheets) {
        std::vector<QVariantList> rows;
        for (const Office::Row& row : sheet.rows) {
            QVariantList cells;
            // The column number goes in beside each value, so a cell that moved sideways makes the
            // lists differ even when its value is right. Formatting is not compared.
            for (const auto& [col, cell] : row.Cells()) cells << col << cell.value;
            rows.push_back(cells);
        }
        out.emplace_back(sheet.name, rows);
    }
    return out;
}

}  // namespace

TEST_F(ConvertExcelTest, TheNewFileBesideItHoldsTheSameCellsAndReplacesAnOldOne) {
    // Junk under the target name shows that an existing file is replaced, and the empty prompt
    // list that this happens without asking.
    ASSERT_TRUE(TestFiles::Write(target, "left from before"));
    ASSERT_TRUE(mdlIO::ConvertExcelFile(source, "xlsx"));
    EXPECT_TRUE(prompts.Asked().empty());
    const auto written = Office::ReadXlsx(target), read = Office::ReadXls(source);
    ASSERT_TRUE(written && read);
    EXPECT_EQ(Cells(*written), Cells(*read));
    // Anchors the comparison above, which two empty workbooks would also pass.
    EXPECT_EQ(written->sheets.at(0).Text(1, 1), "文三路小学");
    EXPECT_TRUE(QFile::exists(source));
}

TEST_F(ConvertExcelTest, AnotherFormatOrAnUnreadableFileIsToldAndWritesNothing) {
    const QString text = dir.filePath("名单.xls");
    ASSERT_TRUE(TestFiles::Write(text, "not a workbook"));
    const struct {
        QString file, format, told;
    } cases[] = {{source, "xls", "只能转换为 Excel 高版本格式（.xlsx）。"},
                 {text, "xlsx", "文件转换失败：不是可读的 .xls 工作簿："}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_FALSE(mdlIO::ConvertExcelFile(c.file, c.format));
        // Earlier prompts stay in the list, so in the second round it is the text of the last one
        // that proves a new message came.
        ASSERT_FALSE(prompts.Asked().empty());
        EXPECT_TRUE(prompts.Asked().back().text.startsWith(c.told)) << prompts.Asked().back().text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_FALSE(QFile::exists(dir.filePath("名单.xlsx")));
}
