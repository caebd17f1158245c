// The bill window's line grid events beside the cell edits: keys, the cell
// buttons of price and goods-code cells, the tip over name and remark
// cells, the calendar of date cells and the pickers of button columns.
#include "order/dlgOrder.h"
#include "order/OrderWindowName.h"

#include "accounts/AccountHooks.h"
#include "bills/dlgPrice.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "core/mdlSysSetting.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "grid/GridPopEditor.h"
#include "grid/mdlGridEx.h"
#include "masterdata/dlgTypeSet.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/DatePopup.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "stock/GoodsGrid.h"
#include "stock/GoodsLookups.h"
#include "stock/StockCache.h"
#include "stock/StockInfo.h"

#include <QApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

// ColPos, RowPos, ColWidth and RowHeight give twips, while Qt widgets are placed in pixels, so
// positions and sizes are divided by this: a column 1500 wide covers 100 pixels. The division is
// on integers and drops the remainder.
constexpr int kTwipsPerPixel = 15;
// The grid's key events carry Windows virtual-key codes, so these are not interchangeable with
// Qt::Key values.
constexpr int kKeyInsert = 45, kKeyDown = 40, kKeyEnter = 13;

// The small button drawn into a price or goods-code cell, raised or pressed.
QPixmap cellButton(bool raised) {
    // The pressed face is two pixels smaller each way, and its light and dark edges change places.
    // Light at the top left reads as raised, light at the bottom right as pushed in.
    const QSize size = raised ? QSize(25, 21) : QSize(23, 19);
    QPixmap pix(size);
    pix.fill(QColor(0xe0, 0xe0, 0xe0));
    QPainter p(&pix);
    p.setPen(raised ? Qt::white : Qt::darkGray);
    p.drawLine(0, 0, size.width() - 1, 0);
    p.drawLine(0, 0, 0, size.height() - 1);
    p.setPen(raised ? Qt::darkGray : Qt::white);
    p.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);
    p.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
    p.setPen(Qt::black);
    p.drawText(pix.rect(), Qt::AlignCenter, QStringLiteral("..."));
    return pix;
}

void setCellPicture(Flex::FlexGrid& grid, int row, int col, const QVariant& picture) {
    grid.SetCell(Flex::CellProp::PictureAlignment, row, col, 7);
    grid.SetCell(Flex::CellProp::Picture, row, col, picture);
}

// The button is pressed and released again: the cell ends without a picture.
void releaseButton(Flex::FlexGrid& grid, int row, int col) {
    setCellPicture(grid, row, col, cellButton(false));
    setCellPicture(grid, row, col, QVariant());
}

}  // namespace

