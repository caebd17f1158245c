#include "platform/db/DbLink.h"
#include "platform/db/DbSchema.h"

#include "platform/db/DbLinkShared.h"
#include "platform/db/DbLinkWait.h"
#include "platform/db/DbLinkWatch.h"
#include "platform/db/PgResultRows.h"
#include "platform/db/PgRowQuery.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlDialectDates.h"
#include "platform/db/SqlLiterals.h"

#include <QAtomicInt>
#include <QCache>
#include <QMutex>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace {

QString newConnectionName() {
    static QAtomicInt counter;
    return QStringLiteral("ostrel_db_%1").arg(counter.fetchAndAddRelaxed(1));
}

QString errorText(const QSqlError& e) {
    QString t = e.databaseText().trimmed();
    const QString d = e.driverText().trimmed();
    if (t.isEmpty()) return d;
    if (!d.isEmpty() && !t.contains(d)) t = d + QStringLiteral(": ") + t;
    return t;
}

sqlite3* sqliteHandle(const QSqlDatabase& db) {
    const QVariant v = db.driver()->handle();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0) return *static_cast<sqlite3* const*>(v.constData());
    return nullptr;
}

PGconn* pgConnection(const QSqlDatabase& db) {
    if (!db.isValid() || !db.driver()) return nullptr;
    const QVariant v = db.driver()->handle();
    // The driver names the type by the library's own struct.
    if (v.isValid() && (qstrcmp(v.typeName(), "PGconn*") == 0 || qstrcmp(v.typeName(), "pg_conn*") == 0))
        return *static_cast<PGconn* const*>(v.constData());
    return nullptr;
}

// What a statement on a dropped server connection reports, in place of the
// driver's text (often empty) and of the statement, which tells the user
// nothing.
const QString kLost = QStringLiteral("与服务器的连接已断开，请稍后再试");
const QString kLostInTrans = QStringLiteral("与服务器的连接已断开，本次保存已全部撤销，请再保存一次");
const QString kLostAtCommit = QStringLiteral("与服务器的连接已断开，不能确定本次保存是否完成，请查看后再试");
const QString kReconnectCancelled = QStringLiteral("与服务器的连接已断开，重新连接已取消，请稍后再试");
// A full disk ends the save; the user reads that nothing of it stays.
const QString kDiskFull = QStringLiteral("磁盘已满，本次保存已全部撤销");
const QString kConnectionBusy = QStringLiteral("服务器连接正忙");
const QString kAwaitingAnswer = QStringLiteral("正在等待服务器响应，请稍后再试");
const QString kCommittedInTrip = QStringLiteral("本次保存已提交，不能再执行语句或撤销");

// A lock another workstation holds past the bound, or a server that stopped answering.
QString noAnswer(int waitedMs, bool inTransaction) {
    return QStringLiteral("服务器或其他工作站没有响应（已等待%1秒），").arg(waitedMs / 1000.0) +
           (inTransaction ? QStringLiteral("本次保存已全部撤销，请稍后再保存一次") : QStringLiteral("请稍后再试"));
}

// A write the file refused at once: another workstation was changing the
// same records while this one read them, and waiting would lock both.
QString changedMeanwhile(bool inTransaction) {
    return QStringLiteral("其他工作站在此期间修改了这些记录，") +
           (inTransaction ? QStringLiteral("本次保存已全部撤销，请重新打开后再保存一次") : QStringLiteral("请稍后再试"));
}

DbLink::ServerWaits& serverWaits() {
    static DbLink::ServerWaits waits;
    return waits;
}

DbLink::ServerGate& reconnectGate() {
    static DbLink::ServerGate gate;
    return gate;
}

// An unreachable server fails within seconds rather than holding the window.
constexpr int kConnectTimeout = 5;

// A whole login with these settings on the calling thread, through the
// server's own client library: empty when the server let us in, else why not.
QString tryLogin(const QString& host, int port, const QString& database, const QString& user,
                 const QString& password, int timeoutSeconds) {
    const QByteArray values[] = {host.toUtf8(), QByteArray::number(port), database.toUtf8(), user.toUtf8(),
                                 password.toUtf8(), QByteArray::number(timeoutSeconds)};
    const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", nullptr};
    const char* given[] = {values[0].constData(), values[1].constData(), values[2].constData(),
                           values[3].isEmpty() ? nullptr : values[3].constData(), values[4].constData(),
                           values[5].constData(), nullptr};
    PGconn* conn = PQconnectdbParams(keys, given, 0);
    QString why;
    if (PQstatus(conn) != CONNECTION_OK)
        why = conn ? QString::fromUtf8(PQerrorMessage(conn)).trimmed() : QStringLiteral("内存不足");
    PQfinish(conn);
    return why;
}

// That login as a gate's attempt, bound as a connection's own.
DbLink::LoginAttempt loginAttempt(QString host, int port, QString database, QString user, QString password) {
    return [=] { return tryLogin(host, port, database, user, password, kConnectTimeout); };
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The first word of a statement.
QStringView firstWord(const QString& sql) {
    qsizetype a = 0;
    while (a < sql.size() && sql[a].isSpace()) ++a;
    qsizetype b = a;
    while (b < sql.size() && isWordChar(sql[b])) ++b;
    return QStringView(sql).mid(a, b - a);
}

// The one statement of a text: up to its closing ";" (what follows it may
// only be space and comments), or nothing when a second statement follows.
// A SQLite trigger's body holds statements of its own, each ended by ";":
// the engine reads it whole, and refuses a statement after it by itself.
std::optional<QString> oneStatement(const QString& sql, int dbType) {
    if (!sql.contains(u';')) return sql;
    static const QRegularExpression trigger(QStringLiteral("^\\s*create\\s+(temp\\s+|temporary\\s+)?trigger\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (dbType == DbEngine::SQLite && trigger.match(sql).hasMatch()) return sql;
    const qsizetype n = sql.size();
    qsizetype end = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) continue;
        if (c == u'-' && next == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
            continue;
        }
        if (c == u'/' && next == u'*') {
            const qsizetype close = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = close < 0 ? n : close + 1;
            continue;
        }
        if (end >= 0) return std::nullopt;
        if (c == u';') {
            end = i;
        } else if (c == u'$' && next == u'$') {
            const qsizetype close = sql.indexOf(QStringLiteral("$$"), i + 2);
            i = close < 0 ? n : close + 1;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const qsizetype close = sql.indexOf(c == u'[' ? QChar(u']') : c, i + 1);
            i = close < 0 ? n : close;
        }
    }
    return end < 0 ? sql : sql.left(end);
}

struct Word {
    qsizetype pos;
    QStringView text;
    bool is(QLatin1String w) const { return text.compare(w, Qt::CaseInsensitive) == 0; }
};

// The words at parenthesis depth 0 outside quotes, found in one scan: where
// a select's clauses start.
QVector<Word> topLevelWords(const QString& text) {
    QVector<Word> words;
    int depth = 0;
    QChar quote;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
        } else if (c == u'[') {
            quote = u']';
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (isWordChar(c)) {
            qsizetype end = i;
            while (end < n && isWordChar(text[end])) ++end;
            if (depth == 0) words.append({i, QStringView(text).mid(i, end - i)});
            i = end - 1;
        }
    }
    return words;
}

bool isAggregateCall(const QString& text, const Word& w) {
    bool aggregate = false;
    for (const char* name : {"count", "sum", "max", "min", "avg"}) aggregate = aggregate || w.is(QLatin1String(name));
    if (!aggregate) return false;
    qsizetype i = w.pos + w.text.size();
    while (i < text.size() && text[i].isSpace()) ++i;
    return i < text.size() && text[i] == u'(';
}

// The one table a plain single-table select reads, or empty.
QString singleTableOf(const QString& adaptedSql, int& fromPos) {
    fromPos = -1;
    const QVector<Word> words = topLevelWords(adaptedSql);
    if (words.isEmpty() || !words[0].is(QLatin1String("select")) ||
        !QStringView(adaptedSql).left(words[0].pos).trimmed().isEmpty() ||
        words[0].pos + 6 >= adaptedSql.size() || !adaptedSql[words[0].pos + 6].isSpace())
        return {};
    qsizetype from = -1, end = adaptedSql.size();
    for (const Word& w : words) {
        for (const char* other : {"distinct", "group", "union", "join", "having", "intersect", "except"})
            if (w.is(QLatin1String(other))) return {};
        if (from < 0) {
            if (w.is(QLatin1String("from"))) from = w.pos;
            // An aggregate reads no single row, so it has no row locator to add.
            else if (isAggregateCall(adaptedSql, w)) return {};
        } else if (end == adaptedSql.size()) {
            for (const char* clause : {"where", "order", "limit", "offset"})
                if (w.is(QLatin1String(clause))) end = w.pos;
        }
    }
    if (from < 0) return {};
    const QString source = adaptedSql.mid(from + 4, end - from - 4).trimmed();
    static const QRegularExpression tableRef(
        QStringLiteral("^(\"[^\"]+\"|[\\w\\x{4e00}-\\x{9fff}]+)(\\s+(as\\s+)?[\\w]+)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = tableRef.match(source);
    if (!m.hasMatch()) return {};
    QString table = m.captured(1);
    if (table.startsWith(u'"')) table = table.mid(1, table.size() - 2);
    fromPos = int(from);
    return table;
}

// A statement as it runs on one engine, with what reading it as a
// recordset needs.
struct AdaptedSql {
    QString text, error;
    QString table;    // the one table a plain select reads, or empty
    QString located;  // with table: the text that also reads the row locator
};

AdaptedSql adaptedNow(const QString& sql, SqlDialect::Engine engine) {
    AdaptedSql a;
    a.text = SqlDialect::Adapt(sql, engine, &a.error);
    int fromPos = -1;
    a.table = singleTableOf(a.text, fromPos);
    if (!a.table.isEmpty()) {
        a.located = a.text;
        a.located.insert(fromPos, engine == SqlDialect::Engine::PostgreSQL ? QStringLiteral(", ctid AS ostrel_loc__ ")
                                                                            : QStringLiteral(", rowid AS ostrel_loc__ "));
    }
    return a;
}

// The translations of recent statements, for every connection: the same
// texts come again and again (look-ups, inserts in a loop), and translating
// one takes microseconds. Bounded by the characters kept.
class AdaptedTexts {
public:
    AdaptedSql get(const QString& sql, SqlDialect::Engine engine) {
        QCache<QString, AdaptedSql>& cache = caches_[engine == SqlDialect::Engine::PostgreSQL ? 1 : 0];
        {
            QMutexLocker lock(&mutex_);
            if (const AdaptedSql* a = cache.object(sql)) return *a;
        }
        auto a = std::make_unique<AdaptedSql>(adaptedNow(sql, engine));
        const AdaptedSql copy = *a;
        const qsizetype cost = sql.size() + a->text.size() + a->located.size() + a->error.size();
        QMutexLocker lock(&mutex_);
        cache.insert(sql, a.release(), cost);  // a text beyond the bound is not kept
        return copy;
    }

private:
    static constexpr qsizetype maxChars = 4 * 1024 * 1024;
    QMutex mutex_;
    QCache<QString, AdaptedSql> caches_[2]{QCache<QString, AdaptedSql>(maxChars), QCache<QString, AdaptedSql>(maxChars)};
};

AdaptedSql adapted(const QString& sql, int dbType) {
    static AdaptedTexts recent;
    return recent.get(sql, dbType == DbEngine::PostgreSQL ? SqlDialect::Engine::PostgreSQL : SqlDialect::Engine::SQLite);
}

// A statement that comes again and again with other literals (a look-up by
// id or code, an insert of another row) runs as its shape, adapted once and
// kept prepared, with the literals bound (see SqlLiterals.h).
struct ShapeTemplate {
    bool usable = false;
    QString text, located, table;  // as AdaptedSql, with parameter markers in the slots
};

// Replaces each stand-in of adapted, in order, by the piece of the same
// number; false unless each stand-in is there exactly once.
bool fillSlots(const QString& adapted, const QStringList& standIns, const QStringList& pieces, QString& out) {
    out.clear();
    qsizetype at = 0;
    for (qsizetype k = 0; k < standIns.size(); ++k) {
        const QString& slot = standIns[k];
        const qsizetype found = adapted.indexOf(slot, at);
        if (found < 0 || adapted.indexOf(slot, found + slot.size()) >= 0) return false;
        out += QStringView(adapted).mid(at, found - at);
        out += pieces[k];
        at = found + slot.size();
    }
    out += QStringView(adapted).mid(at);
    return true;
}

// Adapts the shape once with stand-in literals, and accepts it only when the
// caller's own text adapts to the same statement with its literals in the
// slots: the translator reads a literal of one kind alike whatever its value,
// so the shape then stands for every statement of it. texts: the shape has
// every quoted text taken out (SqlLiterals::ShapeTexts).
ShapeTemplate templateOf(const QString& sql, const QString& shape, SqlDialect::Engine engine, bool texts) {
    ShapeTemplate t;
    QStringList written;
    if (!(texts ? SqlLiterals::ShapeTexts(sql, &written) : SqlLiterals::Shape(sql, engine, &written))) return t;
    QString stand;
    QStringList standIns, markers;
    qsizetype copied = 0;
    for (qsizetype i = shape.indexOf(SqlLiterals::kSlot); i >= 0; i = shape.indexOf(SqlLiterals::kSlot, copied)) {
        const SqlLiterals::Kind kind = SqlLiterals::KindAt(shape, i + 1);
        stand += QStringView(shape).mid(copied, i - copied);
        standIns << SqlLiterals::StandIn(kind, int(standIns.size()));
        stand += standIns.last();
        markers << SqlLiterals::Marker(kind, engine);
        copied = i + 2;
    }
    stand += QStringView(shape).mid(copied);
    if (standIns.size() != written.size()) return t;
    const AdaptedSql a = adaptedNow(stand, engine);
    const AdaptedSql real = adaptedNow(sql, engine);
    if (!a.error.isEmpty() || !real.error.isEmpty() || a.table != real.table) return t;
    QString check;
    if (!fillSlots(a.text, standIns, written, check) || check != real.text) return t;
    if (!a.table.isEmpty() && (!fillSlots(a.located, standIns, written, check) || check != real.located)) return t;
    if (!fillSlots(a.text, standIns, markers, t.text) ||
        (!a.table.isEmpty() && !fillSlots(a.located, standIns, markers, t.located)))
        return t;
    t.table = a.table;
    t.usable = true;
    return t;
}

ShapeTemplate shapeTemplate(const QString& sql, const QString& shape, int dbType, bool texts = false) {
    const SqlDialect::Engine engine = dbType == DbEngine::PostgreSQL ? SqlDialect::Engine::PostgreSQL
                                                                     : SqlDialect::Engine::SQLite;
    static QMutex mutex;
    static QCache<QString, ShapeTemplate> known[2]{QCache<QString, ShapeTemplate>(1024 * 1024),
                                                   QCache<QString, ShapeTemplate>(1024 * 1024)};  // by characters kept
    QCache<QString, ShapeTemplate>& cache = known[dbType == DbEngine::PostgreSQL ? 1 : 0];
    {
        QMutexLocker lock(&mutex);
        if (const ShapeTemplate* t = cache.object(shape)) return *t;
    }
    auto t = std::make_unique<ShapeTemplate>(templateOf(sql, shape, engine, texts));
    const ShapeTemplate copy = *t;
    const qsizetype cost = shape.size() + t->text.size() + t->located.size();
    QMutexLocker lock(&mutex);
    cache.insert(shape, t.release(), cost);
    return copy;
}

int adoTypeOf(const QMetaType& t, const QString& declType) {
    const QString decl = declType.toUpper();
    if (decl.contains(QLatin1String("DATE")) || decl.contains(QLatin1String("TIME"))) return AdoType::Date;
    switch (t.id()) {
    case QMetaType::Bool: return AdoType::Boolean;
    case QMetaType::Short: case QMetaType::UShort: return AdoType::SmallInt;
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        return AdoType::Integer;
    case QMetaType::Float: return AdoType::Single;
    case QMetaType::Double: return AdoType::Double;
    case QMetaType::QDate: case QMetaType::QDateTime: case QMetaType::QTime: return AdoType::Date;
    case QMetaType::QByteArray: return AdoType::LongVarBinary;
    default: break;
    }
    if (decl.contains(QLatin1String("INT"))) return AdoType::Integer;
    if (decl.contains(QLatin1String("REAL")) || decl.contains(QLatin1String("DOUB")) ||
        decl.contains(QLatin1String("FLOA")) || decl.contains(QLatin1String("NUM")) ||
        decl.contains(QLatin1String("DEC")))
        return AdoType::Double;
    return AdoType::VarWChar;
}

// The type Qt's SQLite driver gives a column: by its declared type, else by
// the value in the first row.
QMetaType sqliteColumnType(sqlite3_stmt* stmt, int i, const QString& upperDecl) {
    if (!upperDecl.isEmpty()) {
        if (upperDecl == QLatin1String("INTEGER") || upperDecl == QLatin1String("INT")) return QMetaType::fromType<int>();
        if (upperDecl == QLatin1String("DOUBLE") || upperDecl == QLatin1String("FLOAT") ||
            upperDecl == QLatin1String("REAL") || upperDecl.startsWith(QLatin1String("NUMERIC")))
            return QMetaType::fromType<double>();
        if (upperDecl == QLatin1String("BLOB")) return QMetaType::fromType<QByteArray>();
        if (upperDecl == QLatin1String("BOOLEAN") || upperDecl == QLatin1String("BOOL")) return QMetaType::fromType<bool>();
        return QMetaType::fromType<QString>();
    }
    if (!sqlite3_stmt_busy(stmt)) return QMetaType();
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return QMetaType::fromType<int>();
    case SQLITE_FLOAT: return QMetaType::fromType<double>();
    case SQLITE_BLOB: return QMetaType::fromType<QByteArray>();
    case SQLITE_TEXT: return QMetaType::fromType<QString>();
    default: return QMetaType();
    }
}

// A column of the current row as Qt's SQLite driver gives it (numbers
// read as doubles).
QVariant sqliteValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, i);
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const char* data = static_cast<const char*>(sqlite3_column_blob(stmt, i));
        return QByteArray(data, sqlite3_column_bytes(stmt, i));
    }
    default: {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return QString::fromUtf8(text, sqlite3_column_bytes(stmt, i));
    }
    }
}

