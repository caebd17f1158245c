#pragma once
// What a list window's modes change in its bars, and the names its panel
// sizes are kept under.
#include <QHash>
#include <QString>

struct ListState;

namespace ListModes {

// The toolbar rows of the window: the editing row and the row with batch
// submit, sorting, renumbering and printing; the property toolbar.
enum class Bar { Edit, Top, Prop };

// The buttons whose visibility the modes decide, by bar and key; buttons
// the modes leave alone are absent. Later rules win over earlier ones:
// approval list, reminder list, batch approval, browse-only list.
using Visibility = QHash<QString, bool>;
Visibility ButtonsByMode(const ListState& st, Bar bar);
// True when the browse-only rule makes the top bar visible.
bool ShowsTopBar(const ListState& st);

// Approval and browse-only lists offer only the group, view and sort
// commands of their menus; any other command id is hidden.
bool CommandAllowed(const ListState& st, int commandId);

// The RegPostion names of the panels: "dlgCustomer" + grid type + the
// panel, the group-tree row ("elcLeft") also with the need-approval and
// approval states ("dlgCustomer2001elcLeft0N0S").
QString PanelKey(const ListState& st, const QString& panel);

}  // namespace ListModes
