#include "platform/db/DbLink.h"
#include "platform/db/DbSchema.h"

#include "platform/db/DbLinkShared.h"
#include "platform/db/DbLinkWait.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlDialectDates.h"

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
#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>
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

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The first word of a statement.
QStringView firstWord(const QString& sql) {
    qsizetype a = 0;
    while (a < sql.size() && sql[a].isSpace()) ++a;
    qsizetype b = a;
    while (b < sql.size() && isWordChar(sql[b])) ++b;
    return QStringView(sql).mid(a, b - a);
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

// A select that compares columns with plain texts after its FROM (a look-up
// by code, by name) comes again and again with other texts. Its shape, the
// texts taken out, is adapted once and kept prepared on SQLite, the texts
// bound: a text literal and a bound text compare alike there, and the select
// list, which names the fields, is left as it is.
struct ShapedSql {
    QString shape;           // the caller's text with each text taken out marked
    QVariantList literals;   // the texts taken out, in order
};

constexpr QChar kSlotMark = QChar(0x1);

bool isPlainLiteral(QStringView text) {
    if (text.isEmpty() || text.size() > 64) return false;
    for (const QChar c : text)
        if (!c.isLetterOrNumber()) return false;
    return true;
}

std::optional<ShapedSql> shapeOf(const QString& sql) {
    if (sql.contains(u'?') || sql.contains(kSlotMark)) return std::nullopt;
    const QVector<Word> words = topLevelWords(sql);
    if (words.isEmpty() || !words[0].is(QLatin1String("select"))) return std::nullopt;
    qsizetype from = -1;
    for (const Word& w : words)
        if (w.is(QLatin1String("from"))) { from = w.pos; break; }
    if (from < 0) return std::nullopt;
    ShapedSql shaped;
    qsizetype copied = 0;
    QChar quote;
    const qsizetype n = sql.size();
    for (qsizetype i = from; i < n; ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'`') { quote = c; continue; }
        if (c == u'[') { quote = u']'; continue; }
        if (c != u'\'') continue;
        qsizetype end = i + 1;  // the closing quote; doubled quotes stay inside
        while (end < n && (sql[end] != u'\'' || (end + 1 < n && sql[end + 1] == u'\'' && ++end))) ++end;
        if (end >= n) return std::nullopt;
        const QStringView text = QStringView(sql).mid(i + 1, end - i - 1);
        qsizetype before = i - 1, after = end + 1;
        while (before >= 0 && sql[before].isSpace()) --before;
        while (after < n && sql[after].isSpace()) ++after;
        const bool compared = before > 0 && sql[before] == u'=' && !QStringLiteral("<>!=").contains(sql[before - 1]);
        const bool ends = after >= n || sql[after] == u')' || sql[after].isLetter();
        if (compared && ends && isPlainLiteral(text)) {
            shaped.shape += QStringView(sql).mid(copied, i - copied);
            shaped.shape += u'\'';
            shaped.shape += kSlotMark;
            shaped.shape += u'\'';
            shaped.literals << text.toString();
            copied = end + 1;
        }
        i = end;
    }
    if (shaped.literals.isEmpty()) return std::nullopt;
    shaped.shape += QStringView(sql).mid(copied);
    return shaped;
}

// The shape as it runs with its texts bound, or unusable.
struct ShapeTemplate {
    bool usable = false;
    QString text, located, table;
};

// Replaces the n slot texts of the form 'ostrelslotKx' in adapted by the
// given pieces; false unless each is there exactly once, in order.
bool fillSlots(const QString& adapted, const QStringList& pieces, QString& out) {
    out.clear();
    qsizetype at = 0;
    for (int k = 0; k < pieces.size(); ++k) {
        const QString slot = QStringLiteral("'ostrelslot%1x'").arg(k);
        const qsizetype found = adapted.indexOf(slot, at);
        if (found < 0 || adapted.indexOf(slot, found + slot.size()) >= 0) return false;
        out += QStringView(adapted).mid(at, found - at);
        out += pieces[k];
        at = found + slot.size();
    }
    out += QStringView(adapted).mid(at);
    return true;
}

