/*
 * Stores a shared goods line as a grid row's data and returns it only when the data has exactly
 * that type.
 */
#include "stock/GoodsRowData.h"

#include "platform/flexgrid/FlexGrid.h"

namespace mdlMtl {

MtlPtr RowMtl(const Flex::FlexGrid& grid, int row) {
    const QVariant data = grid.RowData(row);
    return data.metaType() == QMetaType::fromType<MtlPtr>() ? data.value<MtlPtr>() : MtlPtr();
}

void SetRowMtl(Flex::FlexGrid& grid, int row, const MtlPtr& mtl) { grid.SetRowData(row, QVariant::fromValue(mtl)); }

}  // namespace mdlMtl
