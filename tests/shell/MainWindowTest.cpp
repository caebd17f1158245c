// The main window: its bars as designed and shaped at load, the update
// rules, caption and status panes, the progress display, the lookups of
// open windows and the closing question.
#include "ShellTestFolder.h"
#include "core/mdlFormPos.h"
#include "core/mdlSysSetting.h"
#include "shell/MainCommandIds.h"
#include "shell/MainMenus.h"
#include "shell/WorkbenchIcons.h"
#include "shell/frmMain.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QCloseEvent>
#include <QApplication>
#include <QDialog>

namespace {

using Bars::CommandBar;
using Bars::Control;

// Captions come back in bar order, so comparing the whole list also catches a moved, missing or
// extra entry.
QStringList Captions(const CommandBar& bar) {
    QStringList out;
    for (int i = 0; i < bar.Count(); ++i) out << bar.At(i)->Caption();
    return out;
}

// The counterpart of Captions() for ids, also in bar order; hidden controls are included, as
// nothing filters on visibility.
QList<int> Ids(const CommandBar& bar) {
    QList<int> out;
    for (int i = 0; i < bar.Count(); ++i) out << bar.At(i)->Id();
    return out;
}

// The state the bars show for the id after an update pass of its bar.
Bars::ControlState Updated(frmMain& w, int id) {
    // The search covers all bars, so a test needs no knowledge of where the control sits. An
    // unknown id is reported as a failure and yields a default state, which keeps the test from
    // following a null pointer.
    Control* c = w.CmdBars().FindControl(id);
    EXPECT_NE(c, nullptr) << id;
    if (!c) return {};
    // The pass runs over the whole bar that holds the control, so its neighbours are updated too.
    w.CmdBars().UpdateControls(c->Parent());
    return c->State();
}

// A child window that refuses to close until it is allowed to.
class StubbornChild : public QWidget {
public:
    bool allowClose = false;
protected:
    // An ignored close event makes QWidget::close() return false and leaves the window open. The
    // main window's closing has to cope with that answer.
    void closeEvent(QCloseEvent* e) override { allowClose ? e->accept() : e->ignore(); }
};

class MainWindowTest : public ShellTestFolder {};

TEST_F(MainWindowTest, MenusCarryTheDesignedIdsAndCaptionsAfterLoad) {
    // Constructing the window is enough to build and shape the bars; it is never shown in this
    // test.
    frmMain w;
    CommandBar* menu = w.CmdBars().Bar(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Captions(*menu), QStringList({"文件(&F)", "编辑(&E)", "视图(&V)", "工具(&T)", "窗口(&W)", "帮助(&H)"}));

    const struct {
        int id;
        const char* caption;
    } entries[] = {
        {ID_FILE_CONVERTUSER, "切换用户"}, {ID_FILE_USERSET, "用户设置"},   {ID_FILE_SAFESET, "密码修改"},
        {ID_FILE_IMPORT, "导入数据"},      {ID_FILE_EXPORT, "导出数据"},    {ID_FILE_BACKUP, "备份数据"},
        {ID_FILE_RESTORE, "恢复数据"},     {ID_FILE_COMPACT, "压缩数据"},   {ID_FILE_DBUPDATE, "数据库升级"},
        {ID_FILE_CLEAR, "清空数据"},       {ID_FILE_CLOSE, "退出(&C)"},     {ID_EDIT_CUT, "剪切"},
        {ID_EDIT_COPY, "复制(&C)"},        {ID_EDIT_PASTE, "粘贴(P)"},      {ID_EDIT_SELECTALL, "全选"},
        {ID_BOOKMARK, "书签"},             {ID_BOOKMARK_SET, "设置书签"},   {ID_BOOKMARK_PRE, "上一书签"},
        {ID_BOOKMARK_NEXT, "下一书签"},    {ID_BOOKMARK_CLEARALL, "清除所有书签"},
        {XTP_ID_TOOLBARLIST, "标准"},      {ID_VIEW_STATUS_BAR, "状态条"},  {ID_OBJECT_SHOWHIDECOL, "显示隐藏列"},
        {ID_OBJECT_SHOWDETAIL, "显示隐藏属性"}, {ID_VIEW_TOOLBARICON, "工具条图标"},
        {ID_VIEW_SHOWBIGICON, "显示大图标"}, {ID_VIEW_SHOWICONMIDDLE, "显示中等图标"},
        {ID_VIEW_SHOWICONSMALLL, "显示小图标"}, {ID_VIEW_SKIN, "界面方案"}, {ID_TOOL_CALC, "计算器"},
        {ID_TOOL_NOTEPAD, "记事本"},       {ID_TOOL_QUERYTIME, "万年历"},   {ID_TOOL_CORPSET, "公司信息"},
        {ID_TOOL_SETTING, "系统选项"},     {ID_WINDOW_CASCADE, "层叠(&C)"}, {ID_WINDOW_TILE_HORZ, "平铺"},
        {ID_WINDOW_ARRANGE, "排列图标"},   {ID_HELP_MANUAL, "软件操作手册"},    {ID_HELP_SENDEMAIL, "给我Email"},
        {ID_HELP_SHOWWEB, "访问主页"},     {ID_HELP_UPDATEONLINE, "在线更新"}, {ID_HELP_ADVERTISE, "查看公告"},
        {ID_APP_ABOUT, "关于"},
    };
    // Find() is called on the menu bar but reaches entries inside its popups: the bar itself has
    // only the six captions checked above. The null check is an ASSERT because the next line
    // dereferences the control.
    for (const auto& e : entries) {
        const Control* c = menu->Find(e.id);
        ASSERT_NE(c, nullptr) << e.id;
        EXPECT_EQ(c->Caption(), QString::fromUtf8(e.caption)) << e.id;
    }
    EXPECT_TRUE(menu->Find(ID_FILE_IMPORT)->BeginGroup());
    EXPECT_TRUE(menu->Find(ID_FILE_CLOSE)->BeginGroup());
    EXPECT_FALSE(menu->Find(ID_FILE_EXPORT)->BeginGroup());
    // The key name follows a tab in the action's text only. Caption() for the same entry is plain
    // "复制(&C)", as the table above expects.
    EXPECT_TRUE(menu->Find(ID_EDIT_COPY)->Action()->text().endsWith(QStringLiteral("\tCtrl+C")));
    EXPECT_TRUE(menu->Find(ID_EDIT_COPY)->Action()->shortcut().isEmpty()) << "the text binds no key";
    // The keys the bill window and the main window bind are named beside
    // their entries; the text binds none, so each key still reaches the
    // window that binds it.
    const std::pair<int, const char*> keys[] = {{ID_BILL_ADD, "新增单据\tCtrl+N"}, {ID_BILL_SAVE, "保存单据\tCtrl+S"},
                                                {ID_BILL_AUDIT, "审核单据\tF12"},    {ID_BILL_PREVIEW, "打印预览\tF10"},
                                                {ID_EDIT_SELECTALL, "全选\tCtrl+A"}, {ID_HELP_MANUAL, "软件操作手册\tF1"}};
    for (const auto& [id, text] : keys) {
        EXPECT_EQ(menu->Find(id)->Action()->text(), QString::fromUtf8(text)) << id;
        EXPECT_TRUE(menu->Find(id)->Action()->shortcut().isEmpty()) << id;
    }
    // 打开帐套 opens another set after the shop's closes; 切换用户 follows it in its group.
    EXPECT_TRUE(menu->Find(ID_FILE_OPEN)->BeginGroup());
    EXPECT_FALSE(menu->Find(ID_FILE_CONVERTUSER)->BeginGroup());

    // The group popup and the four query tools are gone after load.
    for (int id : {ID_ADDRESS, ID_GROUP_ADD, ID_GROUP_RENAME, ID_TOOL_QUERYIP, ID_TOOL_QUERYMOBILE,
                   ID_TOOL_QUERYPOSTCODE, ID_TOOL_QUERYIDCARD})
        EXPECT_EQ(menu->Find(id), nullptr) << id;
    // These five entries are the fixed part of the tools popup. Other tests skip them with mid(5)
    // to look at what load appends after them.
    EXPECT_EQ(Ids(*menu->Find(ID_TOOL)->Bar()),
              QList<int>({ID_TOOL_CALC, ID_TOOL_NOTEPAD, ID_TOOL_QUERYTIME, ID_TOOL_CORPSET, ID_TOOL_SETTING}));
}

TEST_F(MainWindowTest, ToolbarIsTheSecondBarAsDesigned) {
    frmMain w;
    CommandBar* bar = w.CmdBars().Bar(1);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->BarId(), IDR_STANDARD);
    EXPECT_EQ(bar->Title(), QStringLiteral("标准"));
    // Ids are compared as numbers and in order, so a changed constant or a moved button fails
    // here. The first four match the captions checked next: 57635 is 剪切 and 57603 is 保存.
    EXPECT_EQ(Ids(*bar), QList<int>({57635, 57634, 57637, 57603, 1041, 1042, 1069, 1066, 1067, 1068, 1094, 1077,
                                     1029, 1021, 57664}));
    EXPECT_EQ(Captions(*bar).mid(0, 4), QStringList({"剪切", "复制", "粘贴", "保存(&S)"}));
    EXPECT_EQ(bar->Find(ID_FILE_EXPORTEXCEL)->Caption(), QStringLiteral("导出到Excel"));
    EXPECT_TRUE(bar->Find(ID_FILE_EXPORTEXCEL)->BeginGroup());
    EXPECT_EQ(bar->IconSize(), 32) << "large icons at load";
    // Visible() is read without an update pass, so the button must already be hidden when load
    // ends.
    EXPECT_FALSE(bar->Find(ID_FILE_SAVE)->Visible()) << "hidden from the start";
    EXPECT_TRUE(bar->Find(ID_FILE_EXPORTEXCEL)->Visible());
    // The bar's widget is a child of the window and carries the bar's name as its object name,
    // which is how findChild reaches it.
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("IDR_STANDARD")), bar->Widget());
}

