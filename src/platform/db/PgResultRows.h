#pragma once
// The rows of a whole libpq result read at once, each value as Qt's
// PostgreSQL driver gives it (the same types, nulls and numbers), so that a
// recordset filled from it equals one filled through the driver. The driver
// reads a forward-only query a row at a time, one result each, and parses
// every timestamp through the general ISO reader; here timestamps of the
// common forms are read digit by digit.
#include "platform/db/Recordset.h"

#include <QVector>

typedef struct pg_result PGresult;

namespace PgResultRows {

struct Column {
    QString name;
    QMetaType type;
    int length = 0;  // as the driver's field gives it; 0 when it gives none
};

// The first `count` columns, named, typed and sized as the driver's record
// gives them.
QVector<Column> Columns(const PGresult* result, int count);

// Every row, each with all of the result's columns.
QVector<QVector<QVariant>> Rows(const PGresult* result);

}  // namespace PgResultRows
