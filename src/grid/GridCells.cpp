/*
 * Translates between stored values, cell text and numbers, and decides which columns take part in
 * loading and totals. Figures written through FigureText pass RoundedFigure, so loaded values and
 * sums built up cell by cell get the same rounding. IsSummed first looks for sums named in the
 * layout and falls back on AddsUp and IsPriceCol. Two guard classes restore the pointer and the
 * grid's drawing when they leave scope.
 */
#include "grid/GridCells.h"

#include "core/Money.h"
#include "core/VbConvert.h"
#include "core/mdlReg.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QGuiApplication>

#include <cmath>

using Flex::FlexGrid;

namespace GridCells {

namespace {
// Within Money's range (about 9.2e14) with room to spare.
constexpr double kFigureBound = 1e14;
}  // namespace

std::vector<int> BoundFields(const FlexGrid& grid, const Recordset& rs) {
    std::vector<int> fields(size_t(std::max(grid.Cols(), 0)), -1);
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c) {
        const QString key = grid.ColKey(c);
        if (!key.isEmpty()) fields[size_t(c)] = rs.FieldIndex(key);
    }
    return fields;
}

QString ValueText(const QVariant& value) {
    // A null of a typed column (a number column of a server) is empty, never "0".
    if (value.isNull()) return QString();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) return FigureText(value.toDouble());
    return mdlReg::ValueText(value);
}

double RoundedFigure(double value) {
    // The bound is tested before the conversion, so NaN, infinities and huge values never reach
    // Money.
    return std::isfinite(value) && std::abs(value) < kFigureBound ? Money::FromDouble(value).ToDouble() : value;
}

QString FigureText(double value) { return Vb::NumberText(RoundedFigure(value)); }

double ValueNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        // Stored numbers are added without the four-place rounding of the cell text; a text such
        // as "12.5 kg" counts as 12.5.
        return value.toDouble();
    default:
        return Vb::Val(ValueText(value));
    }
}

int LabelCol(const FlexGrid& grid) {
    for (int c = grid.FixedCols(); c < grid.Cols(); ++c)
        if (!grid.ColHidden(c)) return c;
    return 0;
}

bool AddsUp(const FlexGrid& grid, int c) {
    const int type = grid.ColDataType(c);
    return type == Flex::DtLong || type == Flex::DtDouble;
}

bool IsPriceCol(const FlexGrid& grid, int c) {
    static const QStringList priceKeys{QStringLiteral("price"), QStringLiteral("agio"), QStringLiteral("cjprice"),
                                       QStringLiteral("originprice")};
    return priceKeys.contains(grid.ColKey(c).toLower());
}

bool IsSummed(const FlexGrid& grid, int c, bool withPrices) {
    const auto sumOf = [&grid](int col) { return grid.ColData(col).toString().trimmed(); };
    // One column with column data is enough to switch off the fallback by type: if the only entry
    // is "Count" on column 3, no column is summed at all.
    for (int k = grid.FixedCols(); k < grid.Cols(); ++k)
        if (!sumOf(k).isEmpty()) return sumOf(c).compare(QLatin1String("Sum"), Qt::CaseInsensitive) == 0;
    return AddsUp(grid, c) && (withPrices || !IsPriceCol(grid, c));
}

std::vector<int> SelectedRowList(FlexGrid& grid) {
    std::vector<int> rows;
    for (int i = 0; i < grid.SelectedRows(); ++i) rows.push_back(grid.SelectedRow(i));
    return rows;
}

double Number(const FlexGrid& grid, int r, int c) { return Vb::Val(grid.TextMatrix(r, c)); }

void SetNumber(FlexGrid& grid, int r, int c, double value) { grid.SetTextMatrix(r, c, FigureText(value)); }

// Reads the cell's text back, so the sum is rounded at each step: "0.1" plus 0.2 is written as
// 0.3, and an empty cell counts as 0.
void AddNumber(FlexGrid& grid, int r, int c, double value) { SetNumber(grid, r, c, Number(grid, r, c) + value); }

WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }

// The earlier state is remembered, so an inner guard ends with drawing still off and the outermost
// one restores the original state. The grid must outlive the guard, which holds a reference.
RedrawOff::RedrawOff(FlexGrid& grid) : grid_(grid), was_(grid.Redraw()) { grid_.SetRedraw(false); }
RedrawOff::~RedrawOff() { grid_.SetRedraw(was_); }

}  // namespace GridCells
