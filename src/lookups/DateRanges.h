#pragma once
// Date arithmetic that several windows share: the preset ranges of search
// panels, the report-period menu of list windows (a report day starts at the
// workstation's DayTimeStart), days of a month, quarters, and the SQL Server
// form of a statement. Date texts are ISO: "yyyy-MM-dd HH:mm:ss".
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

class QComboBox;
class QDateTimeEdit;
class QToolButton;

namespace mdlSystem {

struct DateSpan {
    QString Start;
    QString End;
};

// The fields of a form by name, as far as the date presets write them.
class FieldTexts {
public:
    virtual ~FieldTexts() = default;
    // False when the form has no field of that name.
    virtual bool SetFieldText(const QString& field, const QString& text) = 0;
};

// Appends "所有" (0), "本年至今" (1), "本月至今" (2) and "自定义"; the box is not cleared.
void FillDateRangeCombo(QComboBox& combo);
// The range a preset text names at the moment now; each end is the last
// second before the following span. Nothing for a text that names none.
std::optional<DateSpan> NamedDateRange(const QString& text, const QDateTime& now);
// Writes the range of the box's text into the start and then the end field.
// False when the text names no range or a field is missing (a start field
// found before a missing end field has been written).
bool GetDateRange(FieldTexts* fields, const QComboBox& combo, const QString& startField, const QString& endField);

// Mode 0 or 1 makes the button a drop-down with the thirteen report periods
// (once: its "Tag" property is 1 afterwards), mode 2 the four plan ranges
// (with no dates), any other mode a plain button again. Each entry is an
// action whose objectName and data are its key.
void BuildPeriodMenu(QToolButton& button, int mode);
// The period of a menu key (any letter case) for a report day starting at dayStart.
std::optional<std::pair<QDateTime, QDateTime>> ReportPeriod(const QString& key, const QDate& today, const QTime& dayStart);
// Sets the two pickers to the period of the key with the day start of the
// setting DayTimeStart; an unknown key or setting is logged and leaves them as they were.
bool TbrButtonMenuClick(const QString& key, QDateTimeEdit& start, QDateTimeEdit& end);

// 28 to 31; 0 for a month outside 1 to 12.
int DaysInMonthB(int year, int month);
// 1, 4, 7 or 10; 0 for a month outside 1 to 12.
int GetQuarterFirstMonth(int month);
// "#" to "'", "time()", "now()" and "date()" to "getdate()", exactly as written; in place.
QString ConvertSqlToServer(QString& statement);

}  // namespace mdlSystem
