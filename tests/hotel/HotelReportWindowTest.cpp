// The hotel reports in the report window on the demo hotel's past stays, as
// a manager opens them from 客房报表 on the evening of 17 December 2026:
// 宾客统计 of November by guest source with its printed counts, and the
// months of 2026 beside those of 2025; each pictured offscreen.
#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "core/mdlParmSet.h"
#include "hotel/HotelAnalyses.h"
#include "analysis/AnalysisCalls.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "report/frmPreview.h"
#include "support/DemoHotel.h"
#include "support/ReportWindowFixture.h"

#include <QDateTimeEdit>

namespace {

const QDateTime kEvening(QDate(2026, 12, 17), QTime(20, 0));

// Holds what the tests share: opening a report and running it for November, reading grid cells by
// column key, and asking the database for the figure a cell should show. The expected values come
// from SQL written here, so the report's own queries are checked against a second calculation.
class HotelReportWindowTest : public ReportWindowFixture<DemoHotelFixture> {
protected:
    void SetUp() override {
        ReportWindowFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // tested here before the rest of the setup relies on it.
        if (HasFatalFailure()) return;
        kept = gDftPathRpt;
        gDftPathRpt = TestDb::SourceDir() + QStringLiteral("/Report");
        mdlRpt::RegisterHotelAnalyses();
        // These are the four reports opened below; a test of another one needs its number in this
        // list.
        AllowReports(QStringLiteral("|1146|1147|1150|1156|"));
    }
    void TearDown() override {
        // What SetUp added is undone before the base fixture takes down its part, the reverse of
        // the order in which it was set up.
        mdlRpt::SetAnalysisProvider(nullptr);
        gDftPathRpt = kept;
        gHotelSoftID = 0;
        ReportWindowFixture::TearDown();
    }
    // The report chosen in the tree of 客房报表 and run for November.
    frmReport& RunForNovember(int report) {
        frmReport& w = Opened(report, true, QStringLiteral("AnlyList"), gRptStrIndex, kEvening);
        TreeNode* node = Node(report);
        // ASSERT needs a function returning void, and this one returns the window, so a missing
        // node is recorded with EXPECT and the next line guards the pointer itself.
        EXPECT_TRUE(node) << report;
        if (node) w.treeGroup->SetSelectedItem(node);
        // A report with another mSqlConType keeps the period it opened with. The dates must be in
        // place before "find" runs the report.
        if (w.mSqlConType == 0) {
            w.dtpStart[0]->setDateTime(QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
            // The last second of the 30th covers the same stays as the "EndDate < 1 December" in
            // the SQL the results are compared with.
            w.dtpEnd[0]->setDateTime(QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)));
        }
        w.tbrTop_ButtonClick(QStringLiteral("find"));
        return w;
    }
    QString Cell(const frmReport& w, int row, const char* key) const {
        return w.grdPage->TextMatrix(row, w.grdPage->ColIndex(QLatin1String(key)));
    }
    // Gives the first match below the fixed rows, or -1. Callers check for a row of 0 or more
    // before handing it to Cell.
    int RowOf(const frmReport& w, const char* key, const QString& value) const {
        for (int r = w.grdPage->FixedRows(); r < w.grdPage->Rows(); ++r)
            if (Cell(w, r, key) == value) return r;
        return -1;
    }
    double Sum(const QString& sql) { return gDbAdo->Scalar(sql).toDouble(); }

    QString kept;
};

