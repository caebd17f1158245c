/*
 * Fills the scheme box and keeps its choice between openings as an index, stored under a key made
 * of the window's and the box's object names, so both names must be set before loading or saving.
 */
#include "payroll/SchemeBox.h"

#include "core/mdlReg.h"
#include "forms/ComboLoaders.h"
#include "forms/Controls.h"
#include "payroll/PeriodRecords.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace Payroll {

// A box cmbZT in the window dlgWzdGZ gives dlgWzdGZcmbZT.
QString SchemeBoxSetting(const QComboBox& box) { return box.window()->objectName() + box.objectName(); }

void LoadSchemeBox(QComboBox& box, DbLink& db) {
    const QSignalBlocker quiet(box);  // the caller loads the chosen scheme once, after the box is full
    box.clear();
    QString setting = SchemeBoxSetting(box);
    mdlControl::LoadComboListBySql(&box, db, SchemeListSql(), QStringLiteral("Name"), setting, true);
}

void SaveSchemeBox(const QComboBox& box) { mdlReg::SaveRegSetting(SchemeBoxSetting(box), box.currentIndex()); }

int ChosenId(const QComboBox& box) {
    return box.currentIndex() < 0 ? 0 : FormCtrl::ItemData(box, box.currentIndex());
}

}  // namespace Payroll
