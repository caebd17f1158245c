#pragma once
// The database connection object every query goes through. DbType 0 is an
// embedded SQLite file (DataSource: the file path), DbType 1 a PostgreSQL
// server (DataSource: "host", "host:port" or "host,port"; DatabaseName, with
// "master" meaning the maintenance database). Callers write SQL in the Access
// form; the connection adapts it to the engine (see SqlDialect.h).
// Nothing throws into callers: failures return false or nullptr and set
// LastErrorText(), which the next success empties again.
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

namespace DbEngine {
constexpr int SQLite = 0;
constexpr int PostgreSQL = 1;
}

struct DbLinkShared;
struct KeptStatement;

// Reads handed to DbLink::ReadAhead: sent with the connection's next round
// trip, their rows kept here for the caller that asks for them.
struct AheadReads {
    QStringList statements;
    QList<bool> keyed;  // as ReadAhead was given them
    bool sent = false;
    QList<RecordsetPtr> rows;  // in order, once sent; empty when they failed
    QString error;
};

class DbLink {
public:
    DbLink();
    ~DbLink();
    DbLink(const DbLink&) = delete;
    DbLink& operator=(const DbLink&) = delete;

    // --- properties, in the component's order
    int DbType = DbEngine::SQLite;
    QString ConnectionString() const;
    QString DataSource;
    QString DatabaseName;
    QString UserName;
    QString Password;
    QString LastErrorText() const;
    // Whether the last failure was a lost server connection (or a server
    // that did not answer); LastErrorText then says so in the user's words.
    bool ConnectionLost() const;

    // --- operations
    // Connects with the properties set. A missing SQLite file is an error
    // unless CreateIfMissing was set on purpose.
    bool Open();
    bool CreateIfMissing = false;
    // While set, asked before every server connection with the server's
    // "host:port" and a whole login attempt with the connection's settings,
    // which blocks for up to the connection time-out, may run on any thread
    // and returns empty on success, else why not. False (with the reason,
    // which becomes LastErrorText) gives up before the driver tries.
    // Returns the gate it replaces.
    using LoginAttempt = std::function<QString()>;
    using ServerGate = std::function<bool(const QString& where, const LoginAttempt& attempt, QString* reason)>;
    static ServerGate SetServerGate(ServerGate gate);
    // The same for a server connection made again after it dropped (see
    // OpenRecordset); a refusal (取消) fails the statement that needed it.
    static ServerGate SetReconnectGate(ServerGate gate);
    // How long a connection waits for rows (a server) or the file (SQLite)
    // another workstation holds locked before the statement, and its save,
    // fails with a message that says so. For every connection made after it
    // is set; returns the settings it replaces.
    // A statement that has waited silenceMs for the server has the server
    // asked whether it still answers; when it does not, the statement fails
    // (and its save is undone) with a message that says so.
    struct ServerWaits {
        int lockTimeoutMs = 15000;
        int silenceMs = 10000;
    };
    static ServerWaits SetServerWaits(ServerWaits waits);
    bool IsOpen() const;
    void Close();

