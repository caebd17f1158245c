/*
 * Turns an existing bill, or the rows of a usage report, into a new stored bill. For a source
 * bill, the pair of source and target types picks a branch, and that branch decides the header
 * fields, what happens to bills made earlier, how the lines refer back and what the window is
 * told. Both entry points end in store, which runs the preparation, the save and the linking in
 * one transaction. The linking has to come last because it finds the lines by the number of the
 * saved bill.
 */
#include "billfollow/DerivedBills.h"
#include "billfollow/BillTypeSteps.h"

#include "bills/RowValues.h"
#include "bills/clsMtl.h"  // the goods lines of the bill actions
#include "billstore/BillActions.h"
#include "billstore/BillHeader.h"
#include "billstore/BillSteps.h"
#include "billstore/OrderInfo.h"
#include "core/mdlMachine.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsGrid.h"

#include <QDate>

namespace mdlJxc {
namespace {

// One value for each way of deriving a bill; derivedHeader, linkToSource and afterwards each
// switch or test on it, so a new value needs a decision in all three.
enum class Branch { None, FromOrder, OrderFromOrder, Return, Picking, PurchaseForProduction };

Branch branchOf(int source, int target) {
    if (source == 1 || source == 2) {
        if (target == 31 || target == 41) return Branch::FromOrder;
        if (target == 1 || target == 6 || target == 10) return Branch::OrderFromOrder;
        return Branch::None;
    }
    // From here the target alone picks the branch: source 31 with target 33 or 42 is a Return
    // either way, and 31 with 51 is Picking.
    if (source != 6 && source != 31 && source != 41 && source != 53 && source != 6003) return Branch::None;
    if (target == 33 || target == 42) return Branch::Return;
    if (target == 51) return Branch::Picking;
    if (target == 1) return Branch::PurchaseForProduction;
    return Branch::None;
}

// The stock bills made earlier from the source by the same command.
RecordsetPtr madeFrom(const clsOrder& source, int target) {
    // Matches on the OldCode that derivedHeader writes. It looks in the stock bills' table, so it
    // finds no orders made from the source.
    return BillStore::Open(QStringLiteral("Select * From JXC_IOCK Where OldCode=") + Sql::Text(source.Code) +
                           QStringLiteral(" And OrderType=") + Sql::Num(target));
}

void removeMadeFrom(const clsOrder& source, int target) {
    for (const RecordsetPtr rs = madeFrom(source, target); !rs->IsEOF(); rs->MoveNext()) {
        clsOrder earlier;
        earlier.Serial(true, *rs);
        QString why;
        // Raised rather than returned, so that a refused deletion ends the whole transaction and
        // no new bill is stored beside the old one.
        if (!DeleteBill(earlier, &why)) throw BillStore::StoreError(why);
    }
}

// The header of the new bill: a copy of the source with the branch's fields.
clsOrder derivedHeader(const clsOrder& source, int target, Branch branch, const OrderInfo& info,
                       const QString& dateText) {
    // Starts from the source's fields, so whatever a branch below does not set is carried over as
    // NewBillFrom left it.
    clsOrder bill = BillStore::NewBillFrom(source);
    bill.SetOrderType(target);
    bill.OrderCaption = info.Caption;
    bill.OldCode = source.Code;
    bill.BillMan = gUserName;
    bill.OperType = 2;
    bill.Code.clear();  // a new number of the target type
    if (!dateText.trimmed().isEmpty()) bill.BillDate = dateText;
    const QString madeFrom = source.OrderCaption + u'[' + source.Code + QStringLiteral("在") + source.BillDate +
                             QStringLiteral("]产生");
    switch (branch) {
    case Branch::FromOrder:
    case Branch::OrderFromOrder:
        bill.EmpMan = gUserName;
        bill.Remark = madeFrom;
        break;
    case Branch::Return: {
        // The stock the source moved: a receipt's InCK, an issue's OutCK.
        const QString warehouse = source.InOutType == 1 || source.OutCK.isEmpty() ? source.InCK : source.OutCK;
        // The direction is turned round and the warehouse changes sides. A receipt with InOutType
        // 1 and InCK W1 becomes a 33 with -1, OutCK W1 and no InCK; an issue with -1 and OutCK W2
        // becomes a 42 with 1 and InCK W2.
        bill.InOutType = -source.InOutType;
        bill.InCK = target == 42 ? warehouse : QString();
        bill.OutCK = target == 33 ? warehouse : QString();
        bill.CheckFlag = source.CheckFlag;
        bill.Remark = source.OrderCaption + u'[' + source.BillDate + QStringLiteral("]产生");
        break;
    }
    case Branch::Picking:
        bill.InCK.clear();
        // The goods are picked from the warehouse the source brought them into.
        bill.OutCK = source.InCK;
        bill.InOutType = -1;
        bill.Remark = source.OrderType() == 6003
                          ? QStringLiteral("由维修单[") + source.Code + QStringLiteral("]产生")
                          : QStringLiteral("直拨领用单由采购入库单[") + source.Code + QStringLiteral("]产生");
        break;
    case Branch::PurchaseForProduction:
        bill.InCK.clear();
        bill.OutCK = source.InCK;
        bill.InOutType = 1;
        bill.EmpMan = gUserName;
        bill.Remark = QStringLiteral("生产订单[") + source.Code + QStringLiteral("]采购订单");
        break;
    case Branch::None: break;
    }
    return bill;
}

// The new bill's lines name the source as theirs.
void linkToSource(const clsOrder& bill, const clsOrder& source, Branch branch) {
    // Orders and stock bills keep their lines in different tables; the wrong choice here would
    // update no line of the new bill.
    const bool orderLines = branch == Branch::OrderFromOrder || branch == Branch::PurchaseForProduction;
    const QString table = orderLines ? QStringLiteral("JXC_OrderCJB") : QStringLiteral("JXC_IOCKCJB");
    const QString where = QStringLiteral(" Where BillCode=") + Sql::Text(bill.Code);
    QString set = QStringLiteral("RelBillCode=") + Sql::Text(source.Code);
    // For a return or a production purchase RelOrderType is left as the save stored it.
    if (branch != Branch::Return && branch != Branch::PurchaseForProduction)
        set += QStringLiteral(",RelOrderType=") + Sql::Num(source.OrderType());
    BillStore::Exec(QStringLiteral("Update ") + table + QStringLiteral(" Set ") + set + where);
    if (branch == Branch::PurchaseForProduction)
        BillStore::Exec(QStringLiteral("Update JXC_OrderCJB Set XQDate=") + Sql::Date(QDate::currentDate()) + where);
}

void afterwards(DerivedBill& made, const clsOrder& source, Branch branch, const QString& caption) {
    switch (branch) {
    case Branch::FromOrder:
    case Branch::OrderFromOrder:
        made.Message = QStringLiteral("已经成功生成[") + caption + QStringLiteral("]，还有部分信息未完善，请继续完善并保存");
        made.OpenWindow = true;
        break;
    case Branch::Return: made.OpenWindow = true; break;
    case Branch::Picking:
        // For other sources, such as a receipt (31), the picking bill is made without a message or
        // a window.
        if (source.OrderType() == 6 || source.OrderType() == 6003) {
            made.Message = QStringLiteral("已经成功生成领料单，还有领料仓，领料部门，领料人等信息还未完善，请继续完善");
            made.OpenWindow = made.Modal = true;
        }
        break;
    case Branch::PurchaseForProduction:
        made.Message = QStringLiteral("已经成功生成采购订单，还有供应商信息未完善，请继续完善");
        made.OpenWindow = made.Modal = true;
        break;
    case Branch::None: break;
    }
}

// Stores the bill and its lines, in one transaction with whatever prepare
// removes first; prepare's false stores nothing. False (with the reason)
// leaves the database as it was.
bool store(clsOrder& bill, GoodsList& lines, const char* procedure, const std::function<bool()>& prepare,
           const std::function<void()>& link, QString& error) {
    return BillStore::InOneTransaction(procedure, bill.Code, [&] {
        // Runs inside the transaction, so what it removes comes back if the save or the linking
        // fails afterwards.
        if (!prepare()) return false;
        BillLines all;
        all.Goods = &lines;
        BillTypeInputs inputs;
        inputs.DateText = bill.BillDate;
        QString why;
        // SaveBillOfType reports failure by its result; raising it here undoes the preparation
        // too.
        if (!SaveBillOfType(bill, all, inputs, &why)) throw BillStore::StoreError(why);
        link();
        return true;
    }, &error);
}

}  // namespace

DerivedBill BuildRelOrder(const clsOrder& source, int target, GoodsRows& rows, const QString& dateText) {
    DerivedBill made;
    const Branch branch = branchOf(source.OrderType(), target);
    if (branch == Branch::None) return made;
    // Checked before the database is touched, and the one refusal here that comes with a message.
    if (branch == Branch::Picking && source.FlagF == 1) {
        made.Message = QStringLiteral("已经引用完毕，不能再生成领料出库单！");
        return made;
    }
    OrderInfo info;
    InitOrderInfo(target, info);
    clsOrder bill = derivedHeader(source, target, branch, info, dateText);
    GoodsList lines;  // copies: the source's grid keeps its own line objects
    for (int r = 0; r < rows.Count(); ++r) lines.Lines << rows.Line(r);
    // Tells a picking bill that already exists from a save that failed, as store returns false for
    // both.
    bool already = false;
    const bool stored = store(
        bill, lines, "BuildRelOrder",
        [&] {
            // Orders made from a bill are not removed, so repeating such a command stores one more
            // order each time.
            if (branch == Branch::FromOrder || branch == Branch::Return) removeMadeFrom(source, target);
            if (branch == Branch::Picking) already = !madeFrom(source, target)->IsEOF();
            return !already;
        },
        [&] { linkToSource(bill, source, branch); }, made.Error);
    // A fresh result, with no message, error or window, so the repeated command passes silently.
    if (already) return DerivedBill();  // one picking bill per source
    if (!stored) return made;
    made.Made = true;
    // Copied after store, so the caller gets the bill with what the save filled in.
    made.Bill = bill;
    afterwards(made, source, branch, info.Caption);
    return made;
}

DerivedBill BuildPickOrderFromUsage(Flex::FlexGrid& report) {
    DerivedBill made;
    OrderInfo info;
    InitOrderInfo(51, info);
    clsOrder bill;
    bill.SetOrderType(51);
    bill.InOutType = -1;
    bill.OrderCaption = info.Caption;
    bill.Remark = QStringLiteral("由货品领用产生");
    bill.BillDate = RowValues::TodayText();
    bill.OperType = 2;
    GoodsList lines;
    // A report without the column gives a negative index; the loop then converts an empty text
    // instead of reading a cell.
    const int amount = report.ColIndex(QStringLiteral("SumAmount"));
    const int price = report.ColIndex(QStringLiteral("AvgPrice"));
    for (int r = report.FixedRows(); r < report.Rows(); ++r) {
        clsMtl line;
        mdlMtl::UpdateGridRowToMtl(report, r, line);
        // Set after the row's cells have been copied into the line, so the report's sum and
        // average replace any quantity and cost taken from there.
        line.SetAmount(RowValues::Number(amount < 0 ? QString() : report.TextMatrix(r, amount)));
        line.CostPrice = RowValues::Number(price < 0 ? QString() : report.TextMatrix(r, price));
        line.UpdatePrice(line.CostPrice);
        lines.Lines << line;
    }
    // There is no source bill here, hence nothing to remove first and nothing to link afterwards.
    if (!store(bill, lines, "BuildPickOrderFromUsage", [] { return true; }, [] {}, made.Error)) return made;
    made.Made = true;
    made.Bill = bill;
    made.OpenWindow = true;
    return made;
}

}  // namespace mdlJxc
