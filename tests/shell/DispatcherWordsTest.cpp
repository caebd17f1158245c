// Commands whose windows need what an account set holds: the contract
// records (tables or entry layouts this edition does not install) answer in
// words, and the approval reminder counts what waits for the user and leads
// to it.
#include "ShellTestFolder.h"
#include "shell/WindowRequest.h"
#include "shell/mdlNavCommands.h"
#include "support/TestDb.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"

namespace {

using mdlNav::WindowRequest;

// Each test runs once per database engine. The fixture owns a blank account set and a system
// database for that engine and publishes both through globals. Dispatch() then sends a command id
// and collects the windows it asks for, while the scripted prompts answer its messages.
class DispatcherWordsTest : public ShellTestFolder, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        gPermDict = PermDictionary();
        gUserName = QStringLiteral("张三");
        gDbAdo = set_.Connect();
        gDbSys = sys_.Connect();
    }
    // The globals let go of their connections here because set_ and sys_ are destroyed only after
    // TearDown.
    void TearDown() override {
        gDbAdo.reset();
        gDbSys.reset();
        ShellTestFolder::TearDown();
    }
    QList<WindowRequest> Dispatch(int msgId) {
        QList<WindowRequest> out;
        // The scope replaces the window opener until the function returns, so a request is
        // recorded instead of opened. An empty result means the command asked for no window.
        mdlNav::WindowOpenerScope scope([&out](const WindowRequest& r) { out << r; });
        mdlNav::WinCmdMsg(msgId);
        return out;
    }
    TestDb::FreshDb set_{GetParam(), TestDb::BlankSetData()};
    TestDb::FreshDb sys_{GetParam(), TestDb::SystemData()};
};

TEST_P(DispatcherWordsTest, ContractCommandsWithoutTheirTablesSayItInWords) {
    for (int id : {1478, 1486, 1487, 1488, 1492, 1494, 1498, 1499, 1501, 1502, 1505, 1512}) {
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_TRUE(Dispatch(id).isEmpty()) << id;
        const QString said = prompts.AskedTexts().last();
        EXPECT_TRUE(said.contains("本版本不包含")) << id << said.toStdString();
        // The message must not carry the text of a failed query, in whatever case it is written.
        EXPECT_FALSE(said.contains("Select", Qt::CaseInsensitive)) << id;
    }
    // The equipment records' tables are installed: their entry window opens.
    ASSERT_EQ(Dispatch(1804).size(), 1);
    // value(0) yields a default request on an empty list, so a missing window fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(Dispatch(1804).value(0).window, "ObjectAddEdit");
}

TEST_P(DispatcherWordsTest, TheApprovalReminderCountsWhatWaitsAndOpensIt) {
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(Dispatch(1433).isEmpty());
    EXPECT_EQ(prompts.AskedTexts().last(), "目前没有等待您审批的单据或资料。");

    int id = 0;
    // NextAuthMan may list several names separated by commas. The user 张三 is in rows 1 and 3 but
    // not in row 2, hence the count of 2 below.
    for (const char* next : {"张三,李四", "王五", "张三"}) {
        ASSERT_TRUE(gDbAdo->ExecuteSql(QStringLiteral("Insert Into OA_FlowAuthList (ID, ParentID, NextAuthMan) Values (%1, 0, '%2')")
                                           .arg(++id)
                                           .arg(QString::fromUtf8(next))));
    }
    // Declining opens nothing and leaves the rows waiting, so the same command can ask again
    // below.
    prompts.ThenButton(Ui::Answer::No);
    EXPECT_TRUE(Dispatch(1433).isEmpty());
    EXPECT_EQ(prompts.AskedTexts().last(), "有 2 项单据或资料等待您审批，现在打开「待我审批」吗？");
    prompts.ThenButton(Ui::Answer::Yes);
    const QList<WindowRequest> opened = Dispatch(1433);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].msgId, 1431);
}

INSTANTIATE_TEST_SUITE_P(Engines, DispatcherWordsTest, ::testing::ValuesIn(TestDb::Engines()),
                         [](const auto& info) { return TestDb::EngineName(info.param).toStdString(); });

}  // namespace
