// The header totals a record figures from its child grid: plain column
// sums, the split by funding source and kind of supply, and the cost split
// of grid 6051 by the lines' MtlType.
#include "platform/flexgrid/FlexGrid.h"
#include "records/SubTotals.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// A grid with row 0 fixed, the keys from column 1 and one row per line.
void FillLines(Flex::FlexGrid& grid, const QStringList& keys, const QList<QStringList>& rows) {
    grid.SetCols(keys.size() + 1);
    grid.SetRows(1 + rows.size());
    grid.SetFixedRows(1);
    for (int c = 0; c < keys.size(); ++c) grid.SetColKey(c + 1, keys[c]);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c) grid.SetTextMatrix(r + 1, c + 1, rows[r][c]);
}

QHash<QString, QString> Written(const SubTotals::Result& r) {
    QHash<QString, QString> out;
    for (const auto& [field, text] : r.fields) out.insert(field, text);
    return out;
}

TEST(SubTotalsTest, PlainSumsReadTheLeadingNumberOfEveryLine) {
    Flex::FlexGrid grid;
    FillLines(grid, {"SumP", "Amount", "SumPD", "BJMoney"}, {{"600", "2", "10.5", ""}, {"400元", "1.5", "abc", "7"}, {"", "", "", ""}});
    const auto w = Written(SubTotals::Compute(grid, 0, {}));
    EXPECT_EQ(w["TotalPrice"], "1000");
    EXPECT_EQ(w["TotalAmount"], "3.5");
    EXPECT_EQ(w["TotalPricePD"], "10.5");
    EXPECT_EQ(w["TotalPriceBJ"], "7");
    EXPECT_EQ(w["TotalAmountEx"], "0");  // no such column
    EXPECT_FALSE(w.contains("WXRGF"));
}

TEST(SubTotalsTest, TheFundingSourceAndKindOfSupplySplitTheMoney) {
    Flex::FlexGrid grid;
    FillLines(grid, {"SumP", "SumP1", "SumP2"}, {{"1000", "300", "200"}});
    struct Case {
        std::optional<QString> source;
        QString kind;
        QStringList filled;  // the split fields showing ΣSumP; the others empty
    } cases[] = {
        {QStringLiteral("上级调拨"), QStringLiteral("供应部队"), {"TotalPrice1", "TotalPrice11"}},
        {QStringLiteral("上级调拨"), {}, {"TotalPrice1", "TotalPrice12"}},
        {QStringLiteral("本级自筹"), {}, {"TotalPrice2", "TotalPrice22"}},
        {QStringLiteral("本级自筹"), QStringLiteral("供应部队"), {"TotalPrice2", "TotalPrice21"}},
        {QStringLiteral("其他"), QStringLiteral("供应部队"), {}},
        {QString(), {}, {}},
    };
    const QStringList split{"TotalPrice1", "TotalPrice2", "TotalPrice11", "TotalPrice12", "TotalPrice21", "TotalPrice22"};
    for (const Case& c : cases) {
        const auto w = Written(SubTotals::Compute(grid, 0, {c.source, c.kind}));
        for (const QString& f : split)
            EXPECT_EQ(w.value(f, "?"), c.filled.contains(f) ? "1000" : "") << c.source->toStdString() << " " << f.toStdString();
    }
    // Without a JFFrom field the split columns of the lines give the two totals.
    const auto w = Written(SubTotals::Compute(grid, 0, {}));
    EXPECT_EQ(w["TotalPrice1"], "300");
    EXPECT_EQ(w["TotalPrice2"], "200");
    EXPECT_EQ(w["TotalPrice11"], "");
}

TEST(SubTotalsTest, TheCostGridSplitsItsLinesByMtlType) {
    Flex::FlexGrid grid;
    FillLines(grid, {"SumP", "MtlType"}, {{"100", "1"}, {"50", "2"}, {"", "1"}, {"30", ""}});
    const auto w = Written(SubTotals::Compute(grid, 6051, {}));
    EXPECT_EQ(w["WXRGF"], "100");
    EXPECT_EQ(w["BYRGF"], "100");
    EXPECT_EQ(w["WXCLF"], "80");
    EXPECT_EQ(w["BYCLF"], "80");
    // Another child grid figures no costs; a cost grid without MtlType says why and writes none.
    EXPECT_FALSE(Written(SubTotals::Compute(grid, 6050, {})).contains("WXRGF"));
    Flex::FlexGrid untyped;
    FillLines(untyped, {"SumP"}, {{"100"}});
    const SubTotals::Result r = SubTotals::Compute(untyped, 6051, {});
    EXPECT_FALSE(r.problem.isEmpty());
    EXPECT_FALSE(Written(r).contains("WXRGF"));
    EXPECT_EQ(Written(r)["TotalPrice"], "100");
}

}  // namespace
