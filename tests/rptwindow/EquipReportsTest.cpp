// The equipment reports of the shipped catalogue: the plan reports open on
// the demo's plans with their states in words, and only for a user who may
// query them.
#include "ReportFixture.h"

#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

namespace {

class EquipReportsTest : public ReportFixture {
protected:
    frmReport& OpenedToRun(int report) {
        window = std::make_unique<frmReport>();
        window->Init(report, QStringLiteral("AnlyList"), QStringLiteral("38"), true);
        window->SetClickSql();
        window->Form_Load();
        return *window;
    }
    QString Cell(int row, const char* key) const {
        return window->grdPage->TextMatrix(row, window->grdPage->ColIndex(QLatin1String(key)));
    }
    int RowOf(const char* key, const QString& text) const {
        for (int r = window->grdPage->FixedRows(); r < window->grdPage->Rows(); ++r)
            if (Cell(r, key) == text) return r;
        return -1;
    }
};

TEST_P(EquipReportsTest, ThePlanReportsOpenOnTheirPlansWithTheirStates) {
    AllowReports(QStringLiteral("|6032|6036|6065|"));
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
        EXPECT_TRUE(Picture(QStringLiteral("plans-%1").arg(c.report))) << c.report;
    }
    // The group lists the equipment reports.
    EXPECT_TRUE(Captions().contains("设备报表"));
    EXPECT_TRUE(Captions().contains("设备完好利用天数"));
}

TEST_P(EquipReportsTest, AUserWithoutTheReportsRightIsRefused) {
    AllowReports(QStringLiteral("|6036|"));
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    frmReport& w = OpenedToRun(6032);
    EXPECT_TRUE(prompts.AskedTexts().join(u' ').contains(QStringLiteral("没有对该报表查询的权限")));
    EXPECT_EQ(RowOf("Name", QStringLiteral("空调检修")), -1);
    (void)w;
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(EquipReportsTest);
