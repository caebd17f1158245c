#pragma once
// The function grid of the operator manager: one row per command with a
// check box per operation. A check column's key is "R" and the position in
// the operation string it shows; the key, not the column's place, decides
// the position. Row 1 (below the header) is the select-all row; the command
// rows carry their clsPerm as row data.
#include "users/clsPerm.h"

#include <QMetaType>
#include <QString>
#include <optional>

Q_DECLARE_METATYPE(clsPerm)

namespace Flex {
class FlexGrid;
}

namespace PermGrid {

inline constexpr int SelectAllRow = 1;
inline constexpr int RowAllColumn = 2;  // "全选", stored at position 9
inline constexpr int StringLength = 15;

// Header, keys, widths and check-box columns; only the header row is left.
// Editions 21 and 22 hide "审核" and "执行".
void Setup(Flex::FlexGrid& grid, int softId);
// Back to the header row only.
void Clear(Flex::FlexGrid& grid);

// The position a column edits, or 0 for a column that is no check column.
int PositionOf(const Flex::FlexGrid& grid, int col);
// Whether a cell may be edited: check columns only.
bool MayEdit(const Flex::FlexGrid& grid, int col);
bool IsChecked(const Flex::FlexGrid& grid, int row, int col);
void SetChecked(Flex::FlexGrid& grid, int row, int col, bool checked);

// Appends a command row with its permission entry.
void AddCommandRow(Flex::FlexGrid& grid, const clsPerm& perm, const QString& name);
// The entry of a command row; nothing for the header and select-all rows.
std::optional<clsPerm> EntryOf(const Flex::FlexGrid& grid, int row);
void SetEntry(Flex::FlexGrid& grid, int row, const clsPerm& perm);
// Shows a stored operation string in the row: "A" checked, "S" unchecked on
// red, anything else unchecked.
void ShowStored(Flex::FlexGrid& grid, int row, const QString& stored);
// Adds the select-all row at position 1, on the tooltip colour.
void AddSelectAllRow(Flex::FlexGrid& grid);

// The spreading after the user changed a check cell (hidden columns too):
// the select-all row spreads down its column, "全选" along its row, and
// "全选" in the select-all row over every operation cell of every row.
void SpreadAfterEdit(Flex::FlexGrid& grid, int row, int col);

// The 15-character string of a row: checked "A", unchecked "X" (an empty
// cell becomes "False" first), "S" kept where the previous string had "S",
// and "X" at positions without a column.
QString OperationString(Flex::FlexGrid& grid, int row, const QString& previous);

// The row's check boxes as they show, one letter a check column ("A"
// checked, "X" not): what tells a row the user changed from one he did not.
QString CheckMarks(const Flex::FlexGrid& grid, int row);

// "selall", "unselall", "unsel" over every row below the header, the
// select-all row included; "selrow" and "unselrow" over one row.
void SetAll(Flex::FlexGrid& grid, const QString& mode);
void SetRow(Flex::FlexGrid& grid, int row, bool checked);

}  // namespace PermGrid
