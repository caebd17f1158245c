#include "accounts/AccountUpgrade.h"

#include "accounts/AccountUpgradeIndexes.h"
#include "accounts/AccountUpgradeViews.h"

#include "core/mdlFile.h"
#include "core/mdlSystemDb.h"
#include "platform/db/DbLink.h"
#include "platform/db/DbSchema.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Prompt.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace AccountUpgrade {

namespace {

const QString kMarkTable = QStringLiteral("Sys_SchemaMark");

// Tables that took over the rows of an older one: when the upgrade makes the
// new table, the older table's rows are copied into it, by the columns both
// have. The older table stays as it was.
struct CarriedTable {
    const char* table;
    const char* older;
};
constexpr CarriedTable kCarriedTables[] = {{"GZ_ZTB", "GZ_ZT"}};  // the payroll schemes

bool carryOlderRows(DbLink& set, const QString& table, bool& carried) {
    for (const CarriedTable& c : kCarriedTables) {
        const QString older = QString::fromLatin1(c.older);
        if (table.compare(QLatin1String(c.table), Qt::CaseInsensitive) != 0 || !set.TableExists(older)) continue;
        const QStringList have = set.ColumnNames(older);
        QStringList shared;
        for (const QString& column : set.ColumnNames(table))
            if (have.contains(column, Qt::CaseInsensitive)) shared << Sql::Name(column);
        if (shared.isEmpty()) continue;
        const QString list = shared.join(u',');
        if (!set.ExecuteSql(QStringLiteral("Insert Into ") + Sql::Name(table) + QStringLiteral(" (") + list +
                            QStringLiteral(") Select ") + list + QStringLiteral(" From ") + Sql::Name(older)))
            return false;
        carried = true;
    }
    return true;
}

struct TemplateSchema {
    QString file;
    QDateTime modified;
    qint64 size = -1;
    QMap<QString, QList<DbSchema::Column>> tables;
    QStringList indexes;  // the names of the script's indexes, lower case
    QHash<QString, QString> views;  // lower-case name to the statement the file keeps
    QString mark;
};

// The template is read once per run of the program while its file stays the same.
const TemplateSchema* templateSchema(const QString& path) {
    static TemplateSchema cached;
    const QFileInfo info(path);
    if (!info.exists()) return nullptr;
    if (cached.file == path && cached.modified == info.lastModified() && cached.size == info.size())
        return &cached;
    DbLink db;
    db.DbType = DbEngine::SQLite;
    db.DataSource = path;
    if (!db.Open()) return nullptr;
    bool ok = false;
    auto tables = DbSchema::Tables(db, &ok);
    bool indexesOk = false;
    const QList<IndexInfo> indexes = Indexes(db, &indexesOk);
    const std::optional<QHash<QString, QString>> views = Views(db);
    db.Close();
    if (!ok || !indexesOk || !views || tables.isEmpty()) return nullptr;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (auto t = tables.cbegin(); t != tables.cend(); ++t) {
        hash.addData(t.key().toUtf8() + '\n');
        for (const DbSchema::Column& c : t.value())
            hash.addData((c.Name.toLower() + u' ' + c.Type.toLower() + u'\n').toUtf8());
    }
    for (const IndexInfo& i : indexes)
        hash.addData((QStringLiteral("index ") + i.Name.toLower() + u' ' + i.Table.toLower() + u' ' +
                      i.Columns.join(u',').toLower() + (i.Unique ? QStringLiteral(" unique") : QString()) + u'\n')
                         .toUtf8());
    QStringList viewNames = views->keys();
    viewNames.sort();
    for (const QString& v : viewNames) hash.addData((QStringLiteral("view ") + v + u' ' + views->value(v) + u'\n').toUtf8());
    QStringList indexNames;
    for (const IndexInfo& i : indexes)
        if (!i.Name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)) indexNames << i.Name.toLower();
    cached = {path, info.lastModified(), info.size(), std::move(tables), indexNames, *views,
              QString::fromLatin1(hash.result().toHex())};
    return &cached;
}

// The statements that make a table and its indexes, and those that fill it
// (its inserts and updates, in the script's order), by lower-case table name.
struct TableStatements {
    QString create;
    QStringList indexes;
    QStringList rows;
};

struct ScriptStatements {
    bool read = false;
    QHash<QString, TableStatements> tables;
    QList<IndexStatement> indexes;  // every index of the script, in its order
    QList<ViewStatement> views;     // every view of the script, in its order
};

