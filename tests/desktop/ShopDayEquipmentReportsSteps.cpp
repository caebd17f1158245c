// The shop day in the equipment reports: 维修计划 from 固定资产 shows the air
// conditioning's repair plan with the state its next date gives today; from
// 设备报表 the shopkeeper opens 设备完好利用天数, picks this month and runs
// 重新计算完好利用天数, which gives every unit without the month's figures the
// month's good and standard days of the shop's settings.
#include "ShopDaySteps.h"
#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QMap>
#include <QPointer>

namespace ShopDay {
namespace {

using namespace UserHands;

QStringList reportColumn(const Flex::FlexGrid& grid, const char* key) {
    QStringList values;
    const int col = grid.ColIndex(QLatin1String(key));
    for (int r = grid.FixedRows(); col >= 0 && r < grid.Rows(); ++r) values << grid.TextMatrix(r, col);
    return values;
}

void closeReport(QWidget* window, const QString& what) {
    const QPointer<QWidget> open(window);
    CloseWindow(window);
    Require(WaitUntil([&] { return !open || !open->isVisible(); }), what + QStringLiteral(" stayed open"));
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
    Require(WaitUntil([&] { return reportColumn(*grid, "Name").contains(QStringLiteral("空调检修")); }),
            QStringLiteral("维修计划 opens on %1").arg(reportColumn(*grid, "Name").join(u'|')));
    const int row = int(reportColumn(*grid, "Name").indexOf(QStringLiteral("空调检修")));
    const QDate due = QDate::fromString(reportColumn(*grid, "DateN").at(row).left(10), QStringLiteral("yyyy-MM-dd"));
    Require(reportColumn(*grid, "SBName").at(row) == QStringLiteral("立式空调") && reportColumn(*grid, "StateText").at(row) == planStateOn(due),
            QStringLiteral("空调检修 due %1 shows %2 for %3").arg(due.toString(Qt::ISODate), reportColumn(*grid, "StateText").at(row),
                                                             reportColumn(*grid, "SBName").at(row)));
    Picture(QDir(day.folder).filePath(QStringLiteral("equipment-plans.png")));
    closeReport(report, QStringLiteral("维修计划"));
}

// A setting of 系统选项 as the shop keeps it.
int setting(const char* code) {
    return int(Vb::Val(gDbAdo->Scalar(QStringLiteral("Select [Value] From Pub_ParmSet Where Code='%1'").arg(QLatin1String(code))).toString()));
}

// The good days (WHDays) of each unit's row of the month, by unit code.
QMap<QString, double> monthRows(int year, int month) {
    QMap<QString, double> rows;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(
        QStringLiteral("Select E.Code, T.WHDays From Equip_TJD T Inner Join EquipMent E On E.ID=T.ObjID Where T.TJYear=%1 And T.TJMonth=%2")
            .arg(year).arg(month));
    for (; rs && !rs->IsEOF(); rs->MoveNext()) rows[rs->Value(0).toString()] = rs->Value(1).toDouble();
    return rows;
}

void goodDaysOfTheMonth(Day& day) {
    ClickWorkbench(QStringLiteral("设备报表"));
    QWidget* report = AwaitWindow(QStringLiteral("frmReport"), QStringLiteral("设备报表"));
    AwaitShown(report);
    ClickGroup(report, QStringLiteral("设备完好利用天数"));
    const QDate today = QDate::currentDate();
    Require(TextOf(Find(report, QStringLiteral("txtYear1"))) == QString::number(today.year()),
            QStringLiteral("设备完好利用天数 opens on the year %1").arg(TextOf(Find(report, QStringLiteral("txtYear1")))));
    Choose(Find<QComboBox>(report, QStringLiteral("cmbPeriod1")), QStringLiteral("%1月").arg(today.month()));

    // What the shop expects: the units that had the month's figures keep
    // them, the others get the month's good days of 系统选项.
    const QMap<QString, double> before = monthRows(today.year(), today.month());
    const int goodDays = setting("UseZRDaysWH") != 0 ? today.daysInMonth() : setting("WHDays");
    QMap<QString, double> expected;
    const RecordsetPtr units = gDbAdo->OpenRecordset(QStringLiteral("Select Code From EquipMent"));
    for (; units && !units->IsEOF(); units->MoveNext()) {
        const QString code = units->Value(0).toString();
        expected[code] = before.contains(code) ? before.value(code) : goodDays;
    }
    Require(expected.size() > before.size(), QStringLiteral("every unit already has this month's figures"));

    auto* grid = Find<Flex::FlexGrid>(report, QStringLiteral("grdPage"));
    ChooseMenuAt(grid, grid->viewport(), grid->viewport()->rect().center(), QStringLiteral("重新计算完好利用天数"));
    const auto shown = [&] {
        QMap<QString, double> rows;
        const QStringList codes = reportColumn(*grid, "Code"), days = reportColumn(*grid, "WHDays"), months = reportColumn(*grid, "TJMonth");
        for (qsizetype i = 0; i < codes.size(); ++i)
            if (Vb::Val(months.at(i)) == today.month()) rows[codes.at(i)] = Vb::Val(days.at(i));
        return rows;
    };
    Require(WaitUntil([&] { return shown() == expected; }),
            QStringLiteral("设备完好利用天数 shows %1 units of the month, %2 expected with %3 good days")
                .arg(shown().size()).arg(expected.size()).arg(goodDays));
    Require(monthRows(today.year(), today.month()) == expected, QStringLiteral("the month's stored figures differ from the screen"));
    Picture(QDir(day.folder).filePath(QStringLiteral("equipment-good-days.png")));
    closeReport(report, QStringLiteral("设备完好利用天数"));
}

}  // namespace

std::vector<Step> EquipmentReportsSteps() {
    return {{QStringLiteral("equipment-plans"), equipmentPlans}, {QStringLiteral("equipment-good-days"), goodDaysOfTheMonth}};
}

}  // namespace ShopDay
