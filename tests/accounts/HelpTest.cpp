#include "AccountTestEnv.h"
#include "support/TestProgramFolder.h"

#include "accounts/mdlHelp.h"
#include "core/AppInfo.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/os/Shell.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>

namespace {

TEST(Help, AMissingHelpFileIsNamedAndAPresentOneIsOpened) {
    AccountTestEnv env(DbEngine::SQLite);
    const QString file = env.Bin() + "/Help/index.html";
    EXPECT_EQ(mdlSystem::HelpFilePath(), file);
    {
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        mdlSystem::ShowHelp(nullptr);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"帮助文件[" + file + "]不在程序文件夹中，请重新安装程序。"});
    }
    ASSERT_TRUE(QDir().mkpath(env.Bin() + "/Help"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("help");
    f.close();
    QList<QUrl> opened;
    Os::Shell::OpenerScope scope([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    // A window whose own page is missing gets the contents.
    QWidget goods;
    goods.setObjectName("frmGoods");
    mdlSystem::ShowHelp(&goods);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), file);
}

// Each window finds the page about it; a bill the page of its kind.
TEST(Help, EachWindowHasItsPage) {
    AccountTestEnv env(DbEngine::SQLite);
    const struct {
        const char* name;
        const char* caption;
        const char* page;
    } cases[] = {
        {"dlgOrder", "采购收货单", "purchase"}, {"dlgOrder", "销售出库单", "sale"},  {"dlgOrder", "现款销售单", "sale"},
        {"dlgOrder", "收款单", "receipts"},     {"dlgOrder", "采购付款", "receipts"}, {"dlgOrder", "盘点单", "stock"},
        {"frmGoods", "", "goods"},              {"dlgCustomer", "", "parties"},       {"dlgBackup", "", "backup"},
        {"frmLogin", "", "login"},              {"frmMain", "", "index"},
    };
    for (const auto& c : cases) {
        QWidget w;
        w.setObjectName(c.name);
        w.setWindowTitle(QString::fromUtf8(c.caption));
        EXPECT_EQ(mdlSystem::HelpPageFor(&w), env.Bin() + "/Help/" + c.page + ".html") << c.caption;
    }
    EXPECT_EQ(mdlSystem::HelpPageFor(nullptr), mdlSystem::HelpFilePath());
}

// The shipped help covers the shop's day, one page per step, in Chinese.
TEST(Help, TheShippedPagesCoverTheShopDay) {
    const TestProgramFolder program(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(program.IsValid());
    const struct {
        const char* page;
        const char* says;
    } pages[] = {{"index", "帮助"},         {"login", "帐套"},    {"goods", "商品"},     {"parties", "供应商"},
                 {"purchase", "采购收货"}, {"sale", "销售开单"}, {"stock", "盘点"},     {"receipts", "收款"},
                 {"reports", "预览"},      {"backup", "备份"},    {"keys", "Ctrl"}};
    for (const auto& p : pages) {
        QFile f(program.Bin() + "/Help/" + p.page + ".html");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.page;
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(text.contains(QString::fromUtf8(p.says))) << p.page;
        EXPECT_TRUE(text.contains("lang=\"zh-CN\"")) << p.page;
    }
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
