#pragma once
// The number conversions that the whole system leans on, in one place:
// the lenient leading-number read, the strict whole-text reads, rounding with
// halves to the even neighbour, and the general text of a number.
#include <QString>
#include <optional>

namespace Vb {

// The number at the start of the text: blanks, tabs and line feeds are
// ignored wherever they stand; an optional sign, digits, a "." with digits
// and an exponent are taken, or a hexadecimal number after "&H", an octal
// one after "&O"; reading stops at the first other character. A text without
// a number gives 0.
double Val(const QString& text);

// The whole text (outer blanks aside) as one number, or nothing when it is
// not a number (the empty text included).
std::optional<double> ToDouble(const QString& text);

// The whole text as a 32-bit whole number, the nearest one with a half going
// to the even neighbour; nothing when it is not a number or out of range.
std::optional<int> ToLong(const QString& text);

// The nearest 32-bit whole number, halves to the even neighbour (2.5 gives 2,
// 3.5 gives 4). Raises the overflow error outside the range.
int RoundToLong(double value);

// Rounded to the given number of decimals (0 or more), halves to the even
// neighbour, decided on the shortest decimal text of the value (so 2.675
// rounds to 2.68 as written, not as stored in binary).
double Round(double value, int decimals = 0);

// Fixed decimals, halves away from zero, no grouping: 2345.5 gives
// "2345.50", -0.068 gives "-0.07". A value that rounds to zero has no sign.
QString FormatFixed(double value, int decimals);

// The general text of a number: up to 15 significant digits, "." as the
// decimal point, no grouping, no trailing zeros; very large and very small
// values in exponent form ("1E+20").
QString NumberText(double value);

}  // namespace Vb
