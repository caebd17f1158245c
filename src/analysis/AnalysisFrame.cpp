/*
 * Builds the SQL pieces the analyses share and runs their statements in one transaction. The free
 * functions and GoodsKey only return text, which the caller joins into statements and hands to an
 * AnalysisRun. The run opens its transaction when constructed, remembers the first failure in ok_
 * so that later writes do nothing, and commits only in Finish. Work tables are prepared through
 * the same run, so a table that cannot be made fails the whole analysis.
 */
#include "analysis/AnalysisFrame.h"

#include "core/DbCopy.h"
#include "core/mdlFile.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QSet>

namespace mdlRpt {

QString NormaliseCondition(const QString& condition) {
    const QString text = condition.trimmed();
    if (text.isEmpty()) return {};
    // The fourth character decides whether "and" is a whole word: "AND Unit='x'" and
    // "and(Unit='x')" count as led by it, while a name such as "Android" gets " and " put in
    // front.
    const bool ledByAnd = text.left(3).compare(QLatin1String("and"), Qt::CaseInsensitive) == 0 &&
                          (text.size() == 3 || !text.at(3).isLetterOrNumber());
    return (ledByAnd ? QStringLiteral("  ") : QStringLiteral(" and ")) + text;
}

// Column names go into SQL unquoted, so a name outside the fixed list rejects the whole key.
// Accepted names take the list's own spelling and repeats are dropped: "clcode, Unit,unit" by
// warehouse gives CKName, CLCode, Unit. CLCode must be among them, and CKName comes in through the
// flag only, never through the list.
std::optional<GoodsKey> GoodsKey::Parse(const QString& keyList, bool byWarehouse, bool colourSize, bool batch) {
    static const QStringList allowed = {QStringLiteral("CLCode"), QStringLiteral("Unit"),   QStringLiteral("CLName"),
                                        QStringLiteral("XHType"), QStringLiteral("Color"),  QStringLiteral("SizeEx"),
                                        QStringLiteral("PiHao")};
    GoodsKey key;
    key.byWarehouse = byWarehouse;
    key.colourSize = colourSize;
    key.batch = batch;
    if (byWarehouse) key.columns << QStringLiteral("CKName");
    for (const QString& part : keyList.split(u',', Qt::SkipEmptyParts)) {
        const QString column = part.trimmed();
        const auto known = std::find_if(allowed.cbegin(), allowed.cend(), [&](const QString& a) {
            return a.compare(column, Qt::CaseInsensitive) == 0;
        });
        if (known == allowed.cend()) return std::nullopt;
        if (!key.columns.contains(*known)) key.columns << *known;
    }
    if (!key.columns.contains(QStringLiteral("CLCode"))) return std::nullopt;
    return key;
}

// The colour, size and batch flags widen the comparison without touching the columns: a key of
// CLCode alone with batch set gives "a.CLCode=b.CLCode and a.PiHao=b.PiHao". Plain equality never
// matches NULL, so both tables need empty texts in these columns, as Values writes them.
QString GoodsKey::Match() const {
    // Every column of the key, the name too: rows grouped apart by a name a
    // bill line spelt otherwise must not take each other's sums.
    QStringList compared = columns;
    if (colourSize)
        for (const QString c : {QStringLiteral("Color"), QStringLiteral("SizeEx")})
            if (!compared.contains(c)) compared << c;
    if (batch && !compared.contains(QStringLiteral("PiHao"))) compared << QStringLiteral("PiHao");
    QStringList parts;
    for (const QString& c : compared) parts << QStringLiteral("a.%1=b.%1").arg(c);
    return parts.join(QStringLiteral(" and "));
}

QString GoodsKey::Values(const QString& alias) const {
    const QString lead = alias.isEmpty() ? QString() : alias + u'.';
    QStringList parts;
    for (const QString& c : columns) parts << QStringLiteral("Coalesce(%1%2,'')").arg(lead, c);
    return parts.join(u',');
}

// Reorders a copy, leaving this key as it was. Moving index 0 relies on Parse having put CKName
// first.
QString GoodsKey::Grouped(const QString& alias) const {
    GoodsKey lastWarehouse = *this;
    if (byWarehouse) lastWarehouse.columns.move(0, lastWarehouse.columns.size() - 1);
    return lastWarehouse.Values(alias);
}

// Unlike in Values, the alias is required here: the dot is written even when it is empty.
QString GoodsKey::Selected(const QString& alias) const {
    QStringList parts;
    for (const QString& c : columns) parts << QStringLiteral("Coalesce(%1.%2,'') As %2").arg(alias, c);
    return parts.join(u',');
}

QString GoodsKey::Qualified(const QString& alias) const {
    QStringList parts;
    for (const QString& c : columns) parts << alias + u'.' + c;
    return parts.join(u',');
}

// Surrounding blanks are accepted, so " 2024 " gives 2024, while "0", "20.5" and an empty text
// give nothing.
std::optional<int> ParseYear(const QString& text) {
    bool ok = false;
    const int year = text.trimmed().toInt(&ok);
    if (!ok || year < 1 || year > 9999) return std::nullopt;
    return year;
}

QString SideOrderTypes(int sense) {
    return sense > 0 ? QStringLiteral("31,33,35,36") : QStringLiteral("41,42,44");
}

// The end day is exclusive: to take in all of 31 March, pass 1 April. A line whose EditFlag is
// NULL fails the comparison and is left out, like one at -1. The order types are pasted in as they
// are, so they must be a ready list such as SideOrderTypes returns.
QString LinesOfBills(const QDate& from, const QDate& before, const QString& orderTypes) {
    return QStringLiteral(" From JXC_IOCKCJB L Inner Join JXC_IOCK H On H.Code = L.BillCode Where L.EditFlag > -1 And "
                          "H.BillDate >= ") +
           Sql::Date(from) + QStringLiteral(" And H.BillDate < ") + Sql::Date(before) +
           (orderTypes.isEmpty() ? QString() : QStringLiteral(" And H.OrderType In (") + orderTypes + u')');
}

// Max keeps the subquery to one value when a currency is listed twice, and Coalesce covers both a
// missing row and a NULL rate. Pass the column with its table alias, since a bare name could be
// taken for a column of X inside the subquery.
QString BaseRate(const QString& moneyTypeColumn) {
    return QStringLiteral("Coalesce((Select Max(X.XS) From Sys_MoneyTran X Where X.Name = ") + moneyTypeColumn +
           QStringLiteral("), 1)");
}

// A bill in an unlisted currency finds no join row and so does not count, which agrees with the
// rate of 1 that BaseRate gives it. The type list is always written into the statement, so it may
// not be left empty as in LinesOfBills.
bool AnyOtherCurrency(AnalysisRun& run, const QDate& from, const QDate& before, const QString& orderTypes,
                      const QStringList& billTables) {
    QStringList tables;
    for (const QString& t : billTables)
        tables << QStringLiteral("Select 1 As Found From ") + t +
                      QStringLiteral(" H Inner Join Sys_MoneyTran X On X.Name = H.MoneyType Where X.XS <> 1 And "
                                     "H.BillDate >= ") +
                      Sql::Date(from) + QStringLiteral(" And H.BillDate < ") + Sql::Date(before) +
                      QStringLiteral(" And H.OrderType In (") + orderTypes + u')';
    const RecordsetPtr found =
        run.Open(QStringLiteral("Select Top 1 Found From (") + tables.join(QStringLiteral(" Union All ")) + QStringLiteral(") F"));
    // A null recordset means Open has already marked the run as failed, so the true returned then
    // leads to no further writes.
    return !found || !found->IsEOF();
}

// Grouping by name matters for the join: a currency listed twice would otherwise double every
// amount joined to it.
QString RateTable() { return QStringLiteral("(Select X.Name, Max(X.XS) As XS From Sys_MoneyTran X Group By X.Name)"); }

// Subqueries rather than joins, so a name shared by two customers or suppliers cannot multiply the
// bill's rows.
QString PartyGroups(const QString& bill) {
    return QStringLiteral("(Select Max(P.GroupID) From Pub_Customer P Where P.Name = %1.Customer) As CusGroupID, "
                          "(Select Max(P.GroupID) From Pub_Vender P Where P.Name = %1.Vender) As VenGroupID")
        .arg(bill);
}

// The condition is tested inside a subquery on v_cjStock, so it uses that view's column names
// whatever the caller's statement has joined. "1=1" gives the leading "and" something to follow.
QString LinesMeeting(const QString& idColumn, const QString& condition) {
    const QString kept = NormaliseCondition(condition);
    if (kept.isEmpty()) return {};
    return QStringLiteral(" And ") + idColumn + QStringLiteral(" In (Select C.ID From v_cjStock C Where 1=1") + kept + u')';
}

// Two levels are needed because a WHERE cannot name a column added in its own select list: the
// inner select adds the columns, the outer one filters on them. Without a condition neither the
// alias M nor the added columns are there.
QString RowsMeeting(const QString& source, const QString& added, const QString& condition) {
    const QString kept = NormaliseCondition(condition);
    if (kept.isEmpty()) return source;
    return QStringLiteral("(Select * From (Select Y.*") + (added.isEmpty() ? QString() : QStringLiteral(", ") + added) +
           QStringLiteral(" From ") + source + QStringLiteral(" Y) K Where 1=1") + kept + QStringLiteral(") M");
}

// The text begins with " From", ready to follow a select list, and bills of the given day itself
// are excluded.
QString StockViewBefore(const QDate& before) {
    return QStringLiteral(
               " From (Select L.ID, L.BillCode, L.CLCode, L.CLName, L.BarCode, L.Unit, L.XHType, L.Color, L.SizeEx, "
               "L.PiHao, L.CKName, L.IOType, L.Amount, L.Price, L.CJPrice, L.OriginPrice, L.CostPrice, L.SumP, L.SumCess, "
               "L.CusVal1, L.CusVal2, L.CusVal3, L.CusText1, L.CusText2, L.CusText3, L.EmpMan, L.YSFY, L.PinPai, L.FCode, "
               "L.PosCode, L.Remark, H.OrderType, H.OrderCaption, H.BillDate, H.Customer, H.Vender, H.CheckFlag, H.FlagE, "
               "H.BillMan, ") +
           PartyGroups(QStringLiteral("H")) +
           QStringLiteral(", (Select G.GroupID From Pub_CJB G Where G.Code = L.CLCode) As GroupID "
                          "From JXC_IOCKCJB L Inner Join JXC_IOCK H On H.Code = L.BillCode Where L.EditFlag > -1 And "
                          "H.BillDate < ") +
           Sql::Date(before) + QStringLiteral(") V");
}

// If the transaction cannot be opened, ok_ turns false and open_ stays false: the writes are
// skipped, and neither Finish nor the destructor rolls back.
AnalysisRun::AnalysisRun(DbLink& db, QString procedure, const QString& progressText)
    : db_(db), procedure_(std::move(procedure)), progress_(progressText, !progressText.isEmpty()) {
    open_ = db_.BeginTrans();
    if (!open_) fail(QStringLiteral("BeginTrans"), db_.LastErrorText());
}

// Covers a caller that returns early without Finish. After Finish open_ is false, so nothing is
// rolled back twice.
AnalysisRun::~AnalysisRun() {
    if (open_) db_.RollbackTrans();
}

// Returns false so that callers can write "step || fail(...)". It only marks and logs; the
// rollback waits for Finish or the destructor.
bool AnalysisRun::fail(const QString& sql, const QString& why) {
    ok_ = false;
    mdlFile::WriteErrLog("mdlRpt", procedure_, sql, why);
    return false;
}

bool AnalysisRun::Exec(const QString& sql) {
    if (!ok_) return false;
    return db_.ExecuteSql(sql, 600) || fail(sql, db_.LastErrorText());
}

bool AnalysisRun::ExecKeyed(const QString& sql) {
    if (!ok_) return false;
    return db_.ExecuteKeyed(sql, 600) || fail(sql, db_.LastErrorText());
}

// Set Local holds until the transaction ends, so it needs the run's open transaction and does not
// leak into later work on the connection. Other engines get the plain Exec.
bool AnalysisRun::ExecGrouped(const QString& sql) {
    if (db_.DbType == DbEngine::PostgreSQL && !Exec(QStringLiteral("Set Local work_mem = '64MB'"))) return false;
    return Exec(sql);
}

QString AnalysisRun::WorkTable(const QString& sharedTable, bool force, const QString& suffix) {
    if (!ok_) return {};
    const QString name = mdlSystem::CopyToUserTempTable(sharedTable, force, suffix);
    if (name.isEmpty()) fail(sharedTable + suffix, QStringLiteral("工作表无法建立"));
    return name;
}

QString AnalysisRun::EmptyWorkTable(const QString& sharedTable) {
    if (!ok_) return {};
    const QString own = mdlSystem::UserTempTableName(sharedTable, {});
    // The copies this process found in the shape of their shared tables, by
    // connection and set: each is checked once, and again after it failed.
    static QSet<QString> checked;
    const QString copy = db_.QtConnectionName() + u'|' + db_.DataSource + u'|' + db_.DatabaseName + u'|' + own;
    // Reads no rows, only the field names in order, lowered so that case does not matter. Column
    // types are not compared.
    const auto columns = [&](const QString& table) {
        const RecordsetPtr shape = db_.OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral(" Where 1=-1"));
        return shape ? shape->FieldNames().join(u',').toLower() : QString();
    };
    if (db_.DbType != DbEngine::SQLite && !checked.contains(copy) && db_.HasTable(own) && columns(own) == columns(sharedTable))
        checked.insert(copy);
    const bool kept = db_.DbType != DbEngine::SQLite && checked.contains(copy);
    // A copy made here is not entered in the checked set; the next call compares its columns and
    // enters it then.
    const QString table = kept ? own : WorkTable(sharedTable, false, {});
    // A server keeps every row a Delete took out until the table is
    // vacuumed, and each later run reads past them all (a hundred runs of
    // one warehouse's count left 1.16 million behind 10,000 rows): the
    // user's own copy is truncated instead, within the run's transaction,
    // when the last run left many rows. A few go by a Delete: a truncate
    // gives the table new storage, and the server then plans every
    // statement on it afresh (on a one-title ledger that took longer than
    // the run itself).
    const bool few = db_.DbType == DbEngine::SQLite || table.isEmpty() ||
                     db_.Scalar(QStringLiteral("Select 1 From ") + table + QStringLiteral(" Limit 1 Offset 999")).isNull();
    // Offset 999 asks for the 1000th row: 999 rows left behind are deleted, 1000 are truncated. An
    // empty table name means the run has failed, and Empty then returns false without touching the
    // database.
    const bool emptied = few ? Empty(table) : Exec(QStringLiteral("Truncate Table ") + table);
    if (emptied) return table;
    checked.remove(copy);
    return {};
}

