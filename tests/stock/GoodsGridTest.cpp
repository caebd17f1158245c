/*
 * Checks the traffic between a goods line and its grid row in both directions. UpdateMtlToGrid
 * writes a line's fields into the keyed columns and keeps the line itself in the row; the tail
 * functions then work out sums from that line. UpdateGridRowToMtl and its shorter Ex form read the
 * cells back into a line, where the order of reading matters because the prices depend on one
 * another. The tests need no database, and columns are found by key, with column 0 kept for the
 * ordinal.
 */
#include "bills/MoneyLiteral.h"
#include "KeyedGrid.h"
#include "stock/GoodsGrid.h"

#include <QColor>
#include <gtest/gtest.h>
#include <vector>

namespace {

QString Cell(const Flex::FlexGrid& grid, int row, const char* key) {
    return grid.TextMatrix(row, grid.ColIndex(QLatin1String(key)));
}
void SetCell(Flex::FlexGrid& grid, int row, const char* key, const QString& text) {
    grid.SetTextMatrix(row, grid.ColIndex(QLatin1String(key)), text);
}
QColor Back(const Flex::FlexGrid& grid, int row, int col) {
    return grid.Cell(Flex::CellProp::BackColor, row, col).value<QColor>();
}

// Makes a new object on every call, so a test may change it freely. Its figures recur below: the
// deal price is 10 × 0.8 = 8, with 13 % tax 9.04, and for three pieces 27.12.
MtlPtr SampleLine() {
    auto m = std::make_shared<clsMtl>();
    m->ID = 12;
    m->Code = QStringLiteral("9787020024759");
    m->Name = QStringLiteral("围城");
    m->Unit = QStringLiteral("本");
    m->SetAmount(M("3"));
    m->SetOriginPrice(M("10"));
    m->SetAgio(M("0.8"));
    m->SetCess(M("13"));
    m->CostPrice = M("6");
    m->JF = M("2");
    m->IsSaved = true;
    return m;
}

// --- a line into its row

TEST(GoodsLineToRow, WritesOnlyTheKeyedColumnsAndTheOrdinal) {
    // The ordinal counts data rows, so the first one is 1 whether it lies below one header row or
    // two.
    for (const int fixed : {1, 2}) {
        Flex::FlexGrid grid;
        Layout(grid, {"Code", "Amount", "Other"}, 1, fixed);
        const MtlPtr line = SampleLine();
        line->SetAmount(M("2.5"));
        EXPECT_TRUE(mdlMtl::UpdateMtlToGrid(grid, line, fixed, false));
        EXPECT_EQ(grid.TextMatrix(fixed, 0), QStringLiteral("1"));
        EXPECT_EQ(Cell(grid, fixed, "Code"), QStringLiteral("9787020024759"));
        EXPECT_EQ(Cell(grid, fixed, "Amount"), QStringLiteral("2.5"));
        EXPECT_TRUE(Cell(grid, fixed, "Other").isEmpty());
    }
}

TEST(GoodsLineToRow, WritesZerosCodesTwiceAndTheBookQuantity) {
    // No decimal places for money here, yet the cost price further down must keep its 1.25.
    MoneyLen none(0);
    Flex::FlexGrid grid;
    Layout(grid, {"Code", "CLCode", "Name", "CLName", "Amount", "CJPrice", "PDAmount", "QMAmount", "CostPrice"});
    grid.SetColHidden(grid.ColIndex("CostPrice"), true);
    auto line = std::make_shared<clsMtl>();
    line->Code = QStringLiteral("A01");
    line->Name = QStringLiteral("笔");
    line->PDAmount = M("10");
    line->CostPrice = M("1.25");
    mdlMtl::UpdateMtlToGrid(grid, line, 1, false);
    EXPECT_EQ(Cell(grid, 1, "Amount"), QStringLiteral("0"));
    EXPECT_EQ(Cell(grid, 1, "CJPrice"), QStringLiteral("0"));
    EXPECT_EQ(Cell(grid, 1, "CLCode"), QStringLiteral("A01"));
    EXPECT_EQ(Cell(grid, 1, "CLName"), QStringLiteral("笔"));
    EXPECT_EQ(Cell(grid, 1, "QMAmount"), QStringLiteral("10"));
    EXPECT_EQ(Cell(grid, 1, "CostPrice"), QStringLiteral("1.25"));  // hidden, still written
    // QMAmount is PDAmount less Amount: 10 - 0 = 10 before, 10 - 3 = 7 now.
    line->SetAmount(M("3"));
    mdlMtl::UpdateMtlToGrid(grid, line, 1, false);
    EXPECT_EQ(Cell(grid, 1, "QMAmount"), QStringLiteral("7"));
}

TEST(GoodsLineToRow, TheRowHoldsTheVeryLine) {
    Flex::FlexGrid grid;
    Layout(grid, {"Code"});
    // Foreign row data must survive a null line, and RowMtl must answer null for it instead of
    // taking the number for a line.
    grid.SetRowData(1, 42);
    EXPECT_FALSE(mdlMtl::UpdateMtlToGrid(grid, nullptr, 1, true));
    EXPECT_EQ(grid.RowData(1).toInt(), 42);
    EXPECT_FALSE(mdlMtl::RowMtl(grid, 1));

    const MtlPtr line = SampleLine();
    mdlMtl::UpdateMtlToGrid(grid, line, 1, false);
    // Changed after the write on purpose: the row sees the new remark because it shares the object
    // and holds no copy.
    line->Remark = QStringLiteral("寒假");
    EXPECT_EQ(mdlMtl::RowMtl(grid, 1).get(), line.get());
    EXPECT_EQ(mdlMtl::RowMtl(grid, 1)->Remark, QStringLiteral("寒假"));
}

TEST(GoodsLineToRow, ColoursShowTheLineState) {
    const QColor green(128, 228, 58);
    Flex::FlexGrid grid;
    Layout(grid, {"Code", "Name", "Unit", "Amount", "Remark"}, 2);
    auto returned = std::make_shared<clsMtl>();
    returned->SetAmount(M("-1"));
    mdlMtl::UpdateMtlToGrid(grid, returned, 1, false);
    // An unsaved line normally turns its row green, as row 2 shows below, but a negative amount
    // takes precedence while the line is unedited.
    EXPECT_EQ(Back(grid, 1, 3), Flex::ColorFromNumber(0x80000010));
    EXPECT_NE(Back(grid, 1, 3), green);
    EXPECT_FALSE(Back(grid, 1, 4).isValid());
    // The edit flag outranks the negative amount and paints from the ordinal to the last column.
    returned->EditFlag = 1;
    mdlMtl::UpdateMtlToGrid(grid, returned, 1, false);
    EXPECT_EQ(Back(grid, 1, 0), green);
    EXPECT_EQ(Back(grid, 1, 5), green);

    // A saved, unchanged line keeps the colour an earlier write gave its row.
    auto fresh = std::make_shared<clsMtl>();
    mdlMtl::UpdateMtlToGrid(grid, fresh, 2, false);
    EXPECT_EQ(Back(grid, 2, 0), green);
    fresh->IsSaved = true;
    mdlMtl::UpdateMtlToGrid(grid, fresh, 2, false);
    EXPECT_EQ(Back(grid, 2, 0), green);
}

TEST(GoodsLineToRow, TheComputedColumnsFollowOnlyWhenAsked) {
    MoneyLen two(2);
    Flex::FlexGrid grid;
    Layout(grid, {"Amount", "SumP"});
    // With false the sum column stays empty, so a caller that passes it has to bring the computed
    // columns up to date itself.
    mdlMtl::UpdateMtlToGrid(grid, SampleLine(), 1, false);
    EXPECT_TRUE(Cell(grid, 1, "SumP").isEmpty());
    mdlMtl::UpdateMtlToGrid(grid, SampleLine(), 1, true);
    EXPECT_EQ(Cell(grid, 1, "SumP"), QStringLiteral("27.12"));
}

// --- computed columns

const QStringList kTailKeys = {"Amount", "Agio",  "Cess",   "OriginPrice", "CostPrice", "CJPrice",
                               "Price",  "SumCess", "SumP", "SumPrice",    "SumJF",     "SumYH",
                               "SumHK",  "SumPEx", "SumLR", "SumLRRate",   "SumCost"};

TEST(GoodsRowTail, TheWorkedRowRoundsOnlyThePriceAndTheMoneySums) {
    struct Case {
        int places;
        const char *sumCess, *sumP, *sumPrice;
    } cases[] = {{2, "3.12", "27.12", "24"}, {0, "3", "27", "24"}};
    for (const Case& c : cases) {
        MoneyLen places(c.places);
        Flex::FlexGrid grid;
        Layout(grid, kTailKeys);
        mdlMtl::SetRowMtl(grid, 1, SampleLine());
        mdlMtl::UpdateTailGridByRow(grid, 1);
        // Tax is 24 × 0.13 = 3.12 and the total 27.12. The saving is 30 - 27.12 = 2.88, the profit
        // 27.12 - 18 = 9.12, and its rate 9.12 / 18 = 50.6667 %. With no places the total shows
        // 27, but the saving and the profit stay as they are, so they must be worked out from the
        // unrounded total.
        const QStringList expected = {"3", "0.8", "13", "10", "6", "8", "9.04", c.sumCess, c.sumP, c.sumPrice,
                                      "6", "2.88", "24", c.sumP, "9.12",
                                      // four places, the precision of the exact money type
                                      "50.6667", "18"};
        for (int i = 0; i < kTailKeys.size(); ++i)
            EXPECT_EQ(grid.TextMatrix(1, i + 1), expected[i]) << kTailKeys[i].toStdString() << " at " << c.places;
    }
}

TEST(GoodsRowTail, AUnitColumnSplitsTheQuantityIntoTheUnits) {
    Flex::FlexGrid grid;
    Layout(grid, {"UBAmount", "UAmount1", "UAmount2"});
    auto line = std::make_shared<clsMtl>();
    line->SetFZUnit(QStringLiteral("盒=10=100"));
    // 250 = 2 × 100 + 5 × 10 + 0: the largest unit is filled first, and UBAmount keeps what is
    // left over.
    line->SetAmount(M("250"));
    mdlMtl::SetRowMtl(grid, 1, line);
    mdlMtl::UpdateTailGridByRow(grid, 1);
    EXPECT_EQ(Cell(grid, 1, "UBAmount"), QStringLiteral("0"));
    EXPECT_EQ(Cell(grid, 1, "UAmount1"), QStringLiteral("5"));
    EXPECT_EQ(Cell(grid, 1, "UAmount2"), QStringLiteral("2"));
    // The split is stored in the line as well, not just shown in the cells.
    EXPECT_EQ(line->UAmount1(), M("5"));

    Flex::FlexGrid noUnitColumn;
    Layout(noUnitColumn, {"UAmount1"});
    auto held = std::make_shared<clsMtl>();
    held->SetFZUnit(QStringLiteral("盒=10=100"));
    held->SetAmount(M("250"));
    // Without the UBAmount column nothing is split: the 7 held by the line is shown, not the 5
    // that 250 would give.
    held->SetUAmount1(M("7"));
    mdlMtl::SetRowMtl(noUnitColumn, 1, held);
    mdlMtl::UpdateTailGridByRow(noUnitColumn, 1);
    EXPECT_EQ(Cell(noUnitColumn, 1, "UAmount1"), QStringLiteral("7"));
}

TEST(GoodsRowTail, OneWriterGivesEachRowOfARunItsOwnFigures) {
    MoneyLen two(2);
    Flex::FlexGrid grid;
    Layout(grid, {"Amount", "SumP"}, 3);
    // One writer serves several rows, so nothing worked out for one row may leak into another. The
    // amounts 3, 5, 3 would show that: 3 × 9.04 = 27.12 and 5 × 9.04 = 45.2.
    mdlMtl::TailCellWriter tail(grid);
    std::vector<MtlPtr> lines;
    for (const char* amount : {"3", "5", "3"}) {
        lines.push_back(SampleLine());
        lines.back()->SetAmount(M(amount));
        // The line is passed in directly, so the row need not hold it yet. The size after the push
        // is also the row number, as data starts at row 1.
        tail.Write(*lines.back(), int(lines.size()));
    }
    const char* sums[] = {"27.12", "45.2", "27.12"};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(Cell(grid, r, "Amount"), QString::number(r == 2 ? 5 : 3)) << r;
        EXPECT_EQ(Cell(grid, r, "SumP"), QLatin1String(sums[r - 1])) << r;
    }
    // A row written again by the same writer shows its line as it is now.
    lines[2]->SetAmount(M("5"));
    // The form of Write that takes just a row finds the line through the row, so the line has to
    // be put there first.
    mdlMtl::SetRowMtl(grid, 3, lines[2]);
    tail.Write(3);
    EXPECT_EQ(Cell(grid, 3, "SumP"), QStringLiteral("45.2"));
    EXPECT_EQ(Cell(grid, 1, "SumP"), QStringLiteral("27.12"));
}