ScriptStatements scriptStatements(const QString& scriptFile) {
    ScriptStatements out;
    out.read = true;
    QFile file(scriptFile);
    if (!file.open(QIODevice::ReadOnly)) return out;
    static const QRegularExpression create(QStringLiteral("^Create\\s+Table\\s+\\[?(\\w+)\\]?\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fill(QStringLiteral("^(?:Insert\\s+Into|Update)\\s+\\[?(\\w+)\\]?\\s"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QStringList statements = DbSchema::ScriptStatements(QString::fromUtf8(file.readAll()));
    out.views = ViewStatements(statements);
    for (const QString& stmt : statements) {
        if (const auto m = create.match(stmt); m.hasMatch()) {
            TableStatements& t = out.tables[m.captured(1).toLower()];
            if (t.create.isEmpty()) t.create = stmt;
        } else if (const auto f = fill.match(stmt); f.hasMatch()) {
            out.tables[f.captured(1).toLower()].rows << stmt;
        } else if (const std::optional<IndexStatement> index = ParseIndexStatement(stmt)) {
            out.tables[index->Table.toLower()].indexes << stmt;
            out.indexes << *index;
        }
    }
    return out;
}

// The template file's declared type (the embedded engine's) as a type the
// connection adapts to either engine.
QString portableType(const QString& declared) {
    const QString t = declared.trimmed().toUpper();
    if (t.startsWith(QLatin1String("INT"))) return QStringLiteral("Long");
    if (t.startsWith(QLatin1String("REAL")) || t.startsWith(QLatin1String("DOUBLE")) ||
        t.startsWith(QLatin1String("FLOAT")))
        return QStringLiteral("Double");
    if (t.startsWith(QLatin1String("NUMERIC")) || t.startsWith(QLatin1String("DECIMAL")))
        return QStringLiteral("Money");
    if (t.startsWith(QLatin1String("DATE")) || t.startsWith(QLatin1String("TIME")))
        return QStringLiteral("DateTime");
    if (t.startsWith(QLatin1String("BLOB"))) return QStringLiteral("Image");
    return QStringLiteral("Text");
}

bool hasColumn(const QList<DbSchema::Column>& columns, const QString& name) {
    for (const DbSchema::Column& c : columns)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The template's indexes that the set's tables lack, made after the tables
// and columns, so that every column they name is there.
bool addMissingIndexes(DbLink& set, const QStringList& templateIndexes, ScriptStatements& scripts,
                       const QString& scriptFile, Result& r, QString& error) {
    bool ok = false;
    QSet<QString> have;
    for (const IndexInfo& i : Indexes(set, &ok, &error)) have.insert(i.Name.toLower());
    if (!ok) return false;
    if (std::all_of(templateIndexes.begin(), templateIndexes.end(), [&](const QString& n) { return have.contains(n); }))
        return true;
    if (!scripts.read) scripts = scriptStatements(scriptFile);
    for (const IndexStatement& index : scripts.indexes) {
        if (have.contains(index.Name.toLower())) continue;
        QString note, why;
        if (!AddIndex(set, index, &note, &why)) {
            error = index.Table + u'.' + index.Name + QStringLiteral("：") + why;
            return false;
        }
        have.insert(index.Name.toLower());
        r.added << index.Table + u'.' + index.Name + (note.isEmpty() ? QString() : QStringLiteral("（") + note + QStringLiteral("）"));
    }
    return true;
}

// Indexes an older template made that the template no longer has: a second
// index on the same columns as another only slows every write of the table.
const QStringList kRetiredIndexes{QStringLiteral("ix_JXC_IOCKCJB_BillCode")};

bool dropRetiredIndexes(DbLink& set, const QStringList& templateIndexes, Result& r, QString& error) {
    bool ok = false;
    const QList<IndexInfo> have = Indexes(set, &ok, &error);
    if (!ok) return false;
    for (const QString& retired : kRetiredIndexes) {
        if (templateIndexes.contains(retired.toLower())) continue;
        for (const IndexInfo& i : have) {
            if (i.Name.compare(retired, Qt::CaseInsensitive) != 0) continue;
            if (!set.ExecuteSql(QStringLiteral("Drop Index ") + Sql::Name(retired))) {
                error = i.Table + u'.' + retired + QStringLiteral("：") + set.LastErrorText();
                return false;
            }
            r.dropped << i.Table + u'.' + i.Name;
            break;
        }
    }
    return true;
}

bool recordMark(DbLink& set, const QString& mark) {
    if (!set.TableExists(kMarkTable) &&
        !set.ExecuteSql(QStringLiteral("Create Table ") + kMarkTable + QStringLiteral(" (Mark Text(64))")))
        return false;
    return set.ExecuteSql(QStringLiteral("Delete From ") + kMarkTable) &&
           set.ExecuteSql(QStringLiteral("Insert Into ") + kMarkTable + QStringLiteral(" (Mark) Values (") +
                          Sql::Text(mark) + u')');
}

// The views after the tables they read, in a transaction of their own: a set
// whose views cannot be made again keeps its old ones and what was added,
// and is compared again at its next opening, as its mark stays unrecorded.
void remakeViews(DbLink& set, const TemplateSchema& tmpl, const QList<ViewStatement>& views, Result& r) {
    if (views.isEmpty() && !tmpl.views.isEmpty()) {
        r.viewsError = QStringLiteral("模板脚本中没有视图的定义");
        return;
    }
    QString error;
    QList<ViewStatement> remake;
    if (set.BeginTrans() && ViewsToRemake(set, views, tmpl.views, &remake, &error) &&
        RemakeViews(set, remake, &error) && recordMark(set, tmpl.mark) && set.CommitTrans()) {
        for (const ViewStatement& v : remake) r.remadeViews << v.Name;
        return;
    }
    if (error.isEmpty()) error = set.LastErrorText();
    if (set.InTransaction()) set.RollbackTrans();
    r.viewsError = error;
}

// One upgrade of a set at a time: two workstations opening an older set
// together would make the same tables, indexes and views both (deadlocks,
// names taken twice). The second waits here and then finds the mark the
// first recorded. On the server the lock is the session's advisory lock on
// the set; in a file, a table only one connection can make. A holder that
// never lets go (a program killed in the middle) is waited for a bounded
// time, after which the upgrade runs as it would without the lock (a
// file's lock table left behind is taken over).
class UpgradeLock {
public:
    explicit UpgradeLock(DbLink& set) : set_(set) {
        QElapsedTimer waited;
        waited.start();
        while (!(held_ = tryTake()) && waited.elapsed() < kWaitMs) QThread::msleep(50);
        // The file's lock table of a program that ended in the middle stays:
        // taken over once the wait is over.
        if (!held_ && set_.DbType != DbEngine::PostgreSQL && set_.ExecuteSql(QStringLiteral("Drop Table ") + kLockTable))
            held_ = tryTake();
    }
    ~UpgradeLock() {
        if (!held_) return;
        if (set_.DbType == DbEngine::PostgreSQL)
            set_.Scalar(QStringLiteral("Select pg_advisory_unlock(") + kKey + u')');
        else
            set_.ExecuteSql(QStringLiteral("Drop Table ") + kLockTable);
    }
    UpgradeLock(const UpgradeLock&) = delete;
    UpgradeLock& operator=(const UpgradeLock&) = delete;

private:
    static constexpr int kWaitMs = 120000;
    inline static const QString kKey = QStringLiteral("74327001");
    inline static const QString kLockTable = QStringLiteral("Sys_UpgradeLock");
    bool tryTake() {
        if (set_.DbType == DbEngine::PostgreSQL)
            return set_.Scalar(QStringLiteral("Select pg_try_advisory_lock(") + kKey + u')').toBool();
        return set_.ExecuteSql(QStringLiteral("Create Table ") + kLockTable + QStringLiteral(" (ID Long)"));
    }
    DbLink& set_;
    bool held_ = false;
};

}  // namespace

QString TemplateMark(const QString& templateFile) {
    const TemplateSchema* t = templateSchema(templateFile);
    return t ? t->mark : QString();
}

QString RecordedMark(DbLink& set) {
    if (!set.TableExists(kMarkTable)) return {};
    return set.Scalar(QStringLiteral("Select Max(Mark) From ") + kMarkTable).toString();
}

Result Run(DbLink& set, const QString& templateFile, const QString& scriptFile, const QString& rowsFile) {
    Result r;
    const TemplateSchema* tmpl = templateSchema(templateFile);
    if (!tmpl || !set.IsOpen()) return r;
    if (RecordedMark(set) == tmpl->mark) return r;
    const UpgradeLock lock(set);
    if (RecordedMark(set) == tmpl->mark) return r;  // another workstation brought it up meanwhile

    bool ok = false;
    QString error;
    const auto have = DbSchema::Tables(set, &ok, &error);
    auto fail = [&](const QString& why) {
        if (set.InTransaction()) set.RollbackTrans();
        r.outcome = Outcome::Failed;
        r.added.clear();
        r.dropped.clear();
        r.error = why;
        return r;
    };
    if (!ok) return fail(error);

    ScriptStatements scripts;  // read only when something is missing
    ScriptStatements rowScripts;  // the same, for the rows of a table made
    if (!set.BeginTrans()) return fail(set.LastErrorText());
    for (auto t = tmpl->tables.cbegin(); t != tmpl->tables.cend(); ++t) {
        const QString table = t.value().first().Table;
        const auto found = have.constFind(t.key());
        QList<DbSchema::Column> columns;
        QStringList rows;  // a table made here gets the rows a new set of the script has in it
        if (found == have.cend()) {
            if (!scripts.read) scripts = scriptStatements(scriptFile);
            const TableStatements made = scripts.tables.value(t.key());
            if (made.create.isEmpty()) return fail(QStringLiteral("模板脚本中没有数据表 ") + table + QStringLiteral(" 的定义"));
            if (!set.ExecuteSql(made.create)) return fail(table + QStringLiteral("：") + set.LastErrorText());
            for (const QString& index : made.indexes)
                if (!set.ExecuteSql(index)) return fail(table + QStringLiteral("：") + set.LastErrorText());
            r.added << table;
            // An older table's rows come over in place of the script's: the set keeps its own.
            bool carried = false;
            if (!carryOlderRows(set, table, carried)) return fail(table + QStringLiteral("：") + set.LastErrorText());
            if (!carried) {
                if (rowsFile.isEmpty() || rowsFile == scriptFile) {
                    rows = made.rows;
                } else {
                    if (!rowScripts.read) rowScripts = scriptStatements(rowsFile);
                    rows = rowScripts.tables.value(t.key()).rows;
                }
            }
            // The script may have added columns to the table by later statements.
            for (const QString& name : set.ColumnNames(table)) columns.append({table, name, {}, {}, false});
        } else {
            columns = found.value();
        }
        for (const DbSchema::Column& c : t.value()) {
            if (hasColumn(columns, c.Name)) continue;
            if (c.Key) return fail(QStringLiteral("无法补充主键列 ") + table + u'.' + c.Name);
            QString sql = QStringLiteral("Alter Table ") + Sql::Name(table) + QStringLiteral(" Add ") + Sql::Name(c.Name) +
                          u' ' + portableType(c.Type);
            // Only a constant default can be added to rows that exist (Now() cannot).
            static const QRegularExpression literal(QStringLiteral("^(-?\\d+(\\.\\d+)?|'[^']*')$"));
            if (literal.match(c.DefaultValue).hasMatch()) sql += QStringLiteral(" Default ") + c.DefaultValue;
            if (!set.ExecuteSql(sql)) return fail(table + u'.' + c.Name + QStringLiteral("：") + set.LastErrorText());
            r.added << table + u'.' + c.Name;
        }
        for (const QString& row : rows)
            if (!set.ExecuteSql(row)) return fail(table + QStringLiteral("：") + set.LastErrorText());
    }
    if (!addMissingIndexes(set, tmpl->indexes, scripts, scriptFile, r, error)) return fail(error);
    if (!dropRetiredIndexes(set, tmpl->indexes, r, error)) return fail(error);
    if (!set.CommitTrans()) return fail(set.LastErrorText());
    r.outcome = Outcome::Upgraded;
    if (!scripts.read) scripts = scriptStatements(scriptFile);
    remakeViews(set, *tmpl, scripts.views, r);
    return r;
}

bool IsDemoShop(DbLink& set, const QString& demoFile) {
    static const QString name = QStringLiteral("Select Cont From Sys_Info Where Code='CorpName'");
    if (!QFileInfo::exists(demoFile)) return false;
    DbLink demo;
    demo.DbType = DbEngine::SQLite;
    demo.DataSource = demoFile;
    if (!demo.Open()) return false;
    const QString shop = demo.Scalar(name).toString();
    demo.Close();
    return !shop.isEmpty() && set.Scalar(name).toString() == shop;
}

Result UpgradeOpenedSet(DbLink& set) {
    // The demo shop's new tables get the demo's rows, as a new demo has them.
    const QString templateFile = mdlSystem::DataFilePath(QStringLiteral("tmpqz.sys"));
    if (RecordedMark(set) == TemplateMark(templateFile)) return {};
    const QString script = mdlSystem::DataScriptPath(QStringLiteral("tmpqz"));
    const QString demoScript = mdlSystem::DataScriptPath(QStringLiteral("demo"));
    const bool demo = QFileInfo::exists(demoScript) && IsDemoShop(set, mdlSystem::DataFilePath(QStringLiteral("demo.sys")));
    const Result r = Run(set, templateFile, script, demo ? demoScript : script);
    // A set that another workstation brought up to date meanwhile has not failed.
    if (r.outcome == Outcome::Failed && RecordedMark(set) == TemplateMark(mdlSystem::DataFilePath(QStringLiteral("tmpqz.sys")))) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("UpgradeAccountSet"), set.DataSource + u' ' + set.DatabaseName,
                             r.error);
        return {};
    }
    if (r.outcome == Outcome::Failed) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("UpgradeAccountSet"), set.DataSource + u' ' + set.DatabaseName,
                             r.error);
        Ui::MsgBox(QStringLiteral("账套升级到当前版本失败，账套保持原样，部分新功能可能无法使用。") +
                       QStringLiteral("\r\r") + QStringLiteral("错误信息：") + r.error,
                   Ui::Buttons::Ok, Ui::Icon::Warning);
    } else if (!r.viewsError.isEmpty()) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("UpgradeAccountViews"), set.DataSource + u' ' + set.DatabaseName,
                             r.viewsError);
    }
    return r;
}

}  // namespace AccountUpgrade
