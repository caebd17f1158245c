// The report window's toolbar: the date presets at fixed days, the query
// button on a group, and the settings of the business-day time and the
// reminder days.
#include "ReportFixture.h"

#include "core/DbGlobals.h"
#include "dialogs/dlgInput.h"
#include "masterdata/dlgTypeSet.h"
#include "platform/db/DbLink.h"
#include "platform/ui/Modal.h"
#include "rptwindow/ReportPresets.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>

namespace {

// Compares times as text down to the second, which keeps failures readable; milliseconds are
// dropped and therefore not checked.
QString Stamp(const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// Today and the start of the business day are passed in, so the table holds on whatever day the
// tests run.
TEST(ReportPresets, EachPresetAtFixedDays) {
    // One row of the table: the preset's key, the day it is pressed, the time the business day
    // starts, and the expected range as Stamp writes it.
    struct Case {
        const char* key;
        QDate today;
        QTime dayStart;
        const char* start;
        const char* end;
    };
    const QTime midnight(0, 0), eight(8, 0);
    // The Monday and the Sunday are the two ends of one week, which shows that a week runs from
    // Monday to Sunday. The January day makes the previous month fall into the previous year.
    const QDate wednesday(2026, 3, 18), monday(2026, 3, 16), sunday(2026, 3, 22), january(2026, 1, 20);
    // A range ends one second before a business day starts: with 08:00, the 18th runs until
    // 07:59:59 on the 19th. Week means seven days including today, 12 to 18 March. The calendar
    // weeks start at midnight even with 08:00 set; lastweek also ends at 23:59:59, while thisweek
    // ends at 07:59:59 on the following Monday. MonthCur and Year stop at today, but HalfYear runs
    // on to 30 June.
    const Case cases[] = {
        {"DayCur", wednesday, midnight, "2026-03-18 00:00:00", "2026-03-18 23:59:59"},
        {"DayCur", wednesday, eight, "2026-03-18 08:00:00", "2026-03-19 07:59:59"},
        {"DayPre", wednesday, eight, "2026-03-17 08:00:00", "2026-03-18 07:59:59"},
        {"DayPrePre", wednesday, midnight, "2026-03-16 00:00:00", "2026-03-16 23:59:59"},
        {"DayThree", wednesday, midnight, "2026-03-16 00:00:00", "2026-03-18 23:59:59"},
        {"Week", wednesday, midnight, "2026-03-12 00:00:00", "2026-03-18 23:59:59"},
        {"lastweek", monday, eight, "2026-03-09 00:00:00", "2026-03-15 23:59:59"},
        {"lastweek", sunday, eight, "2026-03-09 00:00:00", "2026-03-15 23:59:59"},
        {"thisweek", sunday, eight, "2026-03-16 00:00:00", "2026-03-23 07:59:59"},
        {"MonthCur", wednesday, midnight, "2026-03-01 00:00:00", "2026-03-18 23:59:59"},
        {"MonthOne", january, midnight, "2025-12-01 00:00:00", "2025-12-31 23:59:59"},
        {"MonthOne", january, eight, "2025-12-01 08:00:00", "2026-01-01 07:59:59"},
        {"HalfYear", wednesday, midnight, "2026-01-01 00:00:00", "2026-06-30 23:59:59"},
        {"halfyearnext", wednesday, midnight, "2026-07-01 00:00:00", "2026-12-31 23:59:59"},
        {"Year", wednesday, midnight, "2026-01-01 00:00:00", "2026-03-18 23:59:59"},
        {"AllDate", wednesday, eight, "2000-01-01 08:00:00", "2026-03-19 07:59:59"},
    };
    for (const Case& c : cases) {
        const auto range = ReportPresets::PresetRange(QString::fromLatin1(c.key), c.today, c.dayStart);
        // The range is dereferenced next, so an unknown key has to end the test here.
        ASSERT_TRUE(range) << c.key;
        EXPECT_EQ(Stamp(range->start), c.start) << c.key << " " << c.today.toString().toStdString();
        EXPECT_EQ(Stamp(range->end), c.end) << c.key << " " << c.today.toString().toStdString();
    }
    // A key that the function does not know as a date range gives an empty result; dftrpt, for
    // one, is a toolbar key that opens the templates.
    EXPECT_FALSE(ReportPresets::PresetRange(QStringLiteral("MonthThree"), wednesday, midnight));
    EXPECT_FALSE(ReportPresets::PresetRange(QStringLiteral("dftrpt"), wednesday, midnight));
}

// Blanks around the text, a one-digit hour and added seconds are accepted. An hour past 23 or
// plain words give an empty result instead of midnight.
TEST(ReportPresets, DayStartTexts) {
    EXPECT_EQ(ReportPresets::ParseDayStart(QStringLiteral(" 8:30 ")), QTime(8, 30));
    EXPECT_EQ(ReportPresets::ParseDayStart(QStringLiteral("08:00:00")), QTime(8, 0));
    EXPECT_FALSE(ReportPresets::ParseDayStart(QStringLiteral("25:00")));
    EXPECT_FALSE(ReportPresets::ParseDayStart(QStringLiteral("abc")));
}

class ReportCommandsTest : public ReportFixture {
protected:
    // Passed to Opened as the present moment, so that DayCur means 18 March 2026 and not the day
    // of the test run.
    const QDateTime now{QDate(2026, 3, 18), QTime(14, 20, 30)};
    static QString Text(const QDateTimeEdit* e) { return Stamp(e->dateTime()); }
};

TEST_P(ReportCommandsTest, APresetSetsTheDatePanelAndRunsTheReport) {
    AllowReports(QStringLiteral("|21|"));
    // Saved before the window opens, so that it is in place whenever the window reads it.
    mdlReg::SaveRegSetting(QStringLiteral("DayTimeStart"), QStringLiteral("08:00:00"));
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = Opened(21, true, QStringLiteral("AnlyList"), QStringLiteral("2"), now);
    // A preset runs the report of the selected node; with a group selected it would ask for a
    // report instead.
    w.treeGroup->SetSelectedItem(Node(21));
    w.tbrTop_ButtonMenuClick(QStringLiteral("DayCur"));
    EXPECT_EQ(Text(w.dtpStart[0]), "2026-03-18 08:00:00");
    EXPECT_EQ(Text(w.dtpEnd[0]), "2026-03-19 07:59:59");
    ASSERT_TRUE(w.mRsRpt);
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST_P(ReportCommandsTest, APresetLeavesAYearPanelAloneAndStillRuns) {
    ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, IsTip, TipDays, GridType, SqlQuery, "
                           "SqlConType, ShowXJ, ShowZJ) Values (2901, 2, 9, '年报', 0, 0, 1121, "
                           "'Select BillCode From v_cjStock', 1, 0, 0)"));
    AllowReports(QStringLiteral("|2901|"));
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = Opened(2901, true, QStringLiteral("AnlyList"), QStringLiteral("2"), now);
    w.treeGroup->SetSelectedItem(Node(2901));
    const QString year = w.txtYear[1]->text();
    const QStringList before = {Text(w.dtpStart[0]), Text(w.dtpEnd[0])};
    // Drops any result the window already has, so the one checked at the end must come from the
    // preset's own run.
    w.mRsRpt.reset();
    // Were the date boxes touched, they would now show 9 to 15 March 2026.
    w.tbrTop_ButtonMenuClick(QStringLiteral("lastweek"));
    EXPECT_EQ(w.txtYear[1]->text(), year);
    EXPECT_EQ(QStringList({Text(w.dtpStart[0]), Text(w.dtpEnd[0])}), before);
    EXPECT_TRUE(w.mRsRpt);
}

TEST_P(ReportCommandsTest, QueryOnAGroupAsksForAReport) {
    AllowReports(QStringLiteral("|21|"));
    Ui::PromptScript prompts = StrictPrompts();
    // One answer for the query button and one for the preset; both clicks have to stop at the
    // message.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    frmReport& w = Opened(21, true, QStringLiteral("AnlyList"), QStringLiteral("2"), now);
    w.treeGroup->SetSelectedItem(Node(2));
    w.mRsRpt.reset();
    w.tbrTop_ButtonClick(QStringLiteral("Find"));
    w.tbrTop_ButtonMenuClick(QStringLiteral("Week"));
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"请选择 要查询的报表！", "请选择 要查询的报表！"}));
    EXPECT_FALSE(w.mRsRpt);
    // Without navigation the query button always runs the report.
    w.mShowNav = false;
    // The group is still selected, so only the navigation flag has changed. The key is in lower
    // case here and was Find above: both spellings reach the same command.
    w.tbrTop_ButtonClick(QStringLiteral("find"));
    EXPECT_TRUE(w.mRsRpt);
}