// SQLite keeps dates as text; give callers dates as PostgreSQL does, read
// from the engine's own bytes (a text that is no date stays a text).
QVariant sqliteDateValue(sqlite3_stmt* stmt, int i) {
    if (sqlite3_column_type(stmt, i) != SQLITE_TEXT) return sqliteValue(stmt, i);
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
    const int size = sqlite3_column_bytes(stmt, i);
    const QDateTime dt = SqlDialect::ReadStoredDate(QByteArrayView(text, size));
    return dt.isValid() ? QVariant(dt) : QVariant(QString::fromUtf8(text, size));
}

// A value bound as Qt's SQLite driver binds it, so that a row appended
// directly is stored as one written through the driver: Null (also a null
// text or byte array), whole numbers, doubles, byte arrays as blobs, and
// anything else as its text.
int bindSqlite(sqlite3_stmt* stmt, int i, const QVariant& v) {
    if (v.isNull()) return sqlite3_bind_null(stmt, i);
    const auto text = [&](const QString& s) {
        return sqlite3_bind_text16(stmt, i, s.constData(), int(s.size() * sizeof(QChar)), SQLITE_TRANSIENT);
    };
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString* s = static_cast<const QString*>(v.constData());
        if (s->isNull()) return sqlite3_bind_null(stmt, i);
        // Most texts of a line are empty: bound as they are stored, with nothing to convert.
        if (s->isEmpty()) return sqlite3_bind_text(stmt, i, "", 0, SQLITE_STATIC);
        // The variant outlives the step, so SQLite need not copy the text.
        return sqlite3_bind_text16(stmt, i, s->constData(), int(s->size() * sizeof(QChar)), SQLITE_STATIC);
    }
    case QMetaType::QByteArray: {
        const QByteArray* b = static_cast<const QByteArray*>(v.constData());
        return b->isNull() ? sqlite3_bind_null(stmt, i) : sqlite3_bind_blob(stmt, i, b->constData(), int(b->size()), SQLITE_STATIC);
    }
    case QMetaType::Int: case QMetaType::Bool: return sqlite3_bind_int(stmt, i, v.toInt());
    case QMetaType::Double: return sqlite3_bind_double(stmt, i, v.toDouble());
    case QMetaType::UInt: case QMetaType::LongLong: return sqlite3_bind_int64(stmt, i, v.toLongLong());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.isNull() ? sqlite3_bind_null(stmt, i) : text(dt.toString(Qt::ISODateWithMs));
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        return d.isNull() ? sqlite3_bind_null(stmt, i) : text(d.toString(Qt::ISODate));
    }
    case QMetaType::QTime: {
        const QTime t = v.toTime();
        return t.isNull() ? sqlite3_bind_null(stmt, i) : text(t.toString(QStringLiteral("hh:mm:ss.zzz")));
    }
    default: return text(v.toString());
    }
}

// Why a statement on SQLite's handle failed: a refusal in the user's
// words, else the engine's text.
QString sqliteFailure(DbLinkShared& shared, sqlite3_stmt* stmt, int rc) {
    const QString refused = shared.sqliteRefusal(rc);
    return refused.isEmpty() ? QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt))) : refused;
}

// Waits for a locked file up to the bound, in steps that grow to 20 ms.
int waitForLock(void* state, int count) {
    auto* wait = static_cast<SqliteLockWait*>(state);
    if (count == 0) {
        wait->since.start();
        wait->timedOut = false;
    }
    if (wait->since.elapsed() >= wait->boundMs) {
        wait->timedOut = true;
        return 0;
    }
    sqlite3_sleep(std::min(1 + count, 20));
    return 1;
}

}  // namespace

SqliteStatement::~SqliteStatement() {
    if (stmt) sqlite3_finalize(stmt);
}

// ---------------------------------------------------------------- shared state

DbLinkShared::~DbLinkShared() {
    forgetSession();
    if (QSqlDatabase::contains(connName)) {
        { QSqlDatabase db = database(); if (db.isOpen()) db.close(); }
        QSqlDatabase::removeDatabase(connName);
    }
}

bool DbLinkShared::ready(int timeoutSeconds, QString& error) {
    if (!open) { error = QStringLiteral("连接未打开"); return false; }
    if (transLost) { error = kLostInTrans; return false; }
    // Inside a transaction the limit is raised, never lowered: a save mixes
    // reads (300 s) and writes (600 s), and a switch each time would cost a
    // round trip to the server while the save holds its locks.
    const bool lowering = timeoutSeconds < statementTimeout;
    if (dbType == 1 && timeoutSeconds > 0 && timeoutSeconds != statementTimeout && !(lowering && transDepth > 0)) {
        const QByteArray set = "SET statement_timeout = " + QByteArray::number(qlonglong(timeoutSeconds) * 1000);
        PGresult* result = ExecWatched(pgConnection(database()), set.constData());
        if (PQresultStatus(result) == PGRES_COMMAND_OK) statementTimeout = timeoutSeconds;
        PQclear(result);
    }
    return true;
}

void DbLinkShared::finished(QSqlQuery& query) {
    query.finish();
    if (dbType != 1) return;
    PGconn* conn = pgConnection(database());
    if (conn && PQtransactionStatus(conn) == PQTRANS_ACTIVE)
        while (PGresult* rest = NextResult(conn)) PQclear(rest);
}

QString DbLinkShared::sqliteRefusal(int code) {
    switch (code & 0xff) {
    case SQLITE_FULL: return kDiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return std::exchange(sqliteWait.timedOut, false) ? noAnswer(serverWaits().lockTimeoutMs, transDepth > 0)
                                                         : changedMeanwhile(transDepth > 0);
    default: return {};
    }
}

QString DbLinkShared::refusal(const QSqlError& e) {
    const QString code = e.nativeErrorCode();
    if (dbType == 0) {
        // The driver keeps no code for a failed commit: the handle has it.
        bool number = false;
        int rc = code.toInt(&number);
        if (!number) {
            sqlite3* h = sqliteHandle(database());
            if (!h) return {};
            rc = sqlite3_errcode(h);
        }
        return sqliteRefusal(rc);
    }
    if (code == QLatin1String("53100")) return kDiskFull;
    if (code == QLatin1String("55P03")) return noAnswer(serverWaits().lockTimeoutMs, transDepth > 0);
    return {};
}

bool DbLinkShared::failed(const QSqlError& e, QString& error) {
    error = errorText(e);
    const bool dooms = dbType == 1 && transDepth > 0;  // PostgreSQL aborts the transaction
    if (dbType == 1 && statementTimeout > 0 && e.nativeErrorCode() == QLatin1String("57014"))
        error = QStringLiteral("服务器在%1秒内没有完成这条语句，已中止").arg(statementTimeout);
    if (const QString refused = refusal(e); !refused.isEmpty()) error = refused;
    // The watch gave up on the statement and shuts its connection; the
    // cancel it asked of a server that answers may have come back first.
    const GaveUp by = unanswered.exchange(GaveUp::No);
    const bool givenUp = by != GaveUp::No;
    cancelledByUser = by == GaveUp::User;
    if (givenUp) broken = true;
    if (givenUp || endedBy(e)) {
        qWarning("database connection lost: %s", qUtf8Printable(errorText(e)));
        lostNow = true;
        transLost = transDepth > 0;
        error = givenUp ? noAnswer(serverWaits().silenceMs, transLost) : transLost ? kLostInTrans : kLost;
    }
    if (error.isEmpty()) error = QStringLiteral("语句执行失败");
    if (dooms && !transDoomed) doomedBy = error;
    if (dooms) transDoomed = true;
    return false;
}

bool DbLinkShared::run(QSqlQuery& query, const QString& sql, const QVariantList& binds, int timeoutSeconds,
                       QString& error) {
    if (!ready(timeoutSeconds, error)) return false;
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    bool ok;
    if (binds.isEmpty()) {
        ok = query.exec(sql);
    } else {
        // A query kept for a statement that comes again is prepared once.
        ok = query.lastQuery() == sql || query.prepare(sql);
        if (ok) {
            for (const QVariant& b : binds) query.addBindValue(b);
            ok = query.exec();
        }
    }
    return ok || failed(query, error);
}

