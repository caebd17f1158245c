/*
 * Sums a source bill's follow-up lines again and stores the results in the source: executed
 * quantities per goods code, money returned or paid, and FlagF, which is 1 when no line has
 * quantity left. The sums are taken afresh from the stored lines, not added to the old value, so a
 * follow-up's lines must be written or deleted before these routines run. Quantities come first
 * and the flag after them, because the flag is read from the stored AmountExec. The public
 * functions pass a private worker to run, which carries it out in one transaction.
 */
#include "billstore/SourceBills.h"

#include "billstore/BillSteps.h"
#include "billstore/BillVersion.h"
#include "bills/clsFee.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlSysSetting.h"
#include "lookups/OrderTables.h"
#include "platform/db/SqlQuote.h"

#include <QDate>
#include <QSet>

namespace mdlJxc {
namespace {

using namespace BillStore;

QString header(int type) { return TableName(GetOrderTableName(type)); }
QString lines(int type) { return TableName(GetOrderDetailTableName(type)); }
// Lines with EditFlag -1 are held back and must not count. The condition is added only when gDBVer
// is above 10; below that the statement does not mention the column.
QString liveLines() { return gDBVer > 10 ? QStringLiteral(" And EditFlag>-1") : QString(); }
QString num(Money m) { return m.ToText(); }
// Names the goods, not a single line: if a bill has the goods on two lines, both are written with
// the same value. Callers therefore work through goodsCodes, one update per code.
QString goodsOf(const QString& code, const QString& goods) {
    return QStringLiteral(" Where BillCode =") + Sql::Text(code) + QStringLiteral(" And CLCode =") + Sql::Text(goods);
}
QString followUps(const QString& table, const QString& source, const QString& goods) {
    return QStringLiteral(" From ") + table + QStringLiteral(" Where RelBillCode =") + Sql::Text(source) +
           QStringLiteral(" And CLCode =") + Sql::Text(goods);
}
bool keepsNoExecution(int type) { return type == 4 || type == 7; }

// The goods codes of a bill's lines, each once, in line order.
QStringList goodsCodes(const RecordsetPtr& rs) {
    QStringList codes;
    QSet<QString> seen;
    // MoveFirst lets a caller pass a recordset it has already read to its end, as the return
    // branch of exec does. Afterwards the recordset stands at its end again.
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
        const QString code = rs->Value(QStringLiteral("CLCode")).toString();
        if (!seen.contains(code)) seen.insert(code), codes << code;
    }
    return codes;
}

// Sets FlagF from what is still open. With lines of 10 (10 executed) and 5 (3 executed), 2 are
// left and FlagF is 0; once both are used up it is 1. A bill without lines also gets 1, since the
// query finds nothing open. AmountExec must be current before this runs.
void flag(const QString& source, int type) {
    if (source.isEmpty() || keepsNoExecution(type)) return;
    const QString h = GetOrderTableName(type);
    if (h != QLatin1String("JXC_Order") && h != QLatin1String("JXC_IOCK")) return;
    const RecordsetPtr open = Open(QStringLiteral("Select ID From ") + lines(type) +
                                   QStringLiteral(" Where Amount-AmountExec>0 And BillCode =") + Sql::Text(source));
    Exec(QStringLiteral("Update ") + h + QStringLiteral(" Set FlagF=") + (open->IsEOF() ? u'1' : u'0') +
         QStringLiteral(" Where Code =") + Sql::Text(source));
}

// s is the source's number, q the follow-up's type and r the source's type. q chooses the branch;
// types not named fall through to the general sum at the end. followUp is read only for 4702 and
// 4704 and may be null for the others.
void exec(const QString& s, int q, int r, const clsOrder* followUp) {
    if (q == 33 || q == 42) {
        // Several bill types can share one line table, so the join to the header keeps the sum to
        // bills of type q.
        const Money returned = Sum(QStringLiteral("Select Sum(L.SumP) From ") + lines(q) + QStringLiteral(" L Inner Join ") +
                                   header(q) + QStringLiteral(" H On L.BillCode = H.Code Where L.RelBillCode=") +
                                   Sql::Text(s) + QStringLiteral(" And H.OrderType =") + Sql::Num(q));
        Exec(QStringLiteral("Update ") + header(r) + QStringLiteral(" Set YTMoney=") + num(returned) +
             QStringLiteral(" Where Code=") + Sql::Text(s));
        RaiseEditNo(header(r), s);  // a window's copy of the source would write the old amount back
        const RecordsetPtr rs = Open(QStringLiteral("Select * From ") + lines(r) + QStringLiteral(" Where BillCode=") +
                                     Sql::Text(s) + liveLines());
        // The bills the returned bill was made from, each with its first line's type.
        QList<std::pair<QString, int>> behind;
        QSet<QString> collected;
        for (; !rs->IsEOF(); rs->MoveNext()) {
            const QString rel = rs->ValueOr(QStringLiteral("RelBillCode")).toString();
            if (!rel.isEmpty() && !collected.contains(rel)) {
                collected.insert(rel);
                behind << std::pair{rel, rs->ValueOr(QStringLiteral("RelOrderType")).toInt()};
            }
        }
        for (const QString& goods : goodsCodes(rs)) {
            // A return counts with its whole Amount here, while the general sum below takes Amount
            // less AmountExec. The value stored now is what that sum later subtracts.
            const Money amount = Sum(QStringLiteral("Select Sum(Amount) As AmountExec") + followUps(lines(q), s, goods));
            Exec(QStringLiteral("Update ") + lines(r) + QStringLiteral(" Set AmountExec=") + num(amount) + goodsOf(s, goods));
        }
        // The returned bill is itself a follow-up of the bills behind it, so their executed
        // quantities shrink with the return. If 10 were delivered on an order and 3 came back, the
        // delivery line now has AmountExec 3 and the order gets 10 - 3 = 7. This must follow the
        // loop above, which stores the 3.
        if (gTHAutoCalcDD == 1)
            for (const auto& [rel, relType] : behind) {
                exec(rel, r, relType, followUp);
                flag(rel, relType);
            }
        return;
    }
    if (q == 51) {
        // Only these two source types take anything from a type 51 bill: 4702 gets the plain
        // Amount in LYAmount, 6 gets Amount less AmountExec in AmountExec.
        if (r != 4702 && r != 6) return;
        const RecordsetPtr rs = Open(QStringLiteral("Select * From ") + lines(r) + QStringLiteral(" Where BillCode=") + Sql::Text(s));
        for (const QString& goods : goodsCodes(rs)) {
            if (r == 4702) {
                const Money issued = Sum(QStringLiteral("Select Sum(Amount)") + followUps(QStringLiteral("JXC_IOCKCJB"), s, goods));
                Exec(QStringLiteral("Update SC_JGDetail Set  LYAmount=") + num(issued) + goodsOf(s, goods));
            } else {
                const Money executed = Sum(QStringLiteral("Select Sum(Amount-AmountExec) As AmountExecEx") + followUps(lines(q), s, goods));
                Exec(QStringLiteral("Update ") + lines(r) + QStringLiteral(" Set AmountExec=") + num(executed) + goodsOf(s, goods));
            }
        }
        return;
    }
    if (q == 4701 || q == 4703) return;
    if (q == 4702) {
        // followUp only decides whether to go on; the sum and the update both use s.
        if (!followUp || followUp->RelBillCode.isEmpty()) return;
        const Money planned = Sum(QStringLiteral("Select Sum(JGAmount) From SC_JGD Where RelBillCode=") + Sql::Text(s));
        Exec(QStringLiteral("Update SC_JHD Set YXDAmount=") + num(planned) + QStringLiteral(" Where Code=") + Sql::Text(s));
        return;
    }
    if (q == 4704) {
        if (!followUp) return;
        // The goods come from the follow-up's own stored lines, not from the source, so those
        // lines must already be written.
        const RecordsetPtr rs = Open(QStringLiteral("Select * From ") + lines(q) + QStringLiteral(" Where BillCode=") +
                                     Sql::Text(followUp->Code));
        for (const QString& product : goodsCodes(rs)) {
            const QString where = followUps(lines(q), s, product);
            // Both sums cover every line that names this source and product, including those of
            // earlier follow-ups, not just the lines of this one.
            const Money accepted = Sum(QStringLiteral("Select Sum(YSAmount)") + where);
            const Money rejected = Sum(QStringLiteral("Select Sum(FPAmount)") + where);
            Exec(QStringLiteral("Update SC_JGD Set SYAmount=") + num(accepted) + QStringLiteral(" ,FPAmount=") + num(rejected) +
                 QStringLiteral(" Where Code=") + Sql::Text(s));
            const RecordsetPtr bom = Open(QStringLiteral("Select B.Amount As BomAmount, B.Code As Code From SC_BOM B Where B.ParentCode=") +
                                          Sql::Text(product));
            if (bom->IsEOF()) return;
            for (; !bom->IsEOF(); bom->MoveNext()) {
                const Money k = Money::FromDouble(bom->Value(QStringLiteral("BomAmount")).toDouble());
                // The product's quantities are multiplied by each component's BomAmount. With 8
                // accepted, 2 rejected and a BomAmount of 3, the component gets SYAmount (8 + 2) *
                // 3 = 30 and FPAmount 2 * 3 = 6.
                Exec(QStringLiteral("Update SC_JGDetail Set SYAmount=") + num((accepted + rejected).Times(k)) +
                     QStringLiteral(",FPAmount=") + num(rejected.Times(k)) +
                     goodsOf(s, bom->Value(QStringLiteral("Code")).toString()));
            }
        }
        return;
    }
    const RecordsetPtr rs = Open(QStringLiteral("Select * From ") + lines(r) + QStringLiteral(" Where BillCode=") + Sql::Text(s));
    if (keepsNoExecution(r)) return;
    for (const QString& goods : goodsCodes(rs)) {
        // What a follow-up line had taken back does not count as executed: lines of 10 with
        // AmountExec 3 and of 5 with 0 give 12. Goods without a follow-up line are written too, so
        // deleting the last follow-up resets them.
        const Money executed = Sum(QStringLiteral("Select Sum(Amount-AmountExec) As AmountExecEx") + followUps(lines(q), s, goods));
        Exec(QStringLiteral("Update ") + lines(r) + QStringLiteral(" Set AmountExec=") + num(executed) + goodsOf(s, goods));
        if (r == 1)
            Exec(QStringLiteral("Update ") + lines(r) + QStringLiteral(" Set SJJHDate=") + Sql::Date(QDate::currentDate()) +
                 goodsOf(s, goods));
    }
}

// Recounts one goods code of the source named by the line. The sum is signed by IOType and stored
// without its sign: two lines of 6 and 4 with IOType -1 sum to -10 and store 10. A line with
// RelOrderType 0 changes nothing.
void byMtl(const clsOrder& followUp, const clsMtl& line) {
    if (line.RelOrderType == 0 || keepsNoExecution(line.RelOrderType)) return;
    const Money executed = Sum(QStringLiteral("Select Sum(Amount*IOType) As AmountExec") +
                               followUps(lines(followUp.OrderType()), line.RelBillCode, line.Code) + liveLines());
    Exec(QStringLiteral("Update ") + lines(line.RelOrderType) + QStringLiteral(" Set AmountExec = ") + num(executed.Abs()) +
         goodsOf(line.RelBillCode, line.Code));
}

void byFee(const QString& s, int p, int r, const QString& remark) {
    // p is the fee bill's type and r the source's. Only sources whose header is in JXC_IOCK have
    // their paid money summed; the remark step below does not depend on this.
    if (GetOrderTableName(r) == QLatin1String("JXC_IOCK")) {
        const QString from = QStringLiteral(" From ") + lines(p) + QStringLiteral(" Where RelBillCode = ") + Sql::Text(s) +
                             liveLines();
        // The sum from the stored lines, rounded to an amount's four places:
        // on SQLite inside the one kept statement that stores it; a server
        // plans a statement with a subquery at every call, so there it is
        // read by a kept select first.
        const QString value = Ado().DbType == DbEngine::PostgreSQL
                                  ? num(Sum(QStringLiteral("Select Sum(BCSFMoney)") + from))
                                  : QStringLiteral("(Select Round(Nz(Sum(BCSFMoney)), 4)") + from + u')';
        Exec(QStringLiteral("Update JXC_IOCK Set YSFMoney = ") + value + QStringLiteral(" Where Code = ") + Sql::Text(s));
        RaiseEditNo(QStringLiteral("JXC_IOCK"), s);  // a window's copy of the source would write the old amount back
    }
    // The remark goes to all lines of the source, in both columns, one statement each.
    if (p == 81 && gAutoCalcCMtlAmount != 0)
        for (const char* column : {"Remark", "Memos"})
            Exec(QStringLiteral("Update ") + lines(r) + QStringLiteral(" Set ") + QLatin1String(column) + u'=' +
                 Sql::Text(remark) + QStringLiteral(" Where BillCode=") + Sql::Text(s));
}

// A statement's share of the orders, within both engines' limits on the
// literals one statement binds.
constexpr int kOrdersPerStatement = 500;

// Each order line's executed quantity from the follow-up lines naming it
// (receipts of a purchase order, deliveries of a sales order), then each
// order's FlagF, set-based for the chosen orders of each kind.
void recount(const QStringList& orders) {
    // 1200 orders run as groups of 500, 500 and 200; an empty list runs no statement and succeeds.
    // The FlagF update holds the group's codes three times, so a full group puts 1500 literals
    // into it.
    for (qsizetype at = 0; at < orders.size(); at += kOrdersPerStatement) {
        QStringList quoted;
        for (const QString& code : orders.mid(at, kOrdersPerStatement)) quoted << Sql::Text(code);
        const QString chosen = QStringLiteral(" In (") + quoted.join(u',') + u')';
        for (const int type : {1, 2}) {
            const QString l = lines(type);
            // Type 1 orders are summed from the lines of type 31, type 2 orders from those of 41.
            // Nz turns the missing sum of goods without follow-up lines into 0.
            QString set = QStringLiteral("AmountExec = (Select Round(Nz(Sum(D.Amount-D.AmountExec)), 4) From ") +
                          lines(type == 1 ? 31 : 41) + QStringLiteral(" D Where D.RelBillCode = ") + l +
                          QStringLiteral(".BillCode And D.CLCode = ") + l + QStringLiteral(".CLCode)");
            if (type == 1) set += QStringLiteral(", SJJHDate = ") + Sql::Date(QDate::currentDate());
            Exec(QStringLiteral("Update ") + l + QStringLiteral(" Set ") + set +
                 QStringLiteral(" Where BillCode In (Select Code From ") + header(type) +
                 QStringLiteral(" Where OrderType = ") + Sql::Num(type) + QStringLiteral(" And Code") + chosen + u')');
        }
        // The orders with quantity left read once as a set, not per order;
        // only the orders whose flag changes are written.
        const QString flag = QStringLiteral("Case When Code In (Select BillCode From JXC_OrderCJB Where Amount-AmountExec>0 "
                                            "And BillCode") + chosen + QStringLiteral(") Then 0 Else 1 End");
        // Must come after both AmountExec updates, since the flag is worked out from their result.
        // Coalesce turns a Null FlagF into -1, which differs from 0 and 1, so an order never
        // flagged before is written as well.
        Exec(QStringLiteral("Update JXC_Order Set FlagF = ") + flag + QStringLiteral(" Where OrderType In (1, 2) And Code") +
             chosen + QStringLiteral(" And Coalesce(FlagF, -1) <> ") + flag);
    }
}

// work returns nothing and the wrapper reports true after it, so a worker can signal failure only
// by throwing.
bool run(const char* procedure, const QString& extra, QString* error, const std::function<void()>& work) {
    return InOneTransaction(procedure, extra, [&] {
        work();
        return true;
    }, error);
}

}  // namespace

