/*
 * Answers from fixed lists and date arithmetic what a report offers and starts with, keeping no
 * state. Option boxes go by the report's kind, while OpensOnRows and PlanTableOf go by its id, so
 * 6032 and 6036 stand in both sorts of list. The caller passes in the current moment and the day
 * start, and the spans that follow the business day get their bounds from AtDayStart.
 */
#include "rptwindow/ReportOptions.h"

#include "rptwindow/ReportPresets.h"

#include <algorithm>
#include <initializer_list>

namespace ReportOptions {
namespace {

bool among(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

Boxes BoxesFor(int kind) {
    // A kind in none of the lists keeps the defaults, with totals on and the rest off.
    Boxes b;
    if (among(kind, {73, 74, 75, 76, 183, 184, 185, 186, 420, 1603})) {
        b.unitHB = b.qmShowZero = b.showSizeColor = b.notShowDel = true;
    } else if (among(kind, {202, 218, 310})) {
        b.showUnExec = true;
    } else if (among(kind, {405, 413, 415, 1604})) {
        b.showZero = b.showSizeColor = true;
        b.totals = false;
    } else if (among(kind, {6032, 6036})) {
        // A plan's period and state are no figures to add up.
        b.totals = false;
    } else if (among(kind, {5026, 5029, 5035, 5074})) {
        b.hideBF = true;
    } else if (kind == 5119) {
        b.monthToDate = true;
    } else if (among(kind, {5117, 6097})) {
        b.yearToDate = true;
    } else if (kind == 5313) {
        b.paged = true;
    }
    return b;
}

QDateTime AtDayStart(const QDate& day, const QString& dayStart) {
    return QDateTime(day, ReportPresets::ParseDayStart(dayStart).value_or(QTime(0, 0)));
}

Span PanelDefault(int panel, const QDateTime& now, const QString& dayStart) {
    const QDate today = now.date();
    const QDateTime tomorrowStart = AtDayStart(today.addDays(1), dayStart);
    switch (panel) {
        // With a day start of 08:00 on 15 May this runs from 15 April 08:00 to 16 May 07:59:59,
        // the last second before the next business day.
        case 0: return {AtDayStart(today.addDays(-30), dayStart), tomorrowStart.addSecs(-1)};
        case 2: return {AtDayStart(today, dayStart), tomorrowStart.addSecs(-1)};
        case 3: return {QDateTime(today, now.time()), QDateTime(today, now.time())};
        case 4: return {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime(today, QTime(0, 0))};
        default: return {};
    }
}

Span MonthToDate(const QDateTime& now, const QString& dayStart) {
    const QDate today = now.date();
    // The end is tomorrow's day start itself, one second later than the end PanelDefault gives
    // panels 0 and 2.
    return {AtDayStart(QDate(today.year(), today.month(), 1), dayStart), AtDayStart(today.addDays(1), dayStart)};
}

Span YearToDate(const QDateTime& now, const QString& dayStart) {
    const QDate today = now.date();
    return {AtDayStart(QDate(today.year(), 1, 1), dayStart), AtDayStart(today.addDays(1), dayStart)};
}

// Only 0 is replaced; a negative count passes through unchanged.
int TipDaysOf(int stored) { return stored == 0 ? 30 : stored; }

// Saved when the user leaves a report and read when it loads again, both
// under the report's id, so that a choice comes back for every report.
QString TemplateSettingKey(int reportId) { return QStringLiteral("frmReportcmbFile") + QString::number(reportId); }

bool OpensOnRows(int reportId) { return among(reportId, {6032, 6036, 6065}); }

// Report 6065 opens on its rows too but gets an empty name here.
QString PlanTableOf(int reportId) {
    if (reportId == 6032) return QStringLiteral("Equip_WXJH");
    if (reportId == 6036) return QStringLiteral("Equip_JYJH");
    return {};
}

}  // namespace ReportOptions
