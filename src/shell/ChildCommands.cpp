/*
 * Carries out a main window command on the window the user works in. CanRun asks the child's own
 * ChildCommands first; when that declines, a bookmark command can still run on a grid picked by
 * gridOf, and other ids are refused. Run makes the same choice again before it acts. The marks are
 * a sorted list of row numbers in a property of the grid, so they live and die with it.
 */
#include "shell/ChildCommands.h"

#include "platform/flexgrid/FlexGrid.h"
#include "shell/MainCommandIds.h"

#include <QApplication>
#include <QColor>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace mdlChildCommands {
namespace {

const char kBookmarks[] = "ostrelBookmarks";
const QColor kMarkColour(255, 244, 176);

bool isBookmark(int id) {
    return id == ID_BOOKMARK_SET || id == ID_BOOKMARK_PRE || id == ID_BOOKMARK_NEXT || id == ID_BOOKMARK_CLEARALL;
}

// Walks up from the focus widget, because the focus may sit in a widget inside the grid. The
// isAncestorOf test rejects a grid that belongs to another window.
Flex::FlexGrid* focusedGrid(QWidget* child, QWidget* focus) {
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<Flex::FlexGrid*>(w); grid && child->isAncestorOf(grid)) return grid;
    }
    return nullptr;
}

// The grid the bookmark entries act on: the focused one of the child (the
// one that had the focus when the child is a window of its own that gave it
// up to the main window's toolbar), else the one the child names, else its
// first visible grid.
Flex::FlexGrid* gridOf(QWidget* child) {
    if (!child) return nullptr;
    if (Flex::FlexGrid* grid = focusedGrid(child, QApplication::focusWidget())) return grid;
    if (Flex::FlexGrid* grid = focusedGrid(child, child->focusWidget())) return grid;
    if (auto* own = dynamic_cast<ChildCommands*>(child))
        if (Flex::FlexGrid* grid = own->BookmarkGrid()) return grid;
    for (Flex::FlexGrid* grid : child->findChildren<Flex::FlexGrid*>())
        if (grid->isVisibleTo(child)) return grid;
    return nullptr;
}

// Sorted before storing, because RunBookmark does binary searches on the list.
void setBookmarks(Flex::FlexGrid& grid, QList<int> rows) {
    std::sort(rows.begin(), rows.end());
    QVariantList stored;
    for (int r : rows) stored << r;
    grid.setProperty(kBookmarks, stored);
}

void paintRow(Flex::FlexGrid& grid, int row, bool marked) {
    // With only fixed columns the range would start after its end, so nothing is painted.
    if (grid.Cols() > grid.FixedCols())
        grid.SetCell(Flex::CellProp::BackColor, row, grid.FixedCols(), row, grid.Cols() - 1,
                     marked ? QVariant(kMarkColour) : QVariant());
}

}  // namespace

const QList<int>& Ids() {
    static const QList<int> ids{ID_GROUP_MOVEUP,   ID_GROUP_MOVEDOWN,     ID_BOOKMARK_SET,  ID_BOOKMARK_PRE,
                                ID_BOOKMARK_NEXT,  ID_BOOKMARK_CLEARALL,  ID_FILE_EXPORTEXCEL, ID_FILE_PREVIEW,
                                ID_OBJECT_SHOWHIDECOL, ID_OBJECT_SHOWDETAIL, ID_BILL_ADD,  ID_BILL_SAVE,
                                ID_BILL_AUDIT,     ID_BILL_PREVIEW};
    return ids;
}

bool ActsOnActiveChild(int id) { return Ids().contains(id); }

bool CanRun(QWidget* child, int id) {
    if (!child || !ActsOnActiveChild(id)) return false;
    if (auto* own = dynamic_cast<ChildCommands*>(child); own && own->CanRunMainCommand(id)) return true;
    const Flex::FlexGrid* grid = isBookmark(id) ? gridOf(child) : nullptr;
    return grid && CanRunBookmark(*grid, id);
}

bool Run(QWidget* child, int id) {
    if (!CanRun(child, id)) return false;
    if (auto* own = dynamic_cast<ChildCommands*>(child); own && own->CanRunMainCommand(id)) {
        own->RunMainCommand(id);
        return true;
    }
    // CanRun was true without the child's own consent, so the id is a bookmark command and gridOf
    // finds a grid.
    RunBookmark(*gridOf(child), id);
    return true;
}

QList<int> Bookmarks(const Flex::FlexGrid& grid) {
    QList<int> rows;
    // Marks beyond the present rows are left out: with 10 rows, marks 4 and 12 give only 4. The
    // stored list drops them when RunBookmark next writes it.
    for (const QVariant& v : grid.property(kBookmarks).toList())
        if (v.toInt() >= grid.FixedRows() && v.toInt() < grid.Rows()) rows << v.toInt();
    return rows;
}

bool CanRunBookmark(const Flex::FlexGrid& grid, int id) {
    if (id == ID_BOOKMARK_SET) return grid.Row() >= grid.FixedRows() && grid.Row() < grid.Rows();
    return isBookmark(id) && !Bookmarks(grid).isEmpty();
}

void RunBookmark(Flex::FlexGrid& grid, int id) {
    if (!CanRunBookmark(grid, id)) return;
    QList<int> rows = Bookmarks(grid);
    const int current = grid.Row();
    if (id == ID_BOOKMARK_SET) {
        // removeAll returns the number of entries removed; 0 means the row had no mark and gets
        // one now.
        const bool marked = rows.removeAll(current) == 0;
        if (marked) rows << current;
        paintRow(grid, current, marked);
        setBookmarks(grid, rows);
    } else if (id == ID_BOOKMARK_CLEARALL) {
        for (int r : rows) paintRow(grid, r, false);
        setBookmarks(grid, {});
    } else {
        int target = 0;
        if (id == ID_BOOKMARK_NEXT) {
            // With marks 3, 7 and 12, row 7 goes to 12, and row 12 wraps to 3. CanRunBookmark has
            // already ruled out an empty list.
            const auto after = std::upper_bound(rows.begin(), rows.end(), current);
            target = after == rows.end() ? rows.first() : *after;
        } else {
            // Finds the first mark at or after the current row and steps one back: row 7 goes to
            // 3, and row 3 wraps to 12.
            const auto before = std::lower_bound(rows.begin(), rows.end(), current);
            target = before == rows.begin() ? rows.last() : *(before - 1);
        }
        grid.SetRow(target);
        grid.ShowCell(target, std::max(grid.Col(), grid.FixedCols()));
    }
}

}  // namespace mdlChildCommands
