// Table definitions with Access and SQL Server column types. Text columns
// compare without regard to case on both engines (NOCASE / citext), as the
// Access databases did; Booleans are whole numbers so that -1 fits.
#include "platform/db/SqlDialectRewrite.h"

#include <QHash>
#include <QRegularExpression>

namespace SqlDialect::Rewrite {

namespace {

// Rewrites a CREATE TABLE, or an ALTER TABLE that adds or retypes columns, into one finished
// expression for the chosen engine, and maps type names for casts. Ddl picks the statement,
// createTable and alterTable cut it into definitions, and columnDef turns each column into text.
// Every type name passes through a Family on the way: familyOf settles its spelling, engineType
// the engine's wording. The caller's nodes are replaced only once the whole statement has been
// read, so a false result means they are unchanged.
enum class Family { Counter, Integer, BigInt, Real, Money, Decimal, Text, Date, Boolean, Binary, Unknown };

Family familyOf(const QString& lowerType) {
    // Built once, on the first call, and only read afterwards. Keys are lower case and matched
    // whole, so callers must lower the name and strip any size first: "varchar" is found,
    // "VARCHAR" or "varchar(50)" would come out as Unknown.
    static const QHash<QString, Family> f = [] {
        QHash<QString, Family> m;
        auto add = [&m](Family fam, std::initializer_list<const char*> names) {
            for (const char* n : names) m[QLatin1String(n)] = fam;
        };
        add(Family::Counter, {"counter", "autoincrement", "identity", "serial"});
        add(Family::Integer, {"long", "int", "integer", "short", "smallint", "byte", "tinyint", "int2", "int4",
                              "integer1", "integer2", "integer4"});
        add(Family::BigInt, {"bigint", "int8"});
        add(Family::Real, {"double", "float", "real", "single", "float4", "float8", "number", "ieeedouble",
                           "ieeesingle"});
        add(Family::Money, {"currency", "money", "smallmoney"});
        add(Family::Decimal, {"decimal", "numeric", "dec"});
        add(Family::Text, {"text", "varchar", "nvarchar", "char", "nchar", "memo", "longtext", "ntext", "longchar",
                           "string", "character", "varchar2", "mediumtext", "note", "citext", "uniqueidentifier",
                           "guid", "alphanumeric"});
        add(Family::Date, {"datetime", "date", "time", "smalldatetime", "datetime2", "timestamp"});
        add(Family::Boolean, {"bit", "yesno", "logical", "logical1", "boolean", "bool"});
        add(Family::Binary, {"image", "oleobject", "longbinary", "binary", "varbinary", "general", "blob", "bytea"});
        return m;
    }();
    return f.value(lowerType, Family::Unknown);
}

// The engine's type for a family; size is the text inside the type's parentheses.
QString engineType(Family f, const QString& size, Engine e, bool forCast) {
    const bool pg = e == Engine::PostgreSQL;
    switch (f) {
    // SQLite accepts AUTOINCREMENT only on an INTEGER PRIMARY KEY column, so the counter type
    // brings the key with it on both engines. Whoever uses this text must not state the key a
    // second time.
    case Family::Counter: return pg ? QStringLiteral("SERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case Family::Integer: case Family::Boolean: return pg ? QStringLiteral("integer") : QStringLiteral("INTEGER");
    case Family::BigInt: return pg ? QStringLiteral("bigint") : QStringLiteral("INTEGER");
    case Family::Real: return pg ? QStringLiteral("double precision") : QStringLiteral("REAL");
    case Family::Money: return pg ? QStringLiteral("numeric(19,4)") : QStringLiteral("NUMERIC");
    case Family::Decimal:
        // Only a PostgreSQL decimal uses the size: "10,2" gives numeric(10,2). The other families
        // drop it, so varchar(50) becomes citext or TEXT COLLATE NOCASE with no length limit.
        if (!pg) return QStringLiteral("NUMERIC");
        return size.isEmpty() ? QStringLiteral("numeric") : QStringLiteral("numeric(") + size + u')';
    case Family::Text:
        // A collation is no part of a type name inside CAST, so the cast form is the bare text
        // type.
        if (forCast) return pg ? QStringLiteral("text") : QStringLiteral("TEXT");
        return pg ? QStringLiteral("citext") : QStringLiteral("TEXT COLLATE NOCASE");
    // DATETIME has numeric affinity in SQLite. A column so declared still keeps '2024-03-05
    // 00:00:00' as text, but CAST('2024-03-05' AS DATETIME) would yield the number 2024, hence
    // TEXT for casts.
    case Family::Date: return pg ? QStringLiteral("timestamp") : (forCast ? QStringLiteral("TEXT") : QStringLiteral("DATETIME"));
    case Family::Binary: return pg ? QStringLiteral("bytea") : QStringLiteral("BLOB");
    case Family::Unknown: break;
    }
    // Empty means the type is not known: columnDef then keeps the type as written, and CastType
    // hands the empty text to its caller.
    return {};
}

// One entry of a table definition. Table-level constraints get an empty one, whose counter flag
// stays false.
struct Column {
    QString text;
    bool counter = false;
    QString name;  // lower case, for matching a table key
};

// The range is half open: the node at "to" stays.
void removeRange(Nodes& n, int from, int to) { n.remove(from, to - from); }

// Removes "PRIMARY KEY" (the counter type carries it) and "IDENTITY(…)".
void dropKeyWords(Nodes& rest) {
    const int p = Tree::FindWord(rest, QLatin1String("primary"));
    if (p >= 0) {
        const int k = Tree::NextSignificant(rest, p + 1);
        // The pair goes only when KEY really follows PRIMARY. Left in, it would give "SERIAL
        // PRIMARY KEY PRIMARY KEY", which declares the key twice and is refused.
        if (k >= 0 && rest[k].IsWord(QLatin1String("key"))) removeRange(rest, p, k + 1);
    }
}

// SQLite takes only literals as defaults without parentheses.
void parenthesiseDefault(Nodes& rest, Engine e) {
    const int d = Tree::FindWord(rest, QLatin1String("default"));
    if (d < 0) return;
    const int v = Tree::NextSignificant(rest, d + 1);
    // A default that is a plain literal is not an Expr node and stays bare; a computed one gets
    // its parentheses here.
    if (v < 0 || rest[v].kind != Kind::Expr) return;
    rest[v] = Node::MakeExpr(u'(' + rest[v].text + u')', rest[v].type);
}

// "name type[(size)] constraints…" → the engine's column definition.
std::optional<Column> columnDef(Nodes def, Engine e) {
    int nameAt = Tree::NextSignificant(def, 0);
    if (nameAt < 0 || def[nameAt].kind != Kind::Name) return std::nullopt;
    Column col;
    col.name = def[nameAt].parts.last().toLower();
    const QString name = Tree::Emit(def[nameAt], e);
    int typeAt = Tree::NextSignificant(def, nameAt + 1);
    // A column without a type, or with a dotted type name, is not handled; the nullopt makes the
    // whole statement's rewrite return false.
    if (typeAt < 0 || def[typeAt].kind != Kind::Name || def[typeAt].parts.size() != 1) return std::nullopt;
    QString type = def[typeAt].parts.first().toLower();
    int next = typeAt + 1;
    int after = Tree::NextSignificant(def, next);
    if (after >= 0 && def[after].IsWord(QLatin1String("precision"))) next = after + 1;  // DOUBLE PRECISION
    after = Tree::NextSignificant(def, next);
    QString size;
    if (after >= 0 && def[after].kind == Kind::Group) {
        // Blanks are taken out, so "( 10, 2 )" arrives at engineType as "10,2".
        size = Tree::Emit(def[after].children, e).simplified().remove(u' ');
        next = after + 1;
    }
    Nodes rest = def.mid(next);
    const int identity = Tree::FindWord(rest, QLatin1String("identity"));
    Family fam = familyOf(type);
    // For "id int IDENTITY(1,1) PRIMARY KEY" the type read is int, yet IDENTITY turns the family
    // into Counter. The word and its group are cut here and PRIMARY KEY below, leaving "id SERIAL
    // PRIMARY KEY" on PostgreSQL.
    if (identity >= 0) {
        const int g = Tree::NextSignificant(rest, identity + 1);
        removeRange(rest, identity, g >= 0 && rest[g].kind == Kind::Group ? g + 1 : identity + 1);
        fam = Family::Counter;
    }
    const int autoInc = Tree::FindWord(rest, QLatin1String("autoincrement"));
    if (autoInc >= 0) {
        removeRange(rest, autoInc, autoInc + 1);
        fam = Family::Counter;
    }
    col.counter = fam == Family::Counter;
    if (col.counter) dropKeyWords(rest);
    Level(rest, e, false);
    // Has to follow Level, since only values that are already Expr nodes are wrapped.
    if (e == Engine::SQLite) parenthesiseDefault(rest, e);
    QString mapped = engineType(fam, size, e, false);
    // An unknown type is passed through as written, with its size, because the range runs from the
    // type up to where the constraints begin.
    if (mapped.isEmpty()) mapped = Tree::EmitRange(def, typeAt, next, e);
    const QString tail = Tree::Emit(rest, e).trimmed();
    col.text = name + u' ' + mapped + (tail.isEmpty() ? QString() : u' ' + tail);
    return col;
}

// "CREATE TABLE name ( … ) [ON [PRIMARY]]"
bool createTable(Nodes& nodes, Engine e, int tableAt) {
    // Here tableAt is the position of the table's name, while alterTable gets that of the word
    // TABLE. With no name it is -1, the search starts again at CREATE, finds no group, and the
    // result is false.
    const int groupAt = Tree::NextSignificant(nodes, tableAt + 1);
    if (groupAt < 0 || nodes[groupAt].kind != Kind::Group) return false;
    QStringList defs;
    QVector<Column> columns;
    QStringList tableKeys;  // table-level PRIMARY KEY column names, lower case
    QVector<int> keyDefs;
    for (Nodes def : Tree::SplitAtCommas(nodes[groupAt].children)) {
        const int first = Tree::NextSignificant(def, 0);
        // An empty piece, as after a trailing comma, is dropped.
        if (first < 0) continue;
        static const QStringList constraintWords = {QStringLiteral("constraint"), QStringLiteral("primary"),
                                                    QStringLiteral("unique"), QStringLiteral("foreign"),
                                                    QStringLiteral("check"), QStringLiteral("key"),
                                                    QStringLiteral("index")};
        if (constraintWords.contains(def[first].Word())) {
            const int p = Tree::FindWord(def, QLatin1String("primary"));
            if (p >= 0) {
                // The size before the append is the index this definition is about to get. These
                // indexes are later removed from the last to the first, so that the earlier ones
                // stay valid.
                keyDefs.append(defs.size());
                for (const Node& n : def)
                    if (n.kind == Kind::Group)
                        for (const Node& c : n.children)
                            if (c.kind == Kind::Name) tableKeys.append(c.parts.last().toLower());
            }
            Level(def, e, false);
            defs.append(Tree::Emit(def, e).trimmed());
            columns.append(Column{});
            continue;
        }
        auto col = columnDef(def, e);
        if (!col) return false;
        defs.append(col->text);
        columns.append(*col);
    }
    // A counter is the key itself: a table key naming only it goes.
    for (const Column& c : columns)
        if (c.counter && tableKeys == QStringList{c.name})
            for (int k = keyDefs.size() - 1; k >= 0; --k) defs.removeAt(keyDefs[k]);
    QString tail;
    const int onAt = Tree::NextSignificant(nodes, groupAt + 1);
    // A clause that starts with ON or TEXTIMAGE_ON names SQL Server storage and is left out
    // together with all that follows it; any other tail is translated and kept.
    if (onAt >= 0 && !(nodes[onAt].IsWord(QLatin1String("on")) || nodes[onAt].IsWord(QLatin1String("textimage_on")))) {
        Nodes rest = nodes.mid(groupAt + 1);
        Level(rest, e, false);
        tail = Tree::Emit(rest, e);
    }
    const QString head = Tree::EmitRange(nodes, 0, groupAt, e);
    nodes = {Node::MakeExpr(head + u'(' + defs.join(QStringLiteral(", ")) + u')' + tail, Type::Unknown)};
    return true;
}

// "ALTER TABLE name ADD [COLUMN] def"; PostgreSQL also "ALTER COLUMN c type".
bool alterTable(Nodes& nodes, Engine e, int tableAt) {
    const int nameAt = Tree::NextSignificant(nodes, tableAt + 1);
    const int verbAt = nameAt < 0 ? -1 : Tree::NextSignificant(nodes, nameAt + 1);
    if (verbAt < 0) return false;
    int defAt = Tree::NextSignificant(nodes, verbAt + 1);
    if (defAt < 0) return false;
    const bool add = nodes[verbAt].IsWord(QLatin1String("add"));
    const bool alter = nodes[verbAt].IsWord(QLatin1String("alter")) && nodes[defAt].IsWord(QLatin1String("column"));
    if (!add && !alter) return false;
    if (nodes[defAt].IsWord(QLatin1String("column"))) defAt = Tree::NextSignificant(nodes, defAt + 1);
    // ADD CONSTRAINT carries no column definition, so it is left to the caller.
    if (defAt < 0 || (add && nodes[defAt].IsWord(QLatin1String("constraint")))) return false;
    const QString head = Tree::EmitRange(nodes, 0, nameAt + 1, e);
    if (add) {
        QStringList cols;
        // Each added column needs its own ADD COLUMN: on PostgreSQL "ADD a long, b text(20)"
        // becomes "ADD COLUMN a integer, ADD COLUMN b citext". Commas inside a size belong to a
        // group's children and do not split.
        for (const Nodes& def : Tree::SplitAtCommas(nodes.mid(defAt))) {
            auto col = columnDef(def, e);
            if (!col) return false;
            cols.append(QStringLiteral("ADD COLUMN ") + col->text);
        }
        nodes = {Node::MakeExpr(head + u' ' + cols.join(QStringLiteral(", ")), Type::Unknown)};
        return true;
    }
    if (e != Engine::PostgreSQL) return false;  // SQLite cannot change a column's type
    auto col = columnDef(nodes.mid(defAt), e);
    if (!col) return false;
    const int space = col->text.indexOf(u' ');
    nodes = {Node::MakeExpr(head + QStringLiteral(" ALTER COLUMN ") + col->text.left(space) + QStringLiteral(" TYPE") +
                                col->text.mid(space),
                            Type::Unknown)};
    return true;
}

}  // namespace

// Returns the type name to write inside a CAST, or empty text when the type is unknown or
// unreadable. "Decimal(10, 2)" gives numeric(10,2) on PostgreSQL and NUMERIC on SQLite.
QString CastType(const QString& typeText, Engine engine) {
    static const QRegularExpression re(QStringLiteral("^\\s*\\[?([A-Za-z_0-9]+)\\]?(?:\\s+precision)?\\s*(?:\\((.*)\\))?\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(typeText);
    if (!m.hasMatch()) return {};
    const Family f = familyOf(m.captured(1).toLower());
    // A cast cannot declare a key, so a counter is cast as the plain integer it holds.
    if (f == Family::Counter) return engineType(Family::Integer, {}, engine, true);
    return engineType(f, m.captured(2).remove(u' '), engine, true);
}

// Returns true when nodes now holds the finished statement as a single expression. TABLE must be
// the second word, so CREATE INDEX gives false, as does DROP TABLE, whose first word matches
// neither branch.
bool Ddl(Nodes& nodes, Engine engine) {
    const int first = Tree::NextSignificant(nodes, 0);
    const int second = first < 0 ? -1 : Tree::NextSignificant(nodes, first + 1);
    if (second < 0 || !nodes[second].IsWord(QLatin1String("table"))) return false;
    if (nodes[first].IsWord(QLatin1String("create"))) return createTable(nodes, engine, Tree::NextSignificant(nodes, second + 1));
    if (nodes[first].IsWord(QLatin1String("alter"))) return alterTable(nodes, engine, second);
    return false;
}

}  // namespace SqlDialect::Rewrite
