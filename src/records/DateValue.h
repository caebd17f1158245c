#pragma once
// A stored date, whatever the column keeps: a date or date-time value, or a
// text in the ISO form (with or without its time) or the slashed form of old
// records. Calendar time in UTC, so that no daylight-saving step moves it.
#include <QDateTime>
#include <QVariant>
#include <optional>

namespace mdlDoc {

std::optional<QDateTime> ReadDateTime(const QVariant& value);

}  // namespace mdlDoc