TEST_F(MainWindowTest, ExternalProgramsKeepTheNumberOfTheirKey) {
    // The list must be filled before the window is built, because load turns it into menu entries.
    // A slot holds a path and a caption separated by a bar. The second slot is empty, the fourth
    // has no separator and the fifth has an empty caption, so these three give no entry.
    gExternExe = {QStringLiteral("/opt/a/run|进货助手"), QString(), QStringLiteral("/opt/c/run|盘点助手"),
                  QStringLiteral("/opt/d/run"), QStringLiteral("/opt/e/run|")};
    frmMain w;
    const CommandBar& tools = *w.CmdBars().FindControl(ID_TOOL)->Bar();
    // The id comes from the slot and not from the count of entries shown: slot 0 gives 1651 and
    // slot 2 gives 1653. The skipped slot leaves a gap at 1652, so the later program keeps its
    // number.
    EXPECT_EQ(Ids(tools).mid(5), QList<int>({1651, 1653}));
    EXPECT_EQ(tools.Find(1651)->Caption(), QStringLiteral("进货助手"));
    EXPECT_EQ(tools.Find(1653)->Caption(), QStringLiteral("盘点助手"));
    EXPECT_EQ(tools.Find(ID_TOOL_LANSWITCH), nullptr) << "no language entries without LanDebug";
}

