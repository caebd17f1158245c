// Bill types' configuration rows, the look-ups of stored bills, and writing,
// deleting and voiding a header, on both engines.
#include "BillStoreFixture.h"
#include "billstore/BillHeader.h"
#include "billstore/OrderInfo.h"
#include "bills/clsOrder.h"

namespace {

// Gives a header the fields these tests rely on. Caption and InOutType are the same whatever the
// type, so a log row of an issue also carries the receipt's caption. ID stays unset until
// AddNewOrder draws one.
clsOrder Bill(int type, const QString& code) {
    clsOrder b;
    b.SetOrderType(type);
    b.Code = code;
    b.OrderCaption = QStringLiteral("采购收货单");
    b.Vender = QStringLiteral("人民文学出版社");
    b.BillDate = QStringLiteral("2026-12-03");
    b.InOutType = 1;
    b.TotalPrice = Money::FromInt(100);
    return b;
}

class BillHeader : public BillStoreTest {};

// A bill made from a stored one takes its party and figures, not its state.
TEST(NewBillFrom, LeavesTheSourcesOwnStateBehind) {
    clsOrder source = Bill(1, QStringLiteral("CG20261203001"));
    source.CheckFlag = source.FlagE = source.FlagY = 1;
    source.FlowID = 4;
    source.AuthStatus = QStringLiteral("办理审结");
    source.RelBillCode = QStringLiteral("JH001");
    source.TotalSumHK = source.YSFMoney = source.SSMoney = Money::FromInt(120);
    source.Custom7 = QStringLiteral("寒假");
    const clsOrder bill = BillStore::NewBillFrom(source);
    EXPECT_EQ(bill.CheckFlag + bill.FlagE + bill.FlagY + bill.FlowID, 0);
    EXPECT_TRUE(bill.AuthStatus.isEmpty() && bill.RelBillCode.isEmpty());
    // The goods total is cleared while TotalPrice keeps its 100, so the new bill does not start
    // with a discount of 120 - 100 = 20.
    EXPECT_TRUE(bill.TotalSumHK.IsZero() && bill.YSFMoney.IsZero() && bill.SSMoney.IsZero());
    EXPECT_EQ(bill.Vender, source.Vender);
    EXPECT_EQ(bill.Custom7, source.Custom7);
    EXPECT_EQ(bill.TotalPrice, Money::FromInt(100));
}

TEST_P(BillHeader, TheBookShopsBillTypesHaveTheirRows) {
    TestDb::FreshDb sys(0);
    ASSERT_TRUE(TestDb::LoadData(sys.Link(), QStringLiteral("qzcfg")));
    // InitOrderInfo takes its rows from gDbSys, so the loaded configuration must be connected
    // before the first call.
    gDbSys = sys.Connect();
    mdlJxc::OrderInfo info;
    mdlJxc::InitOrderInfo(41, info);
    EXPECT_EQ(info.Caption, QStringLiteral("销售出库单"));
    EXPECT_EQ(info.InOutType, -1);
    EXPECT_EQ(info.SoftID, 2);  // its bill group, 销售管理
    EXPECT_EQ(info.PreCode, "XS");
    EXPECT_EQ(info.RelGridType, 3002);
    for (int type : {1, 2, 31, 33, 41, 42, 56, 57, 58, 71, 81}) {
        mdlJxc::OrderInfo each;
        mdlJxc::InitOrderInfo(type, each);
        EXPECT_FALSE(each.Caption.isEmpty()) << type;
    }

    mdlJxc::OrderInfo kept;
    kept.Caption = QStringLiteral("原值");
    kept.InOutType = 7;
    // No row has this ID: what the caller had put in stays as it was.
    mdlJxc::InitOrderInfo(9999, kept);
    EXPECT_EQ(kept.Caption, QStringLiteral("原值"));

    // A whole-number column without a number ends the filling there.
    ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into OrderList (ID, ChildGridType, Caption, SoftID, InOutType, PreCode) "
                                   "Values (9998, 12, '坏行', Null, 1, 'ZZ')"));
    // The columns are filled in order: ChildGridType and Caption arrive, the Null in SoftID stops
    // the rest, and InOutType keeps 7 instead of taking the row's 1. The failure goes to the error
    // log, not to the caller.
    mdlJxc::InitOrderInfo(9998, kept);
    EXPECT_EQ(kept.ChildGridType, 12);
    EXPECT_EQ(kept.Caption, QStringLiteral("坏行"));
    EXPECT_EQ(kept.InOutType, 7);
    EXPECT_TRUE(folder.ErrorLog().contains("InitOrderInfo"));
}

