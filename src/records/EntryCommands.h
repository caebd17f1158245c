#pragma once
// The rules behind the entry dialog's commands that need no window: the
// field sets a layout keeps in Pub_ParmSet, the picker the child toolbar's
// "引用" opens by grid type, and the statements that set or reverse the
// audit and execute marks of a record.
#include <QString>

namespace EntryCommands {

// ---- field sets: column keys of the layout's grid type, each followed by "|"
enum class FieldSet { None, Checked, Masked, Strict };
// By the drop-down entry's key in lower case ("setfield", "setcryptfield", "setfieldstrict").
FieldSet FieldSetOf(const QString& entryKey);
// The parameter code: "fieldlist" + table, "fieldcrypt" / "fieldstrict" + grid type.
QString ParmCodeOf(FieldSet set, const QString& table, int gridType);
// The mode of the input dialog that lists the grid type's columns for the set.
int InputModeOf(FieldSet set);

// ---- the picker of "引用" on the child toolbar
enum class SelPicker { Goods, ObjectsBySql, Objects, RelatedRecords };
SelPicker SelPickerOf(int gridType, int propType);
// The condition the object list gets: the record itself is never offered to
// an equipment record (5106); a transfer (6053) offers the equipment of its
// old department when one is named. Empty for no condition.
QString SelCondition(int gridType, int recordId, const QString& oldDepartment);

// ---- audit and execute marks
struct MarkColumns {
    QString flag, date, man;
};
MarkColumns AuditColumns();    // CheckFlag, AuthDate, AuthMan
MarkColumns ExecuteColumns();  // FlagE, FKDate, ExecMan
// The update of one record's mark by its id: set (state 1) stamps the date
// as ISO text and the user, reverse (0) clears both. Only these three
// columns change; an unusable table name gives an empty statement.
QString MarkStatement(const QString& table, const MarkColumns& columns, int recordId, int state,
                      const QString& user, const QString& isoNow);

}  // namespace EntryCommands
