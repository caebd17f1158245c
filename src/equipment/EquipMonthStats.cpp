#include "equipment/EquipMonthStats.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlIndex.h"
#include "core/mdlParmSet.h"
#include "equipment/EquipSql.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlDialectDates.h"
#include "platform/db/SqlQuote.h"

#include <QMap>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

namespace mdlRpt {
namespace {

const QString kOut = QStringLiteral("出库");
const QString kIn = QStringLiteral("入库");

// A query or statement the database refused, with its text.
struct StatsFailure {
    QString sql, reason;
};

[[noreturn]] void refused(const QString& sql, const QString& reason) { throw StatsFailure{sql, reason}; }

RecordsetPtr rows(const QString& sql) {
    RecordsetPtr rs = gDbAdo->OpenRecordset(sql);
    if (!rs) refused(sql, gDbAdo->LastErrorText());
    return rs;
}

// The first column of the first row; an empty sum counts as 0.
double number(const QString& sql) {
    bool ok = false;
    const QVariant v = gDbAdo->Scalar(sql, 0, &ok);
    if (!ok) refused(sql, gDbAdo->LastErrorText());
    return v.isNull() ? 0 : v.toDouble();
}

void run(const QString& sql) {
    if (!gDbAdo->ExecuteSql(sql)) refused(sql, gDbAdo->LastErrorText());
}

double field(const Recordset& rs, const QString& name) {
    const QVariant v = rs.ValueOr(name);
    return v.isNull() ? 0 : v.toDouble();
}

QString column(const QString& name) {
    const QString c = Sql::Name(name);
    if (c.isEmpty()) refused(name, QStringLiteral("列名无效"));
    return c;
}

QString ymd(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// A stored date or date-time, whether the column keeps a date value or its text.
QDateTime moment(const QVariant& v) {
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    if (v.typeId() == QMetaType::QDate) return v.toDate().startOfDay();
    return SqlDialect::ParseDateText(v.toString().trimmed());
}

// Dates are kept as ISO texts, with or without a time of day, and compared
// as texts: a date alone sorts before any time of that day, as its midnight.
QString atMost(const QDateTime& m) { return Sql::Text(m.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))); }

// The month from its first day 00:00:00 to its last day 00:00:00: a record
// stamped later on the last day falls outside.
struct MonthWindow {
    QDate first, last;
    MonthWindow(int year, int month) : first(year, month, 1), last(first.addMonths(1).addDays(-1)) {}
    bool valid() const { return first.isValid(); }
    QString from() const { return Sql::Text(ymd(first)); }
    QString to() const { return atMost(last.startOfDay()); }
    // The calendar days of the period, both ends included, cut to the month;
    // an end before the start counts nothing.
    int days(QDate s, QDate e) const {
        if (!s.isValid() || !e.isValid()) return 0;
        s = std::max(s, first);
        e = std::min(e, last);
        return int(std::max<qint64>(0, s.daysTo(e) + 1));
    }
};

QString ofEquip(int equipId) { return QStringLiteral(" Where ObjID=") + Sql::Num(equipId); }
QString ofMonth(int equipId, int year, int month) {
    return ofEquip(equipId) + QStringLiteral(" And TJYear=") + Sql::Num(year) + QStringLiteral(" And TJMonth=") + Sql::Num(month);
}
QString ofSeason(int equipId, int year, int season) {
    return ofEquip(equipId) + QStringLiteral(" And TJYear=") + Sql::Num(year) + QStringLiteral(" And TJSeason=") + Sql::Num(season);
}
QString ofYear(int equipId, int year) { return ofEquip(equipId) + QStringLiteral(" And TJYear=") + Sql::Num(year); }

int season(int month) {
    const std::optional<int> q = GetSeasonOfMonth(month);
    if (!q) refused(QString::number(month), QStringLiteral("月份无效"));
    return *q;
}

QString periodDate(int year, int month) {
    return QStringLiteral("%1-%2-01").arg(year, 4, 10, QChar(u'0')).arg(month, 2, 10, QChar(u'0'));
}

int newId(const QString& table) {
    bool ok = false;
    const int id = mdlIndex::GetNewID(*gDbAdo, table, {}, &ok);
    if (!ok) refused(table, gDbAdo->LastErrorText());
    return id;
}

int monthBase(int useCalendarDays, int days, int setting) { return useCalendarDays != 0 ? days : setting; }

QString stateAt(int equipId, const QDateTime& m) {
    const RecordsetPtr rs = rows(QStringLiteral("Select Top 1 ZCIOType From v_Equip_IOD") + ofEquip(equipId) +
                                 QStringLiteral("  And  BillDate<=") + atMost(m) + QStringLiteral("  Order By BillDate Desc, PID Desc"));
    return rs->IsEOF() ? kIn : rs->ValueOr(QStringLiteral("ZCIOType")).toString();
}

struct GoodDays {
    double value = 0, faultDaysOut = 0;
};

// The base good days less the days under repair (routine upkeep aside),
// never below 0; the repairs begun while the equipment was out also count
// as fault days while out. The repairs come with the number of the
// equipment's movements: one that never moved was never out.
GoodDays goodDays(int equipId, const MonthWindow& w) {
    const RecordsetPtr rs = rows(QStringLiteral("Select WXDate, WXEndDate, (Select Count(*) From v_Equip_IOD") + ofEquip(equipId) +
                                 QStringLiteral(") As Moves From Equip_WX Where WXType<>'保养' And ObjID=") + Sql::Num(equipId) +
                                 QStringLiteral(" And WXEndDate >=") + w.from() + QStringLiteral(" And WXDate<= ") + w.to() +
                                 QStringLiteral(" Order By WXDate"));
    GoodDays g;
    int repairDays = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        QDateTime s = moment(rs->ValueOr(QStringLiteral("WXDate")));
        const QDateTime e = moment(rs->ValueOr(QStringLiteral("WXEndDate")));
        if (s.isValid() && s.date() < w.first) s = w.first.startOfDay();
        const int days = w.days(s.date(), e.date());
        repairDays += days;
        if (days > 0 && field(*rs, QStringLiteral("Moves")) > 0 && stateAt(equipId, s) == kOut) g.faultDaysOut += days;
    }
    const int base = monthBase(gUseZRDaysWH, w.first.daysInMonth(), gWHDays);
    g.value = std::max(0, base - repairDays);
    return g;
}

