#pragma once
// The shared click of input fields, by the field's name: a drop-down fills
// the fields that depend on its entry from their tables (cities, post code,
// bank account, discounts, employees), a check box enables its dependent
// fields, a button runs the action installed for its name; and a contract's
// fields filled from its row.
#include <QString>
#include <functional>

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
// The cities of the province chosen in "CorpProvince" into "CorpCity",
// which keeps the city it shows (a stored record's) when keepCity is set.
void FillCities(const ControlItems& items, const ControlItem& province, bool keepCity);
// The dependent lists of a record just loaded into the fields: 城市 of its
// stored province (the provinces listed, the stored one chosen, quietly).
void FillDependentLists(ControlItems& items);

// What a button field does. The folders that own the pickers and the
// attachments lie above this one: they install one action per field key
// (the base name of the button's field, in lower case); the empty key holds
// the action of every other button. A key without an action does nothing.
// The click's failures are logged as those of any other field.
using ButtonAction = std::function<void(ControlItems& items, ControlItem& button)>;
void InstallButtonAction(const QString& key, ButtonAction action);
// The row of the table with the id, or with the name when the id is below 1;
// id takes the row's ID, and "htcode", "projname", "Custom1" to "Custom3"
// its Code, Name and Custom1 to Custom3 where the form has them (for HT_SB
// also BQPrice, CQPrice1 and CQPrice2); a window of the fields that keeps
// an owner is told the id.
void SetCtrlTextById(const QString& table, ControlItems& items, const QString& name, int& id);
// Whether a row picked in a field may stand: a seal ("yzname") must be in
// normal state and not lent to a project, and then fills "yzcode"; a
// department fills "deptcode" with its code. False, with a warning for a
// seal, when it is refused or its row is missing; any other field: true.
bool UpdateCtrlCodeByName(ControlItems& items, const QString& fieldName, int id);
// A group chosen in a picker, into its field: a text box takes the name
// and keeps the id in its Tag, a drop-down selects the entry of the id.
void TakeGroupChoice(ControlItem& field, const QString& text, int id);
// The people of the group who may approve (AuthGrade above 0), from the
// view of users or of employees, refilled into the "BGMan" drop-down with
// its stored position chosen; false when the form has no such drop-down.
bool LoadGroupUsers(ControlItems& items, int groupId, const QString& view = QStringLiteral("v_Sys_users"));

}  // namespace mdlControl
