// The shop day at a customer's property tabs: the school the day's sale
// went to shows that sale among its bills, and the clerk notes a remark
// on the school that is kept.
#include "ShopDaySteps.h"
#include "UserHands.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QAction>
#include <QDir>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kRemark = QStringLiteral("寒假前送齐下学期教辅");

// Needs day.saleCode, so the step that makes the day's sale must have run before. The remark typed
// here replaces the school's old one and stays.
void schoolTabs(Day& day) {
    QWidget* list = OpenSchoolInCustomerList();
    ClickPropTab(list, QStringLiteral("销售单据"));
    auto* bills = Find<Flex::FlexGrid>(list, QStringLiteral("grdProp"));
    Require(RowOf(*bills, QStringLiteral("Code"), day.saleCode) >= 0,
            QStringLiteral("the bills tab of %1 does not show the day's sales issue %2").arg(kSchool, day.saleCode));
    Picture(QDir(day.folder).filePath(QStringLiteral("customer-bills-tab.png")));

    ClickPropTab(list, QStringLiteral("备注"));
    auto* remark = Find<QTextEdit>(list, QStringLiteral("rtfProp"));
    // The click gives the box the keyboard focus; without it the keys below would go elsewhere.
    Click(remark->viewport());
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(kRemark);
    Require(remark->toPlainText() == kRemark, QStringLiteral("the remark box shows \"%1\"").arg(remark->toPlainText()));
    ClickButton(Action(list, QStringLiteral("保存修改")));
    Settle(100);
    ThrowNoted();
    // Read from the database and not from the box, which would show the typed text even if nothing
    // had been saved.
    const QString stored = gDbAdo->Scalar(QStringLiteral("Select Remark From Pub_Customer Where Name='文三路小学'")).toString();
    Require(stored == kRemark, QStringLiteral("the remark of %1 is stored as \"%2\"").arg(kSchool, stored));
    CloseWindow(list);
}

}  // namespace

// Takes the first tab with exactly this caption; the loop stops once tab is set, and -1 means none
// was found. Returning normally means the tab is the current one and no failure was noted, so
// callers can read its page at once.
void ClickPropTab(QWidget* window, const QString& caption) {
    auto* strip = Find<QTabBar>(window, QStringLiteral("TabPropEx"));
    int tab = -1;
    for (int i = 0; i < strip->count() && tab < 0; ++i)
        if (strip->tabText(i) == caption) tab = i;
    Require(tab >= 0, QStringLiteral("the property tabs offer no %1").arg(caption));
    // tabRect is in the strip's own coordinates, as mouseClick expects for the widget it is given.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(tab).center());
    Settle(200);
    // Finding a caption does not prove the tab can be clicked, so the choice itself is checked.
    Require(strip->currentIndex() == tab, QStringLiteral("a click on %1 did not choose it").arg(caption));
    ThrowNoted();
}

std::vector<Step> TabSteps() { return {{QStringLiteral("customer-tabs"), schoolTabs}}; }

}  // namespace ShopDay
