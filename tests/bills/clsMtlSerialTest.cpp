/*
 * Sends a bill line through clsMtl::Serial into table rows and back, with false for writing and
 * true for reading. Reading goes through properties that recompute one another (units and
 * quantity, list price, discount and deal price), so the tests also fix which column has the last
 * word. Serial returns the names of the columns it refused, and an empty list means that the whole
 * row was taken. Totals are rounded at the global gMoneyLen, which the tests that check rounded
 * totals set to 2 first.
 */
#include "BillDb.h"
#include "MoneyLiteral.h"
#include "bills/clsMtl.h"
#include "platform/db/Recordset.h"

#include <QDate>

namespace {

class clsMtlSerialTest : public BillDbTest {};

// A line with figures that hang together: the unit text gives a factor of 10, so CalcFJAmount
// splits 25 into 2 packs and 5 single units, and 39 × 0.8 gives a deal price of 31.2. The unit
// text and the quantity must both be set before the split.
clsMtl SampleLine() {
    clsMtl m;
    m.OrderNo = 2;
    m.ID = 17;
    m.BillCode = QStringLiteral("XS001");
    m.Code = QStringLiteral("9787020024759");
    m.Name = QStringLiteral("围城");
    m.Unit = QStringLiteral("本");
    m.SetFZUnit(QStringLiteral("包=10"));
    m.SetAmount(M("25"));
    m.CalcFJAmount();
    m.SetOriginPrice(M("39"));
    m.SetAgio(M("0.8"));
    m.SetCess(M("13"));
    m.CostPrice = M("23.4");
    m.SNLen = QStringLiteral("8位");
    m.CKName = QStringLiteral("门市库");
    m.Remark = QStringLiteral("寒假");
    return m;
}

TEST_P(clsMtlSerialTest, ALineGoesThroughEveryLineTableAndBack) {
    MoneyLen two(2);
    for (const char* table : {"JXC_OrderCJB", "JXC_IOCKCJB", "SC_JGDetail", "SC_FYDetail", "SC_YSDetail"}) {
        clsMtl line = SampleLine();
        RecordsetPtr rs = NewRow(table);
        ASSERT_TRUE(rs) << table;
        EXPECT_TRUE(line.Serial(false, *rs).isEmpty());
        ASSERT_TRUE(rs->Update()) << table << rs->LastError().toStdString();

        // Queried anew, so the checks see what the table stored and not what the written recordset
        // still holds.
        rs = Rows(table);
        ASSERT_EQ(rs->RecordCount(), 1) << table;
        EXPECT_EQ(rs->Value("CLCode").toString(), line.Code);
        EXPECT_EQ(rs->Value("CLName").toString(), QStringLiteral("围城"));
        EXPECT_DOUBLE_EQ(rs->Value("SumP").toDouble(), 881.4);  // 25 × 31.2 × 1.13
        // The column is numeric: of the text "8位" the leading 8 is stored.
        EXPECT_DOUBLE_EQ(rs->Value("SNLen").toDouble(), 8);
        EXPECT_TRUE(rs->Value("BillDate").isNull());
        EXPECT_TRUE(rs->Value("ExpDate").isNull());
        EXPECT_EQ(rs->Value("AuthMan").toString(), QString());
        EXPECT_FALSE(rs->Value("AuthMan").isNull());  // an empty text, not Null
        // The sample sets no SJJHDate, and the row gets this fixed day, where BillDate and ExpDate
        // get Null.
        EXPECT_TRUE(rs->Value("SJJHDate").toString().startsWith("1901-01-01"));

        clsMtl back;
        EXPECT_TRUE(back.Serial(true, *rs).isEmpty());
        EXPECT_EQ(back.ID, 17);
        EXPECT_EQ(back.OrderNo, 2);
        EXPECT_EQ(back.Code, line.Code);
        EXPECT_EQ(back.Amount(), M("25"));
        EXPECT_EQ(back.UAmount1(), M("2"));
        EXPECT_EQ(back.UBAmount(), M("5"));
        EXPECT_EQ(back.OriginPrice(), M("39"));
        EXPECT_EQ(back.Agio(), M("0.8"));
        EXPECT_EQ(back.CJPrice(), M("31.2"));
        EXPECT_EQ(back.Cess(), M("13"));
        EXPECT_EQ(back.SumP(), line.SumP());
        EXPECT_EQ(back.CKName, QStringLiteral("门市库"));
        EXPECT_EQ(back.XQDate.left(10), QDate::currentDate().toString("yyyy-MM-dd"));
    }
}

TEST_P(clsMtlSerialTest, ATypedTotalComesBackFromTheTable) {
    MoneyLen two(2);
    clsMtl line = SampleLine();
    line.SetAmount(M("1000"));
    line.CalcFJAmount();
    // With 13 percent tax the deal price becomes 123.45 / 1000 / 1.13 = 0.1092, and 1000 × 0.1092
    // × 1.13 gives back 123.4. The five cents survive only if the total is stored and read as a
    // figure of its own.
    ASSERT_TRUE(line.UpdateSumP(M("123.45")));
    RecordsetPtr rs = NewRow("JXC_IOCKCJB");
    ASSERT_TRUE(rs);
    EXPECT_TRUE(line.Serial(false, *rs).isEmpty());
    ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
    rs = Rows("JXC_IOCKCJB");
    EXPECT_DOUBLE_EQ(rs->Value("SumP").toDouble(), 123.45);
    clsMtl back;
    EXPECT_TRUE(back.Serial(true, *rs).isEmpty());
    EXPECT_EQ(back.CJPrice(), line.CJPrice());
    EXPECT_EQ(back.SumP(), M("123.45"));
}

TEST_P(clsMtlSerialTest, LaterColumnsWinWherePropertiesRecompute) {
    ASSERT_TRUE(db->ExecuteSql("Create Table T1 (CLCode Text(20), Code Text(20), FZUnit Text(20), Amount Double, "
                               "UAmount1 Double, UBAmount Double, UAmount2 Double, CJPrice Double, OriginPrice Double, "
                               "Agio Double, CheckFlag Long, SumP Double, SumJF Double)"));
    // T1 has CLCode before Code and T2 has it after. Both must read 'A1', so CLCode wins whatever
    // the order of the columns.
    ASSERT_TRUE(db->ExecuteSql("Create Table T2 (Code Text(20), CLCode Text(20), Agio Double)"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into T1 (CLCode, Code, FZUnit, Amount, UAmount1, UBAmount, UAmount2, CJPrice, "
                               "OriginPrice, Agio, SumP, SumJF) Values ('A1', 'B2', '=5=12', 30, 0, 0, 2, 50, 100, 0, 7, 7)"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into T2 (Code, CLCode) Values ('B2', 'A1')"));
    clsMtl m;
    RecordsetPtr rs = Rows("T1");
    m.Serial(true, *rs);
    EXPECT_EQ(m.Code, QStringLiteral("A1"));
    EXPECT_EQ(m.Amount(), M("24"));        // uamount2 after amount: 12 × 2
    EXPECT_EQ(m.CJPrice(), M("100"));      // originprice and agio after cjprice; agio 0 counts as 1
    EXPECT_EQ(m.CheckFlag, 0);             // Null
    EXPECT_EQ(m.SumP(), M("2400"));        // a stored sump the prices do not give is not kept; agio 0 counts as 1

    clsMtl n;
    rs = Rows("T2");
    n.Serial(true, *rs);
    EXPECT_EQ(n.Code, QStringLiteral("A1"));
    EXPECT_EQ(n.Agio(), M("0"));           // Null
}

TEST_P(clsMtlSerialTest, ARefusedColumnIsReportedAndTheRestCopied) {
    ASSERT_TRUE(db->ExecuteSql("Create Table T3 (ID Double, Cess Double, Name Text(20), Amount Double)"));
    // 3000000000 is past 2147483647, the largest 32-bit int, and a tax of -100 would make the
    // factor 1 + tax / 100 zero. Both columns stand before Name and Amount, which must still be
    // read.
    ASSERT_TRUE(db->ExecuteSql("Insert Into T3 (ID, Cess, Name, Amount) Values (3000000000, -100, '围城', 4)"));
    clsMtl m;
    m.ID = 5;
    m.SetCess(M("13"));
    RecordsetPtr rs = Rows("T3");
    // Lowered so that the check does not hang on the letter case of the column names.
    EXPECT_EQ(m.Serial(true, *rs).join(",").toLower(), "id,cess");
    EXPECT_EQ(m.ID, 5);
    EXPECT_EQ(m.Cess(), M("13"));
    EXPECT_EQ(m.Name, QStringLiteral("围城"));
    EXPECT_EQ(m.Amount(), M("4"));
}

OSTREL_ON_EVERY_ENGINE(clsMtlSerialTest);

}  // namespace
