#pragma once
// The operation log viewer's query: the rows of Sys_Log after the start and
// up to the end of the period, newest first, at most the row limit.
#include <QDateTime>
#include <QString>

class DbLink;

namespace SysLogQuery {

// The number at the start of the count box's text (0 when there is none),
// rounded to the nearest whole number, halves to the even neighbour.
int RowLimit(const QString& countText);
// The number as it is saved, keeping a fraction.
double CountValue(const QString& countText);
// The statement; the dates go in through the quoting helpers for the engine.
QString Statement(const QDateTime& start, const QDateTime& end, int limit);

}  // namespace SysLogQuery