// Leaves the source's own FlagF alone, so UpdateRelOrderFlag has to follow, as it does in
// WriteGoodsLines.
bool UpdateRelOrderExec(const QString& sourceCode, int followType, int sourceType, const clsOrder* followUp,
                        QString* error) {
    return run("UpdateRelOrderExec", QStringLiteral("cMtl"), error, [&] { exec(sourceCode, followType, sourceType, followUp); });
}

bool RecountOrdersExec(const QStringList& orderCodes, QString* error) {
    return run("RecountOrdersExec", QStringLiteral("cMtl"), error, [&] { recount(orderCodes); });
}

// Updates the quantity only; UpdateRelOrderInfo is the variant that sets the flag as well.
bool UpdateRelOrderByMtl(const clsOrder& followUp, const clsMtl& line, QString* error) {
    return run("UpdateRelOrderByMtl", QStringLiteral("cMtl"), error, [&] { byMtl(followUp, line); });
}

bool UpdateRelOrderFlag(const QString& sourceCode, int sourceType, QString* error) {
    return run("UpdateRelOrderFlag", QStringLiteral("cMtl"), error, [&] { flag(sourceCode, sourceType); });
}

bool UpdateRelOrderByFee(const QString& sourceCode, int feeType, int sourceType, const QString& remark, QString* error) {
    return run("UpdateRelOrderByFee", QStringLiteral("cOrder"), error, [&] { byFee(sourceCode, feeType, sourceType, remark); });
}