TEST_F(MainWindowTest, LanguageEntriesFollowTheSwitches) {
    // Set before construction, since the language entries are added during load.
    gLanDebug = 1;
    frmMain w;
    const CommandBar& tools = *w.CmdBars().FindControl(ID_TOOL)->Bar();
    EXPECT_EQ(Ids(tools).mid(5), QList<int>({ID_TOOL_LANEDIT, ID_TOOL_LANSWITCH}));
    EXPECT_EQ(tools.Find(ID_TOOL_LANEDIT)->Caption(), QStringLiteral("语言翻译"));
    EXPECT_EQ(tools.Find(ID_TOOL_LANSWITCH)->Caption(), QStringLiteral("切换为中英文"));
    // The caption set at load names both languages. An update pass replaces it according to
    // gLanKind, read at that moment: 1 offers 中文 and 0 offers 英文.
    gLanKind = 1;
    EXPECT_EQ(Updated(w, ID_TOOL_LANSWITCH).caption, QStringLiteral("切换为中文"));
    gLanKind = 0;
    EXPECT_EQ(Updated(w, ID_TOOL_LANSWITCH).caption, QStringLiteral("切换为英文"));
}

TEST_F(MainWindowTest, InitMenuThemeStopsWhenTheGroupPopupIsMissing) {
    gLanDebug = 1;
    frmMain w;
    // The count is 7 here, the five fixed entries plus the two language entries. A second run that
    // did not stop early would append the language entries again.
    const int before = w.CmdBars().FindControl(ID_TOOL)->Bar()->Count();
    w.InitMenuTheme(w.CmdBars());  // a second run finds no group popup
    EXPECT_EQ(w.CmdBars().FindControl(ID_TOOL)->Bar()->Count(), before);
}

