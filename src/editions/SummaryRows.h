#pragma once
// What the summary branches share: the latest detail row of a master row
// by a date (rows without that date never count as the latest, so both
// engines choose alike), and a row's date as a literal.
#include "platform/db/Recordset.h"

#include <QString>

namespace Recalc {

// The owner's row of the table with the latest date in the column, the greatest id
// among rows of one date; nullptr when no row has a date. Dates kept as text
// (textDates) leave out empty ones too, so both engines choose alike.
RecordsetPtr Latest(const QString& table, int owner, const QString& dateColumn, bool textDates = false);
// The date of the column as a literal; empty when it is null or no date.
QString DateOf(const Recordset& rs, const QString& column);

}  // namespace Recalc
