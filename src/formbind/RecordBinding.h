#pragma once
// Copying the fields of a form to and from the current row of a recordset,
// each field with the column of its name. The caller positions the row
// (AddNew or MoveFirst) and calls Update; the binding never moves it.
// Dates show "1901-01-01" for Null and store that text (or none) as Null;
// another text that is no date is refused, naming the field.
#include <QString>

class ControlItem;
class ControlItems;
class Recordset;

namespace mdlControl {

inline const QString kEmptyDate = QStringLiteral("1901-01-01");

// load true: row to fields; false: fields to row. False when there was
// nothing to do (no row) or a field could not take its value: the user is
// told and the error logged; a store that fails leaves the row's edits
// undone, so the caller's Update writes nothing half done.
bool SerialAdoRs(ControlItems* items, Recordset* rs, bool load);
// Fields never bound ("pwdex", "oldpwd", "groupname", "objname"), and
// "objcode" when the recordset has no such column.
bool IsSerialSkipField(const QString& fieldName, const Recordset* rs);
// "zjmethod" is matched by text; "inck", "outck" and "ckset" first take the
// user's default warehouse (and answer false).
bool IsTextListField(ControlItem& item);
// What the field holds, as a store would read it: equal states store equal
// values. A save tells the fields the user changed since loading by it.
QString FieldState(const ControlItem& item);

}  // namespace mdlControl
