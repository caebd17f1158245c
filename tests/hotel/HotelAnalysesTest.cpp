// The hotel reports on the demo hotel's twelve rooms (four 标准间, four
// 大床房, four 豪华套房), its past bills replaced by the few each case needs:
// figures of the month and the period by guest source and room type, the
// totals and charge items, the day's counts, the rankings, the room list,
// the year comparison, the rollback of a failed run, the rights.
#include "analysis/AnalysisFrame.h"
#include "core/mdlParmSet.h"
#include "hotel/HotelAnalyses.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"
#include "support/DemoHotel.h"
#include "support/OtherSession.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace {

using mdlRpt::HotelRun;

class HotelAnalysesTest : public DemoHotelFixture {
protected:
    void SetUp() override {
        DemoHotelFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* t : {"Hotel_BKKD", "Hotel_XFMX", "Hotel_SFB", "Hotel_Order", "Hotel_YDGL"})
            Exec(QStringLiteral("Delete From ") + QLatin1String(t));
    }
    // A room bill; checked out at `end` unless the state says otherwise.
    void Bill(const char* code, const char* source, const char* group, double total, const char* end,
              const char* state = "已经离店", const char* opened = "2026-11-01 14:00:00") {
        ++id_;
        Exec(QStringLiteral("Insert Into Hotel_BKKD (ID, BillCode, Code, GroupName, CusSource, TotalPrice, RZState, "
                            "BillDate, EndDate, IsHotel) Values (%1, '%2', '101', '%3', '%4', %5, '%6', #%7#, %8, 1)")
                 .arg(id_)
                 .arg(QLatin1String(code), QString::fromUtf8(group), QString::fromUtf8(source))
                 .arg(total)
                 .arg(QString::fromUtf8(state), QLatin1String(opened),
                      end ? u'#' + QLatin1String(end) + u'#' : QStringLiteral("Null")));
    }
    // A stay as the front desk leaves it: its bill in the room from `opened`
    // to `left`, one room-fee line of what it charged and its receipt (a
    // suite's bills share one) taking what was paid.
    struct StayRow {
        const char* bill;
        const char* source = "散客";
        const char* group = "标准间";
        const char* room = "101";
        double charged = 0;
        const char* opened = "2026-11-01 14:00:00";
        const char* left = "2026-11-02 11:00:00";
        double paid = -1;  // what was charged
        const char* receipt = nullptr;  // JZ + the bill's code
        const char* settled = "已结账";
        int orderType = 2102;
    };
    void Stay(const StayRow& s) {
        const QString receipt = s.receipt ? QLatin1String(s.receipt) : QStringLiteral("JZ") + QLatin1String(s.bill);
        ++id_;
        Exec(QStringLiteral("Insert Into Hotel_BKKD (ID, OrderType, BillCode, Code, GroupName, CusSource, TotalPrice, RZState, "
                            "JSState, BeginDate, BillDate, EndDate, IsHotel, RelBillCode) Values (%1, %2, '%3', '%4', '%5', '%6', "
                            "%7, '离店', '%8', #%9#, #%9#, #%10#, 1, '%11')")
                 .arg(id_)
                 .arg(s.orderType)
                 .arg(QLatin1String(s.bill), QLatin1String(s.room), QString::fromUtf8(s.group), QString::fromUtf8(s.source))
                 .arg(s.charged)
                 .arg(QString::fromUtf8(s.settled), QLatin1String(s.opened), QLatin1String(s.left), receipt));
        Line(s.bill, "房费", 1, 1, s.charged, s.charged, QLatin1String(s.opened));
        if (Value(QStringLiteral("Select Count(*) From Hotel_SFB Where BillCode='%1'").arg(receipt)).toInt() > 0) {
            Exec(QStringLiteral("Update Hotel_SFB Set TotalPrice = TotalPrice + %1 Where BillCode='%2'")
                     .arg(s.paid < 0 ? s.charged : 0)
                     .arg(receipt));
            return;
        }
        ++id_;
        Exec(QStringLiteral("Insert Into Hotel_SFB (ID, BillCode, OrderCaption, TotalPrice, JSState, BillDate) "
                            "Values (%1, '%2', '结账单', %3, '%4', #%5#)")
                 .arg(id_)
                 .arg(receipt)
                 .arg(s.paid < 0 ? s.charged : s.paid)
                 .arg(QString::fromUtf8(s.settled), QLatin1String(s.left)));
    }
    void Line(const char* bill, const char* item, int isRoom, double amount, double listPrice, double sum,
              const QString& when) {
        ++id_;
        Exec(QStringLiteral("Insert Into Hotel_XFMX (ID, BillCode, CLName, IsRoom, Amount, OriginPrice, SumP, XFDate) "
                            "Values (%1, '%2', '%3', %4, %5, %6, %7, #%8#)")
                 .arg(id_)
                 .arg(QLatin1String(bill), QString::fromUtf8(item))
                 .arg(isRoom)
                 .arg(amount)
                 .arg(listPrice)
                 .arg(sum)
                 .arg(when));
    }
    // The rows of a result by their first text column.
    static QHash<QString, QVariantMap> ByName(const RecordsetPtr& rs, const QString& key = QStringLiteral("Name")) {
        QHash<QString, QVariantMap> rows;
        if (!rs) return rows;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
            QVariantMap row;
            for (const QString& f : rs->FieldNames()) row.insert(f.toLower(), rs->Value(f));
            rows.insert(rs->Value(key).toString(), row);
        }
        return rows;
    }
    // The names in the result's order of kinds (rows, "合计", charge items),
    // each kind by code point: the engines' collations differ.
    static QStringList Names(const RecordsetPtr& rs) {
        QList<std::pair<int, QString>> names;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
            names.append({rs->Value(QStringLiteral("OrderNo")).toInt(), rs->Value(QStringLiteral("Name")).toString()});
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const auto& a, const auto& b) { return a.first < b.first; }));
        std::sort(names.begin(), names.end());
        QStringList out;
        for (const auto& n : names) out << n.second;
        return out;
    }
    HotelRun Statistics(const char* begin, const char* end, const QString& condition = {}) {
        return mdlRpt::AnlyHotel(rs_, nullptr, counts_, QLatin1String(begin), QLatin1String(end), condition);
    }
    // The user's copy the last run filled (the shared table on a file set).
    QString WorkTable(const char* shared) {
        return GetParam() == DbEngine::SQLite ? QString::fromLatin1(shared)
                                              : mdlSystem::UserTempTableName(QLatin1String(shared), {});
    }

    RecordsetPtr rs_;
    std::shared_ptr<QVariantMap> counts_;
    int id_ = 1000;
};

