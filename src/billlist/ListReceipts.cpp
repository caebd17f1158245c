#include "billlist/ListReceipts.h"

#include "billfollow/PartyTotals.h"
#include "billstore/BillActions.h"
#include "billstore/BillSteps.h"
#include "billstore/OrderInfo.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "lookups/OrderCode.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QDateTime>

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

QStringList Write(const Kind& kind, const QList<Group>& groups, QString* error) {
    QStringList written;
    mdlJxc::OrderInfo info;
    mdlJxc::InitOrderInfo(kind.newType, info);
    for (const Group& group : groups) {
        const ListRow& first = group.lines.first();
        clsOrder source;
        source.Code = first.code;
        RecordsetPtr rs;
        if (!mdlJxc::GetOrderInfo(source, kind.sourceType, rs)) {
            if (error && error->isEmpty()) *error = first.code;
            continue;
        }
        clsOrder bill = source.Clone();
        bill.ID = 0;
        bill.BillDate = now();
        bill.BillMan = gUserName;
        (kind.newType == 81 ? bill.InAccount : bill.OutAccount) = QStringLiteral("现金");
        bill.CustomerCode = first.customerCode;
        bill.SetOrderType(kind.newType);
        bill.SKType = 0;
        bill.OrderCaption = info.Caption;
        bill.OldCode = first.code;
        bill.Remark = QStringLiteral("直接生成[") + first.code + QStringLiteral("]");
        bill.TotalPrice = group.Total();
        bill.TotalSumHK = bill.TotalPrice;
        bill.RealSFMoney = bill.TotalPrice;
        bill.YSFMoney = bill.YTMoney = bill.YUSFK = Money();
        // A new money bill: not audited, not voided, not settled.
        bill.CheckFlag = 0;
        bill.FlagE = bill.FlagF = bill.FlagY = 0;
        bill.AuthMan.clear();
        bill.AuthDate.clear();
        bill.AuthStatus.clear();
        bill.FlowID = 0;
        bill.HasRelOrder = true;
        bill.OperType = 2;
        QString date = bill.BillDate;
        bill.Code = mdlSystem::GetOrderCodeByType(kind.newType, info.PreCode, info.Format, date);
        const QString relDate = source.BillDate.isEmpty() ? bill.BillDate : source.BillDate;
        mdlJxc::BillLines lines;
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
            lines.Fees.append(fee);
        }
        // The receipt and its party's totals are kept together or not at all.
        QString why;
        const bool stored = BillStore::InOneTransaction("ProcBuildOrder", bill.Code, [&] {
            QString step;
            if (!mdlJxc::SaveBill(bill, lines, &step) || !mdlJxc::UpdateCrmInfoByOrder(bill, &step))
                throw BillStore::StoreError(step);
            return true;
        }, &why);
        if (!stored) {
            if (error && error->isEmpty()) *error = why;
            continue;
        }
        written << bill.Code;
    }
    return written;
}

QString CheckAmount(Money open, Money typed) {
    if (open <= Money()) return QStringLiteral("无未收付款金额不能收付！");
    if (typed > open) return QStringLiteral("收付款金额不能大于未收付金额，请重新输入！");
    return {};
}

}  // namespace ListReceipts
