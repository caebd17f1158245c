#pragma once
// The entries a drop-down field may take, chosen by the field's name: fixed
// choices, rows of a master table, or the entries of a list defined in
// Pub_TypeList (in Pub_TypeDetail or a table of the list's own).
#include <QString>

class QComboBox;

// 1 once the object picker of the generic records opened in edition 22; 0 here.
extern int gIsSoftID22;

namespace mdlSystem {

// Fills the box (cleared first when asked) for the field name in any letter
// case. lngType is the caller's context: the bill's stock sense for
// "changetype", 6085 for the steps of "flowcurstep", 6060 for "periodunit".
// Entries from a table carry the row's ID as item data, fixed entries their
// code; a box filled from Pub_TypeDetail carries its list's id as its tag.
void LoadCmbList(QComboBox* cmbList, const QString& strField, bool bClear, int lngType);

}  // namespace mdlSystem
