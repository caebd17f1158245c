/*
 * Checks the built-in help from the F1 entry point to the drawn page, and the toolbar icon size
 * setting. ShowHelp maps a window to a page through its object name and caption and shows it in a
 * single shared HelpWindow. Some tests write small pages into the test's own program folder,
 * others read the shipped manual. HelpWindow::Current outlives a call, so each test that opens the
 * window deletes it before it ends.
 */
#include "AccountTestEnv.h"
#include "support/DrawnPixels.h"
#include "support/TestProgramFolder.h"

#include "accounts/HelpWindow.h"
#include "accounts/mdlHelp.h"
#include "core/AppInfo.h"
#include "core/mdlReg.h"
#include "core/mdlSysSetting.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/os/Shell.h"

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// Returns void because ASSERT_TRUE needs that; a failure ends this helper but not the test calling
// it. The title gets the suffix that the contents list leaves out again.
void WritePage(const QString& file, const QString& title, const QString& body) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("<html><head><title>" + title + " - 帮助</title></head><body>" + body + "</body></html>").toUtf8());
}

TEST(Help, AMissingHelpFileIsNamedAndAPresentOneOpensInTheHelpWindow) {
    AccountTestEnv env(DbEngine::SQLite);
    const QString file = env.Bin() + "/Help/index.html";
    EXPECT_EQ(mdlSystem::HelpFilePath(), file);
    {
        // Nothing has created the Help folder yet, so this first call meets the missing file and
        // must name its full path.
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        mdlSystem::ShowHelp(nullptr);
        EXPECT_EQ(prompts.AskedTexts(), QStringList{"帮助文件[" + file + "]不在程序文件夹中，请重新安装程序。"});
    }
    ASSERT_TRUE(QDir().mkpath(env.Bin() + "/Help"));
    WritePage(file, "目录", "<a href=\"goods.html\">商品</a>");
    // No browser is asked: the program reads the page itself. A window
    // whose own page is missing gets the contents.
    Os::Shell::OpenerScope noBrowser([](const QUrl&) { return false; });
    // frmGoods has a goods page of its own, but only index.html was written, so the contents page
    // is what opens.
    QWidget goods;
    goods.setObjectName("frmGoods");
    mdlSystem::ShowHelp(&goods);
    ASSERT_NE(HelpWindow::Current(), nullptr);
    EXPECT_EQ(HelpWindow::Current()->CurrentPage(), file);
    // The window is shared across calls, and leaving it would hand the next test a window with
    // this test's history.
    delete HelpWindow::Current();
}

// F1 again brings the one help window forward on the new page; back and
// forward walk the pages seen; the search keeps the pages holding every word.
TEST(Help, OneHelpWindowFollowsF1AndSearchesThePages) {
    AccountTestEnv env(DbEngine::SQLite);
    const QString folder = env.Bin() + "/Help";
    ASSERT_TRUE(QDir().mkpath(folder));
    WritePage(folder + "/index.html", "目录", "<a href=\"goods.html\">商品</a> <a href=\"sale.html\">销售</a>");
    WritePage(folder + "/goods.html", "商品管理", "录入图书的条码和定价");
    WritePage(folder + "/sale.html", "销售单据", "扫描条码后保存");
    QWidget goods, sale;
    goods.setObjectName("frmGoods");
    sale.setObjectName("dlgOrder");
    // The caption matters here: dlgOrder serves many kinds of bill, and 销售出库单 is what leads to
    // sale.html.
    sale.setWindowTitle("销售出库单");
    mdlSystem::ShowHelp(&goods);
    HelpWindow* window = HelpWindow::Current();
    ASSERT_NE(window, nullptr);
    mdlSystem::ShowHelp(&sale);
    // The same pointer proves that the second F1 reused the window and did not open another.
    EXPECT_EQ(HelpWindow::Current(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->CurrentPage(), folder + "/sale.html");
    // The history is goods, then sale; Back returns to goods, and Forward leads to sale again.
    window->findChild<QAction*>("Back")->trigger();
    EXPECT_EQ(window->CurrentPage(), folder + "/goods.html");
    window->findChild<QAction*>("Forward")->trigger();
    EXPECT_EQ(window->CurrentPage(), folder + "/sale.html");

    auto* contents = window->findChild<QListWidget*>("lstContents");
    // Reads the list afresh at each call, since every search refills it.
    auto titles = [contents] {
        QStringList list;
        for (int i = 0; i < contents->count(); ++i) list << contents->item(i)->text();
        return list;
    };
    // The contents page leads although goods.html sorts before index.html by name.
    EXPECT_EQ(titles(), (QStringList{"目录", "商品管理", "销售单据"}));
    // Words are split at the space and all must occur: the goods page has 条码 but not 保存, so only
    // the sales page is left.
    window->findChild<QLineEdit*>("txtSearch")->setText("条码 保存");
    EXPECT_EQ(titles(), QStringList{"销售单据"});
    window->findChild<QLineEdit*>("txtSearch")->setText("没有这个词");
    EXPECT_TRUE(titles().isEmpty());
    window->findChild<QLineEdit*>("txtSearch")->clear();
    // Emits the list's signal directly in place of a mouse click. Clearing the search has brought
    // all three pages back, so item 1 is the goods page again.
    contents->itemClicked(contents->item(1));
    EXPECT_EQ(window->CurrentPage(), folder + "/goods.html");
    delete window;
}

// The help window over the shipped manual, pictured: the contents list the
// family pages and the page is drawn.
TEST(Help, TheHelpWindowShowsTheShippedManual) {
    const QString page = TestFolders::Shipped("Help/sale.html");
    // Show hands out a reference to a window on the heap, which is why the test ends by deleting
    // its address.
    HelpWindow& window = HelpWindow::Show(page);
    window.resize(960, 640);
    // Lets the resize and the layout take effect before the picture is taken.
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    shot.save(QDir::temp().filePath("ostrel-frmHelp.png"));
    // A lower bound and not an exact count, because fonts and rendering differ between machines.
    EXPECT_GT(DrawnPixels(shot, 2), 5000);
    EXPECT_EQ(window.CurrentPage(), QFileInfo(page).absoluteFilePath());
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose)) << "an open help window would keep the program running";
    auto* contents = window.findChild<QListWidget*>("lstContents");
    // Fatal, because item(0) is used right after and would be null in an empty list.
    ASSERT_GT(contents->count(), 15);
    EXPECT_EQ(contents->item(0)->text(), "目录");
    EXPECT_FALSE(window.findChild<QTextBrowser*>("txtPage")->toPlainText().isEmpty());
    delete &window;
}

