// The list grid's own events: double-click by the window's mode, the edit
// gate and the writes of an edited cell, the in-cell date picker, keys,
// mouse buttons, the link columns and the change of the current row.
#include "recordlist/dlgCustomer.h"

#include "approval/AuthTicks.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "core/mdlSysSetting.h"
#include "grid/GridMarks.h"
#include "grid/GridRowOrder.h"
#include "grid/GridRowTools.h"
#include "lookups/RecordLookups.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/CellText.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/KeyCodes.h"
#include "platform/ui/Prompt.h"
#include "recordlist/ListGridRules.h"
#include "recordlist/ListMenus.h"
#include "recordlist/ListRecordRules.h"
#include "records/PlanExec.h"
#include "core/mdlMachine.h"
#include "users/mdlPermission.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFontMetrics>
#include <QKeyEvent>

#include <cmath>

namespace {

// Twips are 1/1440 inch, so at 96 dots per inch a pixel is 1440 / 96 = 15 of them. The grid's cell
// positions are divided by this before Qt gets them, and pixel widths are multiplied by it before
// they meet a grid coordinate.
constexpr int kTwipsPerPixel = 15;
constexpr int kLinkMargin = 4;  // pixels of cell margin in the hover test of a link

}  // namespace

// Needs grdPage to exist. The scroll and resize handlers read dtPick when their event arrives, so
// the picker made at the end of this method must be there before the grid can raise one.
void dlgCustomer::connectGridEvents() {
    using G = Flex::FlexGrid;
    connect(grdPage, &G::DblClick, this, &dlgCustomer::grdPage_DblClick);
    connect(grdPage, &G::BeforeEdit, this, &dlgCustomer::grdPage_BeforeEdit);
    connect(grdPage, &G::StartEdit, this, &dlgCustomer::grdPage_StartEdit);
    connect(grdPage, &G::ValidateEdit, this, &dlgCustomer::grdPage_ValidateEdit);
    connect(grdPage, &G::AfterEdit, this, &dlgCustomer::grdPage_AfterEdit);
    connect(grdPage, &G::AfterRowColChange, this, &dlgCustomer::grdPage_AfterRowColChange);
    connect(grdPage, &G::KeyDown, this, &dlgCustomer::grdPage_KeyDown);
    connect(grdPage, &G::KeyUp, this, &dlgCustomer::grdPage_KeyUp);
    connect(grdPage, &G::MouseDown, this, &dlgCustomer::grdPage_MouseDown);
    connect(grdPage, &G::MouseMove, this, &dlgCustomer::grdPage_MouseMove);
    // The link action waits for the release of the left button; by then MouseMove has already set
    // overLink_ for the cell under the pointer.
    connect(grdPage, &G::MouseUp, this, [this](int button, int, int, int) {
        if (button & Flex::ButtonLeft) grdPage_Click();
    });
    // Closing the editor's list ends the edit.
    connect(grdPage, &G::ComboCloseUp, this, [](int, int, bool& finish) { finish = true; });
    // The grid holds still under the date picker.
    connect(grdPage, &G::BeforeScroll, this,
            [this](int, int, int, int, bool& cancel) { cancel = cancel || dtPick->isVisible(); });
    connect(grdPage, &G::BeforeUserResize, this,
            [this](int, int, bool& cancel) { cancel = cancel || dtPick->isVisible(); });
    // The sum grid repeats the list's column widths, so a total stays under its column. Column 0
    // is not passed on.
    connect(grdPage, &G::AfterUserResize, this, [this](int, int col) {
        if (col > 0) grdSum->SetColWidth(col, grdPage->ColWidth(col));
    });

    // As a child of the viewport the picker is placed in the viewport's own pixels, which
    // StartEdit works out from the cell position, and Qt deletes it together with the grid.
    dtPick = new QDateEdit(grdPage->viewport());
    dtPick->setObjectName(QStringLiteral("dtPick"));
    dtPick->setCalendarPopup(true);
    dtPick->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dtPick->hide();
    dtPick->installEventFilter(this);
    // This only previews the date in the cell; the database is written in dtPick_Commit. The test
    // of pickRow_ keeps a change with no cell under edit from reaching the grid.
    connect(dtPick, &QDateEdit::dateChanged, this, [this](const QDate& date) {
        if (dtPick->isVisible() && pickRow_ >= 0)
            grdPage->SetTextMatrix(pickRow_, pickCol_, date.toString(QStringLiteral("yyyy-MM-dd")));
    });
    // Qt also reports editing as finished when the focus moves into the drop-down calendar.
    // Committing then would hide the picker while the user is still choosing, so an open calendar
    // is waited out.
    connect(dtPick, &QDateEdit::editingFinished, this, [this] {
        if (dtPick->isVisible() && !dtPick->calendarWidget()->isVisible()) dtPick_Commit();
    });
}

