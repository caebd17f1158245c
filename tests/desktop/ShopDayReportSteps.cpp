// The shop day in the report window 报表统计: the user opens the sales list
// from the 销售管理 page's report list, finds it chosen in the catalogue
// with its dates, templates and condition fields, narrows it to the
// school, asks for September and finds its sales with their total, finds an
// option he changed kept at the next opening and the books' ranking drawn
// as a pie; the analyses' icon opens the second catalogue on its group.
// He takes today's sales with the query button's 当日报表 and prints
// September's through the list's template with the shop's name and period.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/VbConvert.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"

#include <QChart>
#include <QChartView>
#include <QLegendMarker>
#include <QPieSeries>
#include <QTabBar>
#include <QTabWidget>

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

namespace ShopDay {
namespace {

using namespace UserHands;

// The same text is the workbench entry that opens the report, the tree item expected to be current
// and the name of the template expected to be chosen, so the steps here fail if one of the three
// is worded differently.
const QString kSalesList = QStringLiteral("销售明细表");

// Waits for the window to be shown before handing it back, so callers can read and click its
// fields at once. The caller has to close it with CloseWindow.
QWidget* openSalesList() {
    ClickWorkbench(kSalesList);
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), kSalesList);
    AwaitShown(report);
    return report;
}

// Reads the top level of the catalogue tree from top to bottom and leaves child reports out, so
// the result can be compared as a list, order included.
QStringList treeTop(QWidget* report) {
    auto* tree = Find<QTreeWidget>(report, QStringLiteral("treeGroup"));
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) top << tree->topLevelItem(i)->text(0);
    return top;
}

