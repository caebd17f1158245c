// The shop day with the assets: from 固定资产 the shopkeeper opens 设备出库单,
// finds the approved issue to the new counter, selects both its lines and
// prints them: one form with the new serial code, the register's 3,200 and
// the two scanners' 560; a reprint of one line shows the same code. In
// 设备报表, 固定资产登记 lists the year's receipts and issues with the
// balance after each.
#include "ShopDaySteps.h"
#include "UserHands.h"

#include "core/VbConvert.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/flexgrid/FlexTypes.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kIssue = QStringLiteral("SBCK0002");

// A click with Ctrl held on a visible cell adds its row to the selection.
void ctrlClickCell(Flex::FlexGrid* grid, int row, int col) {
    // The grid gives positions and sizes in twips while the mouse event takes viewport pixels, so
    // start and half width are converted before they are added. Nothing scrolls here, so the cell
    // must already be in sight.
    const QPoint at(Flex::TwipsToPixels(grid->ColPos(col)) + Flex::TwipsToPixels(grid->ColWidth(col)) / 2,
                    Flex::TwipsToPixels(grid->RowPos(row)) + Flex::TwipsToPixels(grid->RowHeight(row)) / 2);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    Settle();
}

// 打印 of the lines' toolbar: confirmed, its preview saved as PDF and left.
QString printLines(QDialog& form, Ui::PromptScript& prompts, Ui::ModalScript& windows, const QString& pdf,
                   const QString& picture) {
    // The preview's answer is queued before 打印 is clicked, since the preview opens and must be
    // answered while that click is still running.
    windows.Then(QStringLiteral("frmPreview"), Guarded([&](QDialog& preview) {
        // Queued only once the preview is open, so the path stands behind the Ok that confirms the
        // printing and answers the file prompt of Pdf.
        prompts.ThenText(pdf);
        ClickButton(Action(&preview, QStringLiteral("Pdf")));
        if (!picture.isEmpty()) Picture(picture);
        ClickButton(Action(&preview, QStringLiteral("Exit")));
    }));
    prompts.ThenButton(Ui::Answer::Ok);
    ClickButton(Action(Find<QToolBar>(&form, QStringLiteral("tbrProp")), QStringLiteral("Print")));
    Require(windows.Pending() == 0, QStringLiteral("打印 of the lines opened no print preview"));
    // Checks that fail inside a scripted answer are only noted there; they are raised here, before
    // the PDF is read.
    ThrowNoted();
    return PdfText(pdf);
}

// Both prints run inside the answer to the entry dialog, which fills code, printed and reprinted
// by reference; the PDF texts are checked after the dialog has closed.
void issuePrinted(Day& day) {
    QWidget* list = OpenFromWorkbench(QStringLiteral("设备出库单"), QStringLiteral("dlgCustomer"));
    auto* bills = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int bill = RowOf(*bills, QStringLiteral("Code"), kIssue);
    // Any row above the first data row counts as not found, whether a heading row or a negative
    // result.
    Require(bill >= bills->FixedRows(), QStringLiteral("设备出库单 does not list %1").arg(kIssue));
    ClickCell(bills, bill, bills->ColIndex(QStringLiteral("Code")));

    const QString first = QDir(day.folder).filePath(QStringLiteral("asset-issue.pdf")),
                  again = QDir(day.folder).filePath(QStringLiteral("asset-issue-reprint.pdf"));
    QString code, printed, reprinted;
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    // One script serves the entry dialog and the previews opened from it. The Pending check in
    // printLines therefore relies on the dialog's own entry being used up before its answer runs.
    Ui::ModalScript windows([](const QString& what) { NoteFailure(what); });
    windows.Then(QStringLiteral("dlgInputEx"), Guarded([&](QDialog& form) {
        auto* tabs = Find<QTabWidget>(&form, QStringLiteral("TabProp"));
        ClickTab(tabs->tabBar(), 0);
        auto* lines = Find<Flex::FlexGrid>(&form, QStringLiteral("grdPage"));
        const int top = lines->FixedRows(), name = lines->ColIndex(QStringLiteral("Name"));
        Require(lines->Rows() - top == 2, QStringLiteral("%1 shows %2 lines").arg(kIssue).arg(lines->Rows() - top));
        // The plain click starts a selection of one row, so the Ctrl click after it must make
        // exactly two.
        ClickCell(lines, top, name);
        ctrlClickCell(lines, top + 1, name);
        Require(lines->SelectedRows() == 2, QStringLiteral("Ctrl and a click selected %1 lines").arg(lines->SelectedRows()));
        printed = printLines(form, prompts, windows, first, QDir(day.folder).filePath(QStringLiteral("asset-issue-preview.png")));
        // Read after printing, and required to be filled: with an empty code the later search for
        // 流水码： plus the code would match the bare label.
        code = lines->TextMatrix(top, lines->ColIndex(QStringLiteral("CWCode")));
        Require(!code.isEmpty() && lines->TextMatrix(top + 1, lines->ColIndex(QStringLiteral("CWCode"))) == code,
                QStringLiteral("the printed lines carry the codes %1 and %2")
                    .arg(code, lines->TextMatrix(top + 1, lines->ColIndex(QStringLiteral("CWCode")))));
        // The scanners' line alone again.
        ClickCell(lines, top + 1, name);
        Require(lines->SelectedRows() == 1, QStringLiteral("a click left %1 lines selected").arg(lines->SelectedRows()));
        // Saved under a second name so the first PDF is not overwritten; the empty picture name
        // skips the screenshot.
        reprinted = printLines(form, prompts, windows, again, {});
        ClickButton(Action(&form, QStringLiteral("Cancel")));
    }));
    // Returns once the answer has left the dialog by Cancel, so the three strings are set from
    // here on.
    ClickButton(Action(list, QStringLiteral("Edit")));
    Require(windows.Pending() == 0, QStringLiteral("修改 opened no 设备出库单"));
    ThrowNoted();
    // The register at 1 × 3,200 and the scanners at 2 × 280, 3,760 in all.
    for (const QString& figure : {QStringLiteral("流水码：") + code, QStringLiteral("收银机"), QStringLiteral("条码扫描枪"),
                                  QStringLiteral("3200.00"), QStringLiteral("560.00"), QStringLiteral("3760.00")})
        Require(printed.contains(figure), QStringLiteral("the printed issue does not show \"%1\"").arg(figure));
    // Only the scanners' line was selected for the reprint, yet 收银机 must appear too: the reprint
    // has to bring back the whole form, not the chosen line.
    for (const QString& figure : {QStringLiteral("流水码：") + code, QStringLiteral("收银机"), QStringLiteral("条码扫描枪")})
        Require(reprinted.contains(figure), QStringLiteral("the reprint does not show \"%1\"").arg(figure));
    CloseWindow(list);
}

