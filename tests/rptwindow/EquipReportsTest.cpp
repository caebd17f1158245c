// The equipment reports of the shipped catalogue on the demo shop: each
// opens on its rows from the catalogue, the plans with their states in
// words, the cost report with its total as the demo's rows add up; a user
// sees only the units of his equipment groups, and a user who may not
// query a report is refused.
#include "ReportFixture.h"

#include "core/DbGlobals.h"
#include "editions/EquipAnalyses.h"
#include "core/mdlSystemDb.h"
#include "grid/mdlGridEx.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "users/GroupPerm.h"

namespace {

// The demo's December, on the day the shop reads its equipment reports.
const QDateTime kDecember(QDate(2026, 12, 18), QTime(17, 0));
const QString kAllReports = QStringLiteral("|6032|6036|6065|6122|");

class EquipReportsTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        Editions::RegisterEquipAnalyses();
        // The grid layouts as the login caches them, with the sums of their total rows.
        gSysVer = mdlSystem::GetSysConfigVersion(*gDbSys);
        mdlGridEx::InitGridDispFromDB();
    }
    void TearDown() override {
        mdlRpt::SetAnalysisProvider(nullptr);
        ReportFixture::TearDown();
    }
    frmReport& OpenedToRun(int report) {
        window = std::make_unique<frmReport>();
        window->Init(report, QStringLiteral("AnlyList"), QStringLiteral("38"), true);
        window->SetClickSql();
        window->Form_Load();
        return *window;
    }
    // The catalogue's group 设备报表 as 固定资产 opens it, the report clicked there.
    frmReport& ClickedInCatalogue(int report) {
        window = std::make_unique<frmReport>();
        window->Init(38, QStringLiteral("AnlyList"), QStringLiteral("38"), true);
        window->SetClock([] { return kDecember; });
        window->Form_Load();
        window->show();
        TreeNode* node = Node(report);
        EXPECT_TRUE(node) << report << " is not under 设备报表";
        if (node) window->treeGroup_NodeClick(node);
        return *window;
    }
    // A clerk kept to the equipment groups of the list ("|2|").
    void KeepToGroups(const QString& groups) {
        const int role = mdlSystem::GetGroupTableKind(QStringLiteral("Equip_Group")) + gSoftID;
        Exec(QStringLiteral("Delete From Sys_Permission Where RoleID=%1").arg(role));
        Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, %2, '%3')")
                 .arg(gPermUserID).arg(role).arg(groups));
    }
    QString Cell(int row, const char* key) const {
        return window->grdPage->TextMatrix(row, window->grdPage->ColIndex(QLatin1String(key)));
    }
    double Figure(int row, const char* key) const { return Cell(row, key).toDouble(); }
    int RowOf(const char* key, const QString& text) const {
        for (int r = window->grdPage->FixedRows(); r < window->grdPage->Rows(); ++r)
            if (Cell(r, key) == text) return r;
        return -1;
    }
    QStringList Column(const char* key) const {
        QStringList out;
        for (int r = window->grdPage->FixedRows(); r < window->grdPage->Rows(); ++r) out << Cell(r, key);
        return out;
    }
    bool HasTotalRow() const { return Column("Code").contains(QStringLiteral("合计：")) || Column("Name").contains(QStringLiteral("合计：")); }
};

