#pragma once
// A goods grid keeps each data row's goods line as the row's data: the very
// object, shared with whoever holds it, so that a change made through one
// holder is seen through the other.
#include "bills/clsMtl.h"

#include <QMetaType>
#include <memory>

namespace Flex { class FlexGrid; }

using MtlPtr = std::shared_ptr<clsMtl>;
Q_DECLARE_METATYPE(MtlPtr)

namespace mdlMtl {

// The goods line of the row; nullptr when the row holds none (or is outside the grid).
MtlPtr RowMtl(const Flex::FlexGrid& grid, int row);
void SetRowMtl(Flex::FlexGrid& grid, int row, const MtlPtr& mtl);

}  // namespace mdlMtl
