#include "platform/db/SqlLiterals.h"

#include <QVector>
#include <climits>
#include <utility>

namespace SqlLiterals {

namespace {

// A statement with more literals than this is not worth a prepared statement
// of its own shape (a long IN list rarely comes again with the same length).
constexpr int kMaxSlots = 256;
// SQLite reads up to 18 digits of a decimal exactly; SqliteReal follows it
// only that far.
constexpr int kMaxRealDigits = 17;

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool is(QStringView word, QLatin1String w) { return word.compare(w, Qt::CaseInsensitive) == 0; }

QStringView wordAt(const QString& s, qsizetype at) {
    qsizetype end = at;
    while (end < s.size() && isWordChar(s[end])) ++end;
    return QStringView(s).mid(at, end - at);
}

// The word that ends just before pos, spaces skipped.
QStringView wordBefore(const QString& s, qsizetype pos) {
    qsizetype end = pos;
    while (end > 0 && s[end - 1].isSpace()) --end;
    qsizetype begin = end;
    while (begin > 0 && isWordChar(s[begin - 1])) --begin;
    return QStringView(s).mid(begin, end - begin);
}

qsizetype skipSpaces(const QString& s, qsizetype at) {
    while (at < s.size() && s[at].isSpace()) ++at;
    return at;
}

qsizetype skipSpacesBack(const QString& s, qsizetype at) {
    while (at > 0 && s[at - 1].isSpace()) --at;
    return at;
}

// The words that may follow the right side of a comparison.
bool endsOperand(QStringView word) {
    for (const char* w : {"and", "or", "where", "order", "group", "having", "limit", "union", "when", "then",
                          "else", "end"})
        if (is(word, QLatin1String(w))) return true;
    return false;
}

enum class Group { Other, List };

struct Scan {
    const QString& sql;
    SqlDialect::Engine engine;
    QVector<Group> groups;

