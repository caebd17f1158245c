#include "AccountTestEnv.h"

#include "accounts/mdlHelp.h"
#include "core/AppInfo.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/os/Shell.h"

#include <QFile>
#include <QMainWindow>

namespace {

TEST(Help, AMissingHelpFileIsNamedAndAPresentOneIsOpened) {
    AccountTestEnv env(DbEngine::SQLite);
    const QString file = env.Bin() + "/Ostrel图书销售管理软件操作手册.CHM";
    EXPECT_EQ(mdlSystem::HelpFilePath(), file);
    {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        mdlSystem::ShowHelp(nullptr);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"无法显示帮助文件[" + file + "]，该工程没有相关联的帮助。"});
    }
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("help");
    f.close();
    QList<QUrl> opened;
    Os::Shell::OpenerScope scope([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    mdlSystem::ShowHelp(nullptr);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), file);
}

TEST(Help, TheToolbarIconSizeFollowsTheCodeAndIsKept) {
    AccountTestEnv env(DbEngine::SQLite);
    QMainWindow window;
    Bars::CommandBars bars(&window);
    bars.MenuBar();
    Bars::CommandBar& tools = bars.AddToolBar("标准");
    for (auto [code, pixels] : {std::pair{0, 16}, {1, 24}, {2, 32}}) {
        mdlSystem::SetCommandBarIconSize(bars, code);
        EXPECT_EQ(tools.IconSize(), pixels);
        EXPECT_EQ(gShowIconSize, code);
        EXPECT_EQ(mdlReg::GetRegSetting("ShowIconSize", -1).toInt(), code);
    }
    mdlSystem::SetCommandBarIconSize(bars, 7);
    EXPECT_EQ(tools.IconSize(), 32);
}

}  // namespace
