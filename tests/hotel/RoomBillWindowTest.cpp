// The bill window in the hotel layout on the demo hotel: the checkout of
// suite 205 shows the lines of both its bills with the top-up to the
// suite's minimum, the total row and the header's money; pictured offscreen.
#include "Figures.h"
#include "billfollow/PrintData.h"
#include "bills/RowValues.h"
#include "grid/mdlGridEx.h"
#include "hotel/mdlHotel.h"
#include "order/OrderHotel.h"
#include "order/dlgOrder.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/db/Recordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "HotelWindow.h"
#include "support/DrawnPixels.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using RoomBillWindowTest = HotelWindowFixture;

TEST_P(RoomBillWindowTest, TheSuitesCheckoutShowsItsTopUpAndTotal) {
    clsHotel suite;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From v_Hotel Where Code='205'"));
    ASSERT_TRUE(rs && !rs->IsEOF());
    suite.Serial(true, *rs);
    auto w = std::make_unique<dlgOrder>();
    ASSERT_TRUE(w->InitEx(suite, 2105, 0, suite.ID, {}));
    w->SetMsgID(1166);
    w->Form_Load();
    // 205: room 380, water 10, massage 88; 206: beer 24; minimum 600: top-up 98.
    const int lines = w->grdPage->Rows() - w->grdPage->FixedRows();
    ASSERT_EQ(lines, 5);
    const int name = w->grdPage->ColIndex(QStringLiteral("CLName")), sum = w->grdPage->ColIndex(QStringLiteral("SumP"));
    EXPECT_EQ(w->grdPage->TextMatrix(4, name), QStringLiteral("最低消费补差价")) << "after the bill's own lines";
    EXPECT_EQ(w->grdPage->TextMatrix(4, sum), QStringLiteral("98"));
    EXPECT_EQ(w->grdPage->TextMatrix(5, name), QStringLiteral("啤酒"));
    EXPECT_EQ(w->grdSum->TextMatrix(0, w->grdSum->ColIndex(QStringLiteral("SumP"))), QStringLiteral("600"));
    EXPECT_EQ(w->mHotel->TotalPrice, M("600"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), QStringLiteral("600"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("YJMoney"))->Text(), QStringLiteral("500"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("SSMoney"))->Text(), QStringLiteral("100"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("Customer"))->Text(), QStringLiteral("郑小雨"));

    // The printed checkout: due 600 of the suite, deposit 500, the guest pays 100.
    mdlJxc::BillPrint print;
    print.MsgID = 1166;
    print.GoodsGrid = w->grdPage;
    print.HeaderTable = w->mstrTableName;
    print.OrderType = 2105;
    print.LinesTable = w->mstrTableProp;
    w->FillRoomPrint(print);
    const RecordsetPtr head = mdlJxc::GetPrintOrderSql(print);
    ASSERT_TRUE(head && !head->IsEOF()) << mdlJxc::PrintOrderSql(print).toStdString();
    EXPECT_EQ(RowValues::Number(RowValues::Text(head->Value(QStringLiteral("TotalPrice")))), M("600"));
    EXPECT_EQ(RowValues::Number(RowValues::Text(head->Value(QStringLiteral("YJMoney")))), M("500"));
    EXPECT_EQ(RowValues::Number(RowValues::Text(head->Value(QStringLiteral("SSMoney")))), M("100"));
    EXPECT_EQ(head->Value(QStringLiteral("Customer")).toString(), QStringLiteral("郑小雨"));
    QFile form(TestDb::SourceDir() + QStringLiteral("/Report/客房管理/结账单.tab"));
    ASSERT_TRUE(form.open(QIODevice::ReadOnly));
    const QString template_ = QString::fromUtf8(form.readAll());
    for (const char* shown : {"\"应收\"", "[TotalPrice:2]", "\"押金\"", "[YJMoney:2]"})
        EXPECT_TRUE(template_.contains(QString::fromUtf8(shown))) << shown;

    w->resize(1100, 700);
    w->show();
    QApplication::processEvents();
    const QImage shot = w->grab().toImage();
    EXPECT_GT(DrawnPixels(shot, 4), 500);
    EXPECT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("dlgOrder-checkout-205.png"))));
    w->mbChanged = false;
    w->close();
}

TEST_P(RoomBillWindowTest, TheConsumptionEntryLoadsAndSavesTheRoomsOwnLines) {
    mdlHotel::HotelModule* module = mdlHotel::Installed();
    ASSERT_TRUE(module);
    std::unique_ptr<clsHotel> room = module->GetHotelByCode(QStringLiteral("205"), QStringLiteral("v_Hotel"), QStringLiteral("Code"));
    ASSERT_TRUE(room);
    EXPECT_EQ(room->BillCode, QStringLiteral("KF20261217001"));
    EXPECT_FALSE(module->GetHotelByCode(QStringLiteral("999"), QStringLiteral("v_Hotel"), QStringLiteral("Code")));
    auto w = std::make_unique<dlgOrder>();
    ASSERT_TRUE(w->InitEx(*room, 2103, 0, room->ID, {}));
    w->SetMsgID(1164);
    w->Form_Load();
    ASSERT_EQ(w->grdPage->Rows() - w->grdPage->FixedRows(), 3);  // 206's beer is its own bill's
    EXPECT_EQ(w->mHotel->TotalPrice, M("478"));
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), QStringLiteral("478"));
    w->grdPage->SetRows(w->grdPage->Rows() - 1);  // the massage taken off
    ASSERT_TRUE(w->SaveOrderEx());
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Hotel_XFMX Where BillCode='KF20261217001'")).toInt(), 2);
    EXPECT_EQ(Value(QStringLiteral("Select TotalPrice From Hotel_BKKD Where BillCode='KF20261217001'")).toDouble(), 390.0);
    EXPECT_EQ(w->mCtrlItems->GetItem(QStringLiteral("TotalPrice"))->Text(), QStringLiteral("390"));
    w->mbChanged = false;
    w->close();
}

OSTREL_ON_EVERY_ENGINE(RoomBillWindowTest);

}  // namespace
