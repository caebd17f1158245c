#pragma once
// The rows of a whole libpq result read at once, each value as Qt's
// PostgreSQL driver gives it (the same types, nulls and numbers), so that a
// recordset filled from it equals one filled through the driver. The driver
// reads a forward-only query a row at a time, one result each, and parses
// every timestamp through the general ISO reader; here timestamps of the
// common forms are read digit by digit.
#include "platform/db/Recordset.h"

#include <QVector>
#include <array>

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

// Converts the rows of one statement's results, each with all of its
// columns: made from any of them (the types are the statement's), then
// every result's rows appended, so that rows read one result at a time are
// converted as they come.
class RowReader {
public:
    explicit RowReader(const PGresult* shape);
    void Append(const PGresult* result, QVector<QVector<QVariant>>& rows);

private:
    // The last few texts of a text column: a text that repeats down the
    // column (a warehouse, a unit, the goods of rows ordered by them) is
    // made once and shared by the rows that have it, so that there are
    // fewer strings to make, hold and free. A column whose texts do not
    // repeat stops looking.
    class TextColumn {
    public:
        QVariant Value(const char* text, int size);

    private:
        static constexpr int kSlots = 8, kBytes = 64;
        struct Slot {
            QVariant value;
            int size = -1;
            char bytes[kBytes];
        };
        std::array<Slot, kSlots> slots_;
        int last_ = 0;  // the slot found or filled last
        int hits_ = 0, misses_ = 0;
        bool off_ = false;
    };

    QVector<unsigned> oids_;
    QVector<QVariant> nulls_;
    QVector<bool> textual_;      // read as text
    QVector<TextColumn> texts_;  // by column; used for the text columns only
};

// Every row of a whole result.
QVector<QVector<QVariant>> Rows(const PGresult* result);

}  // namespace PgResultRows
