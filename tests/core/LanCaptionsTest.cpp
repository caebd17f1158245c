// Captions in a second language: collecting the items of each kind of
// object into the language database, and applying their titles.
#include "SysDbFixture.h"
#include "core/LanCaptions.h"
#include "core/StartupGlobals.h"
#include "core/mdlFormPos.h"
#include "platform/commandbars/CommandBars.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using mdlReg::LanMode;

// The object name matters, since collecting stores it as the code of the item. Text is set for
// labels and buttons only; for another type the argument is dropped at compile time. The parent
// owns the new widget, and a layout takes it in only if the parent has one already.
template <class W>
W* Add(QWidget* parent, const char* name, const QString& text = {}) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<QLabel, W> || std::is_base_of_v<QAbstractButton, W>) w->setText(text);
    if (parent->layout()) parent->layout()->addWidget(w);
    return w;
}

// A small window with every kind of control the walk knows or passes over.
struct TestWindow : QDialog {
    TestWindow() {
        setObjectName(QStringLiteral("frmBookList"));
        setWindowTitle(QStringLiteral("图书列表"));
        // Has to exist before the first Add, which places a widget only in a layout it finds. The
        // window owns it.
        new QVBoxLayout(this);
        lblName = Add<QLabel>(this, "lblName", QStringLiteral("书名"));
        cmdOK = Add<QPushButton>(this, "cmdOK", QStringLiteral("确定"));
        chkAll = Add<QCheckBox>(this, "chkAll", QStringLiteral("全部"));
        optA = Add<QRadioButton>(this, "optA", QStringLiteral("甲"));
        frame = Add<QGroupBox>(this, "lblframeParentInfo");
        // Set by hand, because a group box is neither a label nor a button and Add leaves its
        // title alone.
        frame->setTitle(QStringLiteral("信息"));
        auto* inner = new QVBoxLayout(frame);
        txtCode = Add<QLineEdit>(frame, "txtCode");
        inner->addWidget(txtCode);
        auto* nested = new QDialog(this);  // a window of its own keeps its captions
        Add<QLabel>(nested, "lblNested", QStringLiteral("内层"));
    }
    QLabel* lblName;
    QPushButton* cmdOK;
    QCheckBox* chkAll;
    QRadioButton* optA;
    QGroupBox* frame;
    QLineEdit* txtCode;
};

// Runs each test on a fresh database whose engine is chosen by the parameter. The code under test
// works through the global gDbLan, while the tests look at the same database through db.
class LanCaptions : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(SysDbTest::LoadFolder(db.Link(), QStringLiteral("qzLan")));
        gDbLan = db.Connect();
        // The switches belong to the whole program, so each test starts from known values: debug
        // and mul off, kind on.
        gLanDebug = gLanMul = 0;
        gLanKind = 1;
    }
    void TearDown() override {
        gLanDebug = gLanMul = gLanKind = 0;
        // TearDown runs before the members are destroyed, so the global connection is let go while
        // the database still exists.
        gDbLan.reset();
    }
    int Count(const QString& table) { return db->Scalar(QStringLiteral("Select Count(*) From ") + table).toInt(); }
    // Code and seed of every item of the group, in id order.
    QStringList Items(const QString& groupCode) {
        // Detail rows point to their group by its ID, not by its code, so the group has to be
        // looked up first.
        const int group = db->Scalar("Select ID From FrmList Where Code=" + Sql::Text(groupCode)).toInt();
        QStringList items;
        RecordsetPtr rs = db->OpenRecordset("Select Code, Title From FrmDetail Where ObjID=" + Sql::Num(group) +
                                            " Order By ID");
        // If the query fails to open, rs is null and the list stays empty; the caller's comparison
        // then fails instead of the test crashing.
        for (; rs && !rs->IsEOF(); rs->MoveNext())
            items << rs->Value("Code").toString() + u'=' + rs->Value("Title").toString();
        return items;
    }
    // Plays the translator. The update goes by code alone and would change that item in every
    // group, so the tests call it while a single group exists. A failed assertion here leaves only
    // this helper, not the calling test.
    void Title(const QString& code, const QString& title) {
        ASSERT_TRUE(db->ExecuteSql("Update FrmDetail Set Title=" + Sql::Text(title) + " Where Code=" + Sql::Text(code)));
    }
    SysDbTest::ProgramFolder folder;
    TestDb::FreshDb db{GetParam()};
};

