/*
 * Checks the questions asked before a bill is changed: which bills refer to it, whether later
 * stock bills would be recosted, and which approval steps it has. The fixture stores a small set
 * of linked bills that the tests query through mdlJxc. Some tests drop tables to make a query
 * fail, and the answer must then be true, the one that holds the change back. The order kind
 * mapping at the end needs no database and is a plain test.
 */
#include "FollowDb.h"

#include "billfollow/BillChecks.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"

namespace {

const QString kAdvice = "\r请先删除引用该单据的单据号，然后再试着修改或者删除本单据！";

class BillChecks : public FollowDb {
protected:
    // The stock views stand on the bill tables: they go before a table is dropped.
    void DropBillTable(const QString& table) {
        Exec("Drop View v_cjkc");
        Exec("Drop View v_cjio");
        Exec("Drop View v_cjStock");
        Exec("Drop View v_cjSale");
        Exec("Drop View v_ysfb");
        Exec("Drop Table " + table);
    }
    // Two chains are stored: payment FK-1 refers to receipt RK-1, which refers to order CG-1, and
    // SK-1 refers to XS-1. RK-1 has ID 5, which the later-bill test relies on.
    void SetUp() override {
        FollowDb::SetUp();
        // Set again for each test, because one of them changes this global.
        gGoodsPriceCalcType = 1;
        AddBill("JXC_Order", "CG-1", 1, 1, 300, ", ID, OrderCaption", ", 1, '采购订单'");
        AddBill("JXC_Order", "XS-1", 2, -1, 500, ", ID, OrderCaption", ", 2, '销售订单'");
        AddBill("JXC_IOCK", "RK-1", 31, 1, 300, ", ID, OrderCaption", ", 5, '采购入库单'");
        Exec("Insert Into JXC_IOCKCJB (BillCode, CLCode, RelBillCode) Values ('RK-1', 'B1', 'CG-1')");
        AddBill("JXC_SFB", "FK-1", 71, 0, 300, ", OrderCaption", ", '采购付款单'");
        Exec("Insert Into JXC_SFDetail (BillCode, RelBillCode) Values ('FK-1', 'RK-1')");
        AddBill("JXC_SFB", "SK-1", 81, 0, 500, ", OrderCaption", ", '销售收款单'");
        Exec("Insert Into JXC_SFDetail (BillCode, RelBillCode) Values ('SK-1', 'XS-1')");
    }
    clsOrder Order(const QString& code, int type, int inOut = 1, int id = 0) {
        clsOrder order;
        order.Code = code;
        order.SetOrderType(type);
        order.InOutType = inOut;
        order.ID = id;
        return order;
    }
    // The text starts as "stale", so a check that finds nothing must clear it to pass.
    bool Referenced(clsOrder order, QString* text = nullptr) {
        QString t = "stale";
        const bool found = mdlJxc::IsHasYY(order, t);
        if (text) *text = t;
        return found;
    }
};

TEST_P(BillChecks, ReferringBillsAreNamed) {
    QString text;
    EXPECT_TRUE(Referenced(Order("RK-1", 31), &text));
    EXPECT_EQ(text, "采购付款单:FK-1") << "a payment is named without the advice";
    EXPECT_TRUE(Referenced(Order("CG-1", 1), &text));
    EXPECT_EQ(text, "采购入库单:RK-1" + kAdvice);
    // SK-1 does refer to XS-1, but under type 2 that link is not counted.
    EXPECT_FALSE(Referenced(Order("XS-1", 2), &text)) << "receipt lines count only for 31 and 41";
    EXPECT_EQ(text, "");
    Exec("Update JXC_IOCK Set FlagE=-1");
    EXPECT_TRUE(Referenced(Order("CG-1", 1))) << "a voided referrer still counts";
}

TEST_P(BillChecks, AFailedQueryRefusesTheChange) {
    DropBillTable("JXC_IOCKCJB");
    QString text;
    EXPECT_TRUE(Referenced(Order("CG-1", 1), &text));
    EXPECT_TRUE(text.startsWith("无法检查相关单据")) << text.toStdString();
    Exec("Drop Table JXC_SFDetail");
    EXPECT_TRUE(Referenced(Order("XS-1", 41), &text));
}

TEST_P(BillChecks, LaterStockBillsWarnOnlyForReceiptsUnderAMovingCost) {
    QString text;
    // ID 4 comes before RK-1 with ID 5, so RK-1 is the later bill to be named.
    clsOrder receipt = Order("RK-0", 31, 1, 4);
    EXPECT_TRUE(mdlJxc::IsHasNextOrder(receipt, text));
    EXPECT_EQ(text, "采购入库单:RK-1\r采用加权平均价计算方法，后面有相关的出入库单号，将会重新计算成本价！");
    struct Case {
        clsOrder order;
        int costMethod;
    } quiet[] = {{Order("RK-1", 31, 1, 5), 1}, {Order("CG-1", 1, 1, 0), 1}, {Order("CK-0", 41, -1, 0), 2},
                 {receipt, 0}};
    // Each case takes away one reason to warn: RK-1 has nothing after its own ID 5, CG-1 is type
    // 1, CK-0 is type 41 with direction -1, and the last is the same receipt under cost method 0.
    for (Case& c : quiet) {
        gGoodsPriceCalcType = c.costMethod;
        EXPECT_FALSE(mdlJxc::IsHasNextOrder(c.order, text)) << c.order.Code.toStdString();
        EXPECT_EQ(text, "");
    }
    // The loop ended with method 0, under which this receipt gives no warning. A moving cost
    // method must be back on for the failed query to show.
    gGoodsPriceCalcType = 2;
    DropBillTable("JXC_IOCK");
    EXPECT_TRUE(mdlJxc::IsHasNextOrder(receipt, text));
}

TEST_P(BillChecks, ApprovalStepsFillTheGridInOrder) {
    Flex::FlexGrid grid;
    KeyedGrid(grid, {"BillCode", "AuthMan", "AuthTime", "AuthResult"}, 2);
    Exec("Insert Into OA_AuthStep (DBID, FlowID, ObjID, AuthMan, AuthTime, AuthResult, AuthCont) "
         "Values (92, 3, 9, '李四', #2024-05-06 10:30:00#, '通过', '同意')");
    Exec("Insert Into OA_AuthStep (DBID, FlowID, ObjID, AuthMan, AuthResult) Values (92, 3, 9, '王五', '不通过')");
    // This row differs from the wanted steps only in its flow and the next only in its DBID, so
    // both keys must filter.
    Exec("Insert Into OA_AuthStep (DBID, FlowID, ObjID, AuthMan) Values (92, 4, 9, '别的流程')");
    Exec("Insert Into OA_AuthStep (DBID, FlowID, ObjID, AuthMan) Values (91, 3, 9, '别的表')");
    clsOrder order = Order("SP-1", 9, 0, 9);
    order.FlowID = 3;
    ASSERT_TRUE(mdlJxc::LoadOrderAuth(grid, 92, order));
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 0) + grid.TextMatrix(1, 1) + grid.TextMatrix(1, 3), "SP-1李四通过");
    EXPECT_TRUE(grid.TextMatrix(1, 2).startsWith("2024-05-06")) << grid.TextMatrix(1, 2).toStdString();
    // The second step has no time stored, and its cell must be empty.
    EXPECT_EQ(grid.TextMatrix(2, 1) + "|" + grid.TextMatrix(2, 2), "王五|");
    // No step belongs to ID 10, so the reused grid must shrink to its heading.
    order.ID = 10;
    ASSERT_TRUE(mdlJxc::LoadOrderAuth(grid, 92, order));
    EXPECT_EQ(grid.Rows(), 1);
}

TEST(OrderKind, SourceTypesOfLineReferences) {
    // Pairs are order type and expected kind; for example 4 and 2451 both give 7, while 2 and 31
    // give 0.
    for (auto [type, kind] : {std::pair{1, 5}, {4, 7}, {7, 7}, {51, 7}, {2451, 7}, {2, 0}, {31, 0}, {6003, 0}})
        EXPECT_EQ(mdlJxc::GetOrderKind(type), kind) << type;
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(BillChecks);
