// The workbench page on the shipped system database and the demo book shop:
// the icons, related functions and reports of each page, their stored places,
// the reminders, the clicks that reach the dispatcher, the reach of every
// command, and its picture.
#include "ShellTestFolder.h"
#include "core/mdlSysSetting.h"
#include "platform/commandbars/PopupScript.h"
#include "shell/WindowRequest.h"
#include "shell/WorkbenchIcons.h"
#include "shell/WorkbenchLists.h"
#include "shell/WorkbenchTips.h"
#include "shell/MainCommandIds.h"
#include "shell/MainCommandRoute.h"
#include "shell/frmAbout.h"
#include "shell/WorkbenchTabs.h"
#include "shell/frmDocument.h"
#include "shell/frmMain.h"
#include "shell/frmPlaceholder.h"
#include "shell/mdlNavCommands.h"
#include "support/DrawnPixels.h"
#include "support/TestModals.h"
#include "support/TestDb.h"
#include "users/UserGlobals.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTabWidget>
#include <map>
#include <set>

namespace {

using mdlNav::WindowRequest;

QStringList captions(const QListWidget& list) {
    QStringList out;
    for (int i = 0; i < list.count(); ++i) out << list.item(i)->text();
    return out;
}

void collectIds(const Bars::CommandBar& bar, std::set<int>& ids) {
    for (int i = 0; i < bar.Count(); ++i) {
        const Bars::Control* control = bar.At(i);
        if (control->Id() > 0 && control->Visible()) ids.insert(control->Id());
        if (control->Bar()) collectIds(*control->Bar(), ids);
    }
}

class WorkbenchTest : public ShellTestFolder, public testing::WithParamInterface<int> {
protected:
    TestDb::FreshDb sys{GetParam(), TestDb::SystemData()};
    TestDb::FreshDb shop{GetParam(), TestDb::DemoShopData()};

    void SetUp() override {
        ShellTestFolder::SetUp();
        ASSERT_TRUE(sys->IsOpen() && shop->IsOpen());
        gDbSys = sys.Connect();
        gDbAdo = shop.Connect();
        gUserName = QStringLiteral("Admin");
        gShowHideRpt = 0;
        gPermDict = PermDictionary();
        // The page opens on 固定资产, the tab of the shop's overview page 0.
        mdlReg::SaveRegSetting(QStringLiteral("CurTab"), kOverviewTab);
    }
    static constexpr int kOverviewTab = 5;
    void TearDown() override {
        gDbSys.reset();
        gDbAdo.reset();
        ShellTestFolder::TearDown();
    }

