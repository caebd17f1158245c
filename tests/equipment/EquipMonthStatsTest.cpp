// The monthly good-day and use-day figures of the demo shop's equipment:
// what each figure counts, the columns that follow from it, and the quarter
// and year rows kept in step.
#include "support/DemoShop.h"

#include "core/mdlParmSet.h"
#include "equipment/EquipMonthStats.h"

#include <tuple>

namespace {

// Demo equipment: 1 the register, 2 the scanner (one of them issued to the
// reading corner on 2026-04-10), 3 the air conditioning.
class EquipMonthStatsTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        if (HasFatalFailure()) return;
        mdlSystem::LoadParmSet();
    }
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
    }
    double Calc(const QString& name, int equip, int year, int month, int recordId = 0) {
        QString why;
        const std::optional<double> v = mdlRpt::CalcEquipTJByMonth(name, equip, year, month, recordId, &why);
        EXPECT_TRUE(v) << name.toStdString() << ": " << why.toStdString();
        return v.value_or(-1);
    }
    double Value(const QString& sql) { return gDbAdo->Scalar(sql, -1).toDouble(); }
    double Month(int equip, int month, const QString& column, int year = 2026) {
        return Value(QString("Select %1 From Equip_TJD Where ObjID=%2 And TJYear=%3 And TJMonth=%4").arg(column).arg(equip).arg(year).arg(month));
    }
    double Season(int equip, int season, const QString& column) {
        return Value(QString("Select %1 From Equip_TJS Where ObjID=%2 And TJYear=2026 And TJSeason=%3").arg(column).arg(equip).arg(season));
    }
    double Year(int equip, const QString& column) {
        return Value(QString("Select %1 From Equip_TJY Where ObjID=%2 And TJYear=2026").arg(column).arg(equip));
    }
    void Repair(int id, int equip, const QString& kind, const QString& from, const QString& to) {
        Exec(QString("Insert Into Equip_WX (ID, ObjID, WXType, WXDate, WXEndDate) Values (%1, %2, '%3', '%4', '%5')")
                 .arg(id).arg(equip).arg(kind, from, to));
    }
    // A movement record of one equipment line.
    void Move(int id, int equip, const QString& kind, const QString& on) {
        Exec(QString("Insert Into Equip_IOM (ID, Code, ZCIOType, IODate) Values (%1, 'IO%1', '%2', '%3')").arg(id).arg(kind, on));
        Exec(QString("Insert Into Equip_IOD (ID, PID, ObjID, AmountEx) Values (%1, %1, %2, 1)").arg(id).arg(equip));
    }
    void Run(int id, int equip, const QString& last, const QString& now, double hours) {
        Exec(QString("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period) Values (%1, %2, '%3', '%4', %5)")
                 .arg(id).arg(equip).arg(last, now).arg(hours));
    }
};

