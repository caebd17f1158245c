#pragma once
// The readable text of one record, one line per column of a grid layout.
#include <QString>

class Recordset;

namespace mdlJxc {

// "caption: value" lines, each ending with a line break, for the columns of
// the grid type's layout but its last, skipping hidden ones (unless
// showHidden is 1), the group name and "Age". Date columns read
// yyyy-MM-dd. Empty for grid type 0 and for a recordset without rows; a
// column the recordset lacks is left out (logged).
QString GetTextFromRs(int gridType, Recordset& rs, int showHidden = 0);

}  // namespace mdlJxc
