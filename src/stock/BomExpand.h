#pragma once
// Bills of material expanded into goods lines: the lines of a goods grid
// replaced by the components of their goods, and a bill's lines made from
// the components of the goods it produces. Component lines are valued at
// cost, with the component's amount per unit times the parent's amount.
#include "stock/GoodsRowData.h"

namespace mdlMtl {

// Every data row whose goods has a bill of material gives way to lines for
// its components, added at the end parent by parent; rows without one keep
// their place, and the user's selection stays as it was. When a bill of
// material cannot be read the grid is left unchanged and the failure is
// told and logged (false).
bool ProcBacthEdit(Flex::FlexGrid& grd);

// The data rows become the components of the goods of mtl, with the ids -1,
// -2, ... in their order; goods without a bill of material leave the grid
// as it was. False (told and logged, the grid unchanged) when the bill of
// material cannot be read.
bool AddBomMtlToGrid(Flex::FlexGrid& grd, const clsMtl& mtl);

}  // namespace mdlMtl
