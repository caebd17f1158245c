#pragma once
// What the computed reports share: the condition text joined to their
// statements, the user's work tables, and one run whose statements either all
// take effect or none (a failed one is logged and the run reports it).
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

class DbLink;

namespace mdlRpt {

// The report window's extra condition ready to follow a WHERE clause: empty
// stays empty; otherwise trimmed and led by "  " when it already begins with
// the word and (any case), else by " and ". Letter case is kept: the quoted
// values inside (goods codes, warehouse names) must match as typed.
QString NormaliseCondition(const QString& condition);

// The goods key of a result row: the grouping columns the report window asks
// for, and the warehouse in front when the result is split by it.
struct GoodsKey {
    QStringList columns;      // CKName first when by warehouse
    bool byWarehouse = false;
    bool colourSize = false;
    bool batch = false;

    // The list as "CLCode,Unit,..." for select lists, GROUP BY and ORDER BY;
    // nothing when a column of the list is no goods key column.
    static std::optional<GoodsKey> Parse(const QString& keyList, bool byWarehouse, bool colourSize, bool batch);
    QString List() const { return columns.join(u','); }
    // The key columns of the lines with an empty text for a missing value:
    // grouped by these, a line without unit or type meets its own opening
    // row, and NULL and "" never make two rows of one key.
    // With an alias, the columns of that table ("L.CLCode").
    QString Values(const QString& alias = {}) const;
    // Values for GROUP BY with the warehouse last: a server sorts the lines
    // on these case-blind texts, and a warehouse first (mostly the same
    // one) is compared in full at every step.
    QString Grouped(const QString& alias) const;
    // Values for a select list, each under its column's own name
    // ("Coalesce(L.CLCode,'') As CLCode").
    QString Selected(const QString& alias) const;
    // The comparison of rows a and b of two work tables, grouped by Values,
    // on every column of the key.
    QString Match() const;
    // The list with each column led by "alias.", for statements that join
    // the lines to their bills.
    QString Qualified(const QString& alias) const;
};

// The progress text of the analyses of goods over a year or its periods.
inline const QString kGoodsAnalysisProgress = QStringLiteral("正在进行商品计算分析");

// A year box's text as a whole year: nothing when it is no whole number
// from 1 to 9999, so that only a number ever reaches SQL.
std::optional<int> ParseYear(const QString& text);

// The bill types of the purchase side (sense 1: receipts, returns, cash
// purchases) or of the sales side (sense -1: issues, returns, cash sales)
// as a list for "In (...)".
QString SideOrderTypes(int sense);

// FROM and WHERE over the stock lines "L" joined to their bills "H" dated
// from the first day up to before the second; orderTypes, when not empty,
// narrows them to one side. Each line is read with its bill's date, whatever
// date the line itself carries.
QString LinesOfBills(const QDate& from, const QDate& before, const QString& orderTypes);

// The rate into the base currency of the currency named by the column (a
// bill's or line's MoneyType) from Sys_MoneyTran, 1 for a currency the set
// does not list: an SQL expression to multiply an amount or price with.
QString BaseRate(const QString& moneyTypeColumn);
// The same rates as a table to join by currency ("Name", "XS"): one row per
// currency the set lists, so that sums by currency meet their rate once
// each; a currency it does not list finds no row (Coalesce(XS,1)).
QString RateTable();

// The groups of the customer and the supplier a bill (its alias) names, as
// the columns CusGroupID and VenGroupID of a select list; a name two records
// share takes the higher group.
QString PartyGroups(const QString& bill);

// The window's condition on the stock lines of an analysis: " And <id> In
// (...)" keeping the lines of v_cjStock that meet it (their goods and
// warehouse, their bill's parties and maker, the groups of the goods and of
// the parties), or nothing without a condition. idColumn names the line's ID
// in the caller's statement ("L.ID").
QString LinesMeeting(const QString& idColumn, const QString& condition);

// The rows of a table or view (its columns, with the added ones written over
// its alias Y) that the window's condition keeps, as a table expression M
// for a FROM; the source itself without a condition.
QString RowsMeeting(const QString& source, const QString& added, const QString& condition);

// " From (...) V": the rows of the stock view v_cjkc, its columns under its
// names, with the bill's maker (BillMan), the goods' group (GroupID) and the
// parties' groups (PartyGroups), for the bills dated before the day only. The bills are picked by
// their date and their lines joined by bill number, where the view looks up
// the bill of each line of every date.
QString StockViewBefore(const QDate& before);

// One run of an analysis on the account set: the progress display while it
// lives, one transaction over its statements. After the first failure the
// remaining statements are skipped; Finish then rolls the run back and says
// so, and the log names the module, the analysis and the failed statement.
class AnalysisRun {
public:
    AnalysisRun(DbLink& db, QString procedure, const QString& progressText);
    ~AnalysisRun();
    AnalysisRun(const AnalysisRun&) = delete;
    AnalysisRun& operator=(const AnalysisRun&) = delete;