TEST_P(LanCaptions, CollectingAWindowTwiceAddsNothingAndKeepsEditedTitles) {
    TestWindow w;
    mdlReg::SerialLan(&w, "frmBookList12", w.windowTitle(), LanMode::Collect);
    // The window itself comes first, then its items. A seed is the object name without its leading
    // part: cmdOK gives OK, lblframeParentInfo gives Info. The radio button, the line edit and the
    // label of the nested dialog get no row, so five rows are expected.
    const QStringList expected{"frmBookList=BookList", "lblName=Name", "cmdOK=OK", "chkAll=All",
                               "lblframeParentInfo=Info"};
    EXPECT_EQ(Items("frmBookList12"), expected);
    EXPECT_EQ(db->Scalar("Select Name From FrmList").toString(), "图书列表");
    EXPECT_EQ(db->Scalar("Select Caption From FrmDetail Where Code='cmdOK'").toString(), "确定");
    // An edited title must survive the second collecting, which otherwise would write the seed OK
    // back.
    Title("cmdOK", "Confirm");
    mdlReg::SerialLan(&w, "frmBookList12", QStringLiteral("别的标题"), LanMode::Collect);
    EXPECT_EQ(Count("FrmList"), 1);
    EXPECT_EQ(Count("FrmDetail"), 5);
    EXPECT_EQ(db->Scalar("Select Title From FrmDetail Where Code='cmdOK'").toString(), "Confirm");
    EXPECT_EQ(db->Scalar("Select Name From FrmList").toString(), "图书列表");  // only a bill window's is refreshed
    // Another placement key is another group with items of its own.
    mdlReg::SerialLan(&w, "frmBookList13", w.windowTitle(), LanMode::Collect);
    EXPECT_EQ(Count("FrmList"), 2);
    EXPECT_EQ(Count("FrmDetail"), 10);
}

TEST_P(LanCaptions, EnglishCaptionsOnAWindowShownOffscreen) {
    TestWindow w;
    gLanDebug = 1;
    // Makes the rows that the Title calls below change; without them those updates would match
    // nothing.
    mdlReg::ApplyLanCaption(&w, "frmBookList", w.windowTitle());  // collect only: LanMul is 0
    EXPECT_EQ(w.cmdOK->text(), "确定");
    Title("frmBookList", "Book list");
    Title("lblName", "Title");
    Title("cmdOK", "OK");
    Title("chkAll", "");  // an empty title empties the caption
    // Takes away one row while the control stays, to show that a caption without a row is kept.
    ASSERT_TRUE(db->ExecuteSql("Delete From FrmDetail Where Code='lblframeParentInfo'"));
    gLanMul = 1;
    // Collecting must be off now, or the row just deleted could come back and hide the case of the
    // missing row.
    gLanDebug = 0;
    w.show();
    mdlReg::ApplyLanCaption(&w, "frmBookList", w.windowTitle());
    EXPECT_EQ(w.windowTitle(), "Book list");
    EXPECT_EQ(w.lblName->text(), "Title");
    EXPECT_EQ(w.cmdOK->text(), "OK");
    EXPECT_EQ(w.chkAll->text(), "");
    EXPECT_EQ(w.frame->title(), "信息");  // no row: as designed
    EXPECT_EQ(w.optA->text(), "甲");
    // Draws the window into a pixmap, so the changed captions also go through painting.
    EXPECT_FALSE(w.grab().isNull());
    // A group without a row changes nothing and makes no row.
    TestWindow other;
    mdlReg::ApplyLanCaption(&other, "frmOther", other.windowTitle());
    EXPECT_EQ(other.windowTitle(), "图书列表");
    EXPECT_EQ(Count("FrmList"), 1);
}

TEST_P(LanCaptions, TheSwitchesChooseTheModes) {
    const struct {
        // The expected results follow one rule: kind must be on for anything to happen; then debug
        // turns collecting on and mul turns applying on, each independent of the other.
        double debug, mul, kind;
        bool collected, applied;
    } cases[] = {{1, 1, 0, false, false}, {1, 0, 1, true, false}, {0, 1, 1, false, true}, {1, 1, 1, true, true}};
    for (const auto& c : cases) {
        // Each case starts from one group holding one item titled Go. More than one detail row
        // afterwards therefore means something was collected, and a button reading Go means titles
        // were applied.
        ASSERT_TRUE(db->ExecuteScript("Delete From FrmList;\nDelete From FrmDetail;\n"
                                      "Insert Into FrmList (ID, OrderNo, Code, Name) Values (7, 7, 'frmBookList', '');\n"
                                      "Insert Into FrmDetail (ID, OrderNo, ObjID, Code, Title) Values (1, 1, 7, 'cmdOK', 'Go')"));
        gLanDebug = c.debug;
        gLanMul = c.mul;
        gLanKind = c.kind;
        TestWindow w;
        mdlReg::LoadFormPosEx(&w, QStringLiteral("12"));  // before the system database: the key alone
        mdlReg::LoadFormPos(&w);
        // The switches are streamed without a separator, so 101 in a failure means debug 1, mul 0,
        // kind 1.
        EXPECT_EQ(Count("FrmDetail") > 1, c.collected) << c.debug << c.mul << c.kind;
        EXPECT_EQ(w.cmdOK->text() == "Go", c.applied) << c.debug << c.mul << c.kind;
    }
}

