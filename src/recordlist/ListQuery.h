#pragma once
// The conditions a list window's query bar and duplicate finder give its
// list: built from what the controls show, each typed or chosen value
// kept apart from the text (see ListStatement::Condition), so that no
// value can change the statement.
#include "recordlist/ListStatement.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace ListQuery {

// The kinds of the chosen query field.
constexpr int kDateKind = 0;
constexpr int kValueKind = 1;

// The query bar as it stands.
struct Bar {
    int valueKind = kDateKind;
    QString field;           // key of the chosen query field; empty before one is chosen
    QDateTime start, end;    // the date range
    bool withTime = false;   // false: whole days, from the start's midnight to the end's 23:59:59
    QString valueText;       // the value box's text
    int valueIndex = -1;     // the entry whose text it is; -1 for a typed text
    QVariant valueData;      // that entry's item data
    int columnType = -1;     // data type of the list's column of that key; -1 without one
    bool showSelGroup = false;
    QString nodeIndexs;      // ids of the selected groups
    QString parentKey;       // field of a row holding its group id
};

// The text of the value box that asks for no value condition.
inline const QString kAll = QStringLiteral("所有");

// The bar's condition: the date range or the value comparison, then the
// selected groups when the bar keeps to them. Empty when there is nothing
// to compare, and when the field is no column of the list. A number column
// compares a number, the card type its entry's data, any other column
// the text anywhere in the value.
ListStatement::Condition SqlContent(const Bar& bar);

// The whole statement listing the rows of table whose field value occurs
// more than once, ordered by it; empty for a name unfit for SQL. A
// restriction (the user's groups) limits both the rows counted and listed.
QString DuplicateRowsSql(const QString& table, const QString& field, const QString& restriction = {});

// The rows of the ids (joined by ","); no condition for an empty list.
ListStatement::Condition IdsCondition(const QString& ids);

}  // namespace ListQuery
