#pragma once
// State shared between a connection and the recordsets it opened, so that a
// recordset can write back while the connection lives and fails cleanly after.
#include "platform/db/ColumnDefaults.h"
#include "platform/db/DbLinkWatch.h"
#include "platform/db/Recordset.h"

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <atomic>
#include <memory>
#include <optional>

struct sqlite3_stmt;
struct AheadReads;

// What a kept statement read as a recordset: the table it reads (or
// empty), whether it reads the row locator too, and its fields, once read
// when every column has a declared type.
struct KeptRead {
    QString table;
    bool located = false;
    QVector<FieldInfo> fields;
    QVector<bool> dateText;
    int prepared = 0;  // SQLite: how often the engine had prepared it again when the fields were read
};

// A statement kept prepared for a caller's text that comes again.
struct KeptStatement : KeptRead {
    explicit KeptStatement(const QSqlDatabase& db) : query(db) {}
    QSqlQuery query;
};

// A statement kept prepared on SQLite's own handle: inserts of rows written
// without reading them back, and statements of one shape run with their
// literals bound (the driver would copy every value once more).
struct SqliteStatement : KeptRead {
    sqlite3_stmt* stmt = nullptr;
    ~SqliteStatement();
};

// A statement kept prepared on the server under a name of ours, for statements
// of one shape; its name is handed back to `unused` when it is dropped, to
// be deallocated on the server when the connection is free.
struct ServerStatement : KeptRead {
    QByteArray name;
    int parameters = 0;
    QByteArrayList* unused = nullptr;
    ~ServerStatement() {
        if (unused) unused->append(name);
    }
};

// SQLite's wait for a file another connection holds locked, up to the
// bound: whether it gave up tells a refusal after the wait from one the
// engine makes at once (a transaction that read and then writes while
// another one writes cannot wait without a deadlock).
struct SqliteLockWait {
    int boundMs = 0;
    QElapsedTimer since;
    bool timedOut = false;
};

struct DbLinkShared {
    QString connName;
    int dbType = 0;
    bool open = false;
    int transDepth = 0;
    bool transDoomed = false;  // an inner rollback: the outermost commit rolls back
    QString doomedBy;          // the failure that doomed it, told at the commit
    // The server connection dropped inside the transaction: the server has
    // undone it, and the rest of it must not run outside one.
    bool transLost = false;
    bool lostNow = false;  // the last statement failed because the connection dropped
    bool broken = false;   // the server ended the session; the connection must be made again
    bool reconnecting = false;
    bool rowsComing = false;  // a row-by-row read on the server hands a row on: nothing else may run there
    std::atomic<GaveUp> unanswered{GaveUp::No};  // the connection was shut: the server did not answer
    bool cancelledByUser = false;  // the last statement so: it is not run again
    SqliteLockWait sqliteWait;
    int statementTimeout = -1;
    qlonglong rowsAffected = 0;
    qlonglong statementsRun = 0;  // what OpenRecordset, ExecuteSql, NextRowIds and appended rows sent
    QHash<QString, QStringList> columnCache;  // lower-case table -> its columns
    QHash<QString, OmittedValues> omittedCache;  // lower-case table -> what its columns take when left out
    QSet<QString> tableCache;                 // lower-case names of base tables
    bool tableCacheValid = false;
    using Kept = KeptStatement;
    using KeptStatements = QCache<QString, Kept>;  // by the caller's text, before adapting
    KeptStatements reads{128}, writes{128};       // OpenRecordset's, ExecuteSql's
    QCache<QString, SqliteStatement> appends{32};  // SQLite's appended rows, by the statement
    // Statements of one shape, by the shape (see SqlLiterals.h): SQLite's
    // reads and writes, PostgreSQL's writes.
    QCache<QString, SqliteStatement> sqliteShaped{256};
    // PostgreSQL's selects and writes of one shape, by the shape, prepared
    // on its client library; the names of those dropped wait in
    // serverUnused (declared first: it outlives them).
    QByteArrayList serverUnused;
    QCache<QString, ServerStatement> serverReads{128}, serverShaped{128};
    int serverNamesGiven = 0;
    // The open transaction's reads waiting for a round trip and writes
    // waiting for the commit (DbLink::ReadAhead, DbLink::WriteAtCommit).
    QList<std::shared_ptr<AheadReads>> ahead;
    QStringList atCommit;
    // The outermost commit asked of the next trip (DbLink::CommitWithNextTrip),
    // whether a trip sent it, and whether the trip asked went back to its
    // savepoint instead.
    bool commitNextTrip = false;
    bool committedInTrip = false;
    bool tripCommitUndone = false;

    ~DbLinkShared();

    QSqlDatabase database() const { return QSqlDatabase::database(connName, false); }

