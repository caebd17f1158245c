// The child toolbar's print of an in/out record's asset lines: offered for
// asset lines only, and run on the selected lines with the record's template.
#include "RecordsFixture.h"

#include "core/AppInfo.h"
#include "platform/report/ReportTemplate.h"
#include "report/frmPreview.h"
#include "support/TestModals.h"

#include <QAction>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

constexpr int kInOutForm = 6027, kInOutLines = 5102, kCustomerForm = 2101;

class dlgInputExAssetPrintTest : public EntryDialogTest {
protected:
    void SetUp() override {
        EntryDialogTest::SetUp();
        if (HasFatalFailure()) return;
        // The shipped in/out form with its lines in the child grid.
        ASSERT_TRUE(gDbSys->ExecuteSql(QString("Update DBTblList Set GridTypeC=%1, TableSub='Equip_IOD', "
                                               "TableSubView='v_Equip_ZCIO', RelField='PID', ParentPath='资产', "
                                               "RptFileName='资产出入库单.tab' Where GridType=%2")
                                           .arg(kInOutLines)
                                           .arg(kInOutForm)));
        ASSERT_TRUE(gDbSys->ExecuteSql(QString("Insert Into GridList (GridType, SoftID, Name, tblName, FixRows) "
                                               "Values (%1, 0, '资产明细', 'Equip_IOD', 1)")
                                           .arg(kInOutLines)));
        const QStringList keys{"ID", "ObjID", "Name", "AmountEx", "AuthStatus", "DepartMent", "CWCode"};
        const QStringList captions{"序号", "资产", "名称", "数量", "审批状态", "部门", "流水码"};
        for (int i = 0; i < keys.size(); ++i)
            ASSERT_TRUE(gDbSys->ExecuteSql(
                QString("Insert Into GridDisp (GridType, [Key], Caption, Name, Width, DataType, IsHidden, OrderNo) "
                        "Values (%1, '%2', '%3', '%3', 1000, 8, 0, %4)")
                    .arg(kInOutLines)
                    .arg(keys[i], captions[i])
                    .arg(i + 1)));
        Exec("Update Equip_IOD Set CWCode='', AuthStatus='办理审结', DepartMent='门市部'");
        ASSERT_TRUE(reports.isValid());
        kept = gDftPathRpt;
        gDftPathRpt = reports.path();
        Report::Template t;
        t.columns = {60, 60};
        t.bands.push_back({Report::BandKind::Title, {{8, {{0, 2, "出入库流水码[CWCode]"}}}}});
        t.bands.push_back({Report::BandKind::Detail, {{6, {{0, 1, "[Name]"}, {1, 1, "[AmountEx]"}}}}});
        ASSERT_TRUE(QDir(reports.path()).mkpath("资产"));
        ASSERT_TRUE(Report::SaveTemplate(reports.filePath("资产/资产出入库单.tab"), t));
    }
    void TearDown() override {
        gDftPathRpt = kept;
        EntryDialogTest::TearDown();
    }
    static QAction* PrintButton(dlgInputEx& w) { return w.tbrProp->findChild<QAction*>("Print"); }

    QTemporaryDir reports;
    QString kept;
};

TEST_P(dlgInputExAssetPrintTest, TheChildToolbarPrintsTheSelectedAssetLines) {
    auto prompts = StrictPrompts();
    auto w = Open(3, kInOutForm, "Equip_IOM", 1);
    ASSERT_EQ(w->grdPage->Rows(), w->grdPage->FixedRows() + 3);
    ASSERT_TRUE(PrintButton(*w));
    EXPECT_TRUE(PrintButton(*w)->isVisible());
    EXPECT_EQ(PrintButton(*w)->text(), "打印");
    EXPECT_TRUE(Screenshot(*w, "asset-lines"));

    Flex::FlexGrid& grid = *w->grdPage;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) grid.SetIsSelected(r, r == grid.FixedRows() + 1);
    prompts.ThenButton(Ui::Answer::Ok);
    QStringList texts;
    TestModals modals;
    modals.On<frmPreview>([&](frmPreview& preview) {
        for (const Report::Page& page : preview.Pages())
            for (const Report::PlacedCell& cell : page.cells) texts << cell.text;
    });
    PrintButton(*w)->trigger();
    const QString code = Value("Select CWCode From Equip_IOD Where ID=2").toString();
    EXPECT_FALSE(code.isEmpty());
    EXPECT_EQ(Value("Select Count(*) From Equip_IOD Where CWCode<>''").toInt(), 1);
    EXPECT_EQ(grid.TextMatrix(grid.FixedRows() + 1, grid.ColIndex("CWCode")), code);
    EXPECT_TRUE(texts.contains("出入库流水码" + code));
    EXPECT_EQ(texts.filter("条码扫描枪").size(), 1);
    EXPECT_TRUE(texts.filter("收银机").isEmpty());
}

TEST_P(dlgInputExAssetPrintTest, OtherChildLinesOfferNoPrint) {
    auto prompts = StrictPrompts();
    auto w = Open(3, kCustomerForm, "Pub_Customer", 1);
    ASSERT_TRUE(PrintButton(*w));
    EXPECT_FALSE(PrintButton(*w)->isVisible());
}

OSTREL_ON_EVERY_ENGINE(dlgInputExAssetPrintTest);

}  // namespace
