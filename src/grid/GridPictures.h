#pragma once
// The pictures that grids show in cells: the row mark, the node pictures
// of tree grids and the row buttons.
#include <QIcon>

namespace GridPictures {

// The row mark of column 0.
QIcon RowMark();
// Top-level nodes of tree grids (a closed folder).
QIcon GroupNode();
// Nodes below the top level (a document).
QIcon ChildNode();

// The buttons of the grid fields of input forms.
QIcon DeleteButton();
QIcon MoveUpButton();
QIcon MoveDownButton();

}  // namespace GridPictures
