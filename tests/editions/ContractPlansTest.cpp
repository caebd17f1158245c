// The contract plan reports by month and by days and the after-sales due
// list on a blank account set's shipped (empty) tables, against the figures
// a contract office adds up from its plan lines, receipts and terms.
#include "RecalcDb.h"

#include "../analysis/AnalysisGrid.h"
#include "core/DbGlobals.h"
#include "editions/AfterSalesDue.h"
#include "editions/ContractPlans.h"
#include "lookups/ListHelpers.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Prompt.h"

namespace {

using mdlRpt::ContractPlanRequest;

// Runs the contract plan reports and the after-sales due list on a few hand-made rows and compares
// the results with sums that can be checked by hand. SetUp fills two projects, three contracts,
// five plan lines and two receipts, and a test may alter them before it calls a report. The
// monthly tests go through Month, which builds the request, and read most figures through Rows;
// the day and service tests call their reports directly. WorkRows counts what a report leaves in
// its work table. The tests share these amounts, so changing one moves expected figures in several
// places.
class ContractPlans : public RecalcDb {
protected:
    void SetUp() override {
        RecalcDb::SetUp();
        // The areas come in two pairs, 120/90 and 100/80. The prices per area below divide by the
        // second pair: 1500 over 100 is 15, where 120 would give 12.5.
        Exec("Insert Into HT_XMB (ID, Code, Name, GCJZMJ, GCJRMJ, GCKGJZMJ, GCKGJRMJ) Values (1, 'P1', '一期', 120, 90, 100, 80)");
        // With all areas at zero there is nothing to divide by, and the reports have to answer 0
        // for this project's prices.
        Exec("Insert Into HT_XMB (ID, Code, Name, GCJZMJ, GCJRMJ, GCKGJZMJ, GCKGJRMJ) Values (2, 'P2', '二期', 0, 0, 0, 0)");
        Contract(1, "HT1", "一期", "甲方", "1", 1000, "2024-03-05");
        Contract(2, "HT2", "一期", "甲方", "2", 500, "2024-02-01");
        Contract(3, "HT3", "二期", "乙方", "1", 300, "2024-01-10");
        Plan(1, 1, 100, "2024-05-10");
        Plan(2, 1, 50, "2024-03-05");
        Plan(3, 2, 70, "2024-03-25");
        Plan(4, 3, 20, "2024-09-01");
        Plan(5, 3, 40, "2025-01-15");
        Exec("Insert Into HT_SFB (ID, ObjID, SSMoney, SSDate) Values (1, 1, 30, #2024-03-15#)");
        Exec("Insert Into HT_SFB (ID, ObjID, SSMoney, SSDate) Values (2, 2, 10, #2024-04-01#)");
    }
    // The stored amounts are fixed shares of the total: 1000 gives 600 in SumWSFMoney, 400 in
    // SumYSFMoney and 900 in SumCont. They do not have to agree with the rows of HT_SFB.
    void Contract(int id, const QString& code, const QString& project, const QString& vender, const QString& category,
                  double total, const QString& signedOn) {
        Exec(QString("Insert Into HTB (ID, Code, Name, XMName, Vender, GCLBCode, GCLB, TotalPrice, SumWSFMoney, SumYSFMoney, "
                     "SumCont, BillDate) Values (%1, '%2', '合同%1', '%3', '%4', '%5', '类别%5', %6, %7, %8, %9, #%10#)")
                 .arg(id).arg(code, project, vender, category).arg(total).arg(total * 0.6).arg(total * 0.4)
                 .arg(total * 0.9).arg(signedOn));
    }
    void Plan(int id, int contract, double money, const QString& day) {
        Exec(QString("Insert Into HT_SFJH (ID, ObjID, YSMoney, JHDate) Values (%1, %2, %3, #%4#)").arg(id).arg(contract).arg(money).arg(day));
    }
    // The rows of the user's copy of a work table (SQLite, one user at a
    // time, works in the shared one).
    int WorkRows(const QString& shared) {
        const QString table = GetParam() == DbEngine::SQLite ? shared : mdlSystem::UserTempTableName(shared, {});
        return gDbAdo->Scalar("Select Count(*) From " + table).toInt();
    }
    // The result rows by label, as "column=value" of the asked columns.
    QMap<QString, QString> Rows(const RecordsetPtr& rs, const QStringList& columns) {
        // Keyed by label, so of two rows with the same label just the later one would remain. The
        // text holds the numbers alone, in the order of the asked columns; read an expected string
        // against that list.
        QMap<QString, QString> out;
        EXPECT_TRUE(rs);
        if (!rs) return out;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
            QStringList values;
            // Ten significant digits in g format drop trailing zeros and rounding noise: 15.0
            // reads 15, and 0.8 stays 0.8.
            for (const QString& c : columns) values << QString::number(rs->Value(c).toDouble(), 'g', 10);
            out[rs->Value("NameX").toString()] = values.join(u' ');
        }
        return out;
    }
    bool Month(int gridType, const QString& begin, const QString& end, RecordsetPtr& rs, Flex::FlexGrid* grid = nullptr,
               const QString& project = {}, RecordsetPtr* projectRow = nullptr) {
        ContractPlanRequest r;
        r.gridType = gridType;
        r.project = project;
        r.begin = begin;
        r.end = end;
        return mdlRpt::AnlyHTSFByMonth(r, projectRow, rs, grid);
    }
};

