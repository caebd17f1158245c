#pragma once
// What the loaders and the total rows share: which grid columns a recordset
// fills, which columns add up, where the labels go, and numbers in cells
// (read as the text's leading number, written as plain decimal text).
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

class Recordset;
namespace Flex { class FlexGrid; }

namespace GridCells {

inline const QString kTotalLabel = QStringLiteral("合计：");
inline const QString kSubtotalLabel = QStringLiteral("小计：");

// Per grid column, the recordset field of the same name (letter case
// ignored), −1 for fixed columns and columns without a field.
std::vector<int> BoundFields(const Flex::FlexGrid& grid, const Recordset& rs);
// The text a field value shows in a cell (a null is empty), a figure as
// FigureText.
QString ValueText(const QVariant& value);
// A figure at the four places the tables keep (Money's), so that the residue
// of adding binary fractions (4.54747350886464E-12) leaves no cell, export or
// copy; a value beyond Money's range as it is.
double RoundedFigure(double value);
QString FigureText(double value);
// The number a field value adds to a sum: a stored number as it is, any
// other value as the leading number of its cell text (a null is 0).
double ValueNumber(const QVariant& value);

// The grid's selected rows, in grid order.
std::vector<int> SelectedRowList(Flex::FlexGrid& grid);

// The first visible non-fixed column, or 0 when all are hidden.
int LabelCol(const Flex::FlexGrid& grid);
// Whole-number and double columns add up.
bool AddsUp(const Flex::FlexGrid& grid, int c);
// The price and discount columns of goods lines, which some totals leave out.
bool IsPriceCol(const Flex::FlexGrid& grid, int c);
// Whether a subtotal or total row adds up column c: where the grid's layout
// names sums (TotalFunc "Sum", kept as the column's data), only those
// columns; a layout naming none adds up its number columns, the prices only
// with withPrices.
bool IsSummed(const Flex::FlexGrid& grid, int c, bool withPrices);

double Number(const Flex::FlexGrid& grid, int r, int c);
void SetNumber(Flex::FlexGrid& grid, int r, int c, double value);
// Adds value to the number in the cell.
void AddNumber(Flex::FlexGrid& grid, int r, int c, double value);

// The hourglass pointer for the life of the object.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Switches the grid's drawing off for the life of the object and restores it.
class RedrawOff {
public:
    explicit RedrawOff(Flex::FlexGrid& grid);
    ~RedrawOff();
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;
private:
    Flex::FlexGrid& grid_;
    bool was_;
};

}  // namespace GridCells
