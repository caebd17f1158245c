#include "rptwindow/ReportSql.h"

#include "equipment/EquipMonthStats.h"
#include "forms/ControlItems.h"
#include "formbind/SearchSql.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "rptwindow/ReportScope.h"
#include "rptwindow/ReportPresets.h"
#include "users/DataScope.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace ReportSql {

namespace {

const QString kStamp = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kDay = QStringLiteral("yyyy-MM-dd");

bool isServer(int engine) { return engine == DbEngine::PostgreSQL; }

// The setting goes into the SQL, read as the presets read it ("8:30" too):
// anything but a time of day counts as midnight.
QString dayStart(const QString& setting) {
    return ReportPresets::ParseDayStart(setting).value_or(QTime(0, 0)).toString(QStringLiteral("HH:mm:ss"));
}

QString rangeText(const QString& d, const QString& s, const QString& e) {
    return u' ' + d + QStringLiteral(">= #") + s + QStringLiteral("# And ") + d + QStringLiteral("<=#") + e +
           QStringLiteral("# ");
}

// The rows whose month and day of d fall from the first day to it plus the
// days, across the year's end too; a window of a year or more holds every date.
// Month and day as one number (1231 for 31 December) keep 29 February in
// its place in any year.
QString anniversaryWindow(const QString& d, int days, const QDate& first) {
    const QDate last = first.addDays(std::max(days, 0));
    if (first.addYears(1) <= last) return u' ' + d + QStringLiteral(" Is Not Null ");
    const QString md = QStringLiteral("(Month(") + d + QStringLiteral(")*100+Day(") + d + QStringLiteral("))");
    const auto number = [](const QDate& v) { return QString::number(v.month() * 100 + v.day()); };
    const QString joint = last.year() == first.year() ? QStringLiteral(" And ") : QStringLiteral(" Or ");
    return QStringLiteral(" (") + md + QStringLiteral(">=") + number(first) + joint + md + QStringLiteral("<=") +
           number(last) + QStringLiteral(") ");
}

QString dateRangeCondition(const Panel& p) {
    const auto bound = [&](const QDateTime& v) {
        const QString text = DateText(v);
        return text.size() > 11 ? v.toString(kStamp) : v.date().toString(kDay) + u' ' + dayStart(p.dayTimeStart);
    };
    const QString s = bound(p.start), e = bound(p.end);
    const QString lowered = p.dateCode.toLower();
    if (lowered == QLatin1String("birthday") || lowered == QLatin1String("comday"))
        // The window starts at the panel's start, today for a reminder.
        return anniversaryWindow(p.dateCode, p.tipDays, p.start.isValid() ? p.start.date() : p.today);
    static const QStringList dueDates = {QStringLiteral("enddate"), QStringLiteral("bydaten"), QStringLiteral("wxdaten"),
                                         QStringLiteral("yjghdate"), QStringLiteral("expdate"),
                                         QStringLiteral("dqdate1"),  QStringLiteral("dqdate2")};
    const QString widenedEnd = DateText(p.end.addDays(p.tipDays));
    if (dueDates.contains(lowered)) return u' ' + p.dateCode + QStringLiteral("<= #") + widenedEnd + QStringLiteral("# ");
    if (lowered.isEmpty()) return {};
    return rangeText(p.dateCode, s, p.isTip == 1 ? widenedEnd : e);
}

QString yearDigits(int year) { return QStringLiteral("%1").arg(year, 4, 10, QChar(u'0')); }

QString monthCondition(const Panel& p) {
    const int year = YearOf(p.yearText);
    const QDate first(year, p.period, 1);
    if (!first.isValid()) throw std::runtime_error("月份无效");
    // A year column and a month column ("TJYear,TJMonth") are compared as numbers.
    static const QRegularExpression columns(QStringLiteral("^\\s*(\\w+)\\s*,\\s*(\\w+)\\s*$"));
    if (const auto pair = columns.match(p.dateCode); pair.hasMatch())
        return u' ' + pair.captured(1) + QStringLiteral("=") + QString::number(year) + QStringLiteral(" And ") +
               pair.captured(2) + QStringLiteral("=") + QString::number(p.period) + u' ';
    return rangeText(p.dateCode, first.toString(kDay), DateText(QDateTime(first.addMonths(1).addDays(-1), QTime(0, 0))));
}

QString quarterCondition(const Panel& p, int* quarterUsed) {
    int quarter = p.period;
    if (quarter == 0) {
        quarter = mdlRpt::GetSeasonOfMonth(p.today.month()).value_or(1);
        if (quarterUsed) *quarterUsed = quarter;
    }
    const QDate first(YearOf(p.yearText), 3 * quarter - 2, 1);
    if (!first.isValid()) throw std::runtime_error("季度无效");
    return rangeText(p.dateCode, first.toString(kDay), DateText(QDateTime(first.addMonths(3).addDays(-1), QTime(0, 0))));
}

QString panelCondition(const Panel& p, int* quarterUsed) {
    switch (p.sqlConType) {
    case 0:
    case 2:
    case 4: return dateRangeCondition(p);
    case 1: return monthCondition(p);
    case 3: {
        const auto yearMonth = [](const QDateTime& v) { return QString::number(v.date().year() * 100 + v.date().month()); };
        return p.dateCode + QStringLiteral(" >= ") + yearMonth(p.start) + QStringLiteral(" And ") + p.dateCode +
               QStringLiteral("<=") + yearMonth(p.end) + QStringLiteral("  ");
    }
    case 5: return u' ' + p.dateCode + QStringLiteral("= ") + QString::number(YearOf(p.yearText)) + QStringLiteral("   ");
    case 6: return quarterCondition(p, quarterUsed);
    default: return {};
    }
}

// The text lower-cased one character at a time, so that every position in
// it is the same position in the stored text.
QString lowerInPlace(const QString& text) {
    QString lowered = text;
    for (QChar& c : lowered) c = c.toLower();
    return lowered;
}

bool beginsWithAnd(const QString& condition) { return condition.left(3).toLower() == QLatin1String("and"); }

// The columns that tell apart the rows of a statement reading one row per
// line of a table whose lines are known: a bill's code and its line's id.
// A distinct, top or union statement may merge or cut rows: it has none.
QStringList rowKeyOf(const QString& table, const QString& lowered) {
    static const QStringList lines = {QStringLiteral("v_cjstock"), QStringLiteral("jxc_iockcjb")};
    const QString head = lowered.trimmed();
    if (!lines.contains(table) || !head.startsWith(QLatin1String("select ")) || head.contains(QLatin1String(" union ")))
        return {};
    const QString first = head.mid(7).trimmed().section(u' ', 0, 0);
    if (first == QLatin1String("distinct") || first == QLatin1String("top")) return {};
    return {QStringLiteral("BillCode"), QStringLiteral("ID")};
}

}  // namespace

