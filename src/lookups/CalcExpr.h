#pragma once
// The arithmetic evaluator behind clsCalc: the four operations with the
// usual precedence, parentheses, signs and decimal numbers (with an
// exponent, as the general number text writes large values).
#include <QString>
#include <optional>

namespace CalcExpr {

// The value, or nothing when the text is no such expression, divides by
// zero or leaves the range of a Double.
std::optional<double> Evaluate(const QString& text);

}  // namespace CalcExpr