TEST(GoodsRowTail, ARowWithoutALineIsLeftAlone) {
    Flex::FlexGrid grid;
    Layout(grid, {"Amount"});
    SetCell(grid, 1, "Amount", "5");
    // Neither row has been given a line, so there is nothing to compute from and the typed 5 must
    // not be overwritten.
    mdlMtl::UpdateTailGridByRow(grid, 1);
    mdlMtl::UpdateTailGridByRow(grid, 9);
    EXPECT_EQ(Cell(grid, 1, "Amount"), QStringLiteral("5"));
}

// --- a row back into its line

TEST(GoodsRowToLine, AGridWithoutKnownKeysChangesOnlyTheOrder) {
    Flex::FlexGrid grid;
    Layout(grid, {"Other"}, 3);
    clsMtl line = *SampleLine();
    // OrderNo is taken from the row's position and needs no column; whatever has no column stays,
    // including the deal price of 8.
    mdlMtl::UpdateGridRowToMtl(grid, 3, line);
    EXPECT_EQ(line.OrderNo, 3);
    EXPECT_EQ(line.Code, QStringLiteral("9787020024759"));
    EXPECT_EQ(line.CostPrice, M("6"));
    EXPECT_EQ(line.CJPrice(), M("8"));
}

TEST(GoodsRowToLine, AnIdCellCountsOnlyWhenPositive) {
    // Zero, empty, negative and unreadable cells leave the 12 in place, so a blank cell cannot
    // wipe out a line's identity. Halves go to the even number: 15.5 gives 16, 14.5 gives 14.
    const std::pair<const char*, int> cases[] = {{"0", 12}, {"", 12},   {"-3", 12},  {"abc", 12},
                                                 {"15", 15}, {"15.5", 16}, {"14.5", 14}};
    for (const auto& [cell, id] : cases) {
        Flex::FlexGrid grid;
        Layout(grid, {"ID"});
        SetCell(grid, 1, "ID", QString::fromLatin1(cell));
        clsMtl line = *SampleLine();
        mdlMtl::UpdateGridRowToMtl(grid, 1, line);
        EXPECT_EQ(line.ID, id) << cell;
    }
}