// Both helper widgets are made before the signals are connected, because the handlers use them
// without a null check. Call it once per window: a second call would make new widgets and connect
// the lambda handlers twice.
void dlgOrder::connectLineGrid() {
    lblTip = new QLabel(this);
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setStyleSheet(QStringLiteral("background: #ffffe1; border: 1px solid gray;"));
    lblTip->setWordWrap(true);
    lblTip->hide();
    // The picker is a child of the viewport, so grdPage_StartEdit can place it by cell position
    // directly. The tip is a child of the window instead and may reach past the grid's edge, which
    // is why placeTip has to map its position.
    dtPick = new QDateTimeEdit(grdPage->viewport());
    dtPick->setObjectName(QStringLiteral("dtPick"));
    dtPick->setCalendarPopup(true);
    dtPick->hide();
    // The picked date goes into the cell it was opened on.
    connect(dtPick, &QDateTimeEdit::editingFinished, this, [this] {
        // Qt emits editingFinished at Enter and again when the focus leaves. Hiding the picker
        // before writing makes this test stop a second run from writing the cell again.
        if (dtPick->isHidden()) return;
        dtPick->hide();
        // The date alone goes back: a cell that read 2024-03-05 14:30:00 and is confirmed
        // unchanged ends as 2024-03-05.
        grdPage->SetTextMatrix(mlngPickRow, mlngPickCol, dtPick->date().toString(QStringLiteral("yyyy-MM-dd")));
        // Cell and line object hold the same data twice, so the row is read back into its line. A
        // row without a line keeps just the cell text.
        if (const MtlPtr line = mdlMtl::RowMtl(*grdPage, mlngPickRow))
            mdlMtl::UpdateGridRowToMtl(*grdPage, mlngPickRow, *line);
        mbChanged = true;
        grdPage->setFocus();
    });

    using Flex::FlexGrid;
    connect(grdPage, &FlexGrid::BeforeEdit, this, &dlgOrder::grdPage_BeforeEdit);
    connect(grdPage, &FlexGrid::ValidateEdit, this, &dlgOrder::grdPage_ValidateEdit);
    connect(grdPage, &FlexGrid::KeyDown, this, [this](int& keyCode, int shift) {
        // GridEditCell gets the key first; the append check then works on keyCode as it stands
        // after that call.
        mdlGridEx::GridEditCell(grdPage, keyCode, shift);
        grdPage_KeyDownEx(*grdPage, keyCode, shift);
    });
    // A scanner (or a hand) typing into lines that have no line yet types into
    // the barcode box, which makes the line at its Enter and takes the next scans.
    connect(grdPage, &FlexGrid::KeyPress, this, [this](int& keyAscii) {
        // Redirects a key when no data row is current and the order type is below 60. Control
        // characters, the blank (32) and DEL (127) stay with the grid.
        if (currentDataRow() >= 0 || mlngOrderType >= 60 || keyAscii <= 32 || keyAscii == 127) return;
        const QString typed{QChar(char16_t(keyAscii))};
        // An open box keeps its text and gets the character appended, so 69 followed by 0 gives
        // 690; a closed one opens with just the new character.
        openScanBox(txtBarCode->isVisible() ? txtBarCode->text() + typed : typed);
        // A zero key code tells the grid that the character is used up; otherwise it would also be
        // handled as cell input.
        keyAscii = 0;
    });
    connect(grdPage, &FlexGrid::KeyUp, this, [this](int& keyCode, int) {
        if (keyCode == kKeyEnter) mdlGridEx::GridKeyEnter(*grdPage, gKeyEnter);
    });
    connect(grdPage, &FlexGrid::BeforeMouseDown, this, &dlgOrder::grdPage_BeforeMouseDown);
    connect(grdPage, &FlexGrid::MouseDown, this, &dlgOrder::grdPage_MouseDown);
    connect(grdPage, &FlexGrid::AfterSelChange, this,
            [this](int, int, int newRowSel, int newColSel) { grdPage_AfterSelChange(newRowSel, newColSel); });
    // The picker sits at fixed pixels over its cell, so scrolling under it would leave it above
    // another cell. A cancel already set by another handler is kept.
    connect(grdPage, &FlexGrid::BeforeScroll, this,
            [this](int, int, int, int, bool& cancel) { cancel = cancel || dtPick->isVisible(); });
    connect(grdPage, &FlexGrid::BeforeUserResize, this, [this](int, int, bool& cancel) {
        cancel = cancel || dtPick->isVisible() || lblTip->isVisible();
    });
    // The sums grid copies the new width so that its columns stay in line with the line grid;
    // column 0 is left out.
    connect(grdPage, &FlexGrid::AfterUserResize, this, [this](int, int col) {
        if (col > 0) grdSum->SetColWidth(col, grdPage->ColWidth(col));
    });
    connect(grdPage, &FlexGrid::StartEdit, this, &dlgOrder::grdPage_StartEdit);
    connect(grdPage, &FlexGrid::CellButtonClick, this, &dlgOrder::grdPage_CellButtonClick);
    connect(grdPage, &FlexGrid::ComboCloseUp, this, [](int, int, bool& finish) { finish = true; });
    // Scrolling the sums grid sideways drives the line grid, which keeps the totals under their
    // columns.
    connect(grdSum, &FlexGrid::AfterScroll, this,
            [this](int, int, int, int newLeftCol) { grdPage->SetLeftCol(newLeftCol); });
    connect(CmdBars, &Bars::CommandBars::Execute, this, &dlgOrder::CmdBars_Execute);
}