    static WorkbenchList& List(frmDocument& doc, const char* name) {
        return *doc.findChild<WorkbenchList*>(QString::fromLatin1(name));
    }
    static QLabel* Tip(frmDocument& doc, int i) { return doc.findChild<QLabel*>(QStringLiteral("lblTip%1").arg(i)); }
    // The page loaded and maximised in the main window of that size, shown.
    static frmDocument* ShownIn(frmMain& main, const QSize& size) {
        main.resize(size);
        auto* doc = new frmDocument;
        doc->Load();
        main.ShowChild(doc)->showMaximized();
        main.show();
        QCoreApplication::processEvents();
        return doc;
    }
    void Exec(const QString& sql) { ASSERT_TRUE(gDbSys->ExecuteSql(sql)) << gDbSys->LastErrorText().toStdString(); }
};

TEST_P(WorkbenchTest, ShowsTheBookShopFunctionsAndReportsOfItsPage) {
    frmDocument doc;
    doc.Load();
    EXPECT_EQ(doc.windowTitle(), "导航窗口");
    auto* tabs = doc.findChild<QTabWidget*>("TabMain");
    QStringList tabCaptions;
    for (int i = 0; i < tabs->count(); ++i) tabCaptions << tabs->tabText(i);
    EXPECT_EQ(tabCaptions, QStringList({"采购管理", "销售管理", "仓库管理", "生产管理", "现金银行", "固定资产",
                                        "经营分析", "基本资料", "系统维护"}));
    WorkbenchList& nav = List(doc, "lstNav");
    EXPECT_EQ(nav.count(), 15);
    EXPECT_EQ(nav.item(0)->text(), "采购订单");
    EXPECT_TRUE(captions(nav).contains("销售开单"));
    EXPECT_EQ(nav.ItemPos(nav.FindKey("1084K")), QPoint(240, 1380));
    EXPECT_EQ(captions(List(doc, "lstRelFunc")),
              QStringList({"商品资料", "客户资料", "供应商", "员工资料", "收付款方式", "公司信息", "设备档案", "维修计划",
                           "检验计划", "设备出库单"}));
    // The overview lists the top of the report catalogue: its own reports, then the edition's groups.
    EXPECT_EQ(captions(List(doc, "lstRpt")), QStringList({"销售日报", "进货汇总表", "库存余额表", "畅销书排行", "客户往来对账",
                                                          "库存报表", "采购报表", "销售报表", "往来报表", "资金报表", "提醒",
                                                          "设备报表"}));
    // Hidden rows shown: 合同报表, kept for the sets with contracts, too.
    gShowHideRpt = 1;
    mdlSystem::LoadRptList(List(doc, "lstRpt"), 0);
    EXPECT_EQ(List(doc, "lstRpt").count(), 14);
}

// The front desk's page 客房管理 (房态) is there only while the set runs a hotel edition.
TEST_P(WorkbenchTest, TheFrontDeskPageOnlyInAHotelEdition) {
    for (int edition : {0, 21}) {
        SCOPED_TRACE(edition);
        gHotelSoftID = edition;
        frmDocument doc;
        doc.Load();
        auto* tabs = doc.findChild<QTabWidget*>("TabMain");
        QStringList tabCaptions;
        for (int i = 0; i < tabs->count(); ++i) tabCaptions << tabs->tabText(i);
        EXPECT_EQ(tabCaptions.contains(QStringLiteral("客房管理")), edition != 0);
    }
    gHotelSoftID = 0;
}

// On a shop's laptop, in the hotel edition with the most pages, every
// page's tab stands inside its bar, no arrows needed, and its text stays
// whole and legible.
TEST_P(WorkbenchTest, EveryTabStandsInSightOnALaptopScreen) {
    gHotelSoftID = 21;
    frmMain main;
    const frmDocument* doc = ShownIn(main, {1366, 768});
    const auto* tabs = doc->findChild<QTabWidget*>("TabMain");
    const QTabBar* bar = tabs->tabBar();
    ASSERT_GE(bar->count(), 10);
    ASSERT_LT(tabs->height(), 600) << "short enough that the tabs must fit";
    EXPECT_TRUE(tabs->rect().contains(bar->geometry()));
    for (int i = 0; i < bar->count(); ++i) {
        EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << bar->tabText(i).toStdString();
        EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->tabText(i)), bar->tabRect(i).height()) << bar->tabText(i).toStdString();
    }
    EXPECT_GE(bar->font().pointSize(), WorkbenchTabs::kLegibleFloor);
    gHotelSoftID = 0;
}

// Every shipped icon row of both lists shows on its page with a picture,
// 帐套设置 (1199) on 工资管理 among them: no row is dropped for want of one.
TEST_P(WorkbenchTest, EveryShippedIconRowShowsOnItsPage) {
    for (const char* table : {"ListViewPos", "ListRelViewPos"}) {
        std::map<int, QStringList> keysOfPage;
        const RecordsetPtr rs = gDbSys->OpenRecordset(QStringLiteral("Select CurPage, [Key] From ") + table);
        ASSERT_TRUE(rs);
        for (; !rs->IsEOF(); rs->MoveNext()) keysOfPage[rs->Value(0).toInt()] << rs->Value(1).toString();
        ASSERT_GT(keysOfPage.size(), 5u) << table;
        WorkbenchList list(QStringLiteral("lst"));
        list.Tag = QString::fromLatin1(table);
        for (const auto& [page, keys] : keysOfPage) {
            mdlSystem::LoadListViewPos(list, page);
            for (const QString& key : keys) {
                const QListWidgetItem* item = list.FindKey(key);
                EXPECT_TRUE(item && !item->icon().isNull()) << table << " page " << page << " " << key.toStdString();
            }
        }
    }
    WorkbenchList nav(QStringLiteral("lstNav"));
    nav.Tag = QStringLiteral("ListViewPos");
    mdlSystem::LoadListViewPos(nav, 8);
    EXPECT_EQ(captions(nav), QStringList({"帐套设置", "工资表", "月度处理"}));
}

