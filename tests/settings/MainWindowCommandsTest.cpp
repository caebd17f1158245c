// The main window's own commands: the open right of every id of its bars is
// tested first (only the two change-user commands go untested), the windows
// they open, and what they do to the frame.
#include "../shell/ShellTestFolder.h"
#include "DenyRight.h"
#include "accounts/HelpWindow.h"
#include "core/clsIniFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/os/DesktopTools.h"
#include "platform/os/Shell.h"
#include "settings/MainWindowCommands.h"
#include "shell/ChildCommands.h"
#include "shell/MainCommandIds.h"
#include "shell/WindowRequest.h"
#include "shell/frmMain.h"
#include "users/UserGlobals.h"
#include "users/mdlPermission.h"
#include "support/HelpInFront.h"

#include <QClipboard>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QMdiArea>
#include <QVBoxLayout>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <set>

namespace {

using mdlNav::WindowRequest;

void CollectIds(const Bars::CommandBar& bar, std::set<int>& ids) {
    for (int i = 0; i < bar.Count(); ++i) {
        const Bars::Control* control = bar.At(i);
        if (control->Id() > 0) ids.insert(control->Id());
        if (control->Bar()) CollectIds(*control->Bar(), ids);
    }
}

class MainWindowCommandsTest : public ShellTestFolder {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        gIniFile.SpecifyIni(Bin() + QStringLiteral("/SysInfo.ini"), true);
        gPermDict = PermDictionary();
        gUserName = QStringLiteral("Admin");
        main.SetOpenFileHandler([this] { ++openFiles; });
    }
    void TearDown() override {
        gPermDict = PermDictionary();
        gIniFile.SpecifyIni(QString());
        ShellTestFolder::TearDown();
    }
    QStringList Run(int id, const QString& caption = {}) {
        requests.clear();
        MainWindowCommands::Run(main, id, caption);
        QStringList names;
        for (const WindowRequest& r : requests) names << r.window;
        return names;
    }

    // The state an entry shows: the toolbar's at once, a menu's when it opens.
    bool Enabled(int id) {
        Bars::Control* c = main.CmdBars().Bar(1)->Find(id);
        if (!c) c = main.CmdBars().MenuBar().Find(id);
        if (!c) return false;
        main.CmdBars().UpdateControls(c->Parent());
        return c->Enabled();
    }

    frmMain main;
    int openFiles = 0;
    QList<WindowRequest> requests;
    mdlNav::WindowOpenerScope opener{[this](const WindowRequest& r) { requests << r; }};
};

TEST_F(MainWindowCommandsTest, EveryIdOfTheBarsIsTestedForItsOpenRightButChangeUser) {
    std::set<int> ids;
    for (int i = 0; i < main.CmdBars().BarCount(); ++i) CollectIds(*main.CmdBars().Bar(i), ids);
    for (int id : {1020, 1021, 1022, 1023, 1026, 1027, 1028, 1029, 1030, 1031, 1043, 1064, 1073, 1074, 1077, 1078,
                   1093, 1097, 1100, 1103, 1104, 1118, 1160, 1161, 1175, 1182, 1183, 1184, 1185, 1186, 1187, 1188,
                   1189, 1191, 1192, 1193, 1197, 1198, 1199, 1205, 1207, 1208, 1219, 1651, 1652, 1653,
                   1654, 1655, 1902, 1905, 57601, 57602, 57634, 57635, 57637, 57649, 57650, 57651, 57664, 57665, 59393})
        ids.insert(id);
    ASSERT_GT(ids.size(), 60u);
    gPermDict.CommandRightsUnread = true;  // every right denied
    for (int id : ids) {
        Ui::PromptScript denial;
        const bool changeUser = id == ID_FILE_CONVERTUSER || id == 1183;
        if (!changeUser) denial.ThenButton(Ui::Answer::Ok);
        EXPECT_TRUE(Run(id).isEmpty()) << id;
        EXPECT_EQ(denial.AskedTexts(), changeUser ? QStringList() : QStringList{mdlSystem::OperDeniedMessage()}) << id;
    }
    // Change of user without an opened set opens the default set instead.
    EXPECT_EQ(openFiles, 2);
}

