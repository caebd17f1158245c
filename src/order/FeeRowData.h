#pragma once
// A fee grid keeps each data row's fee line as the row's data, shared like
// the goods lines of goods grids.
#include "bills/clsFee.h"

#include <QMetaType>
#include <memory>

namespace Flex { class FlexGrid; }

using FeePtr = std::shared_ptr<clsFee>;
Q_DECLARE_METATYPE(FeePtr)

namespace FeeRows {

// The fee line of the row; nullptr when the row holds none.
FeePtr RowFee(const Flex::FlexGrid& grid, int row);
void SetRowFee(Flex::FlexGrid& grid, int row, const FeePtr& fee);
// The fee read from the row's cells under the keys named after its fields.
void GetFeeFromGridByRow(const Flex::FlexGrid& grid, int row, clsFee& fee);

}  // namespace FeeRows