// The rules work only on the state and context handed to them, so no window or fixture is needed
// here.
TEST(MainUpdateRules, HideAndRecaptionButNeverDisable) {
    using mdlMainMenus::ApplyUpdateRule;
    using mdlMainMenus::UpdateContext;
    // Applies one rule to an enabled, unchecked, visible control with the caption "x". Starting
    // visible means that a hidden result can only come from the rule. The two checks inside run
    // for each id and case passed through, so a rule that disabled or checked a control would fail
    // at once.
    const auto after = [](int id, const UpdateContext& ctx) {
        Bars::ControlState s{true, false, true, QStringLiteral("x")};
        ApplyUpdateRule(id, s, ctx);
        EXPECT_TRUE(s.enabled) << id;
        EXPECT_FALSE(s.checked) << id;
        return s;
    };
    const UpdateContext plain;
    for (int id : {1023, 1028, 1030, 1065, 1075, 1076, 1104, 1160, 57603})
        EXPECT_FALSE(after(id, plain).visible) << id;
    for (int id : {1186, 1064, 57664, 1029, 1651})
        EXPECT_TRUE(after(id, plain).visible) << id;

    // Each case sets one field and leaves the others at their defaults, so the result hangs on
    // that field alone. For 1656 the values 13 and 15 show the control while the neighbouring 16
    // hides it, which rules out a plain "from 13 up" test.
    const struct {
        int id;
        UpdateContext ctx;
        bool visible;
    } cases[] = {
        {1078, {.hasActiveChild = false}, false}, {1078, {.hasActiveChild = true}, true},
        {1188, {.dbType = 0}, true},              {1188, {.dbType = 1}, false},
        {1193, {.showDebug = 0}, false},          {1193, {.showDebug = 1}, true},
        {1656, {.softId = 59}, false},            {1656, {.softId = 13}, true},
        {1656, {.softId = 15}, true},             {1656, {.softId = 16}, false},
    };
    // Both contexts of a pair share one id, so a failure message naming the id leaves two or more
    // rows to look at.
    for (const auto& c : cases) EXPECT_EQ(after(c.id, c.ctx).visible, c.visible) << c.id;
    EXPECT_EQ(after(1186, plain).caption, QStringLiteral("x"));
}

TEST_F(MainWindowTest, ChangeUserShowsOnlyWithAnActiveChildAndCompactOnlyForFiles) {
    frmMain w;
    // No child window is open yet, which is what hides the command; the same query after
    // ShowChild() finds it visible.
    EXPECT_FALSE(Updated(w, ID_FILE_CONVERTUSER).visible);
    EXPECT_TRUE(Updated(w, ID_FILE_COMPACT).visible);
    EXPECT_FALSE(Updated(w, ID_FILE_IMPORT).visible);
    EXPECT_FALSE(Updated(w, ID_BOOKMARK).visible);
    EXPECT_FALSE(Updated(w, ID_FILE_SAVE).visible) << "the toolbar hides 保存";

    auto* child = new QWidget;
    w.ShowChild(child);
    EXPECT_TRUE(Updated(w, ID_FILE_CONVERTUSER).visible);
    // The engine type changes while the window is open, so the rule has to read it at each update
    // pass and not just at load.
    gDBType = 1;
    EXPECT_FALSE(Updated(w, ID_FILE_COMPACT).visible);
}

