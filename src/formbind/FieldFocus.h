#pragma once
// The lists of drop-down fields, loaded the first time a field gets the
// focus, and the Enter key in fields that look their text up in a table.
class ControlItem;
class ControlItems;
class QComboBox;
class Recordset;
#include <QString>

namespace mdlControl {

// The countries (corpcountry) or the provincial regions (corpprovince,
// jiguan) into the list, each entry numbered with its region's ID; false,
// touching nothing, for any other base name.
bool LoadRegionList(QComboBox& list, const QString& base);
// listArg goes to the field-list source for the names it serves.
void LoadFieldListOnFocus(ControlItems& items, ControlItem& item, int listArg);
// Department image drop-downs: the user-group tree, once.
void LoadFieldTreeOnFocus(ControlItem& item);
// Enter (13) in employee, supplier and equipment-type fields checks the
// text against its table and offers a pick list when nothing matches; in
// the net amount or the tax rate it recomputes the gross total.
void FieldKeyPressLookup(ControlItems& items, ControlItem& item, int& keyAscii);
// The bank fields of a supplier row, for "vender" and "skcorp".
void FillVendorBankFields(const QString& baseName, ControlItems& items, Recordset& rs);

}  // namespace mdlControl
