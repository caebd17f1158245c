/*
 * Figures a record's header totals from its child grid and returns them as field names with texts,
 * without touching the form. Plain column sums come first, then the split by funding source, and
 * for the cost grid a split of the line sums by MtlType. A missing MtlType column ends only the
 * last part, so the totals gathered before it are still returned.
 */
#include "records/SubTotals.h"

#include "core/VbConvert.h"
#include "grid/GridRowTools.h"
#include "platform/flexgrid/FlexGrid.h"

namespace SubTotals {

namespace {

constexpr int kCostGrid = 6051;
const QString kFromAbove = QStringLiteral("上级调拨");
const QString kOwnFunds = QStringLiteral("本级自筹");
const QString kToTroops = QStringLiteral("供应部队");

QString text(double v) { return Vb::NumberText(v); }

}  // namespace

Result Compute(const Flex::FlexGrid& grid, int childGridType, const Header& header) {
    Result r;
    const auto sum = [&grid](const char* key) { return mdlGridEx::SumGridCol(grid, QString::fromLatin1(key)); };
    const double sumP = sum("SumP"), sumP1 = sum("SumP1"), sumP2 = sum("SumP2");
    const std::pair<const char*, const char*> plain[] = {
        {"TotalPrice", "SumP"},        {"TotalAmount", "Amount"},       {"TotalPricePD", "SumPD"},
        {"TotalAmountPD", "PDAmount"}, {"TotalPriceEx", "SumPrice"},    {"TotalAmountEx", "AmountEx"},
        {"TotalPriceBJ", "BJMoney"}};
    for (const auto& [field, column] : plain) r.fields.append({QString::fromLatin1(field), text(sum(column))});

    QString split[6];  // TotalPrice1, 2, 11, 12, 21, 22
    // Slots 0 and 1 are the two sources, 2 and 3 divide the first, 4 and 5 the second. Source 上级调拨
    // with kind 供应部队 and a SumP of 100 puts 100 into TotalPrice1 and TotalPrice11 and leaves the
    // other four empty. A form without the source field takes SumP1 and SumP2.
    if (header.fundingSource) {
        const bool toTroops = header.supplyKind == kToTroops;
        if (*header.fundingSource == kFromAbove) {
            split[0] = text(sumP);
            split[toTroops ? 2 : 3] = text(sumP);
        } else if (*header.fundingSource == kOwnFunds) {
            split[1] = text(sumP);
            split[toTroops ? 4 : 5] = text(sumP);
        }
    } else {
        split[0] = text(sumP1);
        split[1] = text(sumP2);
    }
    const char* splitFields[] = {"TotalPrice1", "TotalPrice2", "TotalPrice11", "TotalPrice12", "TotalPrice21", "TotalPrice22"};
    for (int i = 0; i < 6; ++i) r.fields.append({QString::fromLatin1(splitFields[i]), split[i]});

    if (childGridType == kCostGrid && grid.ColIndex(QStringLiteral("SumP")) >= 0) {
        const int typeCol = grid.ColIndex(QStringLiteral("MtlType"));
        if (typeCol < 0) {
            r.problem = QStringLiteral("明细表格没有 MtlType 列");
            return r;
        }
        const int sumCol = grid.ColIndex(QStringLiteral("SumP"));
        double labour = sumP1, material = sumP2;
        for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
            // MtlType 1 is labour, any other value material, both on top of the column sums. With
            // SumP1 at 5 and SumP2 at 0, lines of 30 (type 1) and 20 (type 2) give 35 and 20.
            const double line = Vb::Val(grid.TextMatrix(row, sumCol));
            (Vb::Val(grid.TextMatrix(row, typeCol)) == 1 ? labour : material) += line;
        }
        for (const auto& [field, value] : {std::pair{"WXRGF", labour}, {"WXCLF", material}, {"BYRGF", labour}, {"BYCLF", material}})
            r.fields.append({QString::fromLatin1(field), text(value)});
    }
    return r;
}

}  // namespace SubTotals
