// The approval list on the demo book shop, opened through the dispatcher.
#include "support/TestDb.h"

#include "approval/ApprovalWindows.h"
#include "approval/frmAuthList.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "shell/mdlNavCommands.h"
#include "users/UserGlobals.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPointer>
#include <QTest>

namespace {

// The test parameter is the database engine. Each test drives the real window through its command
// number and reads results back from the grid or the tables.
class AuthListWindowTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(set->IsOpen());
        gDbAdo = set.Connect();
        gPermDict = PermDictionary{};
        gPermDict.CommandRightsUnread = false;
        ApprovalWindows::Register();
    }
    void TearDown() override {
        // The double-click test installs a lambda that refers to its own local variables. The
        // opener is static and outlives the test, so it must be emptied here.
        frmAuthList::SetRecordOpener({});
        // Windows go before the connection is released, so that none is left open without its
        // database.
        CloseAll();
        gDbAdo.reset();
    }
    // The windows are gathered first and deleted afterwards, since deleting changes the set of
    // top-level widgets. If deleting one window takes another with it, the QPointer turns null and
    // its delete does nothing.
    static void CloseAll() {
        QList<QPointer<frmAuthList>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<frmAuthList*>(w)) windows << list;
        for (const QPointer<frmAuthList>& w : windows) delete w.data();
    }
    // The window the command opened.
    frmAuthList* Open(int msgId, const QString& user) {
        // Deletes every list window still open, so a pointer from an earlier Open is dead after
        // this call. A test must finish with one window before it opens the next.
        CloseAll();
        // The command takes only a number. The user reaches the window through this global, which
        // therefore has to be set first.
        gUserName = user;
        mdlNav::WinCmdMsg(msgId);
        frmAuthList* found = nullptr;
        // Null comes back when the command showed no list window, so callers assert on the pointer
        // before using it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<frmAuthList*>(w); list && list->isVisible()) found = list;
        return found;
    }
    // Row 0 holds the headings. Pass 2 as the first row where a control row sits in row 1, and 1
    // where records start at once. A grid with fewer rows gives an empty list.
    static QStringList Codes(const frmAuthList& w, int firstRow) {
        QStringList codes;
        const int c = w.grdPage->ColIndex("Code");
        for (int r = firstRow; r < w.grdPage->Rows(); ++r) codes << w.grdPage->TextMatrix(r, c);
        return codes;
    }
    static void Picture(frmAuthList& w, const QString& name) {
        const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
        // Without the environment variable the pictures go to the temporary folder. The engine's
        // name is part of the file name, so runs on different engines do not overwrite each
        // other's pictures.
        const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        // Pending layout and paint events are handled before the window is grabbed.
        QCoreApplication::processEvents();
        const QImage shot = w.grab().toImage();
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/frmAuthList-%1-%2.png").arg(name, TestDb::EngineName(GetParam()))));
    }
    // Built anew for each test before SetUp runs, so approvals written by one test are not seen by
    // the next.
    TestDb::FreshDb set{GetParam(), TestDb::DemoShopData()};
};

TEST_P(AuthListWindowTest, TheOrdersWaitingForTheManager) {
    frmAuthList* w = Open(1431, "Admin");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "待我审批[审批]");
    EXPECT_EQ(w->AuthMode(), 1);
    // The control row, then the two orders that name Admin among the next approvers.
    EXPECT_EQ(Codes(*w, 2), QStringList({"CG20260302-001", "CG20260303-002"}));
    EXPECT_GE(w->grdPage->ColIndex("@AuthPass"), 0);
    Picture(*w, "1431");

    // A name inside another's is not that user: 林 waits for nothing.
    frmAuthList* other = Open(1431, "林");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(Codes(*other, 2).isEmpty());
}

