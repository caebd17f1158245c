// The room record's money, prices, times, board texts and its clone.
#include "order/clsHotel.h"
#include "support/DemoHotel.h"
#include "Figures.h"

#include <gtest/gtest.h>

namespace {

// The current time is passed in as a fixed moment, so the expected texts hold on any day. Its
// one-digit month, day, hour, minute and second show whether leading zeros are kept.
const QDateTime kNow(QDate(2025, 6, 7), QTime(8, 9, 5));

TEST(RoomRecordTest, PricesByTheChargingKindAndTheDiscount) {
    struct Case { int hourJF; const char* agio; const char* origin; const char* price; };
    // HourJF picks the base price, 180 by the day or 30 by the hour. A discount of 0 leaves it as
    // it is, while 0.8 gives 144 and 24.
    for (const Case& c : {Case{0, "0", "180", "180"}, Case{0, "0.8", "180", "144"}, Case{1, "0.8", "30", "24"}}) {
        clsHotel room;
        room.PriceDay = M("180");
        room.PriceHour = M("30");
        room.HourJF = c.hourJF;
        room.Agio = M(c.agio);
        room.UpdatePrice();
        EXPECT_EQ(room.OriginPrice, M(c.origin)) << c.hourJF << " " << c.agio;
        EXPECT_EQ(room.Price, M(c.price)) << c.hourJF << " " << c.agio;
    }
}

TEST(RoomRecordTest, AmountDueBySettlementKind) {
    struct Case { const char* jsState; const char* skMode; const char* gz; int tyj; const char* deposit; const char* due; };
    // The total is 300. On account with 50 entered, 300 - 50 - 100 leaves 150, or 250 when mbTYJ
    // keeps the deposit out; with nothing entered it is 0. A deposit of 500 gives -200, money to
    // return, and 199.875 rounds to 199.88.
    const Case cases[] = {
        {"免费", "", "0", 0, "100", "0"},     {"退单", "", "0", 0, "100", "0"},
        {"挂账", "", "0", 0, "100", "0"},     {"挂账", "", "50", 0, "100", "150"},
        {"挂账", "", "50", 1, "100", "250"},  {"", "免费", "0", 0, "100", "0"},
        {"已结账", "现金", "0", 0, "500", "-200"}, {"", "现金", "0", 0, "100.125", "199.88"},
    };
    for (const Case& c : cases) {
        clsHotel room;
        room.TotalPrice = M("300");
        room.JSState = QString::fromUtf8(c.jsState);
        room.SKMode = QString::fromUtf8(c.skMode);
        room.GZMoney = M(c.gz);
        room.mbTYJ = c.tyj;
        room.YJMoney = M(c.deposit);
        EXPECT_EQ(room.SSMoney(), M(c.due)) << c.jsState << "/" << c.skMode << "/" << c.gz << "/" << c.tyj;
    }
}

TEST(RoomRecordTest, ChangeAndDiscount) {
    clsHotel room;
    room.TotalPrice = M("300");
    room.YJMoney = M("500");
    EXPECT_EQ(room.GetZLMoney(), M("200"));
    // GetZLMoney also stores the amount due it worked out, 300 - 500, in mSSMoney.
    EXPECT_EQ(room.mSSMoney, M("-200"));
    room.JSState = QStringLiteral("免费");
    room.BKZFMoney = M("50");
    // With the stay free of charge, neither the total nor the deposit counts any more; the change
    // is the 50 in BKZFMoney.
    EXPECT_EQ(room.GetZLMoney(), M("50"));

    room.TotalSumHK = M("100");
    room.TotalPrice = M("120");
    // The discount is the distance between the two sums whichever is larger: 120 against 100 gives
    // 20 here, and 80 against 100 gives 20 in the clone test.
    EXPECT_EQ(room.YHMoney(), M("20"));
    room.SetYHMoney(M("30"));
    // Setting the discount rewrites the total from TotalSumHK, 100 - 30 = 70, and not from the
    // former total of 120.
    EXPECT_EQ(room.TotalPrice, M("70"));
    EXPECT_EQ(room.mYHMoney, M("30"));
}

TEST(RoomRecordTest, TimeUsedSinceTheStayBegan) {
    struct Case { int minutes; int lType; const char* text; };
    // 1500 minutes are 25 hours: kind 21 splits off the days, kind 22 counts the hours through. A
    // stay that begins now or in the future gives an empty text.
    for (const Case& c : {Case{1500, 21, "1天1小时0分"}, Case{1500, 22, "25小时0分"}, Case{59, 22, "0小时59分"},
                          Case{0, 22, ""}, Case{-30, 21, ""}}) {
        clsHotel room;
        room.BeginDate = kNow.addSecs(-60 * c.minutes).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(room.GetYYTime(c.lType, kNow), QString::fromUtf8(c.text)) << c.minutes << " " << c.lType;
    }
    clsHotel fresh;
    // A record without a start has used no time, but the call is not without effect: it fills in
    // BeginDate.
    EXPECT_EQ(fresh.GetYYTime(21, kNow), QString());
    EXPECT_FALSE(fresh.BeginDate.isEmpty());
}

TEST(RoomRecordTest, OverTimeOfABoothOnceTwentyMinutesAreLeft) {
    clsHotel booth;
    booth.IsKTV = true;
    booth.State = 1;
    booth.YZDays = 2;
    // A booth's YZDays counts hours, so 2 gives 120 minutes. After 100 of them exactly 20 are
    // left, which is not yet over time; one minute later, with 19 left, it is.
    booth.BeginDate = kNow.addSecs(-100 * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    EXPECT_FALSE(booth.IsOverTime(kNow));
    EXPECT_TRUE(booth.IsOverTime(kNow.addSecs(60)));
    booth.IsKTV = false;
    EXPECT_FALSE(booth.IsOverTime(kNow.addSecs(60)));
}

TEST(RoomRecordTest, BoardCellAndState) {
    clsHotel room;
    room.Code = QStringLiteral("A01");
    room.GroupName = QStringLiteral("B");
    room.Customer = QStringLiteral("C");
    room.State = 1;
    // Kind 1 gives the full cell and kind 0 just the code and guest. The lines are divided by \r
    // in the record's own text.
    EXPECT_EQ(room.GetCellText(1), QStringLiteral("A01\r开单\rB\rC\r全天房"));
    EXPECT_EQ(room.GetCellText(0), QStringLiteral("A01\rC"));
    room.ParentCode = QStringLiteral("205");
    room.HourJF = 1;
    EXPECT_EQ(room.GetCellText(1), QStringLiteral("A01\r开单\rB\r主:205\rC\r钟点房"));
    room.State = 7;
    // A state outside the known ones gives an empty text and no error.
    EXPECT_EQ(room.GetStrState(), QString());
}

TEST(RoomRecordTest, NewBillNumberAndClone) {
    clsHotel room;
    room.Code = QStringLiteral("A01");
    // The number is the room's code followed by yyMMddHHmmss, so it differs between rooms and from
    // one second to the next. It is also stored on the record.
    EXPECT_EQ(room.GenNewBillCode(kNow), QStringLiteral("A01250607080905"));
    EXPECT_EQ(room.BillCode, QStringLiteral("A01250607080905"));

    EXPECT_EQ(clsHotel().YZDays, 1);
    EXPECT_EQ(clsHotel().CusCount, 1);
    // The values differ from those of a new record, so a field the clone forgets falls back to its
    // default and is noticed. A field added to the record should get an entry in the list below
    // too.
    room.GZMoney = M("50");
    room.mbTYJ = 1;
    room.TotalSumHK = M("100");
    room.TotalPrice = M("80");
    room.Customer = QStringLiteral("郑小雨");
    room.OrderNo = 3;
    room.ObjID = 9;
    room.IDCard = QStringLiteral("330106");
    room.InCK = QStringLiteral("吧台");
    room.RateType = 2;
    room.IsKTV = true;
    const clsHotel copy = room.Clone();
    const std::pair<const char*, bool> kept[] = {
        {"GZMoney", copy.GZMoney == M("50")},
        {"mbTYJ", copy.mbTYJ == 1},
        {"ObjID", copy.ObjID == 9},
        {"OrderNo", copy.OrderNo == 3},
        {"YHMoney", copy.YHMoney() == M("20")},
        {"Customer", copy.Customer == room.Customer},
        {"BillCode", copy.BillCode == room.BillCode},
        {"IDCard", copy.IDCard == room.IDCard},
        {"InCK", copy.InCK == room.InCK},
        {"RateType", copy.RateType == 2},
        {"IsKTV", copy.IsKTV},
    };
    for (const auto& [field, same] : kept) EXPECT_TRUE(same) << field;
}

using RoomChildrenTest = DemoHotelFixture;

TEST_P(RoomChildrenTest, ChildCodesSixToALine) {
    // The shipped suite has one joined room; six and seven test the line breaks.
    clsHotel suite;
    suite.ID = 11;
    suite.IsHotel = 1;
    // The query goes by the record's ID, 11 for the shipped suite, and also sets FJCount on the
    // record.
    EXPECT_EQ(suite.GetChildCodeList(*gDbAdo), QStringLiteral("206"));
    EXPECT_EQ(suite.FJCount, 1);
    for (int i = 1; i <= 6; ++i)
        Exec(QStringLiteral("Insert Into Hotel (ID, ObjID, OrderNo, ParentID, Code) Values (%1, 3, %1, 90, '%2')").arg(100 + i).arg(i));
    clsHotel main;
    main.ID = 90;
    main.IsHotel = 1;
    // The break comes right after the sixth code, even when no seventh follows, and the comma
    // before it stays.
    EXPECT_EQ(main.GetChildCodeList(*gDbAdo), QStringLiteral("1,2,3,4,5,6,\r"));
    EXPECT_EQ(main.FJCount, 6);
    Exec(QStringLiteral("Insert Into Hotel (ID, ObjID, OrderNo, ParentID, Code) Values (107, 3, 107, 90, '7')"));
    EXPECT_EQ(main.GetChildCodeList(*gDbAdo), QStringLiteral("1,2,3,4,5,6,\r7"));
    EXPECT_EQ(main.FJCount, 7);
    // The board reads every suite's joined rooms at once: the second suite keeps its own.
    const QHash<int, QStringList> byParent = clsHotel::ChildCodesByParent(*gDbAdo, QStringLiteral("v_Hotel"));
    EXPECT_EQ(byParent.value(11), QStringList{QStringLiteral("206")});
    EXPECT_EQ(byParent.value(90).join(u','), QStringLiteral("1,2,3,4,5,6,7"));
    // Two entries mean that only rooms with others joined to them appear, so a lookup for a room
    // on its own has to cope with a missing key.
    EXPECT_EQ(byParent.size(), 2);
    // Turning the ready list into text gives the same result as the query for a single room, so
    // the board can use one read for all its rooms.
    EXPECT_EQ(main.ChildCodeText(byParent.value(90)), main.GetChildCodeList(*gDbAdo));
    clsHotel alone;
    alone.ID = 1;
    alone.IsHotel = 0;  // looked up among all units
    EXPECT_EQ(alone.GetChildCodeList(*gDbAdo), QString());
    // The count is set to 0 as well as the text being empty, so no number from an earlier call
    // stays on the record.
    EXPECT_EQ(alone.FJCount, 0);
}

TEST_P(RoomChildrenTest, TheBoardsTipOfAnOccupiedSuiteAndABookedTable) {
    clsHotel suite;
    suite.ID = 11;
    suite.IsHotel = 1;
    suite.State = 1;
    suite.Code = QStringLiteral("205");
    suite.Customer = QStringLiteral("郑小雨");
    suite.PriceDay = M("380");
    suite.Price = M("342");
    suite.RoomTel = QStringLiteral("8205");
    suite.Address = QStringLiteral("二楼");
    suite.BeginDate = QStringLiteral("2025-06-06 07:09:00");
    suite.YJMoney = M("500");
    suite.TotalPrice = M("478");
    // From 07:09:00 to 08:09:05 the next day is one day and one hour; the five seconds are
    // dropped. With a single joined room the tip ends after its code, without the count line that
    // a suite with two rooms shows.
    EXPECT_EQ(suite.GetDetailText(21, {QStringLiteral("206")}, kNow),
              QStringLiteral("房间编号:205\r\r宾客姓名:郑小雨\r标准单价:380\r折后单价:342\r\r房间电话:8205\r所在区域:二楼\r\r"
                             "进店时间:2025-06-06 07:09:00\r已用时间:1天1小时0分\r\r已交押金:500\r应收金额:478\r\r"
                             "全天房:478\r\r子房间号:206\r"));
    clsHotel table;
    table.State = 2;
    table.Code = QStringLiteral("T1");
    table.Customer = QStringLiteral("何志远");
    table.Tel = QStringLiteral("13705710002");
    table.BeginDate = QStringLiteral("2025-06-07 18:00:00");
    table.RemainTimes = QStringLiteral("2025-06-07 18:30:00");
    table.MinConsume = M("300");
    table.Address = QStringLiteral("大厅");
    // A booked unit gets another set of lines, with the expected arrival, the time it is held
    // until and the minimum spend in place of the bill. The held time appears as a full moment
    // here, not as hours.
    EXPECT_EQ(table.GetDetailText(22, {}, kNow),
              QStringLiteral("餐桌编号:T1\r\r预定宾客:何志远\r\r宾客电话:13705710002\r\r预抵时间:2025-06-07 18:00:00\r\r"
                             "保留时间:2025-06-07 18:30:00\r\r最低消费:300\r\r所在区域:大厅\r\r"));
}

OSTREL_ON_EVERY_ENGINE(RoomChildrenTest);

}  // namespace