// The period of the 9th and 10th: the month columns run from the 1st to the
// end day. A stay counts where it left; its revenue is what its lines
// charged; its nights are those it held the room, the day it left being the
// next guest's. Occupancy is nights let over the rooms' nights (twelve
// rooms: 120 in the month's ten days, 24 in the period).
TEST_P(HotelAnalysesTest, GuestSourcesByMonthToDateAndPeriod) {
    Stay({.bill = "A", .room = "101", .charged = 360, .opened = "2026-11-01 14:00:00", .left = "2026-11-03 11:00:00"});
    Stay({.bill = "B", .room = "102", .charged = 360, .opened = "2026-11-08 15:00:00", .left = "2026-11-10 10:00:00"});
    Stay({.bill = "C", .group = "大床房", .room = "105", .charged = 220, .opened = "2026-11-09 20:00:00",
          .left = "2026-11-10 23:30:00"});
    Stay({.bill = "D", .source = "协议单位", .group = "大床房", .room = "106", .charged = 220, .opened = "2026-11-04 14:00:00",
          .left = "2026-11-05 12:00:00"});
    Stay({.bill = "E", .charged = 999, .opened = "2026-10-30 14:00:00", .left = "2026-10-31 12:00:00"});  // the month before
    Stay({.bill = "F", .charged = 999, .opened = "2026-11-10 14:00:00", .left = "2026-11-11 09:00:00"});  // after the end day
    Bill("G", "散客", "标准间", 999, nullptr, "在住");                                                       // still in the house
    ASSERT_EQ(Statistics("2026-11-09 00:00:00", "2026-11-10 00:00:00"), HotelRun::Done);
    const auto rows = ByName(rs_);
    ASSERT_EQ(Names(rs_), (QStringList{"协议单位", "散客", "合计"}));
    const QVariantMap walkIn = rows.value("散客");
    EXPECT_EQ(walkIn["monfjs"].toDouble(), 3);
    EXPECT_EQ(walkIn["monsjsr"].toDouble(), 940);  // 2 × 180 + 2 × 180 + 220
    EXPECT_NEAR(walkIn["monperprice"].toDouble(), 940.0 / 3, 1e-9);
    EXPECT_NEAR(walkIn["monkfl"].toDouble(), 5 * 100.0 / 120, 1e-9);  // A the 1st and 2nd, B the 8th and 9th, C the 9th
    EXPECT_EQ(walkIn["dayfjs"].toDouble(), 2);
    EXPECT_EQ(walkIn["daysjsr"].toDouble(), 580);
    EXPECT_EQ(walkIn["dayperprice"].toDouble(), 290);
    EXPECT_NEAR(walkIn["daykfl"].toDouble(), 2 * 100.0 / 24, 1e-9);  // B's and C's night of the 9th
    const QVariantMap contract = rows.value("协议单位");
    EXPECT_EQ(contract["monfjs"].toDouble(), 1);
    EXPECT_NEAR(contract["monkfl"].toDouble(), 100.0 / 120, 1e-9);
    EXPECT_EQ(contract["dayfjs"].toDouble(), 0);
    EXPECT_EQ(contract["dayperprice"].toDouble(), 0);
    // The totals average by the sums, not by the rows' averages.
    const QVariantMap total = rows.value("合计");
    EXPECT_EQ(total["monfjs"].toDouble(), 4);
    EXPECT_EQ(total["monsjsr"].toDouble(), 1160);
    EXPECT_EQ(total["monperprice"].toDouble(), 290);
    EXPECT_NEAR(total["monkfl"].toDouble(), 6 * 100.0 / 120, 1e-9);
    EXPECT_EQ(total["daysjsr"].toDouble(), 580);
    EXPECT_NEAR(total["daykfl"].toDouble(), 2 * 100.0 / 24, 1e-9);

    // From the 1st at midnight the month and the period are one range.
    ASSERT_EQ(Statistics("2026-11-01 00:00:00", "2026-11-10 00:00:00"), HotelRun::Done);
    for (const QVariantMap& row : ByName(rs_)) {
        EXPECT_EQ(row["monfjs"], row["dayfjs"]);
        EXPECT_EQ(row["monsjsr"], row["daysjsr"]);
        EXPECT_EQ(row["monkfl"], row["daykfl"]);
    }
}

