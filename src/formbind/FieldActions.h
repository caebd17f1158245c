#pragma once
// The shared click of drop-down fields: fields that depend on the chosen
// entry are filled from their tables (the bank account's code and name, the
// discount of a member grade or card kind, the employees of a department);
// and a contract's fields filled from its row.
#include <QString>

class ControlItem;
class ControlItems;

namespace mdlControl {

// A field without a rule of its own changes nothing; a failure is logged.
void CtrlItems_Click(ControlItems& items, ControlItem& item);
// The row of the table with the id, or with the name when the id is below 1;
// id takes the row's ID, and "htcode", "projname", "Custom1" to "Custom3"
// its Code, Name and Custom1 to Custom3 where the form has them.
void SetCtrlTextById(const QString& table, ControlItems& items, const QString& name, int& id);

}  // namespace mdlControl