void dlgOrder::grdPage_KeyDownEx(Flex::FlexGrid& grid, int KeyCode, int) {
    try {
        const bool feeBill = mlngOrderType >= 60;
        // Insert appends from any row. Down does so just on the last row, with gKeyDownAppend at
        // 1: in a grid of 10 rows that is row 9, and elsewhere Down merely moves.
        const bool append = KeyCode == kKeyInsert ||
                            (KeyCode == kKeyDown && grid.Row() == grid.Rows() - 1 && gKeyDownAppend == 1);
        if (!append) return;
        if (feeBill) ProcAddDelFee(2);
        else ProcAddDelMtl(2);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(QStringLiteral("grdPage"), QStringLiteral("grdPage_KeyDownEx"), {}, e);
    }
}

// Works in two stages: a click in a price or goods-code cell draws the raised button, and a click
// that lands on the button's area also opens its dialog. When the dialog has closed, the button is
// released. Saved lines get neither button nor dialog.
void dlgOrder::grdPage_BeforeMouseDown(int Button, int, int X, int, bool&) {
    try {
        if (Button != Flex::ButtonLeft) return;
        const int r = grdPage->MouseRow(), c = grdPage->MouseCol();
        if (r < grdPage->FixedRows() || c < 0) return;
        const QString key = grdPage->ColKey(c);
        const bool onButton = OnCellButton(grdPage->ColPos(c), grdPage->ColWidth(c), X);
        if (key == QLatin1String("Price") || key == QLatin1String("CJPrice")) {
            const MtlPtr line = lineOfRow(r);
            if (line->IsSaved) return;
            setCellPicture(*grdPage, r, c, cellButton(true));
            // A click beside the button ends here with the button still drawn, ready for the next
            // click.
            if (!onButton) return;
            dlgPrice prices(mdlSystem::MainWindowOrNull());
            prices.Init(*line);
            Ui::ExecModal(prices);
            if (prices.mRet == 1) {
                // The dialog is a local object, so the row receives a clone of its line and not a
                // pointer into it. Any result but 1 skips the replacement.
                mdlMtl::SetRowMtl(*grdPage, r, std::make_shared<clsMtl>(prices.mcMtl.Clone()));
                mdlMtl::UpdateTailGridByRow(*grdPage, r);
            }
            CalcOrderMtlPrice();
        } else if (key == QLatin1String("CLCode")) {
            // ProcGoodsPopup reads the customer and the discount off mOrder, so a window that has
            // no order yet runs ProcOrder first.
            if (!mOrder) ProcOrder(2, true);
            const MtlPtr line = lineOfRow(r);
            if (!line->IsSaved) {
                setCellPicture(*grdPage, r, c, cellButton(true));
                // Lets the raised button be painted before the pop-up editor takes over. Other
                // pending events run here as well.
                QApplication::processEvents();
                if (!onButton) return;
                ProcGoodsPopup(r, line);
            }
        } else if (key == QLatin1String("Color") || key == QLatin1String("Amount")) {
            // Leaves before the release below, which would wipe the picture of these cells.
            return;
        }
        releaseButton(*grdPage, r, c);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("grdPage_BeforeMouseDown"), {}, e);
    }
}