DbLinkShared::Kept* DbLinkShared::keptWrite(const QString& sql) {
    Kept* kept = writes.object(sql);
    if (!kept) {
        kept = new Kept(database());
        writes.insert(sql, kept);
    }
    return kept;
}

bool DbLinkShared::append(const QString& sql, const QVariantList& binds, QString& error) {
    if (!ready(600, error)) return false;
    ++statementsRun;
    if (dbType == 0) {
        SqliteStatement* kept = sqliteStatement(appends, sql, sql, error);
        return kept && stepSqlite(kept->stmt, binds, error);
    }
    Kept* kept = keptWrite(sql);
    if (!run(kept->query, sql, binds, 600, error)) return false;
    finished(kept->query);
    return true;
}

int DbLinkShared::BindLimit() {
    // The server takes 65,535 parameters; half of it keeps a statement's text modest.
    constexpr int kServer = 32767;
    if (dbType != 0) return kServer;
    sqlite3* h = sqliteHandle(database());
    return h ? std::min(kServer, sqlite3_limit(h, SQLITE_LIMIT_VARIABLE_NUMBER, -1)) : 999;
}

// Straight on SQLite's handle, in the transaction the connection is in.
SqliteStatement* DbLinkShared::sqliteStatement(QCache<QString, SqliteStatement>& cache, const QString& key,
                                               const QString& sql, QString& error) {
    if (SqliteStatement* kept = cache.object(key)) return kept;
    sqlite3* h = sqliteHandle(database());
    if (!h) { error = QStringLiteral("连接未打开"); return nullptr; }
    auto fresh = std::make_unique<SqliteStatement>();
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(h, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &fresh->stmt, nullptr) !=
        SQLITE_OK) {
        error = QString::fromUtf8(sqlite3_errmsg(h));
        return nullptr;
    }
    SqliteStatement* kept = fresh.get();
    cache.insert(key, fresh.release());
    return kept;
}

bool DbLinkShared::bindAllSqlite(sqlite3_stmt* stmt, const QVariantList& values, QString& error) {
    int rc = SQLITE_OK;
    for (qsizetype i = 0; i < values.size() && rc == SQLITE_OK; ++i) rc = bindSqlite(stmt, int(i) + 1, values[i]);
    if (rc != SQLITE_OK) error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt)));
    return rc == SQLITE_OK;
}

bool DbLinkShared::stepSqlite(sqlite3_stmt* stmt, const QVariantList& values, QString& error) {
    bool ok = bindAllSqlite(stmt, values, error);
    if (ok) {
        const int rc = sqlite3_step(stmt);
        ok = rc == SQLITE_DONE;
        if (!ok) error = sqliteFailure(*this, stmt, rc);
    }
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);  // the texts bound in place belong to the caller
    if (ok) rowsAffected = sqlite3_changes64(sqlite3_db_handle(stmt));
    return ok;
}

// One statement without placeholders that writes rows, or on SQLite (which
// prepares again by itself after a schema change) also one that reads them.
// PostgreSQL keeps no select prepared: a change of a table by another
// connection would fail it ("cached plan must not change result type").
bool DbLinkShared::reusable(const QString& sql) const {
    if (sql.contains(u';') || sql.contains(u'?')) return false;
    const QStringView word = firstWord(sql);
    if (word.compare(u"select", Qt::CaseInsensitive) == 0) return dbType == 0;
    return word.compare(u"insert", Qt::CaseInsensitive) == 0 || word.compare(u"update", Qt::CaseInsensitive) == 0 ||
           word.compare(u"delete", Qt::CaseInsensitive) == 0;
}

// On a server preparing a statement is a round trip of its own: a text is
// kept prepared from its second run on, so that one made for one save (the
// cache rows of a bill's goods, with their balances) goes in a single one.
bool DbLinkShared::recurs(const QString& sql) {
    if (dbType != 1) return true;
    const size_t key = qHash(sql);
    if (textsRun.contains(key)) return true;
    if (textsRun.size() >= 4096) textsRun.clear();
    textsRun.insert(key);
    return false;
}

DbLinkShared::Kept* DbLinkShared::runKept(KeptStatements& kept, const QString& key, int timeoutSeconds,
                                          QString& error) {
    Kept* k = kept.object(key);
    if (!k || !ready(timeoutSeconds, error)) return nullptr;
    if (k->query.exec()) return k;
    failed(k->query, error);
    kept.remove(key);
    return nullptr;
}

QSqlQuery* DbLinkShared::execute(KeptStatements& kept, const QString& key, const QString& sql, int timeoutSeconds,
                                 std::optional<QSqlQuery>& scratch, QString& error, const QString& table,
                                 bool located) {
    if (!reusable(sql) || !recurs(sql)) {
        scratch.emplace(database());
        return run(*scratch, sql, {}, timeoutSeconds, error) ? &*scratch : nullptr;
    }
    if (!ready(timeoutSeconds, error)) return nullptr;
    auto fresh = std::make_unique<Kept>(database());
    QSqlQuery& query = fresh->query;
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!query.prepare(sql) || !query.exec()) return failed(query, error), nullptr;
    fresh->table = table;
    fresh->located = located;
    kept.insert(key, fresh.release());
    return &query;
}

bool DbLinkShared::isBaseTable(const QString& table) {
    if (!tableCacheValid) {
        tableCache.clear();
        for (const QString& t : tables(QSql::Tables)) tableCache.insert(t.toLower());
        // A list read on a dead connection comes back empty: it is read again
        // next time (on the connection made again) instead of being kept.
        tableCacheValid = !tableCache.isEmpty();
    }
    return tableCache.contains(table.toLower());
}

QStringList DbLinkShared::tables(QSql::TableType type) {
    if (dbType != DbEngine::PostgreSQL) return database().tables(type);
    // As the driver lists them (a table outside the schema public by its
    // schema's name too), read as any statement of ours.
    const QByteArray sql =
        QByteArray("SELECT c.relname, n.nspname FROM pg_class c LEFT JOIN pg_namespace n ON c.relnamespace = n.oid "
                   "WHERE c.relkind = '") +
        (type == QSql::Views ? 'v' : 'r') + "' AND c.relname !~ '^pg_' AND n.nspname <> 'information_schema'";
    PGresult* result = catalogue(sql, {});
    QStringList names;
    if (PQresultStatus(result) == PGRES_TUPLES_OK)
        for (int row = 0; row < PQntuples(result); ++row) {
            const QString name = QString::fromUtf8(PQgetvalue(result, row, 0));
            const QString schema = QString::fromUtf8(PQgetvalue(result, row, 1));
            names << (schema.isEmpty() || schema == QLatin1String("public") ? name : schema + u'.' + name);
        }
    PQclear(result);
    return names;
}

PGresult* DbLinkShared::catalogue(const QByteArray& sql, const QByteArrayList& values) {
    PGconn* conn = pgConnection(database());
    if (rowsComing) return nullptr;  // read again once the rows have come (none are kept meanwhile)
    // Asked for inside a statement (a read finding its table) the statement's watch goes on.
    std::optional<ServerWatch> watch;
    if (!ServerWatch::Of(conn)) watch.emplace(conn, serverWaits().silenceMs, &unanswered, transDepth > 0);
    QVector<const char*> texts;
    for (const QByteArray& v : values) texts << (v.isNull() ? nullptr : v.constData());
    return ExecParamsWatched(conn, sql.constData(), int(texts.size()), texts.constData());
}

QStringList DbLinkShared::columnsOf(const QString& table) {
    const QString key = table.toLower();
    auto it = columnCache.find(key);
    if (it != columnCache.end()) return *it;
    QStringList cols;
    if (dbType == DbEngine::PostgreSQL) {
        // As the driver's record of the table: one named by its schema there, else the one the session sees.
        const qsizetype dot = key.indexOf(u'.');
        const QByteArray schema = dot < 0 ? QByteArray() : key.left(dot).toUtf8();
        const QByteArray name = key.mid(dot + 1).toUtf8();
        PGresult* result = catalogue(
            "SELECT a.attname FROM pg_attribute a JOIN pg_class c ON a.attrelid = c.oid "
            "JOIN pg_namespace n ON c.relnamespace = n.oid WHERE c.relname = $1 AND a.attnum > 0 "
            "AND NOT a.attisdropped AND (n.nspname = $2 OR ($2 IS NULL AND pg_table_is_visible(c.oid))) "
            "ORDER BY a.attnum",
            {name, schema});
        if (PQresultStatus(result) == PGRES_TUPLES_OK)
            for (int row = 0; row < PQntuples(result); ++row) cols << QString::fromUtf8(PQgetvalue(result, row, 0));
        PQclear(result);
    } else {
        const QSqlRecord rec = database().record(table);
        for (int i = 0; i < rec.count(); ++i) cols << rec.fieldName(i);
    }
    if (!cols.isEmpty()) columnCache.insert(key, cols);
    return cols;
}

const OmittedValues& DbLinkShared::omittedValuesOf(const QString& table) {
    const QString key = table.toLower();
    auto it = omittedCache.find(key);
    if (it != omittedCache.end()) return *it;
    if (dbType != DbEngine::PostgreSQL) return *omittedCache.insert(key, ReadOmittedValues(database(), table));
    static const OmittedValues unread;  // every column written
    if (rowsComing) return unread;
    OmittedValues values;
    PGresult* result = catalogue(kServerColumnDefaults, {key.toUtf8()});
    if (PQresultStatus(result) == PGRES_TUPLES_OK)
        for (int row = 0; row < PQntuples(result); ++row)
            values.insert(QString::fromUtf8(PQgetvalue(result, row, 0)).toLower(),
                          ServerOmittedValue(PQgetisnull(result, row, 2) ? QVariant()
                                                                         : QVariant(QString::fromUtf8(PQgetvalue(result, row, 2))),
                                             QString::fromUtf8(PQgetvalue(result, row, 1))));
    PQclear(result);
    it = omittedCache.insert(key, values);
    return *it;
}

void DbLinkShared::deallocateUnused() {
    PGconn* conn = pgConnection(database());
    if (serverUnused.isEmpty() || !conn) return;
    // Inside a transaction too, so that a long save keeps the server's
    // statements within the bound; never in an aborted one or while a
    // query of the driver's is reading.
    const PGTransactionStatusType state = PQtransactionStatus(conn);
    if (state != PQTRANS_IDLE && state != PQTRANS_INTRANS) return;
    QByteArray sql;
    for (const QByteArray& name : serverUnused) sql += "DEALLOCATE " + name + ";";
    PGresult* result = ExecWatched(conn, sql.constData());
    if (PQresultStatus(result) != PGRES_COMMAND_OK && transDepth > 0) transDoomed = true;
    PQclear(result);
    serverUnused.clear();
}

void DbLinkShared::forgetSchema() {
    forgetStatements();
    columnCache.clear();
    omittedCache.clear();
    tableCacheValid = false;
}

bool DbLinkShared::dropped() {
    if (dbType != DbEngine::PostgreSQL) return false;
    if (broken) return true;
    PGconn* conn = pgConnection(database());
    if (!conn || PQstatus(conn) == CONNECTION_BAD) return true;
    // Between statements the server sends nothing unless it is closing the
    // connection (or has a notice): reading what is there tells which.
    pollfd socket{PQsocket(conn), POLLIN, 0};
    for (int reads = 0; reads < 4 && ::poll(&socket, 1, 0) > 0; ++reads)
        if (!PQconsumeInput(conn)) break;
    return PQstatus(conn) == CONNECTION_BAD;
}

bool DbLinkShared::endedBy(const QSqlError& error) {
    // The server's shutdown and connection failures (the socket may not
    // have told yet).
    const QString code = error.nativeErrorCode();
    if (dbType == DbEngine::PostgreSQL && (code.startsWith(QLatin1String("57P")) || code.startsWith(QLatin1String("08"))))
        broken = true;
    return dropped();
}

bool DbLinkShared::reconnect(QString& error) {
    // The gate's wait lets the windows go on (timers too): a statement of
    // theirs on this connection meanwhile fails rather than reconnecting again.
    if (reconnecting) {
        error = transDepth > 0 ? kLostInTrans : kLost;
        return false;
    }
    const QScopedValueRollback<bool> once(reconnecting, true);
    broken = false;
    forgetSession();
    statementTimeout = -1;
    lostNow = false;
    QSqlDatabase db = database();
    db.close();
    if (const DbLink::ServerGate& gate = reconnectGate(); gate && dbType == DbEngine::PostgreSQL) {
        const DbLink::LoginAttempt attempt =
            loginAttempt(db.hostName(), db.port(), db.databaseName(), db.userName(), db.password());
        QString why;
        if (!gate(db.hostName() + u':' + QString::number(db.port()), attempt, &why)) {
            qWarning("database reconnect given up: %s", qUtf8Printable(why));
            error = why.contains(QStringLiteral("取消")) ? kReconnectCancelled : kLost;
            return false;
        }
    }
    if (!db.open()) {
        // The driver's words are for the log: the user is told what it means.
        qWarning("database reconnect failed: %s", qUtf8Printable(errorText(db.lastError())));
        error = transDepth > 0 ? kLostInTrans : kLost;
        return false;
    }
    if (setUpSession()) return true;
    // The user gave the new session up, or it was lost again: the statement fails as on a dropped connection.
    const GaveUp by = unanswered.exchange(GaveUp::No);
    cancelledByUser = by == GaveUp::User;
    broken = lostNow = true;
    error = by != GaveUp::No ? noAnswer(serverWaits().silenceMs, transDepth > 0) : transDepth > 0 ? kLostInTrans : kLost;
    return false;
}

