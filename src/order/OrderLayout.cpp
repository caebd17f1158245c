// The bill window's proportions: the line grid takes the height the other
// parts leave, and the window is never so small that the grid shows fewer
// than ten lines, whatever placement was stored for it.
#include "order/dlgOrder.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexTypes.h"

#include <QLayout>
#include <QWidget>
#include <QScrollBar>

namespace {
constexpr int kLinesShown = 10;
}

// The header frame is as tall as its lowest field, no taller.
void dlgOrder::fitHeaderFrame() {
    int bottom = 0;
    for (QWidget* field : frameLine->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!field->isHidden()) bottom = std::max(bottom, field->geometry().bottom());
    frameLine->setMinimumHeight(std::max(24, bottom + 6));
}

void dlgOrder::fitLineGrid() {
    if (grdPage->isHidden()) return;  // a bill type without lines
    int row = grdPage->Rows() > 0 ? Flex::TwipsToPixels(grdPage->RowHeight(0)) : 0;
    if (row <= 0) row = grdPage->fontMetrics().height() + 6;
    const int caption = std::max(1, grdPage->FixedRows());
    grdPage->setMinimumHeight((kLinesShown + caption) * row + 2 * grdPage->frameWidth() +
                              grdPage->horizontalScrollBar()->sizeHint().height());
    if (layout()) layout()->activate();
    resize(size().expandedTo(minimumSizeHint()));
}