TEST_P(ReportCommandsTest, TheBusinessDayTimeIsKeptOnlyWhenValid) {
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = Opened(21, true, QStringLiteral("AnlyList"), QStringLiteral("2"), now);
    // Builds the handler that plays the user in the input dialog. The text is captured by value
    // because the handler runs later, when the dialog opens; the cast holds because each handler
    // is queued under the name dlgInput.
    const auto typed = [](const QString& text) {
        return [text](QDialog& d) {
            auto& input = static_cast<dlgInput&>(d);
            input.txtEdit->setText(text);
            input.cmdOK->click();
        };
    };
    Ui::ModalScript modals;
    // The answer is queued before the click, since a modal dialog does not return control until it
    // is closed.
    modals.Then(QStringLiteral("dlgInput"), typed(QStringLiteral(" 8:30 ")));
    w.tbrTop_ButtonMenuClick(QStringLiteral("setbc"));
    // The blanks are cut off but the hour is not padded: the text is kept as 8:30, not 08:30.
    EXPECT_EQ(w.mDayTimeStart, "8:30");
    EXPECT_EQ(mdlReg::GetRegSetting(QStringLiteral("DayTimeStart"), {}).toString(), "8:30");

    prompts.ThenButton(Ui::Answer::Ok);
    modals.Then(QStringLiteral("dlgInput"), typed(QStringLiteral("25:00")));
    w.tbrTop_ButtonMenuClick(QStringLiteral("setbc"));
    // A refused time leaves the earlier one in force.
    EXPECT_EQ(w.mDayTimeStart, "8:30");
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"输入的不是有效的时间格式，请重新输入！"}));
}