TEST_P(EquipReportsTest, ThePlanReportsOpenOnTheirPlansWithTheirStates) {
    AllowReports(kAllReports);
    // The demo air conditioning's repair plan and the register's inspection, both far off.
    const struct {
        int report;
        const char* plan;
        const char* unit;
        const char* next;
    } cases[] = {{6032, "空调检修", "立式空调", "2027-01-20"}, {6036, "收银机计量检定", "收银机", "2027-03-15"}};
    for (const auto& c : cases) {
        frmReport& w = OpenedToRun(c.report);
        w.show();
        const int row = RowOf("Name", QString::fromUtf8(c.plan));
        ASSERT_GE(row, 1) << c.report << " opened without its plan";
        EXPECT_EQ(Cell(row, "SBName"), QString::fromUtf8(c.unit));
        EXPECT_EQ(Cell(row, "DateN"), c.next);
        EXPECT_EQ(Cell(row, "StateText"), "更长时间计划");
        // A plan's period and state are not added up.
        EXPECT_FALSE(HasTotalRow()) << c.report;
        EXPECT_TRUE(Picture(QStringLiteral("plans-%1").arg(c.report))) << c.report;
    }
    // The group lists the equipment reports.
    EXPECT_TRUE(Captions().contains("设备报表"));
    EXPECT_TRUE(Captions().contains("设备完好利用天数"));
}

// A plan overdue since the demo was made is shown overdue at its first
// showing from the catalogue, not with the state it was stored with.
TEST_P(EquipReportsTest, APlanReportClickedInTheCatalogueShowsTodaysStates) {
    AllowReports(kAllReports);
    const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    Exec(QStringLiteral("Update Equip_WXJH Set DateN='%1', JHState=6 Where ID=1").arg(yesterday));
    ClickedInCatalogue(6032);
    const int row = RowOf("Name", QStringLiteral("空调检修"));
    ASSERT_GE(row, 1);
    EXPECT_EQ(Cell(row, "StateText"), "已过期计划");
}

// 设备费用收入统计 over the panel's last thirty days: the demo's December
// running days and cost rows, each unit that earned with its profit, and
// the total row as the shop adds the rows up, the rate of the total from
// the total's profit and income.
TEST_P(EquipReportsTest, TheCostReportOpensOnTheDemosRowsWithTheirTotal) {
    AllowReports(kAllReports);
    ClickedInCatalogue(6122);
    EXPECT_EQ(Column("Name"), (QStringList{"收银机", "立式空调", ""}));
    const struct {
        const char* unit;
        double hours, income, costs;
    } units[] = {{"收银机", 10 + 12, 60 + 40, 20 + 10}, {"立式空调", 8, 50, 80}};
    double hours = 0, income = 0, costs = 0;
    for (const auto& u : units) {
        const int row = RowOf("Name", QString::fromUtf8(u.unit));
        ASSERT_GE(row, 1) << u.unit;
        EXPECT_DOUBLE_EQ(Figure(row, "LJYZHours"), u.hours) << u.unit;
        EXPECT_DOUBLE_EQ(Figure(row, "InMoney"), u.income) << u.unit;
        EXPECT_DOUBLE_EQ(Figure(row, "OutMoney"), u.costs) << u.unit;
        EXPECT_DOUBLE_EQ(Figure(row, "YKMoney"), u.income - u.costs) << u.unit;
        EXPECT_NEAR(Figure(row, "PerYK"), (u.income - u.costs) / u.income, 1e-9) << u.unit;
        hours += u.hours, income += u.income, costs += u.costs;
    }
    const int total = window->grdPage->Rows() - 1;
    ASSERT_EQ(Cell(total, "Code") + Cell(total, "Name"), "合计：");
    EXPECT_DOUBLE_EQ(Figure(total, "LJYZHours"), hours);
    EXPECT_DOUBLE_EQ(Figure(total, "InMoney"), income);
    EXPECT_DOUBLE_EQ(Figure(total, "OutMoney"), costs);
    EXPECT_DOUBLE_EQ(Figure(total, "YKMoney"), income - costs);
    EXPECT_NEAR(Figure(total, "PerYK"), (income - costs) / income, 1e-4);
    EXPECT_TRUE(Picture(QStringLiteral("equipment-cost-income")));
}

