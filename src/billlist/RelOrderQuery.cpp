/*
 * Finds out which stored bills a new bill can be built from and writes the statements that read
 * them. ChooseSource turns the bill types and parties into a Source, which SourceSql reads to list
 * the bills and LineSql to read one bill's lines. FieldSql turns the filter slots into conditions
 * and FindSql puts a period before them; its result has no leading And, the form SourceSql expects
 * in its extra option. All of it is text building, with no database access and no state kept
 * between calls.
 */
#include "billlist/RelOrderQuery.h"

#include "platform/db/SqlQuote.h"

#include <QDateTime>
#include <QTime>

namespace RelOrderQuery {

namespace {

const QString kAnySlot = QStringLiteral("所有");

// A zero m means a single type. The brackets hold the Or together: without them, conditions joined
// by And would bind to just one of the two types.
QString types(int n, int m = 0) {
    if (!m) return QStringLiteral("(OrderType = ") + Sql::Num(n) + QStringLiteral(")");
    return QStringLiteral("(OrderType = ") + Sql::Num(n) + QStringLiteral(" Or OrderType = ") + Sql::Num(m) +
           QStringLiteral(")");
}

// Sets known, which SourceSql tests first; a bill type without a case in ChooseSource never gets
// here and so yields no statement.
Source source(const QString& table, const QString& condition, int sourceType) {
    Source s;
    s.known = true;
    s.table = table;
    s.condition = condition;
    s.sourceType = sourceType;
    return s;
}

}  // namespace

Source ChooseSource(int orderType, int relOrderType, const QString& vender, const QString& customer,
                    const QString& relTable) {
    const QString order = QStringLiteral("JXC_Order"), iock = QStringLiteral("JXC_IOCK");
    // The vender and customer texts end in And, so a type condition must follow them; the workshop
    // text is complete by itself.
    const QString v = QStringLiteral("Vender =") + Sql::Text(vender) + QStringLiteral("    And ");
    const QString k = QStringLiteral("Customer =") + Sql::Text(customer) + QStringLiteral("    And ");
    const QString workshop = QStringLiteral("SCCJ =") + Sql::Text(customer) + QStringLiteral(" ");
    Source s;
    switch (orderType) {
    case 1:
        // Types 2, 4 and 9 are offered whatever the vender, type 9 only once its approval status
        // is 办理审结. Any other choice falls back to the vender's own type 5 bills.
        if (relOrderType == 2 || relOrderType == 4) s = source(order, types(relOrderType), relOrderType);
        else if (relOrderType == 9)
            s = source(order, QStringLiteral("AuthStatus ='办理审结' And ") + types(9), 9);
        else s = source(order, v + types(5), 5);
        break;
    case 2: case 48: s = source(order, k + types(3), 3); break;
    case 4: case 7: s = source(order, types(7), 7); break;
    case 5: s = relOrderType == 0 ? source(order, types(7), 7) : source(order, types(4), 4); break;
    case 31: s = relOrderType == 4 ? source(order, types(4), 1) : source(order, v + types(1), 1); break;
    // Where two types are read, sourceType holds the first, here 31 for bills of type 31 or 36.
    case 33: s = source(iock, v + types(31, 36), 31); break;
    case 41: s = source(order, k + types(2), 2); break;
    case 42: s = source(iock, k + types(41, 44), 41); break;
    case 45: s = source(iock, k + types(43), 43); break;
    case 51:
        if (relOrderType == 6 || relOrderType == 11) s = source(order, types(relOrderType), relOrderType);
        else s = source(order, types(7), 7);
        break;
    case 71:
        if (relOrderType == 101) s = source(QStringLiteral("JXC_SQD"), types(101), 101);
        else {
            s = source(iock, v + types(31), 31);
            // The returned Source reports the type really used: a call with 71 and 0 comes back
            // with relOrderType 31.
            relOrderType = 31;
        }
        break;
    case 81: s = source(iock, k + types(41, 45), 41); break;
    case 101: s = source(iock, types(31), 31); break;
    case 4702:
        // No condition is given because SourceSql has a fixed statement for each of these two
        // tables.
        s = relOrderType == 4701 ? source(QStringLiteral("SC_JHD"), {}, 0) : source(QStringLiteral("JXC_OrderCJB"), {}, 0);
        break;
    case 4703: s = source(QStringLiteral("SC_YSD"), workshop, 0); break;
    case 4704: s = source(QStringLiteral("SC_JGD"), workshop, 0); break;
    case -1:
        // Here the caller names the table itself; with any other relOrderType, s stays as it was
        // created.
        if (relOrderType == -1) s = source(relTable, {}, 0);
        break;
    default: break;
    }
    s.relOrderType = relOrderType;
    // The line table's name is derived from the bill table's, so JXC_Order leads to JXC_OrderCJB.
    // LineSql gives no statement while lineTable is empty.
    if (s.table == order || s.table == iock) {
        s.lineTable = s.table + QStringLiteral("CJB");
        s.lineGridType = 120;
    } else if (s.table == QStringLiteral("JXC_SQD")) {
        s.lineTable = QStringLiteral("v_JXC_SQDetail");
        s.lineGridType = 37;
    }
    return s;
}

QString SourceSql(const Source& s, int orderType, const Options& options) {
    if (!s.known) return {};
    const QString t = Sql::Name(s.table);
    const QString& c = s.condition;
    QString q;
    QString order = QStringLiteral(" Order By ID");
    if (s.table == QStringLiteral("JXC_Order") || s.table == QStringLiteral("JXC_SQD")) {
        // The condition follows And directly, so it must not be empty for these tables.
        q = QStringLiteral("Select *  From ") + t + QStringLiteral(" Where FlagF=0 And ") + c;
    } else if (s.table == QStringLiteral("JXC_IOCK")) {
        // Types 33 and 42 list bills whatever is still open and leave YUSFK out of the sum. With a
        // total of 100, YSFMoney 60, YTMoney 10 and YUSFK 30 they show 30; for other types the
        // open amount is 0 and the bill is not listed.
        if (orderType == 33 || orderType == 42)
            q = QStringLiteral("Select * , (TotalPrice-YSFMoney-YTMoney) As  WSFMoney  From ") + t +
                QStringLiteral(" Where  FlagF=0 And ") + c;
        else
            q = QStringLiteral("Select * , (TotalPrice-YSFMoney-YTMoney-YUSFK) As  WSFMoney  From ") + t +
                QStringLiteral(" Where (TotalPrice-YSFMoney-YTMoney-YUSFK)>0 And FlagF=0 And ") + c;
    } else if (s.table == QStringLiteral("SC_JHD")) {
        q = QStringLiteral("Select * ,(JHAmount-YXDAmount) As BCAmount From SC_JHD Where (JHAmount-YXDAmount)>0 And FlagE=0");
    } else if (s.table == QStringLiteral("SC_YSD")) {
        // One row per acceptance line, the bill's columns first.
        q = QStringLiteral("Select C.*, D.* From SC_YSD As C Inner Join SC_YSDetail As D On D.BillCode=C.Code"
                           " Where C.FlagF=0 And ") + (c.isEmpty() ? QStringLiteral("1=1") : QStringLiteral("C.") + c);
        // Sorting by bill and then by line keeps the lines of one bill together.
        order = QStringLiteral(" Order By C.ID, D.ID");
    } else if (s.table == QStringLiteral("SC_JGD")) {
        q = QStringLiteral("Select *  From SC_JGD Where FlagF=0") + (c.isEmpty() ? QString() : QStringLiteral(" And ") + c);
    } else if (s.table == QStringLiteral("JXC_OrderCJB")) {
        // Each row is a bill line with its header's columns, listed while something remains:
        // Amount 10 and YXDAmount 4 give a BCAmount of 6.
        q = QStringLiteral("Select  C.*,M.OrderType,M.Code,M.OrderCaption,M.BillDate,M.Customer,M.CustomerCode, "
                           "Amount-YXDAmount As BCAmount From JXC_OrderCJB As C Inner Join JXC_Order  AS M On "
                           "C.BillCode=M.Code Where  OrderType = 2 And  (Amount-YXDAmount)>0");
        order = QStringLiteral(" Order By M.ID");
    } else {
        // The 1=1 gives the And parts added below a condition to follow.
        q = QStringLiteral("Select *  From ") + t + QStringLiteral(" Where 1=1");
    }
    // The extra text goes in as it stands, so it must be finished SQL without a leading And.
    if (!options.extra.isEmpty()) q += QStringLiteral(" And ") + options.extra;
    if (options.auditedOnly) q += QStringLiteral(" And CheckFlag>0 ");
    // For tables whose names do not start with JXC, the voided and bill maker options have no
    // effect.
    if (s.table.startsWith(QStringLiteral("JXC"))) {
        if (options.hideVoided) q += QStringLiteral(" And FlagE>-1 ");
        if (!options.billMan.isEmpty()) q += QStringLiteral(" And BillMan=") + Sql::Text(options.billMan);
    }
    return q + order;
}

QString LineSql(const Source& s, const QString& billCode) {
    if (s.lineTable.isEmpty()) return {};
    // Grid type 37 is read without the computed column; the other lines also get what is not yet
    // executed, Amount less AmountExec.
    if (s.lineGridType == 37)
        return QStringLiteral("Select *   From ") + s.lineTable + QStringLiteral(" Where BillCode=") + Sql::Text(billCode);
    return QStringLiteral("Select * ,Amount-AmountExec As UnAmountExec From ") + s.lineTable +
           QStringLiteral(" Where BillCode=") + Sql::Text(billCode);
}

// The first matching branch decides a slot, so their order matters: data-typed slots come before
// the special names, and those before the general text match. Data type 11 adds nothing. Each
// condition starts with And, and deptForced, which may be null, is reset before the loop.
QString FieldSql(const QList<Slot>& slotList, const FieldContext& context, bool* deptForced) {
    QString sql;
    if (deptForced) *deptForced = false;
    for (const Slot& slot : slotList) {
        if (!slot.visible || slot.text.isEmpty() || slot.text == kAnySlot) continue;
        const QString key = Sql::Name(slot.key);
        if (key.isEmpty()) continue;
        const QString lower = slot.key.toLower();
        const QString& v = slot.text;
        if (slot.dataType == 3 || slot.dataType == 5 || lower == QStringLiteral("groupid")) {
            // A typed value that matches no entry has no data and adds nothing.
            if (slot.itemData.isValid())
                sql += QStringLiteral(" And ") + key + QStringLiteral("=") + Sql::Num(slot.itemData.toDouble()) +
                       QStringLiteral("  ");
        } else if (slot.dataType == 11) {
        } else if (lower == QStringLiteral("barcode") && context.barcodeRanges) {
            // The barcode column itself is not tested; the typed code must lie between the row's
            // CusText1 and CusText2, both ends included.
            sql += QStringLiteral(" And CusText1<=") + Sql::Text(v) + QStringLiteral(" And  CusText2>=") + Sql::Text(v);
        } else if (lower == QStringLiteral("outdepartment")) {
            QString dept = v;
            // A user tied to a department gets that one whatever was typed: with own department A
            // and B typed, the condition looks for A and deptForced tells the caller.
            if (!context.ownDepartment.isEmpty() && v != context.ownDepartment) {
                dept = context.ownDepartment;
                if (deptForced) *deptForced = true;
            }
            sql += QStringLiteral(" And ") + key + QStringLiteral(" like ") + Sql::LikeText(dept) + QStringLiteral(" ");
        } else if (v.contains(u';')) {
            // "A;B" finds rows like either part, even when fuzzy is off, because this test comes
            // first. The brackets keep the Or apart from the other slots' conditions.
            QStringList group;
            for (const QString& part : v.split(u';'))
                group << key + QStringLiteral(" like ") + Sql::LikeText(part);
            sql += QStringLiteral(" And (") + group.join(QStringLiteral(" or  ")) + QStringLiteral(")");
        } else if (context.fuzzy) {
            sql += QStringLiteral(" And ") + key + QStringLiteral(" like ") + Sql::LikeText(v) + QStringLiteral(" ");
        } else {
            sql += QStringLiteral(" And ") + key + QStringLiteral("=") + Sql::Text(v) + QStringLiteral(" ");
        }
    }
    return sql;
}

QString FindSql(const QString& dateField, const QDate& start, const QDate& end, const QString& fieldSql) {
    const QString d = Sql::Name(dateField);
    // Without a usable date column the result is empty and the field conditions are dropped too.
    if (d.isEmpty()) return {};
    const QString dates = QStringLiteral(" ") + d + QStringLiteral(">= ") +
                          Sql::DateTime(QDateTime(start, QTime(0, 0, 0))) + QStringLiteral(" And ") + d +
                          QStringLiteral("<=") + Sql::DateTime(QDateTime(end, QTime(23, 59, 59))) + QStringLiteral(" ");
    const QString f = fieldSql.trimmed();
    if (f.isEmpty()) return dates;
    // FieldSql's text already begins with And, so a second one would break the statement; a bare
    // condition gets its And below.
    if (f.left(3).toLower() == QStringLiteral("and")) return dates + QStringLiteral("  ") + f;
    return dates + QStringLiteral(" And ") + f;
}

}  // namespace RelOrderQuery