bool AnalysisRun::Empty(const QString& table) {
    if (!ok_) return false;
    return mdlSystem::DBAdoDelTable(db_, table) || fail(QStringLiteral("Delete From ") + table, db_.LastErrorText());
}

// Columns Amount and SumP become "Amount=b.Amount,SumP=b.SumP"; the left side has no alias because
// PostgreSQL refuses one there. The match should find at most one source row for each target row,
// since with several the engine picks which one is used.
bool AnalysisRun::JoinedUpdate(const QString& target, const QString& source, const QStringList& columns,
                               const QString& match) {
    QStringList assignments;
    for (const QString& c : columns) assignments << c + QStringLiteral("=b.") + c;
    // Both engines take the target with its alias and the source in FROM;
    // naming the target again in FROM would update every row of it.
    return Exec(QStringLiteral("Update ") + target + QStringLiteral(" As a Set ") + assignments.join(u',') +
                QStringLiteral(" From ") + source + QStringLiteral(" As b Where ") + match);
}

// A failure text turns ok_ false first, so it leads to the rollback even when every statement
// held. A second call returns false, as open_ is already cleared.
bool AnalysisRun::Finish(const QString& failure) {
    if (!failure.isEmpty()) fail({}, failure);
    if (!open_) return false;
    open_ = false;
    if (ok_) return db_.CommitTrans() || fail(QStringLiteral("CommitTrans"), db_.LastErrorText());
    db_.RollbackTrans();
    return false;
}

