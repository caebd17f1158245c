#include "editions/AssetRegister.h"

#include "analysis/AnalysisFrame.h"
#include "analysis/AnalysisPeriod.h"
#include "core/DbGlobals.h"
#include "grid/GridLoad.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "users/DataScope.h"

#include <QStringList>

namespace Editions {
namespace {

// The columns copied from the movement view under their own names.
const QStringList kCopied{"Vender",    "EmpMan",     "BuyDate",  "Department", "UseDepartMent", "SumMary", "BillDate",
                          "SJSubject", "LBSubject",  "EquipType", "LYType",    "ZCIOType",      "Code",    "Name",
                          "BarCode",   "XHType",     "BGMan",    "Unit",       "Price",         "SumP",    "AccountType",
                          "GroupID",   "AmountEx",   "Amount1",  "SumP1",      "Amount2",       "SumP2"};

QString qualified(const QString& alias) {
    QStringList out;
    for (const QString& c : kCopied) out << alias + u'.' + c;
    return out.join(u',');
}

// The movements of the kind in the period that the condition and the
// user's groups keep, each with its group name and memo.
QString movements(const QString& kind, const QString& condition, const mdlRpt::AnalysisPeriod& period) {
    const QString view = kind == kFixedAssets ? QStringLiteral("v_Equip_ZCOper") : QStringLiteral("v_Equip_ZCIOEx");
    QString where = QStringLiteral("1=1") + mdlRpt::NormaliseCondition(condition) + QStringLiteral(" And EquipType=") +
                    Sql::Text(kind) + QStringLiteral(" And AuthStatus=") + Sql::Text(QStringLiteral("办理审结"));
    const QString groups = mdlSystem::GetGroupFilterSql(QStringLiteral("Sys_UGroup"), QStringLiteral("GroupID"));
    if (!groups.isEmpty()) where += QStringLiteral(" And ") + groups;
    where += QStringLiteral(" And BillDate>=") + Sql::Text(period.start.toString(Qt::ISODate)) +
             QStringLiteral(" And BillDate<") + Sql::Text(period.end.addDays(1).toString(Qt::ISODate));
    // A missing name or model leaves the group name empty, as the register
    // has always shown it.
    return QStringLiteral("(Select ID,Coalesce(Name+'_'+XHType,'') As NameX,") + kCopied.join(u',') +
           QStringLiteral(",BuyDate & '_' & EmpMan & '_' & Vender As MemoF From ") + view + QStringLiteral(" Where ") +
           where + QStringLiteral(") V");
}

// The balance after each row, in the register's order: per name and model
// for stock materials, one through all rows for fixed assets.
QString runningSum(const QString& in, const QString& out, bool perGroup) {
    return QStringLiteral("Sum(Coalesce(V.") + in + QStringLiteral(",0)-Coalesce(V.") + out +
           QStringLiteral(",0)) Over (") + (perGroup ? QStringLiteral("Partition By V.NameX ") : QString()) +
           QStringLiteral("Order By V.NameX,V.BillDate,V.ZCIOType,V.ID Rows Between Unbounded Preceding And Current Row)");
}

}  // namespace

bool AnlyEquipIO(RecordsetPtr& rs, Flex::FlexGrid* grid, const QString& startDate, const QString& endDate,
                 const QString& kind, const QString& condition, bool subtotals, bool total) {
    if (!gDbAdo) return false;
    mdlRpt::AnalysisRun run(*gDbAdo, QStringLiteral("AnlyEquipIO"), QStringLiteral("正在进行库存物资登记分析"));
    const auto period = mdlRpt::AnalysisPeriod::Parse(startDate, endDate);
    if (!period) return run.Finish(QStringLiteral("登记期间“%1”至“%2”不是有效的日期").arg(startDate, endDate));
    const QString table = run.EmptyWorkTable(QStringLiteral("Anly_EquipIO"));
    QString source;
    try {
        source = movements(kind, condition, *period);
    } catch (const std::exception& e) {
        return run.Finish(QString::fromUtf8(e.what()));
    }
    const bool perGroup = kind != kFixedAssets;
    // The rows and their balances in one statement: nothing is half written.
    run.Exec(QStringLiteral("Insert Into ") + table + QStringLiteral(" (ID,NameX,") + kCopied.join(u',') +
             QStringLiteral(",MemoF,Amount3,SumP3) Select Row_Number() Over (Order By V.NameX,V.BillDate,V.ZCIOType,V.ID),V.NameX,") +
             qualified(QStringLiteral("V")) + QStringLiteral(",V.MemoF,") +
             runningSum(QStringLiteral("Amount1"), QStringLiteral("Amount2"), perGroup) + u',' +
             runningSum(QStringLiteral("SumP1"), QStringLiteral("SumP2"), perGroup) + QStringLiteral(" From ") + source);
    if (!run.Finish()) return false;
    RecordsetPtr rows = run.Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Order By ID"));
    if (!rows) return false;
    rs = rows;
    if (grid) mdlGridEx::LoadGridByRsSum(*grid, *rs, subtotals, total, true, 0, 0, 0);
    return true;
}

}  // namespace Editions