// Gives -1 for a header row, a row past the end or a grid without an ID column. Callers take any
// value of 0 or less as no stored record and write or open nothing for it.
qlonglong dlgCustomer::rowId(int row) const {
    const int idCol = grdPage->ColIndex(QStringLiteral("ID"));
    if (idCol < 0 || row < grdPage->FixedRows() || row >= grdPage->Rows()) return -1;
    return qlonglong(std::llround(Vb::Val(grdPage->TextMatrix(row, idCol))));
}

// ---- double-click

void dlgCustomer::grdPage_DblClick() {
    // Off the columns MouseCol is negative and has no key, so the routing gets false and an empty
    // key instead of a lookup with a bad index.
    const int mouseCol = grdPage->MouseCol();
    const ListGridRules::DoubleClick route = ListGridRules::RouteDoubleClick(
        *this, mfrmParent != nullptr, gUserName, mouseCol >= 0, mouseCol >= 0 ? grdPage->ColKey(mouseCol) : QString());
    if (route.open == ListGridRules::Open::Nothing) return;
    if (route.open == ListGridRules::Open::ReturnRows) {
        ProcSelObj(0);
        return;
    }
    // A window without a command number takes 1133 and keeps it. This has to come before
    // PermissionCommand reads mlngMsgID below.
    if (mlngMsgID == 0) mlngMsgID = 1133;
    if (mCurGroupIndex == -1) mCurGroupIndex = 0;
    try {
        // A change of row drops mAdoRs, so without the navigation pane the record may have to be
        // opened here, before any command uses it. The view is preferred to the bare table when
        // the window names one.
        if (!mbShowNav && !mAdoRs) {
            const qlonglong id = rowId(grdPage->Row());
            if (id > 0) mAdoRs = mdlJxc::OpenRsByID(id, mstrViewName.isEmpty() ? mstrTableName : mstrViewName);
        }
        switch (route.open) {
            case ListGridRules::Open::Bill:
            case ListGridRules::Open::Record:
                // Opening asks the open right; the entry dialog's save asks the edit right.
                if (route.operType == 3) {
                    // CheckOperPerm answers nonzero when the right is refused, hence the negation:
                    // the record opens only on 0.
                    if (!mdlSystem::CheckOperPerm(ListRecordRules::PermissionCommand(mlngMsgID), 1)) openRecord(3, 0);
                }
                else if (route.open == ListGridRules::Open::Bill) ProcOpenOrder(route.operType, mlngOrderType, grdPage);
                else recordCommand(route.operType);
                break;
            case ListGridRules::Open::CombinedAuth: ProcAuthZH(route.operType, *grdPage); break;
            default: break;
        }
        // Comes last so that the list shows what the opened window stored; an exception above
        // skips it.
        if (route.reloadAfter) LoadMainRSToGrid({}, 0);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("grdPage_DblClick"), QString(), e);
    }
}

// ---- editing in place

void dlgCustomer::grdPage_BeforeEdit(int row, int col, bool& cancel) {
    // A list without an @IsLock column hands an empty lock text to the rule. The handler only ever
    // sets cancel to true, so a refusal made elsewhere is not undone here.
    const int lockCol = grdPage->ColIndex(QStringLiteral("@IsLock"));
    const QString lock = lockCol >= 0 ? grdPage->TextMatrix(row, lockCol) : QString();
    if (!AuthTicks::EditAllowed(grdPage->ColKey(col), lock)) cancel = true;
}

// Date columns never get the grid's own editor: the edit is cancelled and dtPick is laid over the
// cell instead. Such an edit therefore ends in dtPick_Commit or dtPick_Cancel.
void dlgCustomer::grdPage_StartEdit(int row, int col, bool& cancel) {
    if (grdPage->ColDataType(col) != Flex::DtDate) return;
    cancel = true;
    pickRow_ = row;
    pickCol_ = col;
    const QString text = grdPage->TextMatrix(row, col);
    const std::optional<QDateTime> date = Flex::TextAsDate(text.trimmed());
    // pickRow_ and pickCol_ already name the new cell. If the picker were still visible from an
    // earlier one, setDate would raise dateChanged and write the starting date into the new cell
    // before the user had chosen anything.
    const QSignalBlocker quiet(dtPick);
    // Text that cannot be read as a date, a blank cell included, starts the picker at today.
    dtPick->setDate(date ? date->date() : QDate::currentDate());
    // The cell's text is kept exactly as it stood, because the preview overwrites the cell and
    // both cancelling and a failed write must put it back.
    dtPick->setProperty("Tag", text);
    // Twips to pixels: a cell 3000 twips from the left and 1500 wide puts the picker at pixel 200
    // with a width of 100.
    dtPick->setGeometry(grdPage->CellLeft() / kTwipsPerPixel, grdPage->CellTop() / kTwipsPerPixel,
                        grdPage->CellWidth() / kTwipsPerPixel, grdPage->CellHeight() / kTwipsPerPixel);
    dtPick->show();
    dtPick->setFocus(Qt::OtherFocusReason);
}

