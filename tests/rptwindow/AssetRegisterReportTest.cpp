// The asset registers in 设备报表: 固定资产登记 lists the demo's approved
// receipt and issue lines with their running balances, a subtotal per name
// and model and the total; only a user who may query it sees it.
#include "ReportFixture.h"

#include "core/VbConvert.h"
#include "editions/EquipAnalyses.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QDateTimeEdit>

namespace {

class AssetRegisterReportTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        Editions::RegisterEquipAnalyses();
    }
    // The register as a user opens it from 设备报表, asked for the year.
    frmReport& Register(int report) {
        frmReport& w = Opened(report, true, QStringLiteral("AnlyList"), QStringLiteral("38"));
        w.dtpStart[0]->setDateTime(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
        w.dtpEnd[0]->setDateTime(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
        w.LoadRsToGrid(report);
        return w;
    }
    QString Cell(int row, const char* key) const {
        return window->grdPage->TextMatrix(row, window->grdPage->ColIndex(QLatin1String(key)));
    }
};

TEST_P(AssetRegisterReportTest, FixedAssetsWithTheirBalancesSubtotalsAndTotal) {
    AllowReports(QStringLiteral("|5117|6097|"));
    frmReport& w = Register(5117);
    w.resize(1100, 520);
    w.show();
    const Flex::FlexGrid& grid = *w.grdPage;
    QStringList balances, subtotals;
    for (int r = grid.FixedRows(); r < grid.Rows() - 1; ++r) {
        if (grid.TextMatrix(r, 1).startsWith(QStringLiteral("小计"))) subtotals << Cell(r, "SumP1") + u'/' + Cell(r, "SumP2");
        else balances << QString::number(Vb::Val(Cell(r, "Amount3"))) + u'/' + QString::number(Vb::Val(Cell(r, "SumP3")));
    }
    // Registers 2 × 3,200 in, 1 out; scanners 3 × 280 in, 2 out; the air conditioner 6,800.
    EXPECT_EQ(balances, QStringList({"2/6400", "1/3200", "4/4040", "2/3480", "3/10280"}));
    EXPECT_EQ(subtotals.size(), 3);
    const int total = grid.Rows() - 1;
    EXPECT_TRUE(grid.TextMatrix(total, 1).startsWith(QStringLiteral("合计")));
    EXPECT_EQ(Vb::Val(Cell(total, "SumP1")), 14040);
    EXPECT_EQ(Vb::Val(Cell(total, "SumP2")), 3760);
    EXPECT_TRUE(Picture(QStringLiteral("fixed-asset-register")));
    EXPECT_TRUE(Captions().contains(QStringLiteral("固定资产登记")));
    EXPECT_TRUE(Captions().contains(QStringLiteral("库存物资登记")));
}

// Clicked in 设备报表, each register opens on the year to date; at the end
// of December 固定资产登记 shows the demo's receipts of March and its issues
// at once, which are older than 30 days.
TEST_P(AssetRegisterReportTest, TheRegistersOpenOnTheYear) {
    AllowReports(QStringLiteral("|5117|6097|"));
    const QDateTime now(QDate(2026, 12, 29), QTime(10, 0));
    Opened(6097, true, QStringLiteral("AnlyList"), QStringLiteral("38"), now);
    EXPECT_EQ(window->dtpStart[0]->dateTime().date(), QDate(2026, 1, 1));
    window.reset();
    Opened(5117, true, QStringLiteral("AnlyList"), QStringLiteral("38"), now);
    EXPECT_EQ(window->dtpStart[0]->dateTime().date(), QDate(2026, 1, 1));
    const Flex::FlexGrid& grid = *window->grdPage;
    ASSERT_GT(grid.Rows(), grid.FixedRows() + 1);
    const int total = grid.Rows() - 1;
    EXPECT_TRUE(grid.TextMatrix(total, 1).startsWith(QStringLiteral("合计")));
    EXPECT_EQ(Vb::Val(Cell(total, "SumP1")), 2 * 3200 + 3 * 280 + 6800);
    EXPECT_EQ(Vb::Val(Cell(total, "SumP2")), 3200 + 2 * 280);
}

TEST_P(AssetRegisterReportTest, AUserWithoutTheRegistersRightIsRefused) {
    AllowReports(QStringLiteral("|6097|"));
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    window = std::make_unique<frmReport>();
    window->Init(5117, QStringLiteral("AnlyList"), QStringLiteral("38"), true);
    window->SetClickSql();
    window->Form_Load();
    EXPECT_TRUE(prompts.AskedTexts().join(u' ').contains(QStringLiteral("没有对该报表查询的权限")));
    EXPECT_EQ(gDbAdo->Scalar("Select Count(*) From Anly_EquipIO").toInt(), 0);
}

}  // namespace

OSTREL_ON_EVERY_ENGINE(AssetRegisterReportTest);
