/*
 * Shows rows received from libpq to callers as an active QSqlQuery, one at a time, without running
 * a statement through Qt. The constructor takes the fields from a result of the statement; each On
 * then converts one row into the result object behind query_, and the caller reads it through that
 * same query.
 */
#include "platform/db/PgRowQuery.h"

#include "platform/db/PgResultRows.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <libpq-fe.h>

class PgRowQuery::RowResult : public QSqlResult {
public:
    RowResult(const QSqlDriver* driver, const PGresult* shape) : QSqlResult(driver), reader_(shape) {
        for (const PgResultRows::Column& c : PgResultRows::Columns(shape, PQnfields(shape))) {
            QSqlField field(c.name, c.type);
            if (c.length > 0) field.setLength(c.length);
            record_.append(field);
        }
        setSelect(true);
        setActive(true);
    }
    void show(const PGresult* row) {
        // rows_ is emptied first because data reads rows_.front(), which also means that row must
        // hold a row. Position 0 makes the query valid; without it QSqlQuery::value gives nothing.
        rows_.clear();
        reader_.Append(row, rows_);
        setAt(0);
    }

protected:
    QVariant data(int i) override { return i >= 0 && i < row().size() ? row()[i] : QVariant(); }
    bool isNull(int i) override { return data(i).isNull(); }
    QSqlRecord record() const override { return record_; }
    // The caller reads the row it is handed; moving is the read's own.
    bool reset(const QString&) override { return false; }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return -1; }
    int numRowsAffected() override { return -1; }

private:
    const QVector<QVariant>& row() const { return rows_.front(); }
    PgResultRows::RowReader reader_;
    QSqlRecord record_;
    QVector<QVector<QVariant>> rows_;
};

PgRowQuery::PgRowQuery(const QSqlDriver* driver, const PGresult* shape)
    : result_(new RowResult(driver, shape)), query_(result_) {}

const QSqlQuery& PgRowQuery::On(const PGresult* row) {
    result_->show(row);
    return query_;
}
