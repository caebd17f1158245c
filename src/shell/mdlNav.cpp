#include "shell/mdlNav.h"

#include "platform/flexgrid/FlexGrid.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <vector>

namespace mdlNav {
namespace {

void selectNodeRowChildren(Flex::FlexGrid& grid, int row, bool selected) {
    if (!grid.IsSubtotal(row)) return;
    const Flex::GridNode node = grid.GetNode(row);
    if (!node.IsValid() || node.Children() <= 0) return;
    for (Flex::GridNode child = node.GetNode(Flex::NodeFirstChild); child.Row() > 0;
         child = child.GetNode(Flex::NodeNextSibling)) {
        grid.SetIsSelected(child.Row(), selected);
        selectNodeRowChildren(grid, child.Row(), true);
    }
}

}  // namespace

void SelectAllInControl(QObject* control) {
    if (auto* grid = qobject_cast<Flex::FlexGrid*>(control)) {
        if (grid->Rows() > grid->FixedRows() && grid->Cols() > grid->FixedCols())
            grid->Select(grid->FixedRows(), grid->FixedCols(), grid->Rows() - 1, grid->Cols() - 1);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->selectAll();
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
        text->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->selectAll();
    }
}

void SelectNodeChildren(Flex::FlexGrid* grid, bool& selected) {
    if (!grid) return;
    const int count = grid->SelectedRows();
    if (count <= 0) return;
    // Marking rows changes the grid's selection: take the list first.
    std::vector<int> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i) rows.push_back(grid->SelectedRow(i));
    for (int row : rows) selectNodeRowChildren(*grid, row, selected);
}

}  // namespace mdlNav
