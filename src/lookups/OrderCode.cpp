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
namespace {

const QString kDeptMarker = QStringLiteral("[deptcode]");
const QString kProvisionalMark = QStringLiteral("~");

// "yyyy-M-d" or "yyyy/M/d", with or without a time after it.
QDate parseDate(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{4})[-/.](\\d{1,2})[-/.](\\d{1,2})(?:[ T].*)?$"));
    const auto m = form.match(text);
    return m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
}

struct Base {
    QString text;
    QString mask = QStringLiteral("000");
};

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

// The numbers a request continues: their first part, and the text the
// greatest given one is sought by (the prefix, and the four-digit year when
// the pattern writes one).
struct Series {
    Base base;
    QString search;
};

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

// The number shown and the next kAhead of its series, when the series
// writes it (its first part, then its counter as the mask writes it) and
// its greatest is sought among them; else none. A busy series has given the numbers after the one a window proposed
// to the saves that claimed theirs meanwhile, one after another.
constexpr int kAhead = 32;

QStringList numbersFrom(const QString& shown, const Series& series) {
    const Base& base = series.base;
    const QString tail = shown.mid(base.text.size());
    if (!shown.startsWith(base.text) || !shown.startsWith(series.search) || tail.isEmpty() || !std::all_of(tail.begin(), tail.end(), [](QChar ch) { return ch.isDigit(); }))
        return {};
    bool ok = false;
    int counter = tail.toInt(&ok);
    if (!ok || formatCounter(counter, base.mask) != tail || counter > std::numeric_limits<int>::max() - kAhead) return {};
    QStringList codes{shown};
    while (codes.size() <= kAhead) codes << base.text + formatCounter(++counter, base.mask);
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
// left out. With ifTaken, only when that number is taken: the read goes
// through every number of the year, which a number still free needs not.
QString greatestText(const OrderCodeRequest& r, const Series& series, const QString& ifTaken = {}) {
    const QString t = Sql::Name(r.Table), c = Sql::Name(r.Column);
    QString sql = QStringLiteral("Select Top 1 ") + c + QStringLiteral(" From ") + t + QStringLiteral(" Where ") + c +
                  QStringLiteral(" like ") + Sql::LikeText(series.search, {}) + QStringLiteral(" And ") + c +
                  QStringLiteral(" Not like ") + Sql::LikeText(kProvisionalMark, {});
    if (!ifTaken.isEmpty()) sql += QStringLiteral(" And Exists (") + takenText(r, ifTaken) + u')';
    return sql + QStringLiteral(" Order By Len(") + c + QStringLiteral(") Desc, ") + c + QStringLiteral(" Desc");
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

// The next count free numbers of the series, each above the greatest one
// given (the rows of greatestText). The next ones are tested together when
// one of them may be taken (typed by hand, or of another date): one more
// read, at most 500 numbers a query, those taken passed over.
QStringList freeAfter(DbLink& db, const OrderCodeRequest& r, const Series& series, const RecordsetPtr& greatestRows,
                      int count, bool* ok) {
    if (ok) *ok = true;
    const Base& base = series.base;
    double last = 0;
    const QString greatest = greatestRows->IsEOF() ? QString() : greatestRows->Value(0).toString();
    if (!greatest.isEmpty()) last = Vb::Val(greatest.size() > base.text.size() ? greatest.mid(base.text.size()) : greatest);
    constexpr int kMax = std::numeric_limits<int>::max();
    if (!(last >= std::numeric_limits<int>::min() && last <= kMax)) return failedList(ok, QStringLiteral("编号计数超出范围"));
    int counter = Vb::RoundToLong(last);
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

QStringList freeCodes(DbLink& db, OrderCodeRequest& r, int count, bool* ok) {
    const std::optional<Series> series = seriesOf(db, r, ok);
    if (!series) return {};
    const RecordsetPtr greatest = db.OpenRecordset(greatestText(r, *series));
    if (!greatest) return failedList(ok, db.LastErrorText());
    return freeAfter(db, r, *series, greatest, count, ok);
}

// A save's series and the reads that draw its numbers, behind the series'
// lock taken in the save's transaction: on a server the lock and the reads
// go in one round trip, as the save holds its stock balances meanwhile.
struct LockedSeries {
    Series series;
    QList<RecordsetPtr> reads;
};

std::optional<LockedSeries> lockedSeries(DbLink& db, OrderCodeRequest& r, const std::function<QStringList(const Series&)>& readsOf,
                                         bool* ok) {
    if (!db.InTransaction()) return failed(ok, QStringLiteral("编号须在保存的事务中取得")), std::nullopt;
    std::optional<Series> series = seriesOf(db, r, ok);
    if (!series) return std::nullopt;
    QStringList statements = readsOf(*series);
    const bool server = db.DbType == DbEngine::PostgreSQL;
    if (server) statements.prepend(SeriesLockText(r.Table, series->search));
    else if (!LockSeries(db, r.Table, series->search))
        return failed(ok, QStringLiteral("编号锁定失败：") + db.LastErrorText()), std::nullopt;
    QList<RecordsetPtr> rows = db.OpenInOneTrip(statements);
    if (rows.size() != statements.size()) return failed(ok, db.LastErrorText()), std::nullopt;
    if (server) rows.removeFirst();
    return LockedSeries{*series, rows};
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

QString ClaimOrderCode(DbLink& db, const QString& shown, OrderCodeRequest& r, bool* ok) {
    QStringList numbers;  // the one shown and those after it, tested together with the lock
    const std::optional<LockedSeries> locked = lockedSeries(db, r, [&](const Series& series) {
        numbers = numbersFrom(shown, series);
        if (!numbers.isEmpty()) return QStringList{takenAmongText(r, numbers)};
        QStringList reads;
        if (!shown.isEmpty()) reads << takenText(r, shown);
        return reads << greatestText(r, series, shown);
    }, ok);
    if (!locked) return {};
    RecordsetPtr greatest = locked->reads.last();
    if (!numbers.isEmpty()) {
        if (const QString free = freeFrom(numbers, locked->reads.first()); !free.isEmpty()) return free;
        if (!(greatest = db.OpenRecordset(greatestText(r, locked->series)))) return failed(ok, db.LastErrorText());
    } else if (!shown.isEmpty() && locked->reads.first()->IsEOF()) {
        return shown;
    }
    const QStringList codes = freeAfter(db, r, locked->series, greatest, 1, ok);
    return codes.isEmpty() ? QString() : codes.first();
}

QStringList ClaimOrderCodes(DbLink& db, OrderCodeRequest& r, int count, bool* ok) {
    const std::optional<LockedSeries> locked =
        lockedSeries(db, r, [&](const Series& series) { return QStringList{greatestText(r, series)}; }, ok);
    return locked ? freeAfter(db, r, locked->series, locked->reads.last(), count, ok) : QStringList();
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
