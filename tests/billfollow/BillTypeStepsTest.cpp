/*
 * Saves bills through SaveBillOfType with no window open, then reads back from the account set
 * what the steps of each bill type left there. The fixture adds bill types and three goods to the
 * base's fresh database, and small builders supply the header and goods lines. A table of cases
 * pairs each bill with one query and the exact text it must give. Two further tests cover a
 * receipt that names no department and an order's prepayment reaching the customer's totals.
 */
#include "FollowDb.h"

#include "billfollow/BillTypeSteps.h"
#include "billfollow/Prepayment.h"
#include "bills/clsMtl.h"
#include "bills/clsOrder.h"
#include "billstore/GoodsLines.h"
#include "core/DbGlobals.h"

#include <functional>

namespace {

// A bill saved the way the till and the bills made from others save it, with
// no window open: its type's steps still run.
class BillTypeSteps : public FollowDb {
protected:
    void SetUp() override {
        // The base opens the account set first, because the Exec calls below write into it.
        FollowDb::SetUp();
        OpenBillTypes();
        gAutoBuildLLD = 1;
        Exec("Insert Into Pub_CJB (ID, Code, Name, Unit, SalePrice) Values (1, 'B1', '语文', '本', 10)");
        Exec("Insert Into Pub_CJB (ID, Code, Name, Unit, SalePrice) Values (2, 'B2', '数学', '本', 20)");
        Exec("Insert Into Pub_CJB (ID, Code, Name, Unit, SalePrice) Values (3, 'SET', '教辅套装', '套', 50)");
    }
    void TearDown() override {
        // The flag is a global that outlives the fixture, so it goes back to 0 or later suites in
        // the same process would run with it set.
        gAutoBuildLLD = 0;
        FollowDb::TearDown();
    }
    static clsOrder Bill(int type, const QString& code) {
        clsOrder bill;
        bill.SetOrderType(type);
        bill.Code = code;
        bill.OperType = 2;
        bill.BillDate = "2024-05-06";
        bill.InOutType = 1;
        bill.InCK = "总仓";
        return bill;
    }
    // Each line costs 10, so only newPrice tells a price change apart: B1 goes from a sale price
    // of 10 to 12 and B2 from 20 to 25. An ID of -1 marks a line that is not stored yet.
    static clsMtl Line(const char* code, int amount, int newPrice, const char* text5 = "") {
        clsMtl line;
        line.Code = line.Name = QString::fromLatin1(code);
        line.SetAmount(Money::FromInt(amount));
        line.UpdatePrice(Money::FromInt(10));
        line.PriceNew = Money::FromInt(newPrice);
        line.CusText5 = QString::fromUtf8(text5);
        line.ID = -1;
        return line;
    }
    // Flattens a result into one string, cells joined by ':' and rows by '|', so two price rows
    // read "B1:总仓:12|B2:总仓:25". A query without rows gives an empty string, the same text as a
    // single empty cell.
    QString Rows(const QString& sql) {
        RecordsetPtr rs = set->OpenRecordset(sql);
        QStringList rows;
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) cells << rs->Value(i).toString();
            rows << cells.join(':');
        }
        return rows.join('|');
    }
};

