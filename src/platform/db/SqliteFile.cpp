#include "platform/db/SqliteFile.h"

#include "platform/db/DbLink.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <chrono>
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

int overTime(void* context) {
    const auto* clock = static_cast<const StatementClock*>(context);
    return Clock::now() - clock->start > clock->limit ? 1 : 0;
}

void noValue(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_null(context); }

}  // namespace

sqlite3* Handle(const DbLink& link) {
    if (link.DbType != DbEngine::SQLite) return nullptr;
    const QSqlDatabase db = QSqlDatabase::database(link.QtConnectionName(), false);
    if (!db.isValid() || !db.driver()) return nullptr;
    const QVariant v = db.driver()->handle();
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

}  // namespace SqliteFile