// Adapts the shape once with stand-in texts, and accepts it only when the
// caller's own text adapts to the same statement with its texts in the slots.
ShapeTemplate templateOf(const QString& sql, const ShapedSql& shaped) {
    ShapeTemplate t;
    QString stand = shaped.shape;
    QStringList marks, quoted;
    for (int k = 0; k < shaped.literals.size(); ++k) {
        stand.replace(stand.indexOf(kSlotMark), 1, QStringLiteral("ostrelslot%1x").arg(k));
        marks << QStringLiteral("?");
        quoted << QStringLiteral("'") + shaped.literals[k].toString() + QStringLiteral("'");
    }
    const AdaptedSql a = adaptedNow(stand, SqlDialect::Engine::SQLite);
    const AdaptedSql real = adapted(sql, DbEngine::SQLite);
    if (!a.error.isEmpty() || !real.error.isEmpty() || a.table != real.table) return t;
    QString check;
    if (!fillSlots(a.text, quoted, check) || check != real.text) return t;
    if (!a.table.isEmpty() && (!fillSlots(a.located, quoted, check) || check != real.located)) return t;
    if (!fillSlots(a.text, marks, t.text) || (!a.table.isEmpty() && !fillSlots(a.located, marks, t.located))) return t;
    t.table = a.table;
    t.usable = true;
    return t;
}

ShapeTemplate shapeTemplate(const QString& sql, const ShapedSql& shaped) {
    static QMutex mutex;
    static QCache<QString, ShapeTemplate> known(1024 * 1024);  // bounded by the characters kept
    {
        QMutexLocker lock(&mutex);
        if (const ShapeTemplate* t = known.object(shaped.shape)) return *t;
    }
    auto t = std::make_unique<ShapeTemplate>(templateOf(sql, shaped));
    const ShapeTemplate copy = *t;
    const qsizetype cost = shaped.shape.size() + t->text.size() + t->located.size();
    QMutexLocker lock(&mutex);
    known.insert(shaped.shape, t.release(), cost);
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

// SQLite keeps dates as text; give callers dates as PostgreSQL does.
QVariant dateFromText(const QVariant& v) {
    if (v.isNull() || v.typeId() != QMetaType::QString) return v;
    const QDateTime dt = SqlDialect::ReadStoredDate(v.toString());
    return dt.isValid() ? QVariant(dt) : v;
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
        // The variant outlives the step, so SQLite need not copy the text.
        return s->isNull() ? sqlite3_bind_null(stmt, i)
                           : sqlite3_bind_text16(stmt, i, s->constData(), int(s->size() * sizeof(QChar)), SQLITE_STATIC);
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

}  // namespace

AppendStatement::~AppendStatement() {
    if (stmt) sqlite3_finalize(stmt);
}

// ---------------------------------------------------------------- shared state

DbLinkShared::~DbLinkShared() {
    forgetStatements();
    if (QSqlDatabase::contains(connName)) {
        { QSqlDatabase db = database(); if (db.isOpen()) db.close(); }
        QSqlDatabase::removeDatabase(connName);
    }
}

bool DbLinkShared::ready(int timeoutSeconds, QString& error) {
    if (!open) { error = QStringLiteral("连接未打开"); return false; }
    if (transLost) { error = kLostInTrans; return false; }
    if (dbType == 1 && timeoutSeconds > 0 && timeoutSeconds != statementTimeout) {
        QSqlQuery set(database());
        if (set.exec(QStringLiteral("SET statement_timeout = %1").arg(qlonglong(timeoutSeconds) * 1000)))
            statementTimeout = timeoutSeconds;
    }
    return true;
}

bool DbLinkShared::failed(const QSqlQuery& query, QString& error) {
    error = errorText(query.lastError());
    if (dbType == 1 && transDepth > 0) transDoomed = true;  // PostgreSQL aborts the transaction
    if (dbType == 1 && statementTimeout > 0 && query.lastError().nativeErrorCode() == QLatin1String("57014"))
        error = QStringLiteral("服务器在%1秒内没有完成这条语句，已中止").arg(statementTimeout);
    if (endedBy(query.lastError())) {
        lostNow = true;
        transLost = transDepth > 0;
        error = transLost ? kLostInTrans : kLost;
    }
    if (error.isEmpty()) error = QStringLiteral("语句执行失败");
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
    if (dbType == 0) return appendSqlite(sql, binds, error);
    Kept* kept = keptWrite(sql);
    if (!run(kept->query, sql, binds, 600, error)) return false;
    kept->query.finish();
    return true;
}

// Straight on SQLite's handle, in the transaction the connection is in.
bool DbLinkShared::appendSqlite(const QString& sql, const QVariantList& binds, QString& error) {
    AppendStatement* kept = appends.object(sql);
    if (!kept) {
        sqlite3* h = sqliteHandle(database());
        if (!h) { error = QStringLiteral("连接未打开"); return false; }
        auto fresh = std::make_unique<AppendStatement>();
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v3(h, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &fresh->stmt, nullptr) !=
            SQLITE_OK) {
            error = QString::fromUtf8(sqlite3_errmsg(h));
            return false;
        }
        kept = fresh.get();
        appends.insert(sql, fresh.release());
    }
    sqlite3_stmt* stmt = kept->stmt;
    int rc = SQLITE_OK;
    for (qsizetype i = 0; i < binds.size() && rc == SQLITE_OK; ++i) rc = bindSqlite(stmt, int(i) + 1, binds[i]);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    const bool ok = rc == SQLITE_DONE;
    if (!ok) error = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt)));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);  // the texts bound in place belong to the caller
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
    if (!reusable(sql)) {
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
        for (const QString& t : database().tables(QSql::Tables)) tableCache.insert(t.toLower());
        tableCacheValid = true;
    }
    return tableCache.contains(table.toLower());
}

