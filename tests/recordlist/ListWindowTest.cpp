// The customer list of the demo shop: its first opening, group and
// navigation clicks, dragging rows onto a group, pages, masked columns,
// the settings it keeps, the dispatcher's lists and pictures of them.
#include "ListFixture.h"

#include "core/mdlReg.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/treeview/TreeView.h"
#include "recordlist/RecordListWindows.h"
#include "shell/mdlNavCommands.h"
#include "support/TestRights.h"
#include "trees/GroupTreeMove.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QToolBar>

namespace {

// A test prepares rows and kept settings, opens a list through the fixture's Loaded, and then
// works on window: it calls the window's handlers directly and compares the grid's columns with
// literal IDs or with counts taken from the same database. Settings and rows have to be in place
// before Loaded, because the window reads them while it loads. The two tests that go through
// mdlNav::WinCmdMsg leave window alone and look for the opened list among the application's
// top-level widgets.
class ListWindowTest : public ListFixture {
protected:
    // A node's key is the group's ID followed by K, so 4K is group 4. The ASSERT leaves this
    // helper and not the calling test: after a missing key the test goes on with the rows listed
    // before.
    void Click(const QString& key) {
        TreeNode* node = window->treeGroup->Find(key);
        ASSERT_NE(node, nullptr) << key.toStdString();
        window->treeGroup_NodeClick(node);
    }
    // The IDs are compared as numbers, since as text 12 would come before 7. Expected lists can
    // then be written in rising order, whatever order the grid shows.
    QStringList SortedIds() const {
        QStringList ids = Column("ID");
        std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return ids;
    }
    // Reads the stored group and not the grid, so a move that changed nothing but the display is
    // not taken for a written one.
    int GroupOf(int customer) {
        return Count(QStringLiteral("Select GroupID From Pub_Customer Where ID=") + QString::number(customer));
    }
};

TEST_P(ListWindowTest, TheFirstOpeningOnAWorkstation) {
    dlgCustomer& w = Loaded(2);
    EXPECT_EQ(w.txtPageSize->text(), "600");
    EXPECT_FALSE(w.chkShowSum->isChecked());
    EXPECT_FALSE(w.chkSqlUnion->isChecked());
    EXPECT_TRUE(w.chkSelType->isChecked());
    // The range is counted in days, 365 back from today, and not as a calendar year.
    EXPECT_EQ(w.dtpStart->date(), QDate::currentDate().addDays(-365));
    EXPECT_EQ(w.dtpEnd->date(), QDate::currentDate());
    EXPECT_EQ(w.TabNav->currentIndex(), 0);
    EXPECT_EQ(w.cmbField->currentIndex(), 0);
    EXPECT_EQ(w.cmbField->itemText(0), "客户编号");
    // Group 2, a top-level group of three, is selected and listed with its sub-groups.
    ASSERT_NE(w.treeGroup->SelectedItem(), nullptr);
    EXPECT_EQ(w.treeGroup->SelectedItem()->Key(), "2K");
    EXPECT_EQ(w.mCurGroupIndex, 2);
    EXPECT_EQ(Column("ID").size(), Count("Select Count(*) From Pub_Customer Where GroupID In (2, 3, 4)"));
    // Two counts of zero would satisfy the comparison before, so an empty list is ruled out here.
    EXPECT_GT(Column("ID").size(), 0);
    EXPECT_EQ(w.treeNavigate->Find("25K")->Children(), 5);
    EXPECT_TRUE(w.mbLoaded);
}

TEST_P(ListWindowTest, AGroupClickListsTheGroupAndTheGroupsShownUnderIt) {
    // Group 4 gets a sub-group the tree has not opened yet.
    Exec("Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (6, 4, '020201', '附属中学', 0, ',2,4,6')");
    // Customer 6 is the probe: it would appear under 4K if the listing followed ParentID in the
    // database instead of the nodes the tree holds.
    Exec("Update Pub_Customer Set GroupID=6 Where ID=6");
    Loaded(2);
    Click("4K");
    // Group 4 contributes its ID twice, and the same 4,4 returns inside the string of group 2,
    // where 3 stands once and the clicked 2 comes last. The repeat adds no row, as the five IDs
    // below show. The text is compared exactly, so a change in the order of the walk fails here
    // even if the same rows are listed.
    EXPECT_EQ(window->mstrNodeIndexs, "4,4");
    EXPECT_EQ(SortedIds(), QStringList({"7", "12", "13", "22", "23"}));
    Click("2K");
    EXPECT_EQ(window->mstrNodeIndexs, "3,4,4,2");
    EXPECT_EQ(Column("ID").size(), 17);  // group 6 is not among them
    // The current group again changes nothing.
    window->grdPage->SetRows(window->grdPage->FixedRows());
    Click("2K");
    EXPECT_EQ(window->grdPage->Rows(), window->grdPage->FixedRows());
}

TEST_P(ListWindowTest, TheOneTopGroupListsEveryRow) {
    Exec("Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo, RelKey) Values (9, 0, '00', '所有', 0, ',9')");
    // Group 9 has to exist before the other top-level groups are put under it, and the ID<>9 keeps
    // it from becoming its own parent.
    Exec("Update Pub_CusGroup Set ParentID=9 Where ParentID=0 And ID<>9");
    // Group 0 is the mark for having no parent and is no group's ID, so a listing by group IDs
    // would leave this customer out. The 31 rows expected below are the 30 the shop starts with
    // and this one, which shows that no group condition was applied.
    Exec("Insert Into Pub_Customer (ID, Code, Name, GroupID) Values (31, 'C031', '零散客户', 0)");
    Loaded(2);
    // The kept group 2 is no top-level group now: it is clicked at once.
    EXPECT_EQ(window->mCurGroupIndex, 2);
    EXPECT_FALSE(Column("ID").isEmpty());
    Click("9K");
    EXPECT_EQ(window->mstrNodeIndexs, "");
    EXPECT_EQ(Column("ID").size(), 31);
}

TEST_P(ListWindowTest, RowsDroppedOnAGroupMoveIntoIt) {
    Loaded(2);
    Click("5K");
    ASSERT_EQ(SortedIds(), QStringList({"2", "8", "9", "24", "25", "26"}));
    const int fixed = window->grdPage->FixedRows();
    // Selects the first two data rows. Their IDs are then read in grid order and not through
    // SortedIds, because the selection goes by position.
    window->grdPage->Select(fixed, 1, fixed + 1, 1);
    const QStringList moved = Column("ID").mid(0, 2);
    ASSERT_EQ(window->grdPage->SelectedRows(), 2);

    // Rows of another grid are not this list's rows.
    Flex::FlexGrid other;
    // The drop handler is given nothing but the source grid, so the target group reaches it
    // through the tree's highlight, which has to be set before each drop.
    window->treeGroup->SetDropHighlight(window->treeGroup->Find("1K"));
    window->treeGroup_OLEDragDrop(&other);
    EXPECT_EQ(GroupOf(moved[0].toInt()), 5);

    // Moving rows edits them: a user without that right is told so.
    TestRights::Deny(window->GetMsgID(), 3);
    {
        // The script lives in this block, so it covers the refused drop and is gone before the
        // permitted one.
        Ui::PromptScript prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        window->treeGroup->SetDropHighlight(window->treeGroup->Find("1K"));
        window->treeGroup_OLEDragDrop(window->grdPage);
        EXPECT_EQ(prompts.AskedTexts().size(), 1);
    }
    EXPECT_EQ(GroupOf(moved[0].toInt()), 5);
    // A new dictionary forgets the denial, and clearing the flag keeps it from counting as one
    // whose rights are still to be read.
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;

    Click("5K");
    window->grdPage->Select(fixed, 1, fixed + 1, 1);
    window->treeGroup->SetDropHighlight(window->treeGroup->Find("1K"));
    window->treeGroup_OLEDragDrop(window->grdPage);
    EXPECT_EQ(GroupOf(moved[0].toInt()), 1);
    EXPECT_EQ(GroupOf(moved[1].toInt()), 1);
    // A successful drop takes the tree to the target group, so the last check reads the IDs from
    // group 1's list and not from the one dragged from.
    EXPECT_EQ(window->treeGroup->SelectedItem()->Key(), "1K");
    EXPECT_EQ(window->treeGroup->DropHighlight(), nullptr);
    EXPECT_TRUE(Column("ID").contains(moved[0]) && Column("ID").contains(moved[1]));
}

TEST_P(ListWindowTest, ADropOnAGroupTheUserMayNotUseWritesNothing) {
    Loaded(2);
    Click("3K");
    // The user's groups change while the list is open: 3 and 15 only.
    Exec(QStringLiteral("Insert Into Sys_Permission (UserID, RoleID, PermString) Values (%1, 120059, '|3|15|')").arg(gPermUserID));
    const int fixed = window->grdPage->FixedRows();
    window->grdPage->Select(fixed, 1, fixed, 1);
    const int customer = Column("ID").first().toInt();
    window->treeGroup->SetDropHighlight(window->treeGroup->Find("5K"));
    window->treeGroup_OLEDragDrop(window->grdPage);
    // The stored group is all that is checked; whether the user is told is left open here.
    EXPECT_EQ(GroupOf(customer), 3);
}

TEST_P(ListWindowTest, NavigationValuesAloneOrWithTheGroup) {
    Loaded(2);
    // A value's key is its parent's key, then the value's number and C: 25K and 25001C.
    window->treeNavigate_NodeClick(window->treeNavigate->Find("25K25001C"));
    EXPECT_EQ(window->mstrNavNodeText, "西湖区");
    // Group 2 is still selected from the opening, yet customer 2, who belongs to group 5, is
    // listed: without the box the value replaces the group condition.
    EXPECT_EQ(SortedIds(), QStringList({"1", "2", "4", "6", "14", "16", "20", "27"}));
    Click("3K");
    // With the box checked the two conditions are joined. Of the eight customers of the value, 1,
    // 4 and 20 are in group 3.
    window->chkSqlUnion->setChecked(true);
    window->treeNavigate_NodeClick(window->treeNavigate->Find("25K25001C"));
    EXPECT_EQ(SortedIds(), QStringList({"1", "4", "20"}));
    window->treeNavigate_NodeClick(window->treeNavigate->Find("25K"));
    // These eight are the customers of group 3. That the value above also has eight is chance, so
    // the number alone does not tell the two lists apart.
    EXPECT_EQ(Column("ID").size(), 8);  // group 3 alone
}

TEST_P(ListWindowTest, PagesOfALongList) {
    // One transaction around the 843 inserts spares a commit for each of them.
    ASSERT_TRUE(gDbAdo->BeginTrans());
    for (int id = 31; id <= 873; ++id)
        Exec(QStringLiteral("Insert Into Pub_Customer (ID, Code, Name, GroupID) Values (%1, 'K%1', '客户%1', 1)").arg(id));
    ASSERT_TRUE(gDbAdo->CommitTrans());
    mdlReg::SaveRegSetting("dlgCustomerPageSize", 200);
    Loaded(2, [](dlgCustomer& w) { w.SetLoadAll(1); });
    // 30 shipped customers and 843 added ones make 873. At 200 a page that is four full pages and
    // a fifth with 73 rows, IDs 801 to 873.
    EXPECT_EQ(window->lblPageInfo->text(), "当前页[1]共[5]页：共[873]条记录");
    EXPECT_EQ(Column("ID").size(), 200);
    // Only the page shown is read from the database.
    ASSERT_TRUE(window->mAdoRsPage);
    EXPECT_EQ(window->mAdoRsPage->RecordCount(), 200);

    Ui::PromptScript prompts = StrictPrompts();
    window->tbrPage_ButtonClick("Next");
    EXPECT_EQ(Column("ID").first(), "201");
    EXPECT_EQ(Column("ID").last(), "400");
    window->tbrPage_ButtonClick("Last");
    EXPECT_EQ(Column("ID").first(), "801");
    EXPECT_EQ(Column("ID").last(), "873");
    EXPECT_EQ(window->lblPageInfo->text(), "当前页[5]共[5]页：共[873]条记录");
    prompts.ThenButton(Ui::Answer::Ok);
    window->tbrPage_ButtonClick("Next");
    // The list holds a single text, so the earlier Next and Last asked nothing and the message
    // came from the click past the end, which also leaves the page number at 5.
    EXPECT_EQ(prompts.AskedTexts(), QStringList({"已经是最末页了"}));
    EXPECT_EQ(window->mlngPageNo, 5);
    window->tbrPage_ButtonClick("First");
    EXPECT_EQ(Column("ID").first(), "1");

    // Below ten rows a page the load takes ten.
    window->txtPageSize->setText("5");
    window->LoadMainRSToGrid({}, 0);
    EXPECT_EQ(window->mlngPageSize, 10);
    EXPECT_EQ(Column("ID").size(), 10);
}

TEST_P(ListWindowTest, ProtectedColumnsStayOutOfEveryPage) {
    // The value is a list of column keys, each followed by a bar, the last one too.
    Exec("Insert Into Pub_ParmSet (ParentID, ID, Code, Name, [Value]) Values (0, 900, 'fieldcrypt2013', '', 'Phone|LinkMan|')");
    mdlReg::SaveRegSetting("dlgCustomerPageSize", 10);
    TestRights::Deny(1133, 11);
    Loaded(2, [](dlgCustomer& w) { w.SetLoadAll(1); });
    EXPECT_EQ(window->mstrFieldCrypt, "Phone|LinkMan|");
    // Both pages are looked at because turning the page fills the grid anew, and a column left out
    // once could come back with the next rows. The ten codes show that the rows themselves stay.
    for (const char* page : {"", "Next"}) {
        if (*page) window->tbrPage_ButtonClick(page);
        EXPECT_EQ(window->grdPage->ColIndex("Phone"), -1) << page;
        EXPECT_EQ(window->grdPage->ColIndex("LinkMan"), -1) << page;
        EXPECT_EQ(Column("Code").size(), 10) << page;
    }
    // A user who may see them sees them.
    gPermDict = PermDictionary{};
    gPermDict.CommandRightsUnread = false;
    // The list is opened again, since the rights decide about the columns while it loads.
    Loaded(2, [](dlgCustomer& w) { w.SetLoadAll(1); });
    EXPECT_EQ(Column("Phone").first(), "0571-88120001");
}

TEST_P(ListWindowTest, ClosingKeepsTheOptionsForTheNextOpening) {
    Loaded(2);
    Click("3K");
    window->txtPageSize->setText("20");
    window->chkShowSum->setChecked(true);
    window->close();
    EXPECT_GT(gDbSys->Scalar("Select Count(*) From RegPostion Where Name='dlgCustomer2013elcLeft0N0S'").toInt(), 0);
    EXPECT_GT(gDbSys->Scalar("Select Count(*) From RegPostion Where Name='dlgCustomer2013elcMain'").toInt(), 0);

    Loaded(2);
    EXPECT_EQ(window->txtPageSize->text(), "20");
    EXPECT_TRUE(window->chkShowSum->isChecked());
    EXPECT_EQ(window->mCurGroupIndex, 3);
    EXPECT_EQ(Column("ID").size(), 8);

    // A list without the navigation pane keeps no size for it.
    window = std::make_unique<dlgCustomer>();
    window->InitEx(21, {}, nullptr);
    window->Form_Load();
    window->close();
    EXPECT_EQ(gDbSys->Scalar("Select Count(*) From RegPostion Where Name='dlgCustomer8101elcMain'").toInt(), 0);
}

TEST_P(ListWindowTest, EveryOpeningShowsRowsWithoutAQuery) {
    const QString group1 = "Select Count(*) From Pub_Customer Where GroupID=1";
    // The top-level group listed last is listed again.
    Loaded(2);
    // This click makes 1 the group that closing keeps, in place of the 2 the list opened with.
    Click("1K");
    window->close();
    Loaded(2);
    EXPECT_EQ(window->mCurGroupIndex, 1);
    EXPECT_EQ(Column("ID").size(), Count(group1));
    // A kept group the tree no longer shows gives way to the first group.
    mdlReg::SaveRegSetting("dlgCustomerCurGroupIndex2013", 99);
    Loaded(2);
    EXPECT_EQ(window->treeGroup->SelectedItem()->Key(), "1K");
    EXPECT_EQ(Column("ID").size(), Count(group1));
    // A load-all list shows every row under a top-level group.
    Loaded(2, [](dlgCustomer& w) { w.SetLoadAll(1); });
    EXPECT_EQ(Column("ID").size(), Count("Select Count(*) From Pub_Customer"));
    // The suppliers, whose groups the tree shows, and a list without groups.
    Loaded(1);
    EXPECT_FALSE(Column("ID").isEmpty());
    Loaded(2, [](dlgCustomer& w) { w.SetHideTreeGroup(1); });
    EXPECT_EQ(Column("ID").size(), Count("Select Count(*) From Pub_Customer"));
}

TEST_P(ListWindowTest, ABrowseOnlyListShowsExportAndNoEditing) {
    Loaded(2, [](dlgCustomer& w) { w.SetBrowState(1); });
    EXPECT_FALSE(window->Button(window->tbrTop1, "Add")->isVisible());
    EXPECT_TRUE(window->Button(window->tbrTop1, "Export")->isVisible());
    EXPECT_TRUE(window->Button(window->tbrTop1, "Delete")->isVisible());
    // Only the lists of grid type 4247 print from here.
    EXPECT_FALSE(window->Button(window->tbrTop0, "PrintPreview")->isVisible());
    // isVisibleTo asks whether the box would show once the window does. Plain isVisible is false
    // for every child of a window not on screen and would prove nothing.
    EXPECT_FALSE(window->cmbFile->isVisibleTo(window.get()));
}

TEST_P(ListWindowTest, TheDispatcherSharesOneWindowForItsLists) {
    // The commands below reach the list windows through what is registered here, so this comes
    // first.
    RecordListWindows::Register();
    // Looks for visible lists, which leaves out a window that is closed but still waits for its
    // deletion.
    const auto shown = [] {
        QList<dlgCustomer*> lists;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<dlgCustomer*>(w); list && list->isVisible()) lists << list;
        return lists;
    };
    mdlNav::WinCmdMsg(1244);
    QList<dlgCustomer*> lists = shown();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0]->windowTitle(), "员工资料");
    EXPECT_EQ(lists[0]->GetMsgID(), 1244);
    EXPECT_NE(lists[0]->treeGroup->Find("4K"), nullptr);
    // A QPointer turns null when its object is destroyed, so the end of this window can be checked
    // without touching a dangling pointer.
    const QPointer<dlgCustomer> employees = lists[0];

    // The shared window shows one list at a time.
    mdlNav::WinCmdMsg(1714);
    lists = shown();
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(lists[0]->windowTitle(), "会员资料");
    EXPECT_EQ(lists[0]->GetTableName(), "Member");
    // No event loop runs in the test, so a deferred deletion has to be delivered by hand before
    // the pointer is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(employees.isNull());

    // The customers open in a window of their own.
    mdlNav::WinCmdMsg(1242);
    lists = shown();
    ASSERT_EQ(lists.size(), 2);
    // These windows do not belong to the fixture's window. Left alive and visible, they would be
    // found by the search of a later test.
    for (dlgCustomer* w : lists) delete w;
}

