// The shop day in the supplier list's pop-up menu: the user right-clicks a
// supplier, looks at the list's column settings, then numbers the rows in
// the order the list shows them.
#include "ShopDaySteps.h"
#include "UserHands.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTreeWidget>

namespace ShopDay {
namespace {

using namespace UserHands;

// The visible top-level window of the class with the title, or null.
QWidget* shownTopLevel(const char* className, const QString& title) {
    // Hidden windows are skipped, and an empty title accepts any window of the class or of one
    // derived from it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits(className) && (title.isEmpty() || top->windowTitle() == title)) return top;
    return nullptr;
}

QWidget* awaitTopLevel(const char* className, const QString& title) {
    QWidget* found = nullptr;
    // The condition stores each look's result in found, so once Require passes it holds the window
    // that ended the wait.
    Require(WaitUntil([&] { return (found = shownTopLevel(className, title)) != nullptr; }),
            QStringLiteral("no window %1 %2 came up").arg(QLatin1String(className), title));
    AwaitShown(found);
    return found;
}

void supplierMenu(Day& day) {
    ClickWorkbench(QStringLiteral("供应商"));
    // The title is needed because the customer and member lists are dlgCustomer windows too.
    QWidget* list = awaitTopLevel("dlgCustomer", QStringLiteral("供应商资料"));
    // The distributors' group lists its suppliers.
    auto* tree = Find<QTreeWidget>(list, QStringLiteral("treeGroup"));
    const QList<QTreeWidgetItem*> groups = tree->findItems(QStringLiteral("发行商"), Qt::MatchExactly | Qt::MatchRecursive);
    // No match and several matches both stop the step, so first() below has exactly one group to
    // return.
    Require(groups.size() == 1, QStringLiteral("the supplier groups lack 发行商"));
    // visualItemRect gives viewport coordinates, hence the click goes to the viewport and not to
    // the tree itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(groups.first()).center());
    Settle(200);
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int first = grid->FixedRows(), idCol = grid->ColIndex(QStringLiteral("ID"));
    const int nameCol = grid->ColIndex(QStringLiteral("Name"));
    // Two rows are the least that will do: the first menu is opened on the second supplier, and an
    // order cannot be checked on one row.
    Require(grid->Rows() - first >= 2 && idCol >= 0 && nameCol >= 0, QStringLiteral("发行商 lists fewer than two suppliers"));

    ChooseCellMenu(grid, first + 1, nameCol, QStringLiteral("显示隐藏列"));
    QWidget* settings = awaitTopLevel("dlgGridSet", {});
    Picture(QDir(day.folder).filePath(QStringLiteral("supplier-columns.png")));
    // A window that deletes itself on closing turns the QPointer null, where a plain pointer would
    // dangle; gone and hidden both count as closed.
    const QPointer<QWidget> open(settings);
    ClickButton(Action(settings, QStringLiteral("Cancel")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), QStringLiteral("表格设置 stayed open after 取消"));

    // 按照当前排序生产新序号: each supplier's order number becomes its row.
    ChooseCellMenu(grid, first, nameCol, QStringLiteral("按照当前排序生产新序号"));
    for (int r = first; r < grid->Rows(); ++r) {
        const QString id = grid->TextMatrix(r, idCol);
        // Read from the database rather than the grid, to prove the numbers were stored. A null
        // order number becomes 0, which no row expects.
        const int orderNo = gDbAdo->Scalar(QStringLiteral("Select OrderNo From Pub_Vender Where ID=") + id).toInt();
        // Numbers start at 1 below the fixed rows: with one fixed row, grid row 3 must hold 3 - 1
        // + 1 = 3.
        Require(orderNo == r - first + 1,
                QStringLiteral("supplier %1 in row %2 has the order number %3").arg(id).arg(r - first + 1).arg(orderNo));
    }
    Picture(QDir(day.folder).filePath(QStringLiteral("supplier-order.png")));
    const QPointer<QWidget> shown(list);
    ClickButton(Action(list, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !shown || !shown->isVisible(); }), QStringLiteral("供应商资料 stayed open after 退出"));
}

}  // namespace

std::vector<Step> MenuSteps() { return {{QStringLiteral("supplier-menu"), supplierMenu}}; }

}  // namespace ShopDay
