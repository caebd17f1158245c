#pragma once
// The date presets of the report window's query button: each key gives a
// start and an end from today's date and the time a business day starts.
// The end is one second before the boundary it names, so that "当日报表"
// with a day start of 08:00:00 covers today 08:00:00 to tomorrow 07:59:59.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

namespace ReportPresets {

struct Range {
    QDateTime start, end;
};

// The range of the preset key (compared in lower case); nothing for a key
// that is no preset (the hidden "MonthThree" among them).
std::optional<Range> PresetRange(const QString& key, QDate today, QTime dayStart);

// The day start of a stored "HH:mm:ss" text (or "H:mm"); nothing when
// today's date with it is no valid date-time.
std::optional<QTime> ParseDayStart(const QString& text);

}  // namespace ReportPresets