TEST_F(MainWindowCommandsTest, TheWindowsOfTheTable) {
    const struct {
        int id;
        const char* caption;
        QStringList windows;
    } cases[] = {
        {ID_TOOL_SETTING, "", {"dlgSysSet"}},
        {ID_VIEW_SKIN, "", {"frmOption"}},
        {1031, "", {"dlgSysLog"}},
        {ID_FILE_BACKUP, "", {"dlgBackup"}},
        {ID_FILE_RESTORE, "", {"dlgRestore"}},
        {ID_FILE_USERSET, "", {"dlgPerm"}},
        {ID_FILE_CLEAR, "", {"dlgDBClear"}},
        {ID_TOOL_CORPSET, "", {"dlgSysInfo"}},
        {1189, "会员管理", {"dlgCustomer"}},
        {1205, "设备出库", {"ObjectAddEdit"}},
        {ID_HELP_UPDATEONLINE, "", {}},  // no outside update program is run
        {4321, "", {}},  // no workbench page: an id outside the table does nothing
        // The equipment plan lists: this edition has no plan reports, so no
        // empty report window opens.
        {1203, "", {}},
        {1204, "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.id, QString::fromUtf8(c.caption)), c.windows) << c.id;
    Run(1189, QStringLiteral("会员管理"));
    EXPECT_EQ(requests.value(0).Arg(QStringLiteral("Init")).toInt(), 3);
    Run(1205, QStringLiteral("设备出库"));
    EXPECT_EQ(requests.value(0).Arg(QStringLiteral("ObjectAddEdit"), 3).toInt(), 6027);
    Run(1205, QStringLiteral("设备入库"));
    EXPECT_EQ(requests.value(0).Arg(QStringLiteral("ObjectAddEdit"), 3).toInt(), 6073);
}

TEST_F(MainWindowCommandsTest, CalculatorAndNotepadStartTheDesktopsProgramsAndOpenNoWindow) {
    gIniFile.WriteString(QStringLiteral("SysInfo"), QStringLiteral("CalcProgram"), QStringLiteral("/bin/true"));
    gIniFile.WriteString(QStringLiteral("SysInfo"), QStringLiteral("EditorProgram"), QStringLiteral("/bin/true"));
    QStringList started;
    Os::DesktopTools::StarterScope recorder([&](const QString& program) {
        started << program;
        return true;
    });
    EXPECT_TRUE(Run(ID_TOOL_CALC).isEmpty());
    EXPECT_TRUE(Run(ID_TOOL_NOTEPAD).isEmpty());
    EXPECT_EQ(started, (QStringList{"/bin/true", "/bin/true"}));
}

TEST_F(MainWindowCommandsTest, TheAdministratorAndClearingTestsOfTheirOwn) {
    DenyRight(1249);
    Ui::PromptScript denial;
    denial.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(Run(ID_FILE_USERSET).isEmpty());
    EXPECT_TRUE(Run(ID_FILE_DBUPDATE).isEmpty());
    EXPECT_EQ(denial.AskedTexts().size(), 2);
    clsPerm clear;
    clear.UserID = gPermUserID;
    clear.MsgID = ID_FILE_CLEAR;
    clear.PermString = QStringLiteral("AXXXXXXXXXXXXXX");  // may open, may not clear
    gPermDict.Put(clear);
    denial.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(Run(ID_FILE_CLEAR).isEmpty());
    EXPECT_EQ(denial.AskedTexts().size(), 3);
}

TEST_F(MainWindowCommandsTest, CompactingReopensTheSetBeforeAnythingUsesIt) {
    EXPECT_EQ(Run(ID_FILE_COMPACT), QStringList{QStringLiteral("CompactDatabase")});
    EXPECT_EQ(openFiles, 1);
    EXPECT_FALSE(main.FileOpened());
}

TEST_F(MainWindowCommandsTest, LanguageSwitchAndStatusBar) {
    for (auto [start, after] : {std::pair{0.0, 1}, {1.0, 0}, {2.0, 1}}) {
        gLanKind = start;
        Run(ID_TOOL_LANSWITCH);
        EXPECT_EQ(gIniFile.ReadString(QStringLiteral("SysInfo"), QStringLiteral("LanKind")), QString::number(after));
    }
    main.show();
    Run(ID_VIEW_STATUS_BAR);
    EXPECT_TRUE(main.statusBar()->isHidden());
    Run(ID_VIEW_STATUS_BAR);
    EXPECT_FALSE(main.statusBar()->isHidden());
}

// A window that offers two of the entries: a child window of the frame, or
// a window of its own as the bill and goods windows are.
template <class Base>
class Exporting : public Base, public ChildCommands {
public:
    using Base::Base;
    bool CanRunMainCommand(int id) const override { return id == ID_FILE_EXPORTEXCEL || id == ID_OBJECT_SHOWHIDECOL; }
    void RunMainCommand(int id) override { ran << id; }
    QList<int> ran;
};
using ExportingChild = Exporting<QWidget>;

// The entries of the active child window act on it or are disabled: none of
// them opens a window of its own (导出到Excel is no stock transfer bill, 下一书签
// no category list).
TEST_F(MainWindowCommandsTest, ChildEntriesActOnTheActiveChildOrAreDisabled) {
    main.show();
    const auto enabled = [this](int id) { return Enabled(id); };
    for (int id : mdlChildCommands::Ids()) {
        EXPECT_FALSE(enabled(id)) << id;
        EXPECT_TRUE(Run(id).isEmpty()) << id;
    }
    auto* child = new ExportingChild;
    main.ShowChild(child);
    EXPECT_TRUE(enabled(ID_FILE_EXPORTEXCEL));
    EXPECT_FALSE(enabled(ID_GROUP_MOVEUP));
    EXPECT_TRUE(Run(ID_FILE_EXPORTEXCEL).isEmpty());
    Run(ID_OBJECT_SHOWHIDECOL);
    Run(ID_GROUP_MOVEUP);
    EXPECT_EQ(child->ran, (QList<int>{ID_FILE_EXPORTEXCEL, ID_OBJECT_SHOWHIDECOL}));
}

// A bill or goods window is a window of its own beside the frame, whose
// current child stays the workbench page: the entries follow the window the
// user works in, and the child window again once he goes back to it.
TEST_F(MainWindowCommandsTest, ChildEntriesFollowTheOwnWindowInUse) {
    main.show();
    auto* page = new QWidget;
    auto* field = new QLineEdit(page);
    (new QVBoxLayout(page))->addWidget(field);
    main.ShowChild(page);
    ASSERT_EQ(main.WorkingChild(), page);
    EXPECT_FALSE(Enabled(ID_FILE_EXPORTEXCEL));

    auto* bill = new Exporting<QDialog>(&main);
    bill->setAttribute(Qt::WA_DeleteOnClose);
    bill->show();
    bill->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(bill));
    EXPECT_EQ(main.ActiveChild(), page);
    EXPECT_EQ(main.WorkingChild(), bill);
    EXPECT_TRUE(Enabled(ID_FILE_EXPORTEXCEL));
    Run(ID_FILE_EXPORTEXCEL);
    EXPECT_EQ(bill->ran, QList<int>{ID_FILE_EXPORTEXCEL});

    // A modal window over it (a message, a chooser) leaves it the window in use.
    {
        QDialog question(bill);
        question.setModal(true);
        question.show();
        question.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
        EXPECT_EQ(main.WorkingChild(), bill);
    }
    // A click into the frame's child window; then a key typed into the bill.
    QTest::mouseClick(field, Qt::LeftButton);
    EXPECT_EQ(main.WorkingChild(), page);
    EXPECT_FALSE(Enabled(ID_FILE_EXPORTEXCEL));
    QTest::keyClick(bill, Qt::Key_Shift);
    EXPECT_EQ(main.WorkingChild(), bill);
    // Closed, it leaves the child window in use.
    bill->close();
    EXPECT_EQ(main.WorkingChild(), page);
    EXPECT_FALSE(Enabled(ID_FILE_EXPORTEXCEL));
    Run(ID_FILE_EXPORTEXCEL);
}

// 全选 and 复制 of the main window reach the field of the bill window in use,
// also once a click on the main window took the focus from it.
TEST_F(MainWindowCommandsTest, EditEntriesActOnTheFieldOfTheWindowInUse) {
    main.show();
    auto* page = new QWidget;
    auto* pageField = new QLineEdit(QStringLiteral("page"), page);
    main.ShowChild(page);
    auto* bill = new QDialog(&main);
    bill->setAttribute(Qt::WA_DeleteOnClose);
    auto* field = new QLineEdit(QStringLiteral("9787020024759"), bill);
    bill->show();
    bill->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(bill));
    field->setFocus();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    Run(ID_EDIT_SELECTALL);
    EXPECT_EQ(field->selectedText(), field->text());
    EXPECT_FALSE(pageField->hasSelectedText());
    Run(ID_EDIT_COPY);
    EXPECT_EQ(QApplication::clipboard()->text(), field->text());
    bill->close();
}

