// The report window on the demo shop: what each opener stores before it
// shows the window, the options kept between openings, a second opening
// that only raises the open window, and a report's set-up: its panel, its
// option boxes, its templates, its chart page and its condition fields.
#include "ReportFixture.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "rptwindow/ReportWindows.h"
#include "shell/MainCommandIds.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "shell/mdlNavCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace {

class frmReportTest : public ReportFixture {
protected:
    void TearDown() override {
        delete ReportWindows::Shared();
        ReportFixture::TearDown();
    }
    void Row(int id, int tip, int panel, int tipDays = 0, int grid = 1121) {
        ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, IsTip, TipDays, GridType, SqlConType, "
                               "ShowXJ, ShowZJ) Values (%1, 2, 9, '测试%1', %2, %3, %4, %5, 0, 1)")
                    .arg(id).arg(tip).arg(tipDays).arg(grid).arg(panel));
    }
    static QString Text(const QDateTimeEdit* e) { return e->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }
    static bool Shown(const QWidget* w) { return !w->isHidden(); }
};

TEST_P(frmReportTest, EachOpenerStoresItsReportTableAndMode) {
    ReportWindows::Register();
    gRptStrIndex = QStringLiteral("1,2,3,5,6,9");
    gShowDebug = 1;
    struct Case {
        int command;
        QString parameter;
        int report;
        const char* table;
        QString ids;
        bool nav;
        int debug;
    };
    const Case cases[] = {
        {1077, QStringLiteral("21"), 21, "AnlyList", gRptStrIndex, false, 1},
        {1077, QString(), -1, "AnlyList", gRptStrIndex, true, 1},
        {1309, QString(), 2, "AnlyList", gRptStrIndex, true, 0},
        {1418, QString(), 74, "AnlyList", gRptStrIndex, false, 0},
        {1656, QString(), 315, "AnlyList", QString(), false, 1},
        {1237, QString(), 1, "AnlyListEx", gRptStrIndex, true, 0},
        {1238, QString(), 2, "AnlyListEx", gRptStrIndex, true, 0},
        {1239, QString(), 3, "AnlyListEx", gRptStrIndex, true, 0},
        {1240, QString(), 5, "AnlyListEx", gRptStrIndex, true, 0},
    };
    for (const Case& c : cases) {
        mdlNav::WinCmdMsg(c.command, c.parameter);
        frmReport* w = ReportWindows::Shared();
        ASSERT_NE(w, nullptr) << c.command;
        EXPECT_TRUE(w->isVisible()) << c.command;
        EXPECT_EQ(w->mAnlyType, c.report) << c.command;
        EXPECT_EQ(w->mTablName, c.table) << c.command;
        EXPECT_EQ(w->mRptIndex, c.ids) << c.command;
        EXPECT_EQ(w->mShowNav, c.nav) << c.command;
        EXPECT_EQ(w->mShowDebug, c.debug) << c.command;
        // Every report a command opens is shipped: the window shows its grid.
        if (c.report > 10) EXPECT_TRUE(w->mAnlyLoaded && w->mGridType > 0) << c.command;
        w->close();
    }
    // The second catalogue shows its own groups.
    mdlNav::WinCmdMsg(1238);
    EXPECT_EQ(ReportWindows::Shared()->treeGroup->Find(QStringLiteral("201K"))->Text(), "客户销售汇总");
    ReportWindows::Shared()->close();

    // The workbench's report list and the list window ask for ShowReport.
    mdlNav::WindowRequest workbench{QStringLiteral("ShowReport"), 0};
    workbench.Call(QStringLiteral("ShowReport"), {23, true});
    mdlNav::OpenWindow(workbench);
    EXPECT_EQ(ReportWindows::Shared()->mAnlyType, 23);
    EXPECT_TRUE(ReportWindows::Shared()->mShowNav);
    ReportWindows::Shared()->close();

    gShowDebug = 0;
}

TEST_P(frmReportTest, ASecondOpeningOnlyRaisesTheOpenWindow) {
    frmReport& w = Opened(21);
    w.show();
    const int nodes = w.treeGroup->Count();
    w.Init(11, QStringLiteral("AnlyList"), QStringLiteral("2"), true);
    EXPECT_FALSE(w.Form_Load());
    EXPECT_EQ(w.treeGroup->Count(), nodes);
    EXPECT_EQ(w.mAnlyName, "销售明细表");
    EXPECT_EQ(w.mAnlyType, 11);  // stored for the next opening
}

