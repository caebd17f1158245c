// A room bill's totals from its lines, a suite's totals from its bills, the
// top-up to the minimum consumption and the lines loaded into the grid, on
// the demo hotel's suite 205 with 206 joined to it.
#include "Figures.h"
#include "bills/RowValues.h"
#include "hotel/RoomBill.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "stock/GoodsRowData.h"
#include "support/DemoHotel.h"

#include <gtest/gtest.h>

namespace {

class RoomBillTest : public DemoHotelFixture {
protected:
    // The room as the board loads it.
    clsHotel Room(const char* code) {
        clsHotel room;
        const RecordsetPtr rs =
            gDbAdo->OpenRecordset(QStringLiteral("Select * From v_Hotel Where Code='%1'").arg(QString::fromLatin1(code)));
        if (rs && !rs->IsEOF()) room.Serial(true, *rs);
        return room;
    }
    Money Stored(const QString& column, const char* bill) {
        return RowValues::Number(
            Value(QStringLiteral("Select %1 From Hotel_BKKD Where BillCode='%2'").arg(column, QString::fromLatin1(bill))));
    }
    QString TopUp(const char* bill) {
        return Value(QStringLiteral("Select SumP From Hotel_XFMX Where BillCode='%1' And CLName='最低消费补差价'")
                         .arg(QString::fromLatin1(bill)));
    }
};

TEST_P(RoomBillTest, ABillWithoutLinesComesToNothing) {
    Exec(QStringLiteral("Delete From Hotel_XFMX Where BillCode='KF20261217002'"));
    clsHotel room = Room("206");
    ASSERT_TRUE(mdlHotel::CalcHotel(room.BillCode, &room));
    EXPECT_EQ(room.TotalPrice, Money());
    EXPECT_EQ(Stored(QStringLiteral("TotalPrice"), "KF20261217002"), Money());
    EXPECT_EQ(Stored(QStringLiteral("TotalSumHK"), "KF20261217002"), Money());
}

TEST_P(RoomBillTest, TheSuiteSumsAlikeFromEitherRoom) {
    // 205: room 380, water 2 × 5, massage 88; 206: beer 3 × 8; deposit 500.
    for (const char* code : {"205", "206"}) {
        clsHotel room = Room(code);
        ASSERT_TRUE(mdlHotel::CalcHotels(room, true)) << code;
        EXPECT_EQ(room.TotalPrice, M("502")) << code;
        EXPECT_EQ(room.TotalSumHK, M("502")) << code;
        EXPECT_EQ(room.YJMoney, M("500")) << code;
    }
    Exec(QStringLiteral("Update Hotel Set State=0 Where Code='206'"));
    clsHotel main = Room("205");
    ASSERT_TRUE(mdlHotel::CalcHotels(main, false));
    EXPECT_EQ(main.TotalPrice, M("478"));
}

TEST_P(RoomBillTest, TheGroupTotalRoundsHalfToEven) {
    for (const auto& [line, total] : {std::pair{"100.125", "100.12"}, std::pair{"100.375", "100.38"}}) {
        Exec(QStringLiteral("Delete From Hotel_XFMX Where BillCode='KF20261217001'"));
        Exec(QStringLiteral("Update Hotel_XFMX Set SumP=%1, Amount=1, OriginPrice=%1 Where BillCode='KF20261217002'")
                 .arg(QString::fromLatin1(line)));
        clsHotel room = Room("206");
        ASSERT_TRUE(mdlHotel::CalcHotels(room, true));
        EXPECT_EQ(room.TotalPrice, M(total)) << line;
        EXPECT_EQ(room.TotalSumHK, M(line)) << line;
    }
}

TEST_P(RoomBillTest, CheckoutTopsTheSuiteUpToItsMinimum) {
    // Minimum 600, the suite's bills 502: a top-up of 98 on 205's bill.
    clsHotel room = Room("205");
    ASSERT_TRUE(mdlHotel::MinConsumeAtCheckout(room, gHotelSoftID));
    EXPECT_EQ(RowValues::Number(TopUp("KF20261217001")), M("98"));
    EXPECT_EQ(room.TotalPrice, M("600"));
    EXPECT_EQ(Value(QStringLiteral("Select Amount From Hotel_XFMX Where CLName='最低消费补差价'")).toDouble(), 1.0);
    const QString firstId = Value(QStringLiteral("Select ID From Hotel_XFMX Where CLName='最低消费补差价'"));

    // The massage taken off: the top-up there is rewritten to make up 414 to 600, under a new id.
    Exec(QStringLiteral("Delete From Hotel_XFMX Where CLName='足疗'"));
    ASSERT_TRUE(mdlHotel::MinConsumeAtCheckout(room, gHotelSoftID));
    EXPECT_EQ(RowValues::Number(TopUp("KF20261217001")), M("186"));
    EXPECT_EQ(room.TotalPrice, M("600"));
    EXPECT_NE(Value(QStringLiteral("Select ID From Hotel_XFMX Where CLName='最低消费补差价'")), firstId);

    // Consumption past the minimum: the top-up goes, the total shown stays until the next sum.
    Exec(QStringLiteral("Update Hotel_XFMX Set Amount=30, SumP=240 Where CLName='啤酒'"));
    ASSERT_TRUE(mdlHotel::MinConsumeAtCheckout(room, gHotelSoftID));
    EXPECT_EQ(TopUp("KF20261217001"), QString());
    EXPECT_EQ(room.TotalPrice, M("816"));

    // Opening the consumption entry takes the top-up off and sums the bill.
    ASSERT_TRUE(mdlHotel::AddMinConsumeLine(room));
    ASSERT_TRUE(mdlHotel::MinConsumeAtEntry(room, gHotelSoftID));
    EXPECT_EQ(TopUp("KF20261217001"), QString());
    EXPECT_EQ(room.TotalPrice, M("390"));
    // A book shop applies no rule.
    clsHotel other = Room("205");
    ASSERT_TRUE(mdlHotel::MinConsumeAtCheckout(other, 0));
    EXPECT_EQ(TopUp("KF20261217001"), QString());
}

TEST_P(RoomBillTest, LinesLoadInOrderAndAStoppedTimerShowsInTheRemark) {
    Exec(QStringLiteral("Update Hotel_XFMX Set StopJS=1 Where ID=3"));
    Flex::FlexGrid grid;
    grid.SetCols(4);
    grid.SetFixedRows(1);
    grid.SetRows(3);
    const char* keys[] = {"CLCode", "CLName", "SumP", "Remark"};
    for (int c = 0; c < 4; ++c) grid.SetColKey(c, QString::fromLatin1(keys[c]));
    ASSERT_TRUE(mdlHotel::LoadPropMtlRs(grid, QStringLiteral("v_HotelXF"), QStringLiteral("KF20261217001"), true));
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 1), QStringLiteral("豪华套房房费"));
    EXPECT_EQ(mdlMtl::RowMtl(grid, 3)->Remark, QStringLiteral("已停止计时"));
    EXPECT_EQ(mdlMtl::RowMtl(grid, 1)->Remark, QStringLiteral("全天房"));
    EXPECT_TRUE(mdlMtl::RowMtl(grid, 2)->IsSaved);
    EXPECT_EQ(mdlMtl::RowMtl(grid, 2)->Code, QStringLiteral("SP001"));
    // The next bill of the group joins them; a name in other letters loads the stored remark.
    ASSERT_TRUE(mdlHotel::LoadPropMtlRs(grid, QStringLiteral("V_HOTELXF"), QStringLiteral("KF20261217001"), false));
    EXPECT_EQ(grid.Rows(), 7);
    EXPECT_EQ(mdlMtl::RowMtl(grid, 6)->Remark, QString());
}

TEST_P(RoomBillTest, TheHotelEditionIsReadAtLogin) {
    EXPECT_EQ(gHotelSoftID, 21);
    EXPECT_EQ(gJFParm[1], QStringLiteral("12:00"));
    for (const auto& [value, edition] : {std::pair{"22", 22}, std::pair{"59", 0}, std::pair{"", 0}, std::pair{"24", 24}}) {
        Exec(QStringLiteral("Update Pub_ParmSet Set [Value]='%1' Where Code='HotelEdition'").arg(QString::fromLatin1(value)));
        mdlSystem::LoadParmSet();
        EXPECT_EQ(gHotelSoftID, edition) << value;
    }
}

OSTREL_ON_EVERY_ENGINE(RoomBillTest);

}  // namespace
