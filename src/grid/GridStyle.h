#pragma once
// Styling grids from the cached layout of their grid type, saving the
// widths the user dragged, and the sort part of a grid type's queries.
// Layouts come from gDbSys, the edition from gSoftID and gStrGridListIndex
// (core/DbGlobals.h), protected columns from the business parameters
// (core/mdlParmSet.h), the rights from the logged-in user's
// (users/mdlPermission.h).
#include "grid/GridDispList.h"

#include <QStringList>

namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// Start-up: caches the grid-wide settings of the edition's layouts, without
// their columns. Failures go to the error log; what was cached stays.
void InitGridDispFromDB();

// Styles a grid from its grid type's layout (grid type 0: nothing). With
// captions the grid is rebuilt down to its caption rows; without, its rows
// stay. Columns the user may not see are left out of the grid altogether:
// the cost columns without the cost right, and the grid type's protected
// columns without the protected right of the window's command msgId.
void InitGrid(Flex::FlexGrid* grid, int gridType, bool withCaptions, int msgId);
// The caption row tall enough for two lines when a caption is wider than
// its column ("本次收付款金额" over a narrow amount), so that none is cut.
void FitCaptionRow(Flex::FlexGrid& grid);
// Writes the widths of the grid's non-fixed columns into GridDisp, then
// reloads the layout and restyles the grid from it.
void SaveGridColWidth(Flex::FlexGrid* grid, int gridType);
// Replaces the cached layout by a fresh one and restyles the grid from it,
// keeping its rows and bringing its columns into layout order.
void ReloadGridStyle(Flex::FlexGrid* grid, int gridType, int msgId);

// The keys the current user may not see in a grid of the grid type. Without
// the cost right: the cost column of the key, the cost sums and the gains.
QStringList CostColKeys(const QString& costKey);
// CostColKeys of CostPrice with every column that the grid type's layout
// marks as valued at cost (CostValued); empty for a user with the cost right.
QStringList CostColKeysOf(int gridType);
QStringList CryptColKeys(int gridType, int msgId);
QStringList WithheldColKeys(int gridType, int msgId);
// Removes the withheld columns from a grid that is already styled (never
// column 0): the cost column of the key and "SumCost", or the protected ones.
void HideCostCols(Flex::FlexGrid& grid, const QString& costKey);
void HideCryptCols(Flex::FlexGrid& grid, int gridType, int msgId);
// Removes CostColKeysOf the grid type from a grid already filled.
void HideWithheldCostCols(Flex::FlexGrid& grid, int gridType);

// Column 0 wide enough for the row count: 125 twips per digit plus 125.
void SetGridNumColWidth(Flex::FlexGrid& grid);
// Widens the shown number columns whose figures would show cut: a figure
// cut short reads as another one. Text columns keep their widths.
void FitFigureColumns(Flex::FlexGrid& grid);
// A saved sort column as a term of Order By: the key a column name
// (Sql::Name) and the mode empty, "Asc" or "Desc" in any letter case; an
// empty text for anything else, which is never put into a statement.
QString SortTerm(const QString& key, const QString& mode);
// " Order By " and the layout's sort columns, or the ID column with
// defaultSort, or empty. The text is built once per cached grid type; a
// column whose saved sort is no SortTerm is left out, with a log line.
QString GetGridSortSql(int gridType, bool defaultSort, const QString& tablePrefix);
// The look of a grid inside a dynamic input form.
void SetGridDefaults(Flex::FlexGrid& grid);

// The cost column and the rights the styling tests.
inline const QString kCostPriceKey = QStringLiteral("CostPrice");
constexpr int kGoodsCommand = 1245;
constexpr int kCostRight = 6;       // of the goods command
constexpr int kProtectedRight = 11; // of the window's command

}  // namespace mdlGridEx
