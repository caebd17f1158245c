#pragma once
// Changes of many list rows at once: the department of every employee or
// equipment record taken over from its group, and selected rows put under
// a top-level record or taken out from under it (a two-level tree by
// ParentID). Each asks the right of the list's command first.
#include <QString>

class QWidget;
namespace Flex { class FlexGrid; }

namespace mdlDoc {

// Needs the right to execute (operation 6) of the command; the window's
// caption names it in the refusal. Employees (RS_EMPLOYEE) get Department,
// equipment (EQUIPMENT) UseDepartment, from GroupName of the view "v_" +
// table. True when the update ran.
bool BatchUpdateDepartment(int lMsgID, QWidget* window, const QString& strTable);
// lngOper 1: the parent chosen in the parent picker of the layout; any
// other value: no parent (0). Needs the edit right (operation 3) of the
// command; all rows change in one transaction, and a failure changes none.
// A row is never made its own parent. True when the rows were changed.
bool ProcSetParent(int lngOper, const QString& strTable, Flex::FlexGrid& grid, int lngGridType, int lMsgID = 0);

}  // namespace mdlDoc
