// One stored sale in two bill windows: saved in the first, brought into a
// second 销售开单 by 末张, then audited in the first; the second, changed
// since, saves and is told that the bill was audited, keeps its new line,
// and the stored sale keeps its audit and its one line.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QSet>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kFortressBesieged = QStringLiteral("9787020024759");  // 围城
const QString kToLive = QStringLiteral("9787506365437");            // 活着

QSet<QWidget*> billWindows() {
    QSet<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("dlgOrder") && w->isVisible()) open.insert(w);
    return open;
}

// 销售开单 from the workbench: the bill window it opened beside those open already.
QWidget* openSaleWindow() {
    const QSet<QWidget*> before = billWindows();
    ClickWorkbench(QStringLiteral("销售开单"));
    QWidget* opened = nullptr;
    Require(WaitUntil([&] {
                for (QWidget* w : billWindows())
                    if (!before.contains(w)) opened = w;
                return opened != nullptr;
            }),
            QStringLiteral("销售开单 opened no second bill window"));
    AwaitShown(opened);
    return opened;
}

// The barcode box is reached from the lines' remark frame, where a clerk
// clicks first.
void scan(QWidget* bill, const QString& barcode) {
    Click(Find(bill, QStringLiteral("frameLineRemark")));
    ScanIntoBill(bill, barcode);
}

QString stored(const QString& column, const QString& code) {
    return gDbAdo->Scalar(QStringLiteral("Select ") + column + QStringLiteral(" From JXC_IOCK Where Code=") + Sql::Text(code))
        .toString();
}

void auditedInTheOtherWindow(Day& day) {
    QWidget* first = openSaleWindow();
    for (const auto& [field, text] : {std::pair{QStringLiteral("frameLineCustomer"), kSchool},
                                      {QStringLiteral("frameLineOutCK"), QStringLiteral("门市库")}}) {
        Fill(Find(first, field), text);
        Press(Qt::Key_Return);
    }
    scan(first, kFortressBesieged);
    const QStringList saved = ClickAnswered(first, QStringLiteral("Save"));
    Require(saved == QStringList{QStringLiteral("已经成功保存到数据库中!")},
            QStringLiteral("saving the sale said [%1]").arg(saved.join(u'|')));
    const QString code = TextOf(Find(first, QStringLiteral("txtCode")));

    // The second window, opened now and in front, shows the stored sale by 末张.
    QWidget* second = openSaleWindow();
    ClickButton(Action(second, QStringLiteral("Last")));
    Require(TextOf(Find(second, QStringLiteral("txtCode"))) == code,
            QStringLiteral("末张 shows %1, not the sale %2").arg(TextOf(Find(second, QStringLiteral("txtCode"))), code));
    // Audited in the first window, behind it.
    const QStringList audited = ClickAnswered(first, QStringLiteral("Audit"));
    Require(audited == QStringList{QStringLiteral("单据审核成功！")},
            QStringLiteral("auditing the sale said [%1]").arg(audited.join(u'|')));

    scan(second, kToLive);
    const QStringList told = ClickAnswered(second, QStringLiteral("Save"));
    const QString expected = QStringLiteral("单据已被[") + gUserName + QStringLiteral("]审核，请按刷新读取已保存的单据后再操作");
    Require(told == QStringList{expected}, QStringLiteral("saving the older window said [%1]").arg(told.join(u'|')));
    Picture(day.folder + QStringLiteral("/two-windows-audited.png"));
    const auto* grid = Find<Flex::FlexGrid>(second, QStringLiteral("grdPage"));
    Require(grid->Rows() - grid->FixedRows() == 2, QStringLiteral("the older window lost its new line"));
    Require(stored(QStringLiteral("CheckFlag"), code) == QStringLiteral("1"), QStringLiteral("the sale lost its audit"));
    Require(gDbAdo->Scalar(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where BillCode=") + Sql::Text(code)).toInt() == 1,
            QStringLiteral("the refused line was stored"));
    // 刷新 shows the stored sale: audited, with its one line.
    ClickButton(Action(second, QStringLiteral("Refresh")));
    Require(grid->Rows() - grid->FixedRows() == 1, QStringLiteral("刷新 kept the refused line"));
    // An audited bill offers 反审 where a bill to audit offers 审核.
    const QString audit = Action(second, QStringLiteral("Audit"))->text();
    Require(audit == QStringLiteral("反审"), QStringLiteral("after 刷新 the window offers [%1], not 反审").arg(audit));
    ClickButton(Action(second, QStringLiteral("Exit")));
    ClickButton(Action(first, QStringLiteral("Exit")));
    ThrowNoted();
}

}  // namespace

std::vector<Step> TwoWindowsSteps() { return {{QStringLiteral("two-windows-audit"), auditedInTheOtherWindow}}; }

}  // namespace ShopDay
