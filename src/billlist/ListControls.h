#pragma once
// Controls the bill list and the source-bill picker share.
class QComboBox;
class QDateEdit;

namespace ListControls {
// A date picker of whole days with its calendar.
QDateEdit* DayPicker(QWidget* parent);
// The bill makers of the account set, with no maker chosen.
void FillBillMakers(QComboBox* box);
}  // namespace ListControls
