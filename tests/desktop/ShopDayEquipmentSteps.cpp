// The shop day in the equipment: from 固定资产 the shopkeeper opens 设备档案
// and finds the shop's register, scanner and air conditioning; 维修计划
// shows the air conditioning's repair plan with the state its next date
// gives today.
#include "ShopDaySteps.h"
#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QApplication>
#include <QDate>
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

// The state a plan due on the date has today, as the shop reads its plans.
QString planStateOn(const QDate& due) {
    const qint64 days = QDate::currentDate().daysTo(due);
    if (days < 0) return QStringLiteral("已过期计划");
    if (days == 0) return QStringLiteral("今日计划");
    if (days == 1) return QStringLiteral("明日计划");
    if (days <= 30) return QStringLiteral("30日内计划");
    return QStringLiteral("更长时间计划");
}

void equipmentPlans(Day& day) {
    ClickWorkbench(QStringLiteral("维修计划"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("维修计划"));
    AwaitShown(report);
    auto* grid = Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    Require(WaitUntil([&] { return gridColumn(*grid, "Name").contains(QStringLiteral("空调检修")); }),
            QStringLiteral("维修计划 opens on %1").arg(gridColumn(*grid, "Name").join(u'|')));
    const int row = int(gridColumn(*grid, "Name").indexOf(QStringLiteral("空调检修")));
    const QDate due = QDate::fromString(gridColumn(*grid, "DateN").at(row).left(10), QStringLiteral("yyyy-MM-dd"));
    Require(gridColumn(*grid, "SBName").at(row) == QStringLiteral("立式空调") && gridColumn(*grid, "StateText").at(row) == planStateOn(due),
            QStringLiteral("空调检修 due %1 shows %2 for %3").arg(due.toString(Qt::ISODate), gridColumn(*grid, "StateText").at(row),
                                                             gridColumn(*grid, "SBName").at(row)));
    Picture(QDir(day.folder).filePath(QStringLiteral("equipment-plans.png")));

    closeEquipmentWindow(report, QStringLiteral("维修计划"));
}

}  // namespace

std::vector<Step> EquipmentSteps() {
    return {{QStringLiteral("equipment-register"), equipmentRegister}, {QStringLiteral("equipment-plans"), equipmentPlans}};
}

}  // namespace ShopDay
