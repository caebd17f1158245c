// The shop day in the equipment: from 固定资产 the shopkeeper opens 设备档案
// and finds the shop's register, scanner and air conditioning; 维修计划
// shows the air conditioning's repair plan with the state its next date
// gives today; 设备完好利用天数 of this month, after 重新计算完好利用天数,
// lists every unit with the month's good days of the settings.
#include "ShopDaySteps.h"
#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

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
    Require(WaitUntil([&] { return gridColumn(*grid, "Name").contains(QStringLiteral("立式空调")); }),
            QStringLiteral("设备档案 lists %1").arg(gridColumn(*grid, "Name").join(u'|')));
    for (const char* unit : {"收银机", "条码扫描枪"})
        Require(gridColumn(*grid, "Name").contains(QString::fromUtf8(unit)), QStringLiteral("设备档案 lacks %1").arg(QString::fromUtf8(unit)));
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

    // This month's good days, filled for every unit from the settings' 22.
    ClickGroup(report, QStringLiteral("设备完好利用天数"));
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(what); });
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    ChooseCellMenu(grid, 0, 1, QStringLiteral("重新计算完好利用天数"));
    Settle(100);
    ClickButton(Action(report, QStringLiteral("Find")));
    Settle(100);
    ThrowNoted();
    const QStringList units = gridColumn(*grid, "Name"), good = gridColumn(*grid, "WHDays");
    const int month = QDate::currentDate().month();
    Require(units.size() == 3 && good.count(QStringLiteral("22")) == 3 && gridColumn(*grid, "TJMonth").count(QString::number(month)) == 3,
            QStringLiteral("设备完好利用天数 shows %1 with %2").arg(units.join(u'|'), good.join(u'|')));
    Picture(QDir(day.folder).filePath(QStringLiteral("equipment-month-days.png")));
    closeEquipmentWindow(report, QStringLiteral("维修计划"));
}

}  // namespace

std::vector<Step> EquipmentSteps() {
    return {{QStringLiteral("equipment-register"), equipmentRegister}, {QStringLiteral("equipment-plans"), equipmentPlans}};
}

}  // namespace ShopDay