// True only when the statement ran, so callers can rest the new cell text on the answer. When the
// database refuses it, the cell gets restoreText back, and the error is logged and shown; callers
// need not report it again.
bool dlgCustomer::writeCell(int row, int col, const QString& sql, const QString& restoreText) {
    if (sql.isEmpty() || !mDbAdo) return false;
    if (mDbAdo->ExecuteSql(sql, 600)) return true;
    const QString error = mDbAdo->LastErrorText();
    grdPage->SetTextMatrix(row, col, restoreText);
    mdlFile::WriteErrLog(this, QStringLiteral("grdPage_ValidateEdit"), sql, error);
    Ui::MsgBox(QStringLiteral("修改没有保存，单元格已恢复原值：") + error, Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

// The row is stored while the grid is still asking whether to accept the text, so a cell never
// keeps a value the database refused. WriteOf has three outcomes: refused cancels the edit, an
// empty statement accepts it with nothing to store, and any other statement is run.
void dlgCustomer::grdPage_ValidateEdit(int row, int col, QString& editText, const QString& comboData, bool& cancel) {
    try {
        const ListGridRules::CellWrite write =
            ListGridRules::WriteOf(mstrTableName, grdPage->ColKey(col), editText, comboData, rowId(row));
        if (write.refused) {
            cancel = true;
            return;
        }
        if (write.sql.isEmpty()) return;
        // The ID is tested first, so no statement is run for a row without a stored record.
        if (rowId(row) <= 0 || !writeCell(row, col, write.sql, grdPage->TextMatrix(row, col))) cancel = true;
    } catch (const std::exception& e) {
        // After an exception it is not known that the value was stored, so the edit is turned
        // down.
        cancel = true;
        mdlFile::WriteErrLog(this, QStringLiteral("grdPage_ValidateEdit"), QString(), e);
    }
}

void dlgCustomer::grdPage_AfterEdit(int row, int col) {
    try {
        // Only the approval columns pass the edit gate; their ticks keep one another consistent.
        const QString key = grdPage->ColKey(col);
        // @AuthNote is shut out by name, in any letter case, so editing a note leaves the ticks of
        // the row alone.
        if (ListGridRules::IsAuthColumn(key) && key.compare(QLatin1String("@AuthNote"), Qt::CaseInsensitive) != 0)
            GridAuthSel(*grdPage, key, mlngAuthState, row);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("grdPage_ValidateEdit"), QString(), e);
    }
}

// ---- the date picker

void dlgCustomer::dtPick_Commit() {
    // Hiding the picker takes its focus away, which can raise editingFinished again. The cell is
    // copied, the picker hidden and the position cleared before the focus moves, so a second call
    // ends at this test and nothing is stored twice.
    if (!dtPick->isVisible()) return;
    const int row = pickRow_, col = pickCol_;
    const QString before = dtPick->property("Tag").toString();
    dtPick->hide();
    pickRow_ = pickCol_ = -1;
    grdPage->setFocus(Qt::OtherFocusReason);
    const QString text = dtPick->date().toString(QStringLiteral("yyyy-MM-dd"));
    // Only the day is compared. With the day unchanged the old text returns as it was, including
    // its own format or a time of day that the preview had cut off, and no statement runs.
    const std::optional<QDateTime> was = Flex::TextAsDate(before.trimmed());
    if (was && was->date() == dtPick->date()) {
        grdPage->SetTextMatrix(row, col, before);
        return;
    }
    // The preview already stands in the cell, so a row without a record must get its former text
    // back here.
    const qlonglong id = rowId(row);
    if (id <= 0) {
        grdPage->SetTextMatrix(row, col, before);
        return;
    }
    // writeCell puts the old text back itself when the database refuses the date; the new text is
    // set only after a successful write.
    if (writeCell(row, col, ListGridRules::DateWriteOf(mstrTableName, grdPage->ColKey(col), dtPick->date(), id), before))
        grdPage->SetTextMatrix(row, col, text);
}

// True tells the caller that the key is used up. Every event but the press of Escape gives false
// and can go on to the picker.
bool dlgCustomer::dtPickKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
    dtPick_Cancel();
    return true;
}