// Each page lists the reports of its own group: 采购管理 the purchase
// reports, 工资管理 none (the group of its number holds the contract
// reports), and none either when hidden reports are shown.
TEST_P(WorkbenchTest, EachPageListsTheReportsOfItsOwnGroup) {
    WorkbenchList reports(QStringLiteral("lstRpt"));
    const struct {
        int page;
        int count;
        const char* first;
    } cases[] = {{1, 9, "进货明细表"}, {2, 16, "销售明细表"}, {3, 18, "仓库库存一览"}, {5, 2, "收付款明细表"},
                 {8, 0, ""},         {7, 0, ""},           {107, 0, ""},         {109, 0, ""}};
    for (int shown : {0, 1}) {
        gShowHideRpt = shown;
        for (const auto& c : cases) {
            mdlSystem::LoadRptList(reports, c.page);
            const QStringList names = captions(reports);
            if (c.page == 8) {
                EXPECT_TRUE(names.isEmpty()) << names.join(u',').toStdString();
                continue;
            }
            if (shown == 0) EXPECT_EQ(names.size(), c.count) << c.page;
            EXPECT_EQ(names.value(0), QString::fromUtf8(c.first)) << c.page;
            EXPECT_FALSE(names.contains(QStringLiteral("合同收付款计划"))) << c.page;
        }
    }
    gShowHideRpt = 0;
    // A page whose group the report tree hides lists nothing of it.
    Exec("Update AnlyList Set IsHide=1 Where ID=5");
    mdlSystem::LoadRptList(reports, 5);
    EXPECT_EQ(reports.count(), 0);
}

// Each tab shows its own group's functions.
TEST_P(WorkbenchTest, EachTabShowsTheFunctionsOfItsGroup) {
    frmDocument doc;
    doc.Load();
    auto* tabs = doc.findChild<QTabWidget*>("TabMain");
    const struct {
        int tab;
        const char* has;
        const char* hasNot;
    } cases[] = {{0, "1609K", "1084K"}, {1, "1404K", "1221K"}, {2, "1607K", "1083K"}, {3, "1092K", "1063K"},
                 {4, "1268K", "1382K"}, {6, "1237K", "1221K"}, {7, "1500K", "1084K"}, {8, "1249K", "1221K"}};
    for (const auto& c : cases) {
        tabs->setCurrentIndex(c.tab);
        const WorkbenchList& nav = List(doc, "lstNav");
        EXPECT_NE(nav.FindKey(c.has), nullptr) << c.tab;
        EXPECT_EQ(nav.FindKey(c.hasNot), nullptr) << c.tab;
        EXPECT_FALSE(nav.FindKey(c.has)->icon().isNull()) << c.tab;
    }
}

// On every page the icons keep apart and each label fits under its icon
// (wrapped, never cut), so that "仓库变动类型" and "商品资料" do not run together.
TEST_P(WorkbenchTest, IconsOfEveryPageKeepApartAndShowTheirWholeLabels) {
    frmDocument doc;
    doc.resize(1180, 600);
    doc.Load();
    doc.show();
    auto* tabs = doc.findChild<QTabWidget*>("TabMain");
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        QCoreApplication::processEvents();
        for (const char* name : {"lstNav", "lstRelFunc"}) {
            WorkbenchList& list = List(doc, name);
            const QFontMetrics metrics(list.font());
            for (int i = 0; i < list.count(); ++i) {
                const QRect cell = list.visualItemRect(list.item(i));
                for (int j = i + 1; j < list.count(); ++j)
                    EXPECT_FALSE(cell.intersects(list.visualItemRect(list.item(j))))
                        << tabs->tabText(t).toStdString() << ": " << list.item(i)->text().toStdString() << " / "
                        << list.item(j)->text().toStdString();
                const QRect text = metrics.boundingRect(QRect(0, 0, list.gridSize().width(), 1000),
                                                        Qt::TextWordWrap | Qt::AlignHCenter, list.item(i)->text());
                EXPECT_LE(text.height() + list.iconSize().height(), list.gridSize().height())
                    << list.item(i)->text().toStdString();
                EXPECT_LE(text.width(), list.gridSize().width()) << list.item(i)->text().toStdString();
            }
        }
    }
}

