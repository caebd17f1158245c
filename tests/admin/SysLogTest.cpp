/*
 * Checks the log's query and its window against rows that the tests insert into Sys_Log and those
 * the demo shop brings. SysLogQuery is tried directly first, its row limit and then its statement,
 * and after that through the window, where the period and limit fields are set before Init loads
 * the grid. Deleting and exporting are tried from both the toolbar and the pop-up menu while the
 * operator's rights are reduced step by step. Prompt, menu and wizard answers have to be queued
 * before the click, since the click returns after they have been used.
 */
#include "support/ExportWizardAnswer.h"
#include "AdminFixture.h"
#include "../settings/DenyRight.h"

#include "admin/SysLogQuery.h"
#include "admin/dlgSysLog.h"
#include "grid/dlgGridSet.h"
#include "core/DbGlobals.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "users/UserGlobals.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>

namespace {

TEST(RowLimitTest, TheNumberAtTheStartRoundedHalvesToEven) {
    // 2.5 lies halfway between 2 and 3 and goes to the even 2, while 3.5 goes up to the even 4.
    // The 条 after 12 is ignored, and a text with no number at its start gives 0.
    const std::pair<const char*, int> cases[] = {{"500", 500}, {"abc", 0}, {"2.5", 2}, {"3.5", 4}, {"12条", 12}, {"", 0}};
    for (const auto& [text, limit] : cases) EXPECT_EQ(SysLogQuery::RowLimit(QString::fromUtf8(text)), limit) << text;
}

class SysLogTest : public AdminTest {
protected:
    // Adds one row at a given time. A failing ASSERT leaves this helper but not the calling test,
    // so the database's error text is printed with it.
    void Log(int id, const QDateTime& at) {
        ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into Sys_Log (ID, Action, LoginUserName, OccurTime) Values (") +
                                       Sql::Num(id) + QStringLiteral(", '删除', 'Admin', ") + Sql::DateTime(at) + u')'))
            << gDbAdo->LastErrorText().toStdString();
    }
    // Runs the statement just as SysLogQuery builds it and keeps the order of the rows, so an
    // expected list checks order and limit as well as the period. ASSERT cannot be used in a
    // function that returns a value; a recordset that fails to open is reported and gives an empty
    // list.
    QStringList Ids(const QDateTime& start, const QDateTime& end, int limit) {
        QStringList ids;
        RecordsetPtr rs = gDbAdo->OpenRecordset(SysLogQuery::Statement(start, end, limit));
        EXPECT_TRUE(rs) << gDbAdo->LastErrorText().toStdString();
        for (; rs && !rs->IsEOF(); rs->MoveNext()) ids << rs->Value(QStringLiteral("ID")).toString();
        return ids;
    }
};

TEST_P(SysLogTest, ThePeriodExcludesItsStartAndTheLimitKeepsTheNewest) {
    const QDate day(2026, 3, 10);
    // The period runs from 2026-02-08 00:00:00 to 2026-03-10 23:59:59. The demo shop's autumn rows
    // lie outside it and cannot disturb the lists.
    const QDateTime start(day.addDays(-30), QTime(0, 0)), end(day, QTime(23, 59, 59));
    Log(1, start);                              // exactly at the start: out
    Log(2, start.addSecs(1));
    Log(3, QDateTime(day, QTime(12, 0)));
    Log(4, end);                                // the last second of the end day: in
    Log(5, end.addSecs(1));
    // Row 1 sits on the start and row 5 one second past the end, so both drop out; the other three
    // come newest first.
    EXPECT_EQ(Ids(start, end, 500), QStringList({"4", "3", "2"}));
    // A limit of 2 cuts row 2, the oldest of the three, which shows that sorting happens before
    // the limit is applied.
    EXPECT_EQ(Ids(start, end, 2), QStringList({"4", "3"}));
    // A period whose ends are swapped is a valid query that finds nothing.
    EXPECT_TRUE(Ids(end, start, 500).isEmpty());

    dlgSysLog w;
    w.dtpStart->setDateTime(start);
    w.dtpEnd->setDateTime(end);
    // The same limit of 2 now comes from the editable box, and the window must show the same
    // number of rows as the direct query.
    w.cmbRsCount->setEditText(QStringLiteral("2"));
    w.Init(110);
    EXPECT_EQ(w.grdPage->Rows() - w.grdPage->FixedRows(), 2);
    EXPECT_GT(DrawnPixels(w), 500);
}

