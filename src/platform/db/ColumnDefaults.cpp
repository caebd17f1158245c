#include "platform/db/ColumnDefaults.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <cmath>

namespace {

// SQLite's affinity of a declared type: a column of numbers stores a bound
// 0 or 0.0 as its default 0 is stored; a text column would keep "0.0".
bool sqliteNumbers(const QString& declared) {
    const QString t = declared.toUpper();
    for (const char* word : {"INT", "REAL", "FLOA", "DOUB", "NUM", "DEC"})
        if (t.contains(QLatin1String(word))) return true;
    return false;
}

bool serverNumbers(const QString& type) {
    for (const char* name : {"integer", "bigint", "smallint", "double precision", "real", "numeric"})
        if (type.startsWith(QLatin1String(name))) return true;
    return false;
}

// A default as the catalogue writes it: "0", "(1)", "'0'::double precision".
OmittedValue fromDefault(const QVariant& written, bool numbers) {
    OmittedValue v;
    if (written.isNull()) {
        v.kind = OmittedValue::Kind::Null;
        return v;
    }
    if (!numbers) return v;
    QString text = written.toString().trimmed();
    if (const qsizetype cast = text.indexOf(QLatin1String("::")); cast > 0) text.truncate(cast);
    while (text.size() > 1 && ((text.front() == u'(' && text.back() == u')') || (text.front() == u'\'' && text.back() == u'\'')))
        text = text.mid(1, text.size() - 2).trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok && std::isfinite(number)) {
        v.kind = OmittedValue::Kind::Number;
        v.number = number;
    }
    return v;
}

}  // namespace

bool OmittedValue::Matches(const QVariant& value) const {
    if (kind == Kind::Unknown) return false;
    if (!value.isValid() || value.isNull()) return kind == Kind::Null;
    if (kind != Kind::Number) return false;
    // Read in place: a bill's lines ask this of thousands of values.
    const void* data = value.constData();
    double d = 0;
    switch (value.typeId()) {
    case QMetaType::Int: d = *static_cast<const int*>(data); break;
    case QMetaType::UInt: d = *static_cast<const uint*>(data); break;
    case QMetaType::LongLong: d = double(*static_cast<const qlonglong*>(data)); break;
    case QMetaType::ULongLong: d = double(*static_cast<const qulonglong*>(data)); break;
    case QMetaType::Double: d = *static_cast<const double*>(data); break;
    case QMetaType::Bool: d = *static_cast<const bool*>(data) ? -1 : 0; break;  // bound as -1 / 0
    default: return false;
    }
    return d == number && std::signbit(d) == std::signbit(number);
}

// to_regclass answers Null for a table that is not there, where a cast
// would fail the transaction the insert runs in.
const char* const kServerColumnDefaults =
    "SELECT a.attname, format_type(a.atttypid, a.atttypmod), pg_get_expr(d.adbin, d.adrelid) "
    "FROM pg_attribute a LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
    "WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped";

OmittedValue ServerOmittedValue(const QVariant& defaultExpr, const QString& type) {
    return fromDefault(defaultExpr, serverNumbers(type));
}

OmittedValues ReadOmittedValues(const QSqlDatabase& db, const QString& table) {
    OmittedValues values;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    QString quoted = table;
    quoted.replace(u'"', QLatin1String("\"\""));
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"") + quoted + QStringLiteral("\")"))) return values;
    // cid, name, type, notnull, dflt_value, pk
    while (q.next()) values.insert(q.value(1).toString().toLower(), fromDefault(q.value(4), sqliteNumbers(q.value(2).toString())));
    q.finish();
    return values;
}