TEST(GoodsRowToLine, LaterKeysWinAndThePriceColumnIsTheSalePrice) {
    Flex::FlexGrid grid;
    Layout(grid, {"CLCode", "Code", "Name", "CLName", "Price"});
    SetCell(grid, 1, "Code", "A1");
    SetCell(grid, 1, "CLCode", "B2");
    SetCell(grid, 1, "CLName", "旧名");
    SetCell(grid, 1, "Name", "新名");
    SetCell(grid, 1, "Price", "9.5");
    clsMtl line = *SampleLine();
    mdlMtl::UpdateGridRowToMtl(grid, 1, line);
    // With both columns present, CLCode beats Code and Name beats CLName.
    EXPECT_EQ(line.Code, QStringLiteral("B2"));
    EXPECT_EQ(line.Name, QStringLiteral("新名"));
    // The Price cell goes to SalePrice. Price() is worked out from the deal price and the tax, so
    // 9.5 does not reach it.
    EXPECT_EQ(line.SalePrice, M("9.5"));
    EXPECT_EQ(line.Price(), M("9.04"));  // still 8 with 13 % tax
}

TEST(GoodsRowToLine, ThePriceCellsRecomputeInTheirOrder) {
    struct Case {
        QStringList keys;
        const char *origin, *agio, *cjPrice;
    } cases[] = {
        {{"OriginPrice", "CJPrice", "Cess", "Amount", "Agio"}, "10", "0.8", "8"},  // the Agio cell decides
        {{"OriginPrice", "CJPrice", "Cess", "Amount"}, "10", "0.85", "8.5"},        // the deal price stands
    };
    for (const Case& c : cases) {
        Flex::FlexGrid grid;
        Layout(grid, c.keys);
        // Both cases share these cells; the shorter key list simply never gets to the last one.
        const QStringList cells = {"10", "8.5", "13", "3", "0.8"};
        for (int i = 0; i < c.keys.size(); ++i) grid.SetTextMatrix(1, i + 1, cells[i]);
        clsMtl line;
        line.SetOriginPrice(M("12"));
        line.SetAgio(M("0.9"));
        mdlMtl::UpdateGridRowToMtl(grid, 1, line);
        EXPECT_EQ(line.OriginPrice(), M(c.origin));
        EXPECT_EQ(line.Agio(), M(c.agio));
        EXPECT_EQ(line.CJPrice(), M(c.cjPrice));
        EXPECT_EQ(line.Amount(), M("3"));
        EXPECT_EQ(line.Cess(), M("13"));
    }

    Flex::FlexGrid free;
    Layout(free, {"OriginPrice", "CJPrice", "Agio"});
    // A deal price of zero also brings the original price down to zero, despite the 10 in its
    // cell, and the agio stays 1.
    free.SetRowTexts(1, 1, {"10", "0", "1"});
    clsMtl line;
    mdlMtl::UpdateGridRowToMtl(free, 1, line);
    EXPECT_EQ(line.OriginPrice(), M("0"));
    EXPECT_EQ(line.CJPrice(), M("0"));
    EXPECT_EQ(line.Agio(), M("1"));
}