// The days the equipment spent out of the store: from an issue (or the
// month's start when it was out already) to its return, or to the month's
// end; at most the standard days unless those are calendar days.
double daysOut(int equipId, const MonthWindow& w) {
    const RecordsetPtr rs = rows(QStringLiteral("Select * From v_Equip_IOD") + ofEquip(equipId) + QStringLiteral(" And BillDate>=") +
                                 w.from() + QStringLiteral(" And BillDate<= ") + w.to() + QStringLiteral("    Order By BillDate, PID"));
    QString state = stateAt(equipId, w.first.startOfDay());
    QDate start = w.first;
    int total = 0;
    for (; !rs->IsEOF(); rs->MoveNext()) {
        const QString kind = rs->ValueOr(QStringLiteral("ZCIOType")).toString();
        const QDate on = moment(rs->ValueOr(QStringLiteral("BillDate"))).date();
        if (kind == kOut && state != kOut) start = on;
        if (kind == kIn && state == kOut) total += w.days(start, on);
        state = kind;
    }
    if (state == kOut) total += w.days(start, w.last);
    return total > gZDDays && gUseZRDaysLY == 0 ? gZDDays : total;
}

double daysInUse(int equipId, const MonthWindow& w) {
    const RecordsetPtr rs = rows(QStringLiteral("Select * From v_Equip_SYD Where  ObjID=") + Sql::Num(equipId) +
                                 QStringLiteral(" And SYEndDate >=") + w.from() + QStringLiteral(" And SYBeginDate<= ") + w.to() +
                                 QStringLiteral(" Order By SYBeginDate"));
    int total = 0;
    for (; !rs->IsEOF(); rs->MoveNext())
        total += w.days(moment(rs->ValueOr(QStringLiteral("SYBeginDate"))).date(),
                        moment(rs->ValueOr(QStringLiteral("SYEndDate"))).date());
    return total;
}

