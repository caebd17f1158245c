/*
 * Runs the automatic jobs on a test account set and checks the rows they write and the messages
 * they show. Rows are seeded with dates counted back from today, then a job is called directly or
 * through RunAutoCalcForTable, which picks it by table name, and the results are read back. Two
 * things outlive a single job: the cached parameters, which SetUp clears, and gDBVer, which
 * decides whether month figures are kept. The date helpers come first and need no database.
 */
#include "RecordsFixture.h"

#include "core/mdlParmSet.h"
#include "records/AutoJobs.h"

namespace {

using namespace mdlSystem;

// Both counts go by the calendar, not by full years or months. From the last day of a year to the
// next day is already 1 year and 1 month, and 36 years are counted one day before the 36th
// anniversary, with 36 * 12 = 432 months.
TEST(AutoJobsCountTest, CalendarBoundariesAndYearMonthTexts) {
    struct Case { const char *from, *to; int years, months; };
    const Case cases[] = {
        {"2023-12-31", "2024-01-01", 1, 1}, {"2024-01-01", "2024-12-31", 0, 11},
        {"1990-06-15", "2026-06-14", 36, 432}, {"2026-12-16", "2026-12-16", 0, 0},
    };
    for (const Case& c : cases) {
        const QDate from = QDate::fromString(c.from, Qt::ISODate), to = QDate::fromString(c.to, Qt::ISODate);
        EXPECT_EQ(YearsBetween(from, to), c.years) << c.from;
        EXPECT_EQ(MonthsBetween(from, to), c.months) << c.from;
    }
    // 40 months are 3 * 12 + 4. Below a year the year part stays, as 0年.
    EXPECT_EQ(YearMonthText(40), "3年:4月");
    EXPECT_EQ(YearMonthText(11), "0年:11月");
}

class AutoJobsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The parameters of the account set the test opened, not of the last one.
        mdlSystem::ParmSetCache().clear();
    }
    // Taken once per test, so seeded dates and expected figures refer to the same day.
    const QDate today = QDate::currentDate();
    // A negative number gives a day to come: Day(-30) is thirty days ahead.
    QString Day(int daysAgo) const { return today.addDays(-daysAgo).toString(Qt::ISODate); }
    int Int(const QString& sql) { return Value(sql).toInt(); }
    QString Text(const QString& sql) { return Value(sql).toString(); }
    void Exec(const QString& sql) { ASSERT_TRUE(ado->ExecuteSql(sql)) << sql.toStdString() << ado->LastErrorText().toStdString(); }
    // Runs a job with its one message answered; the message's text.
    QString Told(const std::function<void()>& job) {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok);
        job();
        // The answer must have been used up, which proves that the job did show its message. With
        // no message the returned text is empty.
        EXPECT_EQ(prompts.Pending(), 0u);
        return prompts.AskedTexts().value(0);
    }
};

TEST_P(AutoJobsTest, EmployeesAreAgedOnTheFirstOpeningOfADayOnly) {
    const int born = 1988, joined = 2016;  // employee 1 of the demo shop
    // Nothing is shown on the opening's run.
    RunAutoCalcForTable("RS_Employee", false);
    EXPECT_EQ(Int("Select Age From RS_Employee Where ID=1"), today.year() - born);
    EXPECT_EQ(Int("Select WorkYears From RS_Employee Where ID=1"), today.year() - joined);
    // Service years are for those in service only; months wait for a newer set.
    EXPECT_TRUE(Value("Select WorkYears From RS_Employee Where ID=8").isNull());
    EXPECT_TRUE(Value("Select WorkMonths From RS_Employee Where ID=1").isNull());
    // The job leaves today's date in this parameter, and that mark is what holds back a second run
    // on the same day.
    EXPECT_EQ(GetParmValueCached("RSAutoCalcAge", {}), today.toString(Qt::ISODate));
    // A second opening the same day leaves the figures alone; the command recomputes them.
    Exec("Update RS_Employee Set Age=0 Where ID=1");
    RunAutoCalcForTable("rs_employee", false);
    EXPECT_EQ(Int("Select Age From RS_Employee Where ID=1"), 0);
    // The second argument forces the run past the day's mark and makes it report to the user.
    EXPECT_TRUE(Told([] { RunAutoCalcForTable("RS_Employee", true); }).startsWith("重算成功，请重新加载！"));
    EXPECT_EQ(Int("Select Age From RS_Employee Where ID=1"), today.year() - born);
    // A newer set keeps the months and their texts too.
    gDBVer = 19;
    // Called directly, the job is not held back by the mark, which already carries today's date.
    RSAutoCalcAge();
    const int months = MonthsBetween(QDate(joined, 3, 1), today);
    EXPECT_EQ(Int("Select WorkMonths From RS_Employee Where ID=1"), months);
    EXPECT_EQ(Text("Select WorkYearMonth From RS_Employee Where ID=1"), YearMonthText(months));
    EXPECT_EQ(Text("Select AgeYearMonth From RS_Employee Where ID=1"), YearMonthText(MonthsBetween(QDate(born, 6, 12), today)));
    // Another table runs nothing; forced, it still tells the user.
    EXPECT_TRUE(Told([] { RunAutoCalcForTable("Pub_Customer", true); }).startsWith("重算成功"));
}