// A failed save of the places keeps every stored row of the page.
TEST_P(WorkbenchTest, SavingPlacesIsAllOrNothing) {
    Exec("Create Unique Index ux_list_view On ListViewPos (CurPage, [Key])");
    WorkbenchList nav(QStringLiteral("lstNav"));
    nav.Tag = QStringLiteral("ListViewPos");
    mdlSystem::LoadListViewPos(nav, 0);
    ASSERT_EQ(nav.count(), 15);
    nav.SetItemPos(nav.FindKey("1221K"), QPoint(6000, 6000));
    QListWidgetItem* other = nav.item(nav.item(0) == nav.FindKey("1221K") ? 1 : 0);
    const QVariant ownKey = other->data(Qt::UserRole);
    other->setData(Qt::UserRole, QStringLiteral("1221K"));  // two icons of one key
    EXPECT_FALSE(mdlSystem::SaveListViewPos(nav, 0).isEmpty());
    WorkbenchList again(QStringLiteral("lstNav"));
    again.Tag = QStringLiteral("ListViewPos");
    mdlSystem::LoadListViewPos(again, 0);
    EXPECT_EQ(again.count(), 15);
    EXPECT_EQ(again.ItemPos(again.FindKey("1221K")), QPoint(240, 120));
    other->setData(Qt::UserRole, ownKey);
    EXPECT_EQ(mdlSystem::SaveListViewPos(nav, 0), QString());
    mdlSystem::LoadListViewPos(again, 0);
    EXPECT_EQ(again.ItemPos(again.FindKey("1221K")), QPoint(6000, 6000));
}

TEST_P(WorkbenchTest, RemindersCountOnTheAccountSetAndOpenTheirCommand) {
    frmDocument doc;
    doc.Load();
    ASSERT_TRUE(Tip(doc, 2)->isVisibleTo(&doc));
    EXPECT_EQ(Tip(doc, 2)->text(), "操作员[3]");  // the administrator and the counter clerk of the demo shop, and their folder
    EXPECT_EQ(Tip(doc, 0)->text(), "今日登录次数[0]");
    EXPECT_FALSE(Tip(doc, 4)->isVisibleTo(&doc));

    QList<WindowRequest> opened;
    mdlNav::WindowOpenerScope scope([&opened](const WindowRequest& r) { opened << r; });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Tip(doc, 2), &press);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].window, "dlgPerm");

    // A reminder whose query fails says so; one of another edition is not read.
    Exec("Insert Into SysInitInfo (ID, IsTip, TypeID, Caption, SqlQuery, MsgID) Values (8, 1, 59, '坏', 'Select x From Nowhere', 1243)");
    Exec("Insert Into SysInitInfo (ID, IsTip, TypeID, Caption, SqlQuery, MsgID) Values (9, 1, 60, '别的版本', 'Select 1', 1243)");
    prompts.ThenButton(Ui::Answer::Ok);
    doc.LoadInfo();
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"系统设置错误，详细信息：Select x From Nowhere"});
    EXPECT_EQ(Tip(doc, 4)->text(), "坏[]");
    EXPECT_FALSE(Tip(doc, 5)->isVisibleTo(&doc));

    // A hidden panel runs no queries: no message this time.
    doc.findChild<QWidget*>("FrameTip")->hide();
    doc.LoadInfo();
    EXPECT_EQ(prompts.AskedTexts().size(), 1);
    EXPECT_FALSE(Tip(doc, 0)->isVisibleTo(&doc));
}

TEST_P(WorkbenchTest, IconClicksReachTheDispatcherOutsideDragMode) {
    frmDocument doc;
    doc.Load();
    QList<WindowRequest> opened;
    mdlNav::WindowOpenerScope scope([&opened](const WindowRequest& r) { opened << r; });
    WorkbenchList& nav = List(doc, "lstNav");
    emit nav.itemClicked(nav.FindKey("1084K"));
    WorkbenchList& rel = List(doc, "lstRelFunc");
    emit rel.itemClicked(rel.FindKey("1243K"));
    doc.SetDragMode(true);
    emit nav.itemClicked(nav.FindKey("1221K"));
    WorkbenchList& reports = List(doc, "lstRpt");
    emit reports.itemClicked(reports.item(0));
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened[0].Arg("Init", 1), 41);
    EXPECT_EQ(opened[1].window, "dlgCustomer");
    EXPECT_EQ(opened[1].Arg("SetSqlCont"), "");
    EXPECT_EQ(opened[2].calls[0].args, QVariantList({901, true}));
}