// Does not look at ok_, so it still works after Finish. A failure at that point is logged and
// gives null, but cannot undo the commit.
RecordsetPtr AnalysisRun::Open(const QString& sql) {
    // The run's reads wait as long as its writes: one time limit, set once on a server.
    RecordsetPtr rs = db_.OpenRecordset(sql, 2, 3, 3, 600);
    if (!rs) fail(sql, db_.LastErrorText());
    return rs;
}

bool AnalysisRun::Read(const QString& sql, const std::function<void(const QSqlQuery&)>& each) {
    if (!ok_) return false;
    return db_.ReadForward(sql, each) || fail(sql, db_.LastErrorText());
}

// Like Open, it runs even when an earlier step failed, so the caller must check for null.
RecordsetPtr AnalysisRun::OpenReadOnly(const QString& sql) {
    RecordsetPtr rs = db_.OpenReadOnly(sql);
    if (!rs) fail(sql, db_.LastErrorText());
    return rs;
}

// When nothing comes back the run is already rolled back and the caller has only to return. With
// both inputs wrong, only the year is logged. The key is parsed with all flags off, so it has no
// warehouse and compares just the listed columns.
std::optional<YearAndKey> ReadYearAndKey(AnalysisRun& run, const QString& year, const QString& keyList) {
    const auto y = ParseYear(year);
    const auto key = GoodsKey::Parse(keyList, false, false, false);
    if (!y) run.Finish(QStringLiteral("年份无效：") + year);
    else if (!key) run.Finish(QStringLiteral("分组字段无效：") + keyList);
    else return YearAndKey{*y, *key};
    return std::nullopt;
}

}  // namespace mdlRpt