TEST_P(BillHeader, BillsAreFoundByNumberWithinTheirSharedTable) {
    clsOrder issue = Bill(41, QStringLiteral("XS001"));
    ASSERT_TRUE(mdlJxc::AddNewOrder(issue));
    // IsExistOrder goes by number within the header table and ignores the type, since types 31 and
    // 41 share JXC_IOCK. Type 1 has another table, and an empty number is not found at all.
    EXPECT_TRUE(mdlJxc::IsExistOrder(Bill(31, QStringLiteral("XS001"))));  // same header table
    EXPECT_FALSE(mdlJxc::IsExistOrder(Bill(1, QStringLiteral("XS001"))));
    EXPECT_FALSE(mdlJxc::IsExistOrder(Bill(41, QString())));

    clsOrder found = Bill(31, QStringLiteral("XS001"));
    RecordsetPtr rs;
    // GetOrderInfo is stricter and wants the type to match too. On success it fills the header
    // passed in, which turns from type 31 into 41 and takes the stored ID.
    EXPECT_FALSE(mdlJxc::GetOrderInfo(found, 31, rs));
    ASSERT_TRUE(mdlJxc::GetOrderInfo(found, 41, rs));
    EXPECT_EQ(found.OrderType(), 41);
    EXPECT_EQ(found.ID, issue.ID);
}

TEST_P(BillHeader, AddingDrawsTheNextIdAndANumberNamesOneBill) {
    clsOrder blank = Bill(31, QStringLiteral("   "));
    // A number of nothing but spaces counts as missing, and the refusal leaves neither a header
    // nor a log row.
    EXPECT_FALSE(mdlJxc::AddNewOrder(blank));
    EXPECT_EQ(Count("JXC_IOCK"), 0);
    EXPECT_EQ(Count("Sys_Log"), 0);

    clsOrder first = Bill(31, QStringLiteral("SH001"));
    ASSERT_TRUE(mdlJxc::AddNewOrder(first));
    EXPECT_EQ(first.ID, 1);
    EXPECT_EQ(Count("Sys_Log", "BillCode='SH001' And Action='增加操作' And Operation='采购收货单' And FlagO=1"), 1);

    // The same number again, under another type of the table: refused, reported, nothing kept.
    clsOrder twin = Bill(41, QStringLiteral("SH001"));
    QString error;
    EXPECT_FALSE(mdlJxc::AddNewOrder(twin, &error));
    EXPECT_FALSE(error.isEmpty());
    // The caller's header must not keep an ID drawn for a bill that was not stored.
    EXPECT_EQ(twin.ID, 0);
    EXPECT_EQ(Count("JXC_IOCK"), 1);
    EXPECT_EQ(Count("Sys_Log"), 1);

    first.Remark = QStringLiteral("改过");
    ASSERT_TRUE(mdlJxc::EditOrder(first));
    EXPECT_EQ(Value("Select Remark From JXC_IOCK Where ID=1").toString(), QStringLiteral("改过"));
    EXPECT_EQ(Count("Sys_Log", "Action='修改操作'"), 1);

    clsOrder gone = Bill(31, QStringLiteral("SH404"));
    EXPECT_FALSE(mdlJxc::EditOrder(gone));
    // One row for the add and one for the edit of SH001; the edit of a bill that is not stored
    // logs nothing.
    EXPECT_EQ(Count("Sys_Log"), 2);
}