TEST_P(AuthListWindowTest, TheApprovalCentreListsWhatWaitsForItsUser) {
    const struct {
        const char* user;
        QStringList waiting;
    } cases[] = {{"Admin", {"CG20260302-001", "CG20260303-002"}},
                 {"林晓月", {"CG20260302-001"}},
                 {"王小丽", {"XT20260304-001"}}};  // the return sent back to its maker
    // The same command lists different records for each name, so only the user changes between the
    // rounds.
    for (const auto& c : cases) {
        frmAuthList* w = Open(1711, QString::fromUtf8(c.user));
        ASSERT_NE(w, nullptr) << c.user;
        EXPECT_EQ(w->windowTitle(), "审批中心[审批]");
        EXPECT_EQ(w->AuthMode(), 1) << "its rows are passed or refused there";
        EXPECT_EQ(Codes(*w, 2), c.waiting) << c.user;
    }
}

TEST_P(AuthListWindowTest, PassingAnOrderMovesItToTheAccounts) {
    frmAuthList* w = Open(1431, "林晓月");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Codes(*w, 2), QStringList{"CG20260302-001"});
    // Writes the mark straight into the cell, without a click. The batch action is expected to
    // pick it up from the grid's text.
    w->grdPage->SetTextMatrix(2, w->grdPage->ColIndex("@AuthPass"), "True");
    Ui::PromptScript prompts;
    // The answer is queued before the action is triggered, because the message appears while
    // trigger() is still running.
    prompts.ThenButton(Ui::Answer::Ok);
    w->actBatch->trigger();
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"已经提交[1]条记录"});
    // The list is loaded again after the batch: 林晓月 is not among the next approvers any more, so
    // the order leaves her list.
    EXPECT_TRUE(Codes(*w, 2).isEmpty());
    EXPECT_EQ(gDbAdo->Scalar("Select NextAuthMan From OA_FlowAuthList Where ID=1").toString(), "周明,Admin,");
    EXPECT_EQ(gDbAdo->Scalar("Select AuthStepName From OA_FlowAuthList Where ID=1").toString(), "店长审核");
}

TEST_P(AuthListWindowTest, TheMakersOwnRecordsByState) {
    frmAuthList* w = Open(1434, "王小丽");
    ASSERT_NE(w, nullptr);
    // This state has no control row, so counting starts at row 1.
    EXPECT_EQ(Codes(*w, 1).size(), 4);
    w->lstNav->setCurrentRow(1);  // 未提交/未通过: the returned bill, below a control row
    EXPECT_EQ(Codes(*w, 2), QStringList{"XT20260304-001"});
    EXPECT_FALSE(w->grdPage->ColHidden(w->grdPage->ColIndex("@AuthSubmit")));
    Picture(*w, "1434");
    w->lstNav->setCurrentRow(2);
    EXPECT_EQ(Codes(*w, 1), QStringList({"CG20260302-001", "CG20260303-002"}));
    // The submit column belongs to the returned bills alone. Here it is hidden, and the records
    // start at row 1 again.
    EXPECT_TRUE(w->grdPage->ColHidden(w->grdPage->ColIndex("@AuthSubmit")));
}

TEST_P(AuthListWindowTest, TheRecordsAUserActedOnForViewing) {
    frmAuthList* w = Open(1435, "林晓月");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "我已审批[查看]");
    EXPECT_FALSE(w->actBatch->isVisible());
    // The order is checked too, and it is not the order of the codes.
    EXPECT_EQ(Codes(*w, 1), QStringList({"CG20260303-002", "CG20260220-001", "XT20260304-001"}));
    Picture(*w, "1435");
}

// What the opener was handed: the operation and the record the current row names.
struct OpenedRow {
    int oper = 0;
    QString objId, dbid;
};

// Positions and sizes are in twips, mouse events in pixels. With 15 twips to a pixel, a column at
// 1500 that is 900 wide has its centre at 1950 twips, or pixel 130.
static QPoint CellCentre(Flex::FlexGrid& g, int row, int col) {
    return {Flex::TwipsToPixels(g.ColPos(col) + g.ColWidth(col) / 2), Flex::TwipsToPixels(g.RowPos(row) + g.RowHeight(row) / 2)};
}