TEST_F(MainWindowTest, CaptionCarriesTheVersionAndLaterTheAccountSet) {
    // The version must be set before the window is built, as the title is composed there. The last
    // two numbers are joined without a dot: {2, 1, 7} becomes V2.17.
    App::SetVersion({2, 1, 7});
    frmMain w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ostrel图书销售管理V2.17 "));

    DbLink file;
    file.DataSource = QStringLiteral("/data/ostrelData.sys");
    // The name is appended after an underscore, and the blank that ended the first title is gone.
    // A link left at its default type counts as 单机版, and pane 4 then shows the bare data source.
    w.ShowOpenedAccountSet(file, QStringLiteral("演示书店"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ostrel图书销售管理V2.17_演示书店"));
    EXPECT_EQ(w.PaneText(3), QStringLiteral("单机版"));
    EXPECT_EQ(w.PaneText(4), QStringLiteral("/data/ostrelData.sys"));

    DbLink server;
    // With a server engine, pane 3 changes to 网络版 and pane 4 names both server and database, since
    // the address alone would not identify the account set.
    server.DbType = DbEngine::PostgreSQL;
    server.DataSource = QStringLiteral("db.shop:5432");
    server.DatabaseName = QStringLiteral("ostrel_001");
    w.ShowOpenedAccountSet(server, QStringLiteral("总店"));
    EXPECT_EQ(w.PaneText(3), QStringLiteral("网络版"));
    EXPECT_EQ(w.PaneText(4), QStringLiteral("服务器[db.shop:5432] 数据库[ostrel_001]"));
}

// A maximised child window puts its window picture into the menu bar's
// corner: the program's own, never the toolkit's logo.
TEST_F(MainWindowTest, TheMenuBarCornerShowsTheProgramsPicture) {
    frmMain w;
    w.show();
    QMdiSubWindow* sub = w.ShowChild(new QWidget);
    sub->showMaximized();
    // Lets the maximised state take effect before the icons are read.
    QCoreApplication::processEvents();
    // QIcon has no equality operator; equal cache keys show that both icons are copies of the same
    // one.
    EXPECT_EQ(sub->windowIcon().cacheKey(), WorkbenchIcons::Program().cacheKey());
    EXPECT_EQ(w.windowIcon().cacheKey(), WorkbenchIcons::Program().cacheKey());
}

TEST_F(MainWindowTest, StatusPanesAtLoad) {
    // Both values go into the text of pane 2 during load, so they must be set before the window
    // exists.
    gTelePhone = QStringLiteral("0571-1234567");
    gQQ = QStringLiteral("800800");
    frmMain w;
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("sbStatusBar")), w.statusBar());
    const QStringList expected = {"就绪...", "技术支持电话：0571-1234567 QQ:800800", "", "", "当前用户：", "NUM", "SCRL"};
    // Panes are numbered from 1 and the list from 0, hence the i - 1.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(w.PaneText(i), expected.at(i - 1)) << i;
    w.ShowCurrentUser(QStringLiteral("Admin"));
    EXPECT_EQ(w.PaneText(5), QStringLiteral("当前用户：Admin"));
}

