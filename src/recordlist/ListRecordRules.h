#pragma once
// The rules of adding records to a list: which command's rights are asked,
// where a blank row goes, which keys add one, and which input layout the
// entry dialog opens for the list's table.
#include <QList>
#include <QString>
#include <QStringList>

class DbLink;

namespace ListRecordRules {

// A list without a command id of its own asks the rights of command 1133.
int PermissionCommand(int msgId);

// The grid row a blank record goes to: after the current data row, or at
// the end when the current row is a fixed one or there is no data row.
int BlankRowPosition(int rows, int fixedRows, int currentRow);

// Whether a key of the list grid adds a blank record: Insert alone or with
// Ctrl held (other modifiers beside it allowed), not with Shift or Alt
// alone; Down on the last row while the user appends with it.
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDown = 40;
inline constexpr int kShift = 1, kCtrl = 2, kAlt = 4;
bool KeyAddsBlankRow(int keyCode, int shift, bool onLastRow, int keyDownAppend);

// The input layout (DBTblList ID) of the table's records: the list's own
// grid type when that layout is one of the table's, else the table's first
// layout; 0 when the table has none (the entry dialog then says that its
// configuration is missing). The list layouts of customers and suppliers
// are grid layouts, not input layouts, so the list's grid type alone may
// name another table's form.
int EntryLayout(DbLink& sys, const QString& table, int gridType);

// The child table of an input layout whose rows point to their record
// through PID (a customer's contacts); empty when it has none.
QString EntryChildTable(DbLink& sys, int layout);

// The refusal of deleting records that have bills: each record's name and
// its bills' numbers, one record a line; empty when none has a bill.
struct RecordBills {
    QString name;
    QStringList bills;
};
QString BillsRefusal(const QList<RecordBills>& records);

}  // namespace ListRecordRules
