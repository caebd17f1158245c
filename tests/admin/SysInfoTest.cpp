/*
 * Drives the Sys_Info window through its buttons and grid signals, and compares what the grid
 * shows with what the table holds. A cell is changed in two steps, as an edit would do it: the
 * text is put into the grid, then AfterEdit is emitted and the window stores it. Answers to
 * prompts, menus and the export wizard are queued before the action that needs them, because the
 * action runs to its end inside one call. Each test takes the database engine as its parameter and
 * builds its own window, so the stored table is the state that successive actions share.
 */
#include "support/ExportWizardAnswer.h"
#include "AdminFixture.h"
#include "../settings/DenyRight.h"

#include "admin/dlgSysInfo.h"
#include "core/DbGlobals.h"
#include "platform/commandbars/PopupScript.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "users/mdlPermission.h"

#include <QDir>
#include <QFile>

namespace {

class SysInfoTest : public AdminTest {};

TEST_P(SysInfoTest, AnEditedValueIsSavedAndTheOrderKept) {
    dlgSysInfo w;
    ASSERT_TRUE(w.Load());
    Flex::FlexGrid& g = *w.grdPage;
    // At least three data rows are required, so the first one has a neighbour to change places
    // with and the table is not trivially small.
    ASSERT_GT(g.Rows() - g.FixedRows(), 2);
    EXPECT_GT(DrawnPixels(w), 500);
    const int r = g.FixedRows(), cont = g.ColIndex(QStringLiteral("Cont"));
    ASSERT_GE(cont, 0);
    // Starts false, so a true afterwards can have come from the window's handler alone: the Code
    // column refuses editing.
    bool cancel = false;
    emit g.BeforeEdit(r, g.ColIndex(QStringLiteral("Code")), cancel);
    EXPECT_TRUE(cancel);
    // The apostrophe would end an SQL text early if it were not doubled, and the Chinese
    // characters must survive the way to the database and back.
    g.SetTextMatrix(r, cont, QStringLiteral("O'Brien 书店"));
    emit g.AfterEdit(r, cont);
    // The row data holds the record's ID. It is taken before the move, because afterwards row r
    // belongs to another record.
    const QString id = Sql::Num(g.RowData(r).toLongLong());
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Cont From Sys_Info Where ID=") + id).toString(),
              QStringLiteral("O'Brien 书店"));

    g.SetRow(r);
    w.ButtonClick(QStringLiteral("down"));
    // Positions count from 1, so the first record stands at 2 after one step down.
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select OrderNo From Sys_Info Where ID=") + id).toInt(), 2);
    // Reloading shows that the new order comes from the stored positions and not merely from rows
    // swapped on screen.
    w.ButtonClick(QStringLiteral("refresh"));
    EXPECT_EQ(Sql::Num(g.RowData(r + 1).toLongLong()), id);
}

// Moving a row rewrites every row's position in one transaction: when one
// statement fails, no position changes, the user is told, and the grid
// shows the stored order again.
TEST_P(SysInfoTest, AMoveThatFailsHalfWayChangesNoPosition) {
    // Raise(Abort) inside a trigger is SQLite's own syntax, so the other engines skip this test.
    if (GetParam() != DbEngine::SQLite) GTEST_SKIP() << "the failing statement comes from a SQLite trigger";
    dlgSysInfo w;
    ASSERT_TRUE(w.Load());
    Flex::FlexGrid& g = *w.grdPage;
    const int first = g.FixedRows(), last = g.Rows() - 1;
    // With three or more rows the last one is not among the two that change places. The failure
    // then strikes a row whose own position would stay the same.
    ASSERT_GT(last - first, 1);
    // Sorted by ID and not by position, so two readings can be compared entry by entry whatever
    // the order numbers are.
    const QString orders = QStringLiteral("Select ID, OrderNo From Sys_Info Order By ID");
    const auto stored = [&] {
        QStringList rows;
        for (RecordsetPtr rs = gDbAdo->OpenRecordset(orders); rs && !rs->IsEOF(); rs->MoveNext())
            rows << rs->Value(0).toString() + u'=' + rs->Value(1).toString();
        return rows;
    };
    const QStringList before = stored();
    const QString firstId = Sql::Num(g.RowData(first).toLongLong());
    // Updates of the last row are refused and those of other rows go through. Positions written
    // before the refusal must therefore be rolled back for the comparison below to hold.
    ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Create Trigger NoLast Before Update On Sys_Info When Old.ID = ") +
                                   Sql::Num(g.RowData(last).toLongLong()) +
                                   QStringLiteral(" Begin Select Raise(Abort, 'locked'); End")));
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    g.SetRow(first);
    w.ButtonClick(QStringLiteral("down"));
    ASSERT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_TRUE(prompts.AskedTexts()[0].startsWith(QStringLiteral("保存失败！"))) << prompts.AskedTexts()[0].toStdString();
    EXPECT_EQ(stored(), before);
    // The same ID on the first row shows that the grid did not keep the move that failed.
    EXPECT_EQ(Sql::Num(g.RowData(first).toLongLong()), firstId);
}