// Serves order types below 60 and above 2100; 60 to 2100 are turned away. The editor starts from
// the line's present code, and its answer has three forms: empty clears the row to a blank line,
// "Find" opens the goods window, and anything else is looked up as a goods code.
void dlgOrder::ProcGoodsPopup(int row, const MtlPtr& line) {
    if (!(mlngOrderType < 60 || mlngOrderType > 2100)) return;
    grdPage->SetRow(row);
    QString picked = line ? line->Code : QString();
    if (!mdlGridEx::ShowPopEditor(*grdPage, QStringLiteral("CLCode"), QStringLiteral("请选择商品"), picked, 2)) return;
    MtlPtr handled = line;
    if (picked.isEmpty()) {
        handled = std::make_shared<clsMtl>();
        mdlMtl::UpdateMtlToGrid(*grdPage, handled, row, true);
    } else if (picked == QLatin1String("Find")) {
        ProcSelMtl();
    } else {
        handled = mdlGridEx::LoadMtlByField(picked, mlngBusinessType, mOrder->Customer, QStringLiteral("Code"));
        // A zero discount on the order means none was set, so the factor becomes 1; an order with
        // 0.9 hands 0.9 to the line.
        handled->SetAgio(mOrder->Agio.IsZero() ? Money::FromInt(1) : mOrder->Agio);
        handled->SetAmount(Money::FromInt(1));
        mdlMtl::UpdateMtlToGrid(*grdPage, handled, row, true);
    }
    grdPage->SetIsSelected(row, true);
    if (mlngOrderType == 56) {
        // A stock count compares against one warehouse, so an order without one takes it from the
        // window's field before the row's stock is looked up.
        if (mOrder->InCK.isEmpty()) mOrder->InCK = fieldText(QStringLiteral("InCK"));
        mdlMtl::UpdateCKKC(*grdPage, mOrder->InCK, *handled, row, {});
    }
    CalcOrderMtlPrice();
    mdlGridEx::SumOrderGrid(*grdPage, *grdSum);
}

void dlgOrder::grdPage_MouseDown(int Button, int, int, int) {
    if (Button != Flex::ButtonRight) return;
    try {
        ShowPopupMenu(LinePopupKind(mlngMsgID, mlngGridTypeC, mlngPropType, mlngOrderType));
    } catch (const std::exception&) {
        // A menu that cannot be built is not offered.
    }
}

// Shows the tip under the row if the grid has room for it. In a grid 400 high, a row at 300 with
// height 20 and a tip of 60 needs 380 and goes below; at 350 it needs 430, so the tip is raised
// until its bottom meets the row's bottom. The tip must have its text and size before this call,
// since its height decides the side.
void dlgOrder::placeTip(int row, int col, bool besideCell) {
    const int left = (grdPage->ColPos(col) + (besideCell ? grdPage->ColWidth(col) : 0)) / kTwipsPerPixel;
    const int top = grdPage->RowPos(row) / kTwipsPerPixel;
    const int height = grdPage->RowHeight(row) / kTwipsPerPixel;
    const QPoint cell = grdPage->viewport()->mapTo(this, QPoint(left, top));
    const bool below = grdPage->height() >= lblTip->height() + top + height;
    lblTip->move(cell.x(), below ? cell.y() + height : cell.y() + height - lblTip->height());
    lblTip->raise();
    lblTip->show();
}

void dlgOrder::grdPage_AfterSelChange(int NewRowSel, int NewColSel) {
    if (NewColSel < 0 || NewRowSel < 0) return;
    const QString key = grdPage->ColKey(NewColSel);
    if (key == QLatin1String("Remark")) {
        const QString text = grdPage->TextMatrix(NewRowSel, NewColSel);
        const int width = grdPage->ColWidth(NewColSel) / kTwipsPerPixel;
        lblTip->setText(text);
        // The text is measured wrapped to the column's width, and 600 twips, or 40 pixels, are
        // added to the height.
        lblTip->resize(width, lblTip->fontMetrics().boundingRect(QRect(0, 0, width, 2000), Qt::TextWordWrap, text)
                                          .height() +
                                  600 / kTwipsPerPixel);
        if (!text.isEmpty()) placeTip(NewRowSel, NewColSel, false);
    } else if (key == QLatin1String("CLName")) {
        const MtlPtr line = NewRowSel >= grdPage->FixedRows() ? mdlMtl::RowMtl(*grdPage, NewRowSel) : MtlPtr();
        if (!line || line->Name.isEmpty() || mbHotel) return;
        lblTip->setText(mdlMtl::GetCKAmountText(*line, true));
        const QSize need = lblTip->sizeHint();
        // The label is only ever enlarged here, never shrunk. The extra height is 100 / 15, which
        // integer division makes 6 pixels.
        if (lblTip->width() < need.width()) lblTip->resize(need.width(), lblTip->height());
        if (lblTip->height() < need.height()) lblTip->resize(lblTip->width(), need.height() + 100 / kTwipsPerPixel);
        placeTip(NewRowSel, NewColSel, true);
    } else {
        lblTip->hide();
    }
}

