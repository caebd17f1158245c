/*
 * Builds and fills the input controls shared by bill windows: a calendar date field, and a box of
 * user names read from the open account set.
 */
#include "billlist/ListControls.h"

#include "core/DbGlobals.h"
#include "forms/ComboLoaders.h"
#include "platform/db/DbLink.h"

#include <QComboBox>
#include <QDateEdit>

namespace ListControls {

QDateEdit* DayPicker(QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}

void FillBillMakers(QComboBox* box) {
    if (gDbAdo) {
        QString reg = QStringLiteral("-");
        mdlControl::LoadComboListBySql(box, *gDbAdo,
                                       QStringLiteral("Select * From Sys_Users Where ParentID<>0 Order By OrderNo"),
                                       QStringLiteral("Name"), reg, false);
    }
    // Cleared after loading, and without an account set too, so the box starts with no name in its
    // text.
    box->setEditText({});
}

}  // namespace ListControls
