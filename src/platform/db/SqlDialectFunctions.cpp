// Access and SQL Server functions in the forms SQLite and PostgreSQL know.
// On SQLite the date functions call the ost_* functions that
// InstallSqliteFunctions registers, because SQLite has no date type; on
// PostgreSQL they use built-ins only.
#include "platform/db/SqlDialectRewrite.h"

#include <QHash>
#include <functional>

namespace SqlDialect::Rewrite {

namespace {

using Args = QVector<Arg>;
using Handler = std::function<std::optional<Node>(const Args&, Engine)>;

// Turns one call of a known function, its arguments already rewritten, into a single expression
// node that holds the SQL text for the target engine and a result type. Call looks the name up in
// the table that handlers builds on first use, and the handler found there chooses between the
// PostgreSQL and the SQLite wording. When a handler declines a form, its empty optional goes back
// through Call unchanged. Interval words pass through IntervalCode first, and the canonical code
// then selects the field, difference or interval text. The result type matters to enclosing calls,
// because asText and commonType read it from their arguments. The lookup tables are function-local
// statics that are only read once built, so calls leave nothing behind for later ones.
bool pg(Engine e) { return e == Engine::PostgreSQL; }

// Keeps the call's order. An empty list gives an empty text, so a handler that does not check the
// count turns a call without arguments into "name()".
QString joined(const Args& args) {
    QStringList t;
    for (const Arg& a : args) t.append(a.text);
    return t.join(QStringLiteral(", "));
}

// PostgreSQL's text functions take text only; SQLite converts by itself.
QString asText(const Arg& a, Engine e) {
    // An argument of unknown type is cast too; only one known to be text goes in bare. A numeric
    // column in Len becomes length(CAST(x AS text)), because PostgreSQL has no length function for
    // numbers.
    if (!pg(e) || a.type == Type::Text) return a.text;
    return QStringLiteral("CAST(") + a.text + QStringLiteral(" AS text)");
}

// A date operand: PostgreSQL needs a timestamp also for date texts.
QString asTimestamp(const Arg& a, Engine e) {
    // On SQLite the text goes through unchanged: the ost_* functions parse it themselves when the
    // query runs.
    if (!pg(e)) return a.text;
    // The test looks at the node kind, not at a.type, so an operand that is a date only by its
    // type still gets the cast. On a value that is already a timestamp the cast changes nothing.
    if (a.nodes.size() == 1 && a.nodes.first().kind == Kind::Date) return a.text;
    return QStringLiteral("CAST(") + a.text + QStringLiteral(" AS timestamp)");
}

Node expr(const QString& text, Type t) { return Node::MakeExpr(text, t); }

// An Access condition may be any number (non-zero is true).
QString condition(const Arg& a) {
    // PostgreSQL accepts only a boolean after WHEN, so a bare number must become a comparison. The
    // parentheses keep a compound operand whole: a - b gives (a - b) <> 0.
    return a.isCondition ? a.text : u'(' + a.text + QStringLiteral(") <> 0");
}

// The result type of calls that return one of two values, such as IIf. Text wins over everything,
// then equal types stay, then Date wins over the rest: Date with Unknown gives Date, while Number
// with Bool gives Unknown. The order of the tests carries this ranking.
Type commonType(Type a, Type b) {
    if (a == Type::Text || b == Type::Text) return Type::Text;
    if (a == b) return a;
    if (a == Type::Date || b == Type::Date) return Type::Date;
    return Type::Unknown;
}

// --- dates on PostgreSQL

QString pgPart(const QString& code, const QString& ts) {
    // Keys are the canonical codes of IntervalCode. "w" is absent because it needs an offset and
    // has its own branch below.
    static const QHash<QString, QString> field = {
        {QStringLiteral("yyyy"), QStringLiteral("YEAR")},  {QStringLiteral("q"), QStringLiteral("QUARTER")},
        {QStringLiteral("m"), QStringLiteral("MONTH")},    {QStringLiteral("y"), QStringLiteral("DOY")},
        {QStringLiteral("d"), QStringLiteral("DAY")},      {QStringLiteral("ww"), QStringLiteral("WEEK")},
        {QStringLiteral("h"), QStringLiteral("HOUR")},     {QStringLiteral("n"), QStringLiteral("MINUTE")},
        {QStringLiteral("s"), QStringLiteral("SECOND")}};
    // DOW runs from 0 for Sunday to 6 for Saturday, so adding 1 gives 1 to 7, the same numbers
    // that ost_datepart returns on SQLite.
    if (code == QLatin1String("w"))  // Access counts weekdays from Sunday = 1
        return QStringLiteral("(CAST(EXTRACT(DOW FROM ") + ts + QStringLiteral(") AS integer) + 1)");
    // An empty text means no translation; datePart turns it into an empty optional.
    if (!field.contains(code)) return {};
    // EXTRACT does not return an integer, so the cast gives callers whole numbers, as the SQLite
    // function does.
    return QStringLiteral("CAST(EXTRACT(") + field[code] + QStringLiteral(" FROM ") + ts +
           QStringLiteral(") AS integer)");
}

// Access and SQL Server count the boundaries crossed between the two moments.
QString pgDiff(const QString& code, const QString& a, const QString& b) {
    // The place numbers put b first: %3 is b and %2 is a, so the result is positive when b is the
    // later moment. The year difference ignores the rest of the date: 31 December to 1 January of
    // the next year counts as 1.
    auto diff = [&](const QString& f) {
        return QStringLiteral("(EXTRACT(%1 FROM %3) - EXTRACT(%1 FROM %2))").arg(f, a, b);
    };
    // Casting to date drops the time before subtracting, so 23:59 to 00:01 on the next day is 1
    // day. Subtracting two dates gives an integer in PostgreSQL.
    auto days = QStringLiteral("(CAST(%2 AS date) - CAST(%1 AS date))").arg(a, b);
    // Both moments are cut down to the start of their unit before the seconds between them are
    // divided. From 10:59 to 11:01 the hours are 10:00 and 11:00, so 3600 / 3600 gives 1 although
    // only two minutes passed.
    auto span = [&](const QString& unit, int seconds) {
        return QStringLiteral("CAST(ROUND(EXTRACT(EPOCH FROM (date_trunc('%1', %3) - date_trunc('%1', %2))) / %4) AS integer)")
            .arg(unit, a, b, QString::number(seconds));  // one pass: operands may hold "%"
    };
    if (code == QLatin1String("yyyy")) return QStringLiteral("CAST(") + diff(QStringLiteral("YEAR")) + QStringLiteral(" AS integer)");
    // Months and quarters: the days between the starts of the two periods over
    // the mean period length, rounded. Exact, because month lengths never stray
    // from the mean by half a month in sum; and each operand is written once,
    // so that nested calls do not multiply the text.
    auto periods = [&](const char* unit, const char* meanDays) {
        // Example for months: 31 January to 1 February compares 1 January with 1 February, and 31
        // / 30.436875 is about 1.02, rounded to 1. For quarters, 1 January to 1 April of a common
        // year is 90 / 91.310625, about 0.99, again 1.
        return QStringLiteral("CAST(ROUND((CAST(date_trunc('%1', %3) AS date) - CAST(date_trunc('%1', %2) AS date)) / %4) "
                              "AS integer)")
            .arg(QLatin1String(unit), a, b, QLatin1String(meanDays));
    };
    if (code == QLatin1String("q")) return periods("quarter", "91.310625");
    if (code == QLatin1String("m")) return periods("month", "30.436875");
    if (code == QLatin1String("d") || code == QLatin1String("y")) return days;
    if (code == QLatin1String("w") || code == QLatin1String("ww")) return QStringLiteral("(") + days + QStringLiteral(" / 7)");
    if (code == QLatin1String("h")) return span(QStringLiteral("hour"), 3600);
    if (code == QLatin1String("n")) return span(QStringLiteral("minute"), 60);
    if (code == QLatin1String("s")) return span(QStringLiteral("second"), 1);
    return {};
}

// The interval added for a count of 1, which dateAdd multiplies by n. "y", "d" and "w" all mean
// one day, and a quarter is written as three months. addInterval does the same job on SQLite, so a
// change to a code's meaning belongs in both.
QString pgInterval(const QString& code) {
    static const QHash<QString, QString> unit = {
        {QStringLiteral("yyyy"), QStringLiteral("1 year")}, {QStringLiteral("q"), QStringLiteral("3 months")},
        {QStringLiteral("m"), QStringLiteral("1 month")},   {QStringLiteral("y"), QStringLiteral("1 day")},
        {QStringLiteral("d"), QStringLiteral("1 day")},     {QStringLiteral("w"), QStringLiteral("1 day")},
        {QStringLiteral("ww"), QStringLiteral("7 days")},   {QStringLiteral("h"), QStringLiteral("1 hour")},
        {QStringLiteral("n"), QStringLiteral("1 minute")},  {QStringLiteral("s"), QStringLiteral("1 second")}};
    return unit.value(code);
}

// Shared by DatePart and by the single-part functions such as Year and Month. An empty code, which
// IntervalCode gives for an unknown word, means the call is not translated. The code stands
// between quotes without escaping because the canonical codes contain no quote.
std::optional<Node> datePart(const QString& code, const Arg& d, Engine e) {
    if (code.isEmpty()) return std::nullopt;
    if (!pg(e))
        return expr(QStringLiteral("ost_datepart('%1', %2)").arg(code, d.text), Type::Number);
    const QString part = pgPart(code, asTimestamp(d, e));
    if (part.isEmpty()) return std::nullopt;
    return expr(part, Type::Number);
}

std::optional<Node> dateAdd(const QString& code, const Arg& n, const Arg& d, Engine e) {
    if (code.isEmpty()) return std::nullopt;
    if (!pg(e)) return expr(QStringLiteral("ost_dateadd('%1', %2, %3)").arg(code, n.text, d.text), Type::Date);
    // PostgreSQL's month arithmetic clamps to the month's end, as Access does.
    return expr(QStringLiteral("(%1 + ROUND(%2) * INTERVAL '%3')").arg(asTimestamp(d, e), n.text, pgInterval(code)),
                Type::Date);
}

// Only an empty code is refused here. pgDiff must therefore know every code that IntervalCode can
// return: for one it lacks, it gives an empty text and the node would hold no expression.
std::optional<Node> dateDiff(const QString& code, const Arg& a, const Arg& b, Engine e) {
    if (code.isEmpty()) return std::nullopt;
    if (!pg(e)) return expr(QStringLiteral("ost_datediff('%1', %2, %3)").arg(code, a.text, b.text), Type::Number);
    return expr(pgDiff(code, asTimestamp(a, e), asTimestamp(b, e)), Type::Number);
}

// Format with the date parts of an Access format text; nothing for other formats.
std::optional<Node> formatDate(const Arg& d, const QString& format, Engine e) {
    // The Access spelling with its strftime and to_char forms. Access tokens are matched without
    // regard to case, and longer runs of letters are not recognised as one part: a letter left
    // over after a token makes the whole format fail.
    struct Token { const char* access; const char* sqlite; const char* pg; };
    static const Token tokens[] = {{"yyyy", "%Y", "YYYY"}, {"mm", "%m", "MM"}, {"dd", "%d", "DD"},
                                   {"hh", "%H", "HH24"},   {"nn", "%M", "MI"}, {"ss", "%S", "SS"}};
    QString out;
    // afterHour decides what "mm" means, and any records whether a date part was found at all.
    bool afterHour = false, any = false;
    for (int i = 0; i < format.size();) {
        bool matched = false;
        for (const Token& t : tokens) {
            const QLatin1String a(t.access);
            // Near the end of the format mid returns fewer characters than the token has, so the
            // comparison fails without a separate length check.
            if (format.mid(i, a.size()).compare(a, Qt::CaseInsensitive) != 0) continue;
            // "mm" is the month unless the last token was the hour. Separators do not reset the
            // flag, so "dd/mm/yyyy hh:mm" becomes "%d/%m/%Y %H:%M" on SQLite and "DD/MM/YYYY
            // HH24:MI" on PostgreSQL.
            const bool minutes = a == QLatin1String("mm") && afterHour;
            out += QLatin1String(pg(e) ? (minutes ? "MI" : t.pg) : (minutes ? "%M" : t.sqlite));
            // Assigned for each token, not only set, so an "mm" that follows the minutes is a
            // month again.
            afterHour = a == QLatin1String("hh");
            i += a.size();
            matched = any = true;
            break;
        }
        if (matched) continue;
        const QChar c = format[i++];
        if (c.isLetter()) return std::nullopt;  // a part this translation does not know
        // A percent sign starts a field in strftime, so a literal one is doubled. For to_char,
        // characters other than spaces and punctuation, such as digits, go in double quotes and
        // are copied as they stand.
        if (!pg(e) && c == u'%') out += QStringLiteral("%%");
        else if (pg(e) && c != u' ' && !c.isPunct()) out += u'"' + QString(c) + u'"';
        else out += c;
    }
    // A format without any date part, such as "0.00", is a number format and is left untranslated.
    if (!any) return std::nullopt;
    // The operand order differs: strftime takes the format first, to_char takes the value first.
    if (!pg(e)) return expr(QStringLiteral("strftime(%1, %2)").arg(Tree::QuoteString(out), d.text), Type::Text);
    return expr(QStringLiteral("to_char(%1, %2)").arg(asTimestamp(d, e), Tree::QuoteString(out)), Type::Text);
}

// SQL Server Convert styles for dates that the callers use.
QString styleFormat(const QString& style) {
    static const QHash<QString, QString> f = {
        {QStringLiteral("23"), QStringLiteral("yyyy-mm-dd")},
        {QStringLiteral("120"), QStringLiteral("yyyy-mm-dd hh:nn:ss")},
        {QStringLiteral("121"), QStringLiteral("yyyy-mm-dd hh:nn:ss")},
        {QStringLiteral("102"), QStringLiteral("yyyy.mm.dd")},
        {QStringLiteral("111"), QStringLiteral("yyyy/mm/dd")},
        {QStringLiteral("112"), QStringLiteral("yyyymmdd")},
        {QStringLiteral("108"), QStringLiteral("hh:nn:ss")}};
    // An unknown style gives an empty text, on which convert declines the call. The formats may
    // use only tokens that formatDate knows, and they write minutes as "nn", which does not depend
    // on a preceding hour.
    return f.value(style);
}

std::optional<Node> toText(const Arg& a, Engine e) {
    return expr(QStringLiteral("CAST(") + a.text + (pg(e) ? QStringLiteral(" AS text)") : QStringLiteral(" AS TEXT)")),
                Type::Text);
}

std::optional<Node> toInteger(const Arg& a, Engine e) {
    // The cast to numeric settles how halves are rounded: PostgreSQL rounds numeric halves away
    // from zero, as SQLite's ROUND does, so 2.5 gives 3 on both. It also lets a text operand
    // through, since ROUND takes no text.
    if (pg(e)) return expr(QStringLiteral("CAST(ROUND(CAST(%1 AS numeric)) AS integer)").arg(a.text), Type::Number);
    // Rounding must come before the cast, because SQLite's cast to INTEGER cuts the fraction off:
    // 2.7 would become 2.
    return expr(QStringLiteral("CAST(ROUND(%1) AS INTEGER)").arg(a.text), Type::Number);
}

std::optional<Node> toDouble(const Arg& a, Engine e) {
    return expr(QStringLiteral("CAST(%1 AS %2)").arg(a.text, pg(e) ? QStringLiteral("double precision") : QStringLiteral("REAL")),
                Type::Number);
}

std::optional<Node> convert(const Args& a, Engine e) {
    if (a.size() < 2 || a.size() > 3) return std::nullopt;
    // The type is only inspected here, so it is emitted in one fixed dialect whatever the target
    // engine is. Lower case makes the prefix tests below work for any spelling.
    const QString type = Tree::Emit(a[0].nodes, Engine::SQLite).trimmed().toLower();
    // Prefix tests, because a size such as "(10)" may follow the name.
    const bool text = type.startsWith(QLatin1String("varchar")) || type.startsWith(QLatin1String("nvarchar")) ||
                      type.startsWith(QLatin1String("char")) || type.startsWith(QLatin1String("nchar"));
    if (text && a.size() == 3) {
        // With a style the value is treated as a date and formatted in the style's pattern.
        const QString f = styleFormat(a[2].word);
        if (f.isEmpty()) return std::nullopt;
        auto formatted = formatDate(a[1], f, e);
        // "varchar(10)" keeps the first ten characters, as SQL Server does.
        const int open = type.indexOf(u'('), close = type.indexOf(u')');
        bool sized = false;
        // In "varchar(10)" the parentheses are at 7 and 10, so mid(8, 2) reads "10". Without
        // parentheses, or with a word such as "max" between them, sized stays false and the
        // formatted text is returned whole.
        const int size = open > 0 && close > open ? type.mid(open + 1, close - open - 1).toInt(&sized) : 0;
        if (!formatted || !sized) return formatted;
        // The size trims the formatted date: style 120 with varchar(10) keeps "yyyy-mm-dd" and
        // drops the time.
        return expr(QStringLiteral("substr(%1, 1, %2)").arg(formatted->text, QString::number(size)), Type::Text);
    }
    if (text) return toText(a[1], e);
    // Other types depend on CastType; an empty answer means that the type is unknown and the call
    // is declined.
    const QString cast = CastType(type, e);
    if (cast.isEmpty()) return std::nullopt;
    return expr(QStringLiteral("CAST(%1 AS %2)").arg(a[1].text, cast), Type::Unknown);
}

// Cast(x AS type): the one argument holds "x AS type".
std::optional<Node> castCall(const Args& a, Engine e) {
    if (a.size() != 1) return std::nullopt;
    const Nodes& n = a[0].nodes;
    int as = -1;
    // The loop runs on after a match, so the last AS word at this level separates the value from
    // the type.
    for (int i = 0; i < n.size(); ++i)
        if (n[i].IsWord(QLatin1String("as"))) as = i;
    if (as < 0) return std::nullopt;
    const QString type = CastType(Tree::EmitRange(n, as + 1, n.size(), Engine::SQLite).trimmed(), e);
    if (type.isEmpty()) return std::nullopt;
    // The value is emitted for the target engine, unlike the type text above, which is only input
    // for CastType.
    const QString value = Tree::EmitRange(n, 0, as, e).trimmed();
    Type t = type.contains(QLatin1String("text"), Qt::CaseInsensitive) ? Type::Text : Type::Unknown;
    return expr(QStringLiteral("CAST(%1 AS %2)").arg(value, type), t);
}

const QHash<QString, Handler>& handlers() {
    // Built at the first call; C++ runs the initialisation of a local static once, even when
    // several threads arrive together. Keys must be lower case, since Call does not change the
    // case.
    static const QHash<QString, Handler> h = [] {
        QHash<QString, Handler> m;
        // A copy first: inserting the new name may move the table's entries.
        auto alias = [&m](const char* name, const char* of) {
            // The source name must already be registered. For a missing one, value returns an
            // empty function, and calling that throws std::bad_function_call.
            const Handler h = m.value(QLatin1String(of));
            m.insert(QLatin1String(name), h);
        };
        // Wraps a handler with an exact argument count, so the handler may index its arguments
        // without checking. A call with another count, such as InStr with a start position, is
        // declined.
        auto fixed = [](int count, std::function<std::optional<Node>(const Args&, Engine)> f) -> Handler {
            return [count, f](const Args& a, Engine e) -> std::optional<Node> {
                if (a.size() != count) return std::nullopt;
                return f(a, e);
            };
        };
        m[QStringLiteral("iif")] = fixed(3, [](const Args& a, Engine) {
            // The three texts go into one arg call. Chained calls would treat a "%2" inside the
            // condition, for instance in a Like pattern, as a place to fill.
            return expr(QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(condition(a[0]), a[1].text, a[2].text),
                        commonType(a[1].type, a[2].type));
        });
        // One name with two meanings, told apart by the count: with one argument it is Access's
        // test for Null, with two it is SQL Server's replacement value.
        m[QStringLiteral("isnull")] = [](const Args& a, Engine) -> std::optional<Node> {
            if (a.size() == 1) return expr(u'(' + a[0].text + QStringLiteral(" IS NULL)"), Type::Bool);
            if (a.size() == 2) return expr(QStringLiteral("COALESCE(") + joined(a) + u')', commonType(a[0].type, a[1].type));
            return std::nullopt;
        };
        m[QStringLiteral("nz")] = [](const Args& a, Engine) -> std::optional<Node> {
            if (a.size() == 1) return expr(QStringLiteral("COALESCE(") + a[0].text + QStringLiteral(", 0)"), a[0].type);
            if (a.size() == 2) return expr(QStringLiteral("COALESCE(") + joined(a) + u')', commonType(a[0].type, a[1].type));
            return std::nullopt;
        };
        // --- text
        m[QStringLiteral("len")] = fixed(1, [](const Args& a, Engine e) {
            return expr(QStringLiteral("length(") + asText(a[0], e) + u')', Type::Number);
        });
        auto substr = [](const Args& a, Engine e) -> std::optional<Node> {
            if (a.size() != 2 && a.size() != 3) return std::nullopt;
            QString t = QStringLiteral("substr(") + asText(a[0], e) + QStringLiteral(", ") + a[1].text;
            if (a.size() == 3) t += QStringLiteral(", ") + a[2].text;
            return expr(t + u')', Type::Text);
        };
        m[QStringLiteral("mid")] = substr;
        m[QStringLiteral("substring")] = substr;
        m[QStringLiteral("left")] = fixed(2, [](const Args& a, Engine e) {
            if (pg(e)) return expr(QStringLiteral("left(%1, %2)").arg(asText(a[0], e), a[1].text), Type::Text);
            return expr(QStringLiteral("substr(%1, 1, %2)").arg(a[0].text, a[1].text), Type::Text);
        });
        m[QStringLiteral("right")] = fixed(2, [](const Args& a, Engine e) {
            if (pg(e)) return expr(QStringLiteral("right(%1, %2)").arg(asText(a[0], e), a[1].text), Type::Text);
            // SQLite has no right function of its own, so this calls the registered ost_right.
            return expr(QStringLiteral("ost_right(%1, %2)").arg(a[0].text, a[1].text), Type::Text);
        });
        for (const char* name : {"trim", "ltrim", "rtrim", "upper", "lower"}) {
            // The name is copied into the handler because the handler outlives the loop variable.
            // These functions have the same name on both engines.
            const QString n = QLatin1String(name);
            m[n] = fixed(1, [n](const Args& a, Engine e) { return expr(n + u'(' + asText(a[0], e) + u')', Type::Text); });
        }
        alias("ucase", "upper");
        alias("lcase", "lower");
        m[QStringLiteral("replace")] = fixed(3, [](const Args& a, Engine e) {
            return expr(QStringLiteral("replace(%1, %2, %3)").arg(asText(a[0], e), asText(a[1], e), asText(a[2], e)),
                        Type::Text);
        });
        // Takes the searched text first. InStr passes its arguments in that order and CharIndex
        // swaps them, so InStr('abcd', 'c') and CharIndex('c', 'abcd') both give 3. Both engines
        // count from 1 and return 0 when nothing is found.
        auto position = [](const Arg& text, const Arg& sought, Engine e) {
            if (pg(e)) return expr(QStringLiteral("strpos(%1, %2)").arg(asText(text, e), asText(sought, e)), Type::Number);
            return expr(QStringLiteral("instr(%1, %2)").arg(text.text, sought.text), Type::Number);
        };
        m[QStringLiteral("instr")] = fixed(2, [position](const Args& a, Engine e) { return position(a[0], a[1], e); });
        m[QStringLiteral("charindex")] = fixed(2, [position](const Args& a, Engine e) { return position(a[1], a[0], e); });
        m[QStringLiteral("cstr")] = fixed(1, [](const Args& a, Engine e) { return toText(a[0], e); });
        alias("str", "cstr");
        m[QStringLiteral("convert")] = convert;
        m[QStringLiteral("cast")] = castCall;
        m[QStringLiteral("format")] = fixed(2, [](const Args& a, Engine e) -> std::optional<Node> {
            // The format must be a literal, because its parts are translated now and not when the
            // query runs. A format taken from a column or an expression is declined.
            if (a[1].nodes.size() != 1 || a[1].nodes.first().kind != Kind::String) return std::nullopt;
            return formatDate(a[0], a[1].nodes.first().text, e);
        });
        // --- numbers
        m[QStringLiteral("cint")] = fixed(1, [](const Args& a, Engine e) { return toInteger(a[0], e); });
        alias("clng", "cint");
        m[QStringLiteral("cdbl")] = fixed(1, [](const Args& a, Engine e) { return toDouble(a[0], e); });
        alias("csng", "cdbl");
        m[QStringLiteral("val")] = fixed(1, [](const Args& a, Engine e) {
            // The number at the start of the text, 0 when there is none.
            if (!pg(e)) return expr(QStringLiteral("CAST(%1 AS REAL)").arg(a[0].text), Type::Number);
            // With a parenthesised pattern, PostgreSQL's substring returns the first captured
            // group, so the leading spaces stay outside it and the exponent group is
            // non-capturing. "12.5abc" gives 12.5; "abc" matches nothing, gives Null and so
            // becomes 0.
            return expr(QStringLiteral("COALESCE(CAST(substring(%1 from '^\\s*([-+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)') "
                                       "AS double precision), 0)")
                            .arg(asText(a[0], e)),
                        Type::Number);
        });
        m[QStringLiteral("int")] = fixed(1, [](const Args& a, Engine) {
            // floor goes down, not towards zero, so -2.5 becomes -3, as Access's Int does.
            return expr(QStringLiteral("floor(") + a[0].text + u')', Type::Number);
        });
        m[QStringLiteral("round")] = [](const Args& a, Engine e) -> std::optional<Node> {
            if (a.size() != 1 && a.size() != 2) return std::nullopt;
            // PostgreSQL has a round with a digit count only for numeric, not for double
            // precision.
            const QString v = pg(e) ? QStringLiteral("CAST(%1 AS numeric)").arg(a[0].text) : a[0].text;
            return expr(QStringLiteral("round(") + v + (a.size() == 2 ? QStringLiteral(", ") + a[1].text : QString()) + u')',
                        Type::Number);
        };
        for (const char* name : {"sum", "count", "avg", "abs"}) {
            const QString n = QLatin1String(name);
            m[n] = [n](const Args& a, Engine) { return expr(n + u'(' + joined(a) + u')', Type::Number); };
        }
        for (const char* name : {"max", "min"}) {
            const QString n = QLatin1String(name);
            m[n] = [n](const Args& a, Engine) {
                // With one argument the result keeps that argument's type, so the latest of
                // several dates still counts as a date in the enclosing call.
                return expr(n + u'(' + joined(a) + u')', a.size() == 1 ? a[0].type : Type::Unknown);
            };
        }
        // --- dates
        const QList<QPair<const char*, const char*>> parts = {{"year", "yyyy"}, {"month", "m"},  {"day", "d"},
                                                              {"hour", "h"},    {"minute", "n"}, {"second", "s"},
                                                              {"weekday", "w"}};
        for (const auto& p : parts) {
            const QString code = QLatin1String(p.second);
            m[QLatin1String(p.first)] = fixed(1, [code](const Args& a, Engine e) { return datePart(code, a[0], e); });
        }
        m[QStringLiteral("datepart")] = fixed(2, [](const Args& a, Engine e) {
            // The interval may be a quoted text, as in Access, or a bare word, as in SQL Server;
            // word holds either. An unknown one becomes an empty code, which datePart refuses.
            return datePart(IntervalCode(a[0].word), a[1], e);
        });
        m[QStringLiteral("dateadd")] = fixed(3, [](const Args& a, Engine e) {
            return dateAdd(IntervalCode(a[0].word), a[1], a[2], e);
        });
        m[QStringLiteral("datediff")] = fixed(3, [](const Args& a, Engine e) {
            return dateDiff(IntervalCode(a[0].word), a[1], a[2], e);
        });
        m[QStringLiteral("datevalue")] = fixed(1, [](const Args& a, Engine e) {
            if (pg(e)) return expr(QStringLiteral("date_trunc('day', ") + asTimestamp(a[0], e) + u')', Type::Date);
            return expr(QStringLiteral("ost_datevalue(") + a[0].text + u')', Type::Date);
        });
        m[QStringLiteral("now")] = fixed(0, [](const Args&, Engine e) {
            // Precision 0 leaves out fractions of a second, matching the whole seconds of SQLite's
            // datetime text. Both forms give local time.
            return expr(pg(e) ? QStringLiteral("LOCALTIMESTAMP(0)") : QStringLiteral("datetime('now', 'localtime')"),
                        Type::Date);
        });
        alias("getdate", "now");
        m[QStringLiteral("date")] = fixed(0, [](const Args&, Engine e) {
            // Today at midnight, as a full timestamp or date-time text, so that it has the same
            // form as the result of Now.
            return expr(pg(e) ? QStringLiteral("CAST(CURRENT_DATE AS timestamp)")
                              : QStringLiteral("datetime('now', 'localtime', 'start of day')"),
                        Type::Date);
        });
        m[QStringLiteral("time")] = fixed(0, [](const Args&, Engine e) {
            return expr(pg(e) ? QStringLiteral("LOCALTIME(0)") : QStringLiteral("time('now', 'localtime')"), Type::Unknown);
        });
        return m;
    }();
    return h;
}

}  // namespace

QString IntervalCode(const QString& word) {
    // "m" and "mm" are always the month here; minutes are "n", "mi" or "minute". A new canonical
    // code also needs an entry in pgPart, pgDiff and pgInterval and in the ost_* functions on
    // SQLite.
    static const QHash<QString, QString> codes = {
        {QStringLiteral("yyyy"), QStringLiteral("yyyy")}, {QStringLiteral("yy"), QStringLiteral("yyyy")},
        {QStringLiteral("year"), QStringLiteral("yyyy")}, {QStringLiteral("q"), QStringLiteral("q")},
        {QStringLiteral("qq"), QStringLiteral("q")},      {QStringLiteral("quarter"), QStringLiteral("q")},
        {QStringLiteral("m"), QStringLiteral("m")},       {QStringLiteral("mm"), QStringLiteral("m")},
        {QStringLiteral("month"), QStringLiteral("m")},   {QStringLiteral("y"), QStringLiteral("y")},
        {QStringLiteral("dy"), QStringLiteral("y")},      {QStringLiteral("dayofyear"), QStringLiteral("y")},
        {QStringLiteral("d"), QStringLiteral("d")},       {QStringLiteral("dd"), QStringLiteral("d")},
        {QStringLiteral("day"), QStringLiteral("d")},     {QStringLiteral("w"), QStringLiteral("w")},
        {QStringLiteral("dw"), QStringLiteral("w")},      {QStringLiteral("weekday"), QStringLiteral("w")},
        {QStringLiteral("ww"), QStringLiteral("ww")},     {QStringLiteral("wk"), QStringLiteral("ww")},
        {QStringLiteral("week"), QStringLiteral("ww")},   {QStringLiteral("h"), QStringLiteral("h")},
        {QStringLiteral("hh"), QStringLiteral("h")},      {QStringLiteral("hour"), QStringLiteral("h")},
        {QStringLiteral("n"), QStringLiteral("n")},       {QStringLiteral("mi"), QStringLiteral("n")},
        {QStringLiteral("minute"), QStringLiteral("n")},  {QStringLiteral("s"), QStringLiteral("s")},
        {QStringLiteral("ss"), QStringLiteral("s")},      {QStringLiteral("second"), QStringLiteral("s")}};
    return codes.value(word.trimmed().toLower());
}

std::optional<Node> Call(const QString& lowerName, const QVector<Arg>& args, Engine engine) {
    const auto& h = handlers();
    // The name is compared as it stands, so the caller must have lowered it.
    const auto it = h.constFind(lowerName);
    if (it == h.constEnd()) return std::nullopt;
    return (*it)(args, engine);
}

}  // namespace SqlDialect::Rewrite
