// The reminders: their counts and marks, the reminder window the timer
// opens, and the user statistics' rows for users who were not on line.
#include "ReportFixture.h"

#include "core/AppInfo.h"
#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "rptwindow/Reminders.h"
#include "rptwindow/ReportWindows.h"
#include "shell/WindowRequest.h"

#include <QApplication>

namespace {

// Each test starts with three more reminders below catalogue row 9: 2991 selects the whole goods
// table, 2992 can find no row, and 2993 selects a computed column. Their queries differ so that a
// test can tell a count of zero, a count of one and a full count apart.
class RemindersTest : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        // A fatal failure inside the base SetUp leaves only that function, so without this check
        // the inserts below would run on a fixture that is half set up.
        if (HasFatalFailure()) return;
        // The marks live outside the fixture and outlast a test; a key such as 2991K left by an
        // earlier test would satisfy the checks below without any counting.
        mdlRpt::RemindDict().clear();
        const char* rows[][2] = {{"2991", "Select * From Pub_CJB"},
                                 {"2992", "Select Code From Pub_CJB Where 1=0"},
                                 {"2993", "Select SalePrice*2 As P From Pub_CJB"}};
        // The ID fills both places of %1, so row 2991 is named 提醒2991, the caption the tests look
        // for in the tree.
        for (const auto& [id, query] : rows)
            ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, IsTip, TipDays, GridType, "
                                   "SqlQuery, SqlConType, ShowXJ, ShowZJ) Values (%1, 9, 9, '提醒%1', 1, 0, 1131, '%2', "
                                   "-1, 0, 0)")
                        .arg(QLatin1String(id), QLatin1String(query)));
    }
    // Windows opened through the navigation are not held by the fixture unless a test hands them
    // over, so they are deleted here. The one held by the member is left out, because its
    // unique_ptr would otherwise delete it a second time.
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<frmReport*>(w); r && r != window.get()) delete r;
        ReportFixture::TearDown();
    }
    // Reads the count stored in the catalogue row, not the mark kept in memory. A null count also
    // reads as 0.
    int RsCount(int id) {
        return gDbSys->Scalar(QStringLiteral("Select RsCount From AnlyList Where ID=%1").arg(id)).toInt();
    }
    // Gives the first visible report window in reminder mode, or null. Hidden windows and windows
    // in other modes are passed over, so null means that no reminder window is showing.
    static frmReport* ReminderWindow() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<frmReport*>(w); r && r->isVisible() && r->mRemindFlag) return r;
        return nullptr;
    }
};

TEST_P(RemindersTest, CountsMarkTheRemindersWithRows) {
    mdlRpt::UpdateTipRsCount(0, QString());
    const int goods = gDbAdo->Scalar(QStringLiteral("Select Count(*) From Pub_CJB")).toInt();
    // With a single product the expected 1 for reminder 2991 and the full count for 2993 would be
    // the same number, and the test could not tell the two ways of counting apart.
    ASSERT_GT(goods, 1);
    EXPECT_EQ(RsCount(2991), 1);
    EXPECT_EQ(RsCount(2992), 0);
    // A product in the query: counted from the query as stored.
    EXPECT_EQ(RsCount(2993), goods);
    EXPECT_TRUE(mdlRpt::RemindDict().contains("2991K"));
    EXPECT_FALSE(mdlRpt::RemindDict().contains("2992K"));
    // A reminder without rows loses its mark.
    ExecSys(QStringLiteral("Update AnlyList Set SqlQuery='Select Code From Pub_CJB Where 1=0' Where ID=2991"));
    mdlRpt::UpdateTipRsCount(0, QStringLiteral("9"));
    EXPECT_FALSE(mdlRpt::RemindDict().contains("2991K"));
    EXPECT_TRUE(mdlRpt::RemindDict().contains("2993K"));

    // The catalogue counts afresh when it opens: a reminder that found rows
    // since is marked without anybody counting for it.
    ExecSys(QStringLiteral("Update AnlyList Set SqlQuery='Select Code From Pub_CJB' Where ID=2992"));
    window = std::make_unique<frmReport>();
    window->Init(2993, QStringLiteral("AnlyList"), QStringLiteral("1,2,3,5,6,9"), true);
    window->SetClickSql();
    window->Form_Load();
    EXPECT_TRUE(Captions().contains("提醒2993[*]")) << Captions().join(u' ').toStdString();
    EXPECT_TRUE(Captions().contains("提醒2992[*]"));
    // The list is searched for whole captions, so this fails if 2991 still carries its [*].
    EXPECT_TRUE(Captions().contains("提醒2991"));
}

