#pragma once
// A result grid as a report's layout styles it: one fixed row and column,
// the given column keys, the number columns typed as doubles (they add up
// in total rows); and its cells read back by row and key.
#include "platform/flexgrid/FlexGrid.h"

#include <QStringList>
#include <memory>

inline std::unique_ptr<Flex::FlexGrid> AnalysisGrid(const QStringList& texts, const QStringList& numbers) {
    auto grid = std::make_unique<Flex::FlexGrid>();
    grid->SetCols(1 + int(texts.size() + numbers.size()));
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    int c = 1;
    for (const QString& k : texts) grid->SetColKey(c++, k);
    for (const QString& k : numbers) {
        grid->SetColKey(c, k);
        grid->SetColDataType(c++, 5);
    }
    return grid;
}

// The texts of a data row under the keys, joined by blanks ("" for an empty cell).
inline QString RowText(const Flex::FlexGrid& grid, int row, const QStringList& keys) {
    QStringList out;
    for (const QString& k : keys) out << grid.TextMatrix(row, grid.ColIndex(k));
    return out.join(u' ');
}
