/*
 * Parses a filter text into a tree of conditions and tests that tree against one row at a time.
 * Parse builds the tree by recursive descent, and Matches walks it, asking the caller's lookup for
 * a field's value and leaving the ordering of two values to Compare. The parsed tree holds its own
 * copies of names and values, so one parse can serve many rows. Nothing is kept between calls.
 */
#include "platform/db/RecordsetFilter.h"

#include <QDateTime>
#include <QRegularExpression>

namespace RecordsetFilter {
namespace {

// Holds the text by reference, so it must not outlive it. A failed rule leaves i where it stopped
// and the failure goes straight up; there is no second try from an earlier place.
class Parser {
public:
    explicit Parser(const QString& t) : s(t) {}

    bool parse(Condition& out, QString& error) {
        if (!expr(out)) { error = err.isEmpty() ? QStringLiteral("筛选条件无效：") + s : err; return false; }
        skip();
        // Text left after a complete expression is an error: "Qty = 1 Code = 2" stops at Code.
        if (i != s.size()) { error = QStringLiteral("筛选条件无效：") + s; return false; }
        return true;
    }

private:
    const QString& s;
    int i = 0;
    QString err;

    void skip() { while (i < s.size() && s[i].isSpace()) ++i; }

    bool word(const char* w) {
        skip();
        const QString ww = QLatin1String(w);
        if (s.mid(i, ww.size()).compare(ww, Qt::CaseInsensitive) != 0) return false;
        const int end = i + ww.size();
        // The word must end here, or a name such as "Order" would be taken for "or".
        if (end < s.size() && (s[end].isLetterOrNumber() || s[end] == u'_')) return false;
        i = end;
        return true;
    }

    // Or binds loosest because it calls term, which gathers the And parts first: "X = 1 Or Y = 2
    // And Z = 3" gives Or[X, And[Y, Z]]. A lone part is handed up without a wrapper.
    bool expr(Condition& out) {
        Condition first;
        if (!term(first)) return false;
        std::vector<Condition> parts{first};
        while (word("or")) {
            Condition next;
            if (!term(next)) return false;
            parts.push_back(std::move(next));
        }
        if (parts.size() == 1) out = std::move(parts[0]);
        else { out.kind = Condition::Or; out.parts = std::move(parts); }
        return true;
    }

    bool term(Condition& out) {
        Condition first;
        if (!factor(first)) return false;
        std::vector<Condition> parts{first};
        while (word("and")) {
            Condition next;
            if (!factor(next)) return false;
            parts.push_back(std::move(next));
        }
        if (parts.size() == 1) out = std::move(parts[0]);
        else { out.kind = Condition::And; out.parts = std::move(parts); }
        return true;
    }

    bool factor(Condition& out) {
        skip();
        if (i < s.size() && s[i] == u'(') {
            ++i;
            if (!expr(out)) return false;
            skip();
            if (i >= s.size() || s[i] != u')') return false;
            ++i;
            return true;
        }
        out.kind = Condition::Compare;
        if (!fieldName(out.field) || !oper(out.op)) return false;
        return value(out.value);
    }

    // Brackets allow spaces and signs in a name. Without them a dot is part of the name, so
    // "T.Name" reaches the lookup whole.
    bool fieldName(QString& name) {
        skip();
        if (i < s.size() && s[i] == u'[') {
            const int end = s.indexOf(u']', i);
            if (end < 0) return false;
            name = s.mid(i + 1, end - i - 1);
            i = end + 1;
            return !name.isEmpty();
        }
        const int start = i;
        while (i < s.size() && (s[i].isLetterOrNumber() || s[i] == u'_' || s[i] == u'.')) ++i;
        name = s.mid(start, i - start);
        return !name.isEmpty();
    }

    bool oper(QString& op) {
        skip();
        // Two-character operators come first; otherwise "<=" would be read as "<" and the value
        // would start at "=".
        for (const char* o : {"<>", "<=", ">=", "=", "<", ">"}) {
            const QString oo = QLatin1String(o);
            if (s.mid(i, oo.size()) == oo) { op = oo; i += oo.size(); return true; }
        }
        if (word("like")) { op = QStringLiteral("LIKE"); return true; }
        return false;
    }

