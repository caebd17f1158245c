/*
 * Computes field values and picks tables or list windows from plain inputs, so each result depends
 * only on the arguments. Number and date texts go through the shared Vb and FormCtrl conversions,
 * which keeps them alike across the form. The grid type functions test inclusive ranges and fall
 * back to an empty answer or the type itself.
 */
#include "records/FieldRules.h"

#include "core/VbConvert.h"
#include "forms/Controls.h"
#include "records/Pickers.h"

#include <QStringList>

namespace FieldRules {

double Number(const QString& text) { return Vb::Val(text); }

std::optional<double> StrictNumber(const QString& text) { return Vb::ToDouble(text); }

QString NumberText(double value) { return Vb::NumberText(value); }

std::optional<QDateTime> Date(const QString& text) { return FormCtrl::ParseDate(text); }

QString DateText(const QDateTime& value) { return FormCtrl::DateText(value); }

// Only the dates count: 23:00 on 1 March to 01:00 on 2 March is 1 day.
int DaysBetween(const QDateTime& a, const QDateTime& b) { return int(a.date().daysTo(b.date())); }

QDateTime PlusMonths(const QDateTime& value, int months) { return QDateTime(value.date().addMonths(months), value.time()); }

QDateTime RetirementDate(const QDateTime& birthday, const QString& sex) {
    // Works in months, so the month-end rule of PlusMonths applies: born on 29 February 1960, the
    // 50-year case gives 28 February 2010.
    return PlusMonths(birthday, 12 * (sex == QStringLiteral("男") ? 60 : 50));
}

QString AppendName(const QString& list, const QString& name) {
    if (list.isEmpty()) return name;
    // Whole members are compared: adding "a" to "ab,c" gives "ab,c,a".
    if (list.split(u',').contains(name)) return list;
    return list + u',' + name;
}

IdNumber ReadIdNumber(const QString& number, const QDate& today) {
    IdNumber id;
    id.fullLength = number.size() == 18;
    // Positions count from 0, so 6 is the seventh character; "19900307" there becomes
    // "1990-03-07". mid() past the end gives an empty text, so short numbers do no harm.
    id.birthday = number.mid(6, 4) + u'-' + number.mid(10, 2) + u'-' + number.mid(12, 2);
    const int sexDigit = int(Vb::Val(number.mid(16, 1)));
    id.sex = sexDigit % 2 == 1 ? QStringLiteral("男") : QStringLiteral("女");
    // Subtracts years only: born in December 1990, the age in January 2021 is 31. A birthday that
    // is no valid date leaves the age unset.
    if (const auto born = Date(id.birthday)) id.age = today.year() - born->date().year();
    return id;
}

// NaN fails both comparisons and is out of range.
bool ProgressInRange(double value) { return value >= 0 && value <= 100; }

// 4261 is taken out of the contract range and handled as equipment. 4177 gives HT_ZJJK with detail
// type 4001 and fills the contract. Values between the ranges, such as 2999, get no table and keep
// themselves as detail type.
OwnerKind OwnerOfPick(int g, int gridTypeG) {
    OwnerKind owner;
    if (g >= 2001 && g <= 2998) {
        owner = {g == 2086 ? QStringLiteral("Pub_CustomerEx") : QStringLiteral("Pub_Customer"), 2001, false};
    } else if (g >= 3001 && g <= 3998) {
        owner = {QStringLiteral("Pub_Customer"), 3001, false};
    } else if (g >= 4001 && g <= 4998 && g != 4261) {
        const QString table = g == 4262   ? QStringLiteral("HT_SB")
                              : g == 4177 ? QStringLiteral("HT_ZJJK")
                              : g == 4175 ? QStringLiteral("HT_ZJB")
                                          : QStringLiteral("HTB");
        owner = {table, 4001, true};
    } else if (g == 4261 || (g >= 6001 && g <= 6998)) {
        owner = {QStringLiteral("EquipMent"), 6001, false};
    } else if (g >= 7001 && g <= 7998) {
        owner = {QStringLiteral("RS_Employee"), 7001, false};
    } else {
        owner.detailGridType = g;
    }
    if (gridTypeG > 0) owner.detailGridType = gridTypeG;
    return owner;
}

// The ranges are not those of OwnerOfPick: 4999 and 5001 to 6999 have a list here, and 4261 falls
// under contracts. They do not overlap, so the order of the tests is free.
ObjectList ObjectListFor(int g) {
    using mdlDoc::PickerEntry::Customers;
    using mdlDoc::PickerEntry::Employees;
    using mdlDoc::PickerEntry::Members;
    constexpr int kContracts = 4247, kEquipment = 5011;
    if (g >= 2001 && g <= 2998) return {ObjectList::Entry, Customers};
    if (g >= 3001 && g <= 3998) return {ObjectList::Entry, Members};
    if (g >= 4001 && g <= 4999) return {ObjectList::LayoutRow, kContracts};
    if (g >= 7001 && g <= 7998) return {ObjectList::Entry, Employees};
    if (g >= 5001 && g <= 6999) return {ObjectList::LayoutRow, kEquipment};
    return {};
}

}  // namespace FieldRules
