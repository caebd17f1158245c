#pragma once
// The bill list's query from what the window shows: the bill type, the date
// range, the audit state, the bill maker, the bill number, the voided and
// unpaid boxes and the filter fields. Every typed value reaches the text
// through the quoting helpers, so none can change the statement.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace BillListQuery {

// One filter field of the filter panel as it stands.
struct FilterField {
    QString name;       // the field code, a column of the listed table
    int kind = 0;       // 0 text box, 1 drop-down list, 2 date; others add nothing
    QString text;
    QVariant itemData;  // the chosen entry's data; invalid when none is chosen
};

struct ListFilter {
    int orderType = 0;
    QString table;       // header table or view listed
    QDate start, end;    // whole days: from the start's midnight to the end's 23:59:59
    int auditIndex = 0;  // 0 all, 1 audited, 2 not audited
    QString billMan;     // "" or "所有": any maker
    QString code;        // bill number as typed
    bool unpaidBox = false;  // the unpaid box is shown and ticked
    bool showVoided = false;
    QString ownBillsOf;  // the user's name when he may see only his own bills
    bool withFields = false;
    QList<FilterField> fields;
    bool ordered = false;  // the receivables and payables lists
    QStringList codes;     // only these bills (rows of the list read again); empty: every bill
};

// The bill number without the line breaks a paste brings.
QString CleanBillCode(const QString& typed);
// The conditions, each beginning with " And ".
QString SqlContent(const ListFilter& filter);
// The whole list statement.
QString ListSql(const ListFilter& filter);
// The approval list's statement over its table, newest first.
QString ApprovalSql(const QString& table, const QDate& start, const QDate& end);

}  // namespace BillListQuery