TEST_P(ReportCommandsTest, ReminderDaysAreStoredForTheCurrentReportOnly) {
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = Opened(92, true, QStringLiteral("AnlyList"), QStringLiteral("1,2,3,5,6,9"), now);
    const auto days = [](int id) {
        return gDbSys->Scalar(QStringLiteral("Select TipDays From AnlyList Where ID=%1").arg(id)).toInt();
    };
    const int other = days(91);
    // The answers serve three clicks in turn: the first gets an empty text, the second gets abc
    // and the message about it, the third gets 15. The days therefore stay at 7 after two clicks
    // and change with the third.
    prompts.ThenText(QString()).ThenText(QStringLiteral("abc")).ThenButton(Ui::Answer::Ok).ThenText(QStringLiteral("15"));
    w.tbrTop_ButtonMenuClick(QStringLiteral("settipdays"));
    w.tbrTop_ButtonMenuClick(QStringLiteral("settipdays"));
    EXPECT_EQ(days(92), 7);
    w.tbrTop_ButtonMenuClick(QStringLiteral("settipdays"));
    EXPECT_EQ(w.mTipDays, 15);
    EXPECT_EQ(days(92), 15);
    EXPECT_EQ(days(91), other);
    // Nothing left over proves that the message after abc did appear and took its button.
    EXPECT_EQ(prompts.Pending(), 0u);
}

TEST_P(ReportCommandsTest, DefaultTemplatesOpenOnTheCurrentReport) {
    Ui::PromptScript prompts = StrictPrompts();
    frmReport& w = Opened(21, true, QStringLiteral("AnlyList"), QStringLiteral("1,2,3,5,6,9"), now);
    gRptStrIndex = QStringLiteral("1,2,3,5,6,9");
    w.tbrTop_ButtonMenuClick(QStringLiteral("dftrpt"));
    dlgTypeSet* types = nullptr;
    // The click returns while the dialog is still open, so it is looked up among the visible
    // top-level windows. The test then deletes it itself.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<dlgTypeSet*>(top); t && t->isVisible()) types = t;
    ASSERT_TRUE(types);
    EXPECT_TRUE(types->windowTitle().startsWith(QStringLiteral("报表模板["))) << types->windowTitle().toStdString();
    EXPECT_TRUE(types->windowTitle().contains(QStringLiteral("销售明细表")));
    QStringList names;
    // Starts below the fixed heading rows, so that only template names are collected.
    for (int r = types->grdPage->FixedRows(); r < types->grdPage->Rows(); ++r)
        names << types->grdPage->TextMatrix(r, types->grdPage->ColIndex(QStringLiteral("FileName")));
    EXPECT_EQ(names, QStringList({"销售明细表", "销售明细表(按客户)"}));
    delete types;
}

// Supplies the engines for the TEST_P cases; the two plain ReportPresets tests need no database
// and run without it.
OSTREL_ON_EVERY_ENGINE(ReportCommandsTest);

}  // namespace