    // A snapshot of the query's rows, or nullptr on failure. The cursor and
    // lock arguments are accepted as the callers pass them; every recordset is
    // a client-side, updatable snapshot. On a server the time-out is the
    // statement's time limit there.
    //
    // A server connection that dropped (a restart, a network fault) is made
    // again at the next operation; a read that met the drop runs once more,
    // and so does the begin of a transaction. A statement inside a
    // transaction on a dropped connection fails with its transaction.
    RecordsetPtr OpenRecordset(const QString& sql, int cursorType = 2, int lockType = 3,
                               int cursorLocation = 3, int timeoutSeconds = 300);
    // OpenRecordset for a text the user stored (a report's query): it runs
    // where nothing can be written, in a read-only transaction on a server
    // (a savepoint of the open one) and with query_only on SQLite, so that a
    // statement that writes fails with the engine's message.
    RecordsetPtr OpenReadOnly(const QString& sql, int timeoutSeconds = 300);
    // A select's rows handed to each as they are read, forward only, none
    // of them kept: for a caller that folds many rows into fewer (the
    // driver's query stands on its row while each runs). False when the
    // statement failed (LastErrorText says why).
    bool ReadForward(const QString& sql, const std::function<void(const class QSqlQuery&)>& each);
    // Statements that return rows (a lock, then the reads and writes it
    // guards), run one after another in one round trip to a server, each
    // seeing what the one before it waited for; on a file one by one. Their
    // rows in order, or empty when one failed (LastErrorText says why; inside
    // a transaction the failure undoes it, as any failed statement does).
    // keyed: as ReadAhead's, for the statements that come at every save with other values.
    QList<RecordsetPtr> OpenInOneTrip(const QStringList& statements, int timeoutSeconds = 600, const QList<bool>& keyed = {});
    // Reads for later in the transaction, sent on a server with its next
    // OpenInOneTrip, after that trip's own statements and in its round trip
    // (a save's balances locked, then its number's series and the reads
    // behind that lock); on a file, or when no trip carried them, they run
    // when their rows are asked for. A failure of theirs fails the trip
    // that carried them. Dropped when the transaction ends.
    // A statement marked keyed runs on a server as its shape, kept prepared
    // and planned once, with every quoted text of it bound: only for the
    // caller's own statement (a With that reads rows, which ExecuteKeyed's
    // shapes leave alone) whose texts each stand where a bound value means
    // the same, a key compared with a column or an element of a list of values.
    std::shared_ptr<AheadReads> ReadAhead(const QStringList& statements, const QList<bool>& keyed = {});
    // Their rows, sent now when no trip carried them; empty when they
    // failed (LastErrorText says why).
    QList<RecordsetPtr> AheadRows(AheadReads& reads);
    // A write of the open transaction, bound and kept prepared as
    // ExecuteKeyed, that goes out with the outermost commit, in its round
    // trip on a server: the last writes of a save that holds locks other
    // saves wait on. Sent before the next statement instead when one comes
    // first, so the transaction reads its own writes. Its failure fails the
    // commit, which undoes the whole transaction. False outside a transaction.
    bool WriteAtCommit(const QString& sql);
    // The outermost commit sent on a server in the next OpenInOneTrip's
    // round trip, after its statements and the reads it carries: for a
    // transaction whose caller commits as soon as that trip is back and
    // runs nothing more, so that what it locks is let go as soon as the
    // server has run it, with no round trip to the client in between. The
    // trip begins with a savepoint: when one of its statements fails (a
    // guard of the caller's that refuses to commit), the transaction goes
    // back to the savepoint and stays open, the trip fails as any trip
    // does, and TripCommitUndone() says so, for the caller to go on without
    // it. Once the trip has committed, CommitTrans only unwinds the nesting,
    // and a statement, a nested transaction or a rollback is refused. False,
    // with nothing asked, on a file or outside a transaction.
    bool CommitWithNextTrip();
    // Whether the next trip is to commit: its author guards what it must not commit.
    bool CommitsWithNextTrip() const;
    bool CommittedInTrip() const;
    bool TripCommitUndone() const;
    // One statement: a text holding more than one is refused on either engine.
    bool ExecuteSql(const QString& sql, int timeoutSeconds = 600);
    // ExecuteSql for a write that takes its rows from a query by a key (one
    // title's lines): its literals are bound and the statement kept prepared
    // on either engine, so that a server plans it once for every value. Only
    // where each literal selects alike whatever its value (a code's
    // equality); a date written #…# stays in the text.
    bool ExecuteKeyed(const QString& sql, int timeoutSeconds = 600);
    // The program's own scripts (the template, an upgrade, a data build):
    // several statements separated by ";", run one by one, stopping at the
    // first failure.
    bool ExecuteScript(const QString& script, int timeoutSeconds = 600);
    bool ClearTable(const QString& table, int timeoutSeconds = 600);
    bool TableExists(const QString& table);
    bool HasTable(const QString& table) { return TableExists(table); }
    bool ViewExists(const QString& view);
    bool DatabaseExists(const QString& database);
    bool ColumnExists(const QString& table, const QString& column);
    QStringList TableNames();
    QStringList ColumnNames(const QString& table);

    // count new row ids of a table's ID column that saves at the same time
    // each take without waiting for one another: on a server from a sequence
    // of the table's own (made on first use, starting above the greatest ID
    // stored), never given twice, though not always one after another. None
    // on a file, whose one writer at a time reads the greatest ID itself, nor
    // for a name a sequence cannot take: empty then, with ok true; empty with
    // ok false on a failure (LastErrorText says why). With make false a
    // table without its sequence yet gets none made: empty, ok true.
    QList<int> NextRowIds(const QString& table, int count, bool* ok, bool make = true);

    // A single value of the first row and column, or def when there is no row.
    QVariant Scalar(const QString& sql, const QVariant& def = {}, bool* ok = nullptr);
    // The number of rows the last ExecuteSql changed.
    qlonglong RowsAffected() const;
    // The statements this connection has been asked to run so far (reads,
    // writes, appended rows, id draws; a read run again on a new connection counts once),
    // for a caller that counts its work.
    qlonglong StatementsRun() const;

    // Transactions, for saves of several statements that must not stop half
    // way. Nested calls count: only the outermost commit or rollback acts, and
    // a rollback anywhere inside makes the outermost commit roll back too.
    bool BeginTrans();
    bool CommitTrans();
    bool RollbackTrans();
    bool InTransaction() const;

    // The statement as it runs on this connection's engine; the empty text,
    // and the reason in error, when the statement cannot be read.
    QString Adapt(const QString& accessSql, QString* error = nullptr) const;