// The pop-up menu offers its three entries; deleting and exporting through
// it need the administrator, the toolbar's pair needs the operator manager's
// delete right as well.
TEST_P(SysLogTest, ThePopupAndToolbarGiveDeletingAndExportingToAdministratorsOnly) {
    const QDateTime now = QDateTime::currentDateTime();
    // The rows lie one, two and three minutes back. No dates are set in the window, so they must
    // fall into the period it starts with.
    for (int id = 1; id <= 3; ++id) Log(id, now.addSecs(-60 * id));
    dlgSysLog w;
    w.Init(110);
    Flex::FlexGrid& g = *w.grdPage;
    ASSERT_EQ(g.Rows() - g.FixedRows(), 3);
    const auto count = [] { return gDbAdo->Scalar(QStringLiteral("Select Count(*) From Sys_Log")).toInt(); };
    const QString csv = QDir(folder.path()).filePath(QStringLiteral("log.csv"));

    {
        Bars::PopupScript menu;
        // Closing the menu without a choice lets its entries be checked while nothing is deleted
        // or exported.
        menu.Dismiss();
        emit g.MouseDown(Flex::ButtonRight, 0, 0, 0);
        ASSERT_EQ(menu.Shown().size(), 1u);
        const auto& items = menu.Shown()[0];
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].caption, QStringLiteral("删除日志"));
        EXPECT_EQ(items[1].caption, QStringLiteral("导出日志"));
        EXPECT_EQ(items[2].caption, QStringLiteral("显示隐藏列"));
        EXPECT_TRUE(items[2].beginGroup);
    }

    // May open the operator manager but not delete through it: the menu
    // works, the toolbar refuses.
    clsPerm noDelete;
    // The entry is for the current operator under 1073 and differs from the other letters in its
    // fourth place. That one X makes the toolbar refuse.
    noDelete.UserID = gPermUserID;
    noDelete.MsgID = 1073;
    noDelete.PermString = QStringLiteral("AAAXAAAAAAAAAAA");
    gPermDict.Put(noDelete);
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        w.ButtonClick(QStringLiteral("Delete"));
        w.ButtonClick(QStringLiteral("Export"));
        ASSERT_EQ(prompts.AskedTexts().size(), 2);
        EXPECT_TRUE(prompts.AskedTexts()[0].contains(QStringLiteral("才能删除日志")));
        EXPECT_TRUE(prompts.AskedTexts()[1].contains(QStringLiteral("才能导出日志")));
    }
    {
        // Row and RowSel are set to the same row, so the selection to delete is exactly one row.
        g.SetRow(g.FixedRows());
        g.SetRowSel(g.FixedRows());
        Ui::PromptScript prompts;
        // Yes confirms the deletion; No answers the question that comes with the export.
        prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::No);
        TestModals modals;
        AnswerExportWizard(modals, 2, csv);
        Bars::PopupScript menu;
        // The two choices are used in turn: the first right click deletes, the second exports. The
        // export therefore sees the grid after the deletion.
        menu.Choose(1).Choose(2);
        emit g.MouseDown(Flex::ButtonRight, 0, 0, 0);
        emit g.MouseDown(Flex::ButtonRight, 0, 0, 0);
        EXPECT_EQ(count(), 17);  // the two left and the demo shop's fifteen older rows
        EXPECT_EQ(g.Rows() - g.FixedRows(), 2);
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file has one line for each row of the grid, fixed rows included, so a heading row
        // and the two rows left make three line ends.
        EXPECT_EQ(QString::fromUtf8(f.readAll()).count(u'\n'), g.Rows());
    }

    // Not an administrator: refused on both paths, nothing deleted or written.
    DenyRight(1249);
    // The earlier export left this file behind. It is removed so that the check at the end speaks
    // about the refused attempt.
    QFile::remove(csv);
    {
        Ui::PromptScript prompts;
        // Both attempts end in a message that needs one Ok. No wizard answer is queued, as the
        // refusal must come before the wizard.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        Bars::PopupScript menu;
        menu.Choose(1).Choose(2);
        emit g.MouseDown(Flex::ButtonRight, 0, 0, 0);
        emit g.MouseDown(Flex::ButtonRight, 0, 0, 0);
        ASSERT_EQ(prompts.AskedTexts().size(), 2);
        EXPECT_TRUE(prompts.AskedTexts()[0].contains(QStringLiteral("才能删除日志")));
        EXPECT_TRUE(prompts.AskedTexts()[1].contains(QStringLiteral("才能导出日志")));
    }
    EXPECT_EQ(count(), 17);
    EXPECT_FALSE(QFile::exists(csv));
}

