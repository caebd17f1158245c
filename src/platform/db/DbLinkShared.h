#pragma once
// State shared between a connection and the recordsets it opened, so that a
// recordset can write back while the connection lives and fails cleanly after.
#include <QCache>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <optional>

struct DbLinkShared {
    QString connName;
    int dbType = 0;
    bool open = false;
    int transDepth = 0;
    bool transDoomed = false;  // an inner rollback: the outermost commit rolls back
    int statementTimeout = -1;
    qlonglong rowsAffected = 0;
    QHash<QString, QStringList> columnCache;  // lower-case table -> its columns
    QSet<QString> tableCache;                 // lower-case names of base tables
    bool tableCacheValid = false;
    QCache<QString, QSqlQuery> statements{128};  // prepared, by their text (see execute)


    ~DbLinkShared();

    QSqlDatabase database() const { return QSqlDatabase::database(connName, false); }

    // Runs an already adapted statement with bound values; on failure returns
    // false with the driver's text in error.
    bool run(QSqlQuery& query, const QString& sql, const QVariantList& binds, int timeoutSeconds,
             QString& error);
    // Runs an already adapted statement without bound values. A text that
    // comes again runs the statement prepared the first time; others run in
    // scratch. The query that ran, or nullptr with the driver's text in error.
    QSqlQuery* execute(const QString& sql, int timeoutSeconds, std::optional<QSqlQuery>& scratch, QString& error);
    bool isBaseTable(const QString& table);
    QStringList columnsOf(const QString& table);
    void forgetSchema();
    void forgetStatements() { statements.clear(); }
    // A name as the engine spells it in statements we build ourselves.
    QString quoteName(const QString& name) const;

private:
    bool ready(int timeoutSeconds, QString& error);
    bool failed(const QSqlQuery& query, QString& error);
    bool reusable(const QString& sql) const;
};
