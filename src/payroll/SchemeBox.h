#pragma once
// The payroll scheme box of the payroll windows: the schemes the user's
// group rights let him see, in their order, each entry carrying its ID, and
// the entry whose index the window stored last selected (the first when
// none or negative, the last when past the end).
#include <QString>

class DbLink;
class QComboBox;

namespace Payroll {

// The setting that keeps the box's index: the window's name and the box's.
QString SchemeBoxSetting(const QComboBox& box);
void LoadSchemeBox(QComboBox& box, DbLink& db);
// Keeps the chosen index (-1 when nothing is chosen) for the next opening.
void SaveSchemeBox(const QComboBox& box);
// The ID of the chosen scheme; 0 when nothing is chosen.
int ChosenId(const QComboBox& box);

}  // namespace Payroll