bool DbLinkShared::setUpSession() {
    PGconn* conn = pgConnection(database());
    QStringList settings{QStringLiteral("SET client_min_messages = warning"),
                         // A row another workstation holds locked is waited for a bounded time.
                         QStringLiteral("SET lock_timeout = %1").arg(serverWaits().lockTimeoutMs),
                         // A server compiles a statement it prices high (a member's sums over many
                         // bills) for far longer than the statement runs: our statements are short.
                         QStringLiteral("SET jit = off")};
    settings << SqlDialect::PostgresSessionSetup();
    const ServerWatch watch(conn, serverWaits().silenceMs, &unanswered, transDepth > 0);
    // A setting the server refuses is left as it is; a session lost meanwhile is not set up.
    for (const QString& s : settings) {
        PQclear(ExecWatched(conn, s.toUtf8().constData()));
        if (unanswered.load() != GaveUp::No || PQstatus(conn) == CONNECTION_BAD) return false;
    }
    return true;
}

QString DbLinkShared::quoteName(const QString& name) const {
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return QLatin1Char('"') + (dbType == 1 ? n.toLower() : n) + QLatin1Char('"');
}

// ---------------------------------------------------------------- DbLink

namespace {

// A page cache fit for the file: the analyses over the stock lines read
// most of a set, and SQLite's default of 2 MB made them wait on the disk.
// The file is also mapped into memory up to a bound (reads then skip a copy).
void setSqliteCache(QSqlQuery& query, qint64 fileBytes) {
    constexpr qint64 MiB = 1024 * 1024;
    const qint64 cacheKiB = std::clamp(fileBytes / 1024, 8 * MiB / 1024, 256 * MiB / 1024);
    const qint64 mapped = std::clamp(fileBytes * 2, 256 * MiB, 2048 * MiB);
    query.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(cacheKiB));
    query.exec(QStringLiteral("PRAGMA mmap_size = %1").arg(mapped));
}

DbLink::ServerGate& serverGate() {
    static DbLink::ServerGate gate;
    return gate;
}

}  // namespace

DbLink::ServerGate DbLink::SetServerGate(ServerGate gate) { return std::exchange(serverGate(), std::move(gate)); }

DbLink::ServerGate DbLink::SetReconnectGate(ServerGate gate) { return std::exchange(reconnectGate(), std::move(gate)); }

DbLink::ServerWaits DbLink::SetServerWaits(ServerWaits waits) { return std::exchange(serverWaits(), waits); }

DbLink::DbLink() = default;
DbLink::~DbLink() { Close(); }

QString DbLink::ConnectionString() const {
    if (DbType == DbEngine::PostgreSQL)
        return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=%3")
            .arg(DataSource, DatabaseName, UserName);
    return QStringLiteral("Provider=SQLite;Data Source=%1").arg(DataSource);
}


QString DbLink::LastErrorText() const { return lastError_; }

bool DbLink::fail(const QString& text) {
    lastError_ = text;
    return false;
}

void DbLink::succeed() { lastError_.clear(); }

bool DbLink::ConnectionLost() const { return shared_ && (shared_->lostNow || shared_->transLost); }

bool DbLink::IsOpen() const { return shared_ && shared_->open; }

bool DbLink::usable() {
    if (!IsOpen()) return fail(QStringLiteral("连接未打开"));
    DbLinkShared& s = *shared_;
    s.lostNow = s.cancelledByUser = false;
    if (s.transLost) return fail(kLostInTrans);
    if (s.committedInTrip) return fail(kCommittedInTrip);
    if (DbType == DbEngine::PostgreSQL) {
        const QSqlDatabase db = s.database();
        // The windows go on while a statement waits for the user's answer;
        // one of theirs meanwhile would read the waiting statement's result.
        if (AwaitingAnswer(pgConnection(db))) return fail(kAwaitingAnswer);
        // A server just found not answering is not waited for again.
        if (ServerKnownSilent(db.hostName().toStdString(), std::to_string(db.port()))) {
            s.lostNow = true;
            // A transaction open there ends with its connection, made again later.
            if (s.transDepth > 0) s.transLost = s.transDoomed = s.broken = true;
            return fail(noAnswer(serverWaits().silenceMs, s.transDepth > 0));
        }
    }
    // Writes queued for the commit go first: the statement may read them.
    if (!s.dropped()) return s.atCommit.isEmpty() || writeQueued();
    if (s.transDepth > 0) {
        s.transLost = s.transDoomed = true;
        return fail(kLostInTrans);
    }
    // Outside a transaction nothing is lost: the statement runs on a new connection.
    QString error;
    return s.reconnect(error) || fail(error);
}

ServerWatch DbLink::watchServer(bool atCommit) const {
    return ServerWatch(DbType == DbEngine::PostgreSQL ? pgConnection(shared_->database()) : nullptr,
                       serverWaits().silenceMs, &shared_->unanswered, atCommit || shared_->transDepth > 0);
}

bool DbLink::lostOutsideTransaction() const {
    return shared_ && shared_->lostNow && shared_->transDepth == 0 && !shared_->cancelledByUser;
}

bool DbLink::Open() {
    Close();
    auto shared = std::make_shared<DbLinkShared>();
    shared->connName = newConnectionName();
    shared->dbType = DbType;
    if (DbType == DbEngine::SQLite) {
        if (DataSource.isEmpty()) return fail(QStringLiteral("未指定数据库文件"));
        if (!QFileInfo::exists(DataSource) && !CreateIfMissing)
            return fail(QStringLiteral("数据库文件不存在：") + DataSource);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), shared->connName);
        db.setDatabaseName(DataSource);
        if (!db.open()) return fail(errorText(db.lastError()));
        shared->sqliteWait.boundMs = serverWaits().lockTimeoutMs;
        if (sqlite3* h = sqliteHandle(db)) sqlite3_busy_handler(h, &waitForLock, &shared->sqliteWait);
        // An existing file that is not a database fails here rather than at the first query.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            return fail(errorText(probe.lastError()));
        if (sqlite3* h = sqliteHandle(db)) SqlDialect::InstallSqliteFunctions(h);
        setSqliteCache(probe, QFileInfo(DataSource).size());
    } else if (DbType == DbEngine::PostgreSQL) {
        QString host = DataSource.trimmed();
        int port = 5432;
        const int sep = host.lastIndexOf(QRegularExpression(QStringLiteral("[:,]")));
        if (sep > 0) {
            bool ok = false;
            const int p = host.mid(sep + 1).toInt(&ok);
            if (ok) { port = p; host = host.left(sep); }
        }
        if (host.isEmpty() || host == QLatin1String("(local)") || host == QLatin1String(".")) host = QStringLiteral("127.0.0.1");
        QString name = DatabaseName.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0
                           ? QStringLiteral("postgres") : DatabaseName.toLower();
        if (name.isEmpty()) name = QStringLiteral("postgres");
        if (const ServerGate& gate = serverGate()) {
            const LoginAttempt attempt = loginAttempt(host, port, name, UserName, Password);
            QString why;
            if (!gate(host + u':' + QString::number(port), attempt, &why)) return fail(why);
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), shared->connName);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(name);
        db.setUserName(UserName);
        db.setPassword(Password);
        // A server host that vanishes (a cut cable, a crash) ends the
        // connection within half a minute, also while it waits for a result.
        db.setConnectOptions(QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=10;keepalives_interval=5;"
                                            "keepalives_count=3;tcp_user_timeout=30000")
                                 .arg(kConnectTimeout));
        if (!db.open()) return fail(errorText(db.lastError()));
        if (!shared->setUpSession()) {
            const bool byUser = shared->unanswered.load() == GaveUp::User;
            return fail(byUser ? noAnswer(serverWaits().silenceMs, false) : kLost);
        }
    } else {
        return fail(QStringLiteral("不支持的数据库类型：%1").arg(DbType));
    }
    shared->open = true;
    shared_ = std::move(shared);
    succeed();
    return true;
}

void DbLink::Close() {
    if (!shared_) return;
    if (shared_->transDepth > 0) {
        shared_->rollback();
        shared_->transDepth = 0;
    }
    shared_->open = false;
    shared_->transLost = false;
    shared_->forgetSession();
    { QSqlDatabase db = shared_->database(); if (db.isValid()) db.close(); }
    shared_.reset();  // recordsets keep the state alive but see it closed
}

QString DbLink::Adapt(const QString& accessSql, QString* error) const {
    const AdaptedSql a = adapted(accessSql, DbType);
    if (error) *error = a.error;
    return a.text;
}

RecordsetPtr DbLink::OpenRecordset(const QString& sql, int, int, int, int timeoutSeconds) {
    if (!usable()) return nullptr;
    ++shared_->statementsRun;
    const StatementWait wait(DbType);
    // Each watch lives within one connection: usable() may make a new one.
    const auto watched = [&] {
        const ServerWatch watch = watchServer();
        return openRecordsetOnce(sql, timeoutSeconds);
    };
    RecordsetPtr rs = watched();
    // A read that met a dropped connection runs once more on a new one.
    if (!rs && lostOutsideTransaction() && usable()) rs = watched();
    return rs;
}

RecordsetPtr DbLink::openRecordsetOnce(const QString& sql, int timeoutSeconds) {
    QString error;
    if (DbLinkShared::Kept* k = shared_->runKept(shared_->reads, sql, timeoutSeconds, error))
        return OpenRecordsetFrom(k->query, k->table, k->located, k);
    if (!error.isEmpty()) { fail(error); return nullptr; }
    // A select of a known shape runs as it with its literals bound; when it
    // has none or it fails, the text itself runs (and tells why). On
    // PostgreSQL only a select that names its fields is kept prepared (see
    // namesItsFields), and not by its text (see reusable).
    if (DbType == DbEngine::SQLite) {
        if (RecordsetPtr rs = openShaped(sql)) return rs;
    } else if (const std::optional<RecordsetPtr> rs = openServerShaped(sql, timeoutSeconds)) {
        return *rs;
    }
    const AdaptedSql a = adapted(sql, DbType);
    if (!a.error.isEmpty()) { fail(a.error); return nullptr; }
    const bool withLocator = !a.table.isEmpty() && shared_->isBaseTable(a.table);
    const QString table = withLocator ? a.table : QString();
    const QString& runSql = withLocator ? a.located : a.text;
    if (DbType == DbEngine::PostgreSQL) {
        if (const std::optional<RecordsetPtr> rs = readServer(runSql, table, withLocator, timeoutSeconds)) {
            if (*rs || !withLocator || shared_->lostNow) return *rs;
            // The locator could not be added: read-only by original values.
            if (const std::optional<RecordsetPtr> plain = readServer(a.text, table, false, timeoutSeconds)) return *plain;
        }
        // Busy with a row-by-row read: the driver would read its rows away.
        fail(kConnectionBusy);
        return nullptr;
    }
    std::optional<QSqlQuery> scratch;
    if (QSqlQuery* query = shared_->execute(shared_->reads, sql, runSql, timeoutSeconds, scratch, error, table, withLocator))
        return OpenRecordsetFrom(*query, table, withLocator);
    if (!withLocator) { fail(error); return nullptr; }
    // The locator could not be added (an unusual select list): read-only by original values.
    QSqlQuery* plain = shared_->execute(shared_->reads, sql, a.text, timeoutSeconds, scratch, error, table, false);
    if (!plain) { fail(error); return nullptr; }
    return OpenRecordsetFrom(*plain, table, false);
}

bool DbLink::ReadForward(const QString& sql, const std::function<void(const QSqlQuery&)>& each) {
    if (!usable()) return false;
    ++shared_->statementsRun;
    const StatementWait wait(DbType);
    const ServerWatch watch = watchServer();
    const AdaptedSql a = adapted(sql, DbType);
    if (!a.error.isEmpty()) return fail(a.error);
    if (DbType == DbEngine::PostgreSQL) return readForwardOnServer(a.text, each);
    QSqlQuery query(shared_->database());
    QString error;
    // The shared run: the server's time limit, a lost connection's message, a
    // transaction the failure dooms.
    if (!shared_->run(query, a.text, {}, 300, error)) return fail(error);
    while (query.next()) each(query);
    // A read that stopped short ends in an error of the driver's, not at the last row.
    const QSqlError stopped = query.lastError();
    query.finish();
    if (stopped.isValid()) {
        shared_->failed(stopped, error);
        return fail(error);
    }
    succeed();
    return true;
}

