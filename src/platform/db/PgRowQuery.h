#pragma once
// A query handed to the caller of a row-by-row read on the server, showing
// the row just received from the client library: its values as Qt's
// PostgreSQL driver gives them (see PgResultRows), so that a caller reads it
// as it read a forward-only query of the driver's.
#include <QSqlQuery>
#include <QVector>
#include <QVariant>

class QSqlDriver;
typedef struct pg_result PGresult;

class PgRowQuery {
public:
    // shape: a result of the statement (its first row), naming the columns.
    PgRowQuery(const QSqlDriver* driver, const PGresult* shape);
    // The query on the next row, made of a single-row result of the statement.
    const QSqlQuery& On(const PGresult* row);

private:
    class RowResult;
    RowResult* result_;  // owned by query_
    QSqlQuery query_;
};
