#pragma once
// A shown grid with a caption row, a number column and keyed data columns.
#include "platform/flexgrid/FlexGrid.h"

#include <QPoint>
#include <QStringList>
#include <memory>

namespace FlexTest {

inline std::unique_ptr<Flex::FlexGrid> MakeGrid(int dataRows, const QStringList& keys) {
    auto g = std::make_unique<Flex::FlexGrid>();
    g->resize(600, 400);
    g->SetCols(int(keys.size()) + 1);
    g->SetRows(1 + dataRows);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    for (int c = 0; c < keys.size(); ++c) {
        g->SetColKey(c + 1, keys[c]);
        g->SetTextMatrix(0, c + 1, keys[c]);
    }
    for (int r = 1; r <= dataRows; ++r)
        g->SetTextMatrix(r, 0, QString::number(r));
    g->show();
    return g;
}

// Centre of a cell in viewport pixels.
inline QPoint CellCentre(Flex::FlexGrid& g, int r, int c) {
    return QPoint(g.ColPos(c) / Flex::TwipsPerPixel + g.ColWidth(c) / Flex::TwipsPerPixel / 2,
                  g.RowPos(r) / Flex::TwipsPerPixel + g.RowHeight(r) / Flex::TwipsPerPixel / 2);
}

}  // namespace FlexTest