TEST_P(BillHeader, PurchaseReceiptsDateTheirSupplier) {
    // The bills name their supplier only by Vender, so this row's Name must equal the text set in
    // Bill().
    Exec("Insert Into Pub_Vender (ID, Code, Name) Values (1, 'V001', '人民文学出版社')");
    const auto lastDate = [this] { return Value("Select LastRKDate From Pub_Vender Where ID=1").toDate(); };
    clsOrder issue = Bill(41, QStringLiteral("XS001"));
    ASSERT_TRUE(mdlJxc::AddNewOrder(issue));
    EXPECT_FALSE(lastDate().isValid());
    // Both receipt types date the supplier, on adding and on editing. The date follows the bill
    // saved last, not the latest one: type 31 ends on 2026-12-09, then adding type 36 sets it back
    // to 2026-12-06.
    for (int type : {31, 36}) {
        clsOrder receipt = Bill(type, QStringLiteral("SH00") + QString::number(type));
        receipt.BillDate = QStringLiteral("2026-12-0") + QString::number(type % 10);
        ASSERT_TRUE(mdlJxc::AddNewOrder(receipt));
        EXPECT_EQ(lastDate(), QDate(2026, 12, type % 10)) << type;
        receipt.BillDate = QStringLiteral("2026-12-09");
        ASSERT_TRUE(mdlJxc::EditOrder(receipt));
        EXPECT_EQ(lastDate(), QDate(2026, 12, 9)) << type;
    }
}

TEST_P(BillHeader, DeletingTakesLinesAndOpinionsAlong) {
    clsOrder bill = Bill(31, QStringLiteral("SH001"));
    ASSERT_TRUE(mdlJxc::AddNewOrder(bill));
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Amount) Values (1, 'SH001', 'B1', 2)");
    // A line of another bill, which must outlive the delete: lines and opinions go by BillCode.
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Amount) Values (2, 'SH002', 'B1', 2)");
    Exec("Insert Into JXC_OrderAuth (BillCode, AuthMan) Values ('SH001', '李四')");
    ASSERT_TRUE(mdlJxc::DelOrder(bill));
    EXPECT_EQ(Count("JXC_IOCK"), 0);
    EXPECT_EQ(Count("JXC_IOCKCJB"), 1);
    EXPECT_EQ(Count("JXC_OrderAuth"), 0);
    EXPECT_EQ(Count("Sys_Log", "BillCode='SH001' And Action='删除操作' And Operation='采购收货单'"), 1);
}

TEST_P(BillHeader, VoidingMarksHeaderAndLinesOnly) {
    clsOrder bill = Bill(41, QStringLiteral("XS001"));
    ASSERT_TRUE(mdlJxc::AddNewOrder(bill));
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Amount) Values (1, 'XS001', 'B1', 2)");
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Amount) Values (2, 'XS002', 'B1', 2)");
    // Switched off only after the add, so that the void is the action that runs without a log row.
    gAutoLog = 0;
    ASSERT_TRUE(mdlJxc::VoidOrder(bill));
    // The mark is set in the caller's header as well as in the stored row; the header row itself
    // stays, with its total.
    EXPECT_EQ(bill.FlagE, -1);
    EXPECT_EQ(Count("JXC_IOCK", "FlagE=-1 And TotalPrice=100 And Code='XS001'"), 1);
    EXPECT_EQ(Count("JXC_IOCKCJB", "EditFlag=-1"), 1);
    EXPECT_EQ(Count("Sys_Log", "Action='作废操作'"), 0);
}

// Older account sets get the log row without its statistics columns.
TEST_P(BillHeader, LogRowsOfOlderSetsCarryNoStatistics) {
    // Must be set before the add, which picks the log row's columns by it. The row is still
    // written, but with FlagO at 0, where a newer set gets 1.
    gDBVer = 12;
    clsOrder bill = Bill(41, QStringLiteral("XS001"));
    ASSERT_TRUE(mdlJxc::AddNewOrder(bill));
    EXPECT_EQ(Count("Sys_Log", "FlagO=0 And FlagL=0 And TJYear Is Null"), 1);
}

// A TEST_P body runs only for a suite that has been instantiated, so a new fixture needs a line
// like this too.
OSTREL_ON_EVERY_ENGINE(BillHeader);

}  // namespace
