/*
 * Builds bills from other bills with BuildRelOrder, and from a usage report with
 * BuildPickOrderFromUsage, then reads the stored rows back. Source makes the originating header,
 * the fixture's two goods lines serve as its grid, and Stored turns the resulting header and lines
 * into one comparable string. The tests cover each source and target pair that has a branch, pairs
 * that have none, repeated generation, and a surrounding transaction that is rolled back.
 */
#include "FollowDb.h"

#include "billfollow/DerivedBills.h"
#include "bills/clsMtl.h"
#include "billstore/GoodsLines.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"

#include <QDate>

namespace {

class DerivedBills : public FollowDb {
protected:
    void SetUp() override {
        FollowDb::SetUp();
        // Prices are ten times the amount, so B1 is 2 at 20 and B2 is 3 at 30.
        OpenBillTypes();
        // Two new lines of the source's grid (no ID of their own yet).
        for (auto [code, amount] : {std::pair{"B1", 2}, {"B2", 3}}) {
            rows.Lines.append(clsMtl());
            // The reference is taken afresh in each pass, because appending to the list can move
            // its elements.
            clsMtl& line = rows.Lines.last();
            line.Code = line.Name = QString::fromLatin1(code);
            line.SetAmount(Money::FromInt(amount));
            line.UpdatePrice(Money::FromInt(10 * amount));
            line.ID = -1;
        }
    }
    clsOrder Source(int type, const QString& code, int inOut, const QString& inCK, const QString& outCK = {}) {
        clsOrder source;
        source.SetOrderType(type);
        source.Code = code;
        source.OrderCaption = "来源单";
        source.BillDate = "2024-05-06";
        source.InOutType = inOut;
        source.InCK = inCK;
        source.OutCK = outCK;
        source.CheckFlag = 1;
        // Differs on purpose from the signed-in 张三 of the base fixture: the expected headers show
        // whether EmpMan was taken from the source or from the user.
        source.EmpMan = "李四";
        source.Vender = "新华书店";
        return source;
    }
    // The stored header's fields and its lines' stock sense, warehouse and source.
    QString Stored(const mdlJxc::DerivedBill& made) {
        // Types below 20 are kept in the order tables and the rest in the stock tables, so a
        // target of 6 is looked up in JXC_Order and 31 in JXC_IOCK.
        const QString header = made.Bill.OrderType() < 20 ? "JXC_Order" : "JXC_IOCK";
        const QString lines = made.Bill.OrderType() < 20 ? "JXC_OrderCJB" : "JXC_IOCKCJB";
        RecordsetPtr h = set->OpenRecordset("Select OrderType, OldCode, InCK, OutCK, InOutType, EmpMan, BillMan, CheckFlag, "
                                            "Vender, Remark From " + header + " Where Code='" + made.Bill.Code + "'");
        if (!h || h->IsEOF()) return "no header";
        QStringList cells;
        // The ten header cells come first, in the order of the query, and an empty one leaves
        // "||". Each line follows as code, stock sense, warehouse, source code and source type,
        // for example "B1:-1:总仓:RK-2:31".
        for (int i = 0; i < h->FieldCount(); ++i) cells << h->Value(i).toString();
        RecordsetPtr l = set->OpenRecordset("Select CLCode, IOType, CKName, RelBillCode, RelOrderType From " + lines +
                                            " Where BillCode='" + made.Bill.Code + "' Order By OrderNo");
        for (; l && !l->IsEOF(); l->MoveNext())
            cells << QString("%1:%2:%3:%4:%5")
                         .arg(l->Value(0).toString(), l->Value(1).toString(), l->Value(2).toString(),
                              l->Value(3).toString(), l->Value(4).toString());
        return cells.join('|');
    }
    mdlJxc::GoodsList rows;
};

// The warehouse follows the direction: the return 33 made from a receipt into 总仓 has that
// warehouse as OutCK with sense -1, and the return 42 made from a sale out of 门市 has it as InCK
// with sense 1. Order targets 6 and 1 write lines with sense 0 and no warehouse.
TEST_P(DerivedBills, EachBranchWritesItsHeaderLinesAndLinks) {
    struct Case {
        clsOrder source;
        int target;
        const char* stored;
        const char* message;  // the start of it
        bool window, modal;
    } cases[] = {
        {Source(1, "CG-1", 1, "总仓"), 31,
         "31|CG-1|总仓||1|张三|张三|0|新华书店|来源单[CG-1在2024-05-06]产生|B1:1:总仓:CG-1:1|B2:1:总仓:CG-1:1",
         "已经成功生成[采购收货单]", true, false},
        {Source(2, "XS-1", -1, "", "总仓"), 6,
         "6|XS-1||总仓|-1|张三|张三|0|新华书店|来源单[XS-1在2024-05-06]产生|B1:0::XS-1:2|B2:0::XS-1:2",
         "已经成功生成[生产订单]", true, false},
        {Source(31, "RK-1", 1, "总仓"), 33,
         "33|RK-1||总仓|-1|李四|张三|1|新华书店|来源单[2024-05-06]产生|B1:-1:总仓:RK-1:0|B2:-1:总仓:RK-1:0", "", true, false},
        {Source(41, "CK-1", -1, "", "门市"), 42,
         "42|CK-1|门市||1|李四|张三|1|新华书店|来源单[2024-05-06]产生|B1:1:门市:CK-1:0|B2:1:门市:CK-1:0", "", true, false},
        {Source(31, "RK-2", 1, "总仓"), 51,
         "51|RK-2||总仓|-1|李四|张三|0|新华书店|直拨领用单由采购入库单[RK-2]产生|B1:-1:总仓:RK-2:31|B2:-1:总仓:RK-2:31", "",
         false, false},
        {Source(6003, "WX-1", 0, ""), 51,
         "51|WX-1|||-1|李四|张三|0|新华书店|由维修单[WX-1]产生|B1:-1::WX-1:6003|B2:-1::WX-1:6003", "已经成功生成领料单", true,
         true},
        {Source(6, "SC-1", 1, "总仓"), 1,
         "1|SC-1||总仓|1|张三|张三|0|新华书店|生产订单[SC-1]采购订单|B1:0::SC-1:0|B2:0::SC-1:0", "已经成功生成采购订单", true,
         true},
    };
    for (Case& c : cases) {
        // Every case reads the same rows, so a build that changed them would spoil the cases after
        // it.
        const mdlJxc::DerivedBill made = mdlJxc::BuildRelOrder(c.source, c.target, rows, "2024-05-06");
        ASSERT_TRUE(made.Made) << c.source.Code.toStdString() << " " << made.Error.toStdString();
        EXPECT_EQ(Stored(made).toStdString(), c.stored);
        EXPECT_EQ(made.Message.left(QString::fromUtf8(c.message).size()).toStdString(), c.message);
        // An empty expected start matches any message, so this line also requires that a message
        // is absent exactly when none is expected.
        EXPECT_EQ(made.Message.isEmpty(), *c.message == 0) << c.source.Code.toStdString();
        EXPECT_EQ(made.OpenWindow, c.window) << c.source.Code.toStdString();
        EXPECT_EQ(made.Modal, c.modal) << c.source.Code.toStdString();
    }
    // The bill date passed in is 2024-05-06, yet the lines of an order made from SC-1 carry the
    // current day.
    EXPECT_EQ(Value("Select XQDate From JXC_OrderCJB Where RelBillCode='SC-1'").toDate(), QDate::currentDate());
    EXPECT_EQ(rows.Lines.size(), 2);
    EXPECT_EQ(rows.Lines[0].ID, -1) << "the source grid keeps its own line objects";
}

// An unsupported pair is refused silently, without a message. A source with FlagF set is refused
// with one, although 31 to 51 is otherwise a valid pair.
TEST_P(DerivedBills, PairsWithoutABranchAndUsedUpSourcesMakeNothing) {
    for (auto [type, target] : {std::pair{3, 31}, {1, 33}, {31, 41}, {2, 51}}) {
        const mdlJxc::DerivedBill made = mdlJxc::BuildRelOrder(Source(type, "X-1", 1, "总仓"), target, rows, "");
        EXPECT_FALSE(made.Made);
        EXPECT_EQ(made.Message, "") << type << "/" << target;
    }
    clsOrder used = Source(31, "RK-1", 1, "总仓");
    used.FlagF = 1;
    EXPECT_EQ(mdlJxc::BuildRelOrder(used, 51, rows, "").Message, "已经引用完毕，不能再生成领料出库单！");
    // Covers all five refusals at once: no header or line may be left behind.
    EXPECT_EQ(Count("JXC_IOCK") + Count("JXC_Order") + Count("JXC_IOCKCJB"), 0);
}

TEST_P(DerivedBills, RegeneratingReplacesOnlyTheBillItMadeAndAPickingBillComesOnce) {
    // A receipt the user took from the order through the bill window.
    AddBill("JXC_IOCK", "RK-9", 31, 1, 20, ", ID", ", 90");
    // RK-9 is linked to CG-1 only through its line; its header has no OldCode, unlike the
    // generated bill counted below.
    Exec("Insert Into JXC_IOCKCJB (ID, BillCode, CLCode, Amount, RelBillCode, RelOrderType) "
         "Values (90, 'RK-9', 'B1', 2, 'CG-1', 1)");
    const clsOrder order = Source(1, "CG-1", 1, "总仓");
    ASSERT_TRUE(mdlJxc::BuildRelOrder(order, 31, rows, "").Made);
    const mdlJxc::DerivedBill again = mdlJxc::BuildRelOrder(order, 31, rows, "");
    ASSERT_TRUE(again.Made) << again.Error.toStdString();
    EXPECT_EQ(Count("JXC_IOCK", "OldCode='CG-1'"), 1);
    EXPECT_EQ(Count("JXC_IOCKCJB", "BillCode='" + again.Bill.Code + "'"), 2);
    // One line of RK-9 and two of the regenerated bill make 3; had the first generated bill
    // stayed, there would be 5.
    EXPECT_EQ(Count("JXC_IOCKCJB", "RelBillCode='CG-1'"), 3) << "RK-9 keeps its line";

    const clsOrder receipt = Source(31, "RK-1", 1, "总仓");
    ASSERT_TRUE(mdlJxc::BuildRelOrder(receipt, 51, rows, "").Made);
    const mdlJxc::DerivedBill second = mdlJxc::BuildRelOrder(receipt, 51, rows, "");
    EXPECT_FALSE(second.Made);
    // The second attempt is a refusal and not a failure, so Made is false while Error stays empty.
    EXPECT_EQ(second.Error, "");
    EXPECT_EQ(Count("JXC_IOCK", "OldCode='RK-1' And OrderType=51"), 1);
}

TEST_P(DerivedBills, TheBillBelongsToTheSaveAroundIt) {
    ASSERT_TRUE(gDbAdo->BeginTrans());
    // The build has to join the caller's open transaction; if it committed on its own, its rows
    // would survive the rollback below.
    ASSERT_TRUE(mdlJxc::BuildRelOrder(Source(31, "RK-1", 1, "总仓"), 51, rows, "").Made);
    ASSERT_TRUE(gDbAdo->RollbackTrans());
    EXPECT_EQ(Count("JXC_IOCK") + Count("JXC_IOCKCJB"), 0);
}

TEST_P(DerivedBills, AUsageReportBecomesAPickingBillAtItsAveragePrice) {
    Flex::FlexGrid report;
    // Two rows in all: row 0 is the fixed one, so the single data row is row 1, filled in the
    // order of the keys.
    KeyedGrid(report, {"Code", "Name", "SumAmount", "AvgPrice"}, 2);
    const char* cells[] = {"B1", "数学", "3", "12.5"};
    for (int c = 0; c < 4; ++c) report.SetTextMatrix(1, c, cells[c]);
    const mdlJxc::DerivedBill made = mdlJxc::BuildPickOrderFromUsage(report);
    ASSERT_TRUE(made.Made) << made.Error.toStdString();
    EXPECT_TRUE(made.OpenWindow);
    EXPECT_FALSE(made.Modal);
    EXPECT_EQ(Value("Select Remark From JXC_IOCK Where Code='" + made.Bill.Code + "'").toString(), "由货品领用产生");
    RecordsetPtr line = set->OpenRecordset("Select Amount, Price, CostPrice, IOType From JXC_IOCKCJB");
    ASSERT_TRUE(line && !line->IsEOF());
    EXPECT_EQ(line->Value(0).toDouble(), 3);
    EXPECT_EQ(line->Value(1).toDouble(), 12.5);
    // The average price becomes both price and cost, and the sense of -1 takes the goods out of
    // stock.
    EXPECT_EQ(line->Value(2).toDouble(), 12.5);
    EXPECT_EQ(line->Value(3).toInt(), -1);
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(DerivedBills);
