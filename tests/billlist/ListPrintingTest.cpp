/*
 * Checks how listed bills are chosen for printing, how the statement and template path are built,
 * and which print jobs result. The plain rules run without a window; the fixture tests open the
 * list for type 41 over December 2026 and record the jobs in place of a real print. The permission
 * dictionary, gPrintOne and the installed printer are shared state, so the fixture puts them back
 * after each test. Prompt answers have to be queued before the call that asks.
 */
#include "billlist/ListPrinting.h"
#include "billlist/dlgFindOrder.h"
#include "order/OrderFixture.h"
#include "users/DataScope.h"
#include "users/UserGlobals.h"

namespace {

TEST(ListPrintingRules, PrintedBillsStayOutWhenTheShopPrintsOnce) {
    // The number is the bill's printed mark. With printing once on, only B with 1 is refused,
    // while 0 and -1 both stay in; with it off the mark is ignored.
    const QList<ListPrinting::ListedBill> bills = {{"A", 0}, {"B", 1}, {"C", -1}};
    EXPECT_EQ(ListPrinting::Choose(bills, false).codes, (QStringList{"A", "B", "C"}));
    const ListPrinting::Choice once = ListPrinting::Choose(bills, true);
    EXPECT_EQ(once.codes, (QStringList{"A", "C"}));
    EXPECT_EQ(once.refused, QStringList{"B"});
    EXPECT_EQ(ListPrinting::LinesSql({"X'1", "Y"}),
              QStringLiteral("Select * From v_cjio Where BillCode In ('X''1','Y') Order By BillCode,ID"));
    // Only the name after the last backslash is kept and .grf becomes .tab. An empty folder adds
    // no path segment.
    EXPECT_EQ(ListPrinting::TemplatePath("/rpt", "销售", "old\\销售出库单.grf"), QStringLiteral("/rpt/销售/销售出库单.tab"));
    EXPECT_EQ(ListPrinting::TemplatePath("/rpt", {}, "单.tab"), QStringLiteral("/rpt/单.tab"));
}

class ListPrintingTest : public OrderTest {
protected:
    void SetUp() override {
        OrderTest::SetUp();
        gPermDict = PermDictionary();
        // SetPrinter returns the printer it replaces. The lambda holds this, so TearDown has to
        // put the old one back before the fixture goes.
        previous = ListPrinting::SetPrinter([this](const ListPrinting::Job& job) { jobs.push_back(job); });
    }
    void TearDown() override {
        ListPrinting::SetPrinter(previous);
        gPermDict = PermDictionary();
        gPrintOne = 0;
        OrderTest::TearDown();
    }
    std::unique_ptr<dlgFindOrder> Receivables() {
        auto w = std::make_unique<dlgFindOrder>();
        w->Init(nullptr, 41);
        w->SetMsgID(1404);
        w->Form_Load();
        w->dtpStart->setDate(QDate(2026, 12, 1));
        w->dtpEnd->setDate(QDate(2026, 12, 31));
        w->LoadRsOrderToGrid();
        return w;
    }
    std::vector<ListPrinting::Job> jobs;
    ListPrinting::Printer previous;
};

TEST_P(ListPrintingTest, TemplatePrintOfEveryListedBillButThosePrintedOnce) {
    // FlagE 1 marks this bill as printed, which together with gPrintOne keeps it out of the job
    // and names it in the prompt.
    Exec(QStringLiteral("Update JXC_IOCK Set FlagE=1 Where Code='XS20261211L02'"));
    gPrintOne = 1;
    clsPerm notAdmin;
    notAdmin.UserID = gPermUserID;
    notAdmin.MsgID = 1073;
    notAdmin.PermString = QStringLiteral("XAAAAAAAAAAAAAA");
    gPermDict.Put(notAdmin);
    auto w = Receivables();
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);  // printed before; no template file
    w->PrintOrderList(true);
    // A missing template does not hold back the bill print: one job still arrives, unlike in
    // ProcPrintPreview.
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].kind, ListPrinting::Job::Bills);
    EXPECT_TRUE(jobs[0].linesSql.contains(QStringLiteral("'XS20261205001'")));
    EXPECT_FALSE(jobs[0].linesSql.contains(QStringLiteral("XS20261211L02")));
    EXPECT_TRUE(prompts.AskedTexts().first().contains(QStringLiteral("XS20261211L02")));
}

TEST_P(ListPrintingTest, PrintingNeedsTheRightAndASelection) {
    auto w = Receivables();
    // Only the heading rows are left, so there is no bill to select.
    w->grdPage->SetRows(w->grdPage->FixedRows());
    prompts.ThenButton(Ui::Answer::Ok);
    w->PrintOrderList(false);
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"请选中要打印的单据！"});
    clsPerm noPrint;
    noPrint.UserID = gPermUserID;
    noPrint.MsgID = mdlSystem::GetMsgIdByOrderType(41);
    noPrint.PermString = QStringLiteral("AAAAAAXAAAAAAAA");
    gPermDict.Put(noPrint);
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w->PrintOrderList(true);
    w->ProcPrintPreview();
    // One prompt for the empty selection and one for each command refused by the permission entry
    // make three.
    EXPECT_EQ(prompts.Asked().size(), 3u);
    EXPECT_TRUE(jobs.empty());
}

TEST_P(ListPrintingTest, TheListPrintNeedsItsTemplate) {
    auto w = Receivables();
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcPrintPreview();
    EXPECT_TRUE(prompts.AskedTexts().first().startsWith(QStringLiteral("报表文件[")));
    EXPECT_TRUE(jobs.empty());
}

OSTREL_ON_EVERY_ENGINE(ListPrintingTest);

}  // namespace
