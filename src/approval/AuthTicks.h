#pragma once
// The tick columns of batch approval in a list grid: approve and reject
// never both ticked in a row, and a tick in the select-all row (the first
// row under the fixed rows) copied down the list, past the rows whose
// approval was saved already ("@IsLock"). Only the grid changes.
#include <QString>

namespace Flex { class FlexGrid; }

namespace AuthTicks {

// After the user edited the column (key in any letter case) of the row.
void AfterTick(Flex::FlexGrid& grid, const QString& key, int row);
// Only the approval tick and note columns may be edited, and only in a
// row whose lock cell does not read as true.
bool EditAllowed(const QString& colKey, const QString& lockText);

}  // namespace AuthTicks