TEST_P(RemindersTest, TheCountsKeepToTheUsersGroups) {
    ExecSys(QStringLiteral("Insert Into AnlyList (ID, ParentID, OrderNo, Name, IsTip, TipDays, GridType, SqlQuery, "
                           "SqlConType, ShowXJ, ShowZJ) Values (2994, 9, 9, '分组客户', 1, 0, 1131, "
                           "'Select Code From Pub_Customer Where GroupID=5', -1, 0, 0)"));
    mdlRpt::UpdateTipRsCount(0, QStringLiteral("9"));
    // The count must be above zero first; only then does the later 0 show that the permission row
    // took the customers of group 5 away.
    ASSERT_GT(RsCount(2994), 0);
    EXPECT_TRUE(mdlRpt::RemindDict().contains("2994K"));
    ASSERT_TRUE(gDbAdo->ExecuteSql(
        QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|3|')").arg(gPermUserID)));
    // A fresh dictionary drops the rights held so far, so that the row just inserted is what the
    // next count goes by.
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    mdlRpt::UpdateTipRsCount(0, QStringLiteral("9"));
    EXPECT_EQ(RsCount(2994), 0);
    EXPECT_FALSE(mdlRpt::RemindDict().contains("2994K"));
}

// A list's 提醒显示 is the user asking: the window opens whatever the start-up setting.
TEST_P(RemindersTest, AListsEntryOpensTheReminderWindowWhateverTheSetting) {
    ReportWindows::Register();
    AllowReports(QStringLiteral("|91|92|2991|2992|2993|"));
    Ui::PromptScript prompts = StrictPrompts();
    mdlNav::WindowRequest asked{QStringLiteral("ShowRemind"), 1156};
    // No ShowRemind setting is saved in this test, so the window can come only from the request
    // itself.
    mdlNav::OpenWindow(asked.Call(QStringLiteral("Asked")));
    frmReport* w = ReminderWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "提醒显示");
    EXPECT_TRUE(prompts.Asked().empty());
    // Hands the window to the fixture, which makes TearDown's loop skip it.
    window.reset(w);
}

TEST_P(RemindersTest, TheTimerOpensTheReminderWindowOnlyWhenAskedFor) {
    ReportWindows::Register();
    AllowReports(QStringLiteral("|91|92|2991|2992|2993|"));
    Ui::PromptScript prompts = StrictPrompts();
    mdlNav::OpenWindow({QStringLiteral("ShowRemind"), 0});
    EXPECT_FALSE(ReminderWindow());
    // The setting's name ends in gSoftID, so the value saved here counts for this product number
    // only. The request before and after it is the same; the setting alone makes the difference.
    mdlReg::SaveRegSetting(QStringLiteral("ShowRemind") + QString::number(gSoftID), 1);
    mdlNav::OpenWindow({QStringLiteral("ShowRemind"), 0});
    frmReport* w = ReminderWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "提醒显示");
    // The window counted its reminders as it opened.
    EXPECT_TRUE(w->treeGroup->Find(QStringLiteral("2991K"))->Text().endsWith(QStringLiteral("[*]")));
    EXPECT_FALSE(w->treeGroup->Find(QStringLiteral("2992K"))->Text().endsWith(QStringLiteral("[*]")));
    // The setting's default names a group: the first reminder shows its rows.
    ASSERT_TRUE(w->mRsRpt);
    // Fixed rows are headings, so a larger row count means at least one row of data.
    EXPECT_GT(w->grdPage->Rows(), w->grdPage->FixedRows());
    EXPECT_TRUE(prompts.Asked().empty());
    window.reset(w);
    EXPECT_TRUE(Picture(QStringLiteral("reminders")));
}

TEST_P(RemindersTest, UsersNotOnLineGetOneEmptyRowOfTheMonth) {
    const auto rows = [](int month) {
        return gDbAdo->Scalar(QStringLiteral("Select Count(*) From Sys_Log Where TJYear=2026 And TJMonth=%1").arg(month))
            .toInt();
    };
    const int users = gDbAdo->Scalar(QStringLiteral("Select Count(*) From Sys_Users")).toInt();
    const int before = rows(5);
    // Month 0 must add nothing; the check after it looks at every year.
    mdlRpt::InitUserOper(2026, 0);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From Sys_Log Where TJMonth=0")).toInt(), 0);
    mdlRpt::InitUserOper(2026, 5);
    // The second call must find the rows of the first and add none. With 2 rows before and 3 users
    // the count is 5 after both calls, not 8.
    mdlRpt::InitUserOper(2026, 5);
    EXPECT_EQ(rows(5), before + users);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Count(*) From Sys_Log Where TJMonth=5 And OccurTime Is Null"))
                  .toInt(),
              0);
}

// TEST_P only describes the tests; without this line the suite has no engines to run on and none
// of them runs.
OSTREL_ON_EVERY_ENGINE(RemindersTest);

}  // namespace
