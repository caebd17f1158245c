// The day's sale on its printed form: found in 业务查找 and opened with
// 查看, previewed on the sales issue's form of ten line rows, exported as a
// workbook whose lines and total are the bill's, and a change begun in the
// form's design tab dropped again when the user says not to keep it.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/office/XlsxFile.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

namespace ShopDay {
namespace {

using namespace UserHands;

constexpr int kSalesIssue = 41;
constexpr int kFormLines = 10;  // the line rows of the shipped sales issue form

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The exported form: the rows between the column headings and 合计 are its
// line rows; the total stands beside 本单合计.
void checkWorkbook(const QString& file, const QString& code, int lines, const QString& total) {
    const auto book = Office::ReadXlsx(file);
    Require(book && !book->sheets.empty(), QStringLiteral("the exported form %1 cannot be read").arg(file));
    const Office::Worksheet& sheet = book->sheets.front();
    int headings = -1, sum = -1;
    QString printedTotal;
    bool codeShown = false;
    for (int r = 0; r < int(sheet.rows.size()); ++r) {
        bool afterLabel = false;  // the first figure after 本单合计 is the total
        for (const auto& [col, cell] : sheet.rows[size_t(r)].Cells()) {
            const QString text = cell.value.toString();
            if (text == QStringLiteral("序号")) headings = r;
            if (text == QStringLiteral("合计") && sum < 0) sum = r;
            if (text.contains(code)) codeShown = true;
            if (afterLabel && printedTotal.isEmpty() && !text.isEmpty()) printedTotal = text;
            if (text == QStringLiteral("本单合计")) afterLabel = true;
        }
    }
    Require(codeShown, QStringLiteral("the exported form does not show the bill %1").arg(code));
    Require(headings >= 0 && sum - headings - 1 == kFormLines,
            QStringLiteral("the exported form has %1 line rows, not the form's %2").arg(sum - headings - 1).arg(kFormLines));
    int filled = 0;
    for (int r = headings + 1; r < sum; ++r) filled += sheet.Text(r, 2).isEmpty() ? 0 : 1;
    Require(filled == lines, QStringLiteral("%1 of the form's rows show books, the bill has %2 lines").arg(filled).arg(lines));
    Require(QString::number(printedTotal.toDouble(), 'f', 2) == total,
            QStringLiteral("the exported form totals \"%1\", the bill %2").arg(printedTotal, total));
}

// In the design tab the bold first heading is made plain; going back to the
// preview the change is not kept, so the form's file stays as it was.
void dropADesignChange(QDialog& window, const QString& form) {
    const QByteArray before = FileBytes(form);
    auto* tabs = Find<QTabBar>(&window, QStringLiteral("tabRpt"));
    ClickTab(tabs, 1);
    auto* cells = Find<QTableWidget>(&window, QStringLiteral("designer"));
    QTableWidgetItem* heading = cells->findItems(QStringLiteral("序号"), Qt::MatchExactly).value(0);
    Require(heading != nullptr, QStringLiteral("the design tab does not show the heading 序号"));
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, Qt::NoModifier, cells->visualItemRect(heading).center());
    QAction* bold = Action(&window, QStringLiteral("Bold"));
    Require(bold->isChecked(), QStringLiteral("粗体 does not show the bold heading 序号 bold"));
    ClickButton(bold);
    Require(!bold->isChecked() && !cells->currentItem()->font().bold(), QStringLiteral("粗体 left the heading 序号 bold"));
    Ui::PromptScript prompts(NoteFailure);
    prompts.ThenButton(Ui::Answer::No);
    ClickTab(tabs, 0);
    Require(prompts.AskedTexts() == QStringList{QStringLiteral("报表已经修改,是否保存更改?")},
            QStringLiteral("leaving the design tab asked [%1]").arg(prompts.AskedTexts().join(u'|')));
    Require(FileBytes(form) == before, QStringLiteral("the form's file changed though the change was not kept"));
}

void saleOnItsForm(Day& day) {
    Require(!day.saleCode.isEmpty(), QStringLiteral("no sale of the day to print"));
    QWidget* finder = nullptr;
    QWidget* bill = OpenSaleFromFinder(day.saleCode, finder);

    const int lines = gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where BillCode=") + Sql::Text(day.saleCode)).toInt();
    const QString total = QString::number(
        gDbAdo->Scalar(QStringLiteral("Select TotalPrice From JXC_IOCK Where Code=") + Sql::Text(day.saleCode)).toDouble(), 'f', 2);
    const QString form = QDir(gDftPathRpt).filePath(QStringLiteral("单据/销售出库单.tab"));
    const QString workbook = QDir(day.folder).filePath(QStringLiteral("sale-form.xlsx"));
    InPrintPreview(bill, [&](QDialog& window, Ui::ModalScript&) {
        RequireOffTheBars(&window, QStringLiteral("the print preview"));
        Ui::PromptScript prompts(NoteFailure);
        prompts.ThenText(workbook);
        ClickButton(Action(&window, QStringLiteral("Excel")));
        Picture(QDir(day.folder).filePath(QStringLiteral("sale-form-preview.png")));
        dropADesignChange(window, form);
        ClickButton(Action(&window, QStringLiteral("Exit")));
    });
    checkWorkbook(workbook, day.saleCode, lines, total);
    CloseWindow(bill);
    CloseWindow(finder);
}

}  // namespace

void ClickTab(QTabBar* tabs, int index) {
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
    Require(WaitUntil([&] { return tabs->currentIndex() == index; }, 3000),
            QStringLiteral("a click on the tab %1 left the report window on %2").arg(tabs->tabText(index)).arg(tabs->currentIndex()));
}

QWidget* OpenSaleFromFinder(const QString& code, QWidget*& finder) {
    finder = OpenFromWorkbench(QStringLiteral("业务查找"), QStringLiteral("dlgFindOrder"));
    auto* types = Find<QComboBox>(finder, QStringLiteral("cmbType"));
    Choose(types, types->itemText(types->findData(kSalesIssue)));
    ClickButton(Action(finder, QStringLiteral("FindOrder")));
    auto* list = Find<Flex::FlexGrid>(finder, QStringLiteral("grdPage"));
    const int row = RowOf(*list, QStringLiteral("Code"), code);
    Require(row >= 0, QStringLiteral("业务查找 does not list the sale %1").arg(code));
    ClickCell(list, row, list->ColIndex(QStringLiteral("Code")));
    ChooseCellMenu(list, row, list->ColIndex(QStringLiteral("Code")), QStringLiteral("查看"));
    QWidget* bill = AwaitWindow(QStringLiteral("dlgOrder"), QStringLiteral("查看"));
    AwaitShown(bill);
    return bill;
}

std::vector<Step> PreviewSteps() { return {{QStringLiteral("sale-on-its-form"), saleOnItsForm}}; }

}  // namespace ShopDay
