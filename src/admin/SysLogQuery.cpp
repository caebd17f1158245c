/*
 * Turns the text of the count box into a bounded row limit and builds the Sys_Log select from it.
 */
#include "admin/SysLogQuery.h"

#include "core/VbConvert.h"
#include "platform/db/SqlQuote.h"

#include <cmath>

namespace SysLogQuery {

double CountValue(const QString& countText) { return Vb::Val(countText); }

int RowLimit(const QString& countText) {
    const double v = std::nearbyint(CountValue(countText));  // the default rounding mode: halves to even
    // Clamped while still a double, since converting an out-of-range double to int is undefined:
    // -1 gives 0, 5e9 gives 1000000000.
    return v < 0 ? 0 : v > 1e9 ? 1000000000 : int(v);
}

QString Statement(const QDateTime& start, const QDateTime& end, int limit) {
    return QStringLiteral("Select Top ") + QString::number(limit) + QStringLiteral(" * From Sys_Log Where  OccurTime> ") +
           Sql::DateTime(start) + QStringLiteral(" And OccurTime<=") + Sql::DateTime(end) +
           QStringLiteral("  Order By OccurTime Desc");
}

}  // namespace SysLogQuery