double runningHoursOf(int equipId, const MonthWindow& w) {
    return number(QStringLiteral("Select Sum(Period) As SumHours From Equip_YX Where ObjID=") + Sql::Num(equipId) +
                  QStringLiteral(" And DateN>=") + w.from() + QStringLiteral(" And DateN<= ") + w.to());
}

double runningRecordsOf(int equipId, const MonthWindow& w) {
    return number(QStringLiteral("Select Count(*) From Equip_YX Where  ObjID=") + Sql::Num(equipId) + QStringLiteral(" And  DateL>=") +
                  w.from() + QStringLiteral(" And DateL<= ") + w.to());
}

void addMonthRow(int equipId, int year, int month) {
    const int days = mdlSystem::DaysInMonth(year, month);
    run(QStringLiteral("Insert Into Equip_TJD (ID, ObjID, TJYear, TJMonth, TJSeason, TJDate, ZDDays, WHDays) Values (") +
        Sql::Num(newId(QStringLiteral("Equip_TJD"))) + u',' + Sql::Num(equipId) + u',' + Sql::Num(year) + u',' + Sql::Num(month) +
        u',' + Sql::Num(season(month)) + u',' + Sql::Text(periodDate(year, month)) + u',' +
        Sql::Num(monthBase(gUseZRDaysLY, days, gZDDays)) + u',' + Sql::Num(monthBase(gUseZRDaysWH, days, gWHDays)) + u')');
}

// A month figure to roll into its quarter and year: the column and the value
// for the month's place there; without a value, the month row's own.
struct Rolled {
    QString column;
    std::optional<double> value;
};

bool isBase(const QString& column) {
    return column.compare(QLatin1String("ZDDays"), Qt::CaseInsensitive) == 0 ||
           column.compare(QLatin1String("WHDays"), Qt::CaseInsensitive) == 0;
}

// The columns a quarter or year row is set to, in order.
using RowValues = QList<std::pair<QString, QString>>;

// Sets the row by its key to the values; a key no row has gets one, with
// those values beside its id and key (key columns and their values).
void setOrAdd(const QString& table, const QString& where, const RowValues& values, const RowValues& key) {
    QStringList sets;
    for (const auto& [c, v] : values) sets << c + QStringLiteral(" =") + v;
    run(QStringLiteral("Update ") + table + QStringLiteral(" Set ") + sets.join(u',') + where);
    if (gDbAdo->RowsAffected() > 0) return;
    QStringList columns = {QStringLiteral("ID")}, texts = {Sql::Num(newId(table))};
    for (const auto& [c, v] : key + values) columns << c, texts << v;
    run(QStringLiteral("Insert Into ") + table + QStringLiteral(" (") + columns.join(u',') + QStringLiteral(") Values (") +
        texts.join(u',') + u')');
}

