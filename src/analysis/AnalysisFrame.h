#pragma once
// What the computed reports share: the condition text joined to their
// statements, the user's work tables, and one run whose statements either all
// take effect or none (a failed one is logged and the run reports it).
#include "platform/db/Recordset.h"
#include "platform/ui/Progress.h"

#include <QString>
#include <QStringList>
#include <algorithm>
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
    QString Values() const;
    // The comparison of rows a and b of two work tables, grouped by Values,
    // on every column of the key.
    QString Match() const;
};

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
    // The user's work table for the shared one, made afresh where it is a
    // copy (see mdlSystem::CopyToUserTempTable); empty once the run failed.
    QString WorkTable(const QString& sharedTable, bool force, const QString& suffix);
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

private:
    bool fail(const QString& sql, const QString& why);

    DbLink& db_;
    QString procedure_;
    Ui::ProgressScope progress_;
    bool open_ = false;
    bool ok_ = true;
};

}  // namespace mdlRpt