TEST_P(WorkbenchTest, TheIconMenuSwitchesDragModeAndShowsItsState) {
    frmDocument doc;
    doc.Load();
    WorkbenchList& nav = List(doc, "lstNav");
    Bars::PopupScript menus;
    menus.Choose(3).Choose(3);
    emit nav.customContextMenuRequested(QPoint(5, 5));
    EXPECT_TRUE(doc.DragMode());
    EXPECT_TRUE(nav.DragMode());
    emit nav.customContextMenuRequested(QPoint(5, 5));
    EXPECT_FALSE(doc.DragMode());
    ASSERT_EQ(menus.Shown().size(), 2u);
    EXPECT_EQ(menus.Shown()[0][0].caption, "设置为拖动模式");
    EXPECT_FALSE(menus.Shown()[0][0].checked);
    EXPECT_TRUE(menus.Shown()[1][0].checked);
}

TEST_P(WorkbenchTest, PlacesMovedInDragModeAreKeptByTheNextPageSwitch) {
    {
        frmDocument doc;
        doc.Load();
        WorkbenchList& nav = List(doc, "lstNav");
        doc.SetDragMode(true);
        nav.SetItemPos(nav.FindKey("1221K"), QPoint(3000, 2400));
        auto* tabs = doc.findChild<QTabWidget*>("TabMain");
        tabs->setCurrentIndex(1);  // saves page 0
        tabs->setCurrentIndex(kOverviewTab);
        EXPECT_EQ(nav.ItemPos(nav.FindKey("1221K")), QPoint(3000, 2400));
        EXPECT_EQ(nav.count(), 15);
    }
    frmDocument again;
    again.Load();
    EXPECT_EQ(List(again, "lstNav").ItemPos(List(again, "lstNav").FindKey("1221K")), QPoint(3000, 2400));

    // The two icons of 1703 go when 1703 is there; the related functions keep them.
    Exec("Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 16, '1703K', '甲', 0, 0)");
    Exec("Insert Into ListViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 17, '1704K', '乙', 0, 0)");
    Exec("Insert Into ListRelViewPos (CurPage, [No], [Key], Name, [Left], [Top]) Values (0, 7, '1704K', '乙', 0, 0)");
    frmDocument third;
    third.Load();
    EXPECT_FALSE(List(third, "lstNav").FindKey("1704K"));
    EXPECT_TRUE(List(third, "lstRelFunc").FindKey("1704K"));
}

TEST_P(WorkbenchTest, ClosesOnlyWhenTheProgramOrTheSystemClosesIt) {
    frmMain main;
    auto* doc = new frmDocument;
    doc->Load();
    QMdiSubWindow* sub = main.ShowChild(doc);
    QPointer<QMdiSubWindow> watch(sub);
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(sub->close());
    EXPECT_EQ(prompts.AskedTexts(), QStringList{"主窗体还未关闭，工作台不能关闭!"});
    doc->CloseBySystem();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
}

TEST_P(WorkbenchTest, PictureOfTheWorkbenchOnTheDemoShop) {
    frmMain main;
    const frmDocument* doc = ShownIn(main, {1200, 800});
    const QImage shot = main.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/frmDocument-%1.png").arg(TestDb::EngineName(GetParam()))));
    // The page is not blank: the banner's colour is there.
    EXPECT_NE(shot.pixelColor(doc->mapTo(&main, QPoint(20, 20))), shot.pixelColor(QPoint(2, shot.height() - 2)));
}

// The about box from the help menu's command, over the main window.
TEST_P(WorkbenchTest, PictureOfTheAboutBox) {
    frmMain main;
    main.show();
    QImage shot;
    QString version;
    TestModals modals;
    modals.On<frmAbout>([&](frmAbout& box) {
        version = box.findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
        shot = box.grab().toImage();
        box.reject();
    });
    mdlNav::RouteMainCommand(main, ID_APP_ABOUT);
    EXPECT_TRUE(version.startsWith(QStringLiteral("版本：3.7.2"))) << version.toStdString();
    ASSERT_FALSE(shot.isNull());
    shot.save(QDir::temp().filePath(QStringLiteral("ostrel-frmAbout.png")));
    EXPECT_GT(DrawnPixels(shot), 1000);
}