// Sets the quarter and year rows of the month's figures from the sums of their
// months, adding those rows when missing: one query for every sum, one update
// a row. The standard and good days take the sums of their own columns. The
// query names the year and the unit only where their values are bound, so
// that it is prepared once for each month's place.
void rollUp(int equipId, int year, int month, const QList<Rolled>& figures) {
    const int q = season(month);
    const QString inQuarter = QStringLiteral(" When TJSeason=") + Sql::Num(q) + QStringLiteral(" Then ");
    const QString inMonth = QStringLiteral(" When TJMonth=") + Sql::Num(month) + QStringLiteral(" Then ");
    const QString inSeason = ofSeason(equipId, year, q);
    const QString inYear = ofYear(equipId, year);
    QString sums = QStringLiteral("Select Sum(Case") + inQuarter + QStringLiteral("ZDDays End) As QZD, Sum(Case") + inQuarter +
                   QStringLiteral("WHDays End) As QWH, Sum(ZDDays) As YZD, Sum(WHDays) As YWH");
    QStringList columns;
    for (qsizetype i = 0; i < figures.size(); ++i) {
        const QString x = column(figures[i].column), n = QString::number(i);
        columns << x;
        sums += QStringLiteral(", Sum(Case") + inQuarter + x + QStringLiteral(" End) As Q") + n + QStringLiteral(", Sum(") + x +
                QStringLiteral(") As Y") + n + QStringLiteral(", Sum(Case") + inMonth + x + QStringLiteral(" End) As M") + n;
    }
    const RecordsetPtr s = rows(sums + QStringLiteral(" From Equip_TJD") + inYear);
    const auto sum = [&](const QString& name) { return field(*s, name); };

    const QString place = QString::number(month % 3 == 0 ? 3 : month % 3);
    RowValues quarter = {{QStringLiteral("ZDDays"), Sql::Num(Vb::RoundToLong(sum(QStringLiteral("QZD"))))},
                         {QStringLiteral("WHDays"), Sql::Num(Vb::RoundToLong(sum(QStringLiteral("QWH"))))}};
    RowValues whole = {{QStringLiteral("ZDDays"), Sql::Num(Vb::RoundToLong(sum(QStringLiteral("YZD"))))},
                       {QStringLiteral("WHDays"), Sql::Num(Vb::RoundToLong(sum(QStringLiteral("YWH"))))}};
    for (qsizetype i = 0; i < figures.size(); ++i) {
        const QString& x = columns[i];
        const QString n = QString::number(i);
        const double quarterTotal = sum(u'Q' + n);
        if (!isBase(x)) {
            quarter << std::pair{x, Sql::Num(quarterTotal)};
            whole << std::pair{x, Sql::Num(Vb::RoundToLong(sum(u'Y' + n)))};
        }
        quarter << std::pair{x + place, Sql::Num(figures[i].value.value_or(sum(u'M' + n)))};
        whole << std::pair{x + QString::number(q), Sql::Num(quarterTotal)};
    }
    setOrAdd(QStringLiteral("Equip_TJS"), inSeason, quarter,
             {{QStringLiteral("ObjID"), Sql::Num(equipId)}, {QStringLiteral("TJYear"), Sql::Num(year)},
              {QStringLiteral("TJSeason"), Sql::Num(q)}, {QStringLiteral("TJDate"), Sql::Text(periodDate(year, q * 3 - 2))}});
    setOrAdd(QStringLiteral("Equip_TJY"), inYear, whole, {{QStringLiteral("ObjID"), Sql::Num(equipId)}, {QStringLiteral("TJYear"), Sql::Num(year)}});
}

// The month row's columns worked out from a figure just set: good days while
// out from the days out and the fault days while out, the days used from the
// days out and in use. A column set here counts with its new value.
QList<std::pair<QString, QString>> derivedFrom(const QString& name, const QMap<QString, QString>& setHere) {
    const auto ref = [&](const QString& c) { return setHere.contains(c.toLower()) ? u'(' + setHere[c.toLower()] + u')' : c; };
    const auto goodWhileOut = std::pair{QStringLiteral("XCWHDays"), ref(QStringLiteral("CKDays")) + u'-' + ref(QStringLiteral("XCGZDays"))};
    const auto utilisation = std::pair{QStringLiteral("LYDays"), ref(QStringLiteral("CKDays")) + u'+' + ref(QStringLiteral("SYDays"))};
    const QString n = name.toLower();
    if (n == QLatin1String("whdays")) return {goodWhileOut};
    if (n == QLatin1String("sydays")) return {utilisation};
    if (n == QLatin1String("ckdays")) return {utilisation, goodWhileOut};
    return {};
}

