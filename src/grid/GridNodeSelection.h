#pragma once
// Widening an outline grid's selection from node rows to the rows below
// them. It acts on the grid only, never on the database.
namespace Flex {
class FlexGrid;
}

namespace mdlNav {

// Gives every row below each selected node row, at any depth, the
// selection value (rows under a node below it: selected). Rows that are not
// node rows keep only themselves.
void SelectNodeChildren(Flex::FlexGrid* grid, bool& selected);

}  // namespace mdlNav