TEST_P(ListWindowTest, TheBasicDataListsOfTheWorkbench) {
    RecordListWindows::Register();
    const struct {
        int command;
        const char* caption;
        // Counts the data rows without the fixed ones. The book classes are counted in the
        // database instead of being written as a number.
        int rows;
        bool showNav;
        const char *key, *columnCaption;  // one shown column
        const char* picture;
    } lists[] = {
        {1206, "出版社", 22, false, "Name", "出版社名称", "publishers"},
        {1610, "图书分类", Count("Select Count(*) From Pub_TypeDetail Where ObjID=17"), false, "Name", "分类名称", "book-classes"},
        {1054, "常用摘要", 6, false, "Name", "摘要", "summaries"},
        {1220, "期初余额", 6, true, "Receivable", "期初应收", "opening-balances"},
        {8111, "商品属性", 4, false, "ValueList", "可选值", "goods-properties"},
    };
    for (const auto& l : lists) {
        mdlNav::WinCmdMsg(l.command);
        // The search keeps the last visible list it meets. That is the right one because every
        // pass closes its window and delivers the deletion before the next command.
        dlgCustomer* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* list = qobject_cast<dlgCustomer*>(w); list && list->isVisible()) shown = list;
        ASSERT_NE(shown, nullptr) << l.command;
        EXPECT_EQ(shown->windowTitle(), QString::fromUtf8(l.caption));
        EXPECT_EQ(shown->GetMsgID(), l.command);
        const Flex::FlexGrid& grid = *shown->grdPage;
        EXPECT_EQ(grid.Rows() - grid.FixedRows(), l.rows) << l.command;
        EXPECT_EQ(shown->mbShowNav, l.showNav) << l.command;
        const int c = grid.ColIndex(QString::fromUtf8(l.key));
        // ColIndex gives -1 for a missing key, so the test stops before c is used as a column.
        ASSERT_GE(c, 0) << l.command;
        EXPECT_FALSE(grid.ColHidden(c)) << l.command;
        EXPECT_EQ(grid.TextMatrix(0, c), QString::fromUtf8(l.columnCaption)) << l.command;
        EXPECT_TRUE(Picture(*shown, QString::fromUtf8(l.picture))) << l.command;
        shown->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(ListWindowTest, PictureOfTheCustomerList) {
    mdlReg::SaveRegSetting("dlgCustomerPageSize", 10);
    mdlReg::SaveRegSetting("dlgCustomerchkShowSum", 1);
    Loaded(2, [](dlgCustomer& w) { w.SetLoadAll(1); });
    // The heights below are settled by the layout, which needs the window shown and its events
    // processed.
    window->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(Column("ID").size(), 10);
    const int total = window->grdSum->ColIndex("TotalJE");
    ASSERT_GE(total, 0);
    EXPECT_FALSE(window->grdSum->TextMatrix(0, total).isEmpty());
    EXPECT_TRUE(window->grdSum->isVisible());
    EXPECT_TRUE(window->treeNavigate->isVisible());
    // The sum row takes its own height; the rows get the rest.
    const QWidget* listArea = window->grdPage->parentWidget();
    EXPECT_LE(window->grdSum->height(), 45);
    // With a list area of 400 and a sum row of 30, the rows must have at least 400 - 30 - 45 = 325
    // pixels.
    EXPECT_GE(window->grdPage->height(), listArea->height() - window->grdSum->height() - 45);

    EXPECT_TRUE(Picture("customers"));
}

// Creates the tests for each database engine; without an instantiation no TEST_P body above would
// run.
OSTREL_ON_EVERY_ENGINE(ListWindowTest);

}  // namespace