QString DateText(const QDateTime& value) {
    return value.time() == QTime(0, 0) ? value.date().toString(kDay) : value.toString(kStamp);
}

int YearOf(const QString& yearText) {
    static const QRegularExpression whole(QStringLiteral("^\\s*(\\d{1,4})\\s*$"));
    const auto match = whole.match(yearText);
    if (!match.hasMatch()) throw std::runtime_error(QStringLiteral("年份[%1]不是有效的年份").arg(yearText).toStdString());
    return match.captured(1).toInt();
}

QString BuildConditionSql(const Panel& panel, const QString& fieldCondition, int* quarterUsed) {
    if (panel.sqlConType == 1 && panel.period == 0) return {};
    // The panel writes only its column, numbers and its own dates, so its
    // dates take the server's quotes here; the field condition holds the
    // user's values, quoted once already, and is never rewritten.
    QString condition = panelCondition(panel, quarterUsed);
    if (isServer(panel.engine)) condition.replace(u'#', u'\'');
    return condition + fieldCondition;
}

QString GetFieldCondition(const ControlItems* items, const Recordset* rs, int likeSwitch, int showUnExec,
                          int anlyType) {
    QString condition;
    try {
        if (items) condition = mdlControl::GetSearchSql(*items, rs, likeSwitch);
    } catch (const std::exception&) {
        return condition;
    }
    if (showUnExec == 1 && (anlyType == 202 || anlyType == 218 || anlyType == 310))
        condition += QStringLiteral(" And  Amount-AmountExec>0 ");
    return condition;
}

