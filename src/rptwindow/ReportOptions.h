#pragma once
// What a report's kind and id decide beside its catalogue row: the option
// boxes it offers, the dates its condition panel starts with, and where the
// window keeps the template chosen for it.
#include <QDateTime>
#include <QString>

namespace ReportOptions {

struct Boxes {
    bool unitHB = false, qmShowZero = false, showSizeColor = false, notShowDel = false;
    bool showUnExec = false, showZero = false, hideBF = false;
    bool totals = true;        // chkShowXJ and chkShowZJ
    bool monthToDate = false;  // the panel runs from the first of the month
    bool yearToDate = false;   // the panel runs from the first of the year
    bool paged = false;
};
// The boxes of a report's kind, its grid type (73 the stock summary, 413 the
// stock ledger, ...): the catalogue may number its rows as it likes.
Boxes BoxesFor(int kind);

// The start and end a date panel (0 to 4) starts with at the moment now,
// a business day beginning at dayStart ("HH:mm:ss" or "H:mm", read as the
// presets read it). Panels without dates
// give invalid moments.
struct Span {
    QDateTime start, end;
};
Span PanelDefault(int panel, const QDateTime& now, const QString& dayStart);
// Kind 5119: the first of the month at the day start to tomorrow's day start.
Span MonthToDate(const QDateTime& now, const QString& dayStart);
// The asset registers: the first of January at the day start to tomorrow's
// day start, as a register is kept by the year.
Span YearToDate(const QDateTime& now, const QString& dayStart);
// The moment of the day at the business-day start; midnight for a start
// that is no time of day.
QDateTime AtDayStart(const QDate& day, const QString& dayStart);

// The reminder window in days of a catalogue row: 0 or nothing means 30.
int TipDaysOf(int stored);

// The setting that keeps the position chosen in the template list of a report.
QString TemplateSettingKey(int reportId);

// The stored-query reports that show their rows as soon as they are opened,
// from the workbench or the catalogue: the equipment's plans and month
// figures, whose panels start on a period the shop reads them for. Computed
// reports say so in their dispatch row.
bool OpensOnRows(int reportId);
// The plan table whose states a report shows, brought to today before it
// opens (维修计划, 检验计划); "" for other reports.
QString PlanTableOf(int reportId);

}  // namespace ReportOptions
