#include "editions/EquipAnalyses.h"

#include "analysis/AnalysisFrame.h"
#include "core/DbGlobals.h"
#include "core/mdlIndex.h"
#include "core/mdlParmSet.h"
#include "editions/AssetRegister.h"
#include "editions/EquipCostIncome.h"
#include "equipment/EquipMonthStats.h"
#include "equipment/EquipPlans.h"
#include "equipment/EquipSql.h"
#include "lookups/NumberingLock.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/CursorScope.h"
#include "platform/ui/Progress.h"
#include "platform/ui/Prompt.h"

#include <QDate>
#include <QList>

namespace Editions {
namespace {

const char* const kMonthProc = "CalcEquipTJ";
const char* const kPlanProc = "UpdatJHAllByID";

QString planDay(int fromToday) { return Sql::Text(QDate::currentDate().addDays(fromToday).toString(QStringLiteral("yyyy-MM-dd"))); }

// Dates are kept as ISO texts: a plan due on a day sorts at or after that
// day's text and before the next day's, whatever its time of day.
QString dueFrom(int days) { return QStringLiteral("DateN>=") + planDay(days); }
QString dueBefore(int days) { return QStringLiteral("DateN<") + planDay(days) + QStringLiteral(" And DateN>''"); }

struct StateRule {
    int state;
    QString where;
};

// The single-plan rule of mdlRpt::UndateJHState, as one set statement a state.
QList<StateRule> stateRules() {
    using namespace mdlRpt::PlanState;
    return {{Later, dueFrom(31)},
            {Within30Days, dueFrom(2) + QStringLiteral(" And ") + dueBefore(31)},
            {Tomorrow, dueFrom(1) + QStringLiteral(" And ") + dueBefore(2)},
            {Today, dueFrom(0) + QStringLiteral(" And ") + dueBefore(1)},
            {Overdue, dueBefore(0)}};
}

int monthBase(int useCalendarDays, int days, int setting) { return useCalendarDays != 0 ? days : setting; }

// The equipment the condition selects that has no row for the month. The
// condition is the report panel's: it may name the month's columns beside
// the register's own.
QList<int> equipmentWithoutMonth(int year, int month, int season, const QString& condition, QString* why, bool* ok) {
    const QString y = Sql::Num(year), m = Sql::Num(month);
    const RecordsetPtr rs = EquipSql::Open(
        kMonthProc,
        QStringLiteral("Select M.ID As MID From (Select E.*, ") + y + QStringLiteral(" As TJYear, ") + m +
            QStringLiteral(" As TJMonth, ") + Sql::Num(season) +
            QStringLiteral(" As TJSeason From EquipMent E) M Left Join (Select ObjID From Equip_TJD Where TJYear=") + y +
            QStringLiteral(" And TJMonth=") + m + QStringLiteral(") T On M.ID=T.ObjID Where T.ObjID Is Null") +
            mdlRpt::NormaliseCondition(condition) + QStringLiteral(" Order By M.ID"),
        why);
    *ok = rs != nullptr;
    QList<int> ids;
    for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << rs->ValueOr(QStringLiteral("MID")).toInt();
    return ids;
}

// Units a statement names at a time: the lists stay short for either engine.
constexpr qsizetype kUnitsAStatement = 500;

QString numberList(const QList<int>& numbers) {
    QStringList texts;
    for (int n : numbers) texts << QString::number(n);
    return texts.join(u',');
}

// The units of the list that have no row of the year (with period, of the
// season) in the table (Equip_TJS, Equip_TJY).
QList<int> withoutRow(const QString& table, int year, const QString& period, const QString& units, QString* why, bool* ok) {
    const RecordsetPtr rs = EquipSql::Open(
        kMonthProc,
        QStringLiteral("Select E.ID As MID From EquipMent E Left Join ") + table + QStringLiteral(" P On P.ObjID=E.ID And P.TJYear=") +
            Sql::Num(year) + period + QStringLiteral(" Where E.ID In (") + units + QStringLiteral(") And P.ObjID Is Null Order By E.ID"),
        why);
    *ok = rs != nullptr;
    QList<int> ids;
    for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << rs->ValueOr(QStringLiteral("MID")).toInt();
    return ids;
}

// Inserts one row a unit, each with an id of its own; values gives the
// rest of a unit's row after its id and unit.
bool insertRows(const QString& table, const QString& columns, const QList<int>& units, const QString& values, QString* why) {
    if (units.isEmpty()) return true;
    bool ok = false;
    const QList<int> ids = mdlIndex::NewIds(*gDbAdo, table, int(units.size()), false, &ok);
    if (!ok) return EquipSql::Fail(kMonthProc, table, gDbAdo->LastErrorText(), why);
    QStringList rows;
    for (qsizetype j = 0; j < units.size(); ++j)
        rows << u'(' + Sql::Num(ids[j]) + u',' + Sql::Num(units[j]) + values + u')';
    return EquipSql::Exec(kMonthProc, QStringLiteral("Insert Into ") + table + QStringLiteral(" (") + columns + QStringLiteral(") Values ") +
                                          rows.join(u','),
                          why);
}

// The month's good days rolled up as one unit's save rolls them up: each
// quarter and year row takes the sums of its months, and its place of the
// month or quarter the month's (or quarter's) value; the fault and good
// days while out of a new month are 0.
bool rollUpMonth(const QString& units, int year, int month, int season, int goodDays, QString* why) {
    const QString y = Sql::Num(year), q = Sql::Num(season), place = QString::number((month - 1) % 3 + 1);
    // One row of sums a row updated: the months of its quarter or year.
    const QString sums = QStringLiteral("(ZDDays,WHDays,XCGZDays,XCWHDays)=(Select Sum(D.ZDDays),Sum(D.WHDays),Sum(D.XCGZDays),"
                                        "Sum(D.XCWHDays) From Equip_TJD D Where D.ObjID=");
    const QString mine = QStringLiteral(" Where TJYear=") + y + QStringLiteral(" And ObjID In (") + units + u')';
    return EquipSql::Exec(kMonthProc,
                          QStringLiteral("Update Equip_TJS Set ") + sums + QStringLiteral("Equip_TJS.ObjID And D.TJYear=") + y +
                              QStringLiteral(" And D.TJSeason=") + q + QStringLiteral("),WHDays") + place + u'=' + Sql::Num(goodDays) +
                              QStringLiteral(",XCGZDays") + place + QStringLiteral("=0,XCWHDays") + place + QStringLiteral("=0") + mine +
                              QStringLiteral(" And TJSeason=") + q,
                          why) &&
           // The year's place of the quarter takes the quarter row's sums just written.
           EquipSql::Exec(kMonthProc,
                          QStringLiteral("Update Equip_TJY Set ") + sums + QStringLiteral("Equip_TJY.ObjID And D.TJYear=") + y +
                              QStringLiteral("),(WHDays") + q + QStringLiteral(",XCGZDays") + q + QStringLiteral(",XCWHDays") + q +
                              QStringLiteral(")=(Select S.WHDays,S.XCGZDays,S.XCWHDays From Equip_TJS S Where S.ObjID=Equip_TJY.ObjID And "
                                             "S.TJYear=") + y + QStringLiteral(" And S.TJSeason=") + q + u')' + mine,
                          why);
}

void reportFailure(const QString& work, const QString& why) {
    Ui::MsgBox(work + QStringLiteral("没有完成，数据保持原样：") + why, Ui::Buttons::Ok, Ui::Icon::Warning);
}

}  // namespace

bool CalcEquipTJ(int year, int month, const QString& condition, QString* why) {
    const std::optional<int> season = mdlRpt::GetSeasonOfMonth(month);
    if (!season || year < 1 || year > 9999) return true;
    Ui::ProgressScope progress(QStringLiteral("开始计算完好天数"));
    Ui::CursorScope busy(Qt::WaitCursor);
    const int days = mdlSystem::DaysInMonth(year, month);
    const int goodDays = monthBase(gUseZRDaysWH, days, gWHDays);
    const QString period = QStringLiteral("%1-%2-01").arg(year, 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0'));
    return EquipSql::InTransaction(kMonthProc, [&] {
        // Two runs, or a run and a save, never add one month twice.
        if (!mdlSystem::LockNumbering(*gDbAdo, QStringLiteral("Equip_TJD")))
            return EquipSql::Fail(kMonthProc, QStringLiteral("Equip_TJD"), gDbAdo->LastErrorText(), why);
        bool ok = false;
        const QList<int> equipment = equipmentWithoutMonth(year, month, *season, condition, why, &ok);
        if (!ok) return false;
        const QString monthRow = u',' + Sql::Num(year) + u',' + Sql::Num(month) + u',' + Sql::Num(*season) + u',' + Sql::Text(period) +
                                 u',' + Sql::Num(monthBase(gUseZRDaysLY, days, gZDDays)) + u',' + Sql::Num(goodDays) + QStringLiteral(",0");
        const QString quarterRow = u',' + Sql::Num(year) + u',' + Sql::Num(*season) + u',' +
                                   Sql::Text(QStringLiteral("%1-%2-01").arg(year, 4, 10, QChar(u'0')).arg(*season * 3 - 2, 2, 10, QChar(u'0')));
        for (qsizetype from = 0; from < equipment.size(); from += kUnitsAStatement) {
            const QList<int> part = equipment.mid(from, kUnitsAStatement);
            const QString units = numberList(part);
            if (!insertRows(QStringLiteral("Equip_TJD"), QStringLiteral("ID, ObjID, TJYear, TJMonth, TJSeason, TJDate, ZDDays, WHDays, LYDays"),
                            part, monthRow, why))
                return false;
            const QList<int> noQuarter = withoutRow(QStringLiteral("Equip_TJS"), year, QStringLiteral(" And P.TJSeason=") + Sql::Num(*season), units, why, &ok);
            if (!ok || !insertRows(QStringLiteral("Equip_TJS"), QStringLiteral("ID, ObjID, TJYear, TJSeason, TJDate"), noQuarter, quarterRow, why))
                return false;
            const QList<int> noYear = withoutRow(QStringLiteral("Equip_TJY"), year, {}, units, why, &ok);
            if (!ok || !insertRows(QStringLiteral("Equip_TJY"), QStringLiteral("ID, ObjID, TJYear"), noYear, u',' + Sql::Num(year), why) ||
                !rollUpMonth(units, year, month, *season, goodDays, why))
                return false;
            progress.Set(from + part.size(), equipment.size());
        }
        return true;
    }, why);
}

bool UpdateJHStateAll(const QString& planTable, QString* why) {
    const QString table = Sql::Name(planTable);
    if (table.isEmpty()) return EquipSql::Fail(kPlanProc, planTable, QStringLiteral("计划表名无效"), why);
    Ui::ProgressScope progress(QStringLiteral("开始更新计划ID"));
    const QList<StateRule> rules = stateRules();
    return EquipSql::InTransaction(kPlanProc, [&] {
        for (qsizetype i = 0; i < rules.size(); ++i) {
            if (!EquipSql::Exec(kPlanProc,
                                QStringLiteral("Update ") + table + QStringLiteral(" Set JHState=") + Sql::Num(rules[i].state) +
                                    QStringLiteral(" Where JHState<>0 And JHType<>1 And ") + rules[i].where,
                                why))
                return false;
            progress.Set(i + 1, rules.size());
        }
        return true;
    }, why);
}

std::optional<QString> EquipAnalysisProvider::Run(mdlRpt::AnalysisCall& call) {
    const auto text = [&call](std::size_t i) { return i < call.args.size() ? call.args[i].value.toString() : QString(); };
    const auto on = [&call](std::size_t i) { return i < call.args.size() && call.args[i].value.toInt() != 0; };
    RecordsetPtr unused;
    RecordsetPtr& result = call.result ? *call.result : unused;
    if (call.procedure == QLatin1String("AnlySBTJ")) {
        if (!Editions::AnlySBTJ(result, call.grid, text(2), text(3), text(4)))
            reportFailure(QStringLiteral("设备费用收入统计"), QStringLiteral("原因已记入错误日志。"));
        return QString();
    }
    if (call.procedure == QLatin1String("AnlyEquipIO")) {
        if (!Editions::AnlyEquipIO(result, call.grid, text(2), text(3), text(4), text(5), on(6), on(7)))
            reportFailure(text(4) + QStringLiteral("登记"), QStringLiteral("原因已记入错误日志。"));
        return QString();
    }
    return std::nullopt;
}

void EquipAnalysisProvider::UpdateJHStateAll(const QString& planTable) {
    QString why;
    if (!Editions::UpdateJHStateAll(planTable, &why)) reportFailure(QStringLiteral("更新计划状态"), why);
}

void EquipAnalysisProvider::CalcEquipTJ(int year, int month, const QString& condition) {
    QString why;
    if (!Editions::CalcEquipTJ(year, month, condition, &why)) reportFailure(QStringLiteral("计算完好利用天数"), why);
}

void RegisterEquipAnalyses() {
    static EquipAnalysisProvider provider;
    mdlRpt::AddAnalysisProvider(&provider);
}

}  // namespace Editions