// Date columns never open the grid's own editor: the edit is cancelled and dtPick is laid over the
// cell. Columns of other types go on with the normal edit.
void dlgOrder::grdPage_StartEdit(int Row, int Col, bool& Cancel) {
    if (grdPage->ColDataType(Col) != Flex::DtDate) return;
    Cancel = true;
    const int left = grdPage->ColPos(Col) / kTwipsPerPixel, top = grdPage->RowPos(Row) / kTwipsPerPixel;
    dtPick->setGeometry(left, top, grdPage->ColWidth(Col) / kTwipsPerPixel, grdPage->RowHeight(Row) / kTwipsPerPixel);
    const QString text = grdPage->TextMatrix(Row, Col);
    QDateTime value = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    // Falls back step by step: a full date with time, then the first ten characters as a date at
    // midnight, then yesterday at the present time. So 2024-03-05 opens at 00:00 of that day, and
    // an empty cell opens on yesterday.
    if (!value.isValid()) value = QDateTime(QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")), QTime());
    if (!value.isValid() || !value.date().isValid()) value = QDateTime::currentDateTime().addDays(-1);
    // The date 1901-01-01 is not offered as a real one; the calendar opens on today instead.
    if (value.date() == QDate(1901, 1, 1)) value = QDateTime::currentDateTime();
    dtPick->setDateTime(value);
    dtPick->setProperty("tag", text);
    // The target cell is noted before the calendar opens, because the editingFinished handler
    // writes to this row and column and not to the current cell.
    mlngPickRow = Row;
    mlngPickCol = Col;
    Ui::ShowDatePopup(*dtPick);
}

// Subject columns choose from a tree and fill code and name together, whichever of the two was
// clicked. CertMemo takes the name from the picker's grid. Other columns, and a window without a
// table name, do nothing.
void dlgOrder::grdPage_CellButtonClick(int Row, int Col) {
    try {
        if (mstrTableName.isEmpty()) return;
        const QString key = grdPage->ColKey(Col);
        const bool subject = key == QLatin1String("SubCode") || key == QLatin1String("SubName");
        if (!subject && key != QLatin1String("CertMemo")) return;
        dlgTypeSet picker(mdlSystem::MainWindowOrNull());
        picker.Init(subject ? QStringLiteral("191K") : QStringLiteral("193K"), gDbAdo.get(),
                    subject ? QStringLiteral("CW_SubjectNew") : QStringLiteral("Pub_TypeDetail"), false);
        if (subject) picker.SetGridShowTree(1);
        picker.SetParentInfo(this, nullptr);
        Ui::ExecModal(picker);
        if (picker.ModalResult != 1) return;
        const auto put = [&](const char* k, const QString& text) {
            // A column the grid does not have gives a negative index and is passed over.
            const int c = grdPage->ColIndex(QString::fromLatin1(k));
            if (c >= 0) grdPage->SetTextMatrix(Row, c, text);
        };
        if (subject) {
            const TreeNode* node = picker.treeRight ? picker.treeRight->SelectedItem() : nullptr;
            if (!node) return;
            const QString text = node->Text();
            // The node text is code, bar, name, split at the first bar: 1001|Cash gives 1001 and
            // Cash, and a later bar stays in the name. Without a bar the exception is logged below
            // and the row keeps its values.
            const int bar = text.indexOf(u'|');
            if (bar < 0) throw std::runtime_error("a subject without its name");
            put("SubCode", text.left(bar));
            put("SubName", text.mid(bar + 1));
        } else {
            const Flex::FlexGrid& grid = *picker.grdPage;
            const int nameCol = grid.ColIndex(QStringLiteral("Name"));
            // The current row of the picker must be a data row, so that a heading is not taken for
            // a memo.
            if (nameCol >= 0 && grid.Row() >= grid.FixedRows()) put("CertMemo", grid.TextMatrix(grid.Row(), nameCol));
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("grdPage_CellButtonClick"), {}, e);
    }
}
