/*
 * Executes inspection and maintenance plans against the demo shop on each engine and reads the
 * tables back to see what was written. The date arithmetic is tested first on its own, through
 * next, which then serves as the yardstick for the dates the plans store. Run answers the one
 * message an execution shows and checks how its text begins. The tests then compare the record,
 * its detail lines and the plan's own dates, including after a failed or refused run.
 */
#include "RecordsFixture.h"

#include "core/mdlFile.h"
#include "records/PlanExec.h"
#include "core/DateValue.h"

namespace {

using mdlDoc::GetDateNext;

// Gives a date in the text form the plan tables hold. An invalid QDateTime formats as an empty
// string, so a unit that yields no date compares equal to an empty DateN.
QString next(const QString& date, int count, const QString& unit) {
    return GetDateNext(date, count, unit).toString("yyyy-MM-dd HH:mm:ss");
}

TEST(DateNextTest, CalendarRules) {
    struct Case { const char *date; int count; const char *unit, *expected; };
    // A day the target month lacks falls back to its last day: January 31 plus one month gives
    // February 28, and February 29 plus one year gives February 28. A date without a time counts
    // from midnight.
    const Case cases[] = {
        {"2026-01-31", 1, "月", "2026-02-28 00:00:00"},        {"2024-02-29", 1, "年", "2025-02-28 00:00:00"},
        {"2026-03-31 10:00:00", -1, "月", "2026-02-28 10:00:00"}, {"2026-12-31 23:30:00", 1, "小时", "2027-01-01 00:30:00"},
        {"2026-12-31", 2, "日", "2027-01-02 00:00:00"},          {"2026-05-01 08:00:00", 90, "分", "2026-05-01 09:30:00"},
        {"2026-05-01 08:00:00", 61, "秒", "2026-05-01 08:01:01"},
    };
    for (const Case& c : cases) EXPECT_EQ(next(c.date, c.count, c.unit), c.expected) << c.date << c.unit;
    EXPECT_FALSE(GetDateNext("2026-05-01", 100, "公里").isValid());
    EXPECT_FALSE(GetDateNext("下个月", 1, "月").isValid());
}

class PlanExecTest : public RecordsTest {
protected:
    int Count(const QString& sql) { return Value(sql).toInt(); }
    // The Ok must be queued before the call, because the message comes up inside it. value(0)
    // yields an empty string when nothing was asked, so a silent run fails the check instead of
    // reading past the list.
    bool Run(int gridType, int plan, bool success = true) {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        const bool done = mdlDoc::ExecPlanRecord(nullptr, *gDbAdo, gridType, plan);
        EXPECT_EQ(prompts.AskedTexts().value(0).startsWith(success ? "执行成功" : "执行失败"), true)
            << prompts.AskedTexts().value(0).toStdString();
        return done;
    }
};

TEST_P(PlanExecTest, InspectionPlanWritesItsRecordAndMovesOnAMonth) {
    // Stored dates have whole seconds. A run at 10:00:05.700 is stored as 10:00:05, which would
    // lie before an unshifted start time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(Run(mdlDoc::kInspectionPlanList, 1));
    const RecordsetPtr rec = ado->OpenRecordset("Select * From Equip_JYJLM Where ObjID=1");
    ASSERT_EQ(rec->RecordCount(), 1);
    EXPECT_EQ(rec->Value("DJName").toString(), "消防与用电月检");
    const QString date = rec->Value("JYDate").toString();
    EXPECT_GE(QDateTime::fromString(date, "yyyy-MM-dd HH:mm:ss"), before);
    const RecordsetPtr plan = ado->OpenRecordset("Select * From Equip_DJJH Where ID=1");
    EXPECT_EQ(plan->Value("DateL").toString(), date);
    EXPECT_EQ(plan->Value("DateN").toString(), next(date, 1, "月"));
    // Without this, the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(plan->Value("DateN").toString().isEmpty());
    const RecordsetPtr lines = ado->OpenRecordset("Select * From Equip_JYJLD Order By ID");
    ASSERT_EQ(lines->RecordCount(), 2);
    EXPECT_EQ(lines->Value("PID").toInt(), rec->Value("ID").toInt());
    EXPECT_EQ(lines->Value("ObjID").toInt(), 1);
    EXPECT_TRUE(lines->Value("ExecCont").toString().contains("电源线"));
    // A second run: a new record, detail ids following the first run's.
    ASSERT_TRUE(Run(mdlDoc::kInspectionPlanList, 1));
    EXPECT_EQ(Count("Select Count(Distinct ID) From Equip_JYJLM"), 2);
    // Two lines per run: ids 1 and 2 from the first, 3 and 4 from the second.
    EXPECT_EQ(Count("Select Max(ID) From Equip_JYJLD"), 4);
}

TEST_P(PlanExecTest, PeriodsAndUnitsOfThePlan) {
    // 2.5 counts as 2 intervals; a distance unit gives no next date (logged).
    Exec("Update Equip_DJJH Set Period=2.5, PeriodUnit='日' Where ID=1");
    ASSERT_TRUE(Run(mdlDoc::kInspectionPlanList, 1));
    const RecordsetPtr plan = ado->OpenRecordset("Select * From Equip_DJJH Where ID=1");
    EXPECT_EQ(plan->Value("DateN").toString(), next(plan->Value("DateL").toString(), 2, "日"));
    Exec("Update Equip_DJJH Set PeriodUnit='公里' Where ID=1");
    ASSERT_TRUE(Run(mdlDoc::kInspectionPlanList, 1));
    // The run still succeeds, but the date left by the previous run is cleared rather than kept. A
    // null reads as an empty string here too.
    EXPECT_EQ(Value("Select DateN From Equip_DJJH Where ID=1").toString(), "");
    // A plan of another kind keeps its next date; so does a maintenance plan.
    Exec("Update Equip_DJJH Set JHType='单次计划', DateN='2027-01-01' Where ID=1");
    ASSERT_TRUE(Run(mdlDoc::kInspectionPlanList, 1));
    EXPECT_EQ(Value("Select DateN From Equip_DJJH Where ID=1").toString(), "2027-01-01");
    ASSERT_TRUE(Run(mdlDoc::kMaintenancePlanList, 1));
    EXPECT_EQ(Value("Select DateN From Equip_BYJH Where ID=1").toString(), "2026-12-01");
    EXPECT_EQ(Value("Select ExecCont From Equip_BYD Where ObjID=3").toString(), "清洗滤网，检查冷媒");
    EXPECT_EQ(Value("Select BYName From Equip_BYM").toString(), "空调季度保养");
}

TEST_P(PlanExecTest, EmptyPlansQuotesAndFailures) {
    // No covered equipment: the record and the date still.
    Exec("Delete From Equip_BYJHD");
    ASSERT_TRUE(Run(mdlDoc::kMaintenancePlanList, 1));
    EXPECT_EQ(Count("Select Count(*) From Equip_BYM"), 1);
    EXPECT_EQ(Count("Select Count(*) From Equip_BYD"), 0);
    // What is to be done goes in as it stands, quotes included.
    Exec("Insert Into Equip_BYJHD (ID, PID, ObjID, BYCont) Values (5, 1, 3, '换''冷媒''')");
    ASSERT_TRUE(Run(mdlDoc::kMaintenancePlanList, 1));
    // The doubled quotes are SQL escapes for single ones. The table was empty before this run, so
    // the scalar can only come from the new line.
    EXPECT_EQ(Value("Select ExecCont From Equip_BYD").toString(), "换'冷媒'");
    // A detail row that cannot be written undoes the record and the dates.
    Exec("Drop View v_Equip_JYJLD");
    Exec("Drop Table Equip_JYJLD");
    // The new table has no ObjID or ExecCont, which a detail line needs.
    Exec("Create Table Equip_JYJLD (ID Long, PID Long)");
    EXPECT_FALSE(Run(mdlDoc::kInspectionPlanList, 1, false));
    EXPECT_EQ(Count("Select Count(*) From Equip_JYJLM"), 0);
    EXPECT_EQ(Value("Select DateL From Equip_DJJH Where ID=1").toString(), "2026-11-30");
    // A plan that does not exist, and a list that is no plan list.
    EXPECT_FALSE(Run(mdlDoc::kInspectionPlanList, 77, false));
    // Called directly, since Run would expect a failure message.
    EXPECT_FALSE(mdlDoc::ExecPlanRecord(nullptr, *gDbAdo, 6001, 1));
}

TEST_P(PlanExecTest, TheRightToExecuteIsAsked) {
    Deny(7010, 6);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    // The last argument names the list whose right is checked; it has to match the id given to
    // Deny.
    EXPECT_FALSE(mdlDoc::ExecPlanRecord(nullptr, *gDbAdo, mdlDoc::kInspectionPlanList, 1, 7010));
    EXPECT_EQ(Count("Select Count(*) From Equip_JYJLM"), 0);
    // The queued Ok was used up, so the refusal was shown and not silent.
    EXPECT_EQ(prompts.Pending(), 0u);
}

OSTREL_ON_EVERY_ENGINE(PlanExecTest);

}  // namespace
