// The report window's panes beside the design sheet (the template overview
// and the selected cell) and the switch between preview and design.
#include "report/frmPreview.h"

#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "dialogs/dlgInput.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/Modal.h"
#include "report/PropPanes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Grid sizes here are in twips and Qt wants pixels. At 15 twips to the pixel (1440 per inch at 96
// dpi), a width of 3000 is 200 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int kPaneWidthTwips = 5000;
// Row of grdPropEx that holds the cell's hidden string. The button handler and the row height both
// rely on it, so it must follow the order of the entries CellEntries returns.
constexpr int kHiddenStringEntry = 8;

}  // namespace

void frmPreview::buildPanes() {
    elcProp = new QWidget(this);
    elcProp->setObjectName(QStringLiteral("elcProp"));
    auto* column = new QVBoxLayout(elcProp);
    column->setContentsMargins(0, 0, 0, 0);
    grdProp = new Flex::FlexGrid(elcProp);
    grdProp->setObjectName(QStringLiteral("grdProp"));
    grdPropEx = new Flex::FlexGrid(elcProp);
    grdPropEx->setObjectName(QStringLiteral("grdPropEx"));
    column->addWidget(new QLabel(QStringLiteral("报表总览信息"), elcProp));
    column->addWidget(grdProp, 1);
    column->addWidget(new QLabel(QStringLiteral("选中单元格信息"), elcProp));
    column->addWidget(grdPropEx, 1);
    for (Flex::FlexGrid* grid : {grdProp, grdPropEx}) {
        grid->SetEditable(2);  // by key and by mouse
        // Only column 2 can be edited, and only in rows for which mdlRptProp supplies an editor;
        // nullopt cancels the edit. The grid pointer is captured by value because the loop
        // variable is gone when the signal fires.
        connect(grid, &Flex::FlexGrid::BeforeEdit, this, [this, grid](int row, int col, bool& cancel) {
            const std::optional<QString> editor =
                col != 2 ? std::nullopt
                : grid == grdProp ? mdlRptProp::OverviewEditor(row)
                                  : mdlRptProp::CellEditor(row, mstrSysInfoList);
            cancel = !editor;
            if (editor) grid->SetComboList(*editor);
        });
        connect(grid, &Flex::FlexGrid::ValidateEdit, this,
                [this, grid](int row, int col, QString& text, const QString&, bool& cancel) {
                    if (col == 2) paneEdited(*grid, row, text);
                    else cancel = true;
                });
    }
    connect(grdPropEx, &Flex::FlexGrid::CellButtonClick, this, [this](int row, int) {
        if (row != kHiddenStringEntry) return;
        // Rows 1 and 2 of the pane hold the row and column of the cell on show, so the string goes
        // to that cell whatever the sheet's active cell is.
        const int r = int(Vb::Val(grdPropEx->TextMatrix(1, 2))), c = int(Vb::Val(grdPropEx->TextMatrix(2, 2)));
        dlgInput dialog(this);
        dialog.Init(24, ExcelRpt->sheet().GetCellUserString(r, c));
        Ui::ExecModal(dialog);
        // Any result but 1 leaves the sheet, the pane and mbEdited as they were.
        if (dialog.mRet != 1) return;
        const QString text = dialog.txtEditMul->toPlainText();
        ExcelRpt->sheet().SetCellUserString(r, c, r, c, text);
        grdPropEx->SetTextMatrix(row, 2, text);
        mbEdited = true;
    });
    elcProp->setVisible(false);
}

// Writes an accepted pane edit into the sheet. The text is passed by reference, so the trimming
// done for the overview pane also reaches the grid's edit; cell text is passed on with its outer
// spaces.
void frmPreview::paneEdited(Flex::FlexGrid& grid, int row, QString& text) {
    Report::Sheet& sheet = ExcelRpt->sheet();
    if (&grid == grdProp) {
        text = text.trimmed();
        mdlRptProp::ApplyOverview(sheet, row, text);
    } else {
        const int r = int(Vb::Val(grdPropEx->TextMatrix(1, 2))), c = int(Vb::Val(grdPropEx->TextMatrix(2, 2)));
        mdlRptProp::ApplyCell(sheet, r, c, row, text, mdicSysInfo);
    }
    mbEdited = true;
}

void frmPreview::LoadPropField(int row, int col) {
    try {
        const Report::Sheet& sheet = ExcelRpt->sheet();
        grdPropEx->SetWordWrap(true);
        grdPropEx->SetRowHeightMin(300);
        mdlRptProp::FillPane(*grdPropEx, mdlRptProp::CellEntries(sheet, row, col, mdicSysInfo), {300, 1500, 3000});
        // Every line of the hidden string shows.
        const QString hidden = sheet.GetCellUserString(row, col);
        // Measures the string wrapped to the 200 pixels of the value column; the height of 100000
        // is only room to grow. A blank stands in for an empty string so that the row still gets
        // the height of one line.
        const QRect text = QFontMetrics(font()).boundingRect(QRect(0, 0, 3000 / kTwipsPerPixel, 100000),
                                                             Qt::TextWordWrap, hidden.isEmpty() ? QStringLiteral(" ") : hidden);
        // Back to twips with 300 to spare: a text 40 pixels high gives 40 * 15 + 300 = 900.
        grdPropEx->SetRowHeight(kHiddenStringEntry, text.height() * kTwipsPerPixel + 300);
        mdlRptProp::FillPane(*grdProp, mdlRptProp::OverviewEntries(sheet), {500, 2000, 2000});
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(WindowName(), QStringLiteral("LoadPropField"), QString(), e);
    }
}

// Tab 0 hides the panes and tab 1 fills and shows them; any other index leaves them as they are.
void frmPreview::LoadPropDisp(int tab) {
    if (tab == 0) {
        grdPropEx->setVisible(false);
        elcProp->setVisible(false);
    } else if (tab == 1) {
        InitSys_Info();
        grdPropEx->setVisible(true);
        elcProp->setFixedWidth(kPaneWidthTwips / kTwipsPerPixel);
        elcProp->setVisible(true);
        // The panes show the current cell from the start (the first one when none is).
        LoadPropField(std::max(1, ExcelRpt->ActiveRow()), std::max(1, ExcelRpt->ActiveCol()));
    }
}

void frmPreview::tabRpt_Switch(int oldTab, int newTab) {
    try {
        if (newTab == oldTab || mstrFileName.isEmpty()) return;
        Report::Sheet& sheet = ExcelRpt->sheet();
        // The question comes up only on leaving tab 1, and only if both the window's flag and the
        // sheet itself report a change.
        if (mbEdited && oldTab == 1 && sheet.Modified()) {
            if (Ui::MsgBox(QStringLiteral("报表已经修改,是否保存更改?"), Ui::Buttons::YesNo, Ui::Icon::Question) == Ui::Answer::Yes) {
                saveTemplate();
            } else if (!mvRptBuf.isEmpty()) {
                // Answering no puts back the template held in mvRptBuf. With an empty buffer there
                // is nothing to go back to, so the edits and the flag stay.
                sheet.LoadFromBuffer(mvRptBuf);
                mbEdited = false;
            }
        }
        // Runs after the save or reload, so that the new tab is built from the sheet as the user
        // left it. The panes come last and read the resulting sheet; an exception in an earlier
        // step skips them and is logged.
        AdjustRptChange(newTab);
        PrintPreviewEx(newTab);
        LoadPropDisp(newTab);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(WindowName(), QStringLiteral("tabRpt_Switch"), QString(), e);
    }
}
