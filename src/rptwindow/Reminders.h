#pragma once
// The reminders: the reports of the catalogue marked IsTip, shown in a
// report window of their own when the user asked for them, counted so that
// the tree marks the ones with something to show, and the user statistics'
// empty log rows for the users who were not on line in a month.
#include <QMap>
#include <QString>

class TreeView;

namespace mdlRpt {

// The marks of the reminders with rows: the node key ("92K") → "*".
QMap<QString, QString>& RemindDict();

// Opens the reminder window ("提醒显示"): when the user asked for it (a
// list's 提醒显示), or when the setting "ShowRemind" plus the edition number
// is 1, as the main window's reminder timer asks for it.
void ShowRemind(bool asked = false);
// Counts the rows of every reminder below the parent (0: the roots, only
// those of the id list when one is given) and refreshes their marks and
// their RsCount.
void UpdateTipRsCount(int parentId, const QString& ids);
// Brings the state of every plan of the table (Equip_WXJH, Equip_JYJH) to
// today, and the equipment reports' reminders counted over them.
void UpdatePlanStates(const QString& planTable);
// Appends "[*]" to the caption of every marked node.
void ShowTipCountInTree(TreeView& tree);
// One empty Sys_Log row of the month for every user without one there, so
// that the statistic lists every user. Month below 1: nothing.
void InitUserOper(int year, int month);

// Lets the "ShowRemind" request open the window: the main timer's, and a
// user's with the call "Asked".
void RegisterReminders();

}  // namespace mdlRpt
