/*
 * Sums the running hours, the income and the costs of each unit over a period and turns them into
 * a profit report. AnlySBTJ fills three work tables of one shape, joins them by ObjID into a
 * result table and, once the run is finished, reads that table back beside the register. The sums
 * cover whatever units the condition admits; the user's group rights narrow the rows in the last
 * query. The recordset is handed over and the grid loaded only after all of this succeeded.
 */
#include "editions/EquipCostIncome.h"

#include "analysis/AnalysisFrame.h"
#include "analysis/AnalysisPeriod.h"
#include "core/DbGlobals.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "users/DataScope.h"

#include <exception>

namespace Editions {
namespace {

const QString kCostColumns = QStringLiteral("ZJF,GPSF,RYFY,RANYOU,WXF,RHYF,WXHJXF,WXCLF,RGF1,RGF2,WXJJF,QGF");

// The sum of the cost columns of a row, an empty one as 0.
QString costOfRow() {
    // Without Coalesce one Null column would make the whole sum Null, and Sum would skip the row:
    // ZJF 100 beside a Null GPSF has to count as 100.
    QStringList parts;
    for (const QString& c : kCostColumns.split(u',')) parts << QStringLiteral("Coalesce(") + c + QStringLiteral(",0)");
    return parts.join(u'+');
}

// Only the units of the groups the user may see; none when his rights
// cannot be read.
QString visibleUnits() {
    try {
        // The filter names the alias E, so it fits only a query that calls EquipMent E. An empty
        // filter leaves the report unrestricted.
        const QString groups = mdlSystem::GetGroupFilterSql(QStringLiteral("EquipMent"), QStringLiteral("E.GroupID"));
        return groups.isEmpty() ? QString() : QStringLiteral(" Where ") + groups;
    } catch (const std::exception&) {
        return QStringLiteral(" Where 1=0");
    }
}

}  // namespace

bool AnlySBTJ(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
              const QString& condition) {
    if (!gDbAdo) return false;
    mdlRpt::AnalysisRun run(*gDbAdo, QStringLiteral("AnlySBTJ"), QStringLiteral("正在进行设备统计"));
    const auto period = mdlRpt::AnalysisPeriod::Parse(startDate, endDate);
    if (!period) return run.Finish(QStringLiteral("统计期间“%1”至“%2”不是有效的日期").arg(startDate, endDate));
    // Open at both ends: from the day after the start up to before the end day.
    const auto within = [&](const QString& column) {
        // For 2024-03-01 to 2024-03-31 this gives >= 2024-03-02 and < 2024-03-31.
        return QStringLiteral(" And ") + column + QStringLiteral(">=") +
               Sql::Text(period->start.addDays(1).toString(Qt::ISODate)) + QStringLiteral(" And ") + column +
               QStringLiteral("<") + Sql::Text(period->end.toString(Qt::ISODate));
    };
    // The same condition filters Equip_Days and Equip_FY, so it may name only columns that both
    // tables have.
    const QString where = QStringLiteral(" Where 1=1") + mdlRpt::NormaliseCondition(condition);
    const QString result = run.EmptyWorkTable(QStringLiteral("Anly_SBFYTJ"));
    const QString hours = run.WorkTable(QStringLiteral("Anly_SBFYTJ"), true, QStringLiteral("1"));
    const QString income = run.WorkTable(QStringLiteral("Anly_SBFYTJ"), true, QStringLiteral("2"));
    const QString costs = run.WorkTable(QStringLiteral("Anly_SBFYTJ"), true, QStringLiteral("3"));
    run.Exec(QStringLiteral("Insert Into ") + hours + QStringLiteral(" (ObjID,LJYZHours) Select ObjID,Sum(Coalesce(LJYZHours,0)) From Equip_Days") +
             where + within(QStringLiteral("MonthN")) + QStringLiteral(" Group By ObjID"));
    run.Exec(QStringLiteral("Insert Into ") + income + QStringLiteral(" (ObjID,InMoney) Select ObjID,Sum(Coalesce(YZMoney,0)) From Equip_Days") +
             where + within(QStringLiteral("MonthN")) + QStringLiteral(" Group By ObjID"));
    // Costs are summed apart from the days: joining the raw rows of both tables would count a cost
    // once per matching day row.
    run.Exec(QStringLiteral("Insert Into ") + costs + QStringLiteral(" (ObjID,OutMoney) Select ObjID,Sum(") + costOfRow() +
             QStringLiteral(") From Equip_FY") + where + within(QStringLiteral("TJDate")) + QStringLiteral(" Group By ObjID"));
    // One row per unit that earned in the period, its hours and costs beside.
    run.Exec(QStringLiteral("Insert Into ") + result +
             QStringLiteral(" (ObjID,LJYZHours,InMoney,OutMoney) Select b.ObjID,Coalesce(a.LJYZHours,0),b.InMoney,Coalesce(c.OutMoney,0) From ") +
             income + QStringLiteral(" b Left Join ") + hours + QStringLiteral(" a On a.ObjID=b.ObjID Left Join ") + costs +
             QStringLiteral(" c On c.ObjID=b.ObjID Where b.InMoney>0"));
    if (!run.Finish()) return false;
    // InMoney is above 0 in every result row, so the rate has no zero divisor. Income 200 and
    // costs 150 give YKMoney 50 and PerYK 0.25.
    RecordsetPtr rows = run.Open(
        QStringLiteral("Select E.ID,E.Code,E.Name,E.Spec,E.UseDepartment,T.LJYZHours,T.InMoney,T.OutMoney,"
                       "T.InMoney-T.OutMoney As YKMoney,(T.InMoney-T.OutMoney)/T.InMoney As PerYK From ") +
        result + QStringLiteral(" T Inner Join EquipMent E On E.ID=T.ObjID") + visibleUnits() +
        QStringLiteral(" Order By E.Code"));
    if (!rows) return false;
    rs = rows;
    if (grid) mdlGridEx::LoadGridByRsSum(*grid, *rs, false, true, true, 0, 0, 0);
    return true;
}

}  // namespace Editions