// A value is added under a code of its own and put last; it is deleted after
// the question; the export lists the values. Opened by a command, adding
// needs that command's add right.
TEST_P(SysInfoTest, ValuesAreAddedDeletedAndExported) {
    dlgSysInfo w;
    ASSERT_TRUE(w.Load());
    Flex::FlexGrid& g = *w.grdPage;
    const int code = g.ColIndex(QStringLiteral("Code")), cont = g.ColIndex(QStringLiteral("Cont"));
    const auto count = [] { return gDbAdo->Scalar(QStringLiteral("Select Count(*) From Sys_Info")).toInt(); };
    // The later checks are relative to this count, so they do not depend on how many values the
    // demo data has.
    const int before = count();
    {
        Ui::PromptScript prompts;
        // Phone is already taken. The first text asked is the one for the code, the second is the
        // refusal; value(1) gives an empty string if no second prompt came, so the check fails
        // without reading past the end.
        prompts.ThenText(QStringLiteral("Phone")).ThenButton(Ui::Answer::Ok);
        w.ButtonClick(QStringLiteral("add"));
        EXPECT_EQ(prompts.AskedTexts().value(1), QStringLiteral("参数代码【Phone】已经存在！"));
    }
    {
        Ui::PromptScript prompts;
        // The blanks around the code must be trimmed, as the row is looked up below under the bare
        // WebSite.
        prompts.ThenText(QStringLiteral(" WebSite ")).ThenText(QStringLiteral("网址"));
        Bars::PopupScript menu;
        menu.Choose(1);
        emit g.MouseDown(Flex::ButtonRight, 0, 0, 0);
        ASSERT_EQ(menu.Shown().size(), 1u);
        EXPECT_EQ(menu.Shown()[0].size(), 3u);
    }
    ASSERT_EQ(count(), before + 1);
    // Adding leaves the new row as the current one, so its number can be taken from the grid.
    const int r = g.Row();
    EXPECT_EQ(r, g.Rows() - 1);
    EXPECT_EQ(g.TextMatrix(r, code), QStringLiteral("WebSite"));
    g.SetTextMatrix(r, cont, QStringLiteral("www.example.com"));
    emit g.AfterEdit(r, cont);
    EXPECT_EQ(gDbAdo->Scalar(QStringLiteral("Select Cont From Sys_Info Where Code='WebSite'")).toString(),
              QStringLiteral("www.example.com"));

    const QString csv = QDir(folder.path()).filePath(QStringLiteral("info.csv"));
    {
        Ui::PromptScript prompts;
        prompts.ThenButton(Ui::Answer::No);
        TestModals modals;
        AnswerExportWizard(modals, 2, csv);
        w.ButtonClick(QStringLiteral("export"));
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.contains(QStringLiteral("晨光书店")) && text.contains(QStringLiteral("www.example.com")));
    }

    // No comes first and must leave before + 1 rows; Yes then brings the count back to before. The
    // row is selected again in each round.
    for (const Ui::Answer a : {Ui::Answer::No, Ui::Answer::Yes}) {
        g.SetRow(r);
        Ui::PromptScript prompts;
        prompts.ThenButton(a);
        w.ButtonClick(QStringLiteral("delete"));
        EXPECT_EQ(count(), a == Ui::Answer::Yes ? before : before + 1);
    }
    EXPECT_EQ(g.Rows() - g.FixedRows(), before);

    DenyRight(1294);
    // Up to here the window had been given no command number and adding worked. With 1294 set, the
    // denied right applies.
    w.SetMsgID(1294);
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    w.ButtonClick(QStringLiteral("add"));
    // The refusal is the single prompt, so the window did not get as far as asking for a code.
    EXPECT_EQ(prompts.AskedTexts(), QStringList{mdlSystem::OperDeniedMessage()});
    EXPECT_EQ(count(), before);
}

TEST_P(SysInfoTest, TheWindowOpensWhereItWasClosed) {
    {
        dlgSysInfo w;
        ASSERT_TRUE(w.Load());
        w.setGeometry(120, 90, 640, 410);
    }
    dlgSysInfo again;
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.size(), QSize(640, 410));
}

// A TEST_P body runs only for the parameters its suite is instantiated with, so the tests above
// depend on this line.
OSTREL_ON_EVERY_ENGINE(SysInfoTest);

}  // namespace
