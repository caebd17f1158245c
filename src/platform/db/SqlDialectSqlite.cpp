// Scalar functions the translated SQL calls on SQLite, which has no date type
// and whose "+" only adds: dates are texts "yyyy-MM-dd HH:mm:ss".
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlDialectDates.h"

#include <QByteArray>
#include <cmath>
#include <optional>
#include <sqlite3.h>

namespace SqlDialect {

namespace {

// Carries out date arithmetic, date parts, the mixed "+" and the right-hand part of a text for
// SQLite, one callback per function. Each callback first answers Null when anyNull finds a Null
// argument. Date arguments then go through dateArg, which tries the quick storedDate and hands
// other texts to ParseDateText; date results leave through resultDate as stored text. The
// callbacks keep no state between calls. InstallSqliteFunctions must have run on a connection
// before a statement using these names is prepared there.
QString textArg(sqlite3_value* v) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
}

// A date in one of the two stored forms, "yyyy-MM-dd" and "yyyy-MM-dd
// HH:mm:ss", read from its digits as the general reader reads it; nothing
// for any other text, which that reader answers. A report asks this of
// every row it dates.
std::optional<QDateTime> storedDate(sqlite3_value* v) {
    // The type is checked before the text is read, because sqlite3_value_text may convert a value
    // of another type in place.
    if (sqlite3_value_type(v) != SQLITE_TEXT) return std::nullopt;
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    // Read after the text, so the count is that of the UTF-8 form just returned. Only lengths 10
    // and 19 go on, which keeps the fixed indexes below inside the text.
    const int n = sqlite3_value_bytes(v);
    if (!t || (n != 10 && n != 19)) return std::nullopt;
    // Gives -1 when a character is not a digit. The range checks below reject that along with
    // values that are too small.
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            if (t[i] < '0' || t[i] > '9') return -1;
            value = value * 10 + (t[i] - '0');
        }
        return value;
    };
    if (t[4] != '-' || t[7] != '-') return std::nullopt;
    const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
    // The month is checked before it is used to find the month's length. 2023-02-29 fails here, as
    // 29 is more than 28, and is left to the general reader.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > QDate(year, month, 1).daysInMonth()) return std::nullopt;
    QTime time(0, 0);
    if (n == 19) {
        if (t[10] != ' ' || t[13] != ':' || t[16] != ':') return std::nullopt;
        const int hour = digits(11, 2), minute = digits(14, 2), second = digits(17, 2);
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
        time = QTime(hour, minute, second);
    }
    // In UTC a day always has 86400 seconds, so adding or counting seconds meets no clock change.
    return QDateTime(QDate(year, month, day), time, Qt::UTC);
}

