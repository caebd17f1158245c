#pragma once
// The shared click of drop-down fields: fields that depend on the chosen
// entry are filled from their tables (the bank account's code and name, the
// discount of a member grade or card kind, the employees of a department);
// and a contract's fields filled from its row.
#include <QString>

class ControlItem;
class ControlItems;

namespace mdlControl {

// The window that owns the fields, when it keeps the record's owner: a
// contract picked into its fields becomes that owner.
class RecordOwnerWindow {
public:
    virtual ~RecordOwnerWindow() = default;
    virtual void SetObjID(int lngObjID) = 0;
};

// A field without a rule of its own changes nothing; a failure is logged.
void CtrlItems_Click(ControlItems& items, ControlItem& item);
// The row of the table with the id, or with the name when the id is below 1;
// id takes the row's ID, and "htcode", "projname", "Custom1" to "Custom3"
// its Code, Name and Custom1 to Custom3 where the form has them (for HT_SB
// also BQPrice, CQPrice1 and CQPrice2); a window of the fields that keeps
// an owner is told the id.
void SetCtrlTextById(const QString& table, ControlItems& items, const QString& name, int& id);
// A group chosen in a picker, into its field: a text box takes the name
// and keeps the id in its Tag, a drop-down selects the entry of the id.
void TakeGroupChoice(ControlItem& field, const QString& text, int id);
// The users of the group, refilled into the "BGMan" drop-down with its
// stored position chosen; false when the form has no such drop-down.
bool LoadGroupUsers(ControlItems& items, int groupId);

}  // namespace mdlControl