    // Whether a literal at [begin, end) stands where a bound value means the same.
    bool placed(qsizetype begin, qsizetype end, bool text) const {
        const qsizetype before = skipSpacesBack(sql, begin);
        if (before == 0) return false;
        const QChar b = sql[before - 1];
        const qsizetype after = skipSpaces(sql, end);
        const bool atEnd = after >= sql.size();
        if (b == u'=' || b == u'<' || b == u'>') {
            // On PostgreSQL a text parameter takes its type from the other
            // side, which must be a name for that to be certain.
            if (text && engine == SqlDialect::Engine::PostgreSQL) {
                qsizetype op = before - 1;
                while (op > 0 && QStringView(u"=<>!").contains(sql[op - 1])) --op;
                op = skipSpacesBack(sql, op);
                if (op == 0) return false;
                const QChar left = sql[op - 1];
                if (!isWordChar(left) && left != u'"' && left != u']' && left != u'`') return false;
                if (endsOperand(wordBefore(sql, op))) return false;
            }
            return atEnd || sql[after] == u')' || sql[after] == u',' || endsOperand(wordAt(sql, after));
        }
        if ((b == u'(' || b == u',') && !groups.isEmpty() && groups.last() == Group::List)
            return !atEnd && (sql[after] == u',' || sql[after] == u')');
        return false;
    }
};

// The end of the quoted part that starts at i (just past its closing
// character), or -1 when it is not closed. A doubled quote stays inside.
qsizetype quotedEnd(const QString& sql, qsizetype i, QChar close) {
    for (qsizetype j = i + 1; j < sql.size(); ++j) {
        if (sql[j] != close) continue;
        if (close == u'\'' && j + 1 < sql.size() && sql[j + 1] == u'\'') { ++j; continue; }
        return j + 1;
    }
    return -1;
}

// The value of the quoted text from i to end (quotedEnd's), its doubled
// quotes single again, and the kind of its slot: never a null text.
std::pair<Kind, QString> quotedText(const QString& sql, qsizetype i, qsizetype end) {
    QString s = sql.mid(i + 1, end - i - 2);
    s.replace(QStringLiteral("''"), QStringLiteral("'"));
    if (s.isEmpty()) return {Kind::EmptyText, QString(QLatin1String(""))};
    return {Kind::Text, s};
}

}  // namespace

bool ReadsRows(const QString& sql) {
    for (qsizetype i = 0; (i = sql.indexOf(QLatin1String("select"), i, Qt::CaseInsensitive)) >= 0; i += 6)
        if ((i == 0 || !isWordChar(sql[i - 1])) && (i + 6 >= sql.size() || !isWordChar(sql[i + 6]))) return true;
    return false;
}

std::optional<Shaped> Shape(const QString& sql, SqlDialect::Engine engine, QStringList* written) {
    const qsizetype first = skipSpaces(sql, 0);
    const QStringView verb = wordAt(sql, first);
    const bool select = is(verb, QLatin1String("select"));
    // A "With" of writes alone (the parts of one change sent as one
    // statement) binds as its writes do; one that reads rows is left alone.
    const bool writes = is(verb, QLatin1String("with")) && !ReadsRows(sql);
    if (!select && !writes && !is(verb, QLatin1String("insert")) && !is(verb, QLatin1String("update")) &&
        !is(verb, QLatin1String("delete")))
        return std::nullopt;
    // Placeholders, marks, several statements and comments are left alone.
    for (const QChar c : sql)
        if (c == kSlot || c == u'?' || c == u';') return std::nullopt;
    Scan scan{sql, engine, {}};
    Shaped out;
    bool afterFrom = !select;
    qsizetype copied = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'"' || c == u'`' || c == u'[' || c == u'#') {
            const qsizetype end = quotedEnd(sql, i, c == u'[' ? QChar(u']') : c);
            if (end < 0) return std::nullopt;
            i = end;
            continue;
        }
        if ((c == u'-' && i + 1 < n && sql[i + 1] == u'-') || (c == u'/' && i + 1 < n && sql[i + 1] == u'*'))
            return std::nullopt;
        if (c == u'(') {
            const QStringView word = wordBefore(sql, i);
            const qsizetype next = skipSpaces(sql, i + 1);
            // A subquery or a list of names is no list of values.
            const bool values = (is(word, QLatin1String("values")) || is(word, QLatin1String("in"))) && next < n &&
                                !sql[next].isLetter() && sql[next] != u'_';
            scan.groups.append(values ? Group::List : Group::Other);
            ++i;
            continue;
        }
        if (c == u')') {
            if (scan.groups.isEmpty()) return std::nullopt;
            scan.groups.removeLast();
            ++i;
            continue;
        }
        if (isWordChar(c) && !isDigit(c)) {
            const QStringView word = wordAt(sql, i);
            if (!afterFrom && scan.groups.isEmpty() && is(word, QLatin1String("from"))) afterFrom = true;
            i += word.size();
            continue;
        }
        const bool text = c == u'\'';
        const bool number = isDigit(c) || (c == u'-' && i + 1 < n && isDigit(sql[i + 1]));
        if (!text && !number) { ++i; continue; }

        qsizetype end;
        QVariant value;
        Kind kind = Kind::Text;
        bool bindable = true;
        if (text) {
            end = quotedEnd(sql, i, u'\'');
            if (end < 0) return std::nullopt;
            const auto [textKind, s] = quotedText(sql, i, end);
            kind = textKind;
            value = s;
        } else {
            end = i + (c == u'-' ? 1 : 0);
            int digits = 0;
            while (end < n && isDigit(sql[end])) ++end, ++digits;
            bool real = false;
            if (end + 1 < n && sql[end] == u'.' && isDigit(sql[end + 1])) {
                real = true;
                ++end;
                while (end < n && isDigit(sql[end])) ++end, ++digits;
            }
            // "1e5", "2.", "12abc": not a literal read here.
            if (end < n && (isWordChar(sql[end]) || sql[end] == u'.')) {
                bindable = false;
                while (end < n && (isWordChar(sql[end]) || sql[end] == u'.')) ++end;
            }
            const QStringView literal = QStringView(sql).mid(i, end - i);
            const bool sqlite = engine == SqlDialect::Engine::SQLite;
            if (bindable && real) {
                bindable = digits <= kMaxRealDigits;
                kind = Kind::Real;
                if (bindable) value = sqlite ? QVariant(SqliteReal(literal)) : QVariant(literal.toString());
            } else if (bindable) {
                bool ok = false;
                const qlonglong v = literal.toLongLong(&ok);
                bindable = ok;  // beyond 64 bits the engines read a decimal
                kind = v >= INT_MIN && v <= INT_MAX ? Kind::Int32 : Kind::Int64;
                if (bindable) value = sqlite ? QVariant(v) : QVariant(literal.toString());
            }
        }
        if (bindable && afterFrom && scan.placed(i, end, text)) {
            if (out.values.size() >= kMaxSlots) return std::nullopt;
            out.shape += QStringView(sql).mid(copied, i - copied);
            out.shape += kSlot;
            out.shape += QLatin1Char(char(kind));
            out.values.append(std::move(value));
            if (written) written->append(sql.mid(i, end - i));
            copied = end;
        }
        i = end;
    }
    if (out.values.isEmpty() || !scan.groups.isEmpty()) return std::nullopt;
    out.shape += QStringView(sql).mid(copied);
    return out;
}