TEST_F(MainWindowTest, ProgressDisplay) {
    frmMain w;
    auto* bar = w.findChild<QProgressBar*>(QStringLiteral("pgbProgress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(w.ProgressShown());

    w.SetProgressOn(QStringLiteral("正在导入..."));
    EXPECT_TRUE(w.ProgressShown());
    // The main window is never shown here, so isVisible() would be false for the bar in any case.
    // isVisibleTo() asks whether it would appear once its window did.
    EXPECT_TRUE(bar->isVisibleTo(&w));
    EXPECT_EQ(w.PaneText(1), QStringLiteral("正在导入..."));
    EXPECT_EQ(w.GetProgressValue(), 0);
    // Steps add up until the upper limit: 30, 60, 90, and then 120 is cut to 100.
    for (int expected : {30, 60, 90, 100}) {
        w.SetProgressStep(30);
        EXPECT_EQ(w.GetProgressValue(), expected);
    }
    w.SetProgressValue(150);
    EXPECT_EQ(w.GetProgressValue(), 100);
    // A negative value is ignored, not cut to 0, so the 40 set just before remains. The same holds
    // for a negative step below: 40 - 50 would fall under 0, and the value stays at 40.
    w.SetProgressValue(40);
    w.SetProgressValue(-1);
    EXPECT_EQ(w.GetProgressValue(), 40);
    w.SetProgressStep(-50);
    EXPECT_EQ(w.GetProgressValue(), 40);

    // The text passed when switching off does not reach pane 1, which ends up empty.
    w.SetProgressOff(QStringLiteral("不显示"));
    EXPECT_FALSE(w.ProgressShown());
    EXPECT_FALSE(bar->isVisibleTo(&w));
    EXPECT_EQ(w.PaneText(1), QString());

    // A second start restarts at 0, whatever came before.
    w.SetProgressOn(QStringLiteral("再次"));
    EXPECT_EQ(w.GetProgressValue(), 0);
    EXPECT_TRUE(w.ProgressShown());
}

TEST_F(MainWindowTest, LookupsOfOpenWindows) {
    frmMain w;
    EXPECT_EQ(w.GetActiveDoc(), nullptr);
    auto* doc = new QWidget;
    // The lookups go by object name. GetActiveDoc() returns the active child only if it bears this
    // name, so the name has to be set before the first query.
    doc->setObjectName(QStringLiteral("frmDocument"));
    w.ShowChild(doc);
    EXPECT_EQ(w.GetActiveDoc(), doc);

    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("dlgCustomer"));
    w.ShowChild(list);
    EXPECT_EQ(w.GetActiveDoc(), nullptr) << "another child is active";
    EXPECT_EQ(w.GetActiveFormByName(QStringLiteral("frmDocument")), doc);

    // The dialog is never shown and is not an MDI child; being owned by the main window is enough
    // for the lookup to find it.
    QDialog settings(&w);
    settings.setObjectName(QStringLiteral("dlgSysSet"));
    EXPECT_EQ(w.GetActiveFormByName(QStringLiteral("dlgSysSet")), &settings);
    EXPECT_EQ(w.GetActiveFormByName(QStringLiteral("dlgsysset")), nullptr) << "names are compared exactly";
    EXPECT_EQ(w.GetActiveFormByName(QStringLiteral("frmMain")), &w);

    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching a dangling pointer.
    QPointer<QWidget> gone = list;
    w.UnloadDlg(QStringLiteral("dlgCustomer"));
    // No event loop is running, so pending deferred deletions are delivered by hand. Without this,
    // a widget queued for deletion would still be alive at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(w.GetActiveFormByName(QStringLiteral("dlgCustomer")), nullptr);
    w.UnloadDlg(QStringLiteral("dlgNothing"));  // nothing loaded: nothing happens
    EXPECT_EQ(w.MdiArea()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, BarsListToolbarsAndChildWindows) {
    frmMain w;
    w.show();
    CommandBar& toolbar = *w.CmdBars().Bar(1);
    EXPECT_TRUE(Updated(w, XTP_ID_TOOLBARLIST).checked);
    // One id serves the toolbar list, and the text passed along says which toolbar is meant.
    // Executing it on a visible toolbar hides it, and the check mark follows after an update pass.
    w.CmdBars().ExecuteId(XTP_ID_TOOLBARLIST, QStringLiteral("标准"));
    EXPECT_FALSE(toolbar.Visible());
    EXPECT_FALSE(Updated(w, XTP_ID_TOOLBARLIST).checked);

    auto* first = new QWidget;
    first->setWindowTitle(QStringLiteral("往来单位"));
    auto* second = new QWidget;
    second->setWindowTitle(QStringLiteral("商品管理"));
    QMdiSubWindow* firstSub = w.ShowChild(first);
    w.ShowChild(second);
    // The window entries are refreshed explicitly before they are read, here and again after the
    // owned windows are opened.
    w.RefreshWindowList();
    const CommandBar& windows = w.CmdBars().FindControl(ID_WINDOW_CASCADE)->Parent();
    // mid(3) skips the fixed cascade, tile and arrange entries. The labels count from 1 while the
    // ids count from XTP_ID_WINDOWLIST + 0, so "&2 商品管理" has the id + 1. It is the one checked
    // because it was shown last.
    EXPECT_EQ(Captions(windows).mid(3), QStringList({"&1 往来单位", "&2 商品管理"}));
    EXPECT_TRUE(windows.Find(XTP_ID_WINDOWLIST + 1)->Checked());
    w.CmdBars().ExecuteId(XTP_ID_WINDOWLIST, {});
    EXPECT_EQ(w.MdiArea()->currentSubWindow(), firstSub);

    // The windows of their own it owns (a bill, the report window) follow;
    // a modal one (a message) and a hidden one are not listed.
    QDialog bill(&w);
    bill.setWindowTitle(QStringLiteral("销售出库单"));
    bill.show();
    QWidget report(&w, Qt::Dialog);
    report.setWindowTitle(QStringLiteral("报表统计"));
    report.show();
    QDialog question(&w);
    // Modality must be set before show() to take effect; it is what keeps this visible window out
    // of the list.
    question.setModal(true);
    question.show();
    QDialog hidden(&w);
    w.RefreshWindowList();
    EXPECT_EQ(Captions(windows).mid(3), QStringList({"&1 往来单位", "&2 商品管理", "&3 销售出库单", "&4 报表统计"}));
    // Offset 3 is the fourth entry, the report. MDI children and owned windows share one
    // numbering, so the command has to activate either kind.
    w.CmdBars().ExecuteId(XTP_ID_WINDOWLIST + 3, {});
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &report);
}

TEST_F(MainWindowTest, CommandsTheFrameDoesNotHandleGoToTheInstalledHandler) {
    frmMain w;
    QList<int> seen;
    // The frame carries out the toolbar list command itself, so only the other id arrives here.
    w.SetCommandHandler([&seen](int id, const QString&) { seen << id; });
    w.CmdBars().ExecuteId(ID_APP_ABOUT, QStringLiteral("关于"));
    w.CmdBars().ExecuteId(XTP_ID_TOOLBARLIST, QStringLiteral("标准"));
    EXPECT_EQ(seen, QList<int>({ID_APP_ABOUT}));

    int opened = 0;
    w.OpenFile();  // nothing installed: nothing happens
    w.SetOpenFileHandler([&opened] { ++opened; });
    w.OpenFile();
    EXPECT_EQ(opened, 1);
}

TEST_F(MainWindowTest, ToolbarIconSizeCodes) {
    frmMain w;
    // Code 5 has no size of its own and falls back to 32 pixels, yet gShowIconSize keeps the 5 as
    // it was given. The stored code and the size in use can therefore differ.
    const struct {
        int code, pixels;
    } cases[] = {{0, 16}, {1, 24}, {2, 32}, {5, 32}};
    for (const auto& c : cases) {
        w.InitToolBarTherme(w.CmdBars(), c.code);
        EXPECT_EQ(w.CmdBars().Bar(1)->IconSize(), c.pixels) << c.code;
        EXPECT_EQ(gShowIconSize, c.code);
    }
}

TEST_F(MainWindowTest, CancelAtTheQuestionKeepsEverythingOpen) {
    frmMain w;
    w.show();
    auto* child = new QWidget;
    w.ShowChild(child);
    // The answer has to be queued before close(), which asks its question during the call.
    prompts.ThenButton(Ui::Answer::Cancel);
    // Cancel must stop the closing before anything is touched: close() reports false, the exit
    // flag stays clear and the child remains.
    EXPECT_FALSE(w.close());
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text, QStringLiteral("确定要退出系统吗？"));
    EXPECT_EQ(prompts.Asked()[0].buttons, Ui::Buttons::OkCancel);
    EXPECT_EQ(prompts.Asked()[0].icon, Ui::Icon::Question);
    EXPECT_FALSE(gAppExiting);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.MdiArea()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, OkClosesEveryWindowAndSavesThePlacement) {
    {
        // The inner block destroys the first window, so the second one below starts from what was
        // saved and not from shared state.
        frmMain w;
        EXPECT_TRUE(w.windowState().testFlag(Qt::WindowMaximized)) << "maximised when nothing is saved";
        // Leaving the maximised state comes first; the 800 by 600 set next is then the normal
        // geometry that the saved placement must bring back.
        w.setWindowState(Qt::WindowNoState);
        w.setGeometry(40, 60, 800, 600);
        w.show();
        w.ShowChild(new QWidget);
        QDialog tool(&w);
        tool.show();
        prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(gAppExiting);
        EXPECT_FALSE(tool.isVisible());
        // A closed child may be gone from the area or merely hidden; both count as closed.
        EXPECT_TRUE(w.MdiArea()->subWindowList().isEmpty() ||
                    !w.MdiArea()->subWindowList().first()->isVisible());
    }
    frmMain again;
    EXPECT_FALSE(again.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(again.size(), QSize(800, 600));
}

// The placement as the running program keeps it: in RegPostion of the
// system database, where the first start finds no row.
class MainWindowPlacementTest : public ShellTestFolder, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ShellTestFolder::SetUp();
        // The database and its table must exist before SetPosToDB() points the placement code at
        // the link. That code receives an address, so db has to stay alive while windows load or
        // save their placement.
        db = std::make_unique<TestDb::FreshDb>(GetParam());
        ASSERT_TRUE(TestDb::CreatePlacementTable(db->Link()));
        mdlReg::SetPosToDB(&db->Link());
    }
    // Opens a new recordset on each call, so the test sees what is stored at that moment.
    RecordsetPtr Row() {
        return db->Link().OpenRecordset(QStringLiteral("Select * From RegPostion Where Name='frmMain'"));
    }
    std::unique_ptr<TestDb::FreshDb> db;
};