TEST_P(ContractPlans, ProjectAndVendorRowsSpreadTheirPlansOverTheMonths) {
    QStringList months;
    for (int i = 1; i <= 12; ++i) months << QString("YSFM%1").arg(i);
    auto grid = AnalysisGrid({"NameX"}, months);
    RecordsetPtr rs;
    ASSERT_TRUE(Month(4144, "2024-03-01", "2024-08-31", rs, grid.get()));
    // 一期 甲方: 50 on 5 March and 70 on 25 March, 100 on 10 May; signed in
    // March 1000 of HT1, received 30 on 15 March (10 on 1 April is April's).
    const auto rows = Rows(rs, {"YSFM1", "YSFM3", "YSFM7", "SumYSFM", "YSFD1", "YSFD2", "YSFD3", "CurSFKMoney",
                                "CurQDMoney", "TotalPrice", "SumWSFMJ", "OrderNO"});
    // SumWSFMJ is the open money less the plan: 60% of 1500 is 900, and 900 - 220 = 680. HT2 was
    // signed in February, so CurQDMoney holds the 1000 of HT1 alone.
    EXPECT_EQ(rows.value("一期甲方").toStdString(), "120 100 0 220 50 0 70 30 1000 1500 680 1");
    EXPECT_EQ(rows.value("二期乙方").toStdString(), "0 0 0 0 0 0 0 0 0 300 180 2");
    ASSERT_EQ(rows.size(), 2);
    // Column n is the n-th month of the period, not of the year: March is the first, August the
    // sixth, and the seventh has no month and is hidden.
    const int first = grid->ColIndex("YSFM1"), sixth = grid->ColIndex("YSFM6"), seventh = grid->ColIndex("YSFM7");
    EXPECT_EQ(grid->TextMatrix(0, first), "付款计划\r2024年3月");
    EXPECT_EQ(grid->TextMatrix(0, sixth), "付款计划\r2024年8月");
    EXPECT_FALSE(grid->ColHidden(sixth));
    EXPECT_TRUE(grid->ColHidden(seventh));

    // From May the 10 May line is the first month's first ten days.
    ASSERT_TRUE(Month(4144, "2024-05-01", "2024-08-31", rs));
    EXPECT_EQ(Rows(rs, {"YSFM1", "YSFD1"}).value("一期甲方"), "100 100");
}

TEST_P(ContractPlans, APeriodOverTheYearsEndCountsItsMonthsInOrder) {
    auto grid = AnalysisGrid({"NameX"}, {"YSFM1", "YSFM2", "YSFM3", "YSFM4", "YSFM5"});
    RecordsetPtr rs;
    ASSERT_TRUE(Month(4144, "2024-11-01", "2025-02-28", rs, grid.get()));
    // Counted from November 2024, January 2025 is the third month, so the 40 planned for 15
    // January lands in YSFM3 and not in YSFM1.
    EXPECT_EQ(Rows(rs, {"YSFM1", "YSFM2", "YSFM3", "YSFM4"}).value("二期乙方"), "0 0 40 0");
    QStringList captions;
    for (int i = 1; i <= 5; ++i) {
        const int c = grid->ColIndex(QString("YSFM%1").arg(i));
        captions << (grid->ColHidden(c) ? "-" : grid->TextMatrix(0, c).section('\r', 1));
    }
    EXPECT_EQ(captions.join(' '), "2024年11月 2024年12月 2025年1月 2025年2月 -");
}