TEST_P(frmReportTest, OptionsComeBackAtTheNextOpening) {
    frmReport& w = Opened(21);
    EXPECT_EQ(w.txtPageSize->text(), "600");  // not the designed 200
    EXPECT_TRUE(w.chkSqlLike->isChecked());
    w.chkQMShowZero->setChecked(true);
    w.chkSqlLike->setChecked(false);
    w.chkNotShowDel->setChecked(true);
    w.chkMegre->setChecked(true);
    w.txtPageSize->setText(QStringLiteral("250"));
    w.close();
    Opened(21);
    EXPECT_TRUE(w.chkQMShowZero->isChecked());
    EXPECT_EQ(w.mQMShowZero, 1);
    EXPECT_FALSE(w.chkSqlLike->isChecked());
    EXPECT_EQ(w.mSqlLike, 0);
    EXPECT_EQ(w.mNotShowDel, 1);
    EXPECT_FALSE(w.chkMegre->isChecked());  // no setting keeps it
    EXPECT_EQ(w.mPageSize, 250);
    EXPECT_EQ(mdlReg::GetRegSetting(QStringLiteral("TipAnlyType"), 0).toInt(), 21);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select Count(*) From RegPostion Where Name='frmReportelcMain'")).toInt(), 1);
}

TEST_P(frmReportTest, TheTotalsBoxesWriteTheReportsRow) {
    frmReport& w = Opened(21);
    EXPECT_TRUE(w.chkShowXJ->isChecked());
    w.chkShowXJ->click();
    w.chkShowZJ->click();
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select ShowXJ From AnlyList Where ID=21")).toInt(), 0);
    EXPECT_EQ(gDbSys->Scalar(QStringLiteral("Select ShowZJ From AnlyList Where ID=21")).toInt(), 0);
    w.close();
    Opened(21);
    EXPECT_FALSE(w.chkShowXJ->isChecked());
    EXPECT_EQ(w.mShowZJ, 0);
}

TEST_P(frmReportTest, AStoredQueryReportAloneWithItsPanelOptionsAndFields) {
    const QDateTime now(QDate(2026, 3, 15), QTime(14, 20));
    mdlReg::SaveRegSetting(QStringLiteral("DayTimeStart"), QStringLiteral("08:00:00"));
    frmReport& w = Opened(21, false, QStringLiteral("AnlyList"), QStringLiteral("1,2,3,5,6,9"), now);
    w.show();
    EXPECT_EQ(w.windowTitle(), "销售明细表");
    EXPECT_TRUE(w.elcLeft->isHidden());
    EXPECT_TRUE(Shown(w.frameSql[0]));
    EXPECT_EQ(Text(w.dtpStart[0]), "2026-02-13 08:00:00");
    EXPECT_EQ(Text(w.dtpEnd[0]), "2026-03-16 07:59:59");
    EXPECT_EQ(Text(w.dtpStart[2]), "2026-03-15 08:00:00");
    EXPECT_EQ(Text(w.dtpEnd[4]), "2026-03-15 00:00:00");
    EXPECT_EQ(w.txtYear[1]->text(), "2026");
    EXPECT_EQ(w.cmbPeriod[1]->count(), 12);
    EXPECT_EQ(w.cmbPeriod[1]->itemText(11), "12月");
    EXPECT_EQ(w.cmbPeriod[6]->itemText(3), "4季度");
    EXPECT_EQ(w.cmbPeriod[6]->itemData(3).toInt(), 4);
    // Options: the totals boxes only; the stored query shows in debug mode only.
    EXPECT_TRUE(Shown(w.chkShowXJ));
    EXPECT_FALSE(Shown(w.chkShowUnExec));
    EXPECT_FALSE(Shown(w.chkShowPiHao));
    EXPECT_TRUE(w.txtSql->isHidden());
    EXPECT_TRUE(w.txtSql->toPlainText().contains("v_cjStock"));
    // Its templates and its grid.
    EXPECT_EQ(w.cmbFile->count(), 2);
    EXPECT_EQ(w.mRptFileName, "销售明细表");
    EXPECT_FALSE(w.tabRpt->tabBar()->isVisible());
    EXPECT_EQ(w.tabRpt->currentIndex(), 1);
    EXPECT_GE(w.grdPage->ColIndex(QStringLiteral("SumP")), 1);
    // The condition fields of its layout.
    for (const char* name : {"Customer", "CLCode", "CKName", "BillMan"}) EXPECT_NE(Field(name), nullptr) << name;
    EXPECT_EQ(Field("BillDate"), nullptr);
    EXPECT_TRUE(Picture(QStringLiteral("single")));
}

TEST_P(frmReportTest, TheCatalogueInNavigationModePictured) {
    frmReport& w = Opened(-1);
    w.show();
    EXPECT_FALSE(w.elcLeft->isHidden());
    EXPECT_TRUE(Picture(QStringLiteral("navigation")));
}

