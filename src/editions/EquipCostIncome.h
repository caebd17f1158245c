#pragma once
// The equipment's income against its costs over a period, per unit: the
// running hours and income of its running days (Equip_Days) and the costs of
// its cost rows (Equip_FY), with the profit and the profit rate of every unit
// that earned anything.
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace Editions {

// Sums into the user's work tables and answers with one row per unit with
// income (LJYZHours, InMoney, OutMoney, YKMoney, PerYK beside the register's
// columns), loaded into the grid with subtotal and total rows when given.
// Rows dated on the first or the last day of the period are not counted.
// The register itself is not written. False (rolled back, logged) when a
// statement failed or a date is no date.
bool AnlySBTJ(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
              const QString& condition);

}  // namespace Editions
