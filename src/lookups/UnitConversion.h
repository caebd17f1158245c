#pragma once
// Amounts between units and sums between currencies, through the unit and
// currency dictionaries of the open account set. A name the dictionary lacks
// is its own base with the factor 1; names match exactly, letter case
// included.
#include <QString>

namespace mdlJxc {

// The factor that turns an amount in the from unit into the to unit; 0 when
// the two count in different base units. Raises the division-by-zero error
// when the to unit holds 0 base units.
double ConvertUnit(const QString& fromUnit, const QString& toUnit);
// How many base units one unit holds, and the base unit into baseUnit.
double GetBaseUnit(const QString& unit, QString& baseUnit);
// The rate of the currency to its base currency, and the base into baseCurrency.
double GetBaseUnitEx(const QString& currency, QString& baseCurrency);

}  // namespace mdlJxc