TEST_P(ContractPlans, RefusalsLeaveTheLastResult) {
    RecordsetPtr rs;
    // This run has to come first: its two rows are what the refused calls must leave in the work
    // table.
    ASSERT_TRUE(Month(4144, "2024-03-01", "2024-08-31", rs));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(Month(4141, "2024-03-01", "2024-08-31", rs));
    EXPECT_FALSE(Month(4145, "2024-03-01", "2024-08-31", rs, nullptr, "  "));
    // January 2024 to January 2025 touches thirteen months, one more than the message allows.
    EXPECT_FALSE(Month(4144, "2024-01-01", "2025-01-31", rs));
    ASSERT_EQ(prompts.Asked().size(), 3u);
    EXPECT_EQ(prompts.Asked()[0].text, "还未选定项目，请先选择项目!");
    EXPECT_EQ(prompts.Asked()[1].text, "还未选定项目，请先选择项目!");
    EXPECT_TRUE(prompts.Asked()[2].text.contains("十二个月"));
    EXPECT_EQ(WorkRows("HT_SFJHEx"), 2);
}

TEST_P(ContractPlans, ProjectsGetTheirAreasAndPricesPerArea) {
    RecordsetPtr rs, project;
    ASSERT_TRUE(Month(4142, "2024-03-01", "2024-03-31", rs));
    // 一期: 1500 over 100 built, 80 of it used: 15 a unit, 15 × (2 − 0.8).
    const auto rows = Rows(rs, {"GCKGJZMJ", "DFPrice", "KSDBL", "KSPrice"});
    EXPECT_EQ(rows.value("一期"), "100 15 0.8 18");
    EXPECT_EQ(rows.value("二期"), "0 0 0 0");
    ASSERT_TRUE(Month(4143, "2024-03-01", "2024-03-31", rs));
    // The category code picks the price column: HT1 of category 1 gives 1000 / 100 = 10, HT2 of
    // category 2 gives 500 / 100 = 5.
    EXPECT_EQ(Rows(rs, {"Price1", "Price2"}).value("一期"), "10 5");
    EXPECT_EQ(Rows(rs, {"Price1", "Price2"}).value("二期"), "0 0");
    ASSERT_TRUE(Month(4141, "2024-03-01", "2024-03-31", rs, nullptr, "一期", &project));
    ASSERT_TRUE(project && !project->IsEOF());
    EXPECT_EQ(project->Value("Code").toString(), "P1");
    // The label joins project, category code, category name and vendor; this one is HT2, with 500
    // over an area of 100.
    EXPECT_EQ(Rows(rs, {"TotalPrice", "DFPrice"}).value("一期2类别2甲方"), "500 5");
}

TEST_P(ContractPlans, OneRowPerContractWithItsCode) {
    RecordsetPtr rs;
    ASSERT_TRUE(Month(4140, "2024-03-01", "2024-05-31", rs));
    ASSERT_EQ(rs->RecordCount(), 3);
    const auto rows = Rows(rs, {"ObjID", "YSFM1", "YSFM3"});
    EXPECT_EQ(rows.value("HT1"), "1 50 100");
    EXPECT_EQ(rows.value("HT2"), "2 70 0");
    // Rows has walked the recordset to its end, so it must return to the first row before a field
    // is read.
    rs->MoveFirst();
    EXPECT_EQ(rs->Value("Name").toString(), "合同1");
}

// The counted span runs from the later of the two starts to the earlier of the two ends. Its days
// are the plain difference of the dates, so 1 to 31 March makes 30, and the money is days times
// Price.
TEST_P(ContractPlans, DaysOfTheTermWithinThePeriod) {
    Exec("Update HTB Set BeginDate=#2024-01-01#, EndDate=#2024-12-31#, Price=10 Where ID=1");
    Exec("Update HTB Set BeginDate=#2024-01-01#, EndDate=#2024-02-15#, Price=10 Where ID=2");
    Exec("Update HTB Set BeginDate=#2024-03-10#, EndDate=#2024-03-20#, Price=2 Where ID=3");
    const QString before = Text("Select Sum(SumYSFMoney) From HTB");
    ContractPlanRequest r;
    r.gridType = 4172;
    r.begin = "2024-03-01";
    r.end = "2024-03-31";
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyHTSFByDays(r, rs, nullptr));
    QMap<QString, QString> rows;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        rows[rs->Value("Code").toString()] = rs->Value("QJBeginDate").toDateTime().toString("MM-dd") + ' ' +
                                             rs->Value("QJEndDate").toDateTime().toString("MM-dd") + ' ' +
                                             QStringList{rs->Value("QJDays").toString(), rs->Value("QJMoney").toString(),
                                                         rs->Value("LJDays").toString(), rs->Value("LJMoney").toString()}
                                                 .join(' ');
    // LJDays runs from the contract's own start to 31 March: 30 + 29 + 31 = 90 in this leap year,
    // at 10 a day 900.
    EXPECT_EQ(rows.value("HT1"), "03-01 03-31 30 300 90 900");
    // The term ended before the period began and the span is not cut off at zero: from 1 March
    // back to 15 February is -15 days. LJDays still counts the 45 days from 1 January.
    EXPECT_EQ(rows.value("HT2"), "03-01 02-15 -15 -150 45 450");
    EXPECT_EQ(rows.value("HT3"), "03-10 03-20 10 20 10 20");
    EXPECT_EQ(Text("Select Sum(SumYSFMoney) From HTB"), before);
    // The condition narrows the computation and the list alike.
    r.condition = "and Code='HT3'";
    ASSERT_TRUE(mdlRpt::AnlyHTSFByDays(r, rs, nullptr));
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(WorkRows("HT_DaysEx"), 1);
}

