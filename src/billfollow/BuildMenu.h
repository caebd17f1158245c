#pragma once
// The drop-down of the bill window's "操作" button: the bills a bill can be
// turned into, and the production commands of the production bill types.
#include <QList>
#include <QString>

namespace Bars {
class Control;
}

namespace mdlJxc {

struct BuildMenuEntry {
    QString Key;
    QString Caption;
    int Id = 0;      // the menu item's command id
    int Target = 0;  // the bill type it generates; 0 for the production commands
};

// The entries of a bill type, in menu order; none for most types.
QList<BuildMenuEntry> BuildOrderMenuEntries(int orderType);

// The bill type a generate key (any case) makes, including the keys no menu
// offers ("buildcgdd", "buildxsddtoscdd", "buildsczld"); 0 for other keys.
int BuildOrderTarget(const QString& key);
// The key of a menu item's command id; empty for an id of no entry.
QString BuildOrderKey(int id);

// Fills the button's drop-down with the bill type's entries (a processing
// plan, 4701, clears it first); hides the button when there are none.
void LoadBuildOrderMenu(Bars::Control& oper, int orderType);

// Shows the button for the production bill types (4701 to 4704) only; for a
// processing order (4702) enables its generate entries and "完工处理" while it
// is not finished and "反完工处理" once it is.
void UpdateBuildOrderMenu(Bars::Control& oper, int orderType, bool finished);

}  // namespace mdlJxc
