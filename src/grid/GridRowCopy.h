#pragma once
// Copying the selected rows of one grid into another, column by column of
// the same key.
#include <QString>

namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// Takes the selected rows of an import grid into a bill's line grid. Each
// row's goods code ("CLCode", else "Code") must be a known goods code (an
// unknown one paints its row red and unselects it) and, with dupCheck, not
// be in the destination's "Code" column yet. goodsFlag builds the lines
// from the goods records; otherwise the shared columns are copied and, with
// a table, the lines get ids below the table's least ID and the owner id.
// insertMode 1 or more inserts after the current row, else appends. Ends
// with one summary naming the refused codes.
void GridCopySrcToDst(Flex::FlexGrid& src, Flex::FlexGrid& dst, int goodsFlag, const QString& table, int ownerId,
                      int insertMode, int dupCheck);
// Copies each selected row whose "Code" the destination lacks (only leaves
// of the outline unless copyAll) and marks the copy with the source row;
// without remove the source row is hidden, with remove it goes. A code the
// destination has already shows its row again.
void GridSelSrcToDst(Flex::FlexGrid& src, Flex::FlexGrid& dst, bool copyAll, bool remove);
// Sends the selected rows back: shows their rows of origin again and
// removes them.
void GridSelSrcToDstEx(Flex::FlexGrid& grid, Flex::FlexGrid& origin);

}  // namespace mdlGridEx