// What a stay brought in is what its receipt took of its lines: a
// checkout's discount spread over a suite's bills by their lines, nothing
// for a cancelled stay, a walk-in's sale without a room as revenue that
// lets no room. The period's revenue is then the period's receipts.
TEST_P(HotelAnalysesTest, RevenueIsWhatTheReceiptsTookOfTheStaysLines) {
    Stay({.bill = "S1", .group = "豪华套房", .room = "205", .charged = 300, .left = "2026-11-02 11:00:00", .paid = 360,
          .receipt = "JZS"});
    Stay({.bill = "S2", .group = "豪华套房", .room = "206", .charged = 100, .left = "2026-11-02 11:00:00", .paid = 0,
          .receipt = "JZS"});
    Stay({.bill = "X", .room = "103", .charged = 600, .left = "2026-11-02 12:00:00", .paid = 0, .settled = "退单"});
    Stay({.bill = "W", .group = "", .room = "", .charged = 5, .opened = "2026-11-02 09:00:00", .left = "2026-11-02 09:00:00",
          .receipt = "W", .orderType = 2209});
    ASSERT_EQ(Statistics("2026-11-02 00:00:00", "2026-11-02 00:00:00"), HotelRun::Done);
    const QVariantMap total = ByName(rs_).value("合计");
    EXPECT_EQ(total["daysjsr"].toDouble(), 365);  // 360 for the suite, 5 for the water
    EXPECT_EQ(total["daysjsr"].toDouble(),
              Value("Select Sum(TotalPrice) From Hotel_SFB Where JSState<>'退单' And BillDate >= #2026-11-02# "
                    "And BillDate < #2026-11-03#").toDouble());
    EXPECT_EQ(total["dayfjs"].toDouble(), 2);  // the suite's two rooms; the cancelled stay and the walk-in let none
    const RecordsetPtr types = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + WorkTable("Anly_Hotel_FJLX"));
    const auto byType = ByName(types);
    EXPECT_EQ(byType.value("豪华套房(4)")["daysjsr"].toDouble(), 360);  // 270 + 90
    EXPECT_EQ(byType.value("(1)")["daysjsr"].toDouble(), 5);
    EXPECT_EQ(byType.value("(1)")["dayfjs"].toDouble(), 0);
}

// Over a month a room's night counts once, whoever held it: the stay that
// left on the 4th, the day guest of the 4th and the guest who came that
// afternoon share one night, so the occupancy never passes every night.
TEST_P(HotelAnalysesTest, OccupancyCountsEachRoomsNightOnce) {
    Stay({.bill = "A", .charged = 540, .opened = "2026-11-01 14:00:00", .left = "2026-11-04 11:00:00"});
    Stay({.bill = "B", .charged = 30, .opened = "2026-11-04 12:00:00", .left = "2026-11-04 13:00:00"});
    Stay({.bill = "C", .charged = 180, .opened = "2026-11-04 14:00:00", .left = "2026-11-05 11:00:00"});
    ASSERT_EQ(Statistics("2026-11-01 00:00:00", "2026-11-30 00:00:00"), HotelRun::Done);
    EXPECT_NEAR(ByName(rs_).value("合计")["daykfl"].toDouble(), 4 * 100.0 / (12 * 30), 1e-9);
    const QString types = WorkTable("Anly_Hotel_FJLX");
    EXPECT_NEAR(Value(QStringLiteral("Select DayKFL From ") + types + QStringLiteral(" Where Name='标准间(4)'")).toDouble(),
                4 * 100.0 / (4 * 30), 1e-9);
    // Every night of every room let, by more stays than rooms: 100, not more.
    Exec("Delete From Hotel_BKKD");
    Exec("Delete From Hotel_XFMX");
    Exec("Delete From Hotel_SFB");
    Exec("Delete From Hotel Where Code<>'101'");
    for (const char* bill : {"D", "E"}) Stay({.bill = bill, .charged = 180, .opened = "2026-11-01 08:00:00", .left = "2026-11-01 20:00:00"});
    ASSERT_EQ(Statistics("2026-11-01 00:00:00", "2026-11-01 00:00:00"), HotelRun::Done);
    EXPECT_EQ(ByName(rs_).value("合计")["daykfl"].toDouble(), 100);
}

