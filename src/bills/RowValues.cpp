#include "bills/RowValues.h"

#include "core/VbConvert.h"
#include "forms/Controls.h"

#include <QDateTime>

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

QVariant TextColumn(const QString& text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

bool IsDate(const QString& text) { return FormCtrl::ParseDate(text).has_value(); }

QString NowText() { return FormCtrl::DateText(QDateTime::currentDateTime()); }

QString TodayText() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }

}  // namespace RowValues
