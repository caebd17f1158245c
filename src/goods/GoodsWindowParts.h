#pragma once
// What the source files of the goods window share: its name in the error
// log, the bill-of-material page, and row helpers of its grids.
#include "platform/flexgrid/FlexGrid.h"
#include "core/VbConvert.h"
#include "stock/GoodsGrid.h"
#include "stock/ListedGoods.h"

#include <QString>
#include <vector>

namespace GoodsWindow {

inline constexpr char kName[] = "frmGoods";
inline constexpr int kBomTab = 2;
inline constexpr int kMovesTab = 3;  // 进出信息

inline bool IsDataRow(const Flex::FlexGrid& grid, int row) { return row >= grid.FixedRows() && row < grid.Rows(); }

inline QString CellText(const Flex::FlexGrid& grid, int row, const char* key) {
    const int col = grid.ColIndex(QLatin1String(key));
    return col < 0 ? QString() : grid.TextMatrix(row, col);
}

inline int CellId(const Flex::FlexGrid& grid, int row) { return Vb::RoundToLong(Vb::Val(CellText(grid, row, "ID"))); }

// The goods line of a grid row, read from its cells and kept on the row
// when the row has none yet.
inline MtlPtr KeptRowLine(Flex::FlexGrid& grid, int row) {
    MtlPtr line = mdlMtl::RowMtl(grid, row);
    if (line) return line;
    line = std::make_shared<clsMtl>();
    mdlMtl::UpdateGridRowToMtl(grid, row, *line);
    mdlMtl::SetRowMtl(grid, row, line);
    return line;
}

// Selected data rows in selection order (the current row when none is marked).
inline std::vector<int> SelectedRows(Flex::FlexGrid& grid) {
    std::vector<int> rows;
    for (int i = 0; i < grid.SelectedRows(); ++i)
        if (IsDataRow(grid, grid.SelectedRow(i))) rows.push_back(grid.SelectedRow(i));
    if (rows.empty() && IsDataRow(grid, grid.Row())) rows.push_back(grid.Row());
    return rows;
}

}  // namespace GoodsWindow