// The bookmarks work on the grid of any child window.
TEST_F(MainWindowCommandsTest, BookmarksMarkRowsOfTheActiveGridAndGoFromOneToTheNext) {
    main.show();
    auto* child = new QWidget;
    auto* grid = new Flex::FlexGrid(child);
    (new QVBoxLayout(child))->addWidget(grid);
    grid->SetCols(2);
    grid->SetRows(8);
    main.ShowChild(child);
    for (int row : {5, 2}) {
        grid->SetRow(row);
        Run(ID_BOOKMARK_SET);
    }
    EXPECT_EQ(mdlChildCommands::Bookmarks(*grid), (QList<int>{2, 5}));
    grid->SetRow(3);
    const std::pair<int, int> steps[] = {{ID_BOOKMARK_NEXT, 5}, {ID_BOOKMARK_NEXT, 2}, {ID_BOOKMARK_PRE, 5}, {ID_BOOKMARK_PRE, 2}};
    for (auto [id, row] : steps) {
        Run(id);
        EXPECT_EQ(grid->Row(), row) << id;
    }
    Run(ID_BOOKMARK_SET);  // the mark of row 2 goes again
    EXPECT_EQ(mdlChildCommands::Bookmarks(*grid), QList<int>{5});
    Run(ID_BOOKMARK_CLEARALL);
    EXPECT_TRUE(mdlChildCommands::Bookmarks(*grid).isEmpty());
    EXPECT_FALSE(mdlChildCommands::CanRun(child, ID_BOOKMARK_NEXT));
}

