// Price lists through goods library files: writing lines into a file made
// from the template, reading prices back, and failures that change nothing.
#include "bills/MoneyLiteral.h"
#include "core/SysDbFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "stock/PriceFile.h"
#include "support/TestProgramFolder.h"

#include <QFile>

using namespace SysDbTest;

namespace {

// Amount 3, tax rate 13 and discount 0.9 are the same for each line, and price is the one before
// discount. A price of 30 thus gives a deal price of 27.
clsMtl Line(const QString& code, const QString& unit, double cost, double sale, double price) {
    clsMtl line;
    line.Code = code;
    line.Name = code + "名";
    line.Unit = unit;
    line.CostPrice = Money::FromDouble(cost);
    line.SalePrice = Money::FromDouble(sale);
    line.SetAmount(Money::FromInt(3));
    line.SetCess(Money::FromInt(13));
    line.SetOriginPrice(Money::FromDouble(price));
    line.SetAgio(Money::FromDouble(0.9));
    return line;
}

// The pointers lead into the vector passed in. A temporary list is fine inside a single call, as
// it lives until the end of that statement, but the result must not be stored beyond it.
std::vector<const clsMtl*> Pointers(const std::vector<clsMtl>& lines) {
    std::vector<const clsMtl*> out;
    for (const clsMtl& l : lines) out.push_back(&l);
    return out;
}

class PriceFiles : public testing::Test {
protected:
    // The template as the build ships it.
    void SetUp() override { ASSERT_TRUE(QFile::copy(TestFolders::Shipped("Data/qzMtl.mtl"), folder.BinData("qzMtl.mtl"))); }
    QString File(const QString& name) const { return folder.Bin() + "/" + name; }
    // Opens the file afresh on each call, so it shows what was really written. If the query cannot
    // be opened, the result is an empty list, the same as for an empty table.
    QStringList Rows(const QString& path) {
        QStringList out;
        auto link = ProgramFolder::OpenFile(path);
        const RecordsetPtr rs = link->OpenRecordset("Select Code, Unit, CostPrice From Pub_CJPrice");
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            out << rs->Value(0).toString() + "/" + rs->Value(1).toString() + "/" + rs->Value(2).toString();
        return out;
    }
    ProgramFolder folder;
};

TEST_F(PriceFiles, LinesGoIntoANewFileAndComeBackWithTheirPrices) {
    EXPECT_EQ(mdlMtl::PriceFileTemplatePath(), folder.BinData("qzMtl.mtl"));
    // One code in two units must stay two entries, and the third code has a quote in it that must
    // survive the way out and back.
    const std::vector<clsMtl> lines{Line("9787020002207", "本", 20, 39.5, 35.1), Line("9787020002207", "套", 100, 180, 170),
                                    Line("A'1", "本", 1, 2, 3)};
    const QString path = File("价格.mtl");
    EXPECT_EQ(mdlMtl::WritePriceFile(path, Pointers(lines)), "");
    EXPECT_EQ(Rows(path), QStringList({"9787020002207/本/20", "9787020002207/套/100", "A'1/本/1"}));
    // Starts with text in it to show that a successful read clears the message of an earlier
    // failure.
    QString error = "old";
    const Dictionary<clsMtl> read = mdlMtl::ReadPriceFile(path, error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(read.Count(), 3);
    const clsMtl& back = read.Item(mdlMtl::PriceKey(lines[0]));
    EXPECT_EQ(back.SalePrice, lines[0].SalePrice);
    EXPECT_EQ(back.CJPrice(), lines[0].CJPrice());
    EXPECT_EQ(back.Price(), lines[0].Price());
    // Priced from the file: cost, sale and deal price, the price with tax.
    clsMtl bill = Line("9787020002207", "套", 0, 0, 1);
    mdlMtl::ApplyPrices(bill, read.Item(mdlMtl::PriceKey(bill)));
    // Compared with the second line, whose code is the same as the first one's but whose unit is
    // 套. Matching by code alone could have given cost 20 instead of 100.
    EXPECT_EQ(bill.CostPrice, lines[1].CostPrice);
    EXPECT_EQ(bill.SalePrice, lines[1].SalePrice);
    EXPECT_EQ(bill.Price(), lines[1].Price());
    EXPECT_EQ(bill.Amount(), Money::FromInt(3));
    // A second export leaves only its own lines; other tables of the file stay.
    ASSERT_TRUE(ProgramFolder::OpenFile(path)->ExecuteSql("Insert Into Pub_CJB (ID, Code) Values (1, 'G1')"));
    EXPECT_EQ(mdlMtl::WritePriceFile(path, Pointers({lines[2]})), "");
    EXPECT_EQ(Rows(path), QStringList{"A'1/本/1"});
    EXPECT_EQ(ProgramFolder::OpenFile(path)->Scalar("Select Code From Pub_CJB").toString(), "G1");
}

TEST_F(PriceFiles, TheFirstLineOfACodeAndUnitWins) {
    const QString path = File("两次.mtl");
    // Four lines go in and three come out: the second X with unit 本 is passed over, so cost 1
    // stands and not 5. The last two would share the key X1 if code and unit were simply joined.
    ASSERT_EQ(mdlMtl::WritePriceFile(path, Pointers({Line("X", "本", 1, 2, 3), Line("X", "本", 5, 6, 7),
                                                     Line("X1", "", 8, 9, 10), Line("X", "1", 11, 12, 13)})),
              "");
    QString error;
    const Dictionary<clsMtl> read = mdlMtl::ReadPriceFile(path, error);
    ASSERT_EQ(read.Count(), 3);
    EXPECT_EQ(read.Item(mdlMtl::PriceKey(Line("X", "本", 0, 0, 0))).CostPrice, Money::FromInt(1));
    // Code and unit do not run into each other.
    EXPECT_EQ(read.Item(mdlMtl::PriceKey(Line("X1", "", 0, 0, 0))).CostPrice, Money::FromInt(8));
    EXPECT_EQ(read.Item(mdlMtl::PriceKey(Line("X", "1", 0, 0, 0))).CostPrice, Money::FromInt(11));
}

TEST_F(PriceFiles, AFailedExportLeavesTheFileAsItWas) {
    const QString path = File("旧.mtl");
    ASSERT_EQ(mdlMtl::WritePriceFile(path, Pointers({Line("OLD", "本", 1, 1, 1)})), "");
    // The second line is refused by the file: the first is not kept either, and the old row stays.
    ASSERT_TRUE(ProgramFolder::OpenFile(path)->ExecuteSql("Create Unique Index ixCode On Pub_CJPrice (Code)"));
    EXPECT_NE(mdlMtl::WritePriceFile(path, Pointers({Line("N", "本", 1, 1, 1), Line("N", "本", 2, 2, 2)})), "");
    EXPECT_EQ(Rows(path), QStringList{"OLD/本/1"});
    // A file without the price table.
    const QString other = File("其他.mtl");
    ASSERT_TRUE(ProgramFolder::Build(other, {}));
    EXPECT_NE(mdlMtl::WritePriceFile(other, Pointers({Line("N", "本", 1, 1, 1)})), "");
    // A failed export may not delete a file that was there before it.
    EXPECT_TRUE(QFile::exists(other));
    QString error;
    // A failed read gives an empty dictionary plus a message. Callers have to look at the message,
    // since the emptiness alone does not say why there are no prices.
    EXPECT_TRUE(mdlMtl::ReadPriceFile(other, error).IsEmpty());
    EXPECT_NE(error, "");
    EXPECT_TRUE(mdlMtl::ReadPriceFile(File("无.mtl"), error).IsEmpty());
    EXPECT_TRUE(error.startsWith("文件不存在")) << error.toStdString();
    // No template: no file is made.
    ASSERT_TRUE(QFile::remove(folder.BinData("qzMtl.mtl")));
    EXPECT_NE(mdlMtl::WritePriceFile(File("新.mtl"), Pointers({Line("N", "本", 1, 1, 1)})), "");
    EXPECT_FALSE(QFile::exists(File("新.mtl")));
}

// A bill's goods grid: code, unit, deal price and the line total (with 13% tax).
class PriceCommands : public PriceFiles {
protected:
    MoneyLen places{2};
    // Resets the grid to its fixed row, then adds one row per line. UpdateMtlToGrid gets a
    // separate clone for each row, and the tests later fetch the rows' lines with RowMtl.
    void Fill(Flex::FlexGrid& grid, const std::vector<clsMtl>& lines) {
        grid.SetCols(5);
        grid.SetFixedRows(1);
        grid.SetRows(1);
        const QStringList keys{"Code", "Unit", "CJPrice", "SumP"};
        for (int c = 0; c < keys.size(); ++c) grid.SetColKey(c + 1, keys[c]);
        for (const clsMtl& line : lines) {
            grid.SetRows(grid.Rows() + 1);
            mdlMtl::UpdateMtlToGrid(grid, std::make_shared<clsMtl>(line.Clone()), grid.Rows() - 1, true);
        }
    }
    // Hides the base class's Rows, which takes a path; in the tests of this class Rows reads
    // columns 1 to 4 of a grid.
    static QStringList Rows(const Flex::FlexGrid& grid) {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            out << QStringList{grid.TextMatrix(r, 1), grid.TextMatrix(r, 2), grid.TextMatrix(r, 3), grid.TextMatrix(r, 4)}.join(' ');
        return out;
    }
};

TEST_F(PriceCommands, PricesGoOutAndComeBackIntoTheLinesOfTheSameCodeAndUnit) {
    Flex::FlexGrid priced, bill;
    Fill(priced, {Line("B1", "本", 20, 40, 30), Line("B2", "本", 5, 9, 8)});
    // Only the second line has both code and unit in the file. The first differs in unit and the
    // third in the case of its code, so both must keep their prices.
    Fill(bill, {Line("B1", "套", 1, 1, 1), Line("B2", "本", 1, 1, 1), Line("b2", "本", 1, 1, 1)});
    const QString path = File("价格.mtl");
    Ui::PromptScript prompts;
    // Each command takes two answers, a path and then the Ok for its closing message. The first
    // pair serves the export and the second the import.
    prompts.ThenText(path).ThenButton(Ui::Answer::Ok).ThenText(path).ThenButton(Ui::Answer::Ok);
    // The second argument sets the direction: -1 writes the grid's prices to a file, 1 reads
    // prices into the grid.
    mdlMtl::LoadProp(priced, -1);
    mdlMtl::LoadProp(bill, 1);
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"另存为...", "已经成功导出！", "商品价格文件", "已经成功导入！"}));
    EXPECT_EQ(prompts.Asked()[1].icon, Ui::Icon::Warning);
    // For B2 the price 8 × 0.9 gives 7.2, and 7.2 × 1.13 × 3 = 24.408 shows as 24.41. The lines
    // left alone stay at 1 × 0.9 = 0.9 and 0.9 × 1.13 × 3 = 3.051, shown as 3.05.
    EXPECT_EQ(Rows(bill), QStringList({"B1 套 0.9 3.05", "B2 本 7.2 24.41", "b2 本 0.9 3.05"}));
    const MtlPtr repriced = mdlMtl::RowMtl(bill, 2);
    EXPECT_EQ(repriced->CostPrice, Money::FromInt(5));
    EXPECT_EQ(repriced->SalePrice, Money::FromInt(9));
    EXPECT_EQ(repriced->Price(), mdlMtl::RowMtl(priced, 2)->Price());
    EXPECT_EQ(mdlMtl::RowMtl(bill, 1)->CostPrice, Money::FromInt(1));
}