    bool value(QVariant& v) {
        skip();
        if (i >= s.size()) return false;
        const QChar c = s[i];
        if (c == u'\'' || c == u'"') {
            QString text;
            ++i;
            while (i < s.size()) {
                if (s[i] == c) {
                    // A doubled quote stands for one: 'it''s' gives it's.
                    if (i + 1 < s.size() && s[i + 1] == c) { text += c; i += 2; continue; }
                    ++i;
                    v = text;
                    return true;
                }
                text += s[i++];
            }
            return false;
        }
        if (c == u'#') {
            const int end = s.indexOf(u'#', i + 1);
            if (end < 0) return false;
            const QString t = s.mid(i + 1, end - i - 1).trimmed();
            i = end + 1;
            QDateTime dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!dt.isValid()) dt = QDateTime(QDate::fromString(t, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
            // Month first: #3/5/2024# is 5 March. Dates without a time mean midnight.
            if (!dt.isValid()) dt = QDateTime(QDate::fromString(t, QStringLiteral("M/d/yyyy")), QTime(0, 0));
            if (!dt.isValid()) return false;
            v = dt;
            return true;
        }
        if (word("null")) { v = QVariant(); return true; }
        const int start = i;
        while (i < s.size() && (s[i].isDigit() || s[i] == u'.' || s[i] == u'-' || s[i] == u'+' || s[i] == u'e' || s[i] == u'E')) ++i;
        bool ok = false;
        const double d = s.mid(start, i - start).toDouble(&ok);
        if (!ok) return false;
        v = d;
        return true;
    }
};

// Text counts as a number only when the whole of it, trimmed, converts; a Boolean counts as 1 or
// 0.
bool numeric(const QVariant& v, double& out) {
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Bool:
        out = v.toDouble();
        return true;
    case QMetaType::QString: {
        bool ok = false;
        out = v.toString().trimmed().toDouble(&ok);
        return ok;
    }
    default: return false;
    }
}

bool isDate(const QVariant& v) {
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

QDateTime asDateTime(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime();
    // 19 characters reach to the seconds, so fractions are dropped; failing that, the first 10 are
    // read as a date at midnight.
    QDateTime dt = QDateTime::fromString(v.toString().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) dt = QDateTime(QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return dt;
}

// The pattern must cover the whole text: "A*" matches "abc" but not "ba". Everything except the
// four wildcards is escaped and stands for itself.
bool like(const QString& text, const QString& pattern) {
    QString rx;
    for (const QChar c : pattern) {
        if (c == u'*' || c == u'%') rx += QStringLiteral(".*");
        else if (c == u'?' || c == u'_') rx += u'.';
        else rx += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression re(QRegularExpression::anchoredPattern(rx),
                                QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return re.match(text).hasMatch();
}

}  // namespace

bool Parse(const QString& text, Condition& out, QString& error) { return Parser(text).parse(out, error); }

int Compare(const QVariant& a, const QVariant& b) {
    const bool an = a.isNull() || !a.isValid(), bn = b.isNull() || !b.isValid();
    if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
    double x, y;
    // Two texts are never compared as numbers, so "10" sorts before "9", while the number 10
    // against the text "9" compares by value. The next test calls numeric again because a text
    // side has not filled x or y yet.
    const bool aNum = a.typeId() != QMetaType::QString && numeric(a, x);
    const bool bNum = b.typeId() != QMetaType::QString && numeric(b, y);
    if ((aNum || bNum) && numeric(a, x) && numeric(b, y)) return x < y ? -1 : (x > y ? 1 : 0);
    if (isDate(a) || isDate(b)) {
        const QDateTime p = asDateTime(a), q = asDateTime(b);
        if (p.isValid() && q.isValid()) return p < q ? -1 : (p > q ? 1 : 0);
    }
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool Matches(const Condition& c, const Lookup& valueOf) {
    switch (c.kind) {
    case Condition::And:
        for (const Condition& p : c.parts) if (!Matches(p, valueOf)) return false;
        return true;
    case Condition::Or:
        for (const Condition& p : c.parts) if (Matches(p, valueOf)) return true;
        return false;
    case Condition::Compare: break;
    }
    bool found = false;
    const QVariant v = valueOf(c.field, found);
    // An unknown field makes the comparison false, even for "<>".
    if (!found) return false;
    if (c.op == QLatin1String("LIKE")) return !v.isNull() && like(v.toString(), c.value.toString());
    const bool valueNull = c.value.isNull();
    if (valueNull) return c.op == QLatin1String("=") ? v.isNull() : (c.op == QLatin1String("<>") && !v.isNull());
    // As in SQL, a Null field satisfies no comparison with a real value, "<>" included; only the
    // Null tests above can match it.
    if (v.isNull()) return false;
    const int r = Compare(v, c.value);
    if (c.op == QLatin1String("=")) return r == 0;
    if (c.op == QLatin1String("<>")) return r != 0;
    if (c.op == QLatin1String("<")) return r < 0;
    if (c.op == QLatin1String(">")) return r > 0;
    if (c.op == QLatin1String("<=")) return r <= 0;
    return r >= 0;
}

}  // namespace RecordsetFilter