RecordsetPtr DbLink::openShaped(const QString& sql) {
    const std::optional<SqlLiterals::Shaped> shaped = SqlLiterals::Shape(sql, SqlDialect::Engine::SQLite);
    if (!shaped) return nullptr;
    SqliteStatement* kept = shared_->sqliteShaped.object(shaped->shape);
    QString error;
    if (!kept) {
        const ShapeTemplate t = shapeTemplate(sql, shaped->shape, DbType);
        if (!t.usable) return nullptr;
        const bool located = !t.table.isEmpty() && shared_->isBaseTable(t.table);
        kept = shared_->sqliteStatement(shared_->sqliteShaped, shaped->shape, located ? t.located : t.text, error);
        if (!kept) return nullptr;
        kept->table = located ? t.table : QString();
        kept->located = located;
    }
    if (!DbLinkShared::bindAllSqlite(kept->stmt, shaped->values, error)) {
        sqlite3_clear_bindings(kept->stmt);
        return nullptr;
    }
    RecordsetPtr rs = readSqlite(kept->stmt, kept->table, kept->located, kept, true);
    if (!rs) shared_->sqliteShaped.remove(shaped->shape);
    return rs;
}

namespace {

using ServerResult = std::unique_ptr<PGresult, void (*)(PGresult*)>;

// The driver's form of a failed statement, for DbLinkShared::failed.
QSqlError serverError(const PGresult* result, PGconn* conn) {
    const QString message = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(conn)).trimmed();
    const QString code = result ? QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE)) : QString();
    return QSqlError(QStringLiteral("Unable to create query"), message, QSqlError::StatementError, code);
}

}  // namespace

// On the server the verb goes on the client library as any statement of
// ours, so that the window goes on while it waits (the driver would block).
bool DbLinkShared::transactionVerb(TransVerb verb, QSqlError& error) {
    QSqlDatabase db = database();
    if (dbType != DbEngine::PostgreSQL) {
        const bool done = verb == TransVerb::Begin ? db.transaction() : verb == TransVerb::Commit ? db.commit() : db.rollback();
        error = db.lastError();
        return done;
    }
    const char* text = verb == TransVerb::Begin ? "BEGIN" : verb == TransVerb::Commit ? "COMMIT" : "ROLLBACK";
    PGconn* conn = pgConnection(db);
    const ServerResult result(ExecWatched(conn, text), &PQclear);
    if (!result || PQresultStatus(result.get()) != PGRES_COMMAND_OK) {
        error = serverError(result.get(), conn);
        return false;
    }
    // An aborted transaction's commit is its rollback.
    if (verb == TransVerb::Commit && qstrcmp(PQcmdStatus(result.get()), "COMMIT") != 0) {
        error = QSqlError(QString(), QStringLiteral("事务中有语句失败，已全部撤销"), QSqlError::TransactionError);
        return false;
    }
    return true;
}