// Sets the month row's figures and those worked out from them in one
// statement, then rolls them all up at once. A good-days figure brings the
// month's fault days while out with it. A figure computed for a month
// without a row adds the row first.
void setMonth(int equipId, int year, int month, const QString& name, std::optional<double> value, double faultDaysOut) {
    QMap<QString, QString> setHere;
    QList<Rolled> figures;
    QStringList sets;
    const auto set = [&](const QString& c, double v) {
        setHere.insert(c.toLower(), Sql::Num(v));
        figures << Rolled{c, v};
        sets << c + QStringLiteral(" =") + Sql::Num(v);
    };
    if (value) set(column(name), *value);
    if (name.toLower() == QLatin1String("whdays")) set(QStringLiteral("xcgzdays"), faultDaysOut);
    for (const auto& [c, formula] : derivedFrom(name, setHere)) {
        figures << Rolled{c, std::nullopt};
        sets << c + u'=' + formula;
    }
    if (sets.isEmpty()) return;
    const QString update = QStringLiteral("Update Equip_TJD Set ") + sets.join(u',') + ofMonth(equipId, year, month);
    run(update);
    if (value && gDbAdo->RowsAffected() == 0) {
        addMonthRow(equipId, year, month);
        run(update);
    }
    rollUp(equipId, year, month, figures);
}

// Runs the work in one transaction (inside the caller's, when it has one);
// a refused statement undoes it, is logged with its text and told in why.
bool guarded(const char* procName, QString* why, const std::function<void()>& work) {
    return EquipSql::InTransaction(procName, [&] {
        try {
            work();
            return true;
        } catch (const StatsFailure& f) {
            return EquipSql::Fail(procName, f.sql, f.reason, why);
        }
    }, why);
}

const char* const kStatsProc = "CalcEquipTJ";

}  // namespace

std::optional<int> GetSeasonOfMonth(int month) {
    if (month < 1 || month > 12) return std::nullopt;
    return (month + 2) / 3;
}

std::optional<QString> GetSBIOState(int equipId, const QDateTime& at, QString* why) {
    QString state;
    if (!guarded("GetSBIOState", why, [&] { state = stateAt(equipId, at); })) return std::nullopt;
    return state;
}

bool SumEquipTJSeasonYear(int equipId, int year, int month, double value, const QString& name, QString* why) {
    return guarded(kStatsProc, why, [&] { rollUp(equipId, year, month, {Rolled{name, value}}); });
}

bool UpdateEquipTJDays(int equipId, int year, int month, const QString& name, double faultDaysOut, QString* why) {
    return guarded(kStatsProc, why, [&] { setMonth(equipId, year, month, name, std::nullopt, faultDaysOut); });
}

std::optional<double> CalcEquipTJByMonth(const QString& name, int equipId, int year, int month, int recordId, QString* why) {
    const QString n = name.toLower();
    double value = 0;
    const bool done = guarded(kStatsProc, why, [&] {
        if (n == QLatin1String("ljyzhours")) {
            value = number(QStringLiteral("Select Sum(Period) As SumHours From Equip_YX Where  ID<>") + Sql::Num(recordId) +
                           QStringLiteral(" And  ObjID=") + Sql::Num(equipId));
            return;
        }
        const MonthWindow w(year, month);
        if (!w.valid() || !GetSeasonOfMonth(month)) refused(periodDate(year, month), QStringLiteral("月份无效"));
        double faultDaysOut = 0;
        if (n == QLatin1String("whdays")) {
            const GoodDays g = goodDays(equipId, w);
            value = g.value;
            faultDaysOut = g.faultDaysOut;
        } else if (n == QLatin1String("ckdays")) {
            value = daysOut(equipId, w);
        } else if (n == QLatin1String("sydays")) {
            value = daysInUse(equipId, w);
        } else if (n == QLatin1String("yzhours")) {
            value = runningHoursOf(equipId, w);
        } else if (n == QLatin1String("xclydays")) {
            value = runningRecordsOf(equipId, w);
        }
        setMonth(equipId, year, month, name, value, faultDaysOut);
    });
    if (!done) return std::nullopt;
    return value;
}

}  // namespace mdlRpt