TEST(GoodsRowToLine, NumberCellsReadTheirLeadingNumber) {
    // Spaces between digits are skipped, and reading stops at the first character that cannot
    // belong to the number, so "1,234.5" gives 1 and not 1234.5. Exponents count, and &H marks a
    // hexadecimal number: 1F is 16 + 15 = 31.
    const std::pair<const char*, const char*> cases[] = {{"", "0"},       {" 1 2", "12"}, {"12abc", "12"},
                                                         {"1,234.5", "1"}, {"1e2", "100"}, {"&H1F", "31"}};
    for (const auto& [cell, amount] : cases) {
        Flex::FlexGrid grid;
        Layout(grid, {"Amount"});
        SetCell(grid, 1, "Amount", QString::fromLatin1(cell));
        clsMtl line;
        mdlMtl::UpdateGridRowToMtl(grid, 1, line);
        EXPECT_EQ(line.Amount(), M(amount)) << cell;
    }
}

TEST(GoodsRowToLine, FieldsWithoutAColumnKeepTheirValues) {
    // A user without the cost right sees no cost column: the line keeps its cost.
    Flex::FlexGrid grid;
    Layout(grid, {"Code", "Amount"});
    grid.SetColKey(0, QStringLiteral("Name"));  // a key on column 0 does not count
    // The texts start at column 0, so the new name lands under the key that must be ignored.
    grid.SetRowTexts(1, 0, {"改名", "B9", "4"});
    // Both readers have to keep fields that lack a column; a reader that cleared them would lose
    // the cost whenever such a user edits a line.
    for (auto read : {&mdlMtl::UpdateGridRowToMtl, &mdlMtl::UpdateGridRowToMtlEx}) {
        clsMtl line = *SampleLine();
        read(grid, 1, line);
        EXPECT_EQ(line.Code, QStringLiteral("B9"));
        EXPECT_EQ(line.Amount(), M("4"));
        EXPECT_EQ(line.Name, QStringLiteral("围城"));
        EXPECT_EQ(line.Unit, QStringLiteral("本"));
        EXPECT_EQ(line.CostPrice, M("6"));
        EXPECT_EQ(line.OrderNo, 1);
    }
}