namespace {

// Whether the select names every field it reads: a "*" would read a column
// another connection adds, and the server then refuses a statement prepared
// before ("cached plan must not change result type").
bool namesItsFields(const QString& select) {
    qsizetype from = select.size();
    for (const Word& w : topLevelWords(select))
        if (w.is(QLatin1String("from"))) { from = w.pos; break; }
    for (qsizetype i = select.indexOf(u'*'); i >= 0 && i < from; i = select.indexOf(u'*', i + 1)) {
        qsizetype before = i;
        while (before > 0 && select[before - 1].isSpace()) --before;
        if (before == 0 || select[before - 1] != u'(') return false;
    }
    return true;
}

// The template's "?" markers as the server's numbered parameters.
QString numberedParameters(const QString& text, int* count) {
    QString out;
    out.reserve(text.size() + 16);
    *count = 0;
    for (const QChar c : text) {
        if (c == u'?') out += u'$' + QString::number(++*count);
        else out += c;
    }
    return out;
}

// The next result of a pipeline, up to the end of its query.
ServerResult nextPipelined(PGconn* conn) {
    ServerResult result(NextResult(conn), &PQclear);
    if (result && PQresultStatus(result.get()) != PGRES_PIPELINE_SYNC)
        while (PGresult* more = NextResult(conn)) PQclear(more);
    return result;
}

// A statement sent as one without parameters (the server would run every
// statement of a plain query's text).
bool sendPlain(PGconn* conn, const char* text) {
    return PQsendQueryParams(conn, text, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
}

// A statement prepared on the server under name, its answer read through NextResult.
PGresult* prepareOnServer(PGconn* conn, const QByteArray& name, const QByteArray& text, int parameters) {
    return PQsendPrepare(conn, name.constData(), text.constData(), parameters, nullptr) == 1 ? LastResult(conn) : nullptr;
}

// The failed transaction back where the savepoint left it, the savepoint
// released: whether it is.
bool backToSavepoint(PGconn* conn, const QByteArray& name) {
    if (PQstatus(conn) != CONNECTION_OK) return false;
    const QByteArray back = "ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name;
    const ServerResult result(ExecWatched(conn, back.constData()), &PQclear);
    return result && PQresultStatus(result.get()) == PGRES_COMMAND_OK;
}

// A statement of a pipeline as ExecuteKeyed runs it: its shape's kept
// statement (prepared in the same trip when new) with its literals bound,
// else its text.
struct PipelinedStatement {
    QString shape;
    std::unique_ptr<ServerStatement> fresh;
    QByteArray prepareText, name, text;
    int parameters = 0;
    QByteArrayList values;

    bool send(PGconn* conn) const {
        if (!prepareText.isEmpty() && PQsendPrepare(conn, name.constData(), prepareText.constData(), parameters, nullptr) != 1)
            return false;
        if (name.isEmpty()) return sendPlain(conn, text.constData());
        QVector<const char*> bound;
        for (const QByteArray& v : values) bound << v.constData();
        return PQsendQueryPrepared(conn, name.constData(), parameters, bound.constData(), nullptr, nullptr, 0) == 1;
    }
    // After the trip, whether its prepare ran: the statement is kept when it did.
    bool keep(DbLinkShared& shared, bool prepared) {
        if (!prepared) return false;
        fresh->unused = &shared.serverUnused;
        shared.serverShaped.insert(shape, fresh.release());
        return true;
    }
};

// texts: every quoted text of sql is bound (SqlLiterals::ShapeTexts), else
// the literals SqlLiterals::Shape takes. error is set when the text cannot
// be adapted.
PipelinedStatement pipelined(DbLinkShared& shared, const QString& sql, bool texts, QString& error) {
    PipelinedStatement w;
    const std::optional<SqlLiterals::Shaped> shaped =
        texts ? SqlLiterals::ShapeTexts(sql) : SqlLiterals::Shape(sql, SqlDialect::Engine::PostgreSQL);
    const ServerStatement* kept = shaped ? shared.serverShaped.object(shaped->shape) : nullptr;
    if (shaped && !kept) {
        const ShapeTemplate t = shapeTemplate(sql, shaped->shape, DbEngine::PostgreSQL, texts);
        int parameters = 0;
        const QByteArray text = t.usable ? numberedParameters(t.text, &parameters).toUtf8() : QByteArray();
        if (t.usable && parameters == shaped->values.size()) {
            w.fresh = std::make_unique<ServerStatement>();
            w.fresh->name = "ostrel_s" + QByteArray::number(++shared.serverNamesGiven);
            w.fresh->parameters = parameters;
            w.prepareText = text;
            kept = w.fresh.get();
        }
    }
    if (kept) {
        w.shape = shaped->shape;
        w.name = kept->name;
        w.parameters = kept->parameters;
        for (const QVariant& v : shaped->values) w.values << v.toString().toUtf8();
    } else {
        const AdaptedSql a = adapted(sql, DbEngine::PostgreSQL);
        error = a.error;
        w.text = a.text.toUtf8();
    }
    return w;
}

// A kept select inside a transaction, behind a savepoint sent with it in one
// round trip: the server refuses a kept statement whose result another
// connection changed ("cached plan must not change result type"), and
// without the savepoint the refusal would abort the whole save. undone says
// that it failed and the transaction is back where it was.
ServerResult execBehindSavepoint(PGconn* conn, const ServerStatement& kept, const QVector<const char*>& values,
                                 bool* undone) {
    ServerResult none(nullptr, &PQclear);
    *undone = PQenterPipelineMode(conn) != 1;  // nothing sent: the transaction is as it was
    if (*undone) return none;
    const bool sent =
        sendPlain(conn, "SAVEPOINT ostrel_kept") &&
        PQsendQueryPrepared(conn, kept.name.constData(), kept.parameters, values.constData(), nullptr, nullptr, 0) == 1 &&
        sendPlain(conn, "RELEASE SAVEPOINT ostrel_kept") && PQpipelineSync(conn) == 1;
    ServerResult saved = sent ? nextPipelined(conn) : ServerResult(nullptr, &PQclear);
    ServerResult rows = sent ? nextPipelined(conn) : ServerResult(nullptr, &PQclear);
    ServerResult released = sent ? nextPipelined(conn) : ServerResult(nullptr, &PQclear);
    for (ServerResult sync = nextPipelined(conn); sync && PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC;)
        sync = nextPipelined(conn);
    PQexitPipelineMode(conn);
    const bool savepoint = saved && PQresultStatus(saved.get()) == PGRES_COMMAND_OK;
    if (savepoint && (!rows || PQresultStatus(rows.get()) != PGRES_TUPLES_OK))
        *undone = backToSavepoint(conn, "ostrel_kept");
    return rows;
}

// The results of the statement just sent, read a row at a time so that
// each row is converted while the server sends the next (a whole result
// keeps the first row waiting for the last). last tells how the statement
// ended; after rows it names their columns.
struct ServerRows {
    ServerResult last{nullptr, &PQclear};
    QVector<QVector<QVariant>> rows;
};

// Each row of the statement just sent handed on as it comes, a single-row
// result each; the result that tells how the statement ended is returned.
ServerResult receiveEachRow(PGconn* conn, const std::function<void(const PGresult*)>& each) {
    ServerResult last(nullptr, &PQclear);
    // Not sent, the mode cannot be set: the failure comes as the result.
    PQsetSingleRowMode(conn);
    while (PGresult* next = NextResult(conn)) {
        ServerResult result(next, &PQclear);
        if (PQresultStatus(next) == PGRES_SINGLE_TUPLE) each(next);
        else last = std::move(result);
    }
    return last;
}

ServerRows receiveRows(PGconn* conn) {
    ServerRows out;
    std::optional<PgResultRows::RowReader> reader;
    out.last = receiveEachRow(conn, [&](const PGresult* row) {
        if (!reader) reader.emplace(row);
        reader->Append(row, out.rows);
    });
    return out;
}

// The recordset of a server statement's rows, its fields named by shape (a result of the statement).
RecordsetPtr serverRecordset(const std::shared_ptr<DbLinkShared>& link, const PGresult* shape,
                             QVector<QVector<QVariant>> rows, const QString& table, bool withLocator) {
    const int total = PQnfields(shape);
    const int visible = withLocator ? total - 1 : total;
    QVector<FieldInfo> fields;
    fields.reserve(visible);
    for (const PgResultRows::Column& c : PgResultRows::Columns(shape, visible))
        fields.push_back({c.name, adoTypeOf(c.type, QString()), c.length});
    return Recordset::FromQuery(link, std::move(fields), std::move(rows), table, withLocator);
}

bool rowsCame(const ServerResult& last) {
    const ExecStatusType status = last ? PQresultStatus(last.get()) : PGRES_FATAL_ERROR;
    return status == PGRES_TUPLES_OK || status == PGRES_COMMAND_OK;
}

}  // namespace

RecordsetPtr DbLink::recordsetFromServer(const PGresult* result, const QString& table, bool withLocator) {
    succeed();
    return serverRecordset(shared_, result, PgResultRows::Rows(result), table, withLocator);
}

bool DbLink::readForwardOnServer(const QString& text, const std::function<void(const QSqlQuery&)>& each) {
    PGconn* conn = freeServerConnection();
    if (!conn) return fail(kConnectionBusy);
    QString error;
    if (!shared_->ready(300, error)) return fail(error);
    const QByteArray sent = text.toUtf8();
    sendPlain(conn, sent.constData());
    std::optional<PgRowQuery> query;
    const QScopedValueRollback<bool> coming(shared_->rowsComing, true);
    const ServerResult last = receiveEachRow(conn, [&](const PGresult* row) {
        if (!query) query.emplace(shared_->database().driver(), row);
        each(query->On(row));
    });
    if (!rowsCame(last)) {
        shared_->failed(serverError(last.get(), conn), error);
        return fail(error);
    }
    succeed();
    return true;
}

PGconn* DbLink::freeServerConnection() const {
    PGconn* conn = pgConnection(shared_->database());
    // A query of the driver's still reading its rows holds the connection,
    // and so does a row-by-row read of ours while it hands a row on.
    return conn && !shared_->rowsComing && PQtransactionStatus(conn) != PQTRANS_ACTIVE ? conn : nullptr;
}

std::optional<RecordsetPtr> DbLink::readServer(const QString& sql, const QString& table, bool withLocator,
                                               int timeoutSeconds) {
    PGconn* conn = freeServerConnection();
    if (!conn) return std::nullopt;
    QString error;
    if (!shared_->ready(timeoutSeconds, error)) return fail(error), RecordsetPtr();
    const QByteArray text = sql.toUtf8();
    sendPlain(conn, text.constData());
    ServerRows received = receiveRows(conn);
    if (!rowsCame(received.last)) {
        shared_->failed(serverError(received.last.get(), conn), error);
        fail(error);
        return RecordsetPtr();
    }
    succeed();
    return serverRecordset(shared_, received.last.get(), std::move(received.rows), table, withLocator);
}

// A list of values (In (…)) bound as parameters gets one plan for any list
// after a few runs, which tests each row against every value: a
// 200-goods list over a warehouse's 1,000 cache rows took 80 ms so, planned
// for its values 1 ms. Such a read runs planned for its values.
namespace {
bool bindsAList(const QString& shape) {
    static const QRegularExpression list(QStringLiteral("\\bIn\\s*\\(\\s*\\x01"), QRegularExpression::CaseInsensitiveOption);
    return list.match(shape).hasMatch();
}
}  // namespace

std::optional<RecordsetPtr> DbLink::openServerShaped(const QString& sql, int timeoutSeconds) {
    const std::optional<SqlLiterals::Shaped> shaped = SqlLiterals::Shape(sql, SqlDialect::Engine::PostgreSQL);
    if (!shaped || firstWord(sql).compare(u"select", Qt::CaseInsensitive) != 0 || !namesItsFields(shaped->shape) ||
        bindsAList(shaped->shape))
        return std::nullopt;
    PGconn* conn = freeServerConnection();
    if (!conn) return std::nullopt;
    QString error;
    if (!shared_->ready(timeoutSeconds, error)) return fail(error), RecordsetPtr();
    // A failure inside a transaction has aborted it: said at once; outside
    // one the text itself runs and tells.
    const auto failedNow = [&](const PGresult* result) -> std::optional<RecordsetPtr> {
        shared_->failed(serverError(result, conn), error);
        if (shared_->transDepth == 0 && !shared_->lostNow) return std::nullopt;
        fail(error);
        return RecordsetPtr();
    };
    ServerStatement* kept = shared_->serverReads.object(shaped->shape);
    if (!kept) {
        const ShapeTemplate t = shapeTemplate(sql, shaped->shape, DbType);
        if (!t.usable) return std::nullopt;
        const bool located = !t.table.isEmpty() && shared_->isBaseTable(t.table);
        int parameters = 0;
        const QByteArray text = numberedParameters(located ? t.located : t.text, &parameters).toUtf8();
        if (parameters != shaped->values.size()) return std::nullopt;
        shared_->deallocateUnused();
        const QByteArray name = "ostrel_s" + QByteArray::number(++shared_->serverNamesGiven);
        const ServerResult prepared(prepareOnServer(conn, name, text, parameters), &PQclear);
        if (!prepared || PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) return failedNow(prepared.get());
        auto fresh = std::make_unique<ServerStatement>();
        fresh->name = name;
        fresh->parameters = parameters;
        fresh->table = located ? t.table : QString();
        fresh->located = located;
        fresh->unused = &shared_->serverUnused;
        kept = fresh.get();
        shared_->serverReads.insert(shaped->shape, fresh.release());
    }
    QByteArrayList texts;
    QVector<const char*> values;
    for (const QVariant& v : shaped->values) texts << v.toString().toUtf8();
    for (const QByteArray& t : texts) values << t.constData();
    if (shared_->transDepth > 0) {
        bool undone = false;
        const ServerResult result = execBehindSavepoint(conn, *kept, values, &undone);
        if (result && PQresultStatus(result.get()) == PGRES_TUPLES_OK)
            return recordsetFromServer(result.get(), kept->table, kept->located);
        shared_->serverReads.remove(shaped->shape);
        // Refused and undone to the savepoint: the transaction goes on, and the text runs.
        if (undone) return std::nullopt;
        return failedNow(result.get());
    }
    PQsendQueryPrepared(conn, kept->name.constData(), kept->parameters, values.constData(), nullptr, nullptr, 0);
    ServerRows received = receiveRows(conn);
    if (!rowsCame(received.last) || PQresultStatus(received.last.get()) != PGRES_TUPLES_OK) {
        std::optional<RecordsetPtr> outcome = failedNow(received.last.get());
        shared_->serverReads.remove(shaped->shape);
        return outcome;
    }
    succeed();
    return serverRecordset(shared_, received.last.get(), std::move(received.rows), kept->table, kept->located);
}

RecordsetPtr DbLink::OpenRecordsetFrom(QSqlQuery& query, const QString& table, bool withLocator, KeptRead* kept) {
    if (DbType == DbEngine::SQLite) {
        const QVariant h = query.result()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
            return readSqlite(*static_cast<sqlite3_stmt* const*>(h.constData()), table, withLocator, kept, false);
    }
    const QSqlRecord rec = query.record();
    const int total = rec.count();
    const int visible = withLocator ? total - 1 : total;
    QVector<FieldInfo> fields;
    for (int i = 0; i < visible; ++i) {
        const QSqlField f = rec.field(i);
        fields.push_back({f.name(), adoTypeOf(f.metaType(), QString()), f.length() > 0 ? f.length() : 0});
    }
    QVector<QVector<QVariant>> rows;
    while (query.next()) {
        QVector<QVariant> row;
        row.reserve(total);
        for (int i = 0; i < total; ++i) row.append(query.value(i));
        rows.push_back(std::move(row));
    }
    if (query.lastError().isValid()) {
        QString error;
        shared_->failed(query, error);
        fail(error);
        return nullptr;
    }
    succeed();
    return Recordset::FromQuery(shared_, std::move(fields), std::move(rows), table, withLocator);
}

RecordsetPtr DbLink::readSqlite(sqlite3_stmt* stmt, const QString& table, bool withLocator, KeptRead* kept, bool own) {
    // The fields come from the statement too (the driver's record costs a
    // look-up of one row as much as its query).
    // Stepped first: a statement that another connection's change of the
    // schema made stale is prepared again there, and then tells its new fields.
    int step = sqlite3_stmt_busy(stmt) ? SQLITE_ROW : sqlite3_step(stmt);
    const int total = sqlite3_column_count(stmt);
    const int visible = withLocator ? total - 1 : total;
    // Fields kept from an earlier run hold while the statement has not been
    // prepared again since (a view made again may read as many columns under
    // other names).
    const int prepared = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    const bool known = kept && kept->fields.size() == visible && visible > 0 && kept->prepared == prepared;
    QVector<FieldInfo> fields = known ? kept->fields : QVector<FieldInfo>();
    QVector<bool> isDateText = known ? kept->dateText : QVector<bool>(visible, false);
    bool declared = true;  // every column's type is declared: the fields never change
    for (int i = 0; i < visible && !known; ++i) {
        const QString decl = QString::fromUtf8(sqlite3_column_decltype(stmt, i)).toUpper();
        declared = declared && !decl.isEmpty();
        QString name = QString::fromUtf8(sqlite3_column_name(stmt, i));
        name.remove(u'"');
        FieldInfo info{name, adoTypeOf(sqliteColumnType(stmt, i, decl), decl), 0};
        if (info.Type == AdoType::Date) isDateText[i] = true;
        if (decl.contains(QLatin1String("BIT")) || decl.contains(QLatin1String("BOOL"))) info.Type = AdoType::Boolean;
        fields.push_back(info);
    }
    if (kept && declared && !known) {
        kept->fields = fields;
        kept->dateText = isDateText;
        kept->prepared = prepared;
    }
    // Straight from the statement: Qt's driver would have SQLite convert
    // every text to UTF-16 and copy each value through a cache of its own,
    // which made a snapshot cost half as much again as the read itself.
    // The driver has run its statement to its first row (or reset it when
    // there was none); the values are those the driver would give.
    QVector<QVector<QVariant>> rows;
    for (; step == SQLITE_ROW; step = sqlite3_step(stmt)) {
        QVector<QVariant> row(total);
        QVariant* out = row.data();
        for (int i = 0; i < total; ++i)
            out[i] = i < visible && isDateText[i] ? sqliteDateValue(stmt, i) : sqliteValue(stmt, i);
        rows.push_back(std::move(row));
    }
    const bool done = step == SQLITE_DONE;
    if (!done) fail(sqliteFailure(*shared_, stmt, step));
    // A statement of ours, or one that failed, is reset so that it runs again.
    if (own || !done) sqlite3_reset(stmt);
    if (own) sqlite3_clear_bindings(stmt);
    if (!done) return nullptr;
    succeed();
    return Recordset::FromQuery(shared_, std::move(fields), std::move(rows), table, withLocator);
}

bool DbLink::ExecuteSql(const QString& text, int timeoutSeconds) { return executeSql(text, timeoutSeconds, false); }

bool DbLink::ExecuteKeyed(const QString& text, int timeoutSeconds) { return executeSql(text, timeoutSeconds, true); }

bool DbLink::executeSql(const QString& text, int timeoutSeconds, bool keyed) {
    // One statement a call: a text that a caller put together from pieces
    // must not carry a second statement along (ExecuteScript runs our own scripts).
    const std::optional<QString> one = oneStatement(text, DbType);
    if (!one) return fail(QStringLiteral("一次只能执行一条语句：") + text.left(200));
    const QString& sql = *one;
    if (!usable()) return false;
    ++shared_->statementsRun;
    const StatementWait wait(DbType);
    const ServerWatch watch = watchServer();
    QString error;
    if (DbLinkShared::Kept* k = shared_->runKept(shared_->writes, sql, timeoutSeconds, error)) {
        shared_->rowsAffected = k->query.numRowsAffected();
        shared_->finished(k->query);  // lets go of the connection for the reads after it
        succeed();
        return true;
    }
    if (!error.isEmpty()) return fail(error);
    if (const std::optional<bool> ran = executeShaped(sql, timeoutSeconds, keyed)) return *ran;
    const QString adapted = Adapt(sql, &error);
    if (!error.isEmpty()) return fail(error);
    if (DbType == DbEngine::PostgreSQL) {
        // On the server's client library too, so that its wait is watched;
        // sent as the driver sends a text, read as PQexec reads it.
        const QByteArray text = adapted.toUtf8();
        if (!serverStatement([&](PGconn* conn) { return ExecWatched(conn, text.constData()); }, timeoutSeconds))
            return false;
    } else {
        std::optional<QSqlQuery> scratch;
        QSqlQuery* query = shared_->execute(shared_->writes, sql, adapted, timeoutSeconds, scratch, error);
        if (!query) return fail(error);
        shared_->rowsAffected = query->numRowsAffected();
        shared_->finished(*query);
    }
    const QStringView word = firstWord(adapted);
    if (word.compare(u"create", Qt::CaseInsensitive) == 0 || word.compare(u"drop", Qt::CaseInsensitive) == 0 ||
        word.compare(u"alter", Qt::CaseInsensitive) == 0)
        shared_->forgetSchema();
    succeed();
    return true;
}

std::optional<bool> DbLink::executeShaped(const QString& sql, int timeoutSeconds, bool keyed) {
    const SqlDialect::Engine engine = DbType == DbEngine::PostgreSQL ? SqlDialect::Engine::PostgreSQL
                                                                     : SqlDialect::Engine::SQLite;
    if (firstWord(sql).compare(u"select", Qt::CaseInsensitive) == 0) return std::nullopt;
    // The server plans a statement that reads rows for the values it is
    // given; bound, it plans for any value (a date before which every bill
    // lies, taken as a few, walks a million lines one by one). A keyed
    // caller's values select alike, whatever they are.
    if (DbType == DbEngine::PostgreSQL && !keyed && SqlLiterals::ReadsRows(sql)) return std::nullopt;
    const std::optional<SqlLiterals::Shaped> shaped = SqlLiterals::Shape(sql, engine);
    if (!shaped) return std::nullopt;
    QString error;
    if (DbType == DbEngine::SQLite) {
        SqliteStatement* kept = shared_->sqliteShaped.object(shaped->shape);
        if (!kept) {
            const ShapeTemplate t = shapeTemplate(sql, shaped->shape, DbType);
            if (!t.usable) return std::nullopt;
            kept = shared_->sqliteStatement(shared_->sqliteShaped, shaped->shape, t.text, error);
            if (!kept) return std::nullopt;  // the text itself runs and tells why
        }
        if (!shared_->stepSqlite(kept->stmt, shaped->values, error)) return fail(error);
        succeed();
        return true;
    }
    // On the server's client library: Qt's driver writes every bound value
    // into an EXECUTE text of its own, which the server reads again.
    PGconn* conn = freeServerConnection();
    if (!conn) return std::nullopt;
    ServerStatement* kept = shared_->serverShaped.object(shaped->shape);
    if (!kept) {
        const ShapeTemplate t = shapeTemplate(sql, shaped->shape, DbType);
        if (!t.usable) return std::nullopt;
        int parameters = 0;
        const QByteArray text = numberedParameters(t.text, &parameters).toUtf8();
        if (parameters != shaped->values.size()) return std::nullopt;
        if (!shared_->ready(timeoutSeconds, error)) return fail(error);
        shared_->deallocateUnused();
        const QByteArray name = "ostrel_s" + QByteArray::number(++shared_->serverNamesGiven);
        const ServerResult prepared(prepareOnServer(conn, name, text, parameters), &PQclear);
        if (!prepared || PQresultStatus(prepared.get()) != PGRES_COMMAND_OK) {
            shared_->failed(serverError(prepared.get(), conn), error);
            // Outside a transaction nothing is lost: the text itself runs.
            if (shared_->transDepth == 0 && !shared_->lostNow) return std::nullopt;
            return fail(error);
        }
        auto fresh = std::make_unique<ServerStatement>();
        fresh->name = name;
        fresh->parameters = parameters;
        fresh->unused = &shared_->serverUnused;
        kept = fresh.get();
        shared_->serverShaped.insert(shaped->shape, fresh.release());
    }
    if (!shared_->ready(timeoutSeconds, error)) return fail(error);
    QByteArrayList texts;
    QVector<const char*> values;
    for (const QVariant& v : shaped->values) texts << v.toString().toUtf8();
    for (const QByteArray& t : texts) values << t.constData();
    const ServerResult result(
        PQsendQueryPrepared(conn, kept->name.constData(), kept->parameters, values.constData(), nullptr, nullptr, 0) == 1
            ? LastResult(conn)
            : nullptr,
        &PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        shared_->failed(serverError(result.get(), conn), error);
        shared_->serverShaped.remove(shaped->shape);
        return fail(error);
    }
    shared_->rowsAffected = QByteArray(PQcmdTuples(result.get())).toLongLong();
    succeed();
    return true;
}

bool DbLink::ExecuteScript(const QString& script, int timeoutSeconds) {
    for (const QString& stmt : DbSchema::ScriptStatements(script))
        if (!ExecuteSql(stmt, timeoutSeconds)) return false;
    return true;
}

bool DbLink::ClearTable(const QString& table, int timeoutSeconds) {
    const QString name = Sql::Name(table);
    if (name.isEmpty()) return fail(QStringLiteral("表名无效：") + table);
    return ExecuteSql(QStringLiteral("Delete From ") + name, timeoutSeconds);
}

bool DbLink::TableExists(const QString& table) {
    if (!usable()) return false;
    shared_->tableCacheValid = false;
    const bool found = shared_->isBaseTable(table);
    succeed();
    return found;
}

bool DbLink::ViewExists(const QString& view) {
    if (!usable()) return false;
    for (const QString& v : shared_->tables(QSql::Views))
        if (v.compare(view, Qt::CaseInsensitive) == 0) { succeed(); return true; }
    succeed();
    return false;
}

bool DbLink::ColumnExists(const QString& table, const QString& column) {
    for (const QString& c : ColumnNames(table))
        if (c.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList DbLink::TableNames() {
    if (!usable()) return {};
    succeed();
    return shared_->tables(QSql::Tables);
}

QStringList DbLink::ColumnNames(const QString& table) {
    if (!usable()) return {};
    shared_->columnCache.remove(table.toLower());
    succeed();
    return shared_->columnsOf(table);
}

bool DbLink::DatabaseExists(const QString& database) {
    if (DbType == DbEngine::SQLite) {
        const QFileInfo here(DataSource);
        const QString dir = here.absolutePath();
        const bool found = QFileInfo::exists(dir + u'/' + database) ||
                           QFileInfo::exists(dir + u'/' + database + QStringLiteral(".sys"));
        succeed();
        return found;
    }
    if (!usable()) return false;
    const StatementWait wait(DbType);
    const ServerWatch watch = watchServer();
    const QByteArray name = database.toLower().toUtf8();
    const char* values[] = {name.constData()};
    if (!serverStatement(
            [&](PGconn* conn) { return ExecParamsWatched(conn, "SELECT 1 FROM pg_database WHERE datname = $1", 1, values); },
            60))
        return false;
    return shared_->rowsAffected > 0;
}

QList<int> DbLink::NextRowIds(const QString& table, int count, bool* ok, bool make) {
    *ok = true;
    const QString t = table.toLower();
    static const QRegularExpression plain(QStringLiteral("^[a-z_][a-z0-9_]{0,40}$"));
    if (DbType != DbEngine::PostgreSQL || count < 1 || !plain.match(t).hasMatch()) return {};
    *ok = false;
    if (!usable()) return {};
    const StatementWait wait(DbType);
    const QString sequence = QStringLiteral("ostrel_id_") + t;
    PGconn* conn = pgConnection(shared_->database());
    // On the client library, read as any statement of ours (see NextResult).
    const auto answer = [&](const QString& sql) {
        ++shared_->statementsRun;
        const ServerWatch watch = watchServer();
        return ServerResult(ExecWatched(conn, sql.toUtf8().constData()), &PQclear);
    };
    const auto ran = [](const ServerResult& r) {
        return r && (PQresultStatus(r.get()) == PGRES_TUPLES_OK || PQresultStatus(r.get()) == PGRES_COMMAND_OK);
    };
    const auto run = [&](const QString& sql, QList<QVariant>* values) {
        const ServerResult r = answer(sql);
        if (ran(r)) {
            for (int row = 0; values && row < PQntuples(r.get()); ++row) {
                const char* value = PQgetvalue(r.get(), row, 0);
                values->append(PQgetisnull(r.get(), row, 0) ? QVariant() : QVariant(QByteArray(value).toLongLong()));
            }
            return true;
        }
        QString error;
        shared_->failed(serverError(r.get(), conn), error);
        return fail(error);
    };
    const QString draw = QStringLiteral("Select nextval(to_regclass('") + sequence +
                         QStringLiteral("')) From generate_series(1, ") + QString::number(count) + u')';
    QList<QVariant> drawn;
    if (!run(draw, &drawn)) return {};
    if ((drawn.isEmpty() || drawn.first().isNull()) && !make) {
        *ok = true;
        succeed();
        return {};
    }
    if (drawn.isEmpty() || drawn.first().isNull()) {
        // Made once for the set, by the first save that needs it: a save at
        // the same moment waits for that one's end, then finds it. A failure
        // to make it (made by another meanwhile) is undone to its savepoint.
        const bool inside = shared_->transDepth > 0;
        const auto quiet = [&](const QString& sql) { return ran(answer(sql)); };
        if (inside && !run(QStringLiteral("SAVEPOINT ostrel_row_id"), nullptr)) return {};
        const bool made = quiet(QStringLiteral("Create Sequence ") + sequence) &&
                          quiet(QStringLiteral("Select setval('") + sequence +
                                QStringLiteral("', Coalesce((Select Max(id) From ") + t + QStringLiteral("), 0) + 1, false)"));
        if (inside && !run(made ? QStringLiteral("RELEASE SAVEPOINT ostrel_row_id")
                                : QStringLiteral("ROLLBACK TO SAVEPOINT ostrel_row_id"),
                           nullptr))
            return {};
        // By name now: a name looked up in vain is remembered by the session
        // until a lookup that locks, which this one is.
        drawn.clear();
        if (!run(QStringLiteral("Select nextval('") + sequence + QStringLiteral("') From generate_series(1, ") +
                     QString::number(count) + u')',
                 &drawn))
            return {};
    }
    QList<int> ids;
    for (const QVariant& v : drawn)
        if (!v.isNull()) ids << v.toInt();
    if (ids.size() != count) return fail(QStringLiteral("无法取得新编号: ") + table), QList<int>();
    *ok = true;
    succeed();
    return ids;
}

QVariant DbLink::Scalar(const QString& sql, const QVariant& def, bool* ok) {
    RecordsetPtr rs = OpenRecordset(sql);
    if (ok) *ok = rs != nullptr;
    if (!rs || rs->IsEOF() || rs->FieldCount() == 0) return def;
    return rs->Value(0);
}

qlonglong DbLink::RowsAffected() const { return shared_ ? shared_->rowsAffected : 0; }

qlonglong DbLink::StatementsRun() const { return shared_ ? shared_->statementsRun : 0; }

bool DbLink::BeginTrans() {
    if (!usable()) return false;
    if (shared_->transDepth == 0) {
        bool begun = false;
        QSqlError why;
        {
            const ServerWatch watch = watchServer();  // not over the reconnect below
            begun = shared_->transactionVerb(DbLinkShared::TransVerb::Begin, why);
        }
        // A transaction not yet begun loses nothing: it begins on a new connection.
        if (!begun && shared_->endedBy(why)) {
            QString error;
            if (!shared_->reconnect(error)) return fail(error);
            const ServerWatch watch = watchServer();
            begun = shared_->transactionVerb(DbLinkShared::TransVerb::Begin, why);
        }
        if (!begun) return fail(errorText(why));
        shared_->transDoomed = false;
        shared_->doomedBy.clear();
        shared_->ahead.clear();
        shared_->atCommit.clear();
        shared_->commitNextTrip = shared_->committedInTrip = shared_->tripCommitUndone = false;
    }
    ++shared_->transDepth;
    succeed();
    return true;
}

bool DbLink::CommitTrans() {
    if (!IsOpen() || shared_->transDepth == 0) return fail(QStringLiteral("没有进行中的事务"));
    if (shared_->committedInTrip) {
        if (--shared_->transDepth > 0) { succeed(); return true; }
        shared_->committedInTrip = false;
        // An inner rollback after the trip's commit could not undo it.
        if (std::exchange(shared_->transDoomed, false)) return fail(kCommittedInTrip);
        succeed();
        return true;
    }
    if (shared_->transDepth == 1) {
        shared_->ahead.clear();
        const bool doomed = shared_->transDoomed || shared_->transLost;
        PGconn* conn = DbType == DbEngine::PostgreSQL && !shared_->atCommit.isEmpty() && !doomed ? freeServerConnection() : nullptr;
        if (conn) {
            const bool done = commitWithWrites(conn, std::exchange(shared_->atCommit, {}));
            shared_->transDepth = 0;
            return done;
        }
        // On a file the writes run just before the commit; a failure dooms it.
        if (doomed) shared_->atCommit.clear();
        else writeQueued();
    }
    if (--shared_->transDepth > 0) { succeed(); return true; }
    if (shared_->transLost) {
        shared_->transLost = false;
        return fail(kLostInTrans);
    }
    const ServerWatch watch = watchServer(true);
    if (shared_->transDoomed) {
        shared_->rollback();
        shared_->forgetSchema();
        shared_->statementTimeout = -1;  // a time limit set inside is undone with it
        const QString why = std::exchange(shared_->doomedBy, QString());
        return fail(why.isEmpty() ? QStringLiteral("事务中有语句失败，已全部撤销") : why);
    }
    if (QSqlError why; !shared_->transactionVerb(DbLinkShared::TransVerb::Commit, why)) {
        const QString refused = shared_->refusal(why);
        const QString e = shared_->endedBy(why) ? kLostAtCommit : refused.isEmpty() ? errorText(why) : refused;
        shared_->rollback();
        shared_->statementTimeout = -1;
        return fail(e);
    }
    succeed();
    return true;
}

bool DbLink::RollbackTrans() {
    if (!IsOpen() || shared_->transDepth == 0) return fail(QStringLiteral("没有进行中的事务"));
    if (--shared_->transDepth > 0) {
        shared_->transDoomed = true;
        succeed();
        return true;
    }
    shared_->ahead.clear();
    shared_->atCommit.clear();
    shared_->commitNextTrip = false;
    if (std::exchange(shared_->committedInTrip, false)) return fail(kCommittedInTrip);
    // After a dropped connection the server has undone it already.
    if (!std::exchange(shared_->transLost, false)) {
        const ServerWatch watch = watchServer();
        shared_->rollback();
    }
    shared_->forgetSchema();
    shared_->statementTimeout = -1;  // a time limit set inside is undone with it
    succeed();
    return true;
}

bool DbLink::InTransaction() const { return shared_ && shared_->transDepth > 0; }

QList<RecordsetPtr> DbLink::OpenInOneTrip(const QStringList& statements, int timeoutSeconds, const QList<bool>& keyed) {
    return tripCarryingAhead(statements, keyed, timeoutSeconds);
}

bool DbLink::CommitWithNextTrip() {
    if (DbType != DbEngine::PostgreSQL || !InTransaction() || shared_->transDoomed || shared_->committedInTrip) return false;
    shared_->commitNextTrip = true;
    shared_->tripCommitUndone = false;
    return true;
}

bool DbLink::CommitsWithNextTrip() const { return shared_ && shared_->commitNextTrip; }
bool DbLink::CommittedInTrip() const { return shared_ && shared_->committedInTrip; }
bool DbLink::TripCommitUndone() const { return shared_ && shared_->tripCommitUndone; }

QList<RecordsetPtr> DbLink::tripCarryingAhead(const QStringList& statements, const QList<bool>& keyed, int timeoutSeconds) {
    if (DbType != DbEngine::PostgreSQL) {
        QList<RecordsetPtr> all;
        for (const QString& sql : statements) {
            RecordsetPtr rs = OpenRecordset(sql, 2, 3, 3, timeoutSeconds);
            if (!rs) return {};
            all << rs;
        }
        return all;
    }
    // The reads waiting for a round trip go in this one, after its own statements.
    const QList<std::shared_ptr<AheadReads>> carried = shared_ ? std::exchange(shared_->ahead, {}) : QList<std::shared_ptr<AheadReads>>();
    QStringList sent = statements;
    QList<bool> sentKeyed;
    for (qsizetype i = 0; i < statements.size(); ++i) sentKeyed << keyed.value(i, false);
    for (const std::shared_ptr<AheadReads>& reads : carried) {
        sent += reads->statements;
        for (qsizetype i = 0; i < reads->statements.size(); ++i) sentKeyed << reads->keyed.value(i, false);
    }
    const bool committing = shared_ && std::exchange(shared_->commitNextTrip, false);
    const QList<RecordsetPtr> all = tripOnServer(sent, sentKeyed, timeoutSeconds, committing);
    qsizetype from = statements.size();
    for (const std::shared_ptr<AheadReads>& reads : carried) {
        reads->sent = true;
        reads->rows = all.mid(from, reads->statements.size());
        reads->error = all.isEmpty() ? LastErrorText() : QString();
        from += reads->statements.size();
    }
    return all.mid(0, statements.size());
}

std::shared_ptr<AheadReads> DbLink::ReadAhead(const QStringList& statements, const QList<bool>& keyed) {
    auto reads = std::make_shared<AheadReads>();
    reads->statements = statements;
    reads->keyed = keyed;
    if (DbType == DbEngine::PostgreSQL && InTransaction() && !statements.isEmpty()) shared_->ahead << reads;
    return reads;
}

QList<RecordsetPtr> DbLink::AheadRows(AheadReads& reads) {
    if (!reads.sent) {
        if (shared_) shared_->ahead.removeIf([&reads](const std::shared_ptr<AheadReads>& r) { return r.get() == &reads; });
        reads.sent = true;
        reads.rows = tripCarryingAhead(reads.statements, reads.keyed, 600);
        reads.error = reads.rows.isEmpty() ? LastErrorText() : QString();
        return reads.rows;
    }
    if (reads.rows.isEmpty()) fail(reads.error.isEmpty() ? QStringLiteral("语句执行失败") : reads.error);
    else succeed();
    return reads.rows;
}

bool DbLink::WriteAtCommit(const QString& sql) {
    if (!InTransaction()) return fail(QStringLiteral("没有进行中的事务"));
    if (shared_->committedInTrip) return fail(kCommittedInTrip);
    if (!oneStatement(sql, DbType)) return fail(QStringLiteral("一次只能执行一条语句：") + sql.left(200));
    shared_->atCommit << sql;
    succeed();
    return true;
}

bool DbLink::writeQueued() {
    for (const QString& write : std::exchange(shared_->atCommit, {}))
        if (!executeSql(write, 600, true)) {
            // A file's failed statement leaves its transaction open: it must not be committed.
            if (!shared_->transDoomed) shared_->doomedBy = LastErrorText();
            shared_->transDoomed = true;
            return false;
        }
    return true;
}

bool DbLink::commitWithWrites(PGconn* conn, const QStringList& writes) {
    const StatementWait wait(DbType);
    const ServerWatch watch = watchServer();
    // Whatever failed, the transaction ends undone: a failed commit has
    // ended it on the server, anything before it is rolled back here.
    const auto undone = [&](const QString& why) {
        if (PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) != PQTRANS_IDLE) shared_->rollback();
        shared_->transLost = shared_->transDoomed = false;
        shared_->forgetSchema();
        shared_->statementTimeout = -1;
        return fail(why);
    };
    QString error;
    if (!shared_->ready(600, error)) return undone(error);
    std::vector<PipelinedStatement> out;
    for (const QString& sql : writes) {
        QString failure;
        out.push_back(pipelined(*shared_, sql, false, failure));
        if (!failure.isEmpty()) return undone(failure);
    }
    shared_->statementsRun += writes.size();
    if (PQenterPipelineMode(conn) != 1) return undone(QString::fromUtf8(PQerrorMessage(conn)));
    bool sent = true;
    for (const PipelinedStatement& w : out) sent = sent && w.send(conn);
    sent = sent && sendPlain(conn, "COMMIT") && PQpipelineSync(conn) == 1;
    // The first failure says why; what came after it in the trip did not run.
    ServerResult failure(nullptr, &PQclear);
    const auto ran = [&](ServerResult r) {
        const ExecStatusType status = r ? PQresultStatus(r.get()) : PGRES_FATAL_ERROR;
        const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        if (!ok && !failure && r) failure = std::move(r);
        return ok;
    };
    bool done = sent;
    ServerResult commit(nullptr, &PQclear);
    if (sent) {
        for (PipelinedStatement& w : out) {
            if (!w.prepareText.isEmpty()) done = w.keep(*shared_, ran(nextPipelined(conn))) && done;
            done = ran(nextPipelined(conn)) && done;
        }
        commit = nextPipelined(conn);
        for (ServerResult sync = nextPipelined(conn); sync && PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC;)
            sync = nextPipelined(conn);
    }
    PQexitPipelineMode(conn);
    if (PQstatus(conn) != CONNECTION_OK) {
        shared_->lostNow = true;
        return undone(kLostAtCommit);
    }
    if (failure || !done) {
        shared_->failed(serverError(failure.get(), conn), error);
        return undone(error);
    }
    if (!commit || PQresultStatus(commit.get()) != PGRES_COMMAND_OK) {
        shared_->failed(serverError(commit.get(), conn), error);
        return undone(error);
    }
    // An aborted transaction's commit answers with a rollback.
    if (qstrcmp(PQcmdStatus(commit.get()), "COMMIT") != 0) return undone(QStringLiteral("事务中有语句失败，已全部撤销"));
    succeed();
    return true;
}

QList<RecordsetPtr> DbLink::tripOnServer(const QStringList& statements, const QList<bool>& keyed, int timeoutSeconds,
                                         bool committing) {
    QList<RecordsetPtr> all;
    if (!usable()) return {};
    shared_->statementsRun += statements.size();
    const StatementWait wait(DbType);
    const ServerWatch watch = watchServer();
    std::vector<PipelinedStatement> texts;
    for (qsizetype i = 0; i < statements.size(); ++i) {
        PipelinedStatement w;
        QString failure;
        if (keyed.value(i, false)) {
            w = pipelined(*shared_, statements[i], true, failure);
        } else {
            const AdaptedSql a = adapted(statements[i], DbType);
            failure = a.error;
            w.text = a.text.toUtf8();
        }
        if (!failure.isEmpty()) return fail(failure), QList<RecordsetPtr>();
        texts.push_back(std::move(w));
    }
    PGconn* conn = freeServerConnection();
    QString error;
    if (!conn) return fail(QStringLiteral("连接正忙")), QList<RecordsetPtr>();
    if (!shared_->ready(timeoutSeconds, error)) return fail(error), QList<RecordsetPtr>();
    // Each statement of a pipeline takes its own snapshot when it starts: a
    // read behind a lock sees what the lock's last holder committed.
    if (PQenterPipelineMode(conn) != 1) return fail(QString::fromUtf8(PQerrorMessage(conn))), QList<RecordsetPtr>();
    bool sent = !committing || sendPlain(conn, "SAVEPOINT ostrel_trip");
    for (const PipelinedStatement& w : texts) sent = sent && w.send(conn);
    sent = sent && (!committing || sendPlain(conn, "COMMIT")) && PQpipelineSync(conn) == 1;
    ServerResult savepoint(nullptr, &PQclear), commit(nullptr, &PQclear);
    if (sent && committing) savepoint = nextPipelined(conn);
    std::vector<ServerRows> results;
    ServerResult unprepared(nullptr, &PQclear);  // a prepare that failed, and why
    for (qsizetype i = 0; sent && i < qsizetype(texts.size()); ++i) {
        if (!texts[i].prepareText.isEmpty()) {
            ServerResult prepared = nextPipelined(conn);
            const bool ran = prepared && PQresultStatus(prepared.get()) == PGRES_COMMAND_OK;
            if (!texts[i].keep(*shared_, ran) && !unprepared) unprepared = std::move(prepared);
        }
        results.push_back(receiveRows(conn));
    }
    if (sent && committing) commit = nextPipelined(conn);
    for (ServerResult sync = nextPipelined(conn); sync && PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC;)
        sync = nextPipelined(conn);
    PQexitPipelineMode(conn);
    const bool saved = savepoint && PQresultStatus(savepoint.get()) == PGRES_COMMAND_OK;
    for (qsizetype i = 0; i < qsizetype(texts.size()); ++i) {
        ServerRows* received = i < qsizetype(results.size()) ? &results[i] : nullptr;
        if (!received || !rowsCame(received->last) || PQresultStatus(received->last.get()) != PGRES_TUPLES_OK) {
            // A prepare that failed says why; what came after it in the trip did not run.
            const PGresult* why = unprepared ? unprepared.get() : received ? received->last.get() : nullptr;
            shared_->failed(serverError(why, conn), error);
            if (committing && saved) backToTripSavepoint(conn);
            return fail(error), QList<RecordsetPtr>();
        }
        all << serverRecordset(shared_, received->last.get(), std::move(received->rows), QString(), false);
    }
    if (committing) {
        if (!commit || PQresultStatus(commit.get()) != PGRES_COMMAND_OK || qstrcmp(PQcmdStatus(commit.get()), "COMMIT") != 0) {
            // The commit failed, which has ended the transaction on the server
            // undone, or the connection dropped on the way and nobody knows.
            shared_->failed(serverError(commit.get(), conn), error);
            if (shared_->lostNow) error = kLostAtCommit;
            shared_->transDoomed = true;
            shared_->doomedBy = error;
            return fail(error), QList<RecordsetPtr>();
        }
        shared_->committedInTrip = true;
        shared_->ahead.clear();
    }
    succeed();
    return all;
}

void DbLink::backToTripSavepoint(PGconn* conn) {
    if (PQtransactionStatus(conn) != PQTRANS_INERROR || !backToSavepoint(conn, "ostrel_trip")) return;
    // The failure came before anything the transaction held was doomed: it goes on.
    shared_->transDoomed = false;
    shared_->doomedBy.clear();
    shared_->tripCommitUndone = true;
}

RecordsetPtr DbLink::OpenReadOnly(const QString& sql, int timeoutSeconds) {
    if (!usable()) return nullptr;
    const auto raw = [this](const char* statement) {
        if (DbType == DbEngine::PostgreSQL) {
            const ServerWatch watch = watchServer();
            const ServerResult result(ExecWatched(pgConnection(shared_->database()), statement), &PQclear);
            return PQresultStatus(result.get()) == PGRES_COMMAND_OK;
        }
        QSqlQuery q(shared_->database());
        return q.exec(QLatin1String(statement));
    };
    if (DbType == DbEngine::SQLite) {
        if (!raw("PRAGMA query_only = 1")) return fail(QStringLiteral("不能以只读方式执行查询")), nullptr;
        RecordsetPtr rs = OpenRecordset(sql, 2, 3, 3, timeoutSeconds);
        const QString error = rs ? QString() : LastErrorText();
        raw("PRAGMA query_only = 0");
        if (!rs) fail(error);
        return rs;
    }
    if (shared_->transDepth == 0) {
        if (!BeginTrans()) return nullptr;
        if (!raw("SET TRANSACTION READ ONLY")) {
            RollbackTrans();
            return fail(QStringLiteral("不能以只读方式执行查询")), nullptr;
        }
        RecordsetPtr rs = OpenRecordset(sql, 2, 3, 3, timeoutSeconds);
        const QString error = rs ? QString() : LastErrorText();
        RollbackTrans();  // nothing was written to keep
        if (!rs) fail(error);
        return rs;
    }
    // Inside a transaction: a savepoint that is read-only until it is undone.
    if (!raw("SAVEPOINT ostrel_read_only")) return fail(QStringLiteral("不能以只读方式执行查询")), nullptr;
    RecordsetPtr rs = raw("SET TRANSACTION READ ONLY") ? OpenRecordset(sql, 2, 3, 3, timeoutSeconds) : nullptr;
    const QString error = rs ? QString() : LastErrorText();
    raw("ROLLBACK TO SAVEPOINT ostrel_read_only");
    raw("RELEASE SAVEPOINT ostrel_read_only");
    shared_->statementTimeout = -1;  // a time limit set inside is undone with it
    if (!rs) fail(error.isEmpty() ? QStringLiteral("不能以只读方式执行查询") : error);
    return rs;
}

bool DbLink::CompactDatabase() {
    if (DbType != DbEngine::SQLite) { succeed(); return true; }
    return ExecuteSql(QStringLiteral("VACUUM"));
}

QString DbLink::QtConnectionName() const { return shared_ ? shared_->connName : QString(); }

bool DbLink::RunOnServer(const std::function<PGresult*(PGconn*)>& run, int timeoutSeconds) {
    if (DbType != DbEngine::PostgreSQL) return fail(QStringLiteral("此操作只能在服务器上执行"));
    if (!usable()) return false;
    ++shared_->statementsRun;
    const StatementWait wait(DbType);
    const ServerWatch watch = watchServer();
    return serverStatement(run, timeoutSeconds);
}

bool DbLink::serverStatement(const std::function<PGresult*(PGconn*)>& run, int timeoutSeconds) {
    PGconn* conn = freeServerConnection();
    if (!conn) return fail(kConnectionBusy);
    QString error;
    if (!shared_->ready(timeoutSeconds, error)) return fail(error);
    const ServerResult result(run(conn), &PQclear);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        shared_->failed(serverError(result.get(), conn), error);
        return fail(error);
    }
    shared_->rowsAffected = QByteArray(PQcmdTuples(result.get())).toLongLong();
    succeed();
    return true;
}

bool DbFileTool::CompactDatabase(const QString& path, bool) {
    DbLink link;
    link.DbType = DbType;
    link.DataSource = path.isEmpty() ? DataSource : path;
    if (!link.Open() || !link.CompactDatabase()) {
        lastError_ = link.LastErrorText();
        return false;
    }
    lastError_.clear();
    return true;
}
