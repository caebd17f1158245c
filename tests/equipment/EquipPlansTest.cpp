// Repair and inspection plans: their dates move on when the work is done,
// and their states follow the days to the next date or the running hours.
#include "support/DemoShop.h"

#include "equipment/EquipPlans.h"
#include "platform/db/DbLink.h"

#include <QDate>

namespace {

using namespace mdlRpt::PlanState;

class EquipPlansTest : public DemoShopFixture {
protected:
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
    }
    static QString Day(int fromToday) { return QDate::currentDate().addDays(fromToday).toString("yyyy-MM-dd"); }
    void Plan(const char* table, int id, int type, int state, double period, const QString& unit, const QString& last,
              const QString& next, int equipment = 3) {
        Exec(QString("Insert Into %1 (ID, ObjID, JHType, JHState, Period, PeriodUnit, DateL, DateN) Values (%2, %3, %4, %5, %6, '%7', '%8', '%9')")
                 .arg(table)
                 .arg(id)
                 .arg(equipment)
                 .arg(type)
                 .arg(state)
                 .arg(period)
                 .arg(unit, last, next));
    }
    QString Field(const char* table, int id, const char* field) {
        return gDbAdo->Scalar(QString("Select %1 From %2 Where ID=%3").arg(field, table).arg(id)).toString();
    }
    int State(const char* table, int id) { return Field(table, id, "JHState").toInt(); }
    testing::AssertionResult Recompute(const char* table, int id) {
        RecordsetPtr none;
        QString why;
        if (mdlRpt::UndateJHState(table, id, none, &why)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << why.toStdString();
    }
};

TEST_P(EquipPlansTest, AFixedTimePlanMovesOnFromTheDoneDate) {
    // Done on 10 May, every 3 months: next on 10 August; still more than 30 days away when saved that day.
    const QDate done = QDate::currentDate();
    Plan("Equip_WXJH", 10, 0, 2, 3, "月", "2020-01-01", "2020-04-01");
    ASSERT_TRUE(mdlRpt::UpdatJHAllByID("Equip_WXJH", done.toString("yyyy-MM-dd"), 10));
    EXPECT_EQ(Field("Equip_WXJH", 10, "DateL"), done.toString("yyyy-MM-dd"));
    EXPECT_EQ(Field("Equip_WXJH", 10, "DateN"), done.addMonths(3).toString("yyyy-MM-dd"));
    EXPECT_EQ(State("Equip_WXJH", 10), Later);
    // The end of a month moves to the end of a shorter one; a time of day is kept.
    Plan("Equip_JYJH", 11, 0, 6, 1, "月", "", "");
    ASSERT_TRUE(mdlRpt::UpdatJHAllByID("Equip_JYJH", "2024-01-31 16:30:00", 11));
    EXPECT_EQ(Field("Equip_JYJH", 11, "DateN"), "2024-02-29 16:30:00");
    EXPECT_EQ(State("Equip_JYJH", 11), Overdue);
}

TEST_P(EquipPlansTest, TheStateOfAFixedTimePlanByDaysToItsNextDate) {
    const struct {
        int days, state;
    } cases[] = {{-1, Overdue}, {0, Today}, {1, Tomorrow}, {2, Within30Days}, {30, Within30Days}, {31, Later}};
    int id = 20;
    for (const auto& c : cases) {
        Plan("Equip_JYJH", ++id, 0, 1, 1, "年", Day(-365), Day(c.days));
        ASSERT_TRUE(Recompute("Equip_JYJH", id));
        EXPECT_EQ(State("Equip_JYJH", id), c.state) << c.days << " days";
    }
}

TEST_P(EquipPlansTest, EndedAndOneOffPlansKeepWhatTheyHave) {
    Plan("Equip_WXJH", 30, 0, Ended, 3, "月", "2024-01-01", Day(0));
    Plan("Equip_WXJH", 31, 2, Within30Days, 0, "", "2024-01-01", "2024-02-01");
    Plan("Equip_WXJH", 32, 1, Ended, 10, "小时", "2024-01-01", "");
    Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period) Values (1, 3, '2024-03-01 08:00:00', '2024-03-01 20:00:00', 12)");
    for (int id : {30, 31, 32}) {
        ASSERT_TRUE(mdlRpt::UpdatJHAllByID("Equip_WXJH", "2024-06-01", id)) << id;
        ASSERT_TRUE(Recompute("Equip_WXJH", id)) << id;
    }
    EXPECT_EQ(State("Equip_WXJH", 30), Ended);
    EXPECT_EQ(Field("Equip_WXJH", 30, "DateN"), Day(0));
    EXPECT_EQ(State("Equip_WXJH", 31), Within30Days);
    EXPECT_EQ(Field("Equip_WXJH", 31, "DateL") + Field("Equip_WXJH", 31, "DateN"), "2024-01-012024-02-01");
    // An ended running-time plan stays ended too.
    EXPECT_EQ(State("Equip_WXJH", 32), Ended);
    // A plan id that names no plan is no error.
    EXPECT_TRUE(mdlRpt::UpdatJHAllByID("Equip_WXJH", "2024-06-01", 99));
}

