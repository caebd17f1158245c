#pragma once
// A cell's date picker: the date editor shows over the cell, takes the focus
// and opens its calendar at once, so that one click picks the date.
class QDateTimeEdit;

namespace Ui {

// Shows the editor and opens its calendar when it has one (calendarPopup);
// true when the calendar is open.
bool ShowDatePopup(QDateTimeEdit& edit);

}  // namespace Ui
