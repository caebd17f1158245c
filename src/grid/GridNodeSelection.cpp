#include "grid/GridNodeSelection.h"

#include "platform/flexgrid/FlexGrid.h"

#include <vector>

namespace mdlNav {

void SelectNodeChildren(Flex::FlexGrid* grid, bool& selected) {
    if (!grid || grid->SelectedRows() <= 0) return;
    // Marking rows changes the grid's selection: take the list first.
    std::vector<bool> listed(size_t(grid->Rows()), false);
    for (int i = 0; i < grid->SelectedRows(); ++i) listed[size_t(grid->SelectedRow(i))] = true;

    // One pass down the grid with the node rows whose range holds the row,
    // outermost first. The innermost selected one among them decides: its
    // own rows take the value, the rows of nodes below it are selected.
    struct OpenNode {
        int level;
        int selectedDepth;  // depth of the innermost selected node up to this one, −1 for none
    };
    std::vector<OpenNode> open;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
        const bool node = grid->IsSubtotal(r);
        const int level = grid->RowOutlineLevel(r);
        if (node)
            while (!open.empty() && open.back().level >= level) open.pop_back();
        const int depth = int(open.size()) - 1;
        const int decider = open.empty() ? -1 : open.back().selectedDepth;
        if (decider >= 0) grid->SetIsSelected(r, decider == depth ? selected : true);
        if (node) open.push_back({level, listed[size_t(r)] ? depth + 1 : decider});
    }
}

}  // namespace mdlNav