// The room types divide by their own rooms and name them; a type no room
// has any more counts as one room. The demo's types have four rooms each,
// so two stays of the night before fill half of them.
TEST_P(HotelAnalysesTest, RoomTypesWithTheirRoomsTotalsAndChargeItems) {
    Stay({.bill = "A", .group = "大床房", .room = "105", .charged = 220, .opened = "2026-11-09 14:00:00", .left = "2026-11-10 10:00:00",
          .paid = 274});
    Stay({.bill = "B", .group = "大床房", .room = "106", .charged = 260, .opened = "2026-11-09 14:00:00", .left = "2026-11-10 11:00:00",
          .paid = 360});
    Stay({.bill = "C", .group = "旧套间", .room = "301", .charged = 500, .opened = "2026-11-09 14:00:00", .left = "2026-11-10 12:00:00"});
    Line("A", "钟点房", 0, 1, 60, 54, "2026-11-09 15:00:00");
    Line("B", "加床费", 0, 1, 50, 50, "2026-11-09 20:00:00");
    Line("B", "加床费", 0, 1, 50, 40, "2026-11-08 20:00:00");
    Line("B", "矿泉水", 0, 2, 5, 10, "2026-11-09 20:00:00");
    ASSERT_EQ(Statistics("2026-11-09 00:00:00", "2026-11-10 00:00:00"), HotelRun::Done);
    const RecordsetPtr types = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + WorkTable("Anly_Hotel_FJLX") +
                                                     QStringLiteral(" Order By OrderNo, Name"));
    ASSERT_TRUE(types);
    EXPECT_EQ(Names(types), (QStringList{"大床房(4)", "旧套间(1)", "合计", "加床费", "钟点房"}));
    const auto rows = ByName(types);
    EXPECT_EQ(rows.value("大床房(4)")["daykfl"].toDouble(), 25);  // 2 nights of 4 rooms × 2 days
    EXPECT_NEAR(rows.value("大床房(4)")["monkfl"].toDouble(), 2 * 100.0 / (4 * 10), 1e-9);
    EXPECT_EQ(rows.value("旧套间(1)")["daykfl"].toDouble(), 50);
    // The charge items stay out of the totals; the totals take every line.
    EXPECT_EQ(rows.value("合计")["monsjsr"].toDouble(), 220 + 54 + 260 + 50 + 40 + 10 + 500);
    EXPECT_EQ(rows.value("合计")["monfjs"].toDouble(), 3);
    EXPECT_EQ(rows.value("加床费")["monfjs"].toDouble(), 2);
    EXPECT_EQ(rows.value("加床费")["monsjsr"].toDouble(), 90);
    EXPECT_EQ(rows.value("加床费")["monperprice"].toDouble(), 45);
    EXPECT_NEAR(rows.value("钟点房")["daykfl"].toDouble(), 100.0 / 12, 1e-9);
}

TEST_P(HotelAnalysesTest, TotalsWithoutCheckoutsAndWithoutRooms) {
    ASSERT_EQ(Statistics("2026-11-10 00:00:00", "2026-11-12 00:00:00"), HotelRun::Done);
    ASSERT_EQ(Names(rs_), QStringList{"合计"});
    for (const auto& [key, value] : ByName(rs_).value("合计").asKeyValueRange())
        if (key != QLatin1String("name") && key != QLatin1String("orderno")) {
            EXPECT_EQ(value.toDouble(), 0) << key.toStdString();
        }

    // Without rooms the figures stand and the occupancies are 0.
    Exec("Delete From Hotel");
    Stay({.bill = "A", .group = "大床房", .charged = 220, .opened = "2026-11-09 14:00:00", .left = "2026-11-10 10:00:00"});
    ASSERT_EQ(Statistics("2026-11-10 00:00:00", "2026-11-10 00:00:00"), HotelRun::NoRooms);
    const auto rows = ByName(rs_);
    EXPECT_EQ(rows.value("散客")["daysjsr"].toDouble(), 220);
    EXPECT_EQ(rows.value("散客")["daykfl"].toDouble(), 0);
    EXPECT_EQ(rows.value("合计")["monkfl"].toDouble(), 0);
}

