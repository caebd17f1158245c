#pragma once
// A stored date, whatever the column keeps: a date or date-time value, or a
// text in the ISO form (with or without its time) or the slashed form of old
// records. Calendar time in UTC, so that no daylight-saving step moves it.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace mdlDoc {

std::optional<QDateTime> ReadDateTime(const QVariant& value);

// The date advanced by count units of 年, 月, 日, 小时, 分 or 秒 by calendar
// rules (a month or year on the 31st or 29 February ends on the last day of
// a shorter month). An invalid value (logged) for any other unit or a value
// that is no date.
QDateTime GetDateNext(const QVariant& date, int count, const QString& unit);

}  // namespace mdlDoc