// A report the program does not have yet opens the placeholder, which says so.
TEST_P(WorkbenchTest, PictureOfThePlaceholderOfAReport) {
    frmMain main;
    main.resize(1000, 700);
    main.show();
    mdlNav::WinCmdMsg(1237);
    frmPlaceholder* placeholder = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frmPlaceholder*>(w); p && p->isVisible()) placeholder = p;
    ASSERT_NE(placeholder, nullptr);
    const QString info = placeholder->findChild<QLabel*>(QStringLiteral("lblInfo"))->text();
    EXPECT_TRUE(info.contains(QStringLiteral("本版本不包含")));
    EXPECT_TRUE(info.contains(QStringLiteral("「采购分析」将按供应商、图书和期间汇总进货的数量与金额。"))) << info.toStdString();
    // Its own size inside the main window's work area, not the frame's whole.
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.WorkArea().contains(placeholder->frameGeometry()));
    EXPECT_LT(placeholder->width(), main.WorkArea().width());
    QCoreApplication::processEvents();
    const QImage shot = placeholder->grab().toImage();
    shot.save(QDir::temp().filePath(QStringLiteral("ostrel-frmPlaceholder.png")));
    EXPECT_GT(DrawnPixels(shot), 500);
}

// Every command of the book shop is within a user's reach: for each id the
// dispatcher knows, the workbench tabs whose icons carry it and the main
// window's menus or toolbar that hold it. An id that neither reaches is a
// command of another edition: the shop's permission tree does not hold it.
TEST_P(WorkbenchTest, EveryCommandOfTheShopIsOnAWorkbenchTabOrAMenu) {
    // The tabs as the user sees them: the icons each one shows.
    std::map<int, QStringList> reach;
    frmDocument doc;
    doc.Load();
    auto* tabs = doc.findChild<QTabWidget*>("TabMain");
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        for (const char* list : {"lstNav", "lstRelFunc"}) {
            const WorkbenchList& icons = *doc.findChild<WorkbenchList*>(QString::fromLatin1(list));
            for (int i = 0; i < icons.count(); ++i) {
                QStringList& where = reach[WorkbenchList::CommandIdOf(icons.item(i))];
                if (!where.contains(tabs->tabText(t))) where << tabs->tabText(t);
            }
        }
    }
    frmMain main;
    main.CmdBars().UpdateVisibleBars();
    std::set<int> barIds;
    for (int i = 0; i < main.CmdBars().BarCount(); ++i) collectIds(*main.CmdBars().Bar(i), barIds);
    for (int id : barIds) reach[id] << QStringLiteral("主菜单或工具条");

    // The shop's commands: its permission tree below the edition's root (1),
    // without the branch of the modules of other editions (扩展模块, 11).
    std::map<int, std::pair<int, int>> nodes;  // id: parent, command
    const RecordsetPtr roles = gDbAdo->OpenRecordset("Select ID, ParentID, Code From Sys_Roles");
    ASSERT_TRUE(roles);
    for (; !roles->IsEOF(); roles->MoveNext())
        nodes[roles->ValueOr("ID").toInt()] = {roles->ValueOr("ParentID").toInt(), roles->ValueOr("Code").toInt()};
    // The bills the shop keeps: the commands of the bill types the system database ships.
    std::set<int> shippedBills;
    const RecordsetPtr types = gDbSys->OpenRecordset("Select ID From OrderList");
    ASSERT_TRUE(types);
    for (; !types->IsEOF(); types->MoveNext()) shippedBills.insert(mdlNav::BillCommandId(types->ValueOr("ID").toInt()));
    std::set<int> edition;
    for (const auto& [id, node] : nodes) {
        int top = id;
        while (nodes.count(top) && nodes[top].first != 1 && nodes[top].first != 0) top = nodes[top].first;
        // Commands without an action, and the companion programs this
        // installation does not ship, have nothing to offer on a page.
        const int command = node.second;
        const bool nothingToOpen = mdlNav::CommandGroup(command) == 'L' || command == 2 || command == 3 ||
                                   command == 1712 || command == 1713 ||
                                   (mdlNav::CommandGroup(command) == 'A' && !shippedBills.count(command));
        if (nodes[top].first == 1 && top != 11 && !nothingToOpen) edition.insert(command);
    }
    ASSERT_GT(edition.size(), 90u);

    QStringList listing;
    for (int id : mdlNav::CommandIds()) {
        const QStringList where = reach[id];
        if (edition.count(id)) EXPECT_FALSE(where.isEmpty()) << "the shop's command " << id << " is reached by nothing";
        listing << QStringLiteral("%1\t%2\t%3")
                       .arg(id)
                       .arg(QChar::fromLatin1(mdlNav::CommandGroup(id)))
                       .arg(where.isEmpty() ? QStringLiteral("其他版本的命令") : where.join(QStringLiteral("、")));
    }
    // The listing, for whoever wants to see where a command is.
    QFile out(QDir::temp().filePath(QStringLiteral("ostrel-command-reach.txt")));
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(listing.join(u'\n').toUtf8() + '\n');

    // The commands the user met only through 业务查找 are on their tabs.
    const std::pair<int, const char*> placed[] = {
        {1404, "销售管理"}, {1405, "采购管理"}, {1606, "采购管理"}, {1607, "仓库管理"}, {1608, "仓库管理"},
        {1609, "采购管理"}, {1049, "仓库管理"}, {1092, "生产管理"}, {1474, "仓库管理"}, {1611, "采购管理"},
        {1056, "采购管理"}, {1268, "现金银行"}, {1237, "经营分析"}, {1500, "基本资料"}, {1186, "主菜单或工具条"},
    };
    for (const auto& [id, tab] : placed) EXPECT_TRUE(reach[id].contains(QString::fromUtf8(tab))) << id;
}

