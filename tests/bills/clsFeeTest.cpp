/*
 * Checks clsFee::Serial in both directions: false copies the line into a recordset row, true fills
 * the line from one. The first test makes the round trip through JXC_SFDetail, and the second
 * reads a table of its own with odd column types, Nulls and missing columns.
 */
#include "BillDb.h"
#include "MoneyLiteral.h"
#include "bills/clsFee.h"
#include "platform/db/Recordset.h"

#include <QDate>

namespace {

class clsFeeTest : public BillDbTest {};

TEST_P(clsFeeTest, ALineGoesIntoTheFeeTableAndBack) {
    clsFee fee;
    fee.ID = 4;
    fee.BillCode = QStringLiteral("SK001");
    fee.RelBillCode = QStringLiteral("XS001");
    fee.RelTotalPrice = M("1180");
    fee.RelOrderType = 41;
    fee.WSFMoney = M("680.5");
    fee.BCSFMoney = M("500.25");
    fee.FeeName = QStringLiteral("货款");
    RecordsetPtr rs = NewRow("JXC_SFDetail");
    // Serial fills the fields of the new row; Update then stores it, and must come before the rows
    // are queried again.
    fee.Serial(false, *rs);
    ASSERT_TRUE(rs->Update()) << rs->LastError().toStdString();
    rs = Rows("JXC_SFDetail");
    EXPECT_EQ(rs->Value("ID").toInt(), 4);
    EXPECT_TRUE(rs->Value("RelBillDate").isNull());  // an empty date is Null
    clsFee back;
    back.Serial(true, *rs);
    EXPECT_EQ(back.ID, 4);
    EXPECT_EQ(back.RelBillCode, QStringLiteral("XS001"));
    EXPECT_EQ(back.RelOrderType, 41);
    EXPECT_EQ(back.WSFMoney, M("680.5"));
    EXPECT_EQ(back.BCSFMoney, M("500.25"));
    EXPECT_EQ(back.FeeName, QStringLiteral("货款"));
    EXPECT_TRUE(back.RelBillDate.startsWith(QDate::currentDate().toString("yyyy-MM-dd")));  // empty: now
}

TEST_P(clsFeeTest, ReadRulesByColumnNameInAnyCase) {
    ASSERT_TRUE(db->ExecuteSql("Create Table F1 (BILLCODE Text(20), RelOrderType Text(10), YSFMoney Double, ID Long, "
                               "RelBillDate Text(30))"));
    ASSERT_TRUE(db->ExecuteSql("Insert Into F1 (BILLCODE, RelOrderType, RelBillDate) Values ('B1', '2.5', '2026-12-05 14:10:00')"));
    clsFee fee;
    // Values other than zero, so that the Null columns YSFMoney and ID can be seen to overwrite
    // them with 0.
    fee.YSFMoney = M("3");
    fee.ID = 9;
    RecordsetPtr rs = Rows("F1");
    fee.Serial(true, *rs);
    EXPECT_EQ(fee.BillCode, QStringLiteral("B1"));
    // The text '2.5' becomes the whole number 2, not 3.
    EXPECT_EQ(fee.RelOrderType, 2);
    EXPECT_EQ(fee.YSFMoney, M("0"));
    EXPECT_EQ(fee.ID, 0);
    EXPECT_EQ(fee.RelBillDate, QStringLiteral("2026-12-05 14:10:00"));
    EXPECT_EQ(fee.BCJHMoney, M("0"));  // no column: nothing read
}

OSTREL_ON_EVERY_ENGINE(clsFeeTest);

}  // namespace
