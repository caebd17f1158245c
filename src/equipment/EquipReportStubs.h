#pragma once
// Two report types of the equipment edition that compute nothing: the report
// window calls them for their grid types and the grid and its result stay
// as they were.
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// Grid types 5026, 5035 and 5074 (mode 0, 1, 2).
void AnlyEquipStub1(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& start, const QString& end,
                    const QString& condition, int mode, int hideScrapped);
// Grid type 5029.
void AnlyEquipStub2(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& date, int tipDays);

}  // namespace mdlRpt
