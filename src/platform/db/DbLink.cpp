#include "platform/db/DbLink.h"

#include "platform/db/DbLinkShared.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlDialectDates.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <QRegularExpression>
#include <sqlite3.h>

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

// Keywords at parenthesis depth 0, outside quotes: where a select's clauses start.
struct TopLevel {
    QString text;
    explicit TopLevel(const QString& s) : text(s) {}

    // Position of the first top-level occurrence of the word, or -1.
    int find(const QString& word, int from = 0) const {
        int depth = 0;
        QChar quote;
        const int n = text.size(), w = word.size();
        for (int i = from; i < n; ++i) {
            const QChar c = text[i];
            if (!quote.isNull()) {
                if (c == quote) quote = QChar();
                continue;
            }
            if (c == u'\'' || c == u'"' || c == u'`') { quote = c; continue; }
            if (c == u'[') { quote = u']'; continue; }
            if (c == u'(') { ++depth; continue; }
            if (c == u')') { --depth; continue; }
            if (depth != 0 || i + w > n) continue;
            if (text.mid(i, w).compare(word, Qt::CaseInsensitive) != 0) continue;
            const bool startOk = i == 0 || !(text[i - 1].isLetterOrNumber() || text[i - 1] == u'_');
            const bool endOk = i + w == n || !(text[i + w].isLetterOrNumber() || text[i + w] == u'_');
            if (startOk && endOk) return i;
        }
        return -1;
    }
};

// The one table a plain single-table select reads, or empty.
QString singleTableOf(const QString& adaptedSql, int& fromPos) {
    static const QRegularExpression selectStart(QStringLiteral("^\\s*select\\s"),
                                                QRegularExpression::CaseInsensitiveOption);
    fromPos = -1;
    if (!selectStart.match(adaptedSql).hasMatch()) return {};
    TopLevel top(adaptedSql);
    for (const char* w : {"distinct", "group", "union", "join", "having", "intersect", "except"})
        if (top.find(QLatin1String(w)) >= 0) return {};
    const int from = top.find(QStringLiteral("from"));
    if (from < 0) return {};
    int end = adaptedSql.size();
    for (const char* w : {"where", "order", "limit", "offset"}) {
        const int p = top.find(QLatin1String(w), from);
        if (p >= 0 && p < end) end = p;
    }
    const QString source = adaptedSql.mid(from + 4, end - from - 4).trimmed();
    static const QRegularExpression tableRef(
        QStringLiteral("^(\"[^\"]+\"|[\\w\\x{4e00}-\\x{9fff}]+)(\\s+(as\\s+)?[\\w]+)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = tableRef.match(source);
    if (!m.hasMatch()) return {};
    QString table = m.captured(1);
    if (table.startsWith(u'"')) table = table.mid(1, table.size() - 2);
    fromPos = from;
    return table;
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

}  // namespace

// ---------------------------------------------------------------- shared state

DbLinkShared::~DbLinkShared() {
    if (QSqlDatabase::contains(connName)) {
        { QSqlDatabase db = database(); if (db.isOpen()) db.close(); }
        QSqlDatabase::removeDatabase(connName);
    }
}

bool DbLinkShared::run(QSqlQuery& query, const QString& sql, const QVariantList& binds, int timeoutSeconds,
                       QString& error) {
    if (!open) { error = QStringLiteral("连接未打开"); return false; }
    if (dbType == 1 && timeoutSeconds > 0 && timeoutSeconds != statementTimeout) {
        QSqlQuery set(database());
        if (set.exec(QStringLiteral("SET statement_timeout = %1").arg(qlonglong(timeoutSeconds) * 1000)))
            statementTimeout = timeoutSeconds;
    }
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    bool ok;
    if (binds.isEmpty()) {
        ok = query.exec(sql);
    } else {
        ok = query.prepare(sql);
        if (ok) {
            for (const QVariant& b : binds) query.addBindValue(b);
            ok = query.exec();
        }
    }
    if (!ok) {
        error = errorText(query.lastError());
        if (error.isEmpty()) error = QStringLiteral("语句执行失败");
        if (dbType == 1 && transDepth > 0) transDoomed = true;  // PostgreSQL aborts the transaction
    }
    return ok;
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
    columnCache.clear();
    tableCacheValid = false;
}

QString DbLinkShared::quoteName(const QString& name) const {
    QString n = name;
    n.replace(u'"', QStringLiteral("\"\""));
    return QLatin1Char('"') + (dbType == 1 ? n.toLower() : n) + QLatin1Char('"');
}

// ---------------------------------------------------------------- DbLink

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
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), shared->connName);
        QString host = DataSource.trimmed();
        int port = 5432;
        const int sep = host.lastIndexOf(QRegularExpression(QStringLiteral("[:,]")));
        if (sep > 0) {
            bool ok = false;
            const int p = host.mid(sep + 1).toInt(&ok);
            if (ok) { port = p; host = host.left(sep); }
        }
        if (host.isEmpty() || host == QLatin1String("(local)") || host == QLatin1String(".")) host = QStringLiteral("127.0.0.1");
        db.setHostName(host);
        db.setPort(port);
        const QString name = DatabaseName.compare(QLatin1String("master"), Qt::CaseInsensitive) == 0
                                 ? QStringLiteral("postgres") : DatabaseName.toLower();
        db.setDatabaseName(name.isEmpty() ? QStringLiteral("postgres") : name);
        db.setUserName(UserName);
        db.setPassword(Password);
        db.setConnectOptions(QStringLiteral("connect_timeout=10"));
        if (!db.open()) return fail(errorText(db.lastError()));
        QSqlQuery q(db);
        q.exec(QStringLiteral("SET client_min_messages = warning"));
        for (const QString& s : SqlDialect::PostgresSessionSetup()) q.exec(s);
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
    { QSqlDatabase db = shared_->database(); if (db.isValid()) db.close(); }
    shared_.reset();  // recordsets keep the state alive but see it closed
}