TEST_P(HotelReportWindowTest, GuestSourcesOfNovemberAndTheirPrintedCounts) {
    Ui::PromptScript prompts;
    frmReport& w = RunForNovember(1146);
    // The text stops after "CusSource=", so whoever uses it must append a quoted value, as
    // Sql::Text does. Both spellings of the checked-out state count.
    const QString checkedOut = QStringLiteral(" From Hotel_BKKD Where RZState In ('已经离店','离店') And EndDate >= #2026-11-01# "
                                              "And EndDate < #2026-12-01# And CusSource=");
    int sources = 0;
    for (const char* source : {"散客", "协议单位", "网络预订", "旅行社"}) {
        SCOPED_TRACE(source);
        const double bills = Sum(QStringLiteral("Select Count(*)") + checkedOut + Sql::Text(QString::fromUtf8(source)));
        const double revenue = Sum(QStringLiteral("Select Sum(TotalPrice)") + checkedOut + Sql::Text(QString::fromUtf8(source)));
        const int row = RowOf(w, "Name", QString::fromUtf8(source));
        ASSERT_GE(row, 0);
        // Without bills, a report showing zeros would agree with the SQL and prove nothing.
        EXPECT_GT(bills, 0);
        EXPECT_EQ(Cell(w, row, "DayFJS").toDouble(), bills);
        EXPECT_NEAR(Cell(w, row, "DaySJSR").toDouble(), revenue, 0.005);
        // The nights the source's guests held their rooms in November, of
        // the twelve rooms' 360; the whole month from the 1st.
        int nights = 0;
        for (RecordsetPtr stay = gDbAdo->OpenRecordset(QStringLiteral("Select BeginDate, EndDate") + checkedOut +
                                                       Sql::Text(QString::fromUtf8(source)));
             stay && !stay->IsEOF(); stay->MoveNext()) {
            // The first ten characters are the ISO date without its time, so daysTo counts
            // calendar days: in at 14:00 and out at noon the next day is one night.
            const auto day = [&](const char* column) {
                return QDate::fromString(stay->Value(QLatin1String(column)).toString().left(10), Qt::ISODate);
            };
            // A stay from 29 October to 3 November counts from the 1st, giving 2 nights; one that
            // ends on the day it began gives 0 and is raised to 1. The end needs no limit, as the
            // query takes stays ending before 1 December. The qint64 matches what daysTo returns,
            // since std::max wants one type.
            nights += int(std::max<qint64>(1, std::max(day("BeginDate"), QDate(2026, 11, 1)).daysTo(day("EndDate"))));
        }
        // 360 is twelve rooms times thirty nights, so 36 nights would be 10 percent.
        EXPECT_NEAR(Cell(w, row, "DayKFL").toDouble(), nights * 100.0 / 360, 0.005);
        EXPECT_NEAR(Cell(w, row, "MonKFL").toDouble(), nights * 100.0 / 360, 0.005);
        ++sources;
    }
    EXPECT_EQ(Cell(w, w.grdPage->Rows() - 1, "Name"), QStringLiteral("合计"));
    // A missing source has already ended the test, so sources is 4 here and five rows are
    // expected: a source beyond those four would show up as a sixth.
    EXPECT_EQ(w.grdPage->Rows() - w.grdPage->FixedRows(), sources + 1);
    EXPECT_TRUE(Picture(QStringLiteral("hotel-guests")));

    QString printed;
    Ui::ModalScript modals;
    // The answer to the dialog is queued before ProcPrintPreview opens it. The handler runs while
    // the preview is up, gathers the text of its pages and rejects it so that the call can return.
    modals.Then(QStringLiteral("frmPreview"), [&](QDialog& d) {
        for (const auto& page : static_cast<frmPreview&>(d).Pages())
            for (const auto& cell : page.cells) printed += cell.text + u'|';
        EXPECT_TRUE(PictureOf(d, QStringLiteral("frmPreview-hotel-guests")));
        d.reject();
    });
    int view = 0;
    w.ProcPrintPreview(view);
    // Nothing pending means the preview did open and the handler ran; otherwise the printed text
    // would be empty for want of a dialog.
    EXPECT_EQ(modals.Pending(), 0u);
    // The demo's rooms: twelve, seven free, 202 under repair, 104 being cleaned, two let.
    for (const char* count : {"总房数：12", "空房：7", "待修房：1", "清洁房：1", "在住：2", "临湖客栈宾客统计"})
        EXPECT_TRUE(printed.contains(QString::fromUtf8(count))) << count << ' ' << printed.left(400).toStdString();
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_P(HotelReportWindowTest, ThisYearsMonthsBesideLastYears) {
    Ui::PromptScript prompts;
    frmReport& w = RunForNovember(1150);
    ASSERT_EQ(w.grdPage->Rows() - w.grdPage->FixedRows(), 12);
    // Counts the room lines of one month in a half-open range. For December 2026 it runs from
    // 2026-12-01 to before 2027-01-01, as addMonths carries over into the next year.
    const auto nights = [&](int year, int month) {
        return Sum(QStringLiteral("Select Count(*) From Hotel_XFMX Where IsRoom=1 And XFDate >= ") +
                   Sql::Date(QDate(year, month, 1)) + QStringLiteral(" And XFDate < ") +
                   Sql::Date(QDate(year, month, 1).addMonths(1)));
    };
    for (int month : {10, 11, 12}) {
        SCOPED_TRACE(month);
        const int row = RowOf(w, "MonthEx", QString::number(month));
        ASSERT_GE(row, 0);
        EXPECT_EQ(Cell(w, row, "SumFJS").toDouble(), nights(2026, month));
        EXPECT_EQ(Cell(w, row, "SumFJSPre").toDouble(), nights(2025, month));
    }
    // Equal zeros would pass the loop above, so November must have nights in both years for the
    // comparison to mean something.
    EXPECT_GT(nights(2025, 11), 0);
    EXPECT_GT(nights(2026, 11), 0);
    EXPECT_TRUE(Picture(QStringLiteral("hotel-year")));
    EXPECT_TRUE(prompts.Asked().empty());
}

// Each report opened from 客房报表 shows its rows at once, without 查询.
TEST_P(HotelReportWindowTest, EachReportOpensOnItsRows) {
    Ui::PromptScript prompts;
    const struct {
        int report;
        const char* lastKey;
        const char* last;  // the last row's text, or null
    } reports[] = {{1146, "Name", "合计"}, {1147, "Name", "合计"}, {1150, "MonthEx", "12"}, {1156, "MemoF", nullptr}};
    // A null last text, as for 1156, asks just for rows below the heading. Resetting the window
    // destroys what w refers to, so w must not be used after it in the same round.
    for (const auto& r : reports) {
        SCOPED_TRACE(r.report);
        frmReport& w = Opened(r.report, true, QStringLiteral("AnlyList"), gRptStrIndex, kEvening);
        ASSERT_GT(w.grdPage->Rows(), w.grdPage->FixedRows());
        if (r.last) EXPECT_EQ(Cell(w, w.grdPage->Rows() - 1, r.lastKey), QString::fromUtf8(r.last));
        window.reset();
    }
    // The guests still in 205 and 206 stay on into the day the list opens on.
    frmReport& w = Opened(1156, true, QStringLiteral("AnlyList"), gRptStrIndex, kEvening);
    EXPECT_GE(RowOf(w, "Code", QStringLiteral("205")), 0);
    EXPECT_TRUE(prompts.Asked().empty());
}

// A manager allowed the 标准间 alone: the room type and room lists of the
// 查询 panel hold only those, 宾客统计 of November adds up only their bills,
// and a guest source chosen narrows them further.
TEST_P(HotelReportWindowTest, ConditionFieldsListWhatTheRightsAllowAndNarrowTheReport) {
    // The '|1|' stands for the room type with ObjID 1, the one the room query below selects. The
    // row goes in before the report opens, so that its lists and totals both meet it.
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (%1, %2, '|1|', 0, 0)")
             .arg(gPermUserID)
             .arg(310000 + gSoftID));
    Ui::PromptScript prompts;
    frmReport& w = Opened(1146, true, QStringLiteral("AnlyList"), gRptStrIndex, kEvening);
    for (const char* key : {"CusSource", "CusType", "GroupName", "Code"}) EXPECT_NE(Field(QLatin1String(key)), nullptr) << key;
    // The list is read after the field's focus handler has run, as when a user enters it. A
    // missing field or one without a combo box gives an empty list, which fails the comparisons
    // below instead of crashing.
    const auto entries = [&](const char* key) {
        ControlItem* f = Field(QLatin1String(key));
        QStringList out;
        if (!f || !f->cmbBox) return out;
        w.mCtrlItems_GotFocus(f);
        for (int i = 0; i < f->cmbBox->count(); ++i) out << f->cmbBox->itemText(i);
        return out;
    };
    EXPECT_EQ(entries("GroupName"), (QStringList{"所有", "标准间"}));
    QStringList rooms{"所有"};
    for (RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select Code From Hotel Where ObjID=1 Order By Code"));
         rs && !rs->IsEOF(); rs->MoveNext())
        rooms << rs->Value(QStringLiteral("Code")).toString();
    EXPECT_EQ(entries("Code"), rooms);
    EXPECT_TRUE(entries("CusSource").contains(QStringLiteral("协议单位")));

    w.dtpStart[0]->setDateTime(QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
    w.dtpEnd[0]->setDateTime(QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)));
    const QString standard = QStringLiteral(" From Hotel_BKKD Where RZState In ('已经离店','离店') And EndDate >= #2026-11-01# "
                                            "And EndDate < #2026-12-01# And GroupName='标准间'");
    // The lambda returns void, so ASSERT may be used in it, but a failure leaves the lambda and
    // not the test. The total row is looked up anew on each call because "find" has run the report
    // again.
    const auto expectTotals = [&](const QString& bills) {
        const int foot = RowOf(w, "Name", QStringLiteral("合计"));
        ASSERT_GE(foot, 0);
        EXPECT_GT(Sum(QStringLiteral("Select Count(*)") + bills), 0);
        EXPECT_EQ(Cell(w, foot, "DayFJS").toDouble(), Sum(QStringLiteral("Select Count(*)") + bills));
        EXPECT_NEAR(Cell(w, foot, "DaySJSR").toDouble(), Sum(QStringLiteral("Select Sum(TotalPrice)") + bills), 0.005);
    };
    // 所有 is every bill of his rooms; a guest source narrows them further.
    w.tbrTop_ButtonClick(QStringLiteral("find"));
    expectTotals(standard);
    // Shows that the right takes something away: if the other room types had no bills, the totals
    // would match even with the right ignored.
    EXPECT_LT(Sum(QStringLiteral("Select Count(*)") + standard),
              Sum(QStringLiteral("Select Count(*) From Hotel_BKKD Where RZState='已经离店' And EndDate >= #2026-11-01# "
                                 "And EndDate < #2026-12-01#")));
    ControlItem* source = Field("CusSource");
    source->cmbBox->setCurrentIndex(source->cmbBox->findText(QStringLiteral("协议单位")));
    w.tbrTop_ButtonClick(QStringLiteral("find"));
    // The source is added to the room type condition, so the expected figures are the bills
    // meeting both; a report that dropped the right once a source was chosen would show more.
    expectTotals(standard + QStringLiteral(" And CusSource='协议单位'"));
    EXPECT_TRUE(prompts.Asked().empty());
}

OSTREL_ON_EVERY_ENGINE(HotelReportWindowTest);

}  // namespace
