// The shop day in the report window 报表统计: the user opens the sales list
// from the 销售管理 page's report list, finds it chosen in the catalogue
// with its dates, templates and condition fields, narrows it to the
// school, asks for it, and finds an option he changed kept at the next
// opening; the analyses' icon opens the second catalogue on its group.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "platform/ui/Prompt.h"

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

const QString kSalesList = QStringLiteral("销售明细表");

QWidget* openSalesList() {
    ClickWorkbench(kSalesList);
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), kSalesList);
    AwaitShown(report);
    return report;
}

QStringList treeTop(QWidget* report) {
    auto* tree = Find<QTreeWidget>(report, QStringLiteral("treeGroup"));
    QStringList top;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) top << tree->topLevelItem(i)->text(0);
    return top;
}

void salesListSetUp(Day& day) {
    QWidget* report = openSalesList();
    Require(report->windowTitle() == QStringLiteral("报表统计"), QStringLiteral("the report window is called ") + report->windowTitle());
    const QStringList groups = treeTop(report);
    Require(groups == QStringList({"库存报表", "采购报表", "销售报表", "往来报表", "资金报表", "提醒"}),
            QStringLiteral("the catalogue shows ") + groups.join(u'、'));
    auto* tree = Find<QTreeWidget>(report, QStringLiteral("treeGroup"));
    Require(tree->currentItem() && tree->currentItem()->text(0) == kSalesList,
            QStringLiteral("the sales list is not the chosen report"));
    // The last thirty days up to the end of today.
    auto* start = Find<QDateTimeEdit>(report, QStringLiteral("dtpStart0"));
    auto* end = Find<QDateTimeEdit>(report, QStringLiteral("dtpEnd0"));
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
    Click(customer);
    Settle(100);
    customer->hidePopup();
    Choose(customer, kSchool);
    Require(TextOf(customer) == kSchool, QStringLiteral("the customer field shows ") + TextOf(customer));
    Picture(QDir(day.folder).filePath(QStringLiteral("report-sales-list.png")));

    // Asked for, the report says when its result comes.
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    prompts.ThenButton(Ui::Answer::Ok);
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    ThrowNoted();
    Require(prompts.AskedTexts() == QStringList({QStringLiteral("报表[销售明细表]的查询功能将在下一版本中提供。")}),
            QStringLiteral("查询 said ") + prompts.AskedTexts().join(u'|'));

    // Another report of the tree: the purchases, with their own template.
    ClickGroup(report, QStringLiteral("进货明细表"));
    Require(templates->currentText() == QStringLiteral("进货明细表"), QStringLiteral("the purchases offer ") + templates->currentText());
    Require(Find(report, QStringLiteral("frameSQLConVender"))->isVisible(), QStringLiteral("the purchases have no supplier field"));
    CloseWindow(report);
}

void optionKeptForTheNextOpening(Day&) {
    QWidget* report = openSalesList();
    auto* fuzzy = Find<QCheckBox>(report, QStringLiteral("chkSqlLike"));
    Require(fuzzy->isChecked(), QStringLiteral("模糊查询 is off at first"));
    Click(fuzzy);
    CloseWindow(report);
    report = openSalesList();
    fuzzy = Find<QCheckBox>(report, QStringLiteral("chkSqlLike"));
    Require(!fuzzy->isChecked(), QStringLiteral("模糊查询 came back on"));
    Click(fuzzy);
    CloseWindow(report);
}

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

std::vector<Step> ReportSteps() {
    return {{QStringLiteral("report-sales-list"), salesListSetUp},
            {QStringLiteral("report-option-kept"), optionKeptForTheNextOpening},
            {QStringLiteral("report-analyses"), analysesOpenTheSecondCatalogue}};
}

}  // namespace ShopDay