TEST_P(AutoJobsTest, AssetsAreScrappedAtTheEndOfTheirServiceLifeOnce) {
    Exec("Insert Into EquipMent (ID, Code, Name, BeginDate, UseYears, UseState) Values (91, 'ZC91', '旧收银机', '" + Day(6 * 365) +
         "', 5, '完好')");
    Exec("Insert Into EquipMent (ID, Code, Name, BeginDate, UseYears, UseState) Values (92, 'ZC92', '新扫描枪', '" + Day(30) +
         "', 3, '完好')");
    // Half a year is about 183 days, so after 200 days this asset is due. A service life cut to
    // whole years would not be handled rightly here.
    Exec("Insert Into EquipMent (ID, Code, Name, BeginDate, UseYears, UseState) Values (93, 'ZC93', '半年租机', '" + Day(200) +
         "', 0.5, '完好')");
    EXPECT_EQ(Told(EquipAutoBF), "自动报废成功，共报废 2个资产！\n[ZC91]旧收银机\n[ZC93]半年租机\n");
    EXPECT_EQ(Text("Select UseState From EquipMent Where ID=91"), "已报废");
    EXPECT_EQ(Text("Select UseState From EquipMent Where ID=92"), "完好");
    // The two scrapped assets are not picked up again, and the third is still within its three
    // years.
    EXPECT_EQ(Told(EquipAutoBF), "无有效的报废资产信息！");
}

TEST_P(AutoJobsTest, RentRunsUpFromTheLendingDayAndABadRowChangesNothing) {
    Exec("Update EquipMent Set DayRent=2.5 Where ID=1");
    Exec("Insert Into Equip_IO (ID, ObjID, ZCIOType, JCDate) Values (1, 1, '借出', '" + Day(10) + "')");
    Exec("Insert Into Equip_IO (ID, ObjID, ZCIOType, JCDate) Values (2, 1, '归还', '" + Day(3) + "')");
    EXPECT_EQ(Told(EquipAutoCalcRent), "自动计算日租金成功，共有 1个资产！\n");
    // Lent ten days ago at 2.5 a day: 10 * 2.5 = 25. The return row gets no rent of its own.
    EXPECT_DOUBLE_EQ(Value("Select SumRent From Equip_IO Where ID=1").toDouble(), 25.0);
    EXPECT_DOUBLE_EQ(Value("Select SumRent From Equip_IO Where ID=2").toDouble(), 0.0);
    // Clears the 25 of the first run; otherwise the check after the failed run could not tell an
    // old figure from a new one.
    Exec("Update Equip_IO Set SumRent=0");
    // An empty lending day makes the whole run fail. Row 1 is valid, yet it must stay at 0 as
    // well: either the rents are all stored or none is.
    Exec("Insert Into Equip_IO (ID, ObjID, ZCIOType, JCDate) Values (3, 1, '借出', '')");
    EXPECT_TRUE(Told(EquipAutoCalcRent).startsWith("自动计算日租金失败，数据未作改动"));
    EXPECT_DOUBLE_EQ(Value("Select SumRent From Equip_IO Where ID=1").toDouble(), 0.0);
    Exec("Delete From Equip_IO");
    EXPECT_EQ(Told(EquipAutoCalcRent), "无有效的资产借出信息！");
}

