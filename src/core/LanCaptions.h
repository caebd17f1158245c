#pragma once
// Captions in a second language, kept in the language database (gDbLan,
// "qzLan.sys"): FrmList holds one row per caption group (a window, or one
// container control such as the main window's command bars or a grid of a
// grid type), FrmDetail one row per item of a group with its caption in the
// second language in Title. Collecting adds the rows a group lacks, seeding
// Title from the item's name or key; applying sets every caption that has a
// row to its Title. mdlReg::ApplyLanCaption picks the modes from the
// language switches.
//
// The kinds of object and their items (item code; caption):
// - a window: the window itself (its objectName; its title), then every
//   label, check box, push button and group box inside it that carries an
//   objectName (that name; its text or title), not those of a window nested
//   in it;
// - Bars::CommandBars: each control of each bar (id and position in the bar,
//   "12043"; its caption), right after a pop-up its own bar's controls (id);
// - FlexGrid: the unfixed columns (column key; the fixed rows' header text);
// - TreeView: the nodes (node key; node text);
// - QToolBar: the actions with an objectName, separators aside; a drop-down
//   button's menu entries first (button key and entry key; entry text);
// - QListWidget: the items (the key in their Qt::UserRole data; item text);
// - QTabWidget: the pages (tab data above 0, else the position, then "K").
// Items with an empty code are passed over. In debug mode (LanDebug 1)
// applied captions of top-level bar controls, nodes, list items and pages
// carry a mark with the item code or group id, for the translator.
#include <QHash>
#include <QString>

class QObject;

namespace mdlReg {

enum class LanMode { Collect, Apply };

// Finds (collect: makes) the group row of the code and walks the object.
void SerialLan(QObject* target, const QString& groupCode, const QString& groupName, LanMode mode);
// Walks the items of the object under the group id.
void SerialLanCtrl(QObject* target, int groupId, LanMode mode);
// Adds the item row unless the group has one with that code: an item once
// collected is never changed, so an edited Title survives.
void SetLanCtrlCaption(int groupId, const QString& itemCode, const QString& caption, const QString& titleSeed);
// Item code to Title of a group (the first row of a code wins; Null reads
// as the empty text); empty when the query fails.
QHash<QString, QString> GetLanTitles(int groupId);

}  // namespace mdlReg
