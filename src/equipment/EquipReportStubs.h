#pragma once
// Hooks of the equipment edition that compute nothing: two report types,
// which the report window calls for their grid types (the grid and its
// result stay as they were), and the list window's asset accrual (资产计提),
// after which the list is reloaded.
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlRpt {

// Grid types 5026, 5035 and 5074 (mode 0, 1, 2).
void AnlyEquipStub1(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& start, const QString& end,
                    const QString& condition, int mode, int hideScrapped);
// Grid type 5029.
void AnlyEquipStub2(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& date, int tipDays);
// The list window's button "zcjt", with today's date and an empty text.
void NoOpCustomerProc(const QString& date, const QString& text);

}  // namespace mdlRpt
