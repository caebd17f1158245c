#include "billlist/ListReceipts.h"

#include "billfollow/PartyTotals.h"
#include "billstore/BillHeader.h"
#include "billstore/BillSteps.h"
#include "billstore/BillVersion.h"
#include "billstore/FeeLines.h"
#include "billstore/OrderInfo.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "lookups/NumberingLock.h"
#include "lookups/OrderCode.h"
#include "lookups/OrderTables.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QDateTime>
#include <QHash>

namespace ListReceipts {

namespace {

Money number(const QString& text) { return Money::FromText(text.trimmed()).value_or(Money()); }

QString cell(const Flex::FlexGrid& grid, int row, const QString& key) {
    const int col = grid.ColIndex(key);
    return col > 0 ? grid.TextMatrix(row, col) : QString();
}

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

}  // namespace

Kind KindOf(int msgId) {
    if (msgId == 1404) return {QStringLiteral("收款"), QStringLiteral("Customer"), 41, 81};
    return {QStringLiteral("付款"), QStringLiteral("Vender"), 31, 71};
}

Money Group::Total() const {
    Money sum;
    for (const ListRow& line : lines) sum += line.now;
    return sum;
}

QList<ListRow> RowsFromGrid(const Flex::FlexGrid& grid, const QString& partyKey) {
    QList<ListRow> rows;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
        rows.append({cell(grid, r, partyKey), cell(grid, r, QStringLiteral("Code")),
                     cell(grid, r, QStringLiteral("CustomerCode")), number(cell(grid, r, QStringLiteral("TotalPrice"))),
                     number(cell(grid, r, QStringLiteral("YSFMoney"))), number(cell(grid, r, QStringLiteral("WSFMoney"))),
                     number(cell(grid, r, QStringLiteral("BCSFMoney")))});
    }
    return rows;
}

QList<Group> Plan(const QList<ListRow>& rows) {
    QList<Group> groups;
    for (const ListRow& row : rows) {
        if (row.now == Money()) continue;
        const bool sameParty = !groups.isEmpty() && groups.last().party == row.party;
        if (row.now > Money() && !sameParty) groups.append({row.party, {}});
        else if (!sameParty) continue;  // a negative amount outside its party's run
        groups.last().lines.append(row);
    }
    return groups;
}

Money GrandTotal(const QList<Group>& groups) {
    Money sum;
    for (const Group& g : groups) sum += g.Total();
    return sum;
}