std::optional<Shaped> ShapeTexts(const QString& sql, QStringList* written) {
    Shaped out;
    qsizetype copied = 0;
    for (qsizetype i = 0; i < sql.size();) {
        const QChar c = sql[i];
        if (c == kSlot || c == u'?' || c == u';') return std::nullopt;
        if (c != u'\'' && c != u'"' && c != u'`' && c != u'[' && c != u'#') { ++i; continue; }
        const qsizetype end = quotedEnd(sql, i, c == u'[' ? QChar(u']') : c);
        if (end < 0) return std::nullopt;
        if (c == u'\'') {
            if (out.values.size() >= kMaxSlots) return std::nullopt;
            const auto [kind, s] = quotedText(sql, i, end);
            out.shape += QStringView(sql).mid(copied, i - copied);
            out.shape += kSlot;
            out.shape += QLatin1Char(char(kind));
            out.values.append(s);
            if (written) written->append(sql.mid(i, end - i));
            copied = end;
        }
        i = end;
    }
    if (out.values.isEmpty()) return std::nullopt;
    out.shape += QStringView(sql).mid(copied);
    return out;
}

QString Marker(Kind kind, SqlDialect::Engine engine) {
    if (engine == SqlDialect::Engine::SQLite) return QStringLiteral("?");
    switch (kind) {
    case Kind::Int32: return QStringLiteral("?::int4");
    case Kind::Int64: return QStringLiteral("?::int8");
    case Kind::Real: return QStringLiteral("?::numeric");
    default: return QStringLiteral("?");
    }
}

QString StandIn(Kind kind, int k) {
    switch (kind) {
    case Kind::Int32: case Kind::Int64: return QStringLiteral("88170%1").arg(k, 4, 10, QLatin1Char('0'));
    case Kind::Real: return QStringLiteral("88170%1.25").arg(k, 4, 10, QLatin1Char('0'));
    default: return QStringLiteral("'ostrelslot%1x'").arg(k);
    }
}

double SqliteReal(QStringView literal) {
    const bool negative = literal.startsWith(u'-');
    qint64 s = 0;
    int e = 0;
    bool fraction = false;
    for (const QChar c : literal) {
        if (c == u'.') { fraction = true; continue; }
        if (!isDigit(c)) continue;
        s = s * 10 + (c.unicode() - u'0');
        if (fraction) --e;
    }
    // As the library does: trailing zeros of the fraction are dropped first.
    while (e < 0 && s != 0 && s % 10 == 0) s /= 10, ++e;
    if (s == 0) return negative ? -0.0 : 0.0;
    double result;
    if (e == 0) {
        result = double(s);
    } else {
        long double scale = 1.0;
        int k = -e;
        while (k % 22) { scale *= 1.0e+1; --k; }
        while (k > 0) { scale *= 1.0e+22; k -= 22; }
        result = double(static_cast<long double>(s) / scale);
    }
    return negative ? -result : result;
}

}  // namespace SqlLiterals