TEST_P(frmReportTest, ReportsWithBoxesChartsAndDatesOfTheirOwn) {
    const QDateTime now(QDate(2026, 3, 15), QTime(14, 20, 30));
    mdlReg::SaveRegSetting(QStringLiteral("DayTimeStart"), QStringLiteral("08:00:00"));
    Row(5119, 0, 0, 0, 5119);  // the month-to-date kind: no shipped report has it
    Row(202 + 5000, 1, 2);  // a reminder on a date panel
    // The shipped stock ledger: its boxes come with its kind (grid type 405).
    frmReport& w = Opened(3405, true, QStringLiteral("AnlyList"), QStringLiteral("2,3"), now);
    EXPECT_EQ(w.mGridType, 405);
    EXPECT_TRUE(Shown(w.chkShowZero));
    EXPECT_TRUE(Shown(w.chkShowSizeColor));
    EXPECT_FALSE(Shown(w.chkShowXJ));
    EXPECT_FALSE(Shown(w.chkShowZJ));
    EXPECT_FALSE(Shown(w.chkUnitHB));

    w.InitAnlyInfo(5119, true);
    EXPECT_EQ(Text(w.dtpStart[0]), "2026-03-01 08:00:00");
    EXPECT_EQ(Text(w.dtpEnd[0]), "2026-03-16 08:00:00");
    EXPECT_TRUE(Shown(w.chkShowXJ));

    w.InitAnlyInfo(5202, true);
    EXPECT_EQ(Text(w.dtpStart[2]), "2026-03-15 14:20:30");
    EXPECT_EQ(Text(w.dtpEnd[2]), "2026-03-15 14:20:30");
    EXPECT_EQ(w.mTipDays, 30);

    w.InitAnlyInfo(202, true);
    EXPECT_TRUE(Shown(w.chkShowUnExec));
    w.InitAnlyInfo(92, true);
    EXPECT_EQ(w.mTipDays, 7);

    // The ranking has a chart page; the stock list neither templates nor chart.
    w.InitAnlyInfo(23, true);
    EXPECT_TRUE(w.tabRpt->tabBar()->isVisibleTo(&w));
    w.InitAnlyInfo(31, true);
    EXPECT_FALSE(w.tabRpt->tabBar()->isVisibleTo(&w));
    EXPECT_EQ(w.cmbFile->currentText(), "默认报表");
    EXPECT_EQ(w.mRptFileName, "默认报表");
    for (QWidget* panel : w.frameSql) EXPECT_TRUE(panel->isHidden());
}

TEST_P(frmReportTest, AnUnknownReportHidesEveryPanelAndKeepsTheLastOne) {
    frmReport& w = Opened(21);
    w.tabRpt->tabBar()->show();
    w.InitAnlyInfo(99999, true);
    for (QWidget* panel : w.frameSql) EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(w.tabRpt->tabBar()->isVisibleTo(&w));
    EXPECT_EQ(w.tabRpt->currentIndex(), 1);
    EXPECT_EQ(w.mAnlyType, 21);
    EXPECT_EQ(w.mGridType, 1121);
}

TEST_P(frmReportTest, ReminderRowsWithoutDatePickersAreSetUpToTheEnd) {
    Row(5301, 1, 1);   // a reminder on the year and month panel
    Row(5119, 0, -1);  // the month-to-date report without a panel
    frmReport& w = Opened(5301, true, QStringLiteral("AnlyList"), QStringLiteral("2"));
    EXPECT_TRUE(Shown(w.frameSql[1]));
    EXPECT_TRUE(w.mAnlyLoaded);
    EXPECT_NE(Field("Customer"), nullptr);
    w.InitAnlyInfo(5119, true);
    EXPECT_EQ(w.mAnlyType, 5119);
    EXPECT_NE(Field("Customer"), nullptr);
    EXPECT_EQ(w.cmbFile->currentText(), "默认报表");
}

// Opened as the workbench's icon opens it (1077), the report window is a
// window of the dialog kind owned by the main window, so the window manager
// keeps it in front of it; the 窗口 menu lists it and brings it back after a
// click on the main window; Esc typed into one of its fields closes it.
TEST_P(frmReportTest, UnderTheMainWindowItStaysInFrontIsListedInTheWindowMenuAndEscClosesIt) {
    ReportWindows::Register();
    frmMain main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    mdlNav::WinCmdMsg(ID_FILE_PREVIEW);
    frmReport* w = ReportWindows::Shared();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(w->parentWidget(), &main);
    EXPECT_EQ(w->windowType(), Qt::Dialog);
    EXPECT_EQ(w->windowHandle()->transientParent(), main.windowHandle());

    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    main.RefreshWindowList();
    const Bars::CommandBar& windows = main.CmdBars().FindControl(ID_WINDOW_CASCADE)->Parent();
    int entry = 0;
    for (int i = 0; i < windows.Count(); ++i)
        if (windows.At(i)->Caption().endsWith(QStringLiteral(" 报表统计"))) entry = windows.At(i)->Id();
    ASSERT_NE(entry, 0);
    main.CmdBars().ExecuteId(entry, {});
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // Esc typed into a field of the window (the page size box).
    QTest::keyClick(w->txtPageSize, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    main.RefreshWindowList();
    for (int i = 0; i < windows.Count(); ++i) EXPECT_FALSE(windows.At(i)->Caption().endsWith(QStringLiteral(" 报表统计")));
}

OSTREL_ON_EVERY_ENGINE(frmReportTest);

}  // namespace