TEST(GoodsRowToLine, TheListFormReadsItsShortSetOnly) {
    Flex::FlexGrid grid;
    Layout(grid, {"Code", "Name", "CostPrice", "Amount", "Unit", "Remark", "Price1", "ID"});
    // Remark, Price1 and ID have columns and filled cells here, but this form does not read them,
    // so the line keeps its initial values.
    grid.SetRowTexts(1, 1, {"A1", "笔", "1.5", "6", "支", "不读", "9", "77"});
    clsMtl line;
    mdlMtl::UpdateGridRowToMtlEx(grid, 1, line);
    EXPECT_EQ(line.Code, QStringLiteral("A1"));
    EXPECT_EQ(line.Name, QStringLiteral("笔"));
    EXPECT_EQ(line.CostPrice, M("1.5"));
    EXPECT_EQ(line.Amount(), M("6"));
    EXPECT_EQ(line.Unit, QStringLiteral("支"));
    EXPECT_TRUE(line.Remark.isEmpty());
    EXPECT_EQ(line.Price1, M("0"));
    EXPECT_EQ(line.ID, 0);
}

// Uses figures that agree with each other, 10 × 0.8 = 8, so the order in which the price cells are
// read back cannot change them.
TEST(GoodsRowToLine, ALineGoesIntoItsRowAndBackUnchanged) {
    Flex::FlexGrid grid;
    Layout(grid, {"ID", "Code", "Name", "Unit", "Amount", "OriginPrice", "Agio", "CJPrice", "Cess", "CostPrice",
                  "Remark", "CusVal1", "CusText3"});
    const MtlPtr line = SampleLine();
    line->Remark = QStringLiteral("寒假");
    line->CusVal1 = M("1.5");
    line->CusText3 = QStringLiteral("第三版");
    mdlMtl::UpdateMtlToGrid(grid, line, 1, true);
    clsMtl back;
    mdlMtl::UpdateGridRowToMtl(grid, 1, back);
    EXPECT_EQ(back.ID, 12);
    EXPECT_EQ(back.Code, line->Code);
    EXPECT_EQ(back.Name, line->Name);
    EXPECT_EQ(back.Unit, line->Unit);
    EXPECT_EQ(back.Amount(), line->Amount());
    EXPECT_EQ(back.OriginPrice(), line->OriginPrice());
    EXPECT_EQ(back.Agio(), line->Agio());
    EXPECT_EQ(back.CJPrice(), line->CJPrice());
    EXPECT_EQ(back.Cess(), line->Cess());
    EXPECT_EQ(back.CostPrice, line->CostPrice);
    // No SumP column is laid out: the sums agree because the new line works out its own from the
    // amount, price and tax it has read.
    EXPECT_EQ(back.SumP(), line->SumP());
    EXPECT_EQ(back.Remark, line->Remark);
    EXPECT_EQ(back.CusVal1, line->CusVal1);
    EXPECT_EQ(back.CusText3, line->CusText3);
}

}  // namespace
