/*
 * Checks how clsOrder derives its money figures, raises its type flags, copies itself and passes
 * through a recordset. The money, type and clone tests work on objects in memory, while the Serial
 * tests need a database and run on each engine. Serial(false, row) puts the header into a row,
 * which Update must then store; Serial(true, row) fills a header from a row. Reading and writing
 * are not symmetric: some fields go one way or not at all, and the figures depend on each other,
 * so the tests look at both the stored row and the header read back.
 */
#include "BillDb.h"
#include "MoneyLiteral.h"
#include "bills/clsOrder.h"
#include "platform/db/Recordset.h"

#include <QDate>

namespace {

TEST(clsOrderMoney, DiscountChangeAndOpenAmount) {
    struct Case {
        const char *sumHK, *total, *read, *sumAfter;
    };
    // YHMoney() reads the unsigned gap between the two totals at two decimals: 100 against 90 and
    // 100 against 110 both give 10. Halves go to the even digit, so a gap of 10.005 reads 10 and
    // one of 10.015 reads 10.02. Reading can also change the bill: a zero TotalSumHK is filled
    // from TotalPrice, hence 80 after the first case.
    for (const Case& c : {Case{"0", "80", "0", "80"}, Case{"100", "90", "10", "100"}, Case{"100", "110", "10", "100"},
                          Case{"100", "89.995", "10", "100"}, Case{"100", "89.985", "10.02", "100"}}) {
        clsOrder o;
        o.TotalSumHK = M(c.sumHK);
        o.TotalPrice = M(c.total);
        EXPECT_EQ(o.YHMoney(), M(c.read)) << c.total;
        EXPECT_EQ(o.TotalSumHK, M(c.sumAfter)) << c.total;
    }
    clsOrder o;
    o.TotalSumHK = M("100");
    o.TotalPrice = M("90");
    // With a TotalSumHK present the discount moves TotalPrice, 100 - 15 = 85. Without one, as in
    // fresh below, TotalPrice stands and TotalSumHK is built up from it, 90 + 10 = 100.
    o.SetYHMoney(M("15"));
    EXPECT_EQ(o.TotalPrice, M("85"));
    EXPECT_EQ(o.TotalSumHK, M("100"));
    clsOrder fresh;
    fresh.TotalPrice = M("90");
    fresh.SetYHMoney(M("10"));
    EXPECT_EQ(fresh.TotalSumHK, M("100"));
    EXPECT_EQ(fresh.TotalPrice, M("90"));

    clsOrder w;
    w.TotalPrice = M("100");
    w.YSFMoney = M("30");
    w.YTMoney = M("10");
    w.YUSFK = M("80");
    // 100 - 30 - 10 - 80 = -20: the result is not cut off at zero, nor is GetZLMoney(), where 40 -
    // 42.5 gives -2.5.
    EXPECT_EQ(w.WSFMoney(), M("-20"));
    w.BKZFMoney = M("50");
    w.SSMoney = M("42.5");
    EXPECT_EQ(w.GetZLMoney(), M("7.5"));
    w.BKZFMoney = M("40");
    EXPECT_EQ(w.GetZLMoney(), M("-2.5"));
}

TEST(clsOrderType, ExtensionFlagsAreOneWay) {
    clsOrder o;
    o.SetOrderType(4702);
    // Type 4702 has raised HasSCD; a later type without it does not lower the flag again, so a
    // reused header keeps the flags of its earlier types.
    o.SetOrderType(31);
    EXPECT_TRUE(o.HasSCD);
    EXPECT_FALSE(o.HasCW);
    o.SetOrderType(5101);
    EXPECT_TRUE(o.HasCW);
    EXPECT_EQ(o.OrderType(), 5101);
}

TEST(clsOrderClone, KeepsEveryField) {
    clsOrder o;
    o.SetOrderType(4701);
    o.ID = 3;
    o.Code = QStringLiteral("XS001");
    o.TotalSumHK = M("100");
    o.TotalPrice = M("90");
    o.YSFMoney = M("20");
    o.CheckFlag = 1;
    o.FlagE = 1;
    o.FlowID = 4;
    o.OperType = 3;
    o.AuthStatus = QStringLiteral("等待办理");
    o.RelBillCode = QStringLiteral("XD001");
    o.Custom7 = QStringLiteral("七");
    o.CorpAddress = QStringLiteral("文三路");
    o.EditNo = 6;
    const clsOrder c = o.Clone();
    const std::pair<const char*, bool> kept[] = {
        {"ID", c.ID == 3},
        {"Code", c.Code == o.Code},
        {"TotalSumHK", c.TotalSumHK == M("100")},
        {"TotalPrice", c.TotalPrice == M("90")},
        {"YSFMoney", c.YSFMoney == M("20")},
        {"CheckFlag", c.CheckFlag == 1},
        {"FlagE", c.FlagE == 1},
        {"FlowID", c.FlowID == 4},
        {"OperType", c.OperType == 3},
        {"AuthStatus", c.AuthStatus == o.AuthStatus},
        {"RelBillCode", c.RelBillCode == o.RelBillCode},
        {"Custom7", c.Custom7 == o.Custom7},
        {"CorpAddress", c.CorpAddress == o.CorpAddress},
        {"EditNo", c.EditNo == 6},
        {"OrderType", c.OrderType() == 4701 && c.HasSCD},
    };
    for (const auto& [field, same] : kept) EXPECT_TRUE(same) << field;
}

class clsOrderSerialTest : public BillDbTest {};

TEST_P(clsOrderSerialTest, AHeaderGoesThroughEveryHeaderTableAndBack) {
    for (const char* table : {"JXC_Order", "JXC_IOCK", "JXC_SFB", "JXC_SQD", "SC_JHD", "SC_JGD", "SC_FYD", "SC_YSD", "CW_Cert"}) {
        clsOrder o;
        o.ID = 8;
        o.ObjID = 5;
        o.Code = QStringLiteral("XS20261205001");
        o.Customer = QStringLiteral("文三路小学");
        o.SetOrderType(41);
        o.InOutType = -1;
        o.Agio = M("0.95");
        o.TotalPrice = M("1204.5");   // above the goods total: the stored discount is the difference
        o.TotalSumHK = M("1180");
        o.JSTypeEx = QStringLiteral("往来结算");
        RecordsetPtr rs = NewRow(table);
        ASSERT_TRUE(rs) << table;
        // Differs from the header's own ID of 8, so the stored row shows whether Serial wrote over
        // it.
        rs->SetValue("ID", 99);
        EXPECT_TRUE(o.Serial(false, *rs).isEmpty()) << table;
        ASSERT_TRUE(rs->Update()) << table << rs->LastError().toStdString();
        // Writing also changes the header: an empty BillDate is filled with the current date.
        EXPECT_FALSE(o.BillDate.isEmpty());

        rs = Rows(table);
        EXPECT_EQ(rs->Value("ID").toInt(), 99);  // never written
        EXPECT_DOUBLE_EQ(rs->Value("YHMoney").toDouble(), 24.5);
        EXPECT_TRUE(rs->Value("DHDate").isNull());
        clsOrder back;
        back.ObjID = 2;
        EXPECT_TRUE(back.Serial(true, *rs).isEmpty()) << table;
        EXPECT_EQ(back.ID, 99);
        EXPECT_EQ(back.ObjID, 2);  // never read
        EXPECT_EQ(back.Code, o.Code);
        EXPECT_EQ(back.Customer, o.Customer);
        EXPECT_EQ(back.OrderType(), 41);
        EXPECT_EQ(back.InOutType, -1);
        EXPECT_EQ(back.Agio, M("0.95"));
        // Sending the stored 24.5 through SetYHMoney would have made this 1180 - 24.5 = 1155.5.
        EXPECT_EQ(back.TotalPrice, M("1204.5"));  // yhmoney after totalprice: the stored total stands
        EXPECT_EQ(back.TotalSumHK, M("1180"));
        EXPECT_TRUE(back.JSTypeEx.isEmpty());
        EXPECT_EQ(back.BillDate.left(10), QDate::currentDate().toString("yyyy-MM-dd"));
    }
}

TEST_P(clsOrderSerialTest, ReadRulesKeepWhatAStrictReadRefuses) {
    // Text columns let one row hold both Nulls and malformed numbers.
    ASSERT_TRUE(db->ExecuteSql("Create Table H1 (Agio Text(10), SKType Text(10), CheckFlag Text(10), JHQX Text(10), "
                               "TotalPrice Text(10), TKType Text(10), Remark Text(10), REAMRK Text(10), FlagE Text(10))"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into H1 (CheckFlag, JHQX, TotalPrice, Remark, REAMRK, FlagE) Values "
                               "('1.5', 'abc', '12abc', 'first', 'second', '2.5')"));
    clsOrder o;
    o.Agio = M("0.9");
    o.JHQX = 7;
    o.TKType = 3;
    RecordsetPtr rs = Rows("H1");
    o.Serial(true, *rs);
    // Null leaves Agio alone but sets TKType to 0, while text with no number in it leaves JHQX at
    // 7. A leading number is enough for TotalPrice. Whole numbers round halves to even: 1.5 and
    // 2.5 both give 2.
    EXPECT_EQ(o.Agio, M("0.9"));
    EXPECT_EQ(o.SKType, 0);
    EXPECT_EQ(o.CheckFlag, 2);
    EXPECT_EQ(o.FlagE, 2);
    EXPECT_EQ(o.JHQX, 7);
    EXPECT_EQ(o.TotalPrice, M("12"));
    EXPECT_EQ(o.TKType, 0);
    // Both spellings of the column feed Remark, and the later one wins.
    EXPECT_EQ(o.Remark, QStringLiteral("second"));
}

TEST_P(clsOrderSerialTest, WithoutAStoredTotalTheDiscountSetsIt) {
    ASSERT_TRUE(db->ExecuteSql("Create Table H2 (TotalSumHK Double, YHMoney Double)"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into H2 (TotalSumHK, YHMoney) Values (100, 15)"));
    clsOrder o;
    RecordsetPtr rs = Rows("H2");
    o.Serial(true, *rs);
    EXPECT_EQ(o.TotalPrice, M("85"));
}

OSTREL_ON_EVERY_ENGINE(clsOrderSerialTest);

}  // namespace
