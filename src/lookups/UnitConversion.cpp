/*
 * Looks units and currencies up in the dictionaries that InitSysParms fills, and divides their
 * factors to convert between units with the same base.
 */
#include "lookups/UnitConversion.h"

#include "core/VbError.h"
#include "lookups/SysParms.h"

namespace mdlJxc {
namespace {

clsUnit unitOrItself(const Dictionary<clsUnit>& dict, const QString& name) {
    if (const clsUnit* unit = dict.Find(name + u'K')) return *unit;
    // This lets a base unit without a row of its own serve as the target for units counted in it.
    return clsUnit{name, name, 1};
}

double baseOf(const Dictionary<clsUnit>& dict, const QString& name, QString& base) {
    const clsUnit unit = unitOrItself(dict, name);
    base = unit.BaseUnit;
    return unit.dXS;
}

}  // namespace

double ConvertUnit(const QString& fromUnit, const QString& toUnit) {
    const clsUnit to = unitOrItself(gUnitTranDict, toUnit);
    const clsUnit from = unitOrItself(gUnitTranDict, fromUnit);
    if (from.BaseUnit != to.BaseUnit) return 0;
    if (to.dXS == 0) throw VbError::DivisionByZero();
    // From a box of 24 pieces to a pack of 6 the factor is 24 / 6 = 4, so 3 boxes make 12 packs.
    return from.dXS / to.dXS;
}

double GetBaseUnit(const QString& unit, QString& baseUnit) { return baseOf(gUnitTranDict, unit, baseUnit); }

double GetBaseUnitEx(const QString& currency, QString& baseCurrency) {
    return baseOf(gMoneyTranDict, currency, baseCurrency);
}

}  // namespace mdlJxc