TEST_P(AutoJobsTest, DetailRowsOfAnAssetAwaitingApproval) {
    // The job is handed only the number 5120, and this row ties it to the table the detail rows go
    // into.
    ASSERT_TRUE(gDbSys->ExecuteSql("Insert Into DBTblList (ID, GridType, tblName, Caption) Values (5120, 5120, 'Equip_ZCMX', '资产明细')"));
    Exec("Create Table Equip_ZCMX (ID Integer, Code Varchar(50), BarCode Varchar(50), Address Varchar(100), CKName Varchar(50), "
         "Amount Double Precision, ObjID Integer, LYType Varchar(20), DBState Varchar(20))");
    Exec("Insert Into EquipMent (ID, Code, Name, Amount, Address, CKName, AuthStatus) Values (95, 'ZC95', '书架', 3, '二楼', '总仓', "
         "'未提交/未通过')");
    Exec("Insert Into EquipMent (ID, Code, Name, Amount, AuthStatus) Values (96, 'ZC96', '柜台', 2, '办理审结')");
    Flex::FlexGrid grid;
    Fill(grid, {"ID", "Code"}, {{"95", "ZC95"}, {"96", "ZC96"}, {"", ""}});
    grid.SetRow(1);
    // Amount 3 gives three detail rows, with bar codes made from the asset's code and a
    // three-digit counter: ZC95001 to ZC95003.
    EXPECT_EQ(Told([&] { EquipAutoBuildFS(grid, 5120); }), "自动生成，共有 3个资产！\n");
    const RecordsetPtr rows = ado->OpenRecordset("Select * From Equip_ZCMX Order By ID");
    QStringList codes;
    for (; !rows->IsEOF(); rows->MoveNext()) {
        codes << rows->Value("BarCode").toString();
        EXPECT_EQ(rows->Value("ObjID").toInt(), 95);
        EXPECT_EQ(rows->Value("LYType").toString(), "入库");
        EXPECT_EQ(rows->Value("CKName").toString(), "总仓");
    }
    EXPECT_EQ(codes, QStringList({"ZC95001", "ZC95002", "ZC95003"}));
    // This asset's approval is finished, so the job refuses it.
    grid.SetRow(2);
    EXPECT_EQ(Told([&] { EquipAutoBuildFS(grid, 5120); }), "只有未提交未审核状态才能做生成操作,切勿重复生成资产明细！");
    // A row without an ID counts as no asset chosen.
    grid.SetRow(3);
    EXPECT_EQ(Told([&] { EquipAutoBuildFS(grid, 5120); }), "请选定资产！");
    // Still the three rows of the first run: neither refusal wrote anything.
    EXPECT_EQ(Int("Select Count(*) From Equip_ZCMX"), 3);
}

TEST_P(AutoJobsTest, LeaseStatesFollowTheRunningContracts) {
    Exec("Create Table HT_ZWB (ID Integer, Code Varchar(50), ZLState Varchar(20))");
    Exec("Create Table HT_ZLB (ID Integer, Code Varchar(50), ZLCode Varchar(50), BeginDate Varchar(30), EndDate Varchar(30), HTSFType Integer)");
    Exec("Create View v_htzlb As Select Code, ZLCode, BeginDate, EndDate, HTSFType From HT_ZLB");
    Exec("Insert Into HT_ZWB (ID, Code, ZLState) Values (1, 'P1', '出租')");
    Exec("Insert Into HT_ZWB (ID, Code, ZLState) Values (2, 'P2', '未租')");
    Exec("Insert Into HT_ZWB (ID, Code, ZLState) Values (3, 'P''3', '承租')");
    // Ended yesterday, so P1 goes from 出租 back to 未租.
    Exec("Insert Into HT_ZLB Values (1, 'H1', 'P1', '" + Day(30) + "', '" + Day(1) + "', 1)");
    Exec("Insert Into HT_ZLB Values (2, 'H2', 'P2', '" + Day(30) + "', '" + Day(-30) + "', 1)");
    // This contract is running too, but its HTSFType is 2 and it does not make P'3 let. The quote
    // in the code also has to survive the job's statements.
    Exec("Insert Into HT_ZLB Values (3, 'H3', 'P''3', '" + Day(30) + "', '" + Day(-30) + "', 2)");
    RunAutoCalcForTable("HT_ZWB", false);
    EXPECT_EQ(Text("Select ZLState From HT_ZWB Where ID=1"), "未租");
    EXPECT_EQ(Text("Select ZLState From HT_ZWB Where ID=2"), "出租");
    EXPECT_EQ(Text("Select ZLState From HT_ZWB Where ID=3"), "未租");
}

OSTREL_ON_EVERY_ENGINE(AutoJobsTest);

}  // namespace