    // Copies the SQLite file to a compacted copy in place (VACUUM).
    bool CompactDatabase();

    // The Qt connection name, for code that must use the driver directly.
    QString QtConnectionName() const;

    // A statement of the data layer's own on the server's client library,
    // for what the driver cannot send (rows through COPY): run is handed the
    // connection as every statement of ours gets it (made usable, counted,
    // watched, under the time limit) and returns the statement's last
    // result, which is read as any statement's: a failure dooms the open
    // transaction, a lost connection is named. False with LastErrorText when
    // it could not run or failed; on a file false.
    bool RunOnServer(const std::function<struct pg_result*(struct pg_conn*)>& run, int timeoutSeconds = 600);

private:
    bool fail(const QString& text);
    // Open, with a dropped server connection made again where that loses nothing.
    bool usable();
    // The last statement met a dropped connection outside a transaction, and
    // may run again on a new one: not one the user chose not to wait for.
    bool lostOutsideTransaction() const;
    // The bound on a server statement that runs while it lives (see
    // DbLinkWatch.h), as a save's when a transaction is open or it commits one.
    class ServerWatch watchServer(bool atCommit = false) const;
    RecordsetPtr openRecordsetOnce(const QString& sql, int timeoutSeconds);
    void succeed();
    RecordsetPtr OpenRecordsetFrom(class QSqlQuery& query, const QString& table, bool withLocator,
                                   struct KeptRead* kept = nullptr);
    // The rows of a statement on SQLite's handle, run to its end; own: the
    // statement is ours, to be reset after.
    RecordsetPtr readSqlite(struct sqlite3_stmt* stmt, const QString& table, bool withLocator, KeptRead* kept,
                            bool own);
    // A statement run on the server's client library by run (sent there,
    // read through NextResult), its failure or rows affected taken as any statement's.
    bool serverStatement(const std::function<struct pg_result*(struct pg_conn*)>& run, int timeoutSeconds);
    // A row-by-row read on the server's client library, each row handed on as it comes.
    bool readForwardOnServer(const QString& text, const std::function<void(const class QSqlQuery&)>& each);
    // The rows of a select read on the server's own client library, whole;
    // nullptr when it failed (LastErrorText says why), nothing when the
    // connection is busy with a query of the driver's.
    std::optional<RecordsetPtr> readServer(const QString& sql, const QString& table, bool withLocator,
                                           int timeoutSeconds);
    // A select of a known shape on the server, prepared there once, run with
    // its literals bound: nothing when it has no usable shape (or failed
    // where the text itself may run), else the rows or nullptr on failure.
    std::optional<RecordsetPtr> openServerShaped(const QString& sql, int timeoutSeconds);
    // The server connection when a statement of ours may run on it now.
    struct pg_conn* freeServerConnection() const;
    RecordsetPtr recordsetFromServer(const struct pg_result* result, const QString& table, bool withLocator);
    // The statement run as its shape with its literals bound; nullptr when
    // it has no usable shape or the shape failed (error then empty: the
    // text itself runs and tells why).
    RecordsetPtr openShaped(const QString& sql);
    // The write run as its shape: true or false when it ran, nothing when it
    // has no usable shape.
    std::optional<bool> executeShaped(const QString& sql, int timeoutSeconds, bool keyed);
    bool executeSql(const QString& text, int timeoutSeconds, bool keyed);
    // The rows of statements sent in one pipeline to the server.
    // OpenInOneTrip, with keyed as ReadAhead's.
    QList<RecordsetPtr> tripCarryingAhead(const QStringList& statements, const QList<bool>& keyed, int timeoutSeconds);
    // keyed: as ReadAhead's.
    // committing: CommitWithNextTrip's savepoint and commit go with them.
    QList<RecordsetPtr> tripOnServer(const QStringList& statements, const QList<bool>& keyed, int timeoutSeconds,
                                     bool committing = false);
    // After a committing trip whose statement failed: the transaction back
    // at the trip's savepoint and open again; left doomed when that cannot be.
    void backToTripSavepoint(struct pg_conn* conn);
    // The writes queued for the commit, run now; false (the transaction
    // doomed) when one failed.
    bool writeQueued();
    // The outermost commit on a server with the queued writes before it, in
    // one round trip; on a failure the transaction is undone.
    bool commitWithWrites(struct pg_conn* conn, const QStringList& writes);
    std::shared_ptr<DbLinkShared> shared_;
    QString lastError_;
};

// The second class of the component: compacts a database file in place.
class DbFileTool {
public:
    int DbType = DbEngine::SQLite;
    QString DataSource;
    QString Password;
    bool CompactDatabase(const QString& path, bool replace = true);
    QString LastErrorText() const { return lastError_; }
private:
    QString lastError_;
};
