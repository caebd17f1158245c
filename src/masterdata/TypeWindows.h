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
// 1246. listKey is used by OneList, typeListId by Configured (with
// listKey as the node to select).
dlgTypeSet* OpenTypeSet(TypeSetMode mode, const QString& listKey = {}, int typeListId = 0, QWidget* owner = nullptr);

// What a command asks of the category list window: the list key ("82K",
// or a list code such as "Bank"; empty: the list shown last), the entry
// table, the navigation tree and a modal window.
struct TypeListRequest {
    QString key;
    QString table;
    bool showNav = false;
    bool modal = false;
};
// The key of a list named by its code ("Bank" → "13K"); a "<id>K" key, an
// empty key and an unknown code stay as they are.
QString ListKey(const QString& key);
// The category list window for the request, governed by the rights of
// command 1246. A modal window is shown and closed before this returns
// (null); a modeless one is returned.
dlgTypeSet* OpenTypeList(const TypeListRequest& request, QWidget* owner = nullptr);

// The type settings window for one of its commands: 1199 (TypeList 261,
// modal), 1218 (79), 1303 (21), 1355 (27), 1357 (30 on the system database,
// groups as a tree) and 1902 (81 on the language database). False for any
// other command id or when the command's database is not open.
bool OpenTypeSetEx(int commandId, QWidget* owner = nullptr);

// Lets the dispatcher open both windows (dlgTypeSet, dlgTypeSetEx) over the
// main window.
void Register();

}  // namespace mdlTypeWindows
