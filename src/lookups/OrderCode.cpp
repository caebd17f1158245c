#include "lookups/OrderCode.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "lookups/NumberingLock.h"
#include "lookups/OrderTables.h"
#include "lookups/RecordLookups.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

namespace mdlSystem {
// A series' parts are named beyond this file's own: the claim a save sends
// ahead (ClaimAhead, declared in the header) holds one.
namespace codeseries {

struct Base {
    QString text;
    QString mask = QStringLiteral("000");
};

// The numbers a request continues: their first part, and the text the
// greatest given one is sought by (the prefix, and the four-digit year when
// the pattern writes one).
struct Series {
    Base base;
    QString search;
};

}  // namespace codeseries
using codeseries::Base;
using codeseries::Series;

namespace {

const QString kDeptMarker = QStringLiteral("[deptcode]");
const QString kProvisionalMark = QStringLiteral("~");

// "yyyy-M-d" or "yyyy/M/d", with or without a time after it.
QDate parseDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?:[ T].*)?$"));
    const auto m = form.match(text);
    return m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
}

Base baseOf(const QString& prefix, const QString& pattern, const QDate& date) {
    const QString p = pattern.toLower();
    const QString ymd = date.toString(QStringLiteral("yyyyMMdd"));
    Base b;
    if (p == QLatin1String("yyyymmdd") || p.isEmpty())
        b.text = prefix + ymd;
    else if (p == QLatin1String("yyyymmdd_") || p == QLatin1String("yyyymmdd-") || p == QLatin1String("yyyymmdd-0000"))
        b.text = prefix + ymd + u'-';
    else if (p == QLatin1String("_yyyymmdd_"))
        b.text = prefix + u'-' + ymd + u'-';
    else if (p == QLatin1String("yymmdd"))
        b.text = prefix + date.toString(QStringLiteral("yyMMdd"));
    else if (p == QLatin1String("yyyy0000"))
        b.text = prefix + date.toString(QStringLiteral("yyyy"));
    else if (p == QLatin1String("yyyymm0000") || p == QLatin1String("yyyymm-0000"))
        b.text = prefix + date.toString(QStringLiteral("yyyyMM"));
    else {
        b.text = prefix;
        if (Vb::ToDouble(pattern)) b.mask = pattern.trimmed();
    }
    return b;
}

// The counter written with the mask: its closing zeros are the least width,
// anything before them stands as it is ("0000" gives 0007, "1000" 1007).
QString formatCounter(int counter, const QString& mask) {
    int zeros = 0;
    while (zeros < mask.size() && mask[mask.size() - 1 - zeros] == u'0') ++zeros;
    return mask.left(mask.size() - zeros) + QStringLiteral("%1").arg(counter, zeros, 10, QLatin1Char('0'));
}

// Whether the value is in the column; nothing when the query fails.
std::optional<bool> exists(DbLink& db, const QString& table, const QString& value, const QString& column) {
    const QString t = Sql::Name(table), c = Sql::Name(column);
    if (t.isEmpty() || c.isEmpty()) return std::nullopt;
    const RecordsetPtr rs =
        db.OpenRecordset(QStringLiteral("Select * From ") + t + QStringLiteral(" Where ") + c + QStringLiteral(" =") + Sql::Text(value));
    if (!rs) return std::nullopt;
    return rs->RecordCount() > 0;
}

QString failed(bool* ok, const QString& why) {
    if (ok) *ok = false;
    mdlFile::WriteErrLog("mdlSystem", QStringLiteral("GetOrderCode"), {}, why);
    return {};
}
QStringList failedList(bool* ok, const QString& why) {
    failed(ok, why);
    return {};
}

}  // namespace

OrderCodeRequest OrderTypeRequest(int orderType, const QString& prefix, const QString& pattern,
                                  const QString& dateText) {
    OrderCodeRequest r;
    r.Column = QStringLiteral("Code");
    r.Table = mdlJxc::GetOrderTableName(orderType);
    r.Prefix = prefix;
    if (r.Prefix.toLower().contains(kDeptMarker)) r.Prefix.remove(kDeptMarker).remove(QStringLiteral("[DeptCode]"));
    r.Pattern = pattern;
    r.DateText = dateText;
    return r;
}