OSTREL_ON_EVERY_ENGINE(WorkbenchTest);

TEST(WorkbenchLists, ReportGroupsOfThePages) {
    const std::pair<int, int> cases[] = {{0, 0},   {133, 3},   {143, 3},   {153, 3},  {150, 10}, {156, 156},
                                         {130, 130}, {161, 1}, {181, 1},   {162, 2},  {182, 11}, {171, 20},
                                         {172, 20}, {141, 1},  {155, 5},   {5, 5}};
    for (const auto& [page, group] : cases) EXPECT_EQ(mdlSystem::ReportGroupOfPage(page), group) << page;
}

TEST(WorkbenchLists, FixedCataloguesOfTheSinglePageMode) {
    WorkbenchList list(QStringLiteral("lstNav"));
    mdlSystem::LoadNavFuncList(list, 4);
    EXPECT_EQ(captions(list), QStringList({"期末结账", "凭证查找", "结转损益", "凭证登帐", "凭证审核", "凭证录入"}));
    mdlSystem::LoadRelFuncList(list, 109);
    EXPECT_EQ(captions(list), QStringList({"员工资料", "地区设置", "公司信息"}));
    // The payroll page offers no bank payroll settings: this edition has no list of them.
    mdlSystem::LoadNavFuncList(list, 8);
    QStringList payroll = captions(list);
    payroll.sort();
    EXPECT_EQ(payroll, QStringList({"工资表", "帐套设置", "月度处理"}));
    mdlSystem::LoadRelFuncList(list, 8);
    EXPECT_TRUE(captions(list).contains("个税设置"));
    EXPECT_FALSE(captions(list).contains("银行代发设置"));
    mdlSystem::LoadNavFuncList(list, 6);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(WorkbenchIcons::Keys().size(), 98);
    EXPECT_FALSE(WorkbenchIcons::ForKey("1500K").isNull());  // a command's picture of its kind
    EXPECT_FALSE(WorkbenchIcons::ForKey("9999K").isNull());  // any command key's, the picture of bills
    for (const char* none : {"K", "abcK", "-3K", "1199"}) EXPECT_TRUE(WorkbenchIcons::ForKey(none).isNull()) << none;
}

TEST(WorkbenchTips, PlaceholdersAreReplacedSafely) {
    const QDate today(2026, 3, 30);
    EXPECT_EQ(mdlTips::ReplacePlaceholders("BillMan='[me]' And D<=#[tipdate]# And E=#[today]# -- [tipdays]", "O'Neil",
                                           today, -2),
              "BillMan='O''Neil' And D<=#2026-03-28# And E=#2026-03-30# -- -2");
    EXPECT_EQ(mdlTips::ReplacePlaceholders("[tipdate]=[today]", "x", today, 0), "2026-03-30=2026-03-30");
}

}  // namespace
