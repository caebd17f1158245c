#pragma once
// How the grid reads the texts it keeps: as booleans for check boxes, as
// numbers and dates for sorting, and through a column format for display.
// The stored text itself is never changed by any of these.
#include <QDateTime>
#include <QString>
#include <optional>

namespace Flex {

// "True" (any case) or a number other than 0 is ticked; anything else is not.
bool TextIsTrue(const QString& text);
// The texts the grid writes when the user ticks or clears a check box.
QString CheckedText(bool checked);

// The whole text as a number (blanks around allowed), or nothing.
std::optional<double> TextAsNumber(const QString& text);
// The number the text begins with (blanks before it allowed), 0 when it
// begins with none.
double LeadingNumber(const QString& text);
// The text as a date: year-month-day with "-" or "/" (month and day of one
// or two digits), then optionally a blank or "T" and H:mm or H:mm:ss.
std::optional<QDateTime> TextAsDate(const QString& text);
// The same date as a number that orders as the calendar does (milliseconds
// from a fixed day), read without building a QDateTime: a sort key.
std::optional<double> DateOrder(const QString& text);

// The text shown for a stored text under a column's data type and format
// ("0.00", "#,##0.00", "0%", "yyyy-mm-dd", "yyyy-mm-dd hh:nn:ss" …).
QString DisplayText(const QString& text, int dataType, const QString& format);

}  // namespace Flex