// The condition narrows the bills (the charge items by their bills), and a
// condition that fails rolls the whole run back: the user's tables keep the
// run before.
TEST_P(HotelAnalysesTest, ConditionNarrowsAndAFailedRunKeepsNothing) {
    Stay({.bill = "A", .source = "Web", .group = "大床房", .room = "105", .charged = 220, .opened = "2026-11-09 14:00:00",
          .left = "2026-11-10 10:00:00"});
    Stay({.bill = "B", .group = "大床房", .room = "106", .charged = 260, .opened = "2026-11-09 14:00:00", .left = "2026-11-10 11:00:00"});
    Line("A", "加床费", 0, 1, 50, 50, "2026-11-09 20:00:00");
    Line("B", "加床费", 0, 1, 50, 40, "2026-11-09 20:00:00");
    ASSERT_EQ(Statistics("2026-11-10 00:00:00", "2026-11-10 00:00:00", QStringLiteral("CusSource='Web'")), HotelRun::Done);
    EXPECT_EQ(Names(rs_), (QStringList{"Web", "合计"}));
    EXPECT_EQ(ByName(rs_).value("合计")["daysjsr"].toDouble(), 220);
    EXPECT_EQ(Value(QStringLiteral("Select DaySJSR From ") + WorkTable("Anly_Hotel_FJLX") +
                    QStringLiteral(" Where Name='加床费'"))
                  .toDouble(),
              50);

    Ui::PromptScript prompts;  // a failure is logged, never asked about
    EXPECT_EQ(Statistics("2026-11-10 00:00:00", "2026-11-10 00:00:00", QStringLiteral("NoSuchColumn=1")), HotelRun::Failed);
    EXPECT_FALSE(rs_);
    EXPECT_EQ(Value(QStringLiteral("Select Sum(DaySJSR) From ") + WorkTable("Anly_Hotel_BKLY") +
                    QStringLiteral(" Where Name='合计'"))
                  .toDouble(),
              220);
    EXPECT_EQ(Statistics("2026-11-31", "2026-11-10"), HotelRun::Failed);
}

TEST_P(HotelAnalysesTest, TheDaysCounts) {
    const auto guests = [&](const char* sex, int count, const char* area, const char* opened, const char* state,
                            const char* due) {
        ++id_;
        Exec(QStringLiteral("Insert Into Hotel_BKKD (ID, BillCode, Sex, CusCount, CusArea, CusType, RZState, BillDate, "
                            "YDLKDate, EndDate, IsHotel) Values (%1, 'K%1', '%2', %3, '%4', '散客', '%5', #%6#, #%7#, %8, 1)")
                 .arg(id_)
                 .arg(QString::fromUtf8(sex))
                 .arg(count)
                 .arg(QString::fromUtf8(area), QString::fromUtf8(state), QLatin1String(opened), QLatin1String(due),
                      QString::fromUtf8(state) == QStringLiteral("已经离店") ? QStringLiteral("#2026-11-10 10:00:00#")
                                                                             : QStringLiteral("Null")));
    };
    // No guests: the 21 counts without the regions, the rooms as the demo has them.
    ASSERT_EQ(Statistics("2026-11-10 00:00:00", "2026-11-12 00:00:00"), HotelRun::Done);
    ASSERT_TRUE(counts_);
    EXPECT_EQ(counts_->size(), 21);
    EXPECT_FALSE(counts_->contains("dqom"));
    const QVariantMap empty{{"dxf", 1.0}, {"ksf", 7.0}, {"kzf", 1.0}, {"zfjs", 12}};
    for (const auto& [key, value] : counts_->asKeyValueRange())
        EXPECT_EQ(value.toDouble(), empty.value(key, 0.0).toDouble()) << key.toStdString();

    guests("男", 3, "欧美", "2026-11-10 15:00:00", "在住", "2026-11-13 12:00:00");
    guests("女", 4, "欧美", "2026-11-11 15:00:00", "已经离店", "2026-11-12 12:00:00");
    guests("男", 1, "火星", "2026-11-11 16:00:00", "在住", "2026-11-09 12:00:00");
    guests("女", 2, "香港", "2026-11-01 16:00:00", "在住", "2026-11-11 12:00:00");  // before the period
    Exec("Insert Into Hotel_Order (ID, CusType, BillDate, BeginDate) Values (1, '团体客户', #2026-11-10 09:00:00#, #2026-11-20 14:00:00#)");
    Exec("Insert Into Hotel_Order (ID, CusType, BillDate, BeginDate) Values (2, '散客', #2026-11-09 09:00:00#, #2026-11-11 14:00:00#)");
    Exec("Insert Into Hotel_YDGL (ID, OrderCaption, BillDate, BeginDate) Values (1, '预定入住', #2026-11-11 09:00:00#, #2026-11-11 14:00:00#)");
    ASSERT_EQ(Statistics("2026-11-10 00:00:00", "2026-11-12 00:00:00"), HotelRun::Done);
    const QVariantMap c = *counts_;
    EXPECT_EQ(c.value("dqom").toDouble(), 7);
    EXPECT_FALSE(c.contains("dqxg"));  // its guests came before the period
    EXPECT_EQ(c.size(), 22);           // 火星 is no region of the report
    EXPECT_EQ(c.value("nanbk").toDouble(), 4);
    EXPECT_EQ(c.value("nvbk").toDouble(), 4);
    EXPECT_EQ(c.value("onebk").toDouble(), 1);
    EXPECT_EQ(c.value("threebk").toDouble(), 3);
    EXPECT_EQ(c.value("zzd").toDouble(), 3);
    EXPECT_EQ(c.value("skrz").toDouble(), 4);
    EXPECT_EQ(c.value("ldzs").toDouble(), 1);
    EXPECT_EQ(c.value("tqld").toDouble(), 1);    // due on the end day, left before
    EXPECT_EQ(c.value("yuqld").toDouble(), 1);   // due within the period, still in
    EXPECT_EQ(c.value("yanqld").toDouble(), 1);  // due before the period, still in
    EXPECT_EQ(c.value("lzrs").toDouble(), 2);
    EXPECT_EQ(c.value("ttyd").toDouble(), 1);
    EXPECT_EQ(c.value("skyd").toDouble(), 0);
    EXPECT_EQ(c.value("ydwd").toDouble(), 1);
    EXPECT_EQ(c.value("ydrz").toDouble(), 1);
    EXPECT_EQ(c.value("qxyd").toDouble(), 1);
}

