#pragma once
// The pure rules behind the entry dialog's field events: numbers and dates
// as the fields hold them, name lists, identity numbers, and which table
// and list window an owning object comes from by the layout's grid type.
// No window, no database: the dialog reads the fields, asks these, and
// writes the answers back.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

namespace FieldRules {

// The leading number of a field's text (0 for none); the whole text as a
// number, or nothing; a computed number as the fields show it (no grouping,
// no trailing zeros, at most 15 significant digits).
double Number(const QString& text);
std::optional<double> StrictNumber(const QString& text);
QString NumberText(double value);

// A field's date text ("2021-03-01", "2021-03-01 08:30:00"); nothing for
// any other text, the empty one included. A computed date is written as the
// date, with the time of day when it is not midnight.
std::optional<QDateTime> Date(const QString& text);
QString DateText(const QDateTime& value);
// Calendar days from a to b, times of day ignored; negative when b is earlier.
int DaysBetween(const QDateTime& a, const QDateTime& b);
// Calendar months later: a day the target month lacks becomes its last day
// (30 November plus 3 months is 28 February); the time of day stays.
QDateTime PlusMonths(const QDateTime& value, int months);
// Retirement: 60 years after the birthday for "男" exactly, else 50.
QDateTime RetirementDate(const QDateTime& birthday, const QString& sex);

// A name list is names joined by ",". The name joins the list only when no
// member equals it exactly: a name that is part of a longer member is a
// different person and is added.
QString AppendName(const QString& list, const QString& name);

// An identity number of 18 characters: birth date in characters 7 to 14,
// sex in character 17 (odd "男", even or missing "女"). A shorter number
// still gives what its characters hold.
struct IdNumber {
    bool fullLength = false;
    QString birthday;  // "yyyy-MM-dd", shorter when the number is
    QString sex;
    std::optional<int> age;  // years between the birth year and today's
};
IdNumber ReadIdNumber(const QString& number, const QDate& today);

// A progress in per cent lies from 0 to 100.
bool ProgressInRange(double value);

// The owning object of a pick by the pick's grid type: its table (empty
// for a grid type outside the known ranges), the grid type of the lines
// that describe it, and whether the contract fields are filled from it.
// A layout's GridTypeG above 0 is the detail grid type in every case.
struct OwnerKind {
    QString table;
    int detailGridType = 0;
    bool fillsContract = false;
};
OwnerKind OwnerOfPick(int pickGridType, int gridTypeG);

// The list window that offers owning objects to a layout of the grid type:
// a SoftParm list entry (Init) or a DBTblList row (InitEx, with the
// navigation shown, the properties and the toolbar hidden); None outside
// the known ranges.
struct ObjectList {
    enum Kind { None, Entry, LayoutRow } kind = None;
    int id = 0;
};
ObjectList ObjectListFor(int gridType);

}  // namespace FieldRules