// The query tools start the companion tool program; a missing one is named.
TEST_F(MainWindowCommandsTest, ToolEntriesStartTheToolProgram) {
    for (int id : {ID_TOOL_QUERYTIME, ID_TOOL_QUERYMOBILE, ID_TOOL_QUERYIP, ID_TOOL_QUERYPOSTCODE, ID_TOOL_QUERYIDCARD}) {
        Ui::PromptScript missing;
        missing.ThenButton(Ui::Answer::Ok);
        EXPECT_TRUE(Run(id).isEmpty()) << id;
        ASSERT_EQ(missing.AskedTexts().size(), 1) << id;
        EXPECT_TRUE(missing.AskedTexts()[0].endsWith("QzTool]丢失，请重装或者修复后再运行！")) << id;
    }
}

}  // namespace

namespace {

TEST_F(MainWindowCommandsTest, ArrangeTilesSideBySideAndTileHorizontalOneAboveTheOther) {
    main.resize(800, 600);
    main.show();
    QMdiSubWindow* first = main.MdiArea()->addSubWindow(new QWidget);
    QMdiSubWindow* second = main.MdiArea()->addSubWindow(new QWidget);
    first->show();
    second->show();
    Run(ID_WINDOW_ARRANGE);
    EXPECT_EQ(first->y(), second->y());
    EXPECT_EQ(first->geometry().right() + 1, second->x());
    Run(ID_WINDOW_TILE_HORZ);
    EXPECT_EQ(first->x(), second->x());
    EXPECT_EQ(first->geometry().bottom() + 1, second->y());
}

}  // namespace

namespace {

// The help menu says what it did: the manual shown in the help window, the
// addresses handed to the desktop named in the status bar, and a message
// when nothing could open them.
TEST_F(MainWindowCommandsTest, TheHelpEntriesSayWhatHappened) {
    ASSERT_TRUE(QDir().mkpath(Bin() + "/Help"));
    for (const char* page : {"index", "goods"}) {
        QFile f(Bin() + "/Help/" + page + ".html");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html lang=\"zh-CN\"></html>");
    }
    QList<QUrl> opened;
    bool desktopOpens = true;
    Os::Shell::OpenerScope desktop([&](const QUrl& url) {
        opened << url;
        return desktopOpens;
    });
    Run(ID_HELP_MANUAL);
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_NE(HelpWindow::Current(), nullptr);
    EXPECT_EQ(HelpWindow::Current()->CurrentPage(), Bin() + "/Help/index.html");