    // Whether a statement may run now (open, not in a lost transaction),
    // with the server's time limit set to timeoutSeconds; else why not in error.
    bool ready(int timeoutSeconds, QString& error);
    // The outermost transaction's begin, commit or rollback; false with the
    // engine's failure in error.
    enum class TransVerb { Begin, Commit, Rollback };
    bool transactionVerb(TransVerb verb, QSqlError& error);
    void rollback() {
        QSqlError ignored;
        transactionVerb(TransVerb::Rollback, ignored);
    }
    // Runs an already adapted statement with bound values; on failure returns
    // false with the driver's text in error.
    bool run(QSqlQuery& query, const QString& sql, const QVariantList& binds, int timeoutSeconds,
             QString& error);
    // Done with a query of the driver's whose rows are read (or that has
    // none): the driver reads a statement's end only when its next one
    // starts, and until then the server connection counts as busy, so that
    // the reads that go straight to the server's client library would go
    // through the driver instead.
    void finished(QSqlQuery& query);
    // The statement kept in writes for sql, made when there is none.
    Kept* keptWrite(const QString& sql);
    // Runs an insert of ours that returns no rows, with bound values, on a
    // statement kept prepared for it; false with the engine's text in error.
    bool append(const QString& sql, const QVariantList& binds, QString& error);
    // How many values one statement may bind on this connection.
    int BindLimit();
    // The statement kept in cache under key, prepared from sql on SQLite's
    // handle when there is none; nullptr with the engine's text in error.
    SqliteStatement* sqliteStatement(QCache<QString, SqliteStatement>& cache, const QString& key, const QString& sql,
                                     QString& error);
    // Binds the values to the statement's parameters in order; false with
    // the engine's text in error. Texts are bound in place: the values must
    // outlive the statement's run, and the bindings be cleared after it.
    static bool bindAllSqlite(sqlite3_stmt* stmt, const QVariantList& values, QString& error);
    // Runs a statement that returns no rows on SQLite's handle, with bound
    // values, and leaves it ready to run again; rowsAffected is set.
    bool stepSqlite(sqlite3_stmt* stmt, const QVariantList& values, QString& error);
    // Runs the statement kept for the caller's text again: it, or nullptr
    // when none is kept (error empty) or it failed (the driver's text in error).
    Kept* runKept(KeptStatements& kept, const QString& key, int timeoutSeconds, QString& error);
    // Runs sql, adapted from the caller's text key, without bound values; a
    // statement that may run again is kept prepared under key, any other runs
    // in scratch. The query that ran, or nullptr with the driver's text in error.
    QSqlQuery* execute(KeptStatements& kept, const QString& key, const QString& sql, int timeoutSeconds,
                       std::optional<QSqlQuery>& scratch, QString& error, const QString& table = {},
                       bool located = false);
    bool isBaseTable(const QString& table);
    // The names of the tables or views, as the driver's tables() gives them.
    QStringList tables(QSql::TableType type);
    // A read of the server's catalogue with its values bound (a null one
    // as NULL), watched unless it runs inside a watched statement.
    struct pg_result* catalogue(const QByteArray& sql, const QByteArrayList& values);
    QStringList columnsOf(const QString& table);
    // What the table's columns take when an insert leaves them out, read once.
    const OmittedValues& omittedValuesOf(const QString& table);
    void forgetSchema();
    void forgetStatements() {
        reads.clear();
        writes.clear();
        appends.clear();
        sqliteShaped.clear();
        serverShaped.clear();
        serverReads.clear();
    }
    // The session is gone, and with it the server's statements.
    void forgetSession() {
        forgetStatements();
        serverUnused.clear();
    }
    // Deallocates the server statements dropped, when no transaction or
    // query is under way (a failure would abort the transaction).
    void deallocateUnused();
    // A name as the engine spells it in statements we build ourselves.
    QString quoteName(const QString& name) const;

    // The server dropped the connection (a restart, a network fault): known
    // from a failed statement or from the socket, which the server closed.
    bool dropped();
    // Whether the error ended the session: dropped from then on.
    bool endedBy(const QSqlError& error);
    // Connects to the server again, with the session set up as at Open,
    // behind the reconnect gate when one is set; the statements kept for
    // the old connection are gone.
    bool reconnect(QString& error);
    // The settings every new server session gets, each watched; false when
    // the session was lost or given up meanwhile.
    bool setUpSession();

    // False, with the driver's text in error, or the connection's loss in
    // words when that was the cause.
    bool failed(const QSqlError& e, QString& error);
    bool failed(const QSqlQuery& query, QString& error) { return failed(query.lastError(), error); }
    // A refusal of the engine's in the user's words (a full disk, a lock
    // not had), or empty for any other failure; by SQLite's result code.
    QString refusal(const QSqlError& e);
    QString sqliteRefusal(int code);

private:
    bool reusable(const QString& sql) const;
    bool recurs(const QString& sql);
    QSet<size_t> textsRun;  // on a server: the statements run once, by their texts' hash
};