QStringList DbLinkShared::columnsOf(const QString& table) {
    const QString key = table.toLower();
    auto it = columnCache.find(key);
    if (it != columnCache.end()) return *it;
    QStringList cols;
    const QSqlRecord rec = database().record(dbType == 1 ? key : table);
    for (int i = 0; i < rec.count(); ++i) cols << rec.fieldName(i);
    if (!cols.isEmpty()) columnCache.insert(key, cols);
    return cols;
}

void DbLinkShared::forgetSchema() {
    forgetStatements();
    columnCache.clear();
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
    broken = false;
    forgetStatements();
    statementTimeout = -1;
    lostNow = false;
    QSqlDatabase db = database();
    db.close();
    if (!db.open()) {
        error = QStringLiteral("与服务器的连接已断开，重新连接失败：") + errorText(db.lastError());
        return false;
    }
    setUpSession(db);
    return true;
}

void DbLinkShared::setUpSession(const QSqlDatabase& db) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("SET client_min_messages = warning"));
    for (const QString& s : SqlDialect::PostgresSessionSetup()) q.exec(s);
}

QString DbLinkShared::quoteName(const QString& name) const {
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return QLatin1Char('"') + (dbType == 1 ? n.toLower() : n) + QLatin1Char('"');
}

// ---------------------------------------------------------------- DbLink

namespace {

DbLink::ServerGate& serverGate() {
    static DbLink::ServerGate gate;
    return gate;
}

}  // namespace

DbLink::ServerGate DbLink::SetServerGate(ServerGate gate) { return std::exchange(serverGate(), std::move(gate)); }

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

bool DbLink::IsOpen() const { return shared_ && shared_->open; }

bool DbLink::usable() {
    if (!IsOpen()) return fail(QStringLiteral("连接未打开"));
    DbLinkShared& s = *shared_;
    s.lostNow = false;
    if (s.transLost) return fail(kLostInTrans);
    if (!s.dropped()) return true;
    if (s.transDepth > 0) {
        s.transLost = s.transDoomed = true;
        return fail(kLostInTrans);
    }
    // Outside a transaction nothing is lost: the statement runs on a new connection.
    QString error;
    return s.reconnect(error) || fail(error);
}

bool DbLink::lostOutsideTransaction() const { return shared_ && shared_->lostNow && shared_->transDepth == 0; }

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
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) return fail(errorText(db.lastError()));
        // An existing file that is not a database fails here rather than at the first query.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            return fail(errorText(probe.lastError()));
        if (sqlite3* h = sqliteHandle(db)) SqlDialect::InstallSqliteFunctions(h);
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
        // An unreachable server fails within seconds rather than holding the window.
        constexpr int connectTimeout = 5;
        if (const ServerGate& gate = serverGate()) {
            const LoginAttempt attempt = [host, port, name, user = UserName, password = Password] {
                return tryLogin(host, port, name, user, password, connectTimeout);
            };
            QString why;
            if (!gate(host + u':' + QString::number(port), attempt, &why)) return fail(why);
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), shared->connName);
        db.setHostName(host);
        db.setPort(port);
        db.setDatabaseName(name);
        db.setUserName(UserName);
        db.setPassword(Password);
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(connectTimeout));
        if (!db.open()) return fail(errorText(db.lastError()));
        DbLinkShared::setUpSession(db);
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
        shared_->database().rollback();
        shared_->transDepth = 0;
    }
    shared_->open = false;
    shared_->transLost = false;
    shared_->forgetStatements();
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
    const StatementWait wait(DbType);
    RecordsetPtr rs = openRecordsetOnce(sql, timeoutSeconds);
    // A read that met a dropped connection runs once more on a new one.
    if (!rs && lostOutsideTransaction() && usable()) rs = openRecordsetOnce(sql, timeoutSeconds);
    return rs;
}