namespace {

std::optional<Series> seriesOf(DbLink& db, OrderCodeRequest& r, bool* ok) {
    if (ok) *ok = true;
    const auto refused = [ok](const QString& why) {
        failed(ok, why);
        return std::nullopt;
    };
    if (r.DateText.isEmpty()) r.DateText = QDate::currentDate().toString(Qt::ISODate);
    QString prefix = r.Prefix;
    // No department code is kept for bills: the group row's own code stands for the marker.
    if (prefix.toLower().contains(kDeptMarker))
        prefix = mdlJxc::GetValueByName(db, r.GroupId, r.GroupTable, QStringLiteral("Code")).toString();
    if (r.Column == QLatin1String("BarCode") && !Vb::ToDouble(prefix)) prefix.clear();
    if (!r.DateText.at(0).isDigit()) {
        int cut = 0;
        while (cut < 5 && cut < r.DateText.size() && !r.DateText.at(cut).isDigit()) ++cut;
        const QDate d = parseDate(r.DateText.mid(cut));
        if (!d.isValid()) return refused(QStringLiteral("日期不合法：") + r.DateText);
        r.DateText = d.toString(Qt::ISODate);
    }
    const QDate date = parseDate(r.DateText);
    if (!date.isValid()) return refused(QStringLiteral("日期不合法：") + r.DateText);
    if (Sql::Name(r.Table).isEmpty() || Sql::Name(r.Column).isEmpty())
        return refused(QStringLiteral("表名或字段名不合法：") + r.Table + u'.' + r.Column);
    return Series{baseOf(prefix, r.Pattern, date),
                  r.Pattern.contains(QLatin1String("yyyy")) ? prefix + date.toString(QStringLiteral("yyyy")) : prefix};
}

// The select of the number's row, there when it is taken.
QString takenText(const OrderCodeRequest& r, const QString& code) {
    const QString t = Sql::Name(r.Table), c = Sql::Name(r.Column);
    return QStringLiteral("Select ") + c + QStringLiteral(" From ") + t + QStringLiteral(" Where ") + c + QStringLiteral(" =") +
           Sql::Text(code);
}

// The select of those of the numbers that are taken.
QString takenAmongText(const OrderCodeRequest& r, const QStringList& codes) {
    const QString t = Sql::Name(r.Table), c = Sql::Name(r.Column);
    QStringList quoted;
    for (const QString& code : codes) quoted << Sql::Text(code);
    return QStringLiteral("Select ") + c + QStringLiteral(" From ") + t + QStringLiteral(" Where ") + c +
           QStringLiteral(" In (") + quoted.join(u',') + u')';
}

// The select of those of a run of numbers that are taken, the run ordered by
// its counter: when all are as long, their text order is their counter's,
// so one pass over the number's index between the first and the last finds
// them (with any other number that falls between, which the caller leaves
// out); else each is looked up.
QString takenOfRunText(const OrderCodeRequest& r, const QStringList& run) {
    const qsizetype length = run.first().size();
    if (!std::all_of(run.begin(), run.end(), [length](const QString& code) { return code.size() == length; }))
        return takenAmongText(r, run);
    const QString t = Sql::Name(r.Table), c = Sql::Name(r.Column);
    return QStringLiteral("Select ") + c + QStringLiteral(" From ") + t + QStringLiteral(" Where ") + c + QStringLiteral(" >= ") +
           Sql::Text(run.first()) + QStringLiteral(" And ") + c + QStringLiteral(" <= ") + Sql::Text(run.last());
}

// Whether the series writes the number: its first part, then its counter
// as the mask writes it (and its greatest is sought among such numbers).
std::optional<int> counterIn(const QString& code, const Series& series) {
    const Base& base = series.base;
    const QString tail = code.mid(base.text.size());
    if (!code.startsWith(base.text) || !code.startsWith(series.search) || tail.isEmpty() ||
        !std::all_of(tail.begin(), tail.end(), [](QChar ch) { return ch.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int counter = tail.toInt(&ok);
    if (!ok || formatCounter(counter, base.mask) != tail) return std::nullopt;
    return counter;
}

// The number shown and the next kAhead of its series, when the series
// writes it; else none. A busy series has given the numbers after the one a window proposed
// to the saves that claimed theirs meanwhile, one after another.
constexpr int kAhead = 32;

QStringList numbersFrom(const QString& shown, const Series& series) {
    std::optional<int> counter = counterIn(shown, series);
    if (!counter || *counter > std::numeric_limits<int>::max() - kAhead) return {};
    QStringList codes{shown};
    while (codes.size() <= kAhead) codes << series.base.text + formatCounter(++*counter, series.base.mask);
    return codes;
}

// Of the numbers from the one shown (numbersFrom) and those of them taken:
// the shown one when free, else the first after which all are free, which
// follows the greatest number given; none when the last one is taken too.
QString freeFrom(const QStringList& numbers, const RecordsetPtr& taken) {
    QSet<QString> used;
    for (; !taken->IsEOF(); taken->MoveNext()) used.insert(taken->Value(0).toString().toLower());
    if (!used.contains(numbers.first().toLower())) return numbers.first();
    qsizetype first = numbers.size();
    while (first > 1 && !used.contains(numbers[first - 1].toLower())) --first;
    return first < numbers.size() ? numbers[first] : QString();
}

// The select of the series' greatest number: the longest and the greatest
// of those, as past its mask the counter widens (999, 1000, 1001 …), so
// that text order alone would keep 999 the greatest. A series without a
// prefix matches every number, a save's own provisional one too, which is
// left out. It goes through every number of the year: the counter table
// below spares it.
QString greatestText(const OrderCodeRequest& r, const Series& series) {
    const QString t = Sql::Name(r.Table), c = Sql::Name(r.Column);
    return QStringLiteral("Select Top 1 ") + c + QStringLiteral(" From ") + t + QStringLiteral(" Where ") + c +
           QStringLiteral(" like ") + Sql::LikeText(series.search, {}) + QStringLiteral(" And ") + c +
           QStringLiteral(" Not like ") + Sql::LikeText(kProvisionalMark, {}) + QStringLiteral(" Order By Len(") + c +
           QStringLiteral(") Desc, ") + c + QStringLiteral(" Desc");
}

// Whether no number of the series can be the candidate: the greatest read
// by greatestText is shorter, or as long and below it with the candidate's
// own first part and only digits after that (where every collation orders
// the texts as their digits do).
bool beyondGreatest(const QString& candidate, const QString& greatest, const Series& series) {
    if (!candidate.startsWith(series.search)) return false;
    if (candidate.size() != greatest.size()) return candidate.size() > greatest.size();
    const QString& base = series.base.text;
    if (!greatest.startsWith(base)) return false;
    for (qsizetype i = base.size(); i < greatest.size(); ++i)
        if (!greatest[i].isDigit() || !candidate[i].isDigit()) return false;
    return candidate > greatest;
}

// The series' counter of the given number: its digits after the first part.
std::optional<int> counterOf(const QString& greatest, const Base& base) {
    const double last = greatest.isEmpty() ? 0 : Vb::Val(greatest.size() > base.text.size() ? greatest.mid(base.text.size()) : greatest);
    if (!(last >= std::numeric_limits<int>::min() && last <= std::numeric_limits<int>::max())) return std::nullopt;
    return Vb::RoundToLong(last);
}

// The next count free numbers of the series, each above the greatest one
// given (read by greatestText). The next ones are tested together when one
// of them may be taken (typed by hand, or of another date): one more read,
// at most 500 numbers a query, those taken passed over.
QStringList freeAfter(DbLink& db, const OrderCodeRequest& r, const Series& series, const QString& greatest, int count,
                      bool* ok) {
    if (ok) *ok = true;
    const Base& base = series.base;
    const std::optional<int> last = counterOf(greatest, base);
    if (!last) return failedList(ok, QStringLiteral("编号计数超出范围"));
    constexpr int kMax = std::numeric_limits<int>::max();
    int counter = *last;
    QStringList codes;
    constexpr int kPerQuery = 500;
    std::optional<bool> untested;
    while (codes.size() < count) {
        QStringList candidates;
        while (candidates.size() < std::min(count - int(codes.size()), kPerQuery)) {
            if (counter == kMax) return failedList(ok, QStringLiteral("编号计数超出范围"));
            candidates << base.text + formatCounter(++counter, base.mask);
        }
        // The candidates only grow: beyond the greatest once, always.
        if (!untested) untested = beyondGreatest(candidates.first(), greatest, series);
        QSet<QString> used;
        if (!*untested) {
            const RecordsetPtr taken = db.OpenRecordset(takenAmongText(r, candidates));
            if (!taken) return failedList(ok, db.LastErrorText());
            for (; !taken->IsEOF(); taken->MoveNext()) used.insert(taken->Value(0).toString());
        }
        for (const QString& candidate : candidates)
            if (!used.contains(candidate)) codes << candidate;
    }
    return codes;
}

// The series' greatest number read from its rows (greatestText).
std::optional<QString> readGreatest(DbLink& db, const OrderCodeRequest& r, const Series& series) {
    const RecordsetPtr rows = db.OpenRecordset(greatestText(r, series));
    if (!rows) return std::nullopt;
    return rows->IsEOF() ? QString() : rows->Value(0).toString();
}

// The counter table keeps the greatest number each series has claimed, so
// that a save and a window's proposal find it by one keyed read however many
// numbers the year holds. Its number is trusted only while it is still
// given (a deleted bill gives its number back, as before) and the one after
// it is free (a number stored some other way is met there); else the
// greatest is read from the rows and the counter set to it.
const QString kCounterTable = QStringLiteral("Sys_CodeSeries");

// The counter row's key as literals: the numbered column, then the series.
std::pair<QString, QString> counterKey(const OrderCodeRequest& r, const Series& series) {
    return {Sql::Text(Sql::Name(r.Table).toLower() + u'.' + Sql::Name(r.Column).toLower()), Sql::Text(series.search.toLower())};
}

QString counterWhere(const OrderCodeRequest& r, const Series& series, const QString& alias = {}) {
    const auto [column, search] = counterKey(r, series);
    return QStringLiteral(" Where ") + alias + QStringLiteral("CodeTable=") + column + QStringLiteral(" And ") + alias +
           QStringLiteral("Series=") + search;
}

// The counter's number, and that number again when a row still has it.
QString counterText(const OrderCodeRequest& r, const Series& series) {
    const QString t = Sql::Name(r.Table), c = Sql::Name(r.Column);
    return QStringLiteral("Select S.LastCode, T.") + c + QStringLiteral(" From ") + kCounterTable + QStringLiteral(" S Left Join ") +
           t + QStringLiteral(" T On T.") + c + QStringLiteral(" = S.LastCode") + counterWhere(r, series, QStringLiteral("S."));
}

// What the counter read (counterText) says.
struct Counter {
    bool row = false;     // the series has its counter row
    QString last;         // its number, when a row still has it
};

Counter counterFrom(const RecordsetPtr& rows) {
    Counter c;
    if (rows->IsEOF()) return c;
    c.row = true;
    if (!rows->Value(1).isNull()) c.last = rows->Value(0).toString();
    return c;
}

// Whether a comes after b in the series' order (the longer first, then by text).
bool isAfter(const QString& a, const QString& b) {
    return a.size() != b.size() ? a.size() > b.size() : a.compare(b, Qt::CaseInsensitive) > 0;
}

// The write that keeps the counter at code: raised only (a number typed
// below it leaves it), or set when the greatest was read.
QString counterWrite(const OrderCodeRequest& r, const Series& series, const Counter& counter, const QString& code, bool set) {
    if (!counter.row) {
        const auto [column, search] = counterKey(r, series);
        return QStringLiteral("Insert Into ") + kCounterTable + QStringLiteral(" (CodeTable, Series, LastCode) Values (") +
               column + u',' + search + u',' + Sql::Text(code) + u')';
    }
    QString sql = QStringLiteral("Update ") + kCounterTable + QStringLiteral(" Set LastCode=") + Sql::Text(code) + counterWhere(r, series);
    if (!set)
        sql += QStringLiteral(" And (Len(LastCode) < ") + Sql::Num(code.size()) + QStringLiteral(" Or (Len(LastCode) = ") +
               Sql::Num(code.size()) + QStringLiteral(" And LastCode < ") + Sql::Text(code) + QStringLiteral("))");
    return sql;
}

// On a server a claim of a number of the run shown (numbersFrom) is decided
// in the round trip that takes the series' lock: one statement finds which
// of the run are taken, draws the number as freeFrom does, raises the
// counter as a claim of such a number does (counterWrite) and runs the
// caller's writes with it. It draws none when the run has no free number or
// the series no counter row: the writes then leave the rows under the
// provisional number, and the claim goes on from the reads before it.
QString drawingText(const OrderCodeRequest& r, const Series& series, const QStringList& run, const ClaimWith& with) {
    QStringList rows;
    for (int i = 0; i < run.size(); ++i) rows << u'(' + Sql::Num(i) + u',' + Sql::Text(run[i]) + u')';
    const QString c = Sql::Name(r.Column), where = counterWhere(r, series);
    const QString drawn = QStringLiteral("(Select code From p)");
    QStringList parts{
        QStringLiteral("c (i, code) As (Values ") + rows.join(u',') + u')',
        QStringLiteral("t As (Select Max(c.i) As m, Max(Case When c.i = 0 Then 1 Else 0 End) As shown From (") +
            takenOfRunText(r, run) + QStringLiteral(") h Join c On Lower(h.") + c + QStringLiteral(") = Lower(c.code))"),
        QStringLiteral("p As (Select c.code From c, t Where c.i = Case When Coalesce(t.shown, 0) = 0 Then 0 Else t.m + 1 End"
                       " And Exists (Select 1 From ") + kCounterTable + where + QStringLiteral("))"),
        QStringLiteral("w0 As (Update ") + kCounterTable + QStringLiteral(" Set LastCode=") + drawn + where +
            QStringLiteral(" And (Len(LastCode) < Len(") + drawn + QStringLiteral(") Or (Len(LastCode) = Len(") + drawn +
            QStringLiteral(") And Lower(LastCode) < Lower(") + drawn + QStringLiteral("))))")};
    const QStringList writes = with.writes(QStringLiteral("Coalesce(") + drawn + u',' + Sql::Text(with.provisional) + u')');
    for (int i = 0; i < writes.size(); ++i) parts << QStringLiteral("w%1 As (").arg(i + 1) + writes[i] + u')';
    const QString ctes = QStringLiteral("With ") + parts.join(QStringLiteral(", "));
    if (!with.guarded) return ctes + QStringLiteral(" Select ") + drawn + QStringLiteral(" As Drawn");
    // Nothing drawn divides by zero: the statement, and the trip, fail.
    return ctes + QStringLiteral(" Select d.Drawn From (Select ") + drawn +
           QStringLiteral(" As Drawn) As d Where 1/(Case When d.Drawn Is Null Then 0 Else 1 End)=1");
}

// The statements of ReserveOrderCode, in one round trip. The first finds
// which of the run are taken, then walks the run one number at a time,
// testing each one that may be reserved (the shown one when free, those
// after the greatest taken) until one is reserved, so that no number is
// reserved but the one kept; it notes the number in the transaction. A
// statement sees what was committed when it began, and a save that took
// the number meanwhile may have let go of it since: the second statement,
// which begins after the reservation, keeps the number only when it is still
// free, and runs the caller's writes with it.
const QString kReservedSetting = QStringLiteral("'ostrel.reserved'");

QStringList reservingTexts(const OrderCodeRequest& r, const QStringList& run, const ClaimWith& with) {
    QStringList rows;
    for (int i = 0; i < run.size(); ++i) rows << u'(' + Sql::Num(i) + u',' + Sql::Text(run[i]) + u')';
    const QString c = Sql::Name(r.Column);
    const QString walk =
        QStringLiteral("With Recursive c (i, code) As (Values ") + rows.join(u',') + QStringLiteral("), ") +
        QStringLiteral("t As (Select Coalesce(Max(c.i), -1) As m, Max(Case When c.i = 0 Then 1 Else 0 End) As shown From (") +
        takenOfRunText(r, run) + QStringLiteral(") h Join c On Lower(h.") + c + QStringLiteral(") = Lower(c.code)), ") +
        QStringLiteral("v (i, code) As (Select -1, Cast(Null As Text) Union All Select c.i, Case When c.i > t.m Or (c.i = 0 And "
                       "Coalesce(t.shown, 0) = 0) Then Case When ") +
        NumberReservingText(r.Table, QStringLiteral("c.code")) +
        QStringLiteral(" Then c.code End End From v Join c On c.i = v.i + 1 Cross Join t Where v.code Is Null) Select set_config(") +
        kReservedSetting + QStringLiteral(", Coalesce((Select code From v Where code Is Not Null), ''), 1=1) As code");
    QStringList parts{QStringLiteral("n As (Select current_setting(") + kReservedSetting + QStringLiteral(") As code)"),
                      QStringLiteral("k As (Select n.code From n Where n.code <> '' And Not Exists (Select 1 From (") +
                          takenOfRunText(r, run) + QStringLiteral(") h Where Lower(h.") + c + QStringLiteral(") = Lower(n.code)))")};
    const QStringList writes = with.writes(QStringLiteral("Coalesce((Select code From k),") + Sql::Text(with.provisional) + u')');
    for (int i = 0; i < writes.size(); ++i) parts << QStringLiteral("w%1 As (").arg(i) + writes[i] + u')';
    return {walk, QStringLiteral("With ") + parts.join(QStringLiteral(", ")) + QStringLiteral(" Select code From k")};
}

// The number after the counter's when it is free; empty when the counter
// cannot say (no row, its number gone, the next taken).
std::optional<QString> nextOfCounter(DbLink& db, const OrderCodeRequest& r, const Series& series, const Counter& counter) {
    if (counter.last.isEmpty()) return QString();
    const std::optional<int> last = counterOf(counter.last, series.base);
    if (!last || *last == std::numeric_limits<int>::max()) return QString();
    const QString next = series.base.text + formatCounter(*last + 1, series.base.mask);
    const RecordsetPtr taken = db.OpenRecordset(takenText(r, next));
    if (!taken) return std::nullopt;
    return taken->IsEOF() ? next : QString();
}

QStringList freeCodes(DbLink& db, OrderCodeRequest& r, int count, bool* ok) {
    const std::optional<Series> series = seriesOf(db, r, ok);
    if (!series) return {};
    // A set whose upgrade has not made the counter table yet still gets its
    // proposal, from the rows.
    if (const RecordsetPtr counterRows = count == 1 ? db.OpenRecordset(counterText(r, *series)) : nullptr) {
        const std::optional<QString> next = nextOfCounter(db, r, *series, counterFrom(counterRows));
        if (!next) return failedList(ok, db.LastErrorText());
        if (!next->isEmpty()) return {*next};
    }
    const std::optional<QString> greatest = readGreatest(db, r, *series);
    if (!greatest) return failedList(ok, db.LastErrorText());
    return freeAfter(db, r, *series, *greatest, count, ok);
}

// The statements to run with the claimed numbers: the counter's write and
// the caller's; on a server as one statement (its parts bound and kept
// prepared), since each statement there is a round trip made while the
// series and the save's balances are held. With the commit, they go in its
// round trip.
bool runWrites(DbLink& db, const QStringList& writes, bool atCommit = false) {
    const auto run = [&](const QString& write) { return atCommit ? db.WriteAtCommit(write) : db.ExecuteKeyed(write); };
    if (db.DbType != DbEngine::PostgreSQL || writes.size() <= 1) {
        for (const QString& write : writes)
            if (!run(write)) return false;
        return true;
    }
    QString joined;
    for (int i = 0; i + 1 < writes.size(); ++i)
        joined += (i == 0 ? QStringLiteral("With ") : QStringLiteral(", ")) + QStringLiteral("w%1 As (").arg(i) + writes[i] + u')';
    return run(joined + u' ' + writes.last());
}

}  // namespace

// A save's series and the reads that draw its numbers behind the series'
// lock, sent ahead (DbLink::ReadAhead): on a server the lock and the reads
// go in one round trip, as the save holds its stock balances meanwhile.
struct ClaimAhead {
    QString table;
    Series series;
    QStringList numbers;  // the one shown and those after it, tested together with the lock
    bool server = false;  // the series' lock is the first of the reads
    bool draws = false;   // its one read draws the number (drawingText)
    std::shared_ptr<AheadReads> reads;
};

namespace {

std::shared_ptr<ClaimAhead> aheadOf(DbLink& db, OrderCodeRequest& r, const std::function<QStringList(ClaimAhead&)>& readsOf,
                                    bool* ok) {
    if (!db.InTransaction()) return failed(ok, QStringLiteral("编号须在保存的事务中取得")), nullptr;
    const std::optional<Series> series = seriesOf(db, r, ok);
    if (!series) return nullptr;
    auto ahead = std::make_shared<ClaimAhead>();
    ahead->table = r.Table;
    ahead->series = *series;
    ahead->server = db.DbType == DbEngine::PostgreSQL;
    QStringList statements = readsOf(*ahead);
    // The drawing statement comes at every save with other numbers: kept
    // prepared, it is planned once, not under the locks of every save.
    QList<bool> keyed(statements.size(), ahead->draws);
    if (ahead->server) {
        statements.prepend(SeriesLockText(r.Table, series->search));
        keyed.prepend(false);
    }
    ahead->reads = db.ReadAhead(statements, keyed);
    return ahead;
}

struct LockedSeries {
    Series series;
    QList<RecordsetPtr> reads;
};

// The series locked and its reads' rows; on a file the lock is taken now.
std::optional<LockedSeries> lockedFrom(DbLink& db, ClaimAhead& ahead, bool* ok) {
    if (!ahead.server && !LockSeries(db, ahead.table, ahead.series.search))
        return failed(ok, QStringLiteral("编号锁定失败：") + db.LastErrorText()), std::nullopt;
    QList<RecordsetPtr> rows = db.AheadRows(*ahead.reads);
    if (rows.size() != ahead.reads->statements.size()) return failed(ok, db.LastErrorText()), std::nullopt;
    if (ahead.server) rows.removeFirst();
    return LockedSeries{ahead.series, rows};
}

std::optional<LockedSeries> lockedSeries(DbLink& db, OrderCodeRequest& r, const std::function<QStringList(const Series&)>& readsOf,
                                         bool* ok) {
    const std::shared_ptr<ClaimAhead> ahead = aheadOf(db, r, [&](ClaimAhead& a) { return readsOf(a.series); }, ok);
    return ahead ? lockedFrom(db, *ahead, ok) : std::nullopt;
}

}  // namespace

QString ProvisionalOrderCode() { return kProvisionalMark + QUuid::createUuid().toString(QUuid::Id128); }

QString GetOrderCode(DbLink& db, OrderCodeRequest& r, bool* ok) {
    const QStringList codes = freeCodes(db, r, 1, ok);
    return codes.isEmpty() ? QString() : codes.first();
}

QString GetOrderCode(const QString& column, const QString& table, const QString& groupTable, int groupId,
                     const QString& prefix, const QString& pattern, QString& dateText, bool* ok) {
    if (!gDbAdo) return failed(ok, QStringLiteral("帐套未打开"));
    OrderCodeRequest r{column, table, groupTable, groupId, prefix, pattern, dateText};
    const QString code = GetOrderCode(*gDbAdo, r, ok);
    dateText = r.DateText;
    return code;
}

QString GetOrderCodeByType(int orderType, const QString& prefix, const QString& pattern, QString& dateText, bool* ok) {
    if (!gDbAdo) return failed(ok, QStringLiteral("帐套未打开"));
    OrderCodeRequest r = OrderTypeRequest(orderType, prefix, pattern, dateText);
    const QString code = GetOrderCode(*gDbAdo, r, ok);
    dateText = r.DateText;
    return code;
}

namespace {

// The reads a claim draws its number from: the counter, and which of the
// numbers from the one shown are taken.
QStringList claimReads(const OrderCodeRequest& r, const ClaimAhead& a, const QString& shown) {
    QStringList reads{counterText(r, a.series)};
    if (!a.numbers.isEmpty()) reads << takenOfRunText(r, a.numbers);
    else if (!shown.isEmpty()) reads << takenText(r, shown);
    return reads;
}

}  // namespace

std::shared_ptr<ClaimAhead> SendClaimAhead(DbLink& db, const QString& shown, OrderCodeRequest& r, bool* ok, const ClaimWith& with) {
    return aheadOf(db, r, [&](ClaimAhead& a) {
        a.numbers = numbersFrom(shown, a.series);
        if (with.shownOnly && !a.numbers.isEmpty()) a.numbers = QStringList{a.numbers.first()};
        a.draws = a.server && !a.numbers.isEmpty() && with.writes && !with.provisional.isEmpty();
        // A number drawn in the trip needs no other read there; the reads
        // follow only when it draws none.
        return a.draws ? QStringList{drawingText(r, a.series, a.numbers, with)} : claimReads(r, a, shown);
    }, ok);
}

bool DrawsInTrip(const ClaimAhead& ahead) { return ahead.draws; }

QString ReserveOrderCode(DbLink& db, const QString& shown, OrderCodeRequest& r, const ClaimWith& with, bool* ok) {
    if (ok) *ok = true;
    if (db.DbType != DbEngine::PostgreSQL || !db.InTransaction() || !with.writes || with.provisional.isEmpty()) return {};
    const std::optional<Series> series = seriesOf(db, r, ok);
    if (!series) return {};
    const QStringList run = numbersFrom(shown, *series);
    if (run.isEmpty()) return {};
    // Kept prepared: they come at every save with other numbers. A number
    // found taken after it was reserved is passed by the next walk, which
    // sees it taken.
    const QStringList statements = reservingTexts(r, run, with);
    for (int walk = 0; walk < kAhead; ++walk) {
        const QList<RecordsetPtr> rows = db.OpenInOneTrip(statements, 600, {true, true});
        if (rows.size() != 2) return failed(ok, db.LastErrorText());
        if (rows.first()->IsEOF() || rows.first()->Value(0).toString().isEmpty()) return {};
        if (!rows.last()->IsEOF()) return rows.last()->Value(0).toString();
    }
    return {};
}

QString ClaimOrderCode(DbLink& db, const QString& shown, OrderCodeRequest& r, bool* ok, const ClaimWith& with) {
    if (ok) *ok = true;
    const std::shared_ptr<ClaimAhead> ahead = with.ahead ? with.ahead : SendClaimAhead(db, shown, r, ok);
    if (!ahead) return {};
    std::optional<LockedSeries> locked = lockedFrom(db, *ahead, ok);
    if (!locked) return {};
    if (ahead->draws) {
        const RecordsetPtr drawn = locked->reads.takeLast();
        if (!drawn->IsEOF() && !drawn->Value(0).isNull() && !drawn->Value(0).toString().isEmpty()) return drawn->Value(0).toString();
        // None drawn: the claim goes on from its reads, behind the series' lock taken already.
        const QStringList reads = claimReads(r, *ahead, shown);
        locked->reads = db.OpenInOneTrip(reads);
        if (locked->reads.size() != reads.size()) return failed(ok, db.LastErrorText());
    }
    const QStringList& numbers = ahead->numbers;
    const Series& series = locked->series;
    const Counter counter = counterFrom(locked->reads.first());
    QString code;
    if (!numbers.isEmpty()) code = freeFrom(numbers, locked->reads.last());
    else if (!shown.isEmpty() && locked->reads.last()->IsEOF()) code = shown;
    if (code.isEmpty()) {
        const std::optional<QString> next = nextOfCounter(db, r, series, counter);
        if (!next) return failed(ok, db.LastErrorText());
        code = *next;
    }
    // Without a counter row, or with one that cannot say, the greatest is
    // read, and the counter starts from it or is set to it.
    QString greatest;
    const bool read = code.isEmpty() || !counter.row;
    if (read) {
        const std::optional<QString> found = readGreatest(db, r, series);
        if (!found) return failed(ok, db.LastErrorText());
        greatest = *found;
        if (code.isEmpty()) {
            const QStringList codes = freeAfter(db, r, series, greatest, 1, ok);
            if (codes.isEmpty()) return {};
            code = codes.first();
        }
    }
    // A number the series does not write (typed by hand) never becomes its counter.
    const bool ofSeries = counterIn(code, series).has_value();
    const QString kept = read && (!ofSeries || isAfter(greatest, code)) ? greatest : ofSeries ? code : QString();
    QStringList writes;
    if (!kept.isEmpty()) writes << counterWrite(r, series, counter, kept, read);
    if (with.writes) writes << with.writes(Sql::Text(code));
    return runWrites(db, writes, with.atCommit) ? code : failed(ok, db.LastErrorText());
}

QStringList ClaimOrderCodes(DbLink& db, OrderCodeRequest& r, int count, bool* ok) {
    const std::optional<LockedSeries> locked =
        lockedSeries(db, r, [&](const Series& series) { return QStringList{counterText(r, series), greatestText(r, series)}; }, ok);
    if (!locked) return {};
    const RecordsetPtr& greatestRows = locked->reads.last();
    const QString greatest = greatestRows->IsEOF() ? QString() : greatestRows->Value(0).toString();
    const QStringList codes = freeAfter(db, r, locked->series, greatest, count, ok);
    if (codes.isEmpty()) return {};
    const QString last = isAfter(greatest, codes.last()) ? greatest : codes.last();
    if (!runWrites(db, {counterWrite(r, locked->series, counterFrom(locked->reads.first()), last, true)}))
        return failedList(ok, db.LastErrorText());
    return codes;
}

bool IsExistRs(const QString& table, const QString& value, const QString& column) {
    const std::optional<bool> taken = gDbAdo ? exists(*gDbAdo, table, value, column) : std::nullopt;
    if (!taken) {
        mdlFile::WriteErrLog("mdlSystem", QStringLiteral("IsExistRs"), value,
                             gDbAdo ? gDbAdo->LastErrorText() : QStringLiteral("帐套未打开"));
        return false;
    }
    return *taken;
}

void UpdateOrderCodeFlag(int orderType, int step) {
    if (!gDbAdo) {
        mdlFile::WriteErrLog("mdlJXC", QStringLiteral("UpdateOrderCodeFlag"), {}, QStringLiteral("帐套未打开"));
        return;
    }
    // A set without the table refuses the statement; that changes nothing and is not reported.
    gDbAdo->ExecuteSql((step == 1 ? QStringLiteral("Update TP_OrderCode Set OrderNumber = OrderNumber+1 Where OrderNumber>0 And  OrderType =")
                                  : QStringLiteral("Update TP_OrderCode Set OrderNumber = OrderNumber-1  Where OrderNumber>0 And  OrderType =")) +
                       Sql::Num(orderType));
}

}  // namespace mdlSystem
