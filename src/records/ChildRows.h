#pragma once
// The child rows of a record as the entry dialog's child grid holds them:
// what a cell's text stores in its child-table field, and the record's whole
// set of child rows rewritten from the grid. Every value reaches the table
// bound; table and field names pass only as plain names.
#include <QString>
#include <QVariant>

class DbLink;
namespace Flex { class FlexGrid; }

namespace ChildRows {

// The value a cell stores in a field of the ADO type: a number field takes
// the leading number of the text (Null for an empty text), a date field a
// valid date (else Null), a Boolean field the text's truth, any other the text.
QVariant CellValue(const QString& text, int adoType);

// Where a record's child rows live: the child table and its column holding
// the owner's ID.
struct Target {
    QString table;
    QString relField;
};

// Replaces the owner's child rows by one row per data row of the grid
// (also an empty one): the columns whose key names a field of the table
// (letter case ignored) are written, ID is drawn new under the table's
// numbering lock and the relation field is the owner, whatever the grid
// shows there; OrderNo, when the grid has no column for it, is the row's
// place in the grid. One transaction (joined when the caller has one open): on
// failure nothing changes, false with the reason. An owner below 1 writes
// nothing and answers true.
bool Rewrite(DbLink& db, const Flex::FlexGrid& grid, const Target& target, int ownerId, QString* why = nullptr);

}  // namespace ChildRows
