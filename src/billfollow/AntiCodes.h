#pragma once
// The anti-counterfeit codes scanned on a bill: the rows of the bill window's
// code grid (columns "BillCode", "CLCode", "BarCode", "AntiCode", "Amount"),
// stored in JXC_IOCKCJBAnti under the bill's number and rewritten whole.
class clsOrder;

namespace Flex {
class FlexGrid;
}

namespace mdlJxc {

// Replaces the bill's stored codes by every data row of the grid, in one
// transaction (the caller's save when there is one). False (logged) when the
// rows could not be written; the stored codes are then as they were.
bool SaveDetail(Flex::FlexGrid& grid, clsOrder& order);

// The grid's data rows become the bill's stored codes, in the order read;
// an empty stored value shows as an empty cell. False (logged, the grid left
// with its fixed rows) when the codes cannot be read.
bool LoadDetail(Flex::FlexGrid& grid, clsOrder& order);

}  // namespace mdlJxc
