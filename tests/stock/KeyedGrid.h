#pragma once
// Goods grids of the tests: fixed rows first, the keyed columns after column 0.
#include "platform/flexgrid/FlexGrid.h"

#include <QStringList>

inline void Layout(Flex::FlexGrid& grid, const QStringList& keys, int dataRows = 1, int fixedRows = 1) {
    grid.SetCols(keys.size() + 1);
    grid.SetRows(fixedRows + dataRows);
    grid.SetFixedRows(fixedRows);
    for (int c = 0; c < keys.size(); ++c) grid.SetColKey(c + 1, keys[c]);
}
