#pragma once
// Pick lists that open right under the grid cell or the text box being
// edited: goods of the groups the user may see whose code, name or short
// name contain the typed text, or the rows of any code table (Code and
// Name) matching it. The typed text reaches the SQL only as a quoted Like
// pattern.
#include <QString>

class QWidget;
namespace Flex { class FlexGrid; }

namespace mdlGridEx {

// Places the window under the grid's current cell (above it when the
// screen has no room below); a grid without a current row gets its first
// data row current first.
void MovePopToGridCell(Flex::FlexGrid& grid, QWidget& window);
// Places the window under the control (above it when the screen has no room).
void MovePopToTextBox(QWidget& textBox, QWidget& window);

// The goods list at the grid's current cell; the cost column is hidden
// without operation 5 of the goods command. True with the chosen code in
// code; on cancel code takes oldText; no match gives false at once.
bool ShowPopCodeList(Flex::FlexGrid& grid, QString& code, const QString& oldText);
// The same under a text box, with the cost column as the layout has it.
bool ShowPopCodeListByTextBox(QWidget& textBox, QString& code, const QString& oldText);
// The rows of a code table whose Code or Name contain code, limited by the
// caller's condition (an SQL condition of its own, " 1=1" for none). True
// with the row's Code in code and its Name in name; on cancel code takes
// the name passed in.
bool ShowPopCodeListByTextBoxEx(QWidget& textBox, QString& code, const QString& table, QString& name,
                                const QString& condition);
// The grid type of the list of a code table (compared in lower case); 0 when none.
int GetCodeListGridType(const QString& table);

}  // namespace mdlGridEx
