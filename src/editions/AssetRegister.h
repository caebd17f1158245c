#pragma once
// The registers of stock materials and of fixed assets: every approved
// movement of one asset kind in a period, in the user's work table
// Anly_EquipIO, with the balance of quantity and value after each row.
#include "platform/db/Recordset.h"

#include <QString>

namespace Flex { class FlexGrid; }

namespace Editions {

// The asset kinds the registers list.
inline const QString kFixedAssets = QStringLiteral("固定资产");
inline const QString kStockMaterials = QStringLiteral("库存物资");

// Fills the work table with the movements of the kind dated from startDate
// to endDate (both days included) that meet the condition (which may begin
// with "and") and the user's group rights, and answers its rows by name and
// model (NameX), then date. A stock material's balance restarts with every
// name and model; fixed assets keep one balance through all rows. The grid,
// when given, gets subtotal rows per name and model and a total row as
// asked. One transaction: false (rolled back, logged) when a statement
// failed or a date is no date.
bool AnlyEquipIO(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
                 const QString& kind, const QString& condition, bool subtotals, bool total);

}  // namespace Editions