// The register is a group of the report window that 维修计划 opens, so that window is awaited under
// the caption 维修计划 before the group is chosen.
void fixedAssetRegister(Day& day) {
    ClickWorkbench(QStringLiteral("维修计划"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("维修计划"));
    AwaitShown(report);
    ClickGroup(report, QStringLiteral("固定资产登记"));
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0")), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0")), QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    ThrowNoted();
    auto* grid = Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    const auto cell = [grid](int r, const char* key) { return grid->TextMatrix(r, grid->ColIndex(QLatin1String(key))); };
    QStringList balances;
    int subtotals = 0;
    // The last row is left out because it holds the grand total, checked separately below.
    for (int r = grid->FixedRows(); r < grid->Rows() - 1; ++r) {
        // Subtotal rows are counted and kept out of the balances; each other row becomes
        // quantity/amount, such as 2/6400.
        if (grid->TextMatrix(r, 1).startsWith(QStringLiteral("小计"))) ++subtotals;
        else balances << QString::number(Vb::Val(cell(r, "Amount3"))) + u'/' + QString::number(Vb::Val(cell(r, "SumP3")));
    }
    // Registers: 2 at 3,200 in, 1 out; scanners: 3 at 280 in, 2 out; the
    // air conditioner at 6,800: one running balance through them all.
    const QStringList want{"2/6400", "1/3200", "4/4040", "2/3480", "3/10280"};
    // Traced: 2 × 3,200 gives 2/6400, one out 1/3200, 3 × 280 in 4/4040, 2 × 280 out 2/3480, and
    // 6,800 in 3/10280. The order of rows matters, as the lists are compared whole.
    Require(balances == want && subtotals == 3, QStringLiteral("固定资产登记 runs %1 with %2 subtotals").arg(balances.join(u'|')).arg(subtotals));
    const int total = grid->Rows() - 1;
    // In is 6,400 + 840 + 6,800 = 14,040 and out is 3,200 + 560 = 3,760; their difference, 10,280,
    // is the last running balance.
    Require(grid->TextMatrix(total, 1).startsWith(QStringLiteral("合计")) && Vb::Val(cell(total, "SumP1")) == 14040 &&
                Vb::Val(cell(total, "SumP2")) == 3760,
            QStringLiteral("固定资产登记's total reads %1 in, %2 out").arg(cell(total, "SumP1"), cell(total, "SumP2")));
    Picture(QDir(day.folder).filePath(QStringLiteral("fixed-asset-register.png")));
    CloseWindow(report);
}

}  // namespace

// The name has to match the Assets entry of the area list; the step functions themselves stay
// private to the unnamed namespace.
std::vector<Step> AssetsSteps() {
    return {{QStringLiteral("asset-issue-print"), issuePrinted}, {QStringLiteral("fixed-asset-register"), fixedAssetRegister}};
}

}  // namespace ShopDay
