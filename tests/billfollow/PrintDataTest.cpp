/*
 * Checks the data that bill printing reads: mdlJxc::GetPrintOrderSql returns the header as a
 * recordset, and GetPrintLinesSql returns the text of a query for the lines. Both take their input
 * from one BillPrint, which names the tables, the bill type, the options and, for hotel rooms, the
 * command, the rooms and the grids. The fixture fills it for a goods bill, and each test changes a
 * few fields and compares the rows. BillPrint holds pointers to the order and the grids, so these
 * have to live as long as it is used.
 */
#include "FollowDb.h"

#include "billfollow/PrintData.h"
#include "bills/clsOrder.h"
#include "core/DbGlobals.h"
#include "platform/flexgrid/FlexGrid.h"

namespace {

class PrintData : public FollowDb {
protected:
    void SetUp() override {
        FollowDb::SetUp();
        // The group reaches a line through the goods: B1 points to it by GroupID. X9 is left out
        // of the catalogue on purpose, to show a line without a group.
        Exec("Insert Into Pub_CJGroup (ID, Code, Name) Values (901, 'G1', '教辅')");
        Exec("Insert Into Pub_CJB (ID, Code, Name, GroupID) Values (1, 'B1', '数学', 901)");
        AddBill("JXC_IOCK", "CK-1", 41, -1, 90, ", SKType, FKType, TKType, SKMode", ", 1, 0, 2, '银行转账'");
        // Two lines of B1 at one price, one of a goods missing from the catalogue.
        Line("CK-1", 1, "B1", 2, 10, 9, -1);
        Line("CK-1", 2, "B1", 3, 10, 9, -1);
        Line("CK-1", 3, "X9", 1, 50, 45, -1, ", GroupName", ", '旧组'");
        print.Order = &order;
        order.Code = "CK-1";
        print.HeaderTable = "JXC_IOCK";
        print.LinesTable = "JXC_IOCKCJB";
        print.OrderType = 41;
    }
    // Derived columns make the expected figures: CJPrice equals Price, SumP is amount times price,
    // PDAmount is amount plus one, and SumCess is a flat 1 although Cess is 10.
    void Line(const QString& bill, int no, const QString& goods, double amount, double origin, double price, int io,
              const QString& columns = {}, const QString& values = {}) {
        // The first arg call fills the two lowest markers and each later one the next lowest, so
        // the calls must stay in marker order. Price and CJPrice share one marker.
        Exec(QString("Insert Into JXC_IOCKCJB (BillCode, OrderNo, CLCode, CLName, Amount, OriginPrice, Price, CJPrice, "
                     "Cess, SumP, SumCess, PDAmount, IOType%1) Values ('%2', %3, '%4', '%4', %5, %6, %7, %7, 10, %8, 1, "
                     "%9, %10%11)")
                 .arg(columns, bill)
                 .arg(no)
                 .arg(goods)
                 .arg(amount)
                 .arg(origin)
                 .arg(price)
                 .arg(amount * price)
                 .arg(amount + 1)
                 .arg(io)
                 .arg(values));
    }
    // A query that fails is reported with its text and the database's message, and the null
    // recordset goes back to the caller, which has to test it.
    RecordsetPtr Lines() {
        RecordsetPtr rs = set->OpenRecordset(mdlJxc::GetPrintLinesSql(print));
        EXPECT_TRUE(rs) << mdlJxc::GetPrintLinesSql(print).toStdString() << ": " << set->LastErrorText().toStdString();
        return rs;
    }
    // Column values of every row, rows joined with ";".
    QString Rows(const QStringList& columns) {
        QStringList rows;
        RecordsetPtr rs = Lines();
        for (; rs && !rs->IsEOF(); rs->MoveNext()) {
            QStringList cells;
            for (const QString& c : columns) cells << rs->Value(c).toString();
            rows << cells.join(',');
        }
        return rows.join(';');
    }
    clsOrder order;
    mdlJxc::BillPrint print;
};

TEST_P(PrintData, AnOrdinaryHeaderCarriesItsTypeTexts) {
    RecordsetPtr rs = mdlJxc::GetPrintOrderSql(print);
    ASSERT_TRUE(rs) << set->LastErrorText().toStdString();
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("SKTypeEx").toString(), "预收款");
    EXPECT_EQ(rs->Value("FKTypeEx").toString(), "应付款");
    EXPECT_EQ(rs->Value("TKTypeEx").toString(), "预退冲应退");
    EXPECT_EQ(rs->Value("SKMode").toString(), "银行转账");
}