TEST_P(HotelAnalysesTest, RankingsOfItemsAndSettlementModes) {
    RecordsetPtr rs;
    ASSERT_EQ(mdlRpt::AnlyHotelPHB(rs, nullptr, "2026-11-01", "2026-11-30", {}), HotelRun::Done);
    ASSERT_EQ(Names(rs), QStringList{"合计"});
    EXPECT_EQ(ByName(rs).value("合计")["sumcount"].toDouble(), 0);
    EXPECT_EQ(ByName(rs).value("合计")["sumprice"].toDouble(), 0);

    Bill("A", "散客", "大床房", 170, "2026-11-10 10:00:00");
    Bill("B", "散客", "大床房", 10, "2026-12-02 10:00:00");  // after the period
    Line("A", "足疗", 0, 1, 100, 90, "2026-11-09 15:00:00");
    Line("A", "足疗", 0, 1, 100, 80, "2026-11-09 16:00:00");
    Line("B", "足疗", 0, 1, 100, 100, "2026-11-30 16:00:00");
    const auto settle = [&](const char* mode, double list, double paid, const char* state, const char* when) {
        ++id_;
        Exec(QStringLiteral("Insert Into Hotel_SFB (ID, SKMode, TotalSumHK, TotalPrice, JSState, BillDate) "
                            "Values (%1, '%2', %3, %4, '%5', #%6#)")
                 .arg(id_)
                 .arg(QString::fromUtf8(mode))
                 .arg(list)
                 .arg(paid)
                 .arg(QString::fromUtf8(state), QLatin1String(when)));
    };
    settle("现金", 200, 170, "结账", "2026-11-10 10:00:00");
    settle("微信", 300, 300, "结账", "2026-11-30 21:00:00");
    settle("现金", 500, 500, "退单", "2026-11-11 10:00:00");
    settle("", 120, 120, "挂账", "2026-11-12 10:00:00");  // on account: no payment mode, its own row
    ASSERT_EQ(mdlRpt::AnlyHotelPHB(rs, nullptr, "2026-11-01", "2026-11-30", {}), HotelRun::Done);
    EXPECT_EQ(Names(rs), (QStringList{"微信", "挂账", "现金", "合计"}));
    rs->MoveFirst();
    EXPECT_EQ(rs->Value("Name").toString(), QStringLiteral("微信"));  // the greater takings first
    const auto modes = ByName(rs);
    EXPECT_EQ(modes.value("现金")["sumcount"].toDouble(), 1);
    EXPECT_EQ(modes.value("现金")["sumyhmoney"].toDouble(), 30);
    EXPECT_EQ(modes.value("挂账")["sumprice"].toDouble(), 120);
    EXPECT_EQ(modes.value("合计")["sumcount"].toDouble(), 3);
    EXPECT_EQ(modes.value("合计")["sumjz"].toDouble(), 620);
    EXPECT_EQ(modes.value("合计")["sumprice"].toDouble(), 590);
    const auto items = ByName(gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + WorkTable("Anly_Hotel_PHB_I")));
    const QVariantMap foot = items.value("足疗");
    EXPECT_EQ(foot["sumcount"].toDouble(), 2);
    EXPECT_EQ(foot["sumjz"].toDouble(), 200);
    EXPECT_EQ(foot["sumprice"].toDouble(), 170);
    EXPECT_EQ(foot["sumyhmoney"].toDouble(), 30);
}

// With checkout at 12:00 and 30 minutes' grace, a guest of the day before
// who left at 12:20 had no stay on the begin date; one who left at 12:40 did.
TEST_P(HotelAnalysesTest, RoomListOfNewContinuingAndGoods) {
    gJFParm[1] = QStringLiteral("12:00");
    gJFParm[3] = QStringLiteral("30");
    Bill("OPEN", "散客", "大床房", 0, nullptr, "在住", "2026-11-05 14:00:00");
    Bill("LEFT1220", "散客", "大床房", 0, "2026-11-10 12:20:00", "已经离店", "2026-11-09 14:00:00");
    Bill("LEFT1240", "散客", "大床房", 0, "2026-11-10 12:40:00", "已经离店", "2026-11-09 14:00:00");
    Bill("NEW", "散客", "大床房", 0, "2026-11-12 12:00:00", "已经离店", "2026-11-10 15:00:00");
    for (const char* b : {"OPEN", "LEFT1220", "LEFT1240"}) Line(b, "房费", 1, 1, 220, 220, "2026-11-09 14:00:00");
    Line("NEW", "房费", 1, 1, 220, 200, "2026-11-10 15:00:00");
    Line("NEW", "房费", 1, 1, 220, 200, "2026-11-11 15:00:00");
    Line("NEW", "啤酒", 0, 3, 8, 24, "2026-11-10 20:00:00");
    Line("OPEN", "啤酒", 0, 2, 8, 16, "2026-11-08 20:00:00");  // before the period
    Line("NEW", "最低消费补差价", 0, 1, 76, 76, "2026-11-11 12:00:00");  // the top-up, under its own name
    RecordsetPtr rs;
    ASSERT_EQ(mdlRpt::AnlyHotelRoomList(rs, nullptr, "2026-11-10 00:00:00", "2026-11-11 00:00:00", false, true),
              HotelRun::Done);
    QStringList rows;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        rows << rs->Value("MemoF").toString() + u' ' + rs->Value("BillCode").toString() + u' ' +
                    QString::number(rs->Value("SumAmount").toDouble()) + u' ' + QString::number(rs->Value("SumPrice").toDouble());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QStringList{"商品消费 NEW 3 24", "新开房 NEW 0 400", "最低消费补差价 NEW 1 76", "续住房 LEFT1240 0 220",
                                 "续住房 OPEN 0 220"}));
}

