/*
 * Builds the Select texts for a bill list and for the approval list; nothing here runs them.
 * ListSql puts the bill type and the period first and then adds SqlContent, whose conditions start
 * with " And " and so need a condition in front of them. The filter alone decides the text, so
 * equal filters give equal statements; RefreshListedBills relies on this when it compares a new
 * statement with the stored one.
 */
#include "billlist/ListQuery.h"

#include "platform/db/SqlQuote.h"

#include <QSet>
#include <QTime>

namespace BillListQuery {

namespace {

const QString kAnyMaker = QStringLiteral("所有");

// The name is lowered before the look-up, so InOutType matches inouttype; an entry added with
// capitals would never match.
bool isExactName(const QString& name) {
    static const QSet<QString> exact = {"fktpe",  "sktpe", "tktype",    "sfktimelimit", "agio",
                                        "cess",   "inouttype", "invoicetype", "zzcxtype"};
    return exact.contains(name.toLower());
}

// A value compared in full: a number as a number, anything else as text.
QString exactValue(const QVariant& value) {
    // Only the number test trims: " 12 " becomes the number 12, while " A1 " is compared as text
    // with its spaces.
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok ? Sql::Num(number) : Sql::Text(value.toString());
}

QString fieldCondition(const FilterField& field) {
    const QString column = Sql::Name(field.name);
    if (column.isEmpty()) return {};
    const bool exact = isExactName(field.name);
    if (field.kind == 0 && !field.text.isEmpty()) {
        return exact ? QStringLiteral(" And ") + column + QStringLiteral("= ") + exactValue(field.text)
                     : QStringLiteral(" And ") + column + QStringLiteral(" like ") + Sql::LikeText(field.text);
    }
    // A drop-down list is matched by its shown text, but a name in the exact set is compared with
    // the chosen entry's data and adds nothing when there is none.
    if (field.kind == 1 && !field.text.isEmpty()) {
        if (!exact) return QStringLiteral(" And ") + column + QStringLiteral(" like ") + Sql::LikeText(field.text);
        if (field.itemData.isValid()) return QStringLiteral(" And ") + column + QStringLiteral("= ") + exactValue(field.itemData);
    }
    return {};
}

// Both ends are included. The text has no leading And, so the caller must put Where or And before
// it.
QString dateRange(const QDate& start, const QDate& end) {
    // From midnight on, so that a bill stamped at 00:00:00 of the first day is listed.
    return QStringLiteral(" BillDate>=") + Sql::DateTime(QDateTime(start, QTime(0, 0, 0))) +
           QStringLiteral(" And BillDate<=") + Sql::DateTime(QDateTime(end, QTime(23, 59, 59)));
}

// What a goods bill still has open, as the receivables count it, for the
// lists that show it beside the stored figures.
QString openAmount(const QString& table) {
    const QString t = table.toUpper();
    return t == QStringLiteral("JXC_IOCK") || t == QStringLiteral("JXC_ORDER")
               ? QStringLiteral(", (TotalPrice-YSFMoney-YTMoney-YUSFK) As WSFMoney")
               : QString();
}

}  // namespace

// Breaks are removed anywhere in the text, not just at its end; spaces stay, and SqlContent trims
// the outer ones.
QString CleanBillCode(const QString& typed) {
    QString code = typed;
    code.remove(QChar(10));
    code.remove(QChar(13));
    return code;
}

QString SqlContent(const ListFilter& filter) {
    QString sql;
    if (filter.auditIndex == 1) sql += QStringLiteral(" And CheckFlag>0");
    if (filter.auditIndex == 2) sql += QStringLiteral(" And CheckFlag=0");
    if (!filter.billMan.isEmpty() && filter.billMan != kAnyMaker)
        sql += QStringLiteral(" And BillMan=") + Sql::Text(filter.billMan);
    // This stands beside the chosen maker's condition instead of replacing it. If the two names
    // differ, no bill meets both, so choosing another maker cannot widen a restricted user's list.
    if (!filter.ownBillsOf.isEmpty()) sql += QStringLiteral(" And BillMan=") + Sql::Text(filter.ownBillsOf);
    const QString code = CleanBillCode(filter.code).trimmed();
    if (!code.isEmpty()) sql += QStringLiteral(" And Code=") + Sql::Text(code);
    if (filter.table.toUpper() == QStringLiteral("JXC_IOCK") && filter.unpaidBox)
        sql += QStringLiteral(" And (TotalPrice-YSFMoney-YTMoney)>0");
    // The list shows either voided bills or the others, never both together.
    sql += filter.showVoided ? QStringLiteral(" And FlagE=-1") : QStringLiteral(" And FlagE>-1");
    if (filter.withFields)
        for (const FilterField& field : filter.fields) sql += fieldCondition(field);
    return sql;
}

QString ListSql(const ListFilter& filter) {
    // Bills named by number are found by their numbers: the type only checks
    // them (on SQLite its index would read every bill of the type and period).
    QString sql = QStringLiteral("Select *") + openAmount(filter.table) + QStringLiteral(" From ") +
                  Sql::Name(filter.table) +
                  (filter.codes.isEmpty() ? QStringLiteral(" Where OrderType=") : QStringLiteral(" Where +OrderType=")) +
                  Sql::Num(filter.orderType) + QStringLiteral(" And ") + dateRange(filter.start, filter.end) +
                  SqlContent(filter);
    // The numbers narrow the other conditions and do not replace them. A bill that no longer meets
    // the filter is therefore not returned, which is how RefreshListedBills knows which rows to
    // remove.
    if (!filter.codes.isEmpty()) {
        QStringList quoted;
        for (const QString& code : filter.codes) quoted << Sql::Text(code);
        sql += QStringLiteral(" And Code In (") + quoted.join(u',') + u')';
    }
    // Sorting by party keeps a party's rows adjacent; ListReceipts::Plan groups only neighbouring
    // rows, so scattered ones would end up in several new bills.
    if (filter.ordered) sql += QStringLiteral(" Order By CustomerCode, Customer,Vender, BillDate");
    return sql;
}

QString ApprovalSql(const QString& table, const QDate& start, const QDate& end) {
    return QStringLiteral("Select * From ") + Sql::Name(table) + QStringLiteral(" Where ") + dateRange(start, end) +
           QStringLiteral("  Order By BillDate Desc");
}

}  // namespace BillListQuery
