#pragma once
// The shared pictures of the windows' toolbars, keyed by button key
// ("Save", "AddNew", ...; the action's objectName), drawn from small SVG
// pictures of our own: a sign per kind of action in the colour of its kind.
// Keys compare exactly, as the buttons carry them.
#include <QIcon>
#include <QString>
#include <QStringList>

class QToolBar;

namespace ToolbarIcons {

// The 64 keys of the shared picture list, in its order.
const QStringList& Keys();
// The picture of the key; a null icon when the list has none for it.
QIcon ForKey(const QString& key);
// The SVG text of a key's picture (empty when the list has none).
QByteArray SvgFor(const QString& key);

}  // namespace ToolbarIcons

namespace mdlSystem {

// Each button with a key and a picture of that key gets it (separators and
// keyless buttons none), then the toolbar's captions go through the second
// language under the group "ToolBar".
void SetToolbarIcons(QToolBar* toolbar);

// The list of grid type 5076 (assets): the first button of the first toolbar
// gives way to "资产计提" (key "ZCJT"); the second toolbar loses "Add",
// "AddLike" and "DelNull". Any other grid type changes nothing.
void AddAssetToolbarItems(int gridType, QToolBar* first, QToolBar* second);

}  // namespace mdlSystem
