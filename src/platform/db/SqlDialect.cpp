// Provisional pass-through so the data layer builds; the translator replaces this file.
#include "platform/db/SqlDialect.h"
#include <QStringList>

namespace SqlDialect {
QString Adapt(const QString& accessSql, Engine engine) {
    QString s = accessSql;
    s.replace(QLatin1Char('#'), QLatin1Char('\''));
    s.replace(QStringLiteral("Counter Primary Key"), engine == Engine::PostgreSQL ? QStringLiteral("SERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
    s.replace(QStringLiteral("Text("), QStringLiteral("VARCHAR("));
    s.replace(QStringLiteral(" Long"), QStringLiteral(" INTEGER"));
    s.replace(QStringLiteral(" Double"), engine == Engine::PostgreSQL ? QStringLiteral(" DOUBLE PRECISION") : QStringLiteral(" DOUBLE"));
    if (engine == Engine::PostgreSQL) s.replace(QStringLiteral("DateTime"), QStringLiteral("TIMESTAMP"));
    return s;
}
void InstallSqliteFunctions(void*) {}
QStringList PostgresSessionSetup() { return {}; }
}  // namespace SqlDialect
