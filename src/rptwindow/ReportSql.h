#pragma once
// The SQL of a report run, built from what the report window shows but
// without the window: the condition of the report's panel and its
// condition fields, the user's group restriction on the report's table and
// the stored query rebuilt with them. Conditions come in the Access form
// (dates between "#"); on PostgreSQL they are turned into its quoted form
// here, the rest is left to the connection's translation.
#include <QDateTime>
#include <QString>
#include <functional>

class ControlItems;
class Recordset;

namespace ReportSql {

// What the report's condition panel holds at the run.
struct Panel {
    int sqlConType = -1;      // the panel, 0 to 6; any other value: no panel
    QString dateCode;         // the column the panel compares, as stored
    int isTip = 0;            // 1 for a reminder report
    int tipDays = 30;         // the reminder window in days
    QString dayTimeStart = QStringLiteral("00:00:00");
    QDateTime start, end;     // the panel's date pickers
    QString yearText;         // the panel's year box
    int period = 0;           // the chosen month or quarter; 0 when none is chosen
    QDate today;
    int engine = 0;           // DbEngine of the account set
};

// A date as the conditions write it: the day, with its time when that is
// not midnight ("yyyy-MM-dd" or "yyyy-MM-dd HH:mm:ss").
QString DateText(const QDateTime& value);
// The whole number of a year box; raises with a message for anything else.
int YearOf(const QString& yearText);

// The panel's condition followed by the field condition; empty for the
// month panel without a chosen month. On the quarter panel without a
// quarter, quarterUsed receives the quarter of today's month. Raises when
// the year box holds no whole number.
QString BuildConditionSql(const Panel& panel, const QString& fieldCondition, int* quarterUsed = nullptr);

// The condition fields' clauses (each beginning with " and "), like-matched
// with likeSwitch 1, and the unexecuted-quantity clause of the order
// reports 202, 218 and 310 when showUnExec is 1. Empty when anything fails.
QString GetFieldCondition(const ControlItems* items, const Recordset* rs, int likeSwitch, int showUnExec,
                          int anlyType);
// The text of the condition field XMName, or empty.
QString GetProjectName(const ControlItems* items);

// A stored query and what rebuilds it.
struct StoredQuery {
    QString sql;
    int gridType = 0;
    QString condition;        // BuildConditionSql's result
    QString sortOrder;        // " Order By ..." of the grid layout, or empty
    int mergeDeptGroup = 0;
    int engine = 0;
    // The group restriction of the table named after "from"; none when unset.
    std::function<QString(const QString& table)> dataPerm;
};

// The statement that runs: the stored text (its own letter case kept) with
// the condition and the group restriction joined into its Where part, the
// grid's sort order in place of its Order By, and on PostgreSQL now() and
// date() after a comma or a blank written as GetDate().
QString BuildQuerySql(const StoredQuery& query);
// The same statement in two parts, for reading it a page at a time: all
// before its Order By, and the Order By (" Order By ...", or empty), and
// the columns that tell its rows apart (empty for a grouped statement or a
// table whose rows have no known key) for paging by key.
struct QueryParts {
    QString body, orderBy;
    QStringList rowKey;
};
QueryParts BuildQueryParts(const StoredQuery& query);

}  // namespace ReportSql

namespace mdlRpt {

// The user's group restriction on a report's table: on the record tables
// that have groups GroupID In (...), on any other table or view the one of
// the parties and goods its rows name (ReportScope), or empty. Raises when
// the rights cannot be read.
QString GetDataPermSql(const QString& table);

}  // namespace mdlRpt
