/*
 * Lets plain widgets stand in for layout fields: a combo's object name selects a region list, and
 * a chosen entry is replayed as a click through a short-lived ControlItems.
 */
#include "formbind/PlainFields.h"

#include "formbind/FieldActions.h"
#include "formbind/FieldFocus.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/FieldNames.h"

#include <QComboBox>

namespace mdlControl {

bool LoadPlainList(QComboBox& list) {
    return LoadRegionList(list, GetBaseFieldName(list.objectName().toLower()).toLower());
}

void HandOnPlainClick(QWidget& form, const QList<QWidget*>& fields, QComboBox& chosen) {
    ControlItems items;
    items.SetForm(&form, nullptr);
    ControlItem* clicked = nullptr;
    for (QWidget* w : fields) {
        ControlItem* item = items.Add(w, {}, w->objectName(), {}, 0, 0, {}, 0, 0);
        if (w == &chosen) clicked = item;
    }
    if (!clicked) return;
    // Must be connected before the click below, which can refill other lists; clicked itself is
    // left out so that its click is not handled twice.
    QObject::connect(&items, &ControlItems::Click, &items, [&items, clicked](ControlItem* nested) {
        if (nested != clicked && nested->cmbBox) CtrlItems_Click(items, *nested);
    });
    CtrlItems_Click(items, *clicked);
}

}  // namespace mdlControl
