// Grids saved as workbooks and read back, and goods lines imported from a
// .csv or .xlsx table whose first row names the column keys.
#include "GridFixture.h"
#include "grid/GoodsLinePort.h"
#include "grid/GridImport.h"
#include "grid/WorkbookFiles.h"
#include "grid/mdlIO.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/GridFile.h"
#include "platform/office/XlsxFile.h"
#include "platform/ui/Prompt.h"

#include <QFile>
#include <QTemporaryDir>

using namespace GridTest;
using Flex::FlexGrid;

namespace {

// Whatever the prompt script reports as wrong becomes a test failure with its reason; ADD_FAILURE
// records it and lets the test run on.
struct ImportPrompts : Ui::PromptScript {
    ImportPrompts() : Ui::PromptScript([](const QString& why) { ADD_FAILURE() << why.toStdString(); }) {}
};

// Known goods "B1" and "B2"; a filled line shows its code and the cells it was given.
struct CodeBook : mdlGridEx::GoodsLinePort {
    // Takes the place of the current goods port and keeps what the call returns, which the
    // destructor sets again, so a test leaves the port as it found it.
    CodeBook() : previous(mdlGridEx::SetGoodsLinePort(this)) {}
    ~CodeBook() override { mdlGridEx::SetGoodsLinePort(previous); }
    bool CodeExists(const QString& code) override { return code == "B1" || code == "B2"; }
    QVariant NewLine() override { return {}; }
    // A QHash has no dependable order, so the parts are sorted before they are joined: Price 9.5
    // and Amount 2 give "Amount=2;Price=9.5" on every run.
    void FillFromGoods(FlexGrid& grid, int row, const QString& code, const QHash<QString, QString>& cells) override {
        // The code goes into its own column and not into the row data, so tests check codes with
        // Column and the given cells with RowData.
        grid.SetTextMatrix(row, grid.ColIndex("CLCode"), code);
        QStringList parts;
        for (auto it = cells.begin(); it != cells.end(); ++it) parts << it.key() + "=" + it.value();
        parts.sort();
        grid.SetRowData(row, parts.join(";"));
    }
    void LineFromRow(FlexGrid&, int, int, int) override {}
    void RowToLine(FlexGrid&, int) override {}
    mdlGridEx::GoodsLinePort* previous;
};

// Starts below the headings; a grid without lines gives an empty list.
QStringList RowData(const FlexGrid& grid) {
    QStringList out;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) out << grid.RowData(r).toString();
    return out;
}

// Members go in reverse order of declaration, so the previous goods port is back in place before
// the grid is destroyed.
class WorkbookFiles : public testing::Test {
protected:
    void SetUp() override {
        mdlIO::InstallWorkbookFiles();
        // Typed as the shipped layouts type them: codes and names texts, figures numbers.
        Shape(grid, 1, {"CLCode", "CLName", "Amount", "Price"}, {Flex::DtString, Flex::DtString, Flex::DtDouble, Flex::DtDouble});
    }
    void TearDown() override {
        // Empty functions replace the workbook writer and reader here, so each SetUp has to
        // install them anew.
        Flex::SetWorkbookWriter({});
        Flex::SetWorkbookReader({});
    }
    QTemporaryDir dir;
    FlexGrid grid;
    CodeBook goods;
    ImportPrompts prompts;
};

}  // namespace

TEST_F(WorkbookFiles, AnExportedGridReadsBackWithItsRowsAndNumbers) {
    // The leading tab leaves column 0 empty and puts the code in column 1, which is why the
    // comparisons below use mid(1).
    grid.AddItem("\t9787020002207\t红楼梦\t3\t59.7");
    // The code would lose its zeros as a number, and the comma in the name would split a
    // carelessly written table.
    grid.AddItem("\t0012\t论语, 注释本\t1\t12");
    const QString file = dir.filePath("导出.xlsx");
    // Replies are used up in order: first the file name, then No to the question about opening the
    // file.
    prompts.ThenText(file).ThenButton(Ui::Answer::No);
    ASSERT_TRUE(mdlIO::ProcExportExcel(nullptr, grid));
    EXPECT_TRUE(prompts.Asked()[0].filter.startsWith("电子表格文件(*.xlsx)"));
    EXPECT_EQ(prompts.Asked()[1].text, "已成功导出,是否打开相应的文件? 单击是打开相应的文件！");

    const auto rows = mdlIO::ReadTable(file);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[1].mid(1), (QStringList{"9787020002207", "红楼梦", "3", "59.7"}));
    EXPECT_EQ((*rows)[2].mid(1), (QStringList{"0012", "论语, 注释本", "1", "12"}));
    // Quantities are numbers in the workbook; codes keep their digits as text.
    const auto book = Office::ReadXlsx(file);
    // Row 1 is the first line below the heading; index 3 is Amount and index 1 the code.
    EXPECT_EQ(book->sheets[0].rows[1][3].value.typeId(), QMetaType::Double);
    EXPECT_EQ(book->sheets[0].rows[1][1].value.typeId(), QMetaType::QString);
}