namespace {

// A source bill as stored now: its paid and open amounts, and where its
// whole row lies in the read, for a group's header to be copied from.
struct StoredBill {
    Money paid, open, total;
    bool voided = false;
    QString editMan;  // who wrote it last
    RecordsetPtr read;
    int position = 0;  // one-based, in read
};
using StoredBills = QHash<QString, StoredBill>;

// The codes as text literals, at most kCodesPerQuery to a statement.
QList<QStringList> literalChunks(const QStringList& codes) {
    constexpr int kCodesPerQuery = 500;
    QList<QStringList> chunks;
    for (int from = 0; from < codes.size(); from += kCodesPerQuery) {
        QStringList literals;
        for (const QString& code : codes.mid(from, kCodesPerQuery)) literals << Sql::Text(code);
        chunks << literals;
    }
    return chunks;
}

// Every source bill the groups name, read in one go under the lock of the
// new bills' numbering, so that a bill another workstation paid meanwhile
// shows as paid.
StoredBills storedBills(const Kind& kind, const QList<Group>& groups) {
    QStringList codes;
    for (const Group& group : groups)
        for (const ListRow& row : group.lines) codes << row.code;
    StoredBills bills;
    const QString table = BillStore::TableName(mdlJxc::GetOrderTableName(kind.sourceType));
    for (const QStringList& literals : literalChunks(codes)) {
        const RecordsetPtr rs = BillStore::Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Where Code In (") +
                                                literals.join(u',') + u')');
        for (int position = 1; !rs->IsEOF(); rs->MoveNext(), ++position) {
            const auto money = [&](const char* column) {
                return Money::FromDouble(rs->Value(QString::fromLatin1(column)).toDouble());
            };
            const Money paid = money("YSFMoney");
            bills.insert(rs->Value(QStringLiteral("Code")).toString(),
                         {paid, money("TotalPrice") - paid - money("YTMoney") - money("YUSFK"), money("TotalPrice"),
                          rs->Value(QStringLiteral("FlagE")).toInt() == -1, rs->ValueOr(QStringLiteral("EditMan")).toString(), rs,
                          position});
        }
    }
    return bills;
}

// The stored header of a group's source bill, which must be of the source type.
clsOrder sourceHeader(const StoredBill& stored, const QString& code, int sourceType) {
    Recordset& rs = *stored.read;
    rs.SetAbsolutePosition(stored.position);
    if (rs.Value(QStringLiteral("OrderType")).toInt() != sourceType) throw BillStore::StoreError(code);
    clsOrder bill;
    bill.Serial(true, rs);
    return bill;
}

// The group's lines as far as their bills are still open: an amount is cut
// to the bill's open amount, a bill paid in full (or gone) is left out and
// named in settled.
Group stillOpen(const Group& group, const StoredBills& stored, QStringList& settled) {
    Group due{group.party, {}};
    for (ListRow row : group.lines) {
        const auto bill = stored.constFind(row.code);
        // A bill voided or changed since the list was read is not paid from the list's figures.
        if (bill != stored.constEnd() && (bill->voided || (row.total != Money() && bill->total != row.total)))
            throw BillStore::StoreError(BillStore::StaleText(row.code, bill->editMan,
                                                             bill->voided ? QStringLiteral("作废") : QStringLiteral("修改")));
        const Money open = bill == stored.constEnd() ? Money() : bill->open;
        const bool sameSense = (row.now > Money() && open > Money()) || (row.now < Money() && open < Money());
        if (!sameSense) {
            settled << row.code;
            continue;
        }
        row.paid = bill->paid;
        row.open = open;
        if (row.now.Abs() > open.Abs()) row.now = open;
        due.lines.append(row);
    }
    return due;
}

// Lines a gone bill may have left under one of the new numbers.
void clearLines(const QString& lineTable, const QStringList& codes) {
    for (const QStringList& literals : literalChunks(codes))
        BillStore::Exec(QStringLiteral("Delete From ") + BillStore::TableName(lineTable) + QStringLiteral(" Where BillCode In (") +
                        literals.join(u',') + u')');
}

QList<mdlJxc::FeeRow> feeLines(const Kind& kind, const Group& group, const QString& relDate) {
    QList<mdlJxc::FeeRow> lines;
    for (const ListRow& row : group.lines) {
        mdlJxc::FeeRow fee;
        fee.Fee.RelBillCode = row.code;
        fee.Fee.RelBillDate = relDate;
        fee.Fee.RelOrderType = kind.sourceType;
        fee.Fee.RelTotalPrice = row.total;
        fee.Fee.YSFMoney = row.paid;
        fee.Fee.WSFMoney = row.open;
        fee.Fee.BCSFMoney = row.now;
        fee.Cells = {{QStringLiteral("RelBillCode"), row.code},
                     {QStringLiteral("RelBillDate"), relDate},
                     {QStringLiteral("RelTotalPrice"), row.total.ToText()},
                     {QStringLiteral("YSFMoney"), row.paid.ToText()},
                     {QStringLiteral("WSFMoney"), row.open.ToText()},
                     {QStringLiteral("BCSFMoney"), row.now.ToText()}};
        lines.append(fee);
    }
    return lines;
}

// The new bill of a group: the header copied from its first source bill,
// unaudited and open.
clsOrder newBill(const Kind& kind, const Group& group, const clsOrder& source, const QString& caption,
                 const QString& date, const QString& code) {
    const ListRow& first = group.lines.first();
    clsOrder bill = BillStore::NewBillFrom(source);
    bill.ID = 0;
    bill.BillDate = date;
    bill.BillMan = gUserName;
    (kind.newType == 81 ? bill.InAccount : bill.OutAccount) = QStringLiteral("现金");
    bill.CustomerCode = first.customerCode;
    bill.SetOrderType(kind.newType);
    bill.SKType = 0;
    bill.OrderCaption = caption;
    bill.OldCode = first.code;
    bill.Remark = QStringLiteral("直接生成[") + first.code + QStringLiteral("]");
    bill.TotalPrice = group.Total();
    bill.TotalSumHK = bill.TotalPrice;
    bill.RealSFMoney = bill.TotalPrice;
    bill.YSFMoney = bill.YTMoney = bill.YUSFK = Money();
    bill.CheckFlag = 0;
    bill.FlagE = bill.FlagF = bill.FlagY = 0;
    bill.AuthMan.clear();
    bill.AuthDate.clear();
    bill.AuthStatus.clear();
    bill.FlowID = 0;
    bill.HasRelOrder = true;
    bill.OperType = 2;
    bill.Code = code;
    return bill;
}

}  // namespace