// The old text goes back while pickRow_ still names the cell. The position is cleared before
// hiding, so a late dateChanged finds no cell to write to.
void dlgCustomer::dtPick_Cancel() {
    if (!dtPick->isVisible()) return;
    if (pickRow_ >= 0) grdPage->SetTextMatrix(pickRow_, pickCol_, dtPick->property("Tag").toString());
    pickRow_ = pickCol_ = -1;
    dtPick->hide();
    grdPage->setFocus(Qt::OtherFocusReason);
}

// ---- keys and mouse

void dlgCustomer::grdPage_KeyDown(int& keyCode, int shift) {
    mdlGridEx::GridEditCell(grdPage, keyCode, shift);
    grdPage_KeyDownEx(grdPage, keyCode, shift);
}

void dlgCustomer::grdPage_KeyUp(int& keyCode, int) {
    if (keyCode == Flex::VkReturn) mdlGridEx::GridKeyEnter(*grdPage, gKeyEnter);
}

void dlgCustomer::grdPage_MouseDown(int button, int, int, int) {
    if (button & Flex::ButtonRight) {
        // The list of a window opened by another window is a picker's.
        ShowPopupMenu(mfrmParent ? ListMenus::PickerGrid : ListMenus::ListGrid);
        return;
    }
    // A press in the first column marks the row; this needs an open connection and is not reached
    // by the right button.
    if (grdPage->MouseCol() == 0 && mDbAdo) mdlGridEx::GridMarkRow(*grdPage, *mDbAdo, mstrTableName);
}

// Decides whether the pointer is on the text of a link and keeps the answer in overLink_, which
// grdPage_Click relies on. Cursor, tip and click thus follow one test.
void dlgCustomer::grdPage_MouseMove(int, int, int x, int) {
    const int r = grdPage->MouseRow(), c = grdPage->MouseCol();
    if (r < 0 || c < 0) return;
    bool over = false;
    if (r >= grdPage->FixedRows() && ListGridRules::IsLinkColumn(grdPage->ColKey(c))) {
        const int textWidth = QFontMetrics(grdPage->font()).horizontalAdvance(grdPage->TextMatrix(r, c));
        // Both sides are in twips. Text 60 pixels wide reaches (60 + 2 * 4) * 15 = 1020 twips from
        // the column's left edge; the empty rest of a wide cell does not count as link.
        over = x <= grdPage->ColPos(c) + (textWidth + 2 * kLinkMargin) * kTwipsPerPixel;
    }
    if (over) {
        grdPage->viewport()->setCursor(Qt::PointingHandCursor);
        const QString tip = ListGridRules::LinkTip(grdPage->Cell(Flex::CellProp::Data, r, c).toString());
        if (!tip.isEmpty()) grdPage->setToolTip(tip);
    } else {
        grdPage->viewport()->unsetCursor();
        if (!grdPage->toolTip().isEmpty()) grdPage->setToolTip(QString());
    }
    overLink_ = over;
}

// Acts only where the last mouse move found a link. The opergcjd column is left out by its key,
// and there must be a current object.
void dlgCustomer::grdPage_Click() {
    if (!overLink_ || !mDbAdo) return;
    const int r = grdPage->MouseRow(), c = grdPage->MouseCol();
    if (r < grdPage->FixedRows() || c < 0 || grdPage->ColKey(c) == QLatin1String("opergcjd") || mlngCurObjID <= 0)
        return;
    // The property tab is loaded again only when the plan step reports success.
    if (mdlDoc::ExecPlanRecord(grdPage, *mDbAdo, mlngGridType, mlngCurObjID)) LoadProp(mcurPropPage, mlngCurObjID, true);
}

// ---- the current row

void dlgCustomer::grdPage_AfterRowColChange(int oldRow, int, int newRow, int) {
    // A move within the same row, to the header or off the grid changes no record, so it neither
    // drops the open one nor loads the tab.
    if (newRow <= 0 || newRow >= grdPage->Rows() || newRow == oldRow) return;
    try {
        // The record of the row before is not the current record any more;
        // loading the tab opens the new row's record.
        mAdoRs.reset();
        LoadCurRowProp(oldRow, newRow);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("grdPage_AfterRowColChange"), QString(), e);
    }
}
