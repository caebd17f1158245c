/*
 * Turns a preset key into a date range and a stored text into a day start, each with an empty
 * optional for input it does not know. The ranges are built from the boundary they run up to, and
 * the last second is taken off once at the end. Today's date and the day start are arguments, so
 * the same input gives the same range.
 */
#include "rptwindow/ReportPresets.h"

namespace ReportPresets {

std::optional<Range> PresetRange(const QString& key, QDate d, QTime t) {
    const QString k = key.toLower();
    const auto at = [t](QDate day) { return QDateTime(day, t); };
    const auto midnight = [](QDate day) { return QDateTime(day, QTime(0, 0)); };
    // Qt numbers Monday 1 to Sunday 7: on a Wednesday 1 - 3 steps back two days, on a Monday none.
    const QDate monday = d.addDays(1 - d.dayOfWeek());
    const QDate monthStart(d.year(), d.month(), 1);
    const QDate yearStart(d.year(), 1, 1);
    QDateTime start, end;
    if (k == u"daycur") start = at(d), end = at(d.addDays(1));
    else if (k == u"daypre") start = at(d.addDays(-1)), end = at(d);
    else if (k == u"dayprepre") start = at(d.addDays(-2)), end = at(d.addDays(-1));
    else if (k == u"daythree") start = at(d.addDays(-2)), end = at(d.addDays(1));
    else if (k == u"week") start = at(d.addDays(-6)), end = at(d.addDays(1));
    else if (k == u"lastweek") start = midnight(monday.addDays(-7)), end = midnight(monday);
    else if (k == u"thisweek") start = midnight(monday), end = at(d.addDays(1));
    else if (k == u"monthcur") start = at(monthStart), end = at(d.addDays(1));
    else if (k == u"monthone") start = at(monthStart.addMonths(-1)), end = at(monthStart);
    else if (k == u"halfyear") start = at(yearStart), end = at(QDate(d.year(), 7, 1));
    else if (k == u"halfyearnext") start = at(QDate(d.year(), 7, 1)), end = at(yearStart.addYears(1));
    else if (k == u"year") start = at(yearStart), end = at(d.addDays(1));
    else if (k == u"alldate") start = at(QDate(2000, 1, 1)), end = at(d.addDays(1));
    else return std::nullopt;
    return Range{start, end.addSecs(-1)};
}

std::optional<QTime> ParseDayStart(const QString& text) {
    const QString s = text.trimmed();
    // The longer format is tried first; "8:30" fails it and matches the second, giving 08:30:00.
    for (const char* format : {"H:mm:ss", "H:mm"}) {
        const QTime time = QTime::fromString(s, QString::fromLatin1(format));
        if (time.isValid()) return time;
    }
    return std::nullopt;
}

}  // namespace ReportPresets
