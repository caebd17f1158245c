// The equipment edition's runs from the report window: the month rows of all
// equipment with their default days, and the plan states before the plan
// reports open.
#include "support/DemoShop.h"

#include "analysis/AnalysisCalls.h"
#include "core/DbGlobals.h"
#include "editions/EquipAnalyses.h"
#include "equipment/EquipPlans.h"
#include "platform/db/DbLink.h"

#include <QDate>

namespace {

using namespace mdlRpt::PlanState;

class EquipAnalysesTest : public DemoShopFixture {
protected:
    void SetUp() override {
        DemoShopFixture::SetUp();
        gWHDays = gZDDays = 22;
        gUseZRDaysWH = gUseZRDaysLY = 0;
    }
    void TearDown() override {
        mdlRpt::SetAnalysisProvider(nullptr);
        gDbSys.reset();
        gDbAdo.reset();
    }
    QVariant Value(const QString& sql) { return gDbAdo->Scalar(sql); }
    double Month(int equip, int year, int month, const char* column) {
        return Value(QString("Select %1 From Equip_TJD Where ObjID=%2 And TJYear=%3 And TJMonth=%4").arg(column).arg(equip).arg(year).arg(month))
            .toDouble();
    }
    int Rows(const char* table) { return Value(QString("Select Count(*) From %1").arg(table)).toInt(); }
    static QString Day(int fromToday) { return QDate::currentDate().addDays(fromToday).toString("yyyy-MM-dd"); }
    void Plan(int id, int type, int state, const QString& next) {
        Exec(QString("Insert Into Equip_WXJH (ID, ObjID, JHType, JHState, Period, PeriodUnit, DateL, DateN) "
                     "Values (%1, 3, %2, %3, 1, '月', '2024-01-01', '%4')")
                 .arg(id)
                 .arg(type)
                 .arg(state)
                 .arg(next));
    }
    int State(int id) { return Value(QString("Select JHState From Equip_WXJH Where ID=%1").arg(id)).toInt(); }
};

TEST_P(EquipAnalysesTest, TheMonthRunAddsTheMissingMonthsWithTheirDefaultDaysOnce) {
    // The register already has February: a repair left it 10 good days.
    Exec("Insert Into Equip_TJD (ID, ObjID, TJYear, TJMonth, TJSeason, TJDate, ZDDays, WHDays) Values (50, 1, 2026, 2, 1, '2026-02-01', 22, 10)");
    Exec("Insert Into Equip_TJD (ID, ObjID, TJYear, TJMonth, TJSeason, TJDate, ZDDays, WHDays) Values (51, 2, 2026, 1, 1, '2026-01-01', 22, 20)");
    Exec("Insert Into Equip_TJS (ID, ObjID, TJYear, TJSeason, TJDate, ZDDays, WHDays, WHDays1) Values (51, 2, 2026, 1, '2026-01-01', 22, 20, 20)");
    Exec("Insert Into Equip_TJY (ID, ObjID, TJYear, ZDDays, WHDays, WHDays1) Values (51, 2, 2026, 22, 20, 20)");
    QString why;
    ASSERT_TRUE(Editions::CalcEquipTJ(2026, 2, {}, &why)) << why.toStdString();
    EXPECT_EQ(Month(1, 2026, 2, "WHDays"), 10);
    for (int equip : {2, 3}) {
        EXPECT_EQ(Month(equip, 2026, 2, "WHDays"), 22) << equip;
        EXPECT_EQ(Month(equip, 2026, 2, "ZDDays"), 22) << equip;
        EXPECT_EQ(Month(equip, 2026, 2, "LYDays"), 0) << equip;
        EXPECT_EQ(Month(equip, 2026, 2, "TJSeason"), 1) << equip;
    }
    // February is the quarter's second month and the year's first quarter.
    EXPECT_EQ(Value("Select WHDays2 From Equip_TJS Where ObjID=3 And TJYear=2026 And TJSeason=1").toDouble(), 22);
    EXPECT_EQ(Value("Select WHDays From Equip_TJS Where ObjID=3 And TJYear=2026 And TJSeason=1").toDouble(), 22);
    EXPECT_EQ(Value("Select WHDays1 From Equip_TJY Where ObjID=3 And TJYear=2026").toDouble(), 22);
    // The scanner had January (20 good days of 22) in its quarter and year:
    // February joins it there, 20 + 22.
    EXPECT_EQ(Value("Select WHDays From Equip_TJS Where ObjID=2 And TJYear=2026 And TJSeason=1").toDouble(), 20 + 22);
    EXPECT_EQ(Value("Select WHDays1 From Equip_TJS Where ObjID=2 And TJYear=2026 And TJSeason=1").toDouble(), 20);
    EXPECT_EQ(Value("Select ZDDays From Equip_TJS Where ObjID=2 And TJYear=2026 And TJSeason=1").toDouble(), 22 + 22);
    EXPECT_EQ(Value("Select WHDays From Equip_TJY Where ObjID=2 And TJYear=2026").toDouble(), 20 + 22);
    EXPECT_EQ(Value("Select WHDays1 From Equip_TJY Where ObjID=2 And TJYear=2026").toDouble(), 20 + 22);
    EXPECT_EQ(Value("Select Count(*) From Equip_TJS Where ObjID=2").toInt(), 1);

    const int months = Rows("Equip_TJD"), quarters = Rows("Equip_TJS"), years = Rows("Equip_TJY");
    ASSERT_TRUE(Editions::CalcEquipTJ(2026, 2, {}, &why)) << why.toStdString();
    EXPECT_EQ(Rows("Equip_TJD"), months);
    EXPECT_EQ(Rows("Equip_TJS"), quarters);
    EXPECT_EQ(Rows("Equip_TJY"), years);
    EXPECT_EQ(Month(2, 2026, 2, "WHDays"), 22);

    // A month outside the year does nothing.
    ASSERT_TRUE(Editions::CalcEquipTJ(2026, 0, {}, &why));
    ASSERT_TRUE(Editions::CalcEquipTJ(2026, 13, {}, &why));
    EXPECT_EQ(Rows("Equip_TJD"), months);
}

// Month after month: a quarter every unit has (March), one none has (April).
// The scanner's January had 3 fault days and 4 good days while out.
TEST_P(EquipAnalysesTest, EachMonthRunJoinsItsQuarterAndYearBesideTheMonthsBefore) {
    Exec("Insert Into Equip_TJD (ID, ObjID, TJYear, TJMonth, TJSeason, TJDate, ZDDays, WHDays, XCGZDays, XCWHDays) "
         "Values (51, 2, 2026, 1, 1, '2026-01-01', 22, 20, 3, 4)");
    Exec("Insert Into Equip_TJS (ID, ObjID, TJYear, TJSeason, TJDate, ZDDays, WHDays, WHDays1, XCGZDays, XCGZDays1, XCWHDays, XCWHDays1) "
         "Values (51, 2, 2026, 1, '2026-01-01', 22, 20, 20, 3, 3, 4, 4)");
    Exec("Insert Into Equip_TJY (ID, ObjID, TJYear, ZDDays, WHDays, WHDays1, XCGZDays, XCGZDays1, XCWHDays, XCWHDays1) "
         "Values (51, 2, 2026, 22, 20, 20, 3, 3, 4, 4)");
    QString why;
    for (int month : {2, 3, 4}) ASSERT_TRUE(Editions::CalcEquipTJ(2026, month, {}, &why)) << month << why.toStdString();
    const auto quarter = [&](int equip, int season, const char* column) {
        return Value(QString("Select %1 From Equip_TJS Where ObjID=%2 And TJYear=2026 And TJSeason=%3").arg(column).arg(equip).arg(season))
            .toDouble();
    };
    const auto year = [&](int equip, const char* column) {
        return Value(QString("Select %1 From Equip_TJY Where ObjID=%2 And TJYear=2026").arg(column).arg(equip)).toDouble();
    };
    struct Expected {
        int equip, season;
        const char* column;
        double value;
    };
    for (const Expected& e : {Expected{2, 1, "WHDays", 20 + 22 + 22}, {2, 1, "ZDDays", 22 * 3}, {2, 1, "WHDays1", 20},
                              {2, 1, "WHDays2", 22}, {2, 1, "WHDays3", 22}, {2, 1, "XCGZDays", 3}, {2, 1, "XCWHDays", 4},
                              {2, 1, "XCGZDays3", 0}, {2, 2, "WHDays", 22}, {2, 2, "ZDDays", 22}, {2, 2, "WHDays1", 22},
                              {3, 1, "WHDays", 22 + 22}, {3, 1, "WHDays2", 22}, {3, 1, "WHDays3", 22}, {3, 2, "WHDays1", 22}})
        EXPECT_EQ(quarter(e.equip, e.season, e.column), e.value) << e.equip << " Q" << e.season << ' ' << e.column;
    EXPECT_EQ(Value("Select TJDate From Equip_TJS Where ObjID=3 And TJYear=2026 And TJSeason=2").toString(), "2026-04-01");
    for (const Expected& e : {Expected{2, 0, "WHDays", 20 + 22 * 3}, {2, 0, "ZDDays", 22 * 4}, {2, 0, "WHDays1", 20 + 22 + 22},
                              {2, 0, "XCGZDays1", 3}, {2, 0, "XCWHDays1", 4}, {2, 0, "WHDays2", 22}, {2, 0, "XCGZDays2", 0},
                              {3, 0, "WHDays", 22 * 3}, {3, 0, "WHDays1", 22 + 22}, {3, 0, "WHDays2", 22}})
        EXPECT_EQ(year(e.equip, e.column), e.value) << e.equip << ' ' << e.column;
    // One row a unit and period, each with an id of its own.
    for (const char* table : {"Equip_TJD", "Equip_TJS", "Equip_TJY"})
        EXPECT_EQ(Value(QString("Select Count(Distinct ID) From %1").arg(table)).toInt(), Rows(table)) << table;
    EXPECT_EQ(Value("Select Count(*) From Equip_TJS Where TJYear=2026").toInt(), 3 * 2);
    EXPECT_EQ(Value("Select Count(*) From Equip_TJY Where TJYear=2026").toInt(), 3);
}

TEST_P(EquipAnalysesTest, TheMonthRunVisitsTheEquipmentThePanelSelects) {
    // The panel's month and a register column; good days as calendar days:
    // February 2024 has 29.
    gUseZRDaysWH = 1;
    QString why;
    ASSERT_TRUE(Editions::CalcEquipTJ(2024, 2, " TJYear=2024 And TJMonth=2 and Code='SB0003'", &why)) << why.toStdString();
    EXPECT_EQ(Value("Select Count(*) From Equip_TJD Where TJYear=2024").toInt(), 1);
    EXPECT_EQ(Month(3, 2024, 2, "WHDays"), 29);
    EXPECT_EQ(Month(3, 2024, 2, "ZDDays"), 22);

    // A condition the register cannot answer adds nothing and says why.
    EXPECT_FALSE(Editions::CalcEquipTJ(2024, 3, "NoSuchColumn=1", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Value("Select Count(*) From Equip_TJD Where TJYear=2024").toInt(), 1);
}

// A roll-up refused after the first months were written leaves no month of
// the run behind: the next run starts from what the shop had.
TEST_P(EquipAnalysesTest, AMonthRunThatFailsHalfWayKeepsNoneOfItsMonths) {
    const int months = Rows("Equip_TJD"), quarters = Rows("Equip_TJS");
    Exec("Drop Table Equip_TJY");
    QString why;
    EXPECT_FALSE(Editions::CalcEquipTJ(2026, 5, {}, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Rows("Equip_TJD"), months);
    EXPECT_EQ(Rows("Equip_TJS"), quarters);
}

TEST_P(EquipAnalysesTest, AllPlansTakeTheStateOfTheirDaysToTheNextDate) {
    const struct {
        int id, type, state;
        QString next;
        int expected;
    } plans[] = {
        {1, 0, Later, Day(-1), Overdue},
        {2, 0, Later, Day(0), Today},
        {3, 0, Later, Day(0) + " 18:30:00", Today},
        {4, 0, Later, Day(1), Tomorrow},
        {5, 0, Later, Day(2), Within30Days},
        {6, 0, Overdue, Day(30), Within30Days},
        {7, 0, Overdue, Day(31), Later},
        {8, 2, Overdue, Day(10), Within30Days},     // a one-off plan by its date too
        {9, 0, Ended, Day(0), Ended},               // ended stays ended
        {10, 0, Tomorrow, "", Tomorrow},            // no next date: kept
        {11, 1, HoursExceeded, Day(40), HoursExceeded},  // its hours decide
    };
    Exec("Delete From Equip_WXJH");
    for (const auto& p : plans) Plan(p.id, p.type, p.state, p.next);
    // Through the report window's chain, as 维修计划 calls it.
    Editions::EquipAnalysisProvider provider;
    mdlRpt::SetAnalysisProvider(&provider);
    mdlRpt::UpdateJHStateAll("Equip_WXJH");
    for (const auto& p : plans) EXPECT_EQ(State(p.id), p.expected) << "plan " << p.id << " due " << p.next.toStdString();
    // A second run the same day changes nothing.
    mdlRpt::UpdateJHStateAll("Equip_WXJH");
    for (const auto& p : plans) EXPECT_EQ(State(p.id), p.expected) << "plan " << p.id << " run twice";
    // The same days give one plan's state alike.
    for (int id : {1, 2, 4, 5, 7}) {
        RecordsetPtr none;
        ASSERT_TRUE(mdlRpt::UndateJHState("Equip_WXJH", id, none));
        EXPECT_EQ(State(id), plans[id - 1].expected) << id;
    }
}

TEST_P(EquipAnalysesTest, AnUnknownPlanTableIsRefused) {
    QString why;
    EXPECT_FALSE(Editions::UpdateJHStateAll("Equip_WXJH; Delete From EquipMent", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Rows("EquipMent"), 3);
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(EquipAnalysesTest);