RecordsetPtr DbLink::openRecordsetOnce(const QString& sql, int timeoutSeconds) {
    QString error;
    if (DbLinkShared::Kept* k = shared_->runKept(shared_->reads, sql, timeoutSeconds, error))
        return OpenRecordsetFrom(k->query, k->table, k->located, k);
    if (!error.isEmpty()) { fail(error); return nullptr; }
    // On SQLite, a select of a known shape runs as it with its texts bound;
    // when it has none or it fails, the text itself runs (and tells why).
    const std::optional<ShapedSql> shaped = DbType == DbEngine::SQLite ? shapeOf(sql) : std::nullopt;
    if (const ShapeTemplate t = shaped ? shapeTemplate(sql, *shaped) : ShapeTemplate(); t.usable) {
        const bool located = !t.table.isEmpty() && shared_->isBaseTable(t.table);
        const QString& runSql = located ? t.located : t.text;
        const QString key = kSlotMark + runSql;  // no caller's text starts so
        DbLinkShared::Kept* kept = shared_->reads.object(key);
        if (!kept) {
            kept = new DbLinkShared::Kept(shared_->database());
            kept->table = located ? t.table : QString();
            kept->located = located;
            shared_->reads.insert(key, kept);
        }
        if (shared_->run(kept->query, runSql, shaped->literals, timeoutSeconds, error)) {
            if (RecordsetPtr rs = OpenRecordsetFrom(kept->query, kept->table, kept->located, kept)) return rs;
        } else {
            shared_->reads.remove(key);
        }
        error.clear();
    }
    const AdaptedSql a = adapted(sql, DbType);
    if (!a.error.isEmpty()) { fail(a.error); return nullptr; }
    const bool withLocator = !a.table.isEmpty() && shared_->isBaseTable(a.table);
    const QString table = withLocator ? a.table : QString();
    const QString& runSql = withLocator ? a.located : a.text;
    std::optional<QSqlQuery> scratch;
    if (QSqlQuery* query = shared_->execute(shared_->reads, sql, runSql, timeoutSeconds, scratch, error, table, withLocator))
        return OpenRecordsetFrom(*query, table, withLocator);
    if (!withLocator) { fail(error); return nullptr; }
    // The locator could not be added (an unusual select list): read-only by original values.
    QSqlQuery* plain = shared_->execute(shared_->reads, sql, a.text, timeoutSeconds, scratch, error, table, false);
    if (!plain) { fail(error); return nullptr; }
    return OpenRecordsetFrom(*plain, table, false);
}

RecordsetPtr DbLink::OpenRecordsetFrom(QSqlQuery& query, const QString& table, bool withLocator, KeptStatement* kept) {
    sqlite3_stmt* stmt = nullptr;
    if (DbType == DbEngine::SQLite) {
        const QVariant h = query.result()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
            stmt = *static_cast<sqlite3_stmt* const*>(h.constData());
    }
    // On SQLite the fields come from the statement too (the driver's record
    // costs a look-up of one row as much as its query).
    const bool known = stmt && kept && !kept->fields.isEmpty();
    const QSqlRecord rec = stmt ? QSqlRecord() : query.record();
    const int total = stmt ? sqlite3_column_count(stmt) : rec.count();
    const int visible = withLocator ? total - 1 : total;
    QVector<FieldInfo> fields = known ? kept->fields : QVector<FieldInfo>();
    QVector<bool> isDateText = known ? kept->dateText : QVector<bool>(visible, false);
    bool declared = stmt != nullptr;  // every column's type is declared: the fields never change
    for (int i = 0; i < visible && !known; ++i) {
        if (!stmt) {
            const QSqlField f = rec.field(i);
            fields.push_back({f.name(), adoTypeOf(f.metaType(), QString()), f.length() > 0 ? f.length() : 0});
            continue;
        }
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
    }
    QVector<QVector<QVariant>> rows;
    auto readRow = [&](auto valueAt) {
        QVector<QVariant> row;
        row.reserve(total);
        for (int i = 0; i < total; ++i) {
            QVariant v = valueAt(i);
            if (i < visible && isDateText[i]) v = dateFromText(v);
            row.append(std::move(v));
        }
        rows.push_back(std::move(row));
    };
    if (stmt) {
        // Straight from the statement: Qt's driver would have SQLite convert
        // every text to UTF-16 and copy each value through a cache of its own,
        // which made a snapshot cost half as much again as the read itself.
        // The driver has run the statement to its first row (or reset it
        // when there was none); the values are those the driver would give.
        int step = sqlite3_stmt_busy(stmt) ? SQLITE_ROW : sqlite3_step(stmt);
        for (; step == SQLITE_ROW; step = sqlite3_step(stmt)) readRow([stmt](int i) { return sqliteValue(stmt, i); });
        if (step != SQLITE_DONE) {
            fail(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(stmt))));
            sqlite3_reset(stmt);  // so that a kept statement runs again
            return nullptr;
        }
    } else {
        while (query.next()) readRow([&query](int i) { return query.value(i); });
        if (query.lastError().isValid()) {
            QString error;
            shared_->failed(query, error);
            fail(error);
            return nullptr;
        }
    }
    succeed();
    return Recordset::FromQuery(shared_, std::move(fields), std::move(rows), table, withLocator);
}

