/*
 * Checks the receipt or payment bill that is made from an order's prepayment. A test saves the
 * prepayment of an order held in memory, then reads back the generated header and its line through
 * OldCode, which holds the order's code. Saving again replaces the earlier bill, removing deletes
 * it, and a failed or rolled back save must leave the tables as they were. A receipt entered by
 * hand against the same order is present throughout and must survive.
 */
#include "FollowDb.h"

#include "billfollow/Prepayment.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"

namespace {

class Prepayment : public FollowDb {
protected:
    void SetUp() override {
        FollowDb::SetUp();
        OpenBillTypes();
        // A receipt the user made against the sales order, which must stay.
        AddBill("JXC_SFB", "SK-9", 81, 1, 80, ", OrderCaption", ", '收款单'");
        // This line names SO-1 just as a generated one does, so cleaning up by RelBillCode alone
        // would delete it too.
        Exec("Insert Into JXC_SFDetail (ID, BillCode, RelBillCode, BCSFMoney) Values (1, 'SK-9', 'SO-1', 80)");
    }
    clsOrder Order(int type, const QString& code, double prepaid) {
        clsOrder order;
        order.SetOrderType(type);
        order.ID = 1;
        order.Code = code;
        order.BillDate = "2024-05-06";
        order.Customer = "晨光中学";
        order.CheckFlag = 1;
        order.YUSFK = Money::FromDouble(prepaid);
        order.RealSFMoney = Money::FromDouble(prepaid);
        return order;
    }
    // One text line per generated bill. The inner join drops a header without a detail line, so a
    // half-written bill reads as missing.
    QString Prepaid(const QString& orderCode) {
        RecordsetPtr rs = set->OpenRecordset(
            "Select H.OrderType, H.OrderCaption, H.TotalPrice, H.SKType, H.FKType, H.CheckFlag, H.Remark, H.Customer, "
            "D.BCSFMoney, D.RelBillCode, D.RelBillDate From JXC_SFB H Inner Join JXC_SFDetail D On D.BillCode = H.Code "
            "Where H.OldCode='" + orderCode + "'");
        QStringList rows;
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) cells << rs->Value(i).toString();
            cells.last() = cells.last().left(10);  // the date without its time
            rows << cells.join('|');
        }
        return rows.join('\n');
    }
};

TEST_P(Prepayment, ASalesOrderGetsOneReceiptBillPerAudit) {
    const clsOrder order = Order(2, "SO-1", 500);
    ASSERT_TRUE(mdlJxc::SaveOrderPrepayment(order, "2024-05-06"));
    const QString once = Prepaid("SO-1");
    EXPECT_EQ(once.toStdString(), "81|销售收款单|500|1|0|0|销售订单[SO-1]转预收款|晨光中学|500|SO-1|2024-05-06");
    const QString firstCode = Value("Select Code From JXC_SFB Where OldCode='SO-1'").toString();
    EXPECT_TRUE(firstCode.startsWith("SK")) << firstCode.toStdString();

    ASSERT_TRUE(mdlJxc::SaveOrderPrepayment(order, "2024-05-06"));
    EXPECT_EQ(Prepaid("SO-1"), once) << "a second audit replaces the first bill";
    // The line of SK-9 and one generated line; a third would be left over from the first audit.
    EXPECT_EQ(Count("JXC_SFDetail", "RelBillCode='SO-1'"), 2);
    EXPECT_EQ(Count("JXC_SFDetail", "BillCode='SK-9'"), 1) << "the user's own receipt keeps its line";

    ASSERT_TRUE(mdlJxc::RemoveOrderPrepayment(order));
    EXPECT_EQ(Prepaid("SO-1"), "");
    EXPECT_EQ(Count("JXC_SFB"), 1);
    EXPECT_EQ(Count("JXC_SFDetail"), 1);
}

TEST_P(Prepayment, APurchaseOrderGetsAPaymentBillAndOtherOrdersNothing) {
    ASSERT_TRUE(mdlJxc::SaveOrderPrepayment(Order(1, "PO-1", 300), ""));
    // The empty date argument leaves RelBillDate empty, while the date in the remark is the
    // order's own BillDate. Against the sales order, the 1 moves from SKType to FKType.
    EXPECT_EQ(Prepaid("PO-1").toStdString(), "71|付款单|300|0|1|0|采购订单[2024-05-06]转预付款|晨光中学|300|PO-1|");
    EXPECT_FALSE(mdlJxc::SaveOrderPrepayment(Order(3, "XX-1", 300), ""));
    EXPECT_EQ(Count("JXC_SFB", "OldCode='XX-1'"), 0);
}

TEST_P(Prepayment, TheBillBelongsToTheAuditAndAFailureKeepsTheEarlierOne) {
    const clsOrder order = Order(2, "SO-1", 500);
    ASSERT_TRUE(gDbAdo->BeginTrans());
    ASSERT_TRUE(mdlJxc::SaveOrderPrepayment(order, ""));
    ASSERT_TRUE(gDbAdo->RollbackTrans());
    EXPECT_EQ(Count("JXC_SFB", "OldCode='SO-1'"), 0);

    ASSERT_TRUE(mdlJxc::SaveOrderPrepayment(order, ""));
    // The header table still works, so the save fails on the line. The bill of the first save must
    // still be there afterwards, although a successful save would have replaced it.
    Exec("Drop Table JXC_SFDetail");
    EXPECT_FALSE(mdlJxc::SaveOrderPrepayment(order, ""));
    EXPECT_EQ(Count("JXC_SFB", "OldCode='SO-1'"), 1);
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(Prepayment);