// Checks the window as it opens before touching a field, because the defaults (dates, template,
// subtotals) can't be told from entered values later. The customer is chosen before the dates are
// filled and the query run, so the rows checked afterwards are the school's.
void salesListSetUp(Day& day) {
    QWidget* report = openSalesList();
    Require(report->windowTitle() == QStringLiteral("报表统计"), QStringLiteral("the report window is called ") + report->windowTitle());
    const QStringList groups = treeTop(report);
    // The comparison is exact: a group added, renamed or moved in the catalogue fails here, and
    // the message lists what was shown.
    Require(groups == QStringList({"库存报表", "采购报表", "销售报表", "往来报表", "资金报表", "提醒", "设备报表"}),
            QStringLiteral("the catalogue shows ") + groups.join(u'、'));
    auto* tree = Find<QTreeWidget>(report, QStringLiteral("treeGroup"));
    Require(tree->currentItem() && tree->currentItem()->text(0) == kSalesList,
            QStringLiteral("the sales list is not the chosen report"));
    // The last thirty days up to the end of today.
    auto* start = Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0"));
    auto* end = Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0"));
    // Thirty days are counted back from the current date, so a run on 30 September expects 31
    // August as the start. The end is compared by date and time, since a day ending at midnight
    // would leave out its own sales.
    Require(start->isVisible() && start->date() == QDate::currentDate().addDays(-30),
            QStringLiteral("the sales list starts at ") + start->text());
    Require(end->date() == QDate::currentDate() && end->time() == QTime(23, 59, 59),
            QStringLiteral("the sales list ends at ") + end->text());
    auto* templates = Find<QComboBox>(report, QStringLiteral("cmbFile"));
    Require(templates->count() == 2 && templates->currentText() == kSalesList,
            QStringLiteral("the sales list offers %1 templates, %2 chosen").arg(templates->count()).arg(templates->currentText()));
    Require(Find<QCheckBox>(report, QStringLiteral("chkShowXJ"))->isChecked(), QStringLiteral("the sales list shows no subtotals"));

    // The customer field lists the shop's customers once it is clicked.
    auto* customer = Find<QComboBox>(report, QStringLiteral("frameSQLConCustomer"));
    // The click has to come before the choice because it fills the list. The popup it opens is
    // hidden again so that Choose starts from a closed box.
    Click(customer);
    Settle(100);
    customer->hidePopup();
    Choose(customer, kSchool);
    Require(TextOf(customer) == kSchool, QStringLiteral("the customer field shows ") + TextOf(customer));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-sales-list.png")));

    // Asked for September, the school's two sales lines of 20 September
    // and their total.
    FillDate(start, QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    FillDate(end, QDateTime(QDate(2026, 9, 30), QTime(23, 59, 59)));
    // The script stands before the click so that a message box raised by the query is noted rather
    // than left waiting for an answer. ThrowNoted then turns the note into a failure before the
    // grid is read.
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    ThrowNoted();
    auto* grid = Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    const int bill = grid->ColIndex(QStringLiteral("BillCode")), sum = grid->ColIndex(QStringLiteral("SumP"));
    QStringList lines;
    // Each row becomes "bill=sum", the total row included, so a failure message can show the whole
    // result. The "=" also ends the bill number in the filter below: XS20260920001= does not match
    // a longer number that begins the same way.
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        lines << grid->TextMatrix(r, bill) + u'=' + grid->TextMatrix(r, sum);
    Require(lines.filter(QStringLiteral("XS20260920001=")).size() == 2, QStringLiteral("the September sales show ") + lines.join(u'|'));
    // The total is expected in the last row with its label in column 1. Its sum is compared as a
    // number through Vb::Val, so a cell reading 537.00 still equals 537.
    Require(grid->TextMatrix(grid->Rows() - 1, 1) == QStringLiteral("合计：") &&
                Vb::Val(grid->TextMatrix(grid->Rows() - 1, sum)) == 537,
            QStringLiteral("the September total reads ") + lines.join(u'|'));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-sales-list-run.png")));

    // Another report of the tree: the purchases, with their own template.
    ClickGroup(report, QStringLiteral("进货明细表"));
    // The template box found at the start is read again after the change of report, so this relies
    // on the window refilling that widget and not replacing it.
    Require(templates->currentText() == QStringLiteral("进货明细表"), QStringLiteral("the purchases offer ") + templates->currentText());
    Require(Find(report, QStringLiteral("frameSQLConVender"))->isVisible(), QStringLiteral("the purchases have no supplier field"));
    CloseWindow(report);
}

// Turns the option off, closes the window and opens it anew to see the change kept. As the option
// outlives the window, the last click turns it on again; without it the first check here would
// fail on a later run over the same settings.
void optionKeptForTheNextOpening(Day&) {
    QWidget* report = openSalesList();
    auto* fuzzy = Find<QCheckBox>(report, QStringLiteral("chkSqlLike"));
    Require(fuzzy->isChecked(), QStringLiteral("模糊查询 is off at first"));
    Click(fuzzy);
    CloseWindow(report);
    report = openSalesList();
    // The check box belongs to the window just opened, so it is looked up again; the pointer from
    // the first opening must not be used after that window was closed.
    fuzzy = Find<QCheckBox>(report, QStringLiteral("chkSqlLike"));
    Require(!fuzzy->isChecked(), QStringLiteral("模糊查询 came back on"));
    Click(fuzzy);
    CloseWindow(report);
}

// The ranking of the books sold, as a pie of the quantities.
void rankingPie(Day& day) {
    QWidget* report = openSalesList();
    ClickGroup(report, QStringLiteral("图书销售排行"));
    // The ranking takes its period from the date fields numbered 2, not from the pair numbered 0
    // that the sales list uses.
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpStart2")), QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    FillDate(Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd2")), QDateTime(QDate(2026, 9, 30), QTime(23, 59, 59)));
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    auto* tabs = Find<QTabWidget>(report, QStringLiteral("tabRpt"));
    Require(tabs->tabBar()->isVisible(), QStringLiteral("the ranking shows no tab for its chart"));
    // The chart is on the first tab, and it is brought to the front before the chart view is
    // searched for and pictured.
    ClickTab(tabs->tabBar(), 0);
    Settle(100);
    auto* view = Find(report, QStringLiteral("msChartRpt"))->findChild<QChartView*>();
    Require(view && !view->chart()->series().isEmpty(), QStringLiteral("the ranking draws no pie"));
    QStringList legend;
    for (const QLegendMarker* m : view->chart()->legend()->markers()) legend << m->label();
    // 围城 8 and the other book 5 of the school's sale.
    Require(legend.contains(QStringLiteral("1. 围城[8]")), QStringLiteral("the pie's legend reads ") + legend.join(u'|'));
    auto* pie = qobject_cast<QPieSeries*>(view->chart()->series().first());
    // The share follows from the quantities: 8 of 8 + 5 = 13 books is 61.54 percent. The first
    // slice is expected to be the largest, in line with rank 1 in the legend.
    Require(pie->slices().first()->label() == QStringLiteral("61.54%"),
            QStringLiteral("the largest slice reads ") + pie->slices().first()->label());
    Picture(QDir(day.folder).filePath(QStringLiteral("report-ranking-pie.png")));
    CloseWindow(report);
}

