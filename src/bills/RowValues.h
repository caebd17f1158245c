#pragma once
// How the bill records read a row's values and write theirs: every value is
// read through its text, numbers by the lenient leading-number rule; amounts,
// prices and quantities cross into the money type here and nowhere else.
#include "core/Money.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace RowValues {

// The text of a database value: Null gives the empty text, a number its
// general text, a date its date text followed by the time when that is not
// midnight, a yes/no value "True" or "False".
QString Text(const QVariant& value);

// The leading number of a text (0 when there is none), as money; a number
// beyond the money range raises the overflow error.
Money Number(const QString& text);
// The leading number rounded to a 32-bit whole number, halves to the even
// neighbour; beyond the range raises the overflow error.
int WholeNumber(const QString& text);

// The number a value's text reads as, found without the text when that is
// sure to give the same: Null (0), a whole number, or a double holding a
// whole number below 10^15. Any other value: none, read it through its text.
std::optional<double> PlainNumber(const QVariant& value);

// Whether the text reads as a date or a date and time.
bool IsDate(const QString& text);
// The current date and time, and the current date, as the records keep them.
QString NowText();
QString TodayText();

// What the records write into columns: a money value as a double, a text
// as a text (an empty one stays an empty text, never Null).
inline QVariant NumberColumn(Money value) { return value.ToDouble(); }
QVariant TextColumn(const QString& text);

}  // namespace RowValues