TEST_F(WorkbookFiles, ImportTakesKnownCodesWithTheirNamedCells) {
    // Of the four lines, B1 and B2 are added and ZZ is reported. The line with an empty code
    // counts as neither, and B2's short row simply gives no Price or Note.
    const auto result = mdlIO::ImportGoodsRows(
        grid, {{"code", "amount", "PRICE", "Note"}, {"B1", "2", "9.5", "a"}, {"ZZ", "1", "", ""}, {"", "4"}, {"B2", "1"}});
    EXPECT_EQ(result.added, 2);
    EXPECT_EQ(result.unknownCodes, QStringList{"ZZ"});
    EXPECT_EQ(Column(grid, "CLCode"), (QStringList{"B1", "B2"}));
    // Keys reach the goods line in the grid's spelling; a key the grid lacks as written.
    EXPECT_EQ(RowData(grid), (QStringList{"Amount=2;Note=a;Price=9.5", "Amount=1"}));
    // "Name" does not pass for a code column, so the known B1 beneath it is not added.
    EXPECT_EQ(mdlIO::ImportGoodsRows(grid, {{"Name", "Amount"}, {"B1", "2"}}).added, 0) << "no code column";
}

TEST_F(WorkbookFiles, ImportFromCsvAndXlsxFilesAlike) {
    const QString csv = dir.filePath("lines.csv");
    ASSERT_TRUE(Flex::WriteCsv(csv, {{"CLCode", "Amount"}, {"B1", "5"}, {"B9", "1"}}));
    Office::Workbook book;
    Office::Worksheet& sheet = book.AddSheet("商品");
    sheet.At(0, 0).value = "CLCode";
    sheet.At(0, 1).value = "Amount";
    sheet.At(1, 0).value = "B2";
    // Stored as a number, it must reach the goods line as "7", just as the text "5" from the .csv
    // does.
    sheet.At(1, 1).value = 7.0;
    const QString xlsx = dir.filePath("lines.xlsx");
    ASSERT_TRUE(Office::WriteXlsx(xlsx, book));

    // Each import uses two replies, the file and the Ok to its message, so the messages are
    // Asked()[1] and Asked()[3].
    prompts.ThenText(csv).ThenButton(Ui::Answer::Ok).ThenText(xlsx).ThenButton(Ui::Answer::Ok);
    EXPECT_EQ(mdlIO::GridImportMtl(nullptr, grid, 3541, "JXC_IOCKCJB", 0), 1);
    EXPECT_EQ(mdlIO::GridImportMtl(nullptr, grid, 3541, "JXC_IOCKCJB", 0), 1);
    EXPECT_EQ(prompts.Asked()[1].text, "成功导入1行商品。\r以下商品编码不存在：B9");
    EXPECT_EQ(prompts.Asked()[3].text, "成功导入1行商品。");
    // Both imports went into the same grid: the second adds below the first and does not replace
    // it.
    EXPECT_EQ(RowData(grid), (QStringList{"Amount=5", "Amount=7"}));
}

TEST_F(WorkbookFiles, UnreadableOrEmptyFilesAddNothing) {
    const QString bad = dir.filePath("bad.xlsx");
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no workbook");
    f.close();
    const QString empty = dir.filePath("empty.csv");
    ASSERT_TRUE(Flex::WriteCsv(empty, {{"Name"}}));
    // Five replies serve three imports: the cancelled one ends at the file question and shows no
    // message.
    prompts.ThenText(bad).ThenButton(Ui::Answer::Ok).ThenText(empty).ThenButton(Ui::Answer::Ok).Then(Ui::Reply::Cancel());
    EXPECT_EQ(mdlIO::GridImportMtl(nullptr, grid, 1, "", 0), 0);
    EXPECT_EQ(mdlIO::GridImportMtl(nullptr, grid, 1, "", 0), 0);
    EXPECT_EQ(mdlIO::GridImportMtl(nullptr, grid, 1, "", 0), 0) << "cancelled";
    EXPECT_EQ(prompts.Asked()[1].text, "无法读取文件：" + bad);
    EXPECT_TRUE(prompts.Asked()[3].text.startsWith("文件第一行没有商品编码列"));
    EXPECT_EQ(grid.Rows(), 1);
}
