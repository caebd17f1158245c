// The bill window's proportions: the line grid takes the height the other
// parts leave and the width the code grid beside it leaves while that one
// shows, and the window is never so small that the grid shows fewer than
// ten lines, whatever placement was stored for it, unless the main window's
// work area is too low for ten (a laptop screen): then as many as fit.
#include "order/dlgOrder.h"

#include "bills/clsOrder.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "order/OrderConfig.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexTypes.h"
#include "platform/ui/WindowFit.h"
#include "shell/frmMain.h"

#include <QBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QWidget>
#include <QScrollBar>
#include <algorithm>

namespace {
constexpr int kLinesShown = 10;
constexpr int kFewestLines = 4;
constexpr int kFrameHeight = 30;  // the title bar the desktop adds
}

void dlgOrder::ReloadLayout() {
    OrderConfig::OrderTypeRow row;
    if (!OrderConfig::InitOrderInfo(mlngID, row)) return;
    mstrCaption = row.Caption;
    mstrPreCode = row.PreCode;
    mstrParentPath = row.ParentPath;
    mstrRptFileName = row.RptFileName;
    mstrFormat = row.Format;
    lblOrderName->setText(mstrCaption);
    const bool changed = mbChanged;
    // What the header shows, typed or not yet saved, comes back in the new places.
    QHash<QString, QString> shown;
    if (mCtrlItems) {
        for (ControlItem* field : mCtrlItems->Fields()) shown.insert(field->FieldName.toLower(), field->Text());
        mCtrlItems->Clear();
    }
    InitDynamicControl();
    if (mOrder) loadUIFromOrder();
    if (mCtrlItems)
        for (ControlItem* field : mCtrlItems->Fields())
            if (const auto it = shown.constFind(field->FieldName.toLower()); it != shown.cend()) field->SetText(*it);
    mbChanged = changed;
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
    const int chrome = 2 * grdPage->frameWidth() + grdPage->horizontalScrollBar()->sizeHint().height();
    fitLinesRow();
    grdPage->setMinimumHeight((kLinesShown + caption) * row + chrome);
    if (layout()) layout()->activate();
    const frmMain* main = frmMain::Instance();
    const int room = main ? main->WorkArea().height() - kFrameHeight : 0;
    if (room > 0 && minimumSizeHint().height() > room) {
        const int others = minimumSizeHint().height() - grdPage->minimumHeight();
        const int lines = std::clamp((room - others - chrome) / row - caption, kFewestLines, kLinesShown);
        grdPage->setMinimumHeight((lines + caption) * row + chrome);
        if (layout()) layout()->activate();
    }
    resize(size().expandedTo(minimumSizeHint()));
    // Grown for the entry row, it still ends inside the work area.
    if (room > 0 && isVisible()) Ui::KeepInside(*this);
}

// The row of the lines: the code (or approval) grid beside the goods grid
// has its share of the width only while it shows.
void dlgOrder::fitLinesRow() {
    auto* main = qobject_cast<QBoxLayout*>(layout());
    if (!main || !grdDetail) return;
    for (int i = 0; i < main->count(); ++i) {
        auto* row = qobject_cast<QBoxLayout*>(main->itemAt(i)->layout());
        if (!row || row->count() != 2 || !row->itemAt(1)->layout() || row->itemAt(1)->layout()->indexOf(grdDetail) < 0)
            continue;
        row->setStretch(1, grdDetail->isHidden() ? 0 : 2);
        return;
    }
}