TEST_P(PrintData, UnknownTypeCodesHideTheHeaderExceptForCountsAndProductionBills) {
    // 7 is a code without a text, and for an ordinary bill such a code leaves no header row at
    // all.
    Exec("Update JXC_IOCK Set SKType=7");
    RecordsetPtr rs = mdlJxc::GetPrintOrderSql(print);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 0);
    print.OrderType = 56;
    EXPECT_EQ(mdlJxc::GetPrintOrderSql(print)->RecordCount(), 1);
    // The same code CK-1 in the production table, again with the textless 7; here the row must
    // still come.
    AddBill("SC_JGD", "CK-1", 4702, 0, 0, ", SKType", ", 7");
    print.OrderType = 4702;
    print.HeaderTable = "SC_JGD";
    EXPECT_EQ(mdlJxc::GetPrintOrderSql(print)->RecordCount(), 1);
    print.HeaderTable = "";
    EXPECT_FALSE(mdlJxc::GetPrintOrderSql(print));
}

TEST_P(PrintData, GoodsLinesCarryTheirTotalAndTheCatalogueGroup) {
    // SumHK is amount times OriginPrice: 2 x 10, 3 x 10 and 1 x 50. X9 prints an empty group
    // although its line stores one, so the name comes from the catalogue.
    EXPECT_EQ(Rows({"OrderNo", "SumHK", "GroupName"}), "1,20,教辅;2,30,教辅;3,50,");
    print.OrderType = 56;
    // A count works from the price of 9 and not the 10: 2 x 9 - 1 = 17, 3 x 9 - 1 = 26 and 45 - 1
    // = 44.
    EXPECT_EQ(Rows({"OrderNo", "QMAmount", "SumHK"}), "1,1,17;2,1,26;3,1,44");
}

TEST_P(PrintData, MergedLinesAreOnePerGoodsAndPrice) {
    print.MergeSameGoods = true;
    // The two B1 lines become 2 + 3 = 5 pieces and 18 + 27 = 45 money. The tax is worked out again
    // as 10 percent of 45, which is 4.5; adding the stored values would give 2.
    EXPECT_EQ(Rows({"CLCode", "Amount", "SumHK", "SumP", "SumCess"}), "B1,5,50,45,4.5;X9,1,50,45,4.5");
}

TEST_P(PrintData, TransfersAndAssembliesPrintOnlyTheirIssuedParts) {
    // An incoming line, which a transfer leaves out and an assembly keeps.
    Line("CK-1", 4, "B1", 2, 10, 9, 1);
    Exec("Update JXC_IOCKCJB Set IsZZCX=1 Where OrderNo=3");
    for (bool merged : {false, true}) {
        print.MergeSameGoods = merged;
        print.OrderType = 57;
        // A transfer goes by direction, so the assembled X9 still prints and the merged B1 stays
        // at 2 + 3 = 5.
        EXPECT_EQ(Rows({"CLCode", "Amount"}), merged ? "B1,5;X9,1" : "B1,2;B1,3;X9,1") << merged;
        print.OrderType = 58;
        // An assembly leaves out the line marked IsZZCX whatever its direction: X9 goes, and B1
        // merges to 2 + 3 + 2 = 7.
        EXPECT_EQ(Rows({"CLCode", "Amount"}), merged ? "B1,7" : "B1,2;B1,3;B1,2") << merged;
    }
}

TEST_P(PrintData, OtherLineTablesAreReadWholeAndNoTableFails) {
    // Stored in reverse, so P1 before P2 shows that the query sorts by OrderNo.
    Exec("Insert Into SC_JGDetail (BillCode, OrderNo, CLCode) Values ('CK-1', 2, 'P2')");
    Exec("Insert Into SC_JGDetail (BillCode, OrderNo, CLCode) Values ('CK-1', 1, 'P1')");
    print.LinesTable = "SC_JGDetail";
    // Merging and grouping are switched on and must have no effect on a table other than the goods
    // lines.
    print.MergeSameGoods = true;
    print.ByGroup = true;
    EXPECT_EQ(Rows({"CLCode"}), "P1;P2");
    Exec("Insert Into JXC_SFDetail (BillCode, RelBillCode, BCSFMoney) Values ('CK-1', 'SO-1', 500)");
    print.LinesTable = "JXC_SFDetail";
    EXPECT_EQ(Rows({"RelBillCode"}), "SO-1");
    print.LinesTable = "JXC_SQDetail";
    // This table is read through its view; only the query's text is checked, no rows.
    EXPECT_TRUE(mdlJxc::GetPrintLinesSql(print).contains("FROM  v_JXC_SQDetail Where"));
    print.LinesTable = "";
    EXPECT_FALSE(set->OpenRecordset(mdlJxc::GetPrintLinesSql(print)));
}