bool DbLink::ExecuteSql(const QString& sql, int timeoutSeconds) {
    if (!usable()) return false;
    const StatementWait wait(DbType);
    QString error;
    if (DbLinkShared::Kept* k = shared_->runKept(shared_->writes, sql, timeoutSeconds, error)) {
        shared_->rowsAffected = k->query.numRowsAffected();
        succeed();
        return true;
    }
    if (!error.isEmpty()) return fail(error);
    const QString adapted = Adapt(sql, &error);
    if (!error.isEmpty()) return fail(error);
    std::optional<QSqlQuery> scratch;
    QSqlQuery* query = shared_->execute(shared_->writes, sql, adapted, timeoutSeconds, scratch, error);
    if (!query) return fail(error);
    shared_->rowsAffected = query->numRowsAffected();
    const QStringView word = firstWord(adapted);
    if (word.compare(u"create", Qt::CaseInsensitive) == 0 || word.compare(u"drop", Qt::CaseInsensitive) == 0 ||
        word.compare(u"alter", Qt::CaseInsensitive) == 0)
        shared_->forgetSchema();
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
    for (const QString& v : shared_->database().tables(QSql::Views))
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
    return shared_->database().tables(QSql::Tables);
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
    QSqlQuery query(shared_->database());
    QString error;
    if (!shared_->run(query, QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"),
                      {database.toLower()}, 60, error))
        return fail(error);
    const bool found = query.next();
    succeed();
    return found;
}

QVariant DbLink::Scalar(const QString& sql, const QVariant& def, bool* ok) {
    RecordsetPtr rs = OpenRecordset(sql);
    if (ok) *ok = rs != nullptr;
    if (!rs || rs->IsEOF() || rs->FieldCount() == 0) return def;
    return rs->Value(0);
}

qlonglong DbLink::RowsAffected() const { return shared_ ? shared_->rowsAffected : 0; }

bool DbLink::BeginTrans() {
    if (!usable()) return false;
    if (shared_->transDepth == 0) {
        bool begun = shared_->database().transaction();
        // A transaction not yet begun loses nothing: it begins on a new connection.
        if (!begun && shared_->endedBy(shared_->database().lastError())) {
            QString error;
            if (!shared_->reconnect(error)) return fail(error);
            begun = shared_->database().transaction();
        }
        if (!begun) return fail(errorText(shared_->database().lastError()));
        shared_->transDoomed = false;
    }
    ++shared_->transDepth;
    succeed();
    return true;
}

bool DbLink::CommitTrans() {
    if (!IsOpen() || shared_->transDepth == 0) return fail(QStringLiteral("没有进行中的事务"));
    if (--shared_->transDepth > 0) { succeed(); return true; }
    if (shared_->transLost) {
        shared_->transLost = false;
        return fail(kLostInTrans);
    }
    QSqlDatabase db = shared_->database();
    if (shared_->transDoomed) {
        db.rollback();
        shared_->forgetSchema();
        shared_->statementTimeout = -1;  // a time limit set inside is undone with it
        return fail(QStringLiteral("事务中有语句失败，已全部撤销"));
    }
    if (!db.commit()) {
        const QString e = shared_->endedBy(db.lastError()) ? kLostAtCommit : errorText(db.lastError());
        db.rollback();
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
    // After a dropped connection the server has undone it already.
    if (!std::exchange(shared_->transLost, false)) shared_->database().rollback();
    shared_->forgetSchema();
    shared_->statementTimeout = -1;  // a time limit set inside is undone with it
    succeed();
    return true;
}

bool DbLink::InTransaction() const { return shared_ && shared_->transDepth > 0; }

bool DbLink::CompactDatabase() {
    if (DbType != DbEngine::SQLite) { succeed(); return true; }
    return ExecuteSql(QStringLiteral("VACUUM"));
}

QString DbLink::QtConnectionName() const { return shared_ ? shared_->connName : QString(); }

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