TEST_F(PriceCommands, FailuresAreToldAndACancelledDialogDoesNothing) {
    Flex::FlexGrid bill;
    Fill(bill, {Line("B1", "本", 1, 1, 1)});
    const QString other = File("其他.mtl");
    ASSERT_TRUE(ProgramFolder::Build(other, {}));
    Ui::PromptScript prompts;
    // A cancelled file dialog ends the command without a message, so the first two calls take one
    // answer each and the next two take two each. That makes six prompts, with the failure
    // messages at index 3 and 5.
    prompts.Then(Ui::Reply::Cancel()).Then(Ui::Reply::Cancel());
    prompts.ThenText(other).ThenButton(Ui::Answer::Ok).ThenText(other).ThenButton(Ui::Answer::Ok);
    mdlMtl::LoadProp(bill, 1);
    mdlMtl::LoadProp(bill, -1);
    mdlMtl::LoadProp(bill, 1);
    mdlMtl::LoadProp(bill, -1);
    const QStringList asked = prompts.AskedTexts();
    ASSERT_EQ(asked.size(), 6);
    EXPECT_TRUE(asked[3].startsWith("导入失败：")) << asked[3].toStdString();
    EXPECT_TRUE(asked[5].startsWith("导出失败：")) << asked[5].toStdString();
    // The failed import has not touched the line's price or total.
    EXPECT_EQ(Rows(bill), QStringList{"B1 本 0.9 3.05"});
    EXPECT_TRUE(folder.ErrorLog().contains("mdlMtlLoadProp(" + other + ")"));
}

}  // namespace