QString DbLink::Adapt(const QString& accessSql, QString* error) const {
    return SqlDialect::Adapt(accessSql, DbType == DbEngine::PostgreSQL ? SqlDialect::Engine::PostgreSQL
                                                                       : SqlDialect::Engine::SQLite,
                             error);
}

RecordsetPtr DbLink::OpenRecordset(const QString& sql, int, int, int, int timeoutSeconds) {
    if (!IsOpen()) { fail(QStringLiteral("连接未打开")); return nullptr; }
    QString error;
    const QString adapted = Adapt(sql, &error);
    if (!error.isEmpty()) { fail(error); return nullptr; }
    int fromPos = -1;
    QString table = singleTableOf(adapted, fromPos);
    if (!table.isEmpty() && !shared_->isBaseTable(table)) table.clear();

    QString runSql = adapted;
    const bool withLocator = !table.isEmpty();
    if (withLocator) {
        const QString locator = DbType == DbEngine::PostgreSQL ? QStringLiteral(", ctid AS ostrel_loc__ ")
                                                               : QStringLiteral(", rowid AS ostrel_loc__ ");
        runSql.insert(fromPos, locator);
    }
    QSqlQuery query(shared_->database());
    if (!shared_->run(query, runSql, {}, timeoutSeconds, error)) {
        if (!withLocator) { fail(error); return nullptr; }
        // The locator could not be added (an unusual select list): read-only by original values.
        QSqlQuery plain(shared_->database());
        if (!shared_->run(plain, adapted, {}, timeoutSeconds, error)) { fail(error); return nullptr; }
        query = std::move(plain);
        return OpenRecordsetFrom(query, table, false);
    }
    return OpenRecordsetFrom(query, table, withLocator);
}

