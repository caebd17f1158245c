#pragma once
// The print templates of a bill type offered in a bill window's list.
#include <QString>

class QComboBox;

namespace mdlRpt {

// Appends the templates of the bill type (OrderDftRpt of the system
// database, by OrderNo; each entry's data its ID), selects the position
// stored under the window's name + the list's name + the bill type, then the
// entry equal to the template name; an empty list gets the template name as
// its only entry. Selecting runs the list's own change handler.
void LoadOrderDftRptCombo(int orderType, const QString& templateName, QComboBox* box);

// The template file of a bill: the report folder, the bill type's folder and
// the template name's base name with ".tab" (its folder and extension dropped).
QString OrderTemplatePath(const QString& reportFolder, const QString& parentPath, const QString& templateName);

}  // namespace mdlRpt