TEST_P(MainWindowPlacementTest, FirstStartOpensMaximisedThenAStoredNormalPlacementIsRestored) {
    {
        frmMain first;
        first.show();
        EXPECT_TRUE(first.windowState().testFlag(Qt::WindowMaximized));
        // The row is read while the window is still open, so showing it for the first time must
        // already have stored the placement; closing is not needed. State 2 goes with the
        // maximised window seen above.
        RecordsetPtr rs = Row();
        ASSERT_TRUE(rs);
        ASSERT_EQ(rs->RecordCount(), 1);
        EXPECT_EQ(rs->Value("State").toInt(), 2);
    }
    // Positions and sizes are stored in twips, so the pixel values are multiplied before they are
    // written. The window must come back at 40, 60 with 800 by 600 pixels. State 0 stands for the
    // normal state.
    constexpr int kTw = mdlReg::kTwipsPerPixel;
    ASSERT_TRUE(db->Link().ExecuteSql(QStringLiteral(
        "Update RegPostion Set State=0, [Left]=%1, [Top]=%2, Width=%3, Height=%4 Where Name='frmMain'")
                                          .arg(40 * kTw).arg(60 * kTw).arg(800 * kTw).arg(600 * kTw)));
    frmMain again;
    again.show();
    // Both flags are tested, as a normal placement must come back neither maximised nor minimised.
    EXPECT_FALSE(again.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    EXPECT_EQ(again.pos(), QPoint(40, 60));
    EXPECT_EQ(again.size(), QSize(800, 600));
}

OSTREL_ON_EVERY_ENGINE(MainWindowPlacementTest);

TEST_F(MainWindowTest, AChildThatRefusesToCloseKeepsTheProgramRunning) {
    frmMain w;
    w.show();
    auto* child = new StubbornChild;
    w.ShowChild(child);
    // The user agrees, but the child still ignores its close event. The whole closing is then
    // called off: close() returns false and gAppExiting must not stay set, or the running program
    // would behave as if it were ending.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(gAppExiting);
    EXPECT_TRUE(w.isVisible());
    child->allowClose = true;
    // The question is asked again at each attempt, so a second answer is needed. Nothing from the
    // failed attempt may block this one.
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(gAppExiting);
}

}  // namespace