RecordsetPtr DbLink::OpenRecordsetFrom(QSqlQuery& query, const QString& table, bool withLocator) {
    const QSqlRecord rec = query.record();
    const int total = rec.count();
    const int visible = withLocator ? total - 1 : total;
    QVector<FieldInfo> fields;
    fields.reserve(visible);
    QVector<bool> isDateText(visible, false);
    sqlite3_stmt* stmt = nullptr;
    if (DbType == DbEngine::SQLite) {
        const QVariant h = query.result()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3_stmt*") == 0)
            stmt = *static_cast<sqlite3_stmt* const*>(h.constData());
    }
    for (int i = 0; i < visible; ++i) {
        const QSqlField f = rec.field(i);
        QString decl;
        if (stmt) decl = QString::fromUtf8(sqlite3_column_decltype(stmt, i));
        FieldInfo info{f.name(), adoTypeOf(f.metaType(), decl), f.length() > 0 ? f.length() : 0};
        if (stmt && info.Type == AdoType::Date) isDateText[i] = true;
        if (DbType == DbEngine::SQLite && (decl.toUpper().contains(QLatin1String("BIT")) ||
                                           decl.toUpper().contains(QLatin1String("BOOL"))))
            info.Type = AdoType::Boolean;
        fields.push_back(info);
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
            return nullptr;
        }
    } else {
        while (query.next()) readRow([&query](int i) { return query.value(i); });
        if (query.lastError().isValid()) {
            fail(errorText(query.lastError()));
            return nullptr;
        }
    }
    succeed();
    return Recordset::FromQuery(shared_, std::move(fields), std::move(rows), table, withLocator);
}

bool DbLink::ExecuteSql(const QString& sql, int timeoutSeconds) {
    if (!IsOpen()) return fail(QStringLiteral("连接未打开"));
    QString error;
    const QString adapted = Adapt(sql, &error);
    if (!error.isEmpty()) return fail(error);
    QSqlQuery query(shared_->database());
    if (!shared_->run(query, adapted, {}, timeoutSeconds, error)) return fail(error);
    shared_->rowsAffected = query.numRowsAffected();
    static const QRegularExpression ddl(QStringLiteral("^\\s*(create|drop|alter)\\s"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (ddl.match(adapted).hasMatch()) shared_->forgetSchema();
    succeed();
    return true;
}

bool DbLink::ExecuteScript(const QString& script, int timeoutSeconds) {
    QString current;
    QChar quote;
    auto flush = [&]() {
        const QString stmt = current.trimmed();
        current.clear();
        return stmt.isEmpty() || ExecuteSql(stmt, timeoutSeconds);
    };
    const int n = script.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (quote.isNull() && c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n') ++i;  // a comment line
            current += u'\n';
            continue;
        }
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            if (!flush()) return false;
            continue;
        }
        current += c;
    }
    return flush();
}

bool DbLink::ClearTable(const QString& table, int timeoutSeconds) {
    const QString name = Sql::Name(table);
    if (name.isEmpty()) return fail(QStringLiteral("表名无效：") + table);
    return ExecuteSql(QStringLiteral("Delete From ") + name, timeoutSeconds);
}

bool DbLink::TableExists(const QString& table) {
    if (!IsOpen()) return fail(QStringLiteral("连接未打开"));
    shared_->tableCacheValid = false;
    const bool found = shared_->isBaseTable(table);
    succeed();
    return found;
}

bool DbLink::ViewExists(const QString& view) {
    if (!IsOpen()) return fail(QStringLiteral("连接未打开"));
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
    if (!IsOpen()) { fail(QStringLiteral("连接未打开")); return {}; }
    succeed();
    return shared_->database().tables(QSql::Tables);
}

QStringList DbLink::ColumnNames(const QString& table) {
    if (!IsOpen()) { fail(QStringLiteral("连接未打开")); return {}; }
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
    if (!IsOpen()) return fail(QStringLiteral("连接未打开"));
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
    if (!IsOpen()) return fail(QStringLiteral("连接未打开"));
    if (shared_->transDepth == 0) {
        if (!shared_->database().transaction()) return fail(errorText(shared_->database().lastError()));
        shared_->transDoomed = false;
    }
    ++shared_->transDepth;
    succeed();
    return true;
}

bool DbLink::CommitTrans() {
    if (!IsOpen() || shared_->transDepth == 0) return fail(QStringLiteral("没有进行中的事务"));
    if (--shared_->transDepth > 0) { succeed(); return true; }
    QSqlDatabase db = shared_->database();
    if (shared_->transDoomed) {
        db.rollback();
        shared_->forgetSchema();
        return fail(QStringLiteral("事务中有语句失败，已全部撤销"));
    }
    if (!db.commit()) {
        const QString e = errorText(db.lastError());
        db.rollback();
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
    shared_->database().rollback();
    shared_->forgetSchema();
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
