#include "platform/db/SqlQuote.h"

#include <QRegularExpression>
#include <cmath>

namespace Sql {

QString Text(const QString& value) {
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

QString Num(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString Num(qlonglong value) { return QString::number(value); }

QString IntFrom(const QString& text) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(v) : QStringLiteral("0");
}

QString Date(const QDate& value) { return QLatin1Char('#') + value.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('#'); }

QString DateTime(const QDateTime& value) {
    return QLatin1Char('#') + value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QLatin1Char('#');
}

QString LikeText(const QString& value, const QString& prefix, const QString& suffix) {
    QString v = value;
    v.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + prefix + v + suffix + QLatin1Char('\'');
}

QString Value(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("Null");
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: return Num(value.toLongLong());
    case QMetaType::Double: case QMetaType::Float: return Num(value.toDouble());
    case QMetaType::QDate: return Date(value.toDate());
    case QMetaType::QDateTime: return DateTime(value.toDateTime());
    default: return Text(value.toString());
    }
}

QString Name(const QString& name) {
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z_\\x{4e00}-\\x{9fff}][A-Za-z0-9_\\x{4e00}-\\x{9fff}]*$"));
    return ok.match(name).hasMatch() ? name : QString();
}

}  // namespace Sql
