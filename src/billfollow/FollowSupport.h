#pragma once
// What the bill follow-ups share: the end of a step shown on the main
// window's progress bar, and grid cells addressed by column key.
#include <QString>

namespace Flex {
class FlexGrid;
}

namespace BillFollow {

// Hides the main window's progress bar, when there is one.
void HideProgress();

// The cell of a row in the column with that key; a grid without the column
// is left as it is.
void SetCellByKey(Flex::FlexGrid& grid, int row, const QString& key, const QString& text);

}  // namespace BillFollow
