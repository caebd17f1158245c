// The shop day at the supplier list's query bar: the user picks the name as
// the query field, types part of a name and presses 查询.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "platform/flexgrid/FlexGrid.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>

namespace ShopDay {

QStringList ListedNames(QWidget* list) {
    auto* grid = UserHands::Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int name = grid->ColIndex(QStringLiteral("Name"));
    UserHands::Require(name >= 0, list->windowTitle() + QStringLiteral(" has no name column"));
    QStringList names;
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) names << grid->TextMatrix(r, name);
    return names;
}

namespace {

using namespace UserHands;

// The supplier list the workbench icon opens.
QWidget* openSupplierList() {
    QWidget* list = OpenFromWorkbench(QStringLiteral("供应商"), QStringLiteral("dlgCustomer"));
    return list;
}

void searchSuppliersByName(Day& day) {
    QWidget* list = openSupplierList();
    Choose(Find<QComboBox>(list, QStringLiteral("cmbField")), QStringLiteral("供应商名称"));
    Fill(Find<QComboBox>(list, QStringLiteral("cmbValue"))->lineEdit(), QStringLiteral("浙江"));
    // 查询 at the end of the query bar (the property tabs have a 查看 of the same key).
    ClickButton(Action(Find(list, QStringLiteral("tbrTop2")), QStringLiteral("Find")));
    Settle(200);
    ThrowNoted();
    const QStringList names = ListedNames(list);
    Require(names.size() == 4 && names.filter(QStringLiteral("浙江")).size() == 4,
            QStringLiteral("查询 浙江 listed: %1").arg(names.join(QStringLiteral("、"))));
    Picture(QDir(day.folder).filePath(QStringLiteral("supplier-search.png")));
    const QPointer<QWidget> open(list);
    ClickButton(Action(list, QStringLiteral("Exit")));
    Require(WaitUntil([&] { return !open || !open->isVisible(); }, 3000), QStringLiteral("供应商资料 stayed open"));
}

}  // namespace

std::vector<Step> QuerySteps() { return {{QStringLiteral("supplier-search"), searchSuppliersByName}}; }

}  // namespace ShopDay
