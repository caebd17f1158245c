#pragma once
// Selection helpers shared by the windows: select everything in a control,
// and widen an outline grid's selection from node rows to every row below.
// They act on the controls only, never on the database.
class QObject;

namespace Flex {
class FlexGrid;
}

namespace mdlNav {

// A grid: all data cells (the fixed rows and columns left out), when it has
// data rows. A text box or rich text box: its whole text. Anything else,
// or nothing: no change.
void SelectAllInControl(QObject* control);

// Gives every row below each selected node row, at any depth, the
// selection value. Rows that are not node rows keep only themselves.
void SelectNodeChildren(Flex::FlexGrid* grid, bool& selected);

}  // namespace mdlNav
