// The shop day in the equipment: from 固定资产 the shopkeeper opens 设备档案
// and finds the shop's register, scanner and air conditioning.
#include "ShopDaySteps.h"
#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

namespace ShopDay {
namespace {

using namespace UserHands;

QStringList gridColumn(const Flex::FlexGrid& grid, const char* key) {
    QStringList values;
    const int col = grid.ColIndex(QLatin1String(key));
    for (int r = grid.FixedRows(); col >= 0 && r < grid.Rows(); ++r) values << grid.TextMatrix(r, col);
    return values;
}

QWidget* shownEquipmentList() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->inherits("dlgCustomer")) return top;
    return nullptr;
}

void closeEquipmentWindow(QWidget* window, const QString& what) {
    const QPointer<QWidget> open(window);
    CloseWindow(window);
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), what + QStringLiteral(" stayed open"));
}

void equipmentRegister(Day& day) {
    ClickWorkbench(QStringLiteral("设备档案"));
    QWidget* list = nullptr;
    Require(WaitUntil([&] { return (list = shownEquipmentList()) != nullptr; }), QStringLiteral("设备档案 opened no list"));
    AwaitShown(list);
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    // Each group of the register lists its units.
    const struct {
        const char* group;
        QStringList units;
    } groups[] = {{"收银设备", {QStringLiteral("收银机"), QStringLiteral("条码扫描枪")}}, {"店面设备", {QStringLiteral("立式空调")}}};
    for (const auto& g : groups) {
        ClickGroup(list, QString::fromUtf8(g.group));
        Require(WaitUntil([&] { return gridColumn(*grid, "Name") == g.units; }),
                QStringLiteral("设备档案's %1 lists %2").arg(QString::fromUtf8(g.group), gridColumn(*grid, "Name").join(u'|')));
    }
    Picture(QDir(day.folder).filePath(QStringLiteral("equipment-register.png")));
    closeEquipmentWindow(list, QStringLiteral("设备档案"));
}

}  // namespace

std::vector<Step> EquipmentSteps() {
    return {{QStringLiteral("equipment-register"), equipmentRegister}};
}

}  // namespace ShopDay
