/*
 * Works on SQLite connections beneath Qt's SQL layer, through the driver's own handle. Handle
 * fetches it, OpenForeign uses it to put limits on a connection just opened, and CopyTable uses
 * two of them to carry rows across with prepared statements. The time limit rests on one
 * StatementClock shared by two callbacks: the trace hook restarts it when a statement begins, and
 * the progress handler compares it while the statement runs.
 */
#include "platform/db/SqliteFile.h"

#include "platform/db/DbLink.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <chrono>
#include <limits>
#include <sqlite3.h>

namespace SqliteFile {
namespace {

using Clock = std::chrono::steady_clock;

// The start of the statement that runs, kept with the connection.
struct StatementClock {
    Clock::time_point start = Clock::now();
    Clock::duration limit;
};

int statementBegins(unsigned event, void* context, void*, void*) {
    if (event == SQLITE_TRACE_STMT) static_cast<StatementClock*>(context)->start = Clock::now();
    return 0;
}

// A non-zero result makes SQLite interrupt the running statement.
int overTime(void* context) {
    const auto* clock = static_cast<const StatementClock*>(context);
    return Clock::now() - clock->start > clock->limit ? 1 : 0;
}

// Registering a function without a callback would delete it instead, so this one stands in and
// yields NULL.
void noValue(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_null(context); }

constexpr int kCopyPiece = 20000;  // rows a statement on the source reads

QString quoted(QString name) { return u'"' + name.replace(u'"', QStringLiteral("\"\"")) + u'"'; }

// A statement prepared on the handle, finalized when it goes.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const QString& sql, QString& error) {
        const QByteArray text = sql.toUtf8();
        // On failure stmt is null and error gets the message; on success error is left alone, so
        // several statements can report into one string.
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK)
            error = QString::fromUtf8(sqlite3_errmsg(db));
    }
    // Finalizing a null statement does nothing, so a failed prepare needs no special case. Copying
    // is off because two owners would finalize twice.
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

}  // namespace

sqlite3* Handle(const DbLink& link) {
    if (link.DbType != DbEngine::SQLite) return nullptr;
    // The false keeps this look-up from opening a closed connection.
    const QSqlDatabase db = QSqlDatabase::database(link.QtConnectionName(), false);
    if (!db.isValid() || !db.driver()) return nullptr;
    const QVariant v = db.driver()->handle();
    // The variant's data is the address of a sqlite3*, hence the extra dereference. The type name
    // is compared first because the cast itself checks nothing.
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0) return *static_cast<sqlite3* const*>(v.constData());
    return nullptr;
}

bool OpenForeign(DbLink& link, int statementLimitMs) {
    link.DbType = DbEngine::SQLite;
    if (!link.Open()) return false;
    sqlite3* db = Handle(link);
    if (!db) {
        link.Close();
        return false;
    }
    // These settings belong to the connection, not to the file, so they have to be made at each
    // opening, before the caller's first statement.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 256 * 1024 * 1024);
    auto* clock = new StatementClock{Clock::now(), std::chrono::milliseconds(statementLimitMs)};
    // The clock lives as long as the connection: SQLite frees it with this
    // function when the connection closes.
    sqlite3_create_function_v2(db, "ostrel_statement_clock", 0, SQLITE_UTF8, clock, noValue, nullptr, nullptr,
                               [](void* p) { delete static_cast<StatementClock*>(p); });
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, statementBegins, clock);
    sqlite3_progress_handler(db, 1000, overTime, clock);
    return true;
}

TableCopy CopyTable(DbLink& source, DbLink& target, const QString& table,
                    const std::function<void(int done, int total)>& onRow) {
    TableCopy result;
    sqlite3* from = Handle(source);
    sqlite3* into = Handle(target);
    if (!from || !into) {
        result.error = QStringLiteral("不是 SQLite 连接");
        return result;
    }
    // The target's columns that the source has, named as the target names them.
    QStringList columns;
    const QStringList offered = source.ColumnNames(table);
    for (const QString& column : target.ColumnNames(table))
        if (offered.contains(column, Qt::CaseInsensitive)) columns << quoted(column);
    if (columns.isEmpty()) {
        result.error = table + QStringLiteral("：没有可复制的列");
        return result;
    }
    const QString name = quoted(table);
    Statement count(from, QStringLiteral("SELECT COUNT(*) FROM ") + name, result.error);
    // Each piece starts after the last rowid seen, so the time limit begins anew and rows already
    // copied are not scanned again. 45000 rows take three pieces: 20000, 20000 and 5000.
    Statement read(from,
                   QStringLiteral("SELECT rowid, ") + columns.join(u',') + QStringLiteral(" FROM ") + name +
                       QStringLiteral(" WHERE rowid > ? ORDER BY rowid LIMIT ") + QString::number(kCopyPiece),
                   result.error);
    QStringList marks(columns.size(), QStringLiteral("?"));
    Statement write(into,
                    QStringLiteral("INSERT INTO ") + name + u'(' + columns.join(u',') + QStringLiteral(") VALUES (") +
                        marks.join(u',') + u')',
                    result.error);
    if (!result.error.isEmpty()) return result;
    // The total only feeds onRow; if the count fails it is 0 and the copy still goes ahead.
    const int total = sqlite3_step(count.stmt) == SQLITE_ROW ? sqlite3_column_int(count.stmt, 0) : 0;
    result.ran = true;
    // Rowids can be negative, so the walk must not start from 0.
    sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min();
    for (bool more = true; more;) {
        sqlite3_bind_int64(read.stmt, 1, last);
        int rows = 0, rc;
        while ((rc = sqlite3_step(read.stmt)) == SQLITE_ROW) {
            ++rows;
            last = sqlite3_column_int64(read.stmt, 0);
            // Column 0 of the read is the rowid, so value c sits in column c + 1; parameters count
            // from 1, so it goes to parameter c + 1 as well.
            for (int c = 0; c < columns.size(); ++c) sqlite3_bind_value(write.stmt, c + 1, sqlite3_column_value(read.stmt, c + 1));
            if (sqlite3_step(write.stmt) == SQLITE_DONE) ++result.copied;
            else ++result.refused;
            // Needed after success and refusal alike, as parameters cannot be bound again before a
            // reset.
            sqlite3_reset(write.stmt);
            if (onRow) onRow(result.copied + result.refused, total);
        }
        // The source stopped early, for instance at its time limit. The counts are kept and
        // nothing is rolled back here, so the caller decides about the rows already inserted.
        if (rc != SQLITE_DONE) {
            result.ran = false;
            result.error = QString::fromUtf8(sqlite3_errmsg(from));
            return result;
        }
        sqlite3_reset(read.stmt);
        // A short piece is the last one. With exactly 40000 rows a third, empty read ends the
        // loop.
        more = rows == kCopyPiece;
    }
    return result;
}

}  // namespace SqliteFile
