#pragma once
// The pictures that grids show in cells: the row mark and the node pictures
// of tree grids.
#include <QIcon>

namespace GridPictures {

// The row mark of column 0.
QIcon RowMark();
// Top-level nodes of tree grids (a closed folder).
QIcon GroupNode();
// Nodes below the top level (a document).
QIcon ChildNode();

}  // namespace GridPictures