// The column settings open on the log's layout and stay open beside the log.
TEST_P(SysLogTest, TheColumnSettingsOpenOnTheLogsLayout) {
    dlgSysLog w;
    w.Init(110);
    w.CmdExecute(3);
    dlgGridSet* settings = nullptr;
    // The settings window is not returned by the command, so the visible top-level windows are
    // searched for one of its type.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<dlgGridSet*>(top); d && d->isVisible()) settings = d;
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GridType(), 110) << settings->windowTitle().toStdString();
    // Every column of the log's layout is a row of its picture.
    const int columns = gDbSys->Scalar(QStringLiteral("Select Count(*) From GridDisp Where GridType=110")).toInt();
    // A layout with hardly any columns would make the row comparison below say little.
    EXPECT_GT(columns, 3);
    EXPECT_EQ(settings->grdCols->Rows() - settings->grdCols->FixedRows(), columns);
    settings->resize(900, 500);
    EXPECT_GT(DrawnPixels(*settings), 5000);
    settings->grab().save(QDir::temp().filePath(QStringLiteral("ostrel-dlgGridSet.png")));
    // The window stays open on its own, so it is closed before another test searches the top-level
    // windows.
    settings->close();
}

// A login reads 登录, with no start time where a bill number stands; a
// bill's row keeps its number.
TEST_P(SysLogTest, ALoginReadsAsOneWithoutABillNumber) {
    const QDateTime at(QDate(2026, 12, 16), QTime(9, 0));
    // The row text brings the first four values with a trailing comma; the time is added by
    // Sql::DateTime, so the caller need not write a date literal.
    const auto log = [](const char* row, const QDateTime& when) {
        ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into Sys_Log (ID, BillCode, Action, LoginUserName, OccurTime) Values (") +
                                       QString::fromUtf8(row) + Sql::DateTime(when) + u')'))
            << gDbAdo->LastErrorText().toStdString();
    };
    // The login row holds a time in BillCode. The grid must leave that cell empty and show the
    // action as 登录.
    log("9901, '2026-12-16 08:59:58', 'Login', 'Admin', ", at);
    // One minute later than the login, so this row comes first in the grid.
    log("9902, 'XS20261216001', '增加操作', 'Admin', ", at.addSecs(60));
    dlgSysLog w;
    // A day on each side of the two rows encloses both and stays clear of the demo shop's autumn
    // rows.
    w.dtpStart->setDateTime(at.addDays(-1));
    w.dtpEnd->setDateTime(at.addDays(1));
    w.Init(110);
    const Flex::FlexGrid& g = *w.grdPage;
    ASSERT_EQ(g.Rows() - g.FixedRows(), 2);
    const int action = g.ColIndex(QStringLiteral("Action")), bill = g.ColIndex(QStringLiteral("BillCode"));
    const int first = g.FixedRows();  // the newest first: the bill, then the login
    EXPECT_EQ(g.TextMatrix(first, bill), "XS20261216001");
    EXPECT_EQ(g.TextMatrix(first + 1, action), "登录");
    EXPECT_EQ(g.TextMatrix(first + 1, bill), "");
}

// The demo book shop's log of its autumn bills and logins, the newest first.
TEST_P(SysLogTest, PictureOfTheDemoShopsLog) {
    dlgSysLog w;
    w.dtpStart->setDateTime(QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    w.dtpEnd->setDateTime(QDateTime(QDate(2026, 11, 30), QTime(23, 59, 59)));
    w.Init(110);
    w.resize(1000, 500);
    const Flex::FlexGrid& g = *w.grdPage;
    ASSERT_EQ(g.Rows() - g.FixedRows(), 15);  // eight bills' rows and the seven logins before them
    const int bill = g.ColIndex(QStringLiteral("BillCode"));
    ASSERT_GE(bill, 0);
    // With the newest row first, the latest bill of the period has to stand directly under the
    // fixed rows.
    EXPECT_EQ(g.TextMatrix(g.FixedRows(), bill), QStringLiteral("RK20261109001"));
    EXPECT_GT(DrawnPixels(w), 5000);
    w.grab().save(QDir::temp().filePath(QStringLiteral("ostrel-dlgSysLog.png")));
}

OSTREL_ON_EVERY_ENGINE(SysLogTest);

}  // namespace
