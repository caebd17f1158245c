#pragma once
// How the text of an imported cell becomes the value of its field, by the
// field's type class: the one place both row writers convert cells.
#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

struct FieldInfo;

namespace DataImport {

struct CellRules {
    // Table rows: texts trimmed, an empty number or date Null, an unreadable
    // date a problem unless todayForBadDate makes it today. Property rows: texts as they stand, an
    // empty number 0, an unreadable date always today.
    bool propertyRows = false;
    bool todayForBadDate = false;
    QDate today = QDate::currentDate();
};

struct CellValue {
    QVariant value;
    QString problem;  // why the text cannot go into the field ("不是数字"); empty when it can
};

// The number a cell shows, the one rule for every file and number field:
// digits with a point, thousands separators in their places ("1,234.56"),
// a leading ¥ or ￥, a sign, an exponent, full-width digits and signs as
// typed in Chinese. Nothing for any other text ("12abc", "1,23").
std::optional<double> ReadNumber(const QString& text);

// A date text in the plain form the date reader takes: 1978年11月2日 and
// 1988.10.09 as 1978-11-2 and 1988-10-09, full-width digits as plain ones.
QString DateFormsRead(const QString& text);

// The value of the text for the field: a number by ReadNumber, a date by
// DateFormsRead. A text that is no number or date, and a number that a
// whole-number field cannot hold, are problems.
CellValue ConvertCell(const FieldInfo& field, const QString& text, const CellRules& rules);

// The code as it is looked up: blanks around it and every line break taken out.
QString CleanCode(const QString& text);

}  // namespace DataImport
