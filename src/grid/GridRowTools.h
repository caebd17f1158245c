#pragma once
// Row tools shared by list, bill, picker and settings grids; columns are
// found by their keys.
#include <QString>
#include <QVariant>

class DbLink;
class QObject;
namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// "selall" ticks, "unselall" clears, "unsel" inverts the check column of
// every data row (letter case ignored); other actions change nothing.
void SelectGridByCol(Flex::FlexGrid& grid, const QString& action, const QString& colKey);
// The column added up over the rows that are not outline nodes (subtotal
// and total rows), or over every data row; 0 without such a column.
double SumGridColDetail(const Flex::FlexGrid& grid, const QString& colKey);
double SumGridCol(const Flex::FlexGrid& grid, const QString& colKey);
// Backspace, or Delete without Shift, Ctrl or Alt, opens the current cell
// of a grid for editing with an empty editor.
void GridEditCell(QObject* control, int keyCode, int shift);
// Inserts an empty row after (or above) the current data row, or as the
// first data row (below a first row painted in the tooltip colour), makes
// it current and returns it; 0 without a grid.
int GridAddRow(Flex::FlexGrid* grid, bool after);
// Inserts an outline row in the relation to the anchor row (0: the current
// row), or a top-level node in an empty grid; the current row stays.
int GridAddTreeRow(Flex::FlexGrid& grid, int relation, int anchorRow = 0);
// Writes a new record (new ID, OrderNo = anchor + 1, and the field when one
// is named) into the table and shows it as a new outline row, as
// GridAddTreeRow places it. When the record cannot be written the user is
// told and no row is added: the result is then −1.
int GridAddTableRow(Flex::FlexGrid& grid, int relation, DbLink& link, const QString& table,
                    const QString& fieldName = {}, const QVariant& fieldValue = {}, int anchorRow = 0);
// Hides or shows a non-fixed column by its key.
void SetGridColHidden(Flex::FlexGrid& grid, const QString& colKey, bool hidden);
// Lists the selected rows (eight at most, then "..."), asks, and on Yes
// removes them with the rows under selected nodes. True when rows went.
bool ConfirmDelRows(Flex::FlexGrid& grid, const QString& heading = {}, int col = 0);

}  // namespace mdlGridEx
