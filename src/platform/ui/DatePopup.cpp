#include "platform/ui/DatePopup.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace Ui {

bool ShowDatePopup(QDateTimeEdit& edit) {
    edit.show();
    edit.setFocus();
    if (!edit.calendarPopup() || edit.isReadOnly()) return false;
    // The editor opens its calendar only from a press on its arrow; no key does. The
    // release then goes to the calendar, which has taken the mouse.
    QStyleOptionComboBox option;
    option.initFrom(&edit);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
    const QPoint at =
        edit.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &edit).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, edit.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&edit, &press);
    const auto* calendar = edit.findChild<QCalendarWidget*>();
    return calendar && calendar->isVisible();
}

}  // namespace Ui