// The sales page's bill picture (1000 pixels wide) is drawn at the page's
// width in a narrow help window, with no sideways scrolling, and at its own
// width in a wide one.
TEST(Help, PicturesFitTheWidthOfTheHelpWindow) {
    HelpWindow& window = HelpWindow::Show(TestFolders::Shipped("Help/sale.html"));
    auto* page = window.findChild<QTextBrowser*>("txtPage");
    // Collects the width set on each image in the document, walking blocks and their fragments;
    // text fragments have no valid image format and are passed over.
    const auto pictureWidths = [page] {
        QList<double> widths;
        for (QTextBlock b = page->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (const QTextImageFormat f = it.fragment().charFormat().toImageFormat(); f.isValid()) widths << f.width();
        return widths;
    };
    window.show();
    window.resize(700, 600);
    QApplication::processEvents();
    // Also guards the front() calls below, which need a list that is not empty.
    ASSERT_EQ(pictureWidths().size(), 1);
    EXPECT_LE(pictureWidths().front(), page->viewport()->width());
    // Without a lower bound, a picture shrunk to nothing would pass as fitting.
    EXPECT_GT(pictureWidths().front(), 300);
    EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << "the picture runs off the page";
    window.resize(1900, 1000);
    QApplication::processEvents();
    // The window is now wider than the picture, which must return to 1000 and not be stretched
    // beyond it.
    EXPECT_EQ(pictureWidths(), QList<double>{1000});
    delete &window;
}

// Each window finds the page about it; a bill the page of its kind; a
// small window without a page the page of the window it was opened over.
TEST(Help, EachWindowHasItsPage) {
    AccountTestEnv env(DbEngine::SQLite);
    // The caption is needed only for dlgOrder, where the kind of bill decides: 采购收货单 leads to
    // purchase, but 采购付款 leads to receipts although both begin with 采购.
    const struct {
        const char* name;
        const char* caption;
        const char* page;
    } cases[] = {
        {"dlgOrder", "采购收货单", "purchase"}, {"dlgOrder", "销售出库单", "sale"},  {"dlgOrder", "现款销售单", "sale"},
        {"dlgOrder", "收款单", "receipts"},     {"dlgOrder", "采购付款", "receipts"}, {"dlgOrder", "盘点单", "stock"},
        {"frmGoods", "", "goods"},              {"dlgCustomer", "", "parties"},       {"dlgBackup", "", "backup"},
        {"frmLogin", "", "login"},              {"frmMain", "", "workbench"},         {"frmReport", "", "reports"},
        {"dlgPosJZ", "", "pos"},                {"dlgStyle", "", "layout"},           {"unknownWindow", "", "index"},
    };
    for (const auto& c : cases) {
        QWidget w;
        w.setObjectName(c.name);
        w.setWindowTitle(QString::fromUtf8(c.caption));
        EXPECT_EQ(mdlSystem::HelpPageFor(&w), env.Bin() + "/Help/" + c.page + ".html") << c.name << c.caption;
    }
    QWidget pos;
    pos.setObjectName("dlgPosMain");
    // dlgTree has no page of its own, so the answer has to come from its parent, the till window.
    QWidget picker(&pos, Qt::Dialog);
    picker.setObjectName("dlgTree");
    EXPECT_EQ(mdlSystem::HelpPageFor(&picker), env.Bin() + "/Help/pos.html");
    // Without a window there is nothing to look up, and the contents page is the answer.
    EXPECT_EQ(mdlSystem::HelpPageFor(nullptr), mdlSystem::HelpFilePath());
}

// The shipped help covers the shop's day, one page per step, in Chinese.
TEST(Help, TheShippedPagesCoverTheShopDay) {
    // Works on the program folder as built, not on pages written by a test, so a page left out of
    // the build fails here.
    const TestProgramFolder program(TestProgramFolder::Contents::AsBuilt);
    ASSERT_TRUE(program.IsValid());
    // Each page is paired with a word that its text must contain.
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
    // Each code must reach three places: the bar itself, the global and the saved setting.
    for (auto [code, pixels] : {std::pair{0, 16}, {1, 24}, {2, 32}}) {
        mdlSystem::SetCommandBarIconSize(bars, code);
        EXPECT_EQ(tools.IconSize(), pixels);
        EXPECT_EQ(gShowIconSize, code);
        // The default of -1 keeps a setting that was never saved from passing as code 0.
        EXPECT_EQ(mdlReg::GetRegSetting("ShowIconSize", -1).toInt(), code);
    }
    // Code 7 is outside the three known ones; the bar stays at the 32 pixels that code 2 gave it.
    mdlSystem::SetCommandBarIconSize(bars, 7);
    EXPECT_EQ(tools.IconSize(), 32);
}

}  // namespace