// Other follow-up types return true before a transaction is opened. For the listed types, the
// lines of all sources are handled in one transaction.
bool UpdateRelOrderInfo(const clsOrder& followUp, const QList<clsMtl>& lines, QString* error) {
    const int t = followUp.OrderType();
    if (t != 31 && t != 33 && t != 41 && t != 42 && t != 51) return true;
    return run("UpdateRelOrderInfo", QStringLiteral("cMtl"), error, [&] {
        for (const clsMtl& line : lines) {
            if (line.RelBillCode.isEmpty()) continue;
            byMtl(followUp, line);
            // Runs after byMtl for each line, so when several lines name one source, the pass for
            // the last of them sees all their quantities and leaves the final flag.
            flag(line.RelBillCode, line.RelOrderType);
        }
    });
}

// The fee counterpart, for types 71 and 81 only. It brings money up to date and does not touch
// FlagF.
bool UpdateRelOrderInfo(const clsOrder& followUp, const QList<clsFee>& lines, QString* error) {
    const int t = followUp.OrderType();
    if (t != 71 && t != 81) return true;
    return run("UpdateRelOrderInfo", QStringLiteral("cMtl"), error, [&] {
        for (const clsFee& line : lines)
            if (!line.RelBillCode.isEmpty()) byFee(line.RelBillCode, t, line.RelOrderType, QString());
    });
}

}  // namespace mdlJxc
