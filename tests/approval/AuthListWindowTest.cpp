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

namespace {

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
        CloseAll();
        gDbAdo.reset();
    }
    static void CloseAll() {
        QList<QPointer<frmAuthList>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<frmAuthList*>(w)) windows << list;
        for (const QPointer<frmAuthList>& w : windows) delete w.data();
    }
    // The window the command opened.
    frmAuthList* Open(int msgId, const QString& user) {
        CloseAll();
        gUserName = user;
        mdlNav::WinCmdMsg(msgId);
        frmAuthList* found = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<frmAuthList*>(w); list && list->isVisible()) found = list;
        return found;
    }
    static QStringList Codes(const frmAuthList& w, int firstRow) {
        QStringList codes;
        const int c = w.grdPage->ColIndex("Code");
        for (int r = firstRow; r < w.grdPage->Rows(); ++r) codes << w.grdPage->TextMatrix(r, c);
        return codes;
    }
    static void Picture(frmAuthList& w, const QString& name) {
        const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
        const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
        QDir().mkpath(folder);
        QCoreApplication::processEvents();
        const QImage shot = w.grab().toImage();
        EXPECT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(folder + QStringLiteral("/frmAuthList-%1-%2.png").arg(name, TestDb::EngineName(GetParam()))));
    }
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

TEST_P(AuthListWindowTest, PassingAnOrderMovesItToTheAccounts) {
    frmAuthList* w = Open(1431, "林晓月");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Codes(*w, 2), QStringList{"CG20260302-001"});
    w->grdPage->SetTextMatrix(2, w->grdPage->ColIndex("@AuthPass"), "True");
    Ui::PromptScript prompts;
    prompts.ThenButton(Ui::Answer::Ok);
    w->actBatch->trigger();
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"已经提交[1]条记录"});
    EXPECT_TRUE(Codes(*w, 2).isEmpty());
    EXPECT_EQ(gDbAdo->Scalar("Select NextAuthMan From OA_FlowAuthList Where ID=1").toString(), "周明,Admin,");
    EXPECT_EQ(gDbAdo->Scalar("Select AuthStepName From OA_FlowAuthList Where ID=1").toString(), "店长审核");
}

TEST_P(AuthListWindowTest, TheMakersOwnRecordsByState) {
    frmAuthList* w = Open(1434, "王小丽");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Codes(*w, 1).size(), 4);
    w->lstNav->setCurrentRow(1);  // 未提交/未通过: the returned bill, below a control row
    EXPECT_EQ(Codes(*w, 2), QStringList{"XT20260304-001"});
    EXPECT_FALSE(w->grdPage->ColHidden(w->grdPage->ColIndex("@AuthSubmit")));
    Picture(*w, "1434");
    w->lstNav->setCurrentRow(2);
    EXPECT_EQ(Codes(*w, 1), QStringList({"CG20260302-001", "CG20260303-002"}));
    EXPECT_TRUE(w->grdPage->ColHidden(w->grdPage->ColIndex("@AuthSubmit")));
}

TEST_P(AuthListWindowTest, TheRecordsAUserActedOnForViewing) {
    frmAuthList* w = Open(1435, "林晓月");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "我已审批[查看]");
    EXPECT_FALSE(w->actBatch->isVisible());
    EXPECT_EQ(Codes(*w, 1), QStringList({"CG20260303-002", "CG20260220-001", "XT20260304-001"}));
    Picture(*w, "1435");
}

OSTREL_ON_EVERY_ENGINE(AuthListWindowTest);

}  // namespace