Written Write(const Kind& kind, const QList<Group>& groups) {
    Written result;
    mdlJxc::OrderInfo info;
    mdlJxc::InitOrderInfo(kind.newType, info);
    const QString date = now();
    const QString lineTable = mdlJxc::GetOrderDetailTableName(kind.newType);
    QStringList written, settled;
    // One run is one act of the user: all its bills or none.
    const bool stored = BillStore::InOneTransaction("ProcBuildOrder", {}, [&] {
        mdlSystem::OrderCodeRequest request =
            mdlSystem::OrderTypeRequest(kind.newType, info.PreCode, info.Format, date);
        // The numbering locks first, in the order a bill's save takes them:
        // they serialise the runs and the bill window's saves of this type,
        // so the amounts read next are current and the ids drawn stay ours.
        bool ok = false;
        const QStringList codes = mdlSystem::ClaimOrderCodes(BillStore::Ado(), request, int(groups.size()), &ok);
        if (!ok) throw BillStore::StoreError(QStringLiteral("无法取得单据编号"));
        if (!mdlSystem::LockNumbering(BillStore::Ado(), lineTable)) throw BillStore::StoreError(BillStore::Ado().LastErrorText());
        const StoredBills sources = storedBills(kind, groups);
        clearLines(lineTable, codes);
        BillStore::NewHeaders headers(kind.newType);
        BillStore::NewFeeLines lines(lineTable);
        for (const Group& group : groups) {
            const Group due = stillOpen(group, sources, settled);
            if (due.lines.isEmpty()) continue;
            const QString& first = due.lines.first().code;
            const clsOrder source = sourceHeader(sources.value(first), first, kind.sourceType);
            clsOrder bill = newBill(kind, due, source, info.Caption, date, codes.at(written.size()));
            headers.Add(bill);
            const QString relDate = source.BillDate.isEmpty() ? bill.BillDate : source.BillDate;
            lines.Add(bill.Code, feeLines(kind, due, relDate), kind.newType);
            QString why;
            if (!mdlJxc::UpdateCrmInfoByOrder(bill, &why)) throw BillStore::StoreError(why);
            written << bill.Code;
        }
        return true;
    }, &result.error);
    if (stored) {
        result.codes = written;
        result.settled = settled;
    }
    return result;
}

QString CheckAmount(Money open, Money typed) {
    if (open <= Money()) return QStringLiteral("无未收付款金额不能收付！");
    if (typed > open) return QStringLiteral("收付款金额不能大于未收付金额，请重新输入！");
    return {};
}

}  // namespace ListReceipts