    gEmail = "mailto:help@shop.example";
    gURL = "https://shop.example";
    Run(ID_HELP_SENDEMAIL);
    EXPECT_EQ(opened.last().toString(), "mailto:help@shop.example");
    EXPECT_EQ(main.statusBar()->currentMessage(), "已打开邮件地址：help@shop.example");
    desktopOpens = false;
    prompts.ThenButton(Ui::Answer::Ok);
    Run(ID_HELP_SHOWWEB);
    EXPECT_EQ(prompts.AskedTexts().last(), "这台电脑没有可以打开主页的程序（浏览器或邮件程序）。\r请直接使用：https://shop.example");
    gURLAdv.clear();
    prompts.ThenButton(Ui::Answer::Ok);
    Run(ID_HELP_ADVERTISE);
    EXPECT_EQ(prompts.AskedTexts().last(), "本程序没有设置公告页。");

    // F1 in a window opens the page about that window.
    desktopOpens = true;
    MainWindowCommands::InstallHelpKey(main);
    QWidget goods(&main, Qt::Window);
    goods.setObjectName("frmGoods");
    auto* field = new QLineEdit(&goods);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(field, &f1);
    EXPECT_EQ(HelpWindow::Current()->CurrentPage(), Bin() + "/Help/goods.html");
    delete HelpWindow::Current();
    gEmail.clear();
}

// F1 wherever a clerk works (a small modal login, a bill's header field and
// its lines, a window inside the workspace) brings the manual in front of
// that window, owned by it, readable and on the screen, every time; it stays
// open when that window goes.
TEST_F(MainWindowCommandsTest, F1BringsTheManualInFrontOfItsWindowAtAReadableSize) {
    ASSERT_TRUE(QDir().mkpath(Bin() + "/Help"));
    for (const char* page : {"index", "login", "sale"}) {
        QFile f(Bin() + "/Help/" + page + ".html");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html lang=\"zh-CN\"><body>手册</body></html>");
    }
    MainWindowCommands::InstallHelpKey(main);
    main.resize(1000, 700);
    main.show();
    const struct {
        const char* window;
        const char* title;
        QSize size;
        bool inWorkspace, inLines;
        const char* page;
    } cases[] = {
        {"frmLogin", "", {307, 205}, false, false, "login"},
        {"dlgOrder", "销售出库单", {700, 500}, true, false, "sale"},
        {"dlgOrder", "销售出库单", {700, 500}, true, true, "sale"},
        {"dlgOrder", "销售出库单", {700, 500}, false, true, "sale"},  // the second F1, over another window
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + (c.inLines ? " lines" : " field") + (c.inWorkspace ? " in the workspace" : ""));
        auto* window = new QWidget(c.inWorkspace ? nullptr : &main, Qt::Dialog);
        window->setObjectName(QString::fromLatin1(c.window));
        window->setWindowTitle(QString::fromUtf8(c.title));
        auto* layout = new QVBoxLayout(window);
        auto* field = new QLineEdit(window);
        auto* lines = new Flex::FlexGrid(window);
        lines->SetRows(3);
        lines->SetCols(3);
        layout->addWidget(field);
        layout->addWidget(lines);
        window->resize(c.size);
        if (c.inWorkspace) main.MdiArea()->addSubWindow(window)->show();
        else window->show();
        QWidget* typedIn = c.inLines ? static_cast<QWidget*>(lines) : field;
        typedIn->setFocus();
        QTest::keyClick(typedIn, Qt::Key_F1);
        ExpectHelpInFront(*typedIn, Bin() + "/Help/" + c.page + ".html");
        if (!c.inWorkspace) {
            window->hide();
            delete window;
            ASSERT_NE(HelpWindow::Current(), nullptr) << "the manual outlives its window";
            EXPECT_TRUE(HelpWindow::Current()->isVisible());
            EXPECT_EQ(HelpWindow::Current()->parentWidget(), nullptr);
        } else {
            delete window->parentWidget();
        }
    }
    delete HelpWindow::Current();
}

}  // namespace