TEST_P(AuthListWindowTest, ADoubleClickOpensTheRecordBehindTheRowThenReloads) {
    std::vector<OpenedRow> opened;
    frmAuthList::SetRecordOpener([&](int oper, Flex::FlexGrid& g) {
        opened.push_back({oper, g.TextMatrix(g.Row(), g.ColIndex("ObjID")), g.TextMatrix(g.Row(), g.ColIndex("DBID"))});
        // As an approval would: the record no longer waits for this user.
        gDbAdo->ExecuteSql("Update OA_FlowAuthList Set NextAuthMan='周明,' Where ObjID=" + opened.back().objId);
    });
    frmAuthList* w = Open(1431, "Admin");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Codes(*w, 2), QStringList({"CG20260302-001", "CG20260303-002"}));
    // The select-all row, the tick columns and a place outside the columns open nothing.
    const struct {
        int row;
        const char* key;
    } nothing[] = {{1, "Code"}, {2, "@AuthPass"}, {2, "@AuthNoPass"}, {2, "@IsLock"}, {2, ""}, {0, "Code"}};
    for (const auto& c : nothing) {
        // OpenOperation only names the operation, 0 for none, while OpenRow carries it out. Both
        // are tried for each place.
        EXPECT_EQ(w->OpenOperation(c.row, c.key), 0) << c.row << " " << c.key;
        w->OpenRow(c.row, c.key);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(w->OpenOperation(2, "@AuthNote"), 5);

    // A real double-click on the first order's number.
    Flex::FlexGrid& g = *w->grdPage;
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(g, 2, g.ColIndex("Code")));
    // An assertion rather than an expectation, since the lines below index the first element.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].oper, 5);
    EXPECT_EQ(opened[0].objId, "1");
    EXPECT_EQ(opened[0].dbid, "4201");
    EXPECT_EQ(Codes(*w, 2), QStringList{"CG20260303-002"});  // loaded again
    EXPECT_FALSE(g.IsEditing());  // the number was not opened for typing

    // The maker's own records open for editing; the acted-on ones only show.
    frmAuthList* own = Open(1434, "王小丽");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->OpenOperation(1, "Code"), 3);
    frmAuthList* acted = Open(1435, "林晓月");
    ASSERT_NE(acted, nullptr);
    EXPECT_EQ(acted->OpenOperation(1, "Code"), 0);
}

TEST_P(AuthListWindowTest, OnlyTheMarksOfAnOpenRowAreEditedAndTheSelectAllRowTicksThemAll) {
    frmAuthList* w = Open(1431, "Admin");
    ASSERT_NE(w, nullptr);
    Flex::FlexGrid& g = *w->grdPage;
    const int pass = g.ColIndex("@AuthPass"), refuse = g.ColIndex("@AuthNoPass");
    // Emits the grid's signal by hand and returns what the window's handler left in the flag. This
    // asks the window's rule without opening an editor.
    const auto refused = [&](int row, const char* key) {
        bool cancel = false;
        Q_EMIT g.BeforeEdit(row, g.ColIndex(key), cancel);
        return cancel;
    };
    EXPECT_TRUE(refused(2, "Code"));
    EXPECT_FALSE(refused(2, "@AuthNote"));
    // Row 3 starts out refused, so the tick from the select-all row has to clear that mark as well
    // as set the other.
    g.SetTextMatrix(3, refuse, "True");
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(g, 1, pass));
    EXPECT_EQ(g.TextMatrix(2, pass), "True");
    EXPECT_EQ(g.TextMatrix(3, pass), "True");
    EXPECT_EQ(g.TextMatrix(3, refuse), "False");
    // Once the lock cell is set, even a mark column that could be edited before is refused.
    g.SetTextMatrix(2, g.ColIndex("@IsLock"), "True");
    EXPECT_TRUE(refused(2, "@AuthPass"));
}

OSTREL_ON_EVERY_ENGINE(AuthListWindowTest);

}  // namespace