TEST_P(EquipPlansTest, ARunningTimePlanByTheHoursSinceTheLastDoneRecord) {
    // A repair plan of 200 hours for the air conditioning; an inspection plan of the same.
    Plan("Equip_WXJH", 40, 1, 1, 200, "小时", "2024-01-01", "2024-01-02");
    Plan("Equip_JYJH", 41, 1, 1, 200, "小时", "", "");
    // Without any done record every running hour counts: 150 + 50 = 200, not above the period.
    Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period) Values (1, 3, '2024-02-01 00:00:00', '2024-02-07 06:00:00', 150)");
    Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period) Values (2, 3, '2024-03-01 00:00:00', '2024-03-03 02:00:00', 50)");
    Exec("Insert Into Equip_YX (ID, ObjID, DateL, DateN, Period) Values (3, 1, '2024-03-01 00:00:00', '2024-03-30 00:00:00', 900)");
    ASSERT_TRUE(Recompute("Equip_WXJH", 40));
    EXPECT_EQ(State("Equip_WXJH", 40), NotDue);
    Exec("Update Equip_YX Set Period=50.5 Where ID=2");
    ASSERT_TRUE(Recompute("Equip_WXJH", 40));
    EXPECT_EQ(State("Equip_WXJH", 40), HoursExceeded);
    // A repair after the first running record leaves 50.5 hours; the kept dates stay.
    Exec("Insert Into Equip_WX (ID, ObjID, Code, WXDate) Values (8, 3, 'WX0008', '2024-02-10 09:00:00')");
    ASSERT_TRUE(mdlRpt::UpdatJHAllByID("Equip_WXJH", "2024-02-10", 40));
    EXPECT_EQ(State("Equip_WXJH", 40), NotDue);
    EXPECT_EQ(Field("Equip_WXJH", 40, "DateL"), "2024-01-01");
    EXPECT_EQ(*mdlRpt::GetRunHoursSinceLastJH("Equip_WXJH", 3), 50.5);
    // The inspection plan counts from the equipment's last inspection line, not its repairs.
    EXPECT_EQ(*mdlRpt::GetRunHoursSinceLastJH("Equip_JYJH", 3), 200.5);
    Exec("Insert Into Equip_JYJLM (ID, ObjID, JYDate) Values (6, 0, '2024-03-02 00:00:00')");
    Exec("Insert Into Equip_JYJLD (ID, PID, ObjID) Values (9, 6, 3)");
    EXPECT_EQ(*mdlRpt::GetRunHoursSinceLastJH("Equip_JYJH", 3), 50.5);
}

TEST_P(EquipPlansTest, APlanThatCannotBeFiguredFailsAndKeepsItsRow) {
    // A fixed-time plan counted in kilometres has no next date; one without a next date no state.
    Plan("Equip_WXJH", 50, 0, 6, 500, "公里", "2024-01-01", "2024-03-01");
    Plan("Equip_JYJH", 51, 0, 6, 1, "年", "2024-01-01", "");
    QString why;
    EXPECT_FALSE(mdlRpt::UpdatJHAllByID("Equip_WXJH", "2024-06-01", 50, &why));
    EXPECT_TRUE(why.contains("公里")) << why.toStdString();
    EXPECT_EQ(Field("Equip_WXJH", 50, "DateL"), "2024-01-01");
    EXPECT_EQ(State("Equip_WXJH", 50), Later);
    RecordsetPtr none;
    EXPECT_FALSE(mdlRpt::UndateJHState("Equip_JYJH", 51, none, &why));
    EXPECT_EQ(State("Equip_JYJH", 51), Later);
}

TEST_P(EquipPlansTest, TheCallersRowShowsTheStoredState) {
    Plan("Equip_JYJH", 60, 0, 1, 1, "年", Day(-360), Day(5));
    RecordsetPtr rs = gDbAdo->OpenRecordset("Select * From Equip_JYJH Where ID=60");
    ASSERT_TRUE(mdlRpt::UndateJHState("Equip_JYJH", 60, rs));
    EXPECT_EQ(rs->Value("JHState").toInt(), Within30Days);
    EXPECT_EQ(State("Equip_JYJH", 60), Within30Days);
    // A null row is filled with the plan's.
    RecordsetPtr read;
    ASSERT_TRUE(mdlRpt::UndateJHState("Equip_JYJH", 60, read));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Value("ID").toInt(), 60);
}

OSTREL_ON_EVERY_ENGINE(EquipPlansTest);

}  // namespace