TEST_P(ContractPlans, ServicesDueByTheLimitDay) {
    // Today 2026-12-18 and 30 days: due up to 2027-01-17.
    const struct {
        int id;
        const char *installed, *serviced;
        int months;
    } services[] = {
        {1, "2026-06-17", "2026-07-17", 6},   // due on the limit day
        {2, "2026-01-18", "2026-07-18", 6},   // due the day after
        {3, "2026-10-17", nullptr, 3},        // never serviced: installed + 3 months
        {4, "2026-05-18", "2025-01-01", 8},   // serviced before installed: installed + 8 months
        {5, "2024-01-01", "2025-01-01", 6},   // overdue since 2025-07-01
        {6, "2026-03-01", nullptr, 0},        // no such service
    };
    // BYDate2 is left unset and BYPeriod2 is 12 for each service; the second kind of service below
    // relies on both.
    for (const auto& s : services)
        Exec(QString("Insert Into Crm_SaleSvc (ID, ObjID, Customer, CLName, AZDate, BYDate1, BYPeriod1, BYPeriod2) "
                     "Values (%1, 1, '文三路小学', '设备%1', #%2#, %3, %4, 12)")
                 .arg(s.id).arg(s.installed, s.serviced ? QString("#%1#").arg(s.serviced) : QString("Null")).arg(s.months));
    const auto snapshot = [&] {
        QStringList rows;
        for (int id = 1; id <= 6; ++id) rows << Row("Crm_SaleSvc", id, "AZDate, BYDate1, BYPeriod1, BYDate2, BYPeriod2");
        return rows.join('\n');
    };
    const QString before = snapshot();
    auto grid = AnalysisGrid({"CLName"}, {"BYPeriod1"});
    RecordsetPtr rs;
    ASSERT_TRUE(mdlRpt::AnlyCrmWX(rs, grid.get(), "BYDate1", "BYPeriod1", "2026-12-18", 30));
    QStringList due;
    for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
        due << rs->Value("ID").toString() + '@' + rs->Value("DQDate").toDateTime().toString("yyyy-MM-dd");
    // Expected by due date, then by ID for the two that share a day. Service 4 is due on
    // 2027-01-18, 18 May plus 8 months, one day past the limit; counted from its earlier service
    // date it would be listed.
    EXPECT_EQ(due.join(' '), "5@2025-07-01 1@2027-01-17 3@2027-01-17");
    EXPECT_EQ(grid->Rows(), grid->FixedRows() + 4);  // three services and the total
    EXPECT_EQ(grid->TextMatrix(grid->Rows() - 1, grid->ColIndex("BYPeriod1")).toDouble(), 15);
    EXPECT_EQ(snapshot(), before);
    // The second kind, never serviced, yearly: only the 2024 installation is due.
    ASSERT_TRUE(mdlRpt::AnlyCrmWX(rs, grid.get(), "BYDate2", "BYPeriod2", "2026-12-18", 30));
    // Service 2 comes closest: installed on 2026-01-18, it is due a year later, one day past the
    // limit.
    ASSERT_EQ(rs->RecordCount(), 1);
    rs->MoveFirst();
    EXPECT_EQ(rs->Value("DQDate").toDateTime().date(), QDate(2025, 1, 1));
    // The installation date is not accepted as the column of a service date, so the call is
    // refused.
    EXPECT_FALSE(mdlRpt::AnlyCrmWX(rs, grid.get(), "AZDate", "BYPeriod1", "2026-12-18", 30));
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(ContractPlans);