// The two requirements differ only in B2's text5: left empty in XQ-1, the state stays blank, while
// with both lines filled in XQ-2 it becomes 已分.
TEST_P(BillTypeSteps, EachTypeWithStepsRunsThemWithoutTheWindow) {
    struct Case {
        const char* what;
        clsOrder bill;
        QList<clsMtl> lines;
        std::function<void(mdlJxc::BillTypeInputs&, clsOrder&)> prepare;
        QString query, stored;
    } cases[] = {
        {"a requirement with a line left open is not distributed", Bill(7, "XQ-1"),
         {Line("B1", 1, 0, "甲"), Line("B2", 1, 0)}, {}, "Select DDState From JXC_Order Where Code='XQ-1'", ""},
        {"a requirement whose every line is given out is distributed", Bill(7, "XQ-2"),
         {Line("B1", 1, 0, "甲"), Line("B2", 1, 0, "乙")}, {}, "Select DDState From JXC_Order Where Code='XQ-2'", "已分"},
        {"a price change writes its lines into its warehouse and the new sale prices", Bill(54, "TJ-1"),
         {Line("B1", 1, 12), Line("B2", 1, 25)}, {},
         "Select C.CLCode, C.CkName, G.SalePrice From JXC_IOCKCJB C Inner Join Pub_CJB G On G.Code = C.CLCode "
         "Where C.BillCode='TJ-1' Order By C.CLCode",
         "B1:总仓:12|B2:总仓:25"},
        {"an assembly writes its assembled goods coming in", Bill(58, "ZZ-1"), {Line("B1", 2, 0), Line("B2", 2, 0)},
         [](mdlJxc::BillTypeInputs& in, clsOrder&) { in.Assembled = mdlJxc::AssembledGoods{"SET", Money::FromInt(2), {}, 0}; },
         "Select CLCode, Amount, IOType, CKName From JXC_IOCKCJB Where BillCode='ZZ-1' And IsZZCX=1", "SET:2:1:总仓"},
        {"a receipt for a department makes its picking bill", Bill(31, "RK-1"), {Line("B1", 3, 0)},
         [](mdlJxc::BillTypeInputs& in, clsOrder& bill) {
             // The department is set on the case's own bill and the date goes in through the
             // inputs; the query then finds the new bill by its type 51, not by a code.
             bill.InDepartMent = "印刷车间";
             in.DateText = "2024-05-07";
         },
         "Select C.CLCode, C.Amount From JXC_IOCK H Inner Join JXC_IOCKCJB C On C.BillCode = H.Code "
         "Where H.OrderType=51",
         "B1:3"},
    };
    // The cases share one database, so each bill needs its own code, and no case before the
    // receipt may leave a bill of type 51.
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        mdlJxc::GoodsList rows;
        rows.Lines = c.lines;
        mdlJxc::BillLines lines;
        // BillLines holds only a pointer to the goods, so rows has to live until the save returns.
        lines.Goods = &rows;
        mdlJxc::BillTypeInputs inputs;
        // Cases written with {} hold an empty function, and calling one would throw.
        if (c.prepare) c.prepare(inputs, c.bill);
        QString why;
        ASSERT_TRUE(mdlJxc::SaveBillOfType(c.bill, lines, inputs, &why)) << why.toStdString();
        EXPECT_EQ(Rows(c.query).toStdString(), c.stored.toStdString());
    }
}

TEST_P(BillTypeSteps, AReceiptWithoutADepartmentMakesNoPickingBill) {
    clsOrder bill = Bill(31, "RK-2");
    mdlJxc::GoodsList rows;
    rows.Lines = {Line("B1", 3, 0)};
    mdlJxc::BillLines lines;
    lines.Goods = &rows;
    ASSERT_TRUE(mdlJxc::SaveBillOfType(bill, lines));
    EXPECT_EQ(Count("JXC_IOCK", "OrderType=51"), 0);
}

// The receipt an audited sales order turns its prepayment into counts in
// the customer's totals at once.
TEST_P(BillTypeSteps, APrepaymentMovesTheCustomersTotals) {
    Exec("Insert Into Pub_Customer (ID, Code, Name) Values (1, 'C01', '晨光中学')");
    clsOrder order;
    order.SetOrderType(2);
    order.ID = 1;
    order.Code = "SO-1";
    order.BillDate = "2024-05-06";
    order.CustomerCode = "C01";
    order.Customer = "晨光中学";
    order.CheckFlag = 1;
    // The customer row starts without totals, so the 500 read back can come only from this
    // prepayment.
    order.YUSFK = order.RealSFMoney = Money::FromInt(500);
    ASSERT_TRUE(mdlJxc::SaveOrderPrepayment(order, "2024-05-06"));
    EXPECT_EQ(Number("Select TotalYSFMoney From Pub_Customer Where Code='C01'"), 500);
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(BillTypeSteps);
