#pragma once
// The design right over the shared layouts (the grid, bill and record
// layouts of the system database, which every user's windows take): the
// column settings, a style import and the widths an export writes back need
// it. Administrators hold it by default; it is the administration commands'
// right (operator management and the administrator command, operation 1).
namespace mdlGridEx {

bool MayDesignLayouts();
// As MayDesignLayouts; a refusal is told to the user.
bool CheckDesignRight();

}  // namespace mdlGridEx