// The demo's twelve rooms: 186 room nights in a month of 31 days fill half of them.
TEST_P(HotelAnalysesTest, YearBesideTheYearBefore) {
    Bill("A", "散客", "大床房", 0, "2028-02-28 12:00:00");
    for (int i = 0; i < 186; ++i)
        Line("A", "房费", 1, 1, 220, 100, QStringLiteral("2028-01-%1 14:00:00").arg(1 + i % 31, 2, 10, QChar(u'0')));
    for (int i = 0; i < 29; ++i) Line("A", "房费", 1, 2, 220, 300, "2028-02-29 14:00:00");
    Line("A", "啤酒", 0, 3, 8, 24, "2028-02-10 20:00:00");
    Line("A", "房费", 1, 1, 220, 180, "2027-02-14 14:00:00");
    Line("A", "房费", 1, 1, 220, 180, "2026-01-14 14:00:00");  // two years back
    RecordsetPtr rs;
    ASSERT_EQ(mdlRpt::AnlyHotelYear(rs, nullptr, QDate(2028, 6, 1)), HotelRun::Done);
    const auto months = ByName(rs, QStringLiteral("MonthEx"));
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months.value("1")["sumfjs"].toDouble(), 186);
    EXPECT_NEAR(months.value("1")["sumkfl"].toDouble(), 0.5, 1e-12);
    EXPECT_EQ(months.value("1")["perprice"].toDouble(), 100);
    EXPECT_NEAR(months.value("2")["sumkfl"].toDouble(), 29.0 / (12 * 29), 1e-12);
    EXPECT_EQ(months.value("2")["perprice"].toDouble(), 150);  // 8700 for 58 nights
    EXPECT_EQ(months.value("2")["sumprice"].toDouble(), 29 * 300 + 24);
    EXPECT_NEAR(months.value("2")["sumkflpre"].toDouble(), 1.0 / (12 * 28), 1e-12);
    EXPECT_EQ(months.value("2")["sumfjfypre"].toDouble(), 180);
    EXPECT_EQ(months.value("1")["sumfjspre"].toDouble(), 0);
    for (const char* k : {"sumfjs", "sumkfl", "perprice", "sumprice"}) EXPECT_EQ(months.value("3")[k].toDouble(), 0) << k;
}

// The room list and the year take the window's condition on their room
// bills: their lines count only for the bills it keeps.
TEST_P(HotelAnalysesTest, RoomListAndYearTakeTheConditionOnTheirBills) {
    Bill("A", "Web", "大床房", 0, "2026-11-12 12:00:00", "已经离店", "2026-11-10 15:00:00");
    Bill("B", "散客", "标准间", 0, "2026-11-12 12:00:00", "已经离店", "2026-11-10 16:00:00");
    Line("A", "房费", 1, 1, 220, 200, "2026-11-10 15:00:00");
    Line("B", "房费", 1, 1, 180, 180, "2026-11-10 16:00:00");
    Line("B", "啤酒", 0, 2, 8, 16, "2026-11-10 20:00:00");
    const QString condition = QStringLiteral("CusSource='Web'");
    RecordsetPtr rs;
    ASSERT_EQ(mdlRpt::AnlyHotelRoomList(rs, nullptr, "2026-11-10 00:00:00", "2026-11-11 00:00:00", false, true, condition),
              HotelRun::Done);
    QStringList rows;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) rows << rs->Value("MemoF").toString() + u' ' + rs->Value("BillCode").toString();
    EXPECT_EQ(rows, (QStringList{"新开房 A"}));
    ASSERT_EQ(mdlRpt::AnlyHotelYear(rs, nullptr, QDate(2026, 12, 1), QStringLiteral("and GroupName='标准间'")), HotelRun::Done);
    const auto november = ByName(rs, QStringLiteral("MonthEx")).value("11");
    EXPECT_EQ(november["sumfjs"].toDouble(), 1);
    EXPECT_EQ(november["sumfjfy"].toDouble(), 180);
    EXPECT_EQ(november["sumprice"].toDouble(), 196);
}

