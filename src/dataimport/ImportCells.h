#pragma once
// How the text of an imported cell becomes the value of its field, by the
// field's type class: the one place both row writers convert cells.
#include <QDate>
#include <QString>
#include <QVariant>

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

// The value of the text for the field. A number is the number the text
// begins with ("12abc" gives 12); a text that begins with no number, and a
// number that a whole-number field cannot hold, are problems.
CellValue ConvertCell(const FieldInfo& field, const QString& text, const CellRules& rules);

// The code as it is looked up: blanks around it and every line break taken out.
QString CleanCode(const QString& text);

}  // namespace DataImport