// Adds hotel rooms to the goods bill: room 301 has the bills KD-1 and KD-3, room 302 has KD-2, and
// a grid lists the bills checked out together.
class RoomPrint : public PrintData {
protected:
    void SetUp() override {
        PrintData::SetUp();
        Exec("Insert Into Hotel_BKKD (ID, Code, BillCode, TotalPrice) Values (1, '301', 'KD-1', 100)");
        Exec("Insert Into Hotel_BKKD (ID, Code, BillCode, TotalPrice) Values (2, '302', 'KD-2', 200)");
        Exec("Insert Into Hotel_BKKD (ID, Code, BillCode, TotalPrice) Values (3, '301', 'KD-3', 300)");
        print.RoomBill = true;
        print.MsgID = 1166;
        print.Room.Code = "301";
        print.Room.BillCode = "KD-1";
        print.Room.FlagF = 3;
        print.Room.YJMoney = Money::FromInt(50);
        left.SetCols(2);
        left.SetRows(1);
        // The bills are looked up by this column key, so without it the grid would list none. Row
        // 0 is the heading.
        left.SetColKey(1, "BillCode");
        print.LeftGrid = &left;
    }
    void LeftBills(const QStringList& bills) {
        left.SetRows(1);
        for (const QString& b : bills) {
            left.SetRows(left.Rows() + 1);
            left.SetTextMatrix(left.Rows() - 1, 1, b);
        }
    }
    Flex::FlexGrid left;
};

TEST_P(RoomPrint, AJointCheckoutHeaderHoldsTheRoomRowOfEachListedBill) {
    LeftBills({"KD-1", "KD-2", "KD-3"});
    RecordsetPtr rs = mdlJxc::GetPrintOrderSql(print);
    ASSERT_TRUE(rs) << set->LastErrorText().toStdString();
    QStringList bills;
    for (; !rs->IsEOF(); rs->MoveNext()) bills << rs->Value("BillCode").toString() + "/" + rs->Value("YJMoney").toString();
    bills.sort();
    // KD-2 is listed but belongs to room 302, so it gives no row. The 50 comes from print.Room, as
    // the inserted rows carry no such amount.
    EXPECT_EQ(bills.join(' '), "KD-1/50 KD-3/50");
}

TEST_P(RoomPrint, RoomLinesFollowTheJointBillsOrTheOpeningBill) {
    Line("KD-1", 2, "B1", 1, 10, 8, -1, ", PrintFlag, GroupName", ", 0, 'B'");
    Line("KD-2", 1, "B1", 1, 10, 8, -1, ", PrintFlag, GroupName", ", 1, 'A'");
    Line("KD-3", 3, "B1", 1, 10, 8, -1, ", PrintFlag, GroupName", ", 0, 'A'");
    print.OpeningRoom.BillCode = "KD-3";
    // SumHK is 1 x 10, and SumYH is the reduction from 10 to the price of 8.
    EXPECT_EQ(Rows({"BillCode", "SumHK", "SumYH"}), "KD-3,10,2") << "no joint bills: the opening room's bill";
    LeftBills({"KD-1", "KD-2"});
    EXPECT_EQ(Rows({"BillCode"}), "KD-2;KD-1");
    print.NewLinesOnly = true;
    print.ByGroup = true;
    LeftBills({"KD-1", "KD-2", "KD-3"});
    EXPECT_EQ(Rows({"BillCode"}), "KD-3;KD-1");
}

TEST_P(RoomPrint, OtherRoomCommandsNameTheRoomAndItsCodes) {
    print.MsgID = 1164;
    print.Room.ChildCodeList = "301A,301B";
    RecordsetPtr rs = mdlJxc::GetPrintOrderSql(print);
    ASSERT_TRUE(rs) << set->LastErrorText().toStdString();
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Value("CodeList").toString(), "301A,301B");
    print.MsgID = 1166;
    // With FlagF 0 the bill comes from OpeningRoom, while the 280 is still taken from Room.
    print.Room.FlagF = 0;
    print.Room.BillCode = "KD-3";
    print.Room.SSMoney = Money::FromInt(280);
    print.OpeningRoom.BillCode = "KD-1";
    rs = mdlJxc::GetPrintOrderSql(print);
    ASSERT_TRUE(rs) << set->LastErrorText().toStdString();
    EXPECT_EQ(rs->Value("BillCode").toString(), "KD-1") << "an unsaved checkout prints the opening room's bill";
    EXPECT_EQ(rs->Value("SSMoney").toDouble(), 280);
    print.MsgID = 1200;
    print.HeaderTable = "Hotel_BKKD";
    Flex::FlexGrid goods;
    goods.SetCols(3);
    goods.SetRows(3);
    goods.SetColKey(2, "Code");
    goods.SetTextMatrix(1, 2, "A1");
    // The quote would end an SQL text early, so it has to be escaped on the way in and come back
    // unchanged.
    goods.SetTextMatrix(2, 2, "O'B");
    print.GoodsGrid = &goods;
    rs = mdlJxc::GetPrintOrderSql(print);
    ASSERT_TRUE(rs) << set->LastErrorText().toStdString();
    EXPECT_EQ(rs->Value("CodeList").toString(), "A1,O'B");
    EXPECT_EQ(rs->Value("BillCode").toString(), "KD-3");
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(PrintData);
OSTREL_ON_EVERY_ENGINE(RoomPrint);