QString GetProjectName(const ControlItems* items) {
    const ControlItem* item = items ? items->GetItem(QStringLiteral("XMName")) : nullptr;
    return item ? item->Text() : QString();
}

QueryParts BuildQueryParts(const StoredQuery& q) {
    QString text = q.sql;
    // The stored text's own functions only: the condition holds the user's
    // values, which are never rewritten.
    if (isServer(q.engine)) {
        for (const char* lead : {",", " "})
            for (const char* function : {"now()", "date()"})
                text.replace(QLatin1String(lead) + QLatin1String(function), QLatin1String(lead) + QStringLiteral("GetDate()"),
                             Qt::CaseInsensitive);
    }
    if (q.gridType > 7001 && q.gridType < 8000 && q.mergeDeptGroup == 1)
        text.replace(QStringLiteral("v_rs_employee"), QStringLiteral("v_rs_employeeex"), Qt::CaseInsensitive);
    QString lowered = lowerInPlace(text);

    QString table;
    if (const qsizetype from = lowered.indexOf(QLatin1String("from")); from >= 0) {
        const qsizetype begin = from + 5;
        const qsizetype blank = lowered.indexOf(u' ', begin);
        table = lowered.mid(begin, blank < 0 ? -1 : blank - begin + 1).trimmed();
    }
    const auto cutAt = [&](const char* keyword) {
        const qsizetype at = lowered.indexOf(QLatin1String(keyword));
        if (at < 0) return QString();
        const QString part = u' ' + text.mid(at);
        text.truncate(at);
        lowered.truncate(at);
        return part;
    };
    QString orderBy = cutAt("order by");
    if (!q.sortOrder.isEmpty()) orderBy = u' ' + q.sortOrder;
    const QString groupBy = cutAt("group by");
    QString where;
    if (const qsizetype at = lowered.indexOf(QLatin1String("where")); at >= 0) {
        where = text.mid(at);
        text.truncate(at);
    }

    QString condition = q.condition;
    if (q.dataPerm) {
        try {
            if (const QString perm = q.dataPerm(table); !perm.isEmpty()) condition += QStringLiteral(" And ") + perm;
        } catch (const std::exception&) {
            // A restriction that cannot be read must not widen the list.
            condition += QStringLiteral(" And 1=0");
        }
    }
    if (!condition.isEmpty()) {
        condition = condition.trimmed();
        if (!where.isEmpty())
            where += (beginsWithAnd(condition) ? QStringLiteral(" ") : QStringLiteral(" And ")) + condition;
        else
            where = (beginsWithAnd(condition) ? QStringLiteral(" Where 1=1 ") : QStringLiteral(" Where  ")) + condition;
    }
    return QueryParts{text + where + groupBy, orderBy, groupBy.isEmpty() ? rowKeyOf(table, lowered) : QStringList()};
}

QString BuildQuerySql(const StoredQuery& q) {
    const QueryParts parts = BuildQueryParts(q);
    return parts.body + parts.orderBy;
}

}  // namespace ReportSql

namespace mdlRpt {

QString GetDataPermSql(const QString& table) {
    static const QStringList grouped = {QStringLiteral("pub_customer"), QStringLiteral("equipment"),
                                        QStringLiteral("member"),       QStringLiteral("htb"),
                                        QStringLiteral("rs_employee"),  QStringLiteral("pub_cjb")};
    if (grouped.contains(table.toLower())) return mdlSystem::GetGroupFilterSql(table, QStringLiteral("GroupID"), 0, 0, 0);
    // The plans and month figures of a unit (ObjID) follow the unit's group.
    static const QStringList unitRows = {QStringLiteral("equip_wxjh"), QStringLiteral("equip_jyjh"),
                                         QStringLiteral("equip_tjd")};
    if (unitRows.contains(table.toLower())) {
        const QString units = mdlSystem::GetGroupFilterSql(QStringLiteral("EquipMent"), QStringLiteral("GroupID"), 0, 0, 0);
        return units.isEmpty() ? QString() : QStringLiteral("ObjID In (Select ID From EquipMent Where ") + units + u')';
    }
    // Any other table or view: by the parties and goods its rows name.
    if (!gDbAdo || Sql::Name(table).isEmpty()) return {};
    return ReportScope::ColumnsCondition(gDbAdo->ColumnNames(table));
}

}  // namespace mdlRpt