// The preset is checked by the dates it leaves in the fields. Those are today's, so September is
// filled in and queried again before printing; otherwise the preview would lack the bill and total
// looked for at the end.
void salesListPresetAndPrint(Day& day) {
    QWidget* report = openSalesList();
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ChooseButtonMenu(report, QStringLiteral("Find"), QStringLiteral("当日报表"));
    Settle(100);
    ThrowNoted();
    auto* start = Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0"));
    auto* end = Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0"));
    const QDate today = QDate::currentDate();
    Require(start->dateTime() == QDateTime(today, QTime(0, 0)) && end->dateTime() == QDateTime(today, QTime(23, 59, 59)),
            QStringLiteral("当日报表 runs from %1 to %2").arg(start->text(), end->text()));

    FillDate(start, QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    FillDate(end, QDateTime(QDate(2026, 9, 30), QTime(23, 59, 59)));
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    QString printed;
    Ui::ModalScript preview([](const QString& what) { NoteFailure(what); });
    // The handler is set up before the click on PrintPreview because it has to act while the
    // preview is open. It copies the text of the cells on all pages, takes the picture and then
    // rejects the dialog, which lets the click return.
    preview.Then(QStringLiteral("frmPreview"), [&](QDialog& window) {
        for (const auto& page : static_cast<frmPreview&>(window).Pages())
            for (const auto& cell : page.cells) printed += cell.text + u'|';
        Picture(QDir(day.folder).filePath(QStringLiteral("report-sales-list-preview.png")));
        window.reject();
    });
    ClickButton(Action(report, QStringLiteral("PrintPreview")));
    Settle(100);
    ThrowNoted();
    Require(preview.Pending() == 0, QStringLiteral("打印 opened no preview"));
    // The wanted texts cover the shop's name, both ends of the period as printed, one bill number
    // and the total. On a miss the message quotes the first 300 characters of what was printed.
    for (const QString& wanted : {QStringLiteral("晨光书店"), QStringLiteral("2026-09-01 00:00:00"),
                                  QStringLiteral("2026-09-30 23:59:59"), QStringLiteral("XS20260920001"),
                                  QStringLiteral("537.00")})
        Require(printed.contains(wanted), QStringLiteral("the printed sales list lacks %1: %2").arg(wanted, printed.left(300)));
    CloseWindow(report);
}

// Reaches the same window class as the sales list through another icon, so the group names are
// what tell the two catalogues apart.
void analysesOpenTheSecondCatalogue(Day&) {
    QWidget* report = OpenFromWorkbench(QStringLiteral("销售分析"), QStringLiteral("frmReport"));
    const QStringList groups = treeTop(report);
    Require(groups == QStringList({"采购分析", "销售分析", "仓库分析", "往来分析"}),
            QStringLiteral("the analyses show ") + groups.join(u'、'));
    ClickGroup(report, QStringLiteral("客户销售汇总"));
    Require(Find(report, QStringLiteral("dtpStart0"))->isVisible(), QStringLiteral("客户销售汇总 shows no dates"));
    CloseWindow(report);
}

}  // namespace

// Each step opens its own report window and closes it at the end, so none of them needs a window
// left by the one before.
std::vector<Step> ReportSteps() {
    return {{QStringLiteral("report-sales-list"), salesListSetUp},
            {QStringLiteral("report-option-kept"), optionKeptForTheNextOpening},
            {QStringLiteral("report-ranking-pie"), rankingPie},
            {QStringLiteral("report-preset-print"), salesListPresetAndPrint},
            {QStringLiteral("report-analyses"), analysesOpenTheSecondCatalogue}};
}

}  // namespace ShopDay