    DbLink& Db() { return db_; }
    bool Ok() const { return ok_; }
    // A statement in the Access form; false once the run has failed.
    bool Exec(const QString& sql);
    // Exec for a statement whose literals select by a key (see DbLink::ExecuteKeyed).
    bool ExecKeyed(const QString& sql);
    // Exec for an insert of many groups summed from the lines. A server
    // given its default working memory sorts them on disk, lowering each
    // case-blind text at every comparison; with room to hash the groups it
    // reads the lines once. The room lasts until the run ends.
    bool ExecGrouped(const QString& sql);
    // The user's work table for the shared one, made afresh where it is a
    // copy (see mdlSystem::CopyToUserTempTable); empty once the run failed.
    QString WorkTable(const QString& sharedTable, bool force, const QString& suffix);
    // The user's work table as WorkTable gives it, emptied; a copy that has
    // the shared table's columns (checked at its first use in the process)
    // is kept from the last run and only emptied, not made again. Empty once
    // the run failed.
    QString EmptyWorkTable(const QString& sharedTable);
    // Every row of the table out.
    bool Empty(const QString& table);
    // An update of the target's rows that match a row of the source
    // ("a" and "b"), written so that each engine changes only those rows.
    bool JoinedUpdate(const QString& target, const QString& source, const QStringList& columns, const QString& match);
    // Ends the run: commits when every step held, else rolls back. A failure
    // text, when not empty, is logged once more (a step of the caller's own).
    bool Finish(const QString& failure = {});
    // Opens a query of the run (after Finish: the result to show).
    RecordsetPtr Open(const QString& sql);
    // A query of the run read forward, each row handed on as read (see
    // DbLink::ReadForward); false once the run has failed.
    bool Read(const QString& sql, const std::function<void(const QSqlQuery&)>& each);
    // Opens a query the user stored: read-only, inside the run.
    RecordsetPtr OpenReadOnly(const QString& sql);

private:
    bool fail(const QString& sql, const QString& why);

    DbLink& db_;
    QString procedure_;
    Ui::ProgressScope progress_;
    bool open_ = false;
    bool ok_ = true;
};

// Whether a bill of the tables, of one of the types and dated from `from` up
// to `before`, is in a currency whose rate is not 1: only then must its
// prices be converted (one indexed look at the bills; the shop's own
// currency needs no rate per line). True when the look fails.
bool AnyOtherCurrency(AnalysisRun& run, const QDate& from, const QDate& before, const QString& orderTypes,
                      const QStringList& billTables);

// The year and the goods key of an analysis of one year; nothing once the
// run has been ended (and logged) for a year that is no whole number or a
// key list that is no goods key.
struct YearAndKey {
    int year;
    GoodsKey key;
};
std::optional<YearAndKey> ReadYearAndKey(AnalysisRun& run, const QString& year, const QString& keyList);

}  // namespace mdlRpt