QDateTime dateArg(sqlite3_value* v) {
    // Numbers and blobs give an invalid date, which the date functions answer with Null.
    if (sqlite3_value_type(v) != SQLITE_TEXT) return {};
    if (const std::optional<QDateTime> stored = storedDate(v)) return *stored;
    return ParseDateText(textArg(v));
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy during the call; the byte array is gone once
    // this function returns.
    sqlite3_result_text(ctx, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void resultDate(sqlite3_context* ctx, const QDateTime& d) {
    if (!d.isValid()) sqlite3_result_null(ctx);
    else resultText(ctx, StoredDateText(d));
}

bool anyNull(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

// The counterpart of pgInterval: one day for "d", "y" and "w", seven for "ww". Adding a month to
// 31 January gives the last day of February. An unknown code gives an invalid date, which
// resultDate turns into Null.
QDateTime addInterval(const QDateTime& d, const QString& code, qint64 n) {
    if (code == QLatin1String("yyyy")) return d.addYears(int(n));
    if (code == QLatin1String("q")) return d.addMonths(int(n * 3));
    if (code == QLatin1String("m")) return d.addMonths(int(n));  // clamps to the month's end
    if (code == QLatin1String("d") || code == QLatin1String("y") || code == QLatin1String("w")) return d.addDays(n);
    if (code == QLatin1String("ww")) return d.addDays(n * 7);
    if (code == QLatin1String("h")) return d.addSecs(n * 3600);
    if (code == QLatin1String("n")) return d.addSecs(n * 60);
    if (code == QLatin1String("s")) return d.addSecs(n);
    return {};
}

// ost_dateadd(code, n, date): Access DateAdd; n is rounded as Access does.
void dateAdd(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const QDateTime d = dateArg(argv[2]);
    if (!d.isValid()) return sqlite3_result_null(ctx);
    // llround takes the count to the nearest whole number, so 1.6 adds 2 units.
    resultDate(ctx, addInterval(d, textArg(argv[0]), qint64(std::llround(sqlite3_value_double(argv[1])))));
}

// ost_datediff(code, a, b): the number of boundaries of the unit between a and b.
void dateDiff(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const QString code = textArg(argv[0]);
    const QDateTime a = dateArg(argv[1]), b = dateArg(argv[2]);
    if (!a.isValid() || !b.isValid()) return sqlite3_result_null(ctx);
    const qint64 years = b.date().year() - a.date().year();
    const qint64 days = a.date().daysTo(b.date());
    // Counts crossed boundaries by numbering the units since 1970 and subtracting. 10:59 to 11:01
    // lies in two neighbouring hours and gives 1.
    auto truncatedSecs = [&](qint64 unit) {
        const qint64 sa = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).secsTo(a);
        const qint64 sb = QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC).secsTo(b);
        // Plain division rounds towards zero and would go wrong before 1970. One second before
        // 1970 is -1: for hours this gives -((1 + 3599) / 3600) = -1, so the step to midnight
        // counts as 1, where -1 / 3600 would give 0.
        auto floorDiv = [unit](qint64 v) { return v >= 0 ? v / unit : -((-v + unit - 1) / unit); };
        return floorDiv(sb) - floorDiv(sa);
    };
    qint64 r;
    // Quarters and months combine the year difference with the position in the year. December 2023
    // to January 2024 is 4 + 0 - 3 = 1 quarter and 12 + 1 - 12 = 1 month.
    if (code == QLatin1String("yyyy")) r = years;
    else if (code == QLatin1String("q")) r = years * 4 + (b.date().month() - 1) / 3 - (a.date().month() - 1) / 3;
    else if (code == QLatin1String("m")) r = years * 12 + b.date().month() - a.date().month();
    else if (code == QLatin1String("d") || code == QLatin1String("y")) r = days;
    else if (code == QLatin1String("w") || code == QLatin1String("ww")) r = days / 7;
    else if (code == QLatin1String("h")) r = truncatedSecs(3600);
    else if (code == QLatin1String("n")) r = truncatedSecs(60);
    else if (code == QLatin1String("s")) r = truncatedSecs(1);
    else return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, r);
}

// The year, quarter, month or day of a date in a stored form; nullopt for
// any other code or text, which the full parse answers. An analysis asks
// this of every line it groups by month.
std::optional<int> storedDatePart(sqlite3_value* codeArg, sqlite3_value* dateArg) {
    const auto* code = reinterpret_cast<const char*>(sqlite3_value_text(codeArg));
    const std::optional<QDateTime> stored = storedDate(dateArg);
    if (!code || !stored) return std::nullopt;
    const QDate d = stored->date();
    const QByteArray c(code);
    // These answers must equal those of the same codes in datePart, since the form of the text
    // alone decides which of the two replies. May gives (5 - 1) / 3 + 1 = 2 for the quarter.
    if (c == "yyyy") return d.year();
    if (c == "q") return (d.month() - 1) / 3 + 1;
    if (c == "m") return d.month();
    if (c == "d") return d.day();
    return std::nullopt;
}

