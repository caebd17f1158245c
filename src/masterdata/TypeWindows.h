#pragma once
// How the main window and its command dispatcher open the two category
// windows. Each window has one instance at a time; a modeless one is
// brought to the front when it is open already.
#include <QString>

class QWidget;
class dlgTypeSet;

namespace mdlTypeWindows {

enum class TypeSetMode {
    AllLists,    // maintenance of every list, navigation shown (command 1246)
    OneList,     // the entries of one list (its key, "17K"), no navigation
    Configured,  // a list kind of the system table TypeList (its id)
};

// The category list window, modeless, governed by the rights of command
// 1246. listKey is used by OneList, typeListId by Configured.
dlgTypeSet* OpenTypeSet(TypeSetMode mode, const QString& listKey = {}, int typeListId = 0, QWidget* owner = nullptr);

// The type settings window for one of its commands: 1199 (TypeList 261,
// modal), 1218 (79), 1303 (21), 1355 (27), 1357 (30 on the system database,
// groups as a tree) and 1902 (81 on the language database). False for any
// other command id or when the command's database is not open.
bool OpenTypeSetEx(int commandId, QWidget* owner = nullptr);

// Lets the dispatcher open both windows (dlgTypeSet, dlgTypeSetEx) over the
// main window.
void Register();

}  // namespace mdlTypeWindows
