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

// The month run's period: the month, its quarter, the month's place in the
// quarter, and the days a new month row starts with. The run's month rows
// are the ones numbered above base.
struct RunMonth {
    int year, month, season, standardDays, goodDays, base = 0;
    QString y() const { return Sql::Num(year); }
    QString m() const { return Sql::Num(month); }
    QString q() const { return Sql::Num(season); }
    QString place() const { return QString::number((month - 1) % 3 + 1); }
    static QString first(int year, int month) {
        return Sql::Text(QStringLiteral("%1-%2-01").arg(year, 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0')));
    }
    // The units of the run's month rows.
    QString units() const {
        return QStringLiteral("(Select ObjID From Equip_TJD Where ID>") + Sql::Num(base) + QStringLiteral(" And TJYear=") + y() +
               QStringLiteral(" And TJMonth=") + m() + u')';
    }
};

// Adds the month rows the equipment selected by the condition lacks, numbered
// on from base in the order of the equipment; the number added, or nothing
// when the statement failed. The condition is the report panel's: it may
// name the month's columns beside the register's own.
std::optional<qlonglong> addMonthRows(const RunMonth& r, const QString& condition, QString* why) {
    const bool added = EquipSql::Exec(
        kMonthProc,
        QStringLiteral("Insert Into Equip_TJD (ID, ObjID, TJYear, TJMonth, TJSeason, TJDate, ZDDays, WHDays, LYDays) Select ") +
            Sql::Num(r.base) + QStringLiteral("+Row_Number() Over (Order By M.ID), M.ID, ") + r.y() + u',' + r.m() + u',' + r.q() + u',' +
            RunMonth::first(r.year, r.month) + u',' + Sql::Num(r.standardDays) + u',' + Sql::Num(r.goodDays) +
            QStringLiteral(",0 From (Select E.*, ") + r.y() + QStringLiteral(" As TJYear, ") + r.m() + QStringLiteral(" As TJMonth, ") +
            r.q() + QStringLiteral(" As TJSeason From EquipMent E) M Left Join (Select ObjID From Equip_TJD Where TJYear=") + r.y() +
            QStringLiteral(" And TJMonth=") + r.m() + QStringLiteral(") T On M.ID=T.ObjID Where T.ObjID Is Null") +
            mdlRpt::NormaliseCondition(condition),
        why);
    if (!added) return std::nullopt;
    return gDbAdo->RowsAffected();
}

// A quarter (by season) or year table the run's months roll into.
struct PeriodTable {
    QString name;
    bool bySeason;
    // The row of unit X.UID and the run's period, named as row.
    QString match(const QString& row, const RunMonth& r) const {
        return row + QStringLiteral(".ObjID=X.UID And ") + row + QStringLiteral(".TJYear=") + r.y() +
               (bySeason ? QStringLiteral(" And ") + row + QStringLiteral(".TJSeason=") + r.q() : QString());
    }
};

// Per unit of the run, the sums of its months of the quarter (quarterOnly)
// or the year; the year's sums come with the quarter's part of the figures a
// year row keeps by quarter. Each unit's months are found by its own index
// entries: a plan that stays linear however few rows the server expects of
// a month just written.
QString monthSums(const RunMonth& r, bool quarterOnly) {
    QString sums = QStringLiteral("(Select N.ObjID As UID, Sum(D.ZDDays) As ZD, Sum(D.WHDays) As WH, Sum(D.XCGZDays) As GZ, "
                                  "Sum(D.XCWHDays) As XW");
    if (!quarterOnly)
        for (const char* c : {"WHDays", "XCGZDays", "XCWHDays"})
            sums += QStringLiteral(", Sum(Case When D.TJSeason=") + r.q() + QStringLiteral(" Then D.") + QLatin1String(c) +
                    QStringLiteral(" End) As Q") + QLatin1String(c);
    return sums + QStringLiteral(" From ") + r.units() + QStringLiteral(" N Inner Join Equip_TJD D On D.ObjID=N.ObjID And D.TJYear=") +
           r.y() + (quarterOnly ? QStringLiteral(" And D.TJSeason=") + r.q() : QString()) + QStringLiteral(" Group By N.ObjID) X");
}

// Sets the period rows of the run's units from their sums (columns[i] takes
// values[i]), then adds the rows that were missing with the same figures,
// numbered on from the table's greatest id in the order of the units. A unit
// has one row a period: when the update changed a row for every unit, none
// is missing; when it changed none, every one is.
bool setPeriodRows(const PeriodTable& t, const RunMonth& r, const QString& sums, qlonglong units, const QStringList& columns,
                   const QStringList& values, QString* why) {
    QStringList sets;
    for (qsizetype i = 0; i < columns.size(); ++i) sets << columns[i] + u'=' + values[i];
    if (!EquipSql::Exec(kMonthProc,
                        QStringLiteral("Update ") + t.name + QStringLiteral(" Set ") + sets.join(u',') + QStringLiteral(" From ") +
                            sums + QStringLiteral(" Where ") + t.match(t.name, r),
                        why))
        return false;
    const qlonglong updated = gDbAdo->RowsAffected();
    if (updated >= units) return true;
    const QString missing = updated == 0 ? QString()
                                         : QStringLiteral(" Left Join ") + t.name + QStringLiteral(" P On ") + t.match(QStringLiteral("P"), r) +
                                               QStringLiteral(" Where P.ObjID Is Null");
    const QString key = t.bySeason ? QStringLiteral(",TJSeason,TJDate") : QString();
    const QString keyValues = t.bySeason ? u',' + r.q() + u',' + RunMonth::first(r.year, r.season * 3 - 2) : QString();
    return EquipSql::Exec(kMonthProc,
                          QStringLiteral("Insert Into ") + t.name + QStringLiteral(" (ID, ObjID, TJYear") + key + u',' + columns.join(u',') +
                              QStringLiteral(") Select (Select Coalesce(Max(ID),0) From ") + t.name +
                              QStringLiteral(")+Row_Number() Over (Order By X.UID), X.UID, ") + r.y() + keyValues + u',' +
                              values.join(u',') + QStringLiteral(" From ") + sums + missing,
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
    RunMonth r{year, month, *season, monthBase(gUseZRDaysLY, days, gZDDays), monthBase(gUseZRDaysWH, days, gWHDays)};
    return EquipSql::InTransaction(kMonthProc, [&] {
        // Two runs, or a run and a save, never add one month twice; and the
        // run's month rows are the ones numbered above the greatest id.
        if (!mdlSystem::LockNumbering(*gDbAdo, QStringLiteral("Equip_TJD")))
            return EquipSql::Fail(kMonthProc, QStringLiteral("Equip_TJD"), gDbAdo->LastErrorText(), why);
        bool ok = false;
        r.base = mdlIndex::GetMaxID(*gDbAdo, QStringLiteral("Equip_TJD"), {}, &ok);
        if (!ok) return EquipSql::Fail(kMonthProc, QStringLiteral("Equip_TJD"), gDbAdo->LastErrorText(), why);
        const std::optional<qlonglong> units = addMonthRows(r, condition, why);
        if (!units) return false;
        progress.Set(1, 3);
        if (*units == 0) return true;
        // Each quarter and year row takes the sums of its months, its place of
        // the month the new month's days (no fault or good days while out), the
        // year's place of the quarter the quarter's sums.
        const QStringList sums = {QStringLiteral("ZDDays"), QStringLiteral("WHDays"), QStringLiteral("XCGZDays"), QStringLiteral("XCWHDays")};
        const QStringList totals = {QStringLiteral("X.ZD"), QStringLiteral("X.WH"), QStringLiteral("X.GZ"), QStringLiteral("X.XW")};
        const QString p = r.place(), q = r.q();
        if (!setPeriodRows({QStringLiteral("Equip_TJS"), true}, r, monthSums(r, true), *units,
                           sums + QStringList{QStringLiteral("WHDays") + p, QStringLiteral("XCGZDays") + p, QStringLiteral("XCWHDays") + p},
                           totals + QStringList{Sql::Num(r.goodDays), QStringLiteral("0"), QStringLiteral("0")}, why))
            return false;
        progress.Set(2, 3);
        if (!setPeriodRows({QStringLiteral("Equip_TJY"), false}, r, monthSums(r, false), *units,
                           sums + QStringList{QStringLiteral("WHDays") + q, QStringLiteral("XCGZDays") + q, QStringLiteral("XCWHDays") + q},
                           totals + QStringList{QStringLiteral("X.QWHDays"), QStringLiteral("X.QXCGZDays"), QStringLiteral("X.QXCWHDays")},
                           why))
            return false;
        progress.Set(3, 3);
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