// Builds one container of each kind, collects them all, then applies the seeds with debug on, so
// the same objects show both directions.
TEST_P(LanCaptions, ContainerItemsAndTheirDebugMarks) {
    QWidget host;
    Bars::CommandBars bars(&host);
    Bars::Control& file = bars.MenuBar().AddPopup(1204, "文件");
    file.Bar()->AddButton(1078, "切换用户");
    bars.MenuBar().AddButton(57665, "退出");
    Flex::FlexGrid grid;
    grid.SetCols(3);
    grid.SetRows(3);
    grid.SetFixedRows(2);
    // Two fixed rows carry the same heading, and applying must write the title into both of them.
    // Column 0 gets no key and is expected to yield no item.
    grid.SetFixedCols(1);
    grid.SetColKey(1, "Code");
    grid.SetColKey(2, "Name");
    grid.SetTextMatrix(0, 1, "书号");
    grid.SetTextMatrix(1, 1, "书号");
    TreeView tree;
    tree.Add(nullptr, TreeView::Relation::Last, "12K", "销售报表");
    QToolBar toolbar;
    toolbar.addAction("保存")->setObjectName("Save");
    // The separator and the action without an object name give no item, since neither has a code
    // to be stored under.
    toolbar.addSeparator();
    toolbar.addAction("无键");
    QAction* print = toolbar.addAction("打印");
    print->setObjectName("Print");
    // An action does not take ownership of its menu, so the toolbar is made the parent that
    // deletes it.
    auto* menu = new QMenu(&toolbar);
    menu->addAction("预览")->setObjectName("Preview");
    print->setMenu(menu);
    QListWidget list;
    auto* item = new QListWidgetItem("采购单", &list);
    // The key in the user role becomes the code of the item; its text appears only in the seed,
    // after the bar.
    item->setData(Qt::UserRole, "1221K");
    QTabWidget tabs;
    tabs.addTab(new QWidget, "采购");
    tabs.addTab(new QWidget, "销售");
    // Only the second tab gets data. Its 7 leads to the code 7K, while the first tab is filed as
    // 0K.
    tabs.tabBar()->setTabData(1, 7);

    const std::pair<QObject*, const char*> groups[] = {{&bars, "CmdBars"},  {&grid, "grdMain5"}, {&tree, "AnlyList"},
                                                       {&toolbar, "ToolBar"}, {&list, "lstView1"},
                                                       {&tabs, "NavfrmDocumentTabMain"}};
    for (const auto& [object, code] : groups) mdlReg::SerialLan(object, code, "组", LanMode::Collect);
    // A control on the menu bar has its position added to its id: 1204 as the first gives 12041,
    // 57665 as the second gives 576652. The button inside the popup keeps 1078 alone.
    EXPECT_EQ(Items("CmdBars"), (QStringList{"12041=12041文件", "1078=1078切换用户", "576652=576652退出"}));
    EXPECT_EQ(Items("grdMain5"), (QStringList{"Code=Code", "Name=Name"}));
    EXPECT_EQ(Items("AnlyList"), QStringList{"12K=12K"});
    // An entry of a button's menu has the name of the button put before its own, so Preview under
    // Print becomes PrintPreview. It gets a lower id than Print and so comes before it.
    EXPECT_EQ(Items("ToolBar"), (QStringList{"Save=Save", "PrintPreview=PrintPreview", "Print=Print"}));
    EXPECT_EQ(Items("lstView1"), QStringList{"1221K=1221K|采购单"});
    EXPECT_EQ(Items("NavfrmDocumentTabMain"), (QStringList{"0K=0K_采购", "7K=7K_销售"}));

    gLanDebug = 1;  // the seeds, with the marks of the translator
    // The mark on a tree node or list item is the id of its group, which the database hands out,
    // so the test looks it up. The popup is marked with its own code instead, and the button
    // inside it gets no mark.
    const int treeGroup = db->Scalar("Select ID From FrmList Where Code='AnlyList'").toInt();
    for (const auto& [object, code] : groups) mdlReg::SerialLan(object, code, "组", LanMode::Apply);
    EXPECT_EQ(file.Caption(), "12041文件[12041]");
    EXPECT_EQ(file.Bar()->At(0)->Caption(), "1078切换用户");
    EXPECT_EQ(grid.TextMatrix(0, 1), "Code");
    EXPECT_EQ(grid.TextMatrix(1, 1), "Code");
    EXPECT_EQ(tree.Node(0)->Text(), QStringLiteral("12K[%1]").arg(treeGroup));
    EXPECT_EQ(print->text(), "Print");
    EXPECT_EQ(menu->actions().at(0)->text(), "PrintPreview");
    const int listGroup = db->Scalar("Select ID From FrmList Where Code='lstView1'").toInt();
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("1221K|采购单[%1]").arg(listGroup));
    // Compares only up to the bracket, so the number in the mark of a tab is left open.
    EXPECT_TRUE(tabs.tabText(1).startsWith("7K_销售["));
}

// An apostrophe ends a text literal in SQL unless it is doubled, so this code would break a
// statement that pasted it in as it is.
TEST_P(LanCaptions, AnApostropheInACodeIsStoredAsIt) {
    QToolBar toolbar;
    toolbar.addAction("引号")->setObjectName("It's");
    mdlReg::SerialLan(&toolbar, "ToolBar", "ToolBar", LanMode::Collect);
    EXPECT_EQ(Items("ToolBar"), QStringList{"It's=It's"});
}

// A TEST_P body needs parameters to run; they are supplied here, and GetParam passes each one to
// FreshDb.
OSTREL_ON_EVERY_ENGINE(LanCaptions);

}  // namespace
