// The child toolbar's print of an in/out record's asset lines: offered for
// asset lines only, and run on the selected lines with the record's template.
#include "RecordsFixture.h"

#include "core/AppInfo.h"
#include "support/TestDb.h"
#include "platform/report/ReportTemplate.h"
#include "report/frmPreview.h"
#include "support/TestModals.h"

#include <QAction>
#include <QToolBar>

namespace {

// 6027 opens Equip_IOM, whose lines can be printed; 2101 opens Pub_Customer, whose lines cannot.
constexpr int kInOutForm = 6027, kCustomerForm = 2101;

class dlgInputExAssetPrintTest : public EntryDialogTest {
protected:
    void SetUp() override {
        EntryDialogTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so it has to be asked for
        // here before going on.
        if (HasFatalFailure()) return;
        kept = gDftPathRpt;
        gDftPathRpt = TestDb::SourceDir() + QStringLiteral("/Report");
    }
    void TearDown() override {
        gDftPathRpt = kept;
        EntryDialogTest::TearDown();
    }
    // Null when the toolbar has no such action, so the tests assert it before use.
    static QAction* PrintButton(dlgInputEx& w) { return w.tbrProp->findChild<QAction*>("Print"); }

    QString kept;
};

// The demo's approved issue to the new counter: a register and two scanners.
TEST_P(dlgInputExAssetPrintTest, TheShippedIssueFormPrintsTheSelectedLinesUnderOneCode) {
    auto prompts = StrictPrompts();
    auto w = Open(3, kInOutForm, "Equip_IOM", 3);
    ASSERT_EQ(w->grdPage->Rows(), w->grdPage->FixedRows() + 2);
    ASSERT_TRUE(PrintButton(*w));
    EXPECT_TRUE(PrintButton(*w)->isVisible());
    EXPECT_EQ(PrintButton(*w)->text(), "打印");
    EXPECT_TRUE(Screenshot(*w, "asset-lines"));

    Flex::FlexGrid& grid = *w->grdPage;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetIsSelected(r, true);
    QStringList first, again;
    TestModals modals;
    // Builds a handler that appends the text of every placed cell to the given list. The list is
    // captured by reference, so first and again are declared ahead of modals to outlive it.
    const auto keep = [](QStringList& texts) {
        return [&texts](frmPreview& preview) {
            for (const Report::Page& page : preview.Pages())
                for (const Report::PlacedCell& cell : page.cells) texts << cell.text;
        };
    };
    modals.On<frmPreview>([&](frmPreview& preview) {
        keep(first)(preview);
        preview.resize(900, 640);
        EXPECT_TRUE(Screenshot(preview, "asset-issue-preview"));
    });
    // Waits for the second print; the first preview uses up the handler above.
    modals.On<frmPreview>(keep(again));
    prompts.ThenButton(Ui::Answer::Ok);
    PrintButton(*w)->trigger();
    // Both printed lines must carry one code in the database, and the open grid must show it
    // without being reopened.
    const QString code = Value("Select CWCode From Equip_IOD Where ID=5").toString();
    ASSERT_FALSE(code.isEmpty());
    EXPECT_EQ(Value("Select CWCode From Equip_IOD Where ID=6").toString(), code);
    EXPECT_EQ(grid.TextMatrix(grid.FixedRows(), grid.ColIndex("CWCode")), code);
    EXPECT_TRUE(first.contains("流水码：" + code));
    // filter matches substrings, so a size of 1 means the article stands in exactly one cell.
    EXPECT_EQ(first.filter("收银机").size(), 1);
    EXPECT_EQ(first.filter("条码扫描枪").size(), 1);
    // 1 × 3,200 and 2 × 280 on their lines, 3,760 in all.
    EXPECT_TRUE(first.contains("3200.00"));
    EXPECT_TRUE(first.contains("560.00"));
    EXPECT_TRUE(first.contains("3760.00"));

    // A reprint of one of them shows the same code and both lines again.
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetIsSelected(r, r == grid.FixedRows());
    prompts.ThenButton(Ui::Answer::Ok);
    PrintButton(*w)->trigger();
    // Still one row after two prints: the reprint took the stored code and drew no new one.
    EXPECT_EQ(Value("Select Count(*) From Equip_LSM").toInt(), 1);
    EXPECT_TRUE(again.contains("流水码：" + code));
    // The scanners were not selected this time; they appear because they share the code of the
    // selected line.
    EXPECT_EQ(again.filter("条码扫描枪").size(), 1);
}

TEST_P(dlgInputExAssetPrintTest, OtherChildLinesOfferNoPrint) {
    auto prompts = StrictPrompts();
    auto w = Open(3, kCustomerForm, "Pub_Customer", 1);
    // The action exists here too and is merely hidden, so a null check alone would not tell the
    // two cases apart.
    ASSERT_TRUE(PrintButton(*w));
    EXPECT_FALSE(PrintButton(*w)->isVisible());
}

OSTREL_ON_EVERY_ENGINE(dlgInputExAssetPrintTest);

}  // namespace
