// Deposits and refunds on a room bill: one row per deposit number, the
// stay they extend and the bill's deposit sum, in one transaction.
#include "Figures.h"
#include "bills/RowValues.h"
#include "hotel/Deposits.h"
#include "support/DemoHotel.h"

#include <gtest/gtest.h>

namespace {

// Each case fills a clsHotel, passes it to mdlHotel::HotelAddYJ with the number of the room bill
// and reads the tables back. room.BillCode is the deposit's own number, while kBill is the stay it
// belongs to, kept in the deposit row as RelBillCode. YJMoney goes both ways: it holds the single
// amount before the call and the bill's whole sum after a successful one, so it has to be set
// afresh each time.
class DepositsTest : public DemoHotelFixture {
protected:
    void SetUp() override {
        DemoHotelFixture::SetUp();
        room.Code = QStringLiteral("205");
        room.Customer = QStringLiteral("郑小雨");
        room.BillMan = gUserName;
    }
    Money Held() { return RowValues::Number(Value(QStringLiteral("Select YJMoney From Hotel_BKKD Where BillCode='%1'").arg(kBill))); }
    int Rows() { return Value(QStringLiteral("Select Count(*) From Hotel_YJGL Where RelBillCode='%1'").arg(kBill)).toInt(); }
    const QString kBill = QStringLiteral("KF20261217001");
    clsHotel room;
};

TEST_P(DepositsTest, AFurtherDepositAddsItsRowAndTheStay) {
    // The suite holds 500 from its opening; 300 more for two days.
    room.BillCode = QStringLiteral("YJ20261218001");
    room.YJMoney = M("300");
    room.XZDays = 2;
    room.SKMode = QStringLiteral("微信");
    ASSERT_TRUE(mdlHotel::HotelAddYJ(room, kBill));
    EXPECT_EQ(room.YJMoney, M("800"));
    EXPECT_EQ(Held(), M("800"));
    // One day was stored for the stay, and the two further days make it 3.
    EXPECT_EQ(Value(QStringLiteral("Select YZDays From Hotel_BKKD Where BillCode='%1'").arg(kBill)).toInt(), 3);
    EXPECT_EQ(Value(QStringLiteral("Select SKMode From Hotel_YJGL Where BillCode='YJ20261218001'")), QStringLiteral("微信"));
    EXPECT_EQ(Value(QStringLiteral("Select Customer From Hotel_YJGL Where BillCode='YJ20261218001'")), QStringLiteral("郑小雨"));

    // The same deposit saved again replaces its row: not doubled.
    room.YJMoney = M("300");
    room.XZDays = 0;
    ASSERT_TRUE(mdlHotel::HotelAddYJ(room, kBill));
    // The row of this number is replaced, so the sum is 500 + 300 again, not 1100.
    EXPECT_EQ(Held(), M("800"));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(Value(QStringLiteral("Select YZDays From Hotel_BKKD Where BillCode='%1'").arg(kBill)).toInt(), 3);
}

TEST_P(DepositsTest, ARefundAtCheckoutIsARowOfItsOwnInCash) {
    room.BillCode = QStringLiteral("JZ20261219001");
    room.YJMoney = M("-500");
    room.SKMode = QStringLiteral("储值卡扣除");
    ASSERT_TRUE(mdlHotel::HotelAddYJ(room, kBill));
    // A refund is a negative deposit: 500 - 500 leaves nothing held.
    EXPECT_EQ(Held(), Money());
    // The mode passed in was 储值卡扣除, yet this refund is stored as 现金.
    EXPECT_EQ(Value(QStringLiteral("Select SKMode From Hotel_YJGL Where BillCode='JZ20261219001'")), QStringLiteral("现金"));
    EXPECT_EQ(Value(QStringLiteral("Select RelBillCode From Hotel_YJGL Where BillCode='JZ20261219001'")), kBill);
    EXPECT_EQ(Rows(), 2);
    // A deposit of 0 writes no row; the sum stays.
    room.BillCode = QStringLiteral("YJ20261219002");
    room.YJMoney = Money();
    ASSERT_TRUE(mdlHotel::HotelAddYJ(room, kBill));
    EXPECT_EQ(Rows(), 2);
    // This 0 is the bill's sum after the refund, which happens to equal the amount passed in.
    EXPECT_EQ(room.YJMoney, Money());
}

TEST_P(DepositsTest, AFailureWritesNothingAndSaysSo) {
    Exec(QStringLiteral("Drop Table Hotel_YJGL"));
    Exec(QStringLiteral("Create Table Hotel_YJGL (ID Long, BillCode Text(50), TotalPrice Double)"));  // an older table without RelBillCode
    room.BillCode = QStringLiteral("YJ20261218001");
    room.YJMoney = M("300");
    room.XZDays = 2;
    QString error;
    EXPECT_FALSE(mdlHotel::HotelAddYJ(room, kBill, &error));
    EXPECT_FALSE(error.isEmpty());
    // On failure the object keeps the amount entered instead of receiving the sum.
    EXPECT_EQ(room.YJMoney, M("300"));
    EXPECT_EQ(Held(), M("500"));
    EXPECT_EQ(Value(QStringLiteral("Select YZDays From Hotel_BKKD Where BillCode='%1'").arg(kBill)).toInt(), 1);
    // Rows() cannot be used here, since it filters on RelBillCode, which this table lacks.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_YJGL")).toInt(), 0);
}

OSTREL_ON_EVERY_ENGINE(DepositsTest);

}  // namespace
