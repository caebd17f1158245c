#pragma once
// The colour and size groups of goods: for each kind ("Color" or "Size")
// the groups of FZ_<kind>Group in OrderNo order, each with its members from
// FZ_<kind> through FZ_<kind>Rel, and the drop-down list text of the groups.
#include "lookups/clsCalcParm.h"

#include <QString>

// Group ID followed by "K" → the group's members, ID followed by "K" → a
// clsCalcParm with that Key, the member's Code and Name.
using ColorSizeGroupDict = Dictionary<CalcParmDict>;

// Built when an account set is opened in the main window. A list text that
// is not empty starts with the entry for goods without a group.
extern ColorSizeGroupDict gColorGroupDict;
extern QString gColorGroupList;
extern ColorSizeGroupDict gSizeGroupDict;
extern QString gSizeGroupList;

namespace mdlJxc {

// The groups of the kind into a new dictionary, and the list text
// "#id;name" joined with "|". A missing column is logged and passed over;
// any other failure (the query, a group ID twice) is logged and ends the
// build with what was read so far, the list text then ending with "|".
void InitColorSizeDic(const QString& kind, ColorSizeGroupDict& groups, QString& list);
// The members of one group into a new dictionary, in their OrderNo order;
// failures as above.
void InitColorSizeDicChild(const QString& kind, int groupId, CalcParmDict& members);
// Both kinds into the globals above, each list text not empty led by
// "#0;无颜色组设置|" or "#0;无尺寸组设置|".
void LoadColorSizeGroups();

}  // namespace mdlJxc
