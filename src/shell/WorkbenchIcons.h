#pragma once
// The pictures of the workbench lists: the shared picture list of the
// function icons, keyed by command key ("1221K") in its fixed order, and the
// two pictures of the report list. Drawn from small SVG pictures of our own:
// a coloured tile per kind of function with a sign on it.
#include <QIcon>
#include <QString>
#include <QStringList>

namespace WorkbenchIcons {

// The keys of the shared picture list, in its order (position 1 first).
const QStringList& Keys();
// The picture of the key: the list's own, or for any other command key the
// picture of its kind (its group of functions); a null icon for a key that
// names no command.
QIcon ForKey(const QString& key);
// The picture at a position of the list, from 1; null outside it.
QIcon AtPosition(int position);
// Picture 1 (large) and 2 (small) of the report list.
QIcon Report(int picture);
// The SVG text of a key's picture (empty when ForKey gives none).
QByteArray SvgFor(const QString& key);

// The program's own picture: the windows' and the maximised child window's
// corner in the menu bar show it (not the toolkit's logo).
QIcon Program();

}  // namespace WorkbenchIcons