// A clerk kept to 店面设备 sees the air conditioning's rows only, in every
// equipment report; kept to both groups he sees them all.
TEST_P(EquipReportsTest, AClerkSeesTheUnitsOfHisEquipmentGroupsOnly) {
    AllowReports(kAllReports);
    ASSERT_TRUE(Editions::CalcEquipTJ(2026, 12, {}));
    // Each list ends on its total row, but for the plans (no name in it).
    const struct {
        int report;
        const char* key;
        QStringList shopFloor, everything;
    } cases[] = {
        {6032, "SBName", {"立式空调"}, {"立式空调"}},
        {6036, "SBName", {}, {"收银机"}},
        {6065, "Name", {"", "立式空调"}, {"收银机", "条码扫描枪", "立式空调", ""}},
        {6122, "Name", {"立式空调", ""}, {"收银机", "立式空调", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        KeepToGroups(QStringLiteral("|2|"));
        ClickedInCatalogue(c.report);
        QStringList shown = Column(c.key);
        if (c.report == 6065) shown.sort();
        QStringList wanted = c.shopFloor;
        EXPECT_EQ(shown, wanted);
        if (c.report == 6122) EXPECT_DOUBLE_EQ(Figure(window->grdPage->Rows() - 1, "InMoney"), 50);
        KeepToGroups(QStringLiteral("|1|2|"));
        ClickedInCatalogue(c.report);
        shown = Column(c.key);
        wanted = c.everything;
        if (c.report == 6065) shown.sort(), wanted.sort();
        EXPECT_EQ(shown, wanted);
    }
}

// 重新计算完好利用天数 of the grid's pop-up asks for a month first; run on
// December it shows every unit's good days of 系统选项 at once, and a second
// run shows the same.
TEST_P(EquipReportsTest, TheMonthRunOfTheReportWindowShowsTheMonthItFilled) {
    AllowReports(kAllReports);
    gWHDays = 22;
    gUseZRDaysWH = 0;
    frmReport& w = ClickedInCatalogue(6065);
    {
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        w.ExecuteCommand(18);
        EXPECT_TRUE(prompts.AskedTexts().join(u' ').contains(QStringLiteral("选择要计算的月份")));
    }
    w.cmbPeriod[1]->setCurrentIndex(w.cmbPeriod[1]->findData(12));
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        w.ExecuteCommand(18);
        QStringList names = Column("Name");
        names.sort();
        EXPECT_EQ(names, (QStringList{"", "收银机", "条码扫描枪", "立式空调"}));
        for (const char* unit : {"收银机", "条码扫描枪", "立式空调"}) EXPECT_EQ(Figure(RowOf("Name", unit), "WHDays"), 22) << unit;
        // The total adds the units' days, not their years and months.
        const int total = window->grdPage->Rows() - 1;
        EXPECT_EQ(Figure(total, "WHDays"), 3 * 22);
        EXPECT_EQ(Figure(total, "ZDDays"), 3 * 22);
        EXPECT_EQ(Cell(total, "TJYear") + Cell(total, "TJMonth"), "");
        EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Equip_TJD Where TJYear=2026 And TJMonth=12").toInt(), 3);
    }
    EXPECT_TRUE(Picture(QStringLiteral("equipment-good-days")));
}

TEST_P(EquipReportsTest, AUserWithoutTheReportsRightIsRefused) {
    for (const int report : {6032, 6065, 6122}) {
        SCOPED_TRACE(report);
        AllowReports(QStringLiteral("|6036|"));
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        ClickedInCatalogue(report);
        EXPECT_TRUE(prompts.AskedTexts().join(u' ').contains(QStringLiteral("没有对该报表查询的权限")));
        EXPECT_EQ(window->grdPage->Rows(), window->grdPage->FixedRows());
    }
    // Opened from 固定资产's 维修计划 as well.
    AllowReports(QStringLiteral("|6036|"));
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    OpenedToRun(6032);
    EXPECT_TRUE(prompts.AskedTexts().join(u' ').contains(QStringLiteral("没有对该报表查询的权限")));
    EXPECT_EQ(RowOf("Name", QStringLiteral("空调检修")), -1);
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(EquipReportsTest);