// Every condition field the reports ship is a column their statements can
// compare: a run narrowed by it succeeds.
TEST_P(HotelAnalysesTest, EveryShippedConditionFieldRuns) {
    Bill("A", "散客", "大床房", 220, "2026-11-10 10:00:00");
    Line("A", "房费", 1, 1, 220, 220, "2026-11-09 14:00:00");
    const std::pair<int, std::function<HotelRun(const QString&)>> reports[] = {
        {2146, [&](const QString& c) { return Statistics("2026-11-10 00:00:00", "2026-11-10 00:00:00", c); }},
        {2147, [&](const QString& c) { return mdlRpt::AnlyHotelPHB(rs_, nullptr, "2026-11-01", "2026-11-30", c); }},
        {2150, [&](const QString& c) { return mdlRpt::AnlyHotelYear(rs_, nullptr, QDate(2026, 12, 1), c); }},
        {2156, [&](const QString& c) { return mdlRpt::AnlyHotelRoomList(rs_, nullptr, "2026-11-01", "2026-11-30", true, true, c); }},
    };
    Ui::PromptScript prompts;
    for (const auto& [grid, run] : reports) {
        int fields = 0;
        for (RecordsetPtr f = gDbSys->OpenRecordset(QStringLiteral("Select [Key] From GridDisp Where SQLFlag=1 And GridType=") +
                                                    QString::number(grid));
             f && !f->IsEOF(); f->MoveNext(), ++fields) {
            const QString key = f->Value(QStringLiteral("Key")).toString();
            EXPECT_EQ(run(QStringLiteral(" and ") + key + QStringLiteral("='101'")), HotelRun::Done) << grid << ' ' << key.toStdString();
        }
        EXPECT_GT(fields, 0) << grid;
    }
}

// Two sessions of one user on the server, each with its own period: each
// keeps its own rows. A file set has one workstation at a time.
TEST_P(HotelAnalysesTest, TwoSessionsKeepTheirOwnRows) {
    if (GetParam() != DbEngine::PostgreSQL) GTEST_SKIP() << "one workstation on a file set";
    Stay({.bill = "A", .group = "大床房", .charged = 220, .opened = "2026-11-09 14:00:00", .left = "2026-11-10 10:00:00"});
    Stay({.bill = "B", .group = "大床房", .charged = 330, .opened = "2026-11-19 14:00:00", .left = "2026-11-20 10:00:00"});
    OtherSession other(hotel.Connect());
    ASSERT_EQ(Statistics("2026-11-10 00:00:00", "2026-11-10 00:00:00"), HotelRun::Done);
    const QString mine = WorkTable("Anly_Hotel_BKLY");
    other.Run([&] { ASSERT_EQ(Statistics("2026-11-20 00:00:00", "2026-11-20 00:00:00"), HotelRun::Done); });
    EXPECT_EQ(Value(QStringLiteral("Select DaySJSR From ") + mine + QStringLiteral(" Where Name='合计'")).toDouble(), 220);
    other.Run([&] {
        EXPECT_EQ(Value(QStringLiteral("Select DaySJSR From ") + WorkTable("Anly_Hotel_BKLY") +
                        QStringLiteral(" Where Name='合计'"))
                      .toDouble(),
                  330);
    });
}

// The shipped rights: the administrators' group opens the hotel reports, a
// clerk's is refused; the clerk is a user the demo does not ship.
TEST_P(HotelAnalysesTest, RightsAndTheReportGroupOfTheEdition) {
    Exec("Insert Into Sys_Users (ID, Name, Pwd, ParentID, IsGroup, GroupID, PermID, UserAuthID, IsTemp, AuthGrade, "
         "OrderNo, Code) Values (60, '前台', '', 1, 0, 6, 104, 0, 0, 1, 9, '060')");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    const int version = gDBVer;
    gDBVer = 14;  // an account set whose users take their group's rights
    gUserID = 2;
    mdlSystem::ReloadUserPermissions(0);
    for (int report : {1146, 1147, 1150, 1156}) EXPECT_TRUE(mdlSystem::CheckRptPerm(report)) << report;
    gUserID = 60;
    mdlSystem::ReloadUserPermissions(0);
    EXPECT_FALSE(mdlSystem::CheckRptPerm(1146));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.contains(QStringLiteral("没有对该报表查询的权限")));
    gDBVer = version;

    // The group joins the report tree with the hotel edition only.
    EXPECT_TRUE(gRptStrIndex.split(u',').contains(QStringLiteral("110")));
    Exec("Update Pub_ParmSet Set [Value]='0' Where Code='HotelEdition'");
    mdlSystem::LoadParmSet();
    EXPECT_EQ(gHotelSoftID, 0);
    EXPECT_FALSE(gRptStrIndex.split(u',').contains(QStringLiteral("110")));
    EXPECT_EQ(mdlSystem::ReportGroupsOfEdition(QStringLiteral("1,2,110,3"), 21), QStringLiteral("1,2,3,110"));
}

OSTREL_ON_EVERY_ENGINE(HotelAnalysesTest);

}  // namespace
