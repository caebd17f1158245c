#include "bills/RowValues.h"

#include "core/VbConvert.h"
#include "forms/Controls.h"

#include <QDateTime>
#include <cmath>

namespace RowValues {

QString Text(const QVariant& value) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float: return Vb::NumberText(value.toDouble());
    case QMetaType::QDate: return FormCtrl::DateText(QDateTime(value.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime: return FormCtrl::DateText(value.toDateTime());
    default: return value.toString();
    }
}

Money Number(const QString& text) { return Money::FromDouble(Vb::Val(text)); }

int WholeNumber(const QString& text) { return Vb::RoundToLong(Vb::Val(text)); }

std::optional<double> PlainNumber(const QVariant& value) {
    constexpr double kExact = 1e15;  // whole numbers below it keep every digit in their 15-digit text
    if (value.isNull()) return 0.0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt: return value.toDouble();
    case QMetaType::LongLong: {
        const qlonglong n = value.toLongLong();
        if (n > -qlonglong(kExact) && n < qlonglong(kExact)) return double(n);
        return std::nullopt;
    }
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (d == 0) return 0.0;  // the text of -0 is "0"
        if (std::isfinite(d) && std::abs(d) < kExact && d == std::trunc(d)) return d;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

QVariant TextColumn(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

// A bill's lines carry the same few date texts (the time of the save): the
// last text found a date is kept, so that a 200-line save parses it once.
bool IsDate(const QString& text) {
    thread_local QString lastDate;
    if (!text.isEmpty() && text == lastDate) return true;
    if (!FormCtrl::IsDateText(text)) return false;
    lastDate = text;
    return true;
}

// Every new goods line asks for the time, a grid load thousands of times a
// second: the texts are formatted once per second and shared.
namespace {
struct ClockTexts {
    qint64 second = -1;
    QString now;
    QString today;
};
const ClockTexts& Clock() {
    thread_local ClockTexts clock;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = ms / 1000;
    if (second != clock.second) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(ms);
        clock.second = second;
        clock.now = FormCtrl::DateText(at);
        clock.today = at.date().toString(QStringLiteral("yyyy-MM-dd"));
    }
    return clock;
}
}  // namespace

QString NowText() { return Clock().now; }

QString TodayText() { return Clock().today; }

}  // namespace RowValues
