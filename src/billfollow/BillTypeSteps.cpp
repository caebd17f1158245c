/*
 * Saves a bill together with the extra work its type calls for, as one transaction. BillTypeSteps
 * turns the type and the inputs into a list of closures, and SaveBillThen runs them in list order
 * once SaveBill has succeeded. A step signals failure by throwing StoreError, which keeps the
 * steps after it from running. The closures refer to the caller's bill and inputs, so both must
 * outlive the list.
 */
#include "billfollow/BillTypeSteps.h"

#include "billfollow/DerivedBills.h"
#include "billfollow/PartyTotals.h"
#include "bills/BillType.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "billstore/BillSteps.h"
#include "billstore/GoodsLines.h"
#include "billstore/SourceBills.h"
#include "core/DbGlobals.h"
#include "lookups/OrderTables.h"
#include "platform/db/SqlQuote.h"
#include "stock/GoodsLookups.h"

namespace mdlJxc {

namespace {

using namespace BillStore;

// A table named in the inputs wins over the one looked up by bill type.
QString headerTable(const clsOrder& bill, const BillTypeInputs& in) {
    return TableName(in.HeaderTable.isEmpty() ? GetOrderTableName(bill.OrderType()) : in.HeaderTable);
}
QString lineTable(const clsOrder& bill, const BillTypeInputs& in) {
    return TableName(in.LineTable.isEmpty() ? GetOrderDetailTableName(bill.OrderType()) : in.LineTable);
}

// Distributed ("已分") once every line carries its CusText5.
void distributionState(const clsOrder& bill, const BillTypeInputs& in) {
    const QString code = Sql::Text(bill.Code);
    // Null and empty text both count as open. With one of three lines open, a row comes back and
    // DDState becomes empty, which also withdraws an earlier mark; a bill without lines finds none
    // and counts as distributed.
    const RecordsetPtr open = Open(QStringLiteral("Select CLCode,CLName, CusText5 From ") + lineTable(bill, in) +
                                   QStringLiteral(" Where BillCode=") + code +
                                   QStringLiteral(" And (CusText5 = '' Or CusText5 Is Null)"));
    Exec(QStringLiteral("Update ") + headerTable(bill, in) + QStringLiteral(" Set DDState=") +
         Sql::Text(open->IsEOF() ? QStringLiteral("已分") : QString()) + QStringLiteral(" Where Code =") + code);
}

// The store leaves a price change's lines to this step: they move no stock,
// and each sets its goods' sale price.
void priceChangeLines(const clsOrder& bill, GoodsRows& rows, const BillTypeInputs& in) {
    const QString table = lineTable(bill, in);
    const QString code = Sql::Text(bill.Code);
    // Cleared first so that saving again replaces the lines; the Select after it then finds no
    // rows and only supplies the columns.
    Exec(QStringLiteral("Delete From ") + table + QStringLiteral(" Where BillCode = ") + code);
    const RecordsetPtr rs = Open(QStringLiteral("Select * From ") + table + QStringLiteral(" Where BillCode = ") + code);
    rs->SetAppendOnly();
    rs->HoldAppendedRows();
    RowIds ids(table, rows.Count());
    for (int r = 0; r < rows.Count(); ++r) {
        clsMtl& line = rows.Line(r);
        rs->AddNew();
        // Written before the three fields below, so that the values set there replace whatever the
        // line put in them.
        line.Serial(false, *rs);
        (*rs)[QStringLiteral("ID")] = ids.Next();
        (*rs)[QStringLiteral("BillCode")] = bill.Code;
        (*rs)[QStringLiteral("CkName")] = bill.InCK;
        Store(*rs);
        // Runs in row order: if the same goods stand on two lines at 10 and then 12, 12 remains.
        Exec(QStringLiteral("Update PUB_CJB Set SalePrice = ") + line.PriceNew.ToText() + QStringLiteral(" Where Code =") +
             Sql::Text(line.Code));
    }
    WriteHeld(*rs);
}

// The assembled (or taken apart) goods as its own line beside the parts,
// moving stock the other way from them.
void assembledRow(const clsOrder& bill, const BillTypeInputs& in) {
    const AssembledGoods& goods = *in.Assembled;
    const RecordsetPtr rs = Open(QStringLiteral("Select * From JXC_IOCKCJB Where BillCode=") + Sql::Text(bill.Code) +
                                 QStringLiteral(" And IsZZCX=1 "));
    std::shared_ptr<clsMtl> made = mdlGridEx::LoadMtlByField(goods.Code, goods.BusinessType, {}, QStringLiteral("Code"));
    // Goods not found end the step without an error: the save goes on and AssembledRow is not set.
    if (!made || made->Code.isEmpty()) return;
    made->SetAmount(goods.Amount);
    if (goods.Price) made->SetCJPrice(*goods.Price);
    made->BillCode = bill.Code;
    made->ID = NewId(lineTable(bill, in));
    made->CKName = bill.InCK;
    // ZZCXType 0 gives 1, stock coming in; any other value gives -1.
    made->IOType = bill.ZZCXType == 0 ? 1 : -1;
    rs->AddNew();
    made->Serial(false, *rs);
    (*rs)[QStringLiteral("BillCode")] = bill.Code;
    (*rs)[QStringLiteral("ID")] = made->ID;
    (*rs)[QStringLiteral("CKName")] = bill.InCK;
    (*rs)[QStringLiteral("IOType")] = made->IOType;
    (*rs)[QStringLiteral("IsZZCX")] = 1;
    Store(*rs);
    StockStep(bill, {made.get()});
    // The source bill the made goods was taken from keeps its executed quantity.
    QString why;
    if (!UpdateRelOrderByMtl(bill, *made, &why)) throw StoreError(why);
    // Handed out only after the row, its stock and the source bill went through; a later step can
    // still fail the save.
    if (in.AssembledRow) *in.AssembledRow = made;
}

}  // namespace

QList<SaveStep> BillTypeSteps(clsOrder& bill, GoodsRows* goods, const BillTypeInputs& inputs) {
    QList<SaveStep> steps;
    const int type = bill.OrderType();
    if (type == BillType::MaterialRequirement) steps << [&] { distributionState(bill, inputs); };
    // The goods pointer is captured by copy because the parameter itself is gone when the step
    // runs.
    if (type == BillType::PriceChange && goods) steps << [&bill, goods, &inputs] { priceChangeLines(bill, *goods, inputs); };
    if (type == BillType::Assembly && inputs.Assembled) steps << [&] { assembledRow(bill, inputs); };
    if ((type == BillType::PurchaseReceipt || type == BillType::ProductionReceipt) && goods && gAutoBuildLLD == 1 &&
        !bill.InDepartMent.isEmpty())
        steps << [&bill, goods, &inputs] {
            const DerivedBill picking = BuildRelOrder(bill, BillType::MaterialIssue, *goods, inputs.DateText);
            // No bill made and no error text is a valid outcome here, not a failure.
            if (!picking.Made && !picking.Error.isEmpty()) throw StoreError(picking.Error);
        };
    // A goods bill's party totals are taken before its stock (PartyTotalsBeforeStock).
    if (!goods)
        steps << [&] {
            QString why;
            if (!UpdateCrmInfoByOrder(bill, &why)) throw StoreError(why);
        };
    return steps;
}

bool SaveBillThen(clsOrder& bill, BillLines& lines, const QList<SaveStep>& after, const char* procedure, QString* error) {
    // Has to be set before SaveBill runs: with steps to follow, the commit doesn't come right
    // after the lines.
    if (!after.isEmpty()) lines.CommitsRightAfter = false;
    return InOneTransaction(procedure, QStringLiteral("cOrder"), [&] {
        QString why;
        // SaveBill reports by return value; throwing takes its reason out to InOneTransaction.
        if (!SaveBill(bill, lines, &why)) throw StoreError(why);
        for (const SaveStep& step : after) step();
        return true;
    }, error);
}

bool SaveBillOfType(clsOrder& bill, BillLines& lines, const BillTypeInputs& inputs, QString* error) {
    return SaveBillThen(bill, lines, BillTypeSteps(bill, lines.Goods, inputs), "SaveBill", error);
}

}  // namespace mdlJxc