TEST(EquipSeasonTest, QuartersOfTheMonths) {
    for (const auto& [month, season] : {std::pair{1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {9, 3}, {10, 4}, {12, 4}})
        EXPECT_EQ(mdlRpt::GetSeasonOfMonth(month), season) << month;
    EXPECT_FALSE(mdlRpt::GetSeasonOfMonth(0));
    EXPECT_FALSE(mdlRpt::GetSeasonOfMonth(13));
}

TEST_P(EquipMonthStatsTest, GoodDaysLoseTheRepairDaysOfEachMonth) {
    Repair(10, 1, "维修", "2026-04-28", "2026-05-03 16:30:00");
    Repair(11, 1, "保养", "2026-05-10", "2026-05-12");      // upkeep is no fault
    Repair(12, 1, "维修", "2026-05-20", "2026-05-18");      // an end before its start counts nothing
    Repair(13, 1, "维修", "2026-05-31 10:00:00", "2026-06-02");  // begins after the last day's midnight
    EXPECT_EQ(Calc("WHDays", 1, 2026, 4), 19);
    EXPECT_EQ(Calc("WHDays", 1, 2026, 5), 19);
    EXPECT_EQ(Calc("WHDays", 1, 2026, 6), 20);
    EXPECT_EQ(Month(1, 5, "WHDays"), 19);
    EXPECT_EQ(Month(1, 5, "ZDDays"), 22);
    EXPECT_EQ(Month(1, 5, "TJSeason"), 2);
    EXPECT_EQ(gDbAdo->Scalar("Select TJDate From Equip_TJD Where ObjID=1 And TJMonth=5").toString(), "2026-05-01");

    // A month under repair from end to end keeps no good days, never fewer.
    Repair(14, 3, "维修", "2026-06-25", "2026-08-05");
    EXPECT_EQ(Calc("whdays", 3, 2026, 7), 0);
    // With calendar days the base is the month's length.
    gUseZRDaysWH = 1;
    EXPECT_EQ(Calc("whdays", 1, 2026, 5), 28);
    EXPECT_EQ(Calc("whdays", 3, 2026, 6), 24);
    gUseZRDaysWH = 0;
}

TEST_P(EquipMonthStatsTest, DaysOutOfTheStore) {
    // Equipment 2 went out on 2026-04-10 and never came back.
    Move(20, 4, "出库", "2026-05-10");
    Move(21, 4, "入库", "2026-05-12 09:00:00");
    Move(22, 5, "入库", "2026-05-10");                 // first received: it was never out
    Move(23, 6, "直接领用", "2026-05-25");             // taken into use straight away
    Move(24, 7, "出库", "2026-04-01");
    Move(25, 7, "入库", "2026-05-06");
    Move(26, 7, "出库", "2026-05-31 08:00:00");        // after the month's last midnight
    for (const auto& [equip, days] : {std::pair{2, 22}, {4, 3}, {5, 0}, {6, 7}, {7, 6}, {3, 0}})
        EXPECT_EQ(Calc("CKDays", equip, 2026, 5), days) << equip;
    gUseZRDaysLY = 1;
    EXPECT_EQ(Calc("CKDays", 2, 2026, 5), 31);
    EXPECT_EQ(Calc("CKDays", 2, 2026, 4), 21);
    gUseZRDaysLY = 0;
    // The standard days of a month row follow the same setting.
    EXPECT_EQ(Month(2, 4, "ZDDays"), 30);
}

TEST_P(EquipMonthStatsTest, TheStateAtAMoment) {
    const auto state = [](int equip, const QString& at) {
        return mdlRpt::GetSBIOState(equip, QDateTime::fromString(at, "yyyy-MM-dd HH:mm:ss")).value_or("?");
    };
    EXPECT_EQ(state(2, "2026-04-09 23:59:59"), "入库");
    EXPECT_EQ(state(2, "2026-04-10 00:00:00"), "出库");  // a date alone is its midnight
    EXPECT_EQ(state(9, "2026-04-10 00:00:00"), "入库");  // no movement at all
    Move(30, 2, "入库", "2026-04-10 00:00:00");            // a later record of the same moment wins
    EXPECT_EQ(state(2, "2026-04-10 00:00:00"), "入库");
}

TEST_P(EquipMonthStatsTest, RepairsWhileOutAreFaultDaysWhileOut) {
    Repair(10, 2, "维修", "2026-05-05", "2026-05-06");
    Repair(11, 1, "维修", "2026-05-05", "2026-05-06");
    EXPECT_EQ(Calc("CKDays", 2, 2026, 5), 22);
    EXPECT_EQ(Calc("WHDays", 2, 2026, 5), 20);
    EXPECT_EQ(Month(2, 5, "XCGZDays"), 2);
    EXPECT_EQ(Month(2, 5, "XCWHDays"), 20);
    EXPECT_EQ(Calc("WHDays", 1, 2026, 5), 20);
    EXPECT_EQ(Month(1, 5, "XCGZDays"), 0);
    // Days in use add to the days out as utilisation days.
    Exec("Insert Into Equip_SYM (ID, Code, SYBeginDate, SYEndDate) Values (1, 'SY1', '2026-05-20', '2026-06-10')");
    Exec("Insert Into Equip_SYD (ID, PID, ObjID) Values (1, 1, 2)");
    Exec("Insert Into Equip_SYM (ID, Code, SYBeginDate, SYEndDate) Values (2, 'SY2', '2026-04-01', '')");  // not ended
    Exec("Insert Into Equip_SYD (ID, PID, ObjID) Values (2, 2, 2)");
    EXPECT_EQ(Calc("SYDays", 2, 2026, 5), 12);
    EXPECT_EQ(Month(2, 5, "LYDays"), 34);
    EXPECT_EQ(Calc("SYDays", 2, 2026, 6), 10);
    EXPECT_EQ(Month(2, 6, "LYDays"), 10);
    EXPECT_EQ(Season(2, 2, "LYDays"), 44);
    EXPECT_EQ(Season(2, 2, "XCWHDays2"), 20);
    // May's good and fault days and June's new row in the quarter and the year:
    // 20 + 22 good days of 22 + 22; May is the quarter's second place, the
    // quarter the year's second.
    for (const auto& [column, days] : {std::pair{"WHDays", 42}, {"ZDDays", 44}, {"XCGZDays", 2}, {"XCWHDays", 20}}) {
        EXPECT_EQ(Season(2, 2, column), days) << column;
        EXPECT_EQ(Year(2, column), days) << column;
    }
    for (const auto& [column, inQuarter, inYear] : {std::tuple{"XCGZDays2", 2, 2}, {"LYDays2", 34, 44}, {"WHDays2", 20, 20}}) {
        EXPECT_EQ(Season(2, 2, column), inQuarter) << column;
        EXPECT_EQ(Year(2, column), inYear) << column;
    }
}

TEST_P(EquipMonthStatsTest, RunningHoursAndRecords) {
    Run(1, 3, "2026-05-01 08:00:00", "2026-05-01 18:00:00", 10);
    Run(2, 3, "2026-05-31", "2026-05-31", 2.5);
    Run(3, 3, "2026-05-31 08:00:00", "2026-05-31 20:00:00", 12);  // after the last midnight: June's
    Run(4, 3, "2026-04-30 20:00:00", "2026-05-01", 4);
    Run(5, 1, "2026-05-02", "2026-05-02", 100);
    EXPECT_EQ(Calc("yzhours", 3, 2026, 5), 16.5);
    EXPECT_EQ(Calc("xclydays", 3, 2026, 5), 2);
    EXPECT_EQ(Season(3, 2, "yzhours2"), 16.5);

    // The hours to date leave out the record being edited and write nothing.
    const QString before = TestDb::Snapshot(*gDbAdo, {"Equip_TJD", "Equip_TJS", "Equip_TJY"});
    EXPECT_EQ(Calc("LJYZHours", 3, 0, 0, 3), 16.5);
    EXPECT_EQ(Calc("ljyzhours", 3, 2026, 5, 0), 28.5);
    EXPECT_EQ(Calc("ljyzhours", 8, 2026, 5, 0), 0);
    EXPECT_EQ(TestDb::Snapshot(*gDbAdo, {"Equip_TJD", "Equip_TJS", "Equip_TJY"}), before);
}

TEST_P(EquipMonthStatsTest, QuarterAndYearRowsFollowTheMonths) {
    Run(1, 3, "2026-01-05", "2026-01-05", 1.5);
    Run(2, 3, "2026-03-05", "2026-03-05", 2);
    Run(3, 3, "2026-12-05", "2026-12-05", 4);
    Calc("yzhours", 3, 2026, 1);
    Calc("yzhours", 3, 2026, 3);
    EXPECT_EQ(Season(3, 1, "yzhours"), 3.5);
    EXPECT_EQ(Season(3, 1, "yzhours1"), 1.5);
    EXPECT_EQ(Season(3, 1, "yzhours3"), 2);
    EXPECT_EQ(Season(3, 1, "ZDDays"), 44);
    EXPECT_EQ(Season(3, 1, "WHDays"), 44);
    EXPECT_EQ(gDbAdo->Scalar("Select TJDate From Equip_TJS Where ObjID=3 And TJSeason=1").toString(), "2026-01-01");
    EXPECT_EQ(Year(3, "yzhours1"), 3.5);
    EXPECT_EQ(Year(3, "yzhours"), 4);  // the year total in whole hours, halves to even
    Calc("yzhours", 3, 2026, 12);
    EXPECT_EQ(Season(3, 4, "yzhours3"), 4);
    EXPECT_EQ(Year(3, "yzhours4"), 4);
    EXPECT_EQ(Year(3, "yzhours"), 8);
    EXPECT_EQ(Year(3, "ZDDays"), 66);
    // One row per equipment and period, however often it is recomputed.
    Calc("yzhours", 3, 2026, 3);
    EXPECT_EQ(Value("Select Count(*) From Equip_TJD Where ObjID=3"), 3);
    EXPECT_EQ(Value("Select Count(*) From Equip_TJS Where ObjID=3"), 2);
    EXPECT_EQ(Value("Select Count(*) From Equip_TJY Where ObjID=3"), 1);
}

TEST_P(EquipMonthStatsTest, AFailureUndoesTheWholeFigure) {
    const QString before = TestDb::Snapshot(*gDbAdo, {"Equip_TJD", "Equip_TJS", "Equip_TJY"});
    QString why;
    // The month row is added before the refused column: it goes again.
    EXPECT_FALSE(mdlRpt::CalcEquipTJByMonth("NoSuchDays", 1, 2026, 5, 0, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(mdlRpt::CalcEquipTJByMonth("Bad Name", 1, 2026, 5, 0, &why));
    EXPECT_FALSE(mdlRpt::CalcEquipTJByMonth("WHDays", 1, 2026, 13, 0, &why));
    EXPECT_EQ(TestDb::Snapshot(*gDbAdo, {"Equip_TJD", "Equip_TJS", "Equip_TJY"}), before);
    // Inside a caller's transaction the refusal fails the caller's work too.
    ASSERT_TRUE(gDbAdo->BeginTrans());
    Exec("Update EquipMent Set Remark='改过' Where ID=1");
    EXPECT_FALSE(mdlRpt::CalcEquipTJByMonth("NoSuchDays", 1, 2026, 5, 0));
    EXPECT_FALSE(gDbAdo->CommitTrans());
    EXPECT_EQ(gDbAdo->Scalar("Select Remark From EquipMent Where ID=1").toString(), "一楼收银台");
}

OSTREL_ON_EVERY_ENGINE(EquipMonthStatsTest);

}  // namespace