// ost_datepart(code, date): Year, Month, Day, … ; weekdays count from Sunday = 1.
void datePart(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    // The quick way comes first; an empty answer means only that the full way below must decide,
    // not that the date is bad.
    if (const std::optional<int> quick = storedDatePart(argv[0], argv[1])) return sqlite3_result_int(ctx, *quick);
    const QString code = textArg(argv[0]);
    const QDateTime d = dateArg(argv[1]);
    if (!d.isValid()) return sqlite3_result_null(ctx);
    const QDate day = d.date();
    int r;
    // Qt numbers Monday 1 to Sunday 7, so % 7 + 1 gives Sunday 1 and Saturday 7. For "ww", week 1
    // holds 1 January and a new week starts on Sunday: in 2022, 1 January was a Saturday, so it
    // gives (1 + 6 - 1) / 7 + 1 = 1 and the next day gives 2.
    if (code == QLatin1String("yyyy")) r = day.year();
    else if (code == QLatin1String("q")) r = (day.month() - 1) / 3 + 1;
    else if (code == QLatin1String("m")) r = day.month();
    else if (code == QLatin1String("y")) r = day.dayOfYear();
    else if (code == QLatin1String("d")) r = day.day();
    else if (code == QLatin1String("w")) r = day.dayOfWeek() % 7 + 1;
    else if (code == QLatin1String("ww")) r = (day.dayOfYear() + QDate(day.year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1;
    else if (code == QLatin1String("h")) r = d.time().hour();
    else if (code == QLatin1String("n")) r = d.time().minute();
    else if (code == QLatin1String("s")) r = d.time().second();
    else return sqlite3_result_null(ctx);
    sqlite3_result_int(ctx, r);
}

// ost_datevalue(text): the day of a date text, at midnight.
void dateValue(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    const QDateTime d = dateArg(argv[0]);
    resultDate(ctx, d.isValid() ? QDateTime(d.date(), QTime(0, 0), Qt::UTC) : QDateTime());
}

// ost_right(text, n): the last n characters, as Access Right.
void right(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    // A negative count is raised to 0 and gives an empty text, because QString::right returns the
    // whole text for a negative number.
    resultText(ctx, textArg(argv[0]).right(qMax<qint64>(0, std::llround(sqlite3_value_double(argv[1])))));
}

bool numberText(sqlite3_value* v, double* out) {
    // The whole trimmed text must be a number: "12" passes, "12a" does not.
    bool ok = false;
    *out = textArg(v).trimmed().toDouble(&ok);
    return ok;
}

// ost_plus(a, b): "+" as Access means it for the values at hand: numbers
// add, texts join, a date text and a number add days; Null gives Null.
void plus(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
    // Both types are read before any value is fetched, since fetching may convert the value.
    const int ta = sqlite3_value_type(argv[0]), tb = sqlite3_value_type(argv[1]);
    const bool na = ta == SQLITE_INTEGER || ta == SQLITE_FLOAT, nb = tb == SQLITE_INTEGER || tb == SQLITE_FLOAT;
    if (ta == SQLITE_INTEGER && tb == SQLITE_INTEGER) {
        sqlite3_int64 r;
        // When the integer sum overflows, control falls through to the next test and the sum is
        // made in floating point.
        if (!__builtin_add_overflow(sqlite3_value_int64(argv[0]), sqlite3_value_int64(argv[1]), &r))
            return sqlite3_result_int64(ctx, r);
    }
    if (na && nb) return sqlite3_result_double(ctx, sqlite3_value_double(argv[0]) + sqlite3_value_double(argv[1]));
    // Two texts join even when both look like numbers: '1' and '2' give '12'.
    if (ta == SQLITE_TEXT && tb == SQLITE_TEXT) return resultText(ctx, textArg(argv[0]) + textArg(argv[1]));
    // One side is a number and the other a text; a blob on either side ends in the error below.
    if (na != nb && (ta == SQLITE_TEXT || tb == SQLITE_TEXT)) {
        sqlite3_value* text = na ? argv[1] : argv[0];
        sqlite3_value* number = na ? argv[0] : argv[1];
        // The date reading comes first, so the text is tried as a number only when it is not a
        // date. The number counts days, and its fraction is a time of day: 0.5 adds 43200 seconds,
        // or 12 hours.
        const QDateTime d = dateArg(text);
        if (d.isValid())
            return resultDate(ctx, d.addSecs(qint64(std::llround(sqlite3_value_double(number) * 86400.0))));
        double v;
        if (numberText(text, &v)) {
            const double sum = v + sqlite3_value_double(number);
            // The sum stays an integer only when both parts are whole and the number was stored as
            // one: '5' + 2 gives 7, '5' + 2.0 gives 7.0. The limit of 9e15 lies below 2^53, up to
            // which a double holds every whole number exactly.
            if (sum == std::floor(sum) && std::fabs(sum) < 9e15 && sqlite3_value_type(number) == SQLITE_INTEGER &&
                v == std::floor(v))
                return sqlite3_result_int64(ctx, sqlite3_int64(sum));
            return sqlite3_result_double(ctx, sum);
        }
    }
    sqlite3_result_error(ctx, "type mismatch in +", -1);
}

}  // namespace

void InstallSqliteFunctions(void* sqlite3Handle) {
    // The cast checks nothing, so the caller must pass a real sqlite3 connection. Registration
    // holds for that connection alone and has to be repeated for another one.
    auto* db = static_cast<sqlite3*>(sqlite3Handle);
    if (!db) return;
    struct Fn { const char* name; int args; void (*fn)(sqlite3_context*, int, sqlite3_value**); };
    // Names and argument counts must match the calls that the translator writes; SQLite refuses a
    // call with another count when it prepares the statement.
    static const Fn fns[] = {{"ost_dateadd", 3, dateAdd},   {"ost_datediff", 3, dateDiff},
                             {"ost_datepart", 2, datePart}, {"ost_datevalue", 1, dateValue},
                             {"ost_plus", 2, plus},         {"ost_right", 2, right}};
    // SQLITE_DETERMINISTIC promises the same result for the same arguments, and SQLite may then
    // reuse a result. A function that reads the clock must not be added to this table.
    for (const Fn& f : fns)
        sqlite3_create_function_v2(db, f.name, f.args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f.fn, nullptr,
                                   nullptr, nullptr);
}

}  // namespace SqlDialect
