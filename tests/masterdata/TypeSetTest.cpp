/*
 * Runs the category list window over flat lists, tree lists and configured kinds, as a maintenance
 * window, a picker and a check-box chooser. A test opens it with Init, InitEx or OpenTypeSet,
 * where a list key such as 11K is the list's ID plus K, then drives it by commands, buttons or
 * raised signals. Outcomes are compared in the grid or tree on screen, in the rows of the account
 * set, and in the prompts asked. Modal dialogs block the call that opens them, so their scripts
 * and the queued answers have to be set up first.
 */
#include "TypeFixture.h"

#include "core/mdlString.h"
#include "masterdata/TypeWindows.h"
#include "masterdata/dlgTypeSet.h"
#include "grid/dlgGridSet.h"
#include "platform/treeview/TreeView.h"
#include "shell/WindowRequest.h"
#include "dialogs/dlgInputDB.h"
#include "support/TestModals.h"
#include "usermgr/dlgPerm.h"

#include <QAction>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

namespace {

class TypeSetTest : public TypeWindowTest {
protected:
    static bool Shown(dlgTypeSet& w, const char* key) {
        auto* action = w.tbrTop->findChild<QAction*>(QString::fromLatin1(key));
        return action && action->isVisible();
    }
    static void Click(TreeView* tree, const char* key) {
        TreeNode* node = tree->Find(QString::fromLatin1(key));
        ASSERT_NE(node, nullptr) << key;
        // Raising itemClicked does not move the selection as a mouse click would, so the node is
        // selected first.
        tree->SetSelectedItem(node);
        Q_EMIT tree->itemClicked(node, 0);
    }
    // Column starts at the first data row, hence the added fixed rows. The entry has to be in the
    // grid: for an unknown ID indexOf gives -1 and the result is the row just above the data.
    static int RowOf(const Flex::FlexGrid& grid, int id) {
        return Column(grid, QStringLiteral("ID")).indexOf(QString::number(id)) + grid.FixedRows();
    }
    // True when the grid takes the edit.
    static bool Edit(Flex::FlexGrid& grid, int row, const char* key, const QString& text, const QString& combo = {}) {
        // A handler may rewrite the text through the reference, so it works on a copy.
        QString editText = text;
        bool cancel = false;
        Q_EMIT grid.ValidateEdit(row, grid.ColIndex(QString::fromLatin1(key)), editText, combo, cancel);
        return !cancel;
    }
    // Answers the code-and-name dialog of an entry being added.
    static void Answer(TestModals& modals, const char* code, const char* name) {
        // The script holds the pointers themselves, so the texts passed in have to outlive the
        // dialog; string literals do.
        modals.On<dlgInputDB>([code, name](dlgInputDB& d) {
            d.findChild<QLineEdit*>("txtCode")->setText(QString::fromUtf8(code));
            d.findChild<QLineEdit*>("txtName")->setText(QString::fromUtf8(name));
            d.findChild<QPushButton*>("cmdOK")->click();
        });
    }
};

TEST_P(TypeSetTest, AllListsOpensOnTheNavigationAndShowsAFlatList) {
    auto prompts = StrictPrompts();
    dlgTypeSet* w = mdlTypeWindows::OpenTypeSet(mdlTypeWindows::TypeSetMode::AllLists);
    ASSERT_TRUE(Screenshot(*w, QStringLiteral("dlgTypeSet-all")));
    // No list shown last: the first list's entries are on screen at once.
    EXPECT_EQ(w->windowTitle(), "计量单位");
    // The lists the edition offers: all but the payroll module's.
    EXPECT_EQ(w->treeNavigate->Count(), Value("Select Count(*) From Pub_TypeList Where ID<>131").toInt());
    EXPECT_EQ(w->treeNavigate->Find("131K"), nullptr);
    EXPECT_TRUE(w->grdPage->isVisible());
    EXPECT_EQ(Column(*w->grdPage, "Name").mid(0, 3), QStringList({"本", "册", "套"}));
    EXPECT_EQ(w->grdPage->TopRow(), w->grdPage->FixedRows());
    EXPECT_GT(w->grdPage->BottomRow(), w->grdPage->FixedRows());  // several entry rows fit in the picture
    Click(w->treeNavigate, "11K");
    EXPECT_EQ(w->windowTitle(), "职务");
    EXPECT_EQ(Column(*w->grdPage, "Name"), QStringList({"店长", "营业员", "采购员", "仓管员", "会计"}));
    EXPECT_TRUE(w->grdPage->isVisible());
    for (const char* key : {"Add", "Delete", "Import", "Export", "Top", "Up", "Down", "Bottom", "Exit"}) EXPECT_TRUE(Shown(*w, key)) << key;
    // These belong to tree lists, pickers and choosers, so a flat list under maintenance hides
    // them.
    for (const char* key : {"Edit", "Left", "Right", "OK", "Select"}) EXPECT_FALSE(Shown(*w, key)) << key;
    ASSERT_TRUE(Screenshot(*w, QStringLiteral("dlgTypeSet-list")));
    // Esc from its grid closes it, as 退出 does.
    w->grdPage->setFocus();
    QTest::keyClick(w->grdPage, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_P(TypeSetTest, OneTreeListShowsItsEntryTree) {
    auto prompts = StrictPrompts();
    dlgTypeSet w;
    // List 17 is a tree list, so its entries appear in treeRight and the grid stays hidden. In
    // that tree 124K is the key of an entry, not of a list.
    w.Init("17K", nullptr, "Pub_TypeDetail", false);
    ASSERT_TRUE(Screenshot(w, QStringLiteral("dlgTypeSet-tree")));
    EXPECT_EQ(w.windowTitle(), "图书分类");
    EXPECT_TRUE(w.treeRight->isVisible());
    EXPECT_FALSE(w.grdPage->isVisible());
    EXPECT_EQ(w.treeRight->topLevelItemCount(), 6);
    EXPECT_EQ(w.treeRight->Find("124K")->Text(), "文学");
    for (const char* key : {"Add", "Edit", "Delete", "Left", "Right", "Up", "Down"}) EXPECT_TRUE(Shown(w, key)) << key;
    for (const char* key : {"Import", "Export", "Top", "Bottom"}) EXPECT_FALSE(Shown(w, key)) << key;
}

TEST_P(TypeSetTest, ConfiguredKindTakesItsTablesFromTypeList) {
    auto prompts = StrictPrompts();
    // The configuration is read from the system database, not the account set, so the tables are
    // made through sys.
    DbLink& s = sys.Link();
    Exec(s, "Create Table RptGroup (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), OrderNo Long, RelKey Text(50), IsHide Long Default 0)");
    Exec(s, "Create Table RptTemplate (ID Long, ObjID Long, Code Text(50), Name Text(100), OrderNo Long)");
    Exec(s, "Insert Into RptGroup (ID, ParentID, Code, Name, OrderNo) Values (1, 0, '01', '销售报表', 1)");
    Exec(s, "Insert Into RptTemplate (ID, ObjID, Code, Name, OrderNo) Values (1, 1, 'XS01', '销售日报', 1)");
    Exec(s, "Insert Into RptTemplate (ID, ObjID, Code, Name, OrderNo) Values (2, 1, 'XS02', '图书畅销榜', 2)");
    // Kind 40 names RptTemplate for the entries and RptGroup for the groups. The navigation tree
    // is filled from the groups, and the entries with ObjID 1 belong to group 1.
    Exec(s, "Insert Into TypeList (ID, Code, Name, TableName, TableGroup, GridType, GridTypeG, GridTypeCmb) "
            "Values (40, 'RPT', '报表模板', 'RptTemplate', 'RptGroup', 12, 0, 0)");
    dlgTypeSet w;
    w.InitEx(40, QString());
    ASSERT_TRUE(Screenshot(w, QStringLiteral("dlgTypeSet-configured")));
    Click(w.treeNavigate, "1K");
    EXPECT_EQ(w.windowTitle(), "报表模板[销售报表]");
    EXPECT_EQ(Column(*w.grdPage, "Name"), QStringList({"销售日报", "图书畅销榜"}));
}

TEST_P(TypeSetTest, CellEditsStoreNumbersTextsAndShortNames) {
    auto prompts = StrictPrompts();
    dlgTypeSet w;
    w.Init("11K", nullptr, "Pub_TypeDetail", false);
    w.show();
    QApplication::processEvents();
    const int row = RowOf(*w.grdPage, 101);
    Edit(*w.grdPage, row, "Name", "店长助理");
    EXPECT_EQ(Value("Select Name From Pub_TypeDetail Where ID=101").toString(), "店长助理");
    // The expected initials come from the library function, so the test does not fix their
    // spelling; the check for non-empty keeps it from comparing nothing with nothing.
    const QString initials = mdlString::GetPinyinInitials("店长助理");
    EXPECT_FALSE(initials.isEmpty());
    EXPECT_EQ(Value("Select SName From Pub_TypeDetail Where ID=101").toString(), initials);
    // Column counts data rows from 0, while row includes the one heading row.
    EXPECT_EQ(Column(*w.grdPage, "SName").at(row - 1), initials);
    Edit(*w.grdPage, row, "Remark", "O'Neil 的备注");
    EXPECT_EQ(Value("Select Remark From Pub_TypeDetail Where ID=101").toString(), "O'Neil 的备注");
    // ForeColor is numeric: the leading 255 is stored and the rest of the text is dropped. The row
    // count then shows that the table is still filled.
    Edit(*w.grdPage, row, "ForeColor", "255; Delete From Pub_TypeDetail");
    EXPECT_EQ(Value("Select ForeColor From Pub_TypeDetail Where ID=101").toInt(), 255);
    EXPECT_GT(Value("Select Count(*) From Pub_TypeDetail").toInt(), 20);
}

// A cell edit the database refuses is not kept: the grid shows the stored
// text again and the user is told.
TEST_P(TypeSetTest, ARefusedCellEditKeepsTheStoredText) {
    // List 11 already holds 营业员, so the index makes the database refuse that name for entry 101.
    Exec(*gDbAdo, "Create Unique Index ux_type_name On Pub_TypeDetail (ObjID, Name)");
    dlgTypeSet w;
    w.Init("11K", nullptr, "Pub_TypeDetail", false);
    w.show();
    QApplication::processEvents();
    const int row = RowOf(*w.grdPage, 101);
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    EXPECT_FALSE(Edit(*w.grdPage, row, "Name", "营业员"));
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith("修改没有保存"));
    EXPECT_EQ(Value("Select Name From Pub_TypeDetail Where ID=101").toString(), "店长");
    EXPECT_EQ(w.grdPage->TextMatrix(row, w.grdPage->ColIndex("Name")), "店长");
    EXPECT_TRUE(Edit(*w.grdPage, row, "Name", "店长助理"));
}

// Entries of a tree list are added by the list itself: at the top level too,
// with names unique only within the list, and belonging to the list at once.
TEST_P(TypeSetTest, TreeListAddsTopLevelEntriesOfItsOwn) {
    dlgTypeSet w;
    w.Init("17K", nullptr, "Pub_TypeDetail", false);
    w.show();
    QApplication::processEvents();
    auto prompts = StrictPrompts();
    // With an entry selected, command 9 must still add at the top level, ParentID 0, whereas
    // command 10 adds below the selection.
    w.treeRight->SetSelectedItem(w.treeRight->Find("124K"));
    {
        // The inner scope ends this script before the next dialog gets its own.
        TestModals modals;
        Answer(modals, "07", "身份证");  // a name of another list (证件类型)
        w.WinCmdMsg(9);
    }
    const QVariant id = Value("Select ID From Pub_TypeDetail Where ObjID=17 And Name='身份证'");
    ASSERT_TRUE(id.isValid());
    EXPECT_EQ(Value("Select ParentID From Pub_TypeDetail Where ID=" + id.toString()).toInt(), 0);
    ASSERT_NE(w.treeRight->Find(id.toString() + "K"), nullptr);
    EXPECT_EQ(w.treeRight->Find(id.toString() + "K")->Parent(), nullptr);
    {
        TestModals modals;
        Answer(modals, "0101", "外国文学");
        w.treeRight->SetSelectedItem(w.treeRight->Find("124K"));
        w.WinCmdMsg(10);
    }
    EXPECT_EQ(Value("Select ParentID From Pub_TypeDetail Where ObjID=17 And Name='外国文学'").toInt(), 124);
    {
        TestModals modals;
        Answer(modals, "08", "文学");  // taken within the list
        // The duplicate name raises a message, which takes this answer; the number of entries with
        // that name stays at 1.
        prompts.ThenButton(Ui::Answer::Ok);
        w.WinCmdMsg(9);
    }
    EXPECT_EQ(prompts.AskedTexts().last(), "[文学]已经存在，请重新输入！");
    EXPECT_EQ(Value("Select Count(*) From Pub_TypeDetail Where ObjID=17 And Name='文学'").toInt(), 1);
}

TEST_P(TypeSetTest, EveryCommandTestsItsRightWithoutACommandId) {
    dlgTypeSet w;
    w.Init("11K", nullptr, "Pub_TypeDetail", false);  // no SetMsgID: the maintenance rights govern
    w.show();
    QApplication::processEvents();
    const int before = Value("Select Count(*) From Pub_TypeDetail Where ObjID=11").toInt();
    // With no command ID set, the rights of command 1246 apply. Denying its operation 2 has to
    // stop command 1, which adds an entry.
    Deny(1246, 2);
    {
        auto prompts = StrictPrompts();
        prompts.ThenButton(Ui::Answer::Ok);
        w.WinCmdMsg(1);
        ASSERT_EQ(prompts.Asked().size(), 1u);
        EXPECT_TRUE(prompts.Asked()[0].text.contains("没有对该操作的权限"));
    }
    EXPECT_EQ(Value("Select Count(*) From Pub_TypeDetail Where ObjID=11").toInt(), before);
    gPermDict = PermDictionary{};
    auto prompts = StrictPrompts();
    w.ButtonClick("Add");
    EXPECT_EQ(Value("Select Count(*) From Pub_TypeDetail Where ObjID=11").toInt(), before + 1);  // the new entry is the list's
}

TEST_P(TypeSetTest, TreeSwitchUpgradesAnOldAccountSetWithoutFlatteningTrees) {
    auto prompts = StrictPrompts();
    // A separate account set without the IsTree column, on the engine under test.
    TestDb::FreshDb old(GetParam());
    Exec(old.Link(), "Create Table Pub_TypeList (ID Long, ParentID Long, Code Text(50), Name Text(50), GridType Long, TblName Text(50), OrderNo Long)");
    Exec(old.Link(), "Create Table Pub_TypeDetail (ID Long, ObjID Long, ParentID Long, Code Text(50), Name Text(100), OrderNo Long)");
    Exec(old.Link(), "Insert Into Pub_TypeList (ID, ParentID, Code, Name, GridType, TblName, OrderNo) Values (1, 0, 'Area', '地区', 12, '', 1)");
    // Entry 6 hangs below entry 5 in list 2, while the window works on list 1; the upgrade must
    // leave such parents alone.
    Exec(old.Link(), "Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, OrderNo) Values (5, 2, 0, '01', '华东', 1)");
    Exec(old.Link(), "Insert Into Pub_TypeDetail (ID, ObjID, ParentID, Code, Name, OrderNo) Values (6, 2, 5, '0101', '上海', 1)");
    gDbAdo = old.Connect();
    dlgTypeSet w;
    w.Init("1K", nullptr, "Pub_TypeDetail", false);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.GetGridShowTree(), 0);
    w.WinCmdMsg(15);  // the column is missing: the account set is upgraded
    EXPECT_EQ(old->Scalar("Select ParentID From Pub_TypeDetail Where ID=6").toInt(), 5);
    // The first call upgraded the account set; after this second one IsTree is 1 and the window
    // shows the list as a tree.
    w.WinCmdMsg(15);
    EXPECT_EQ(old->Scalar("Select IsTree From Pub_TypeList Where ID=1").toInt(), 1);
    EXPECT_EQ(w.GetGridShowTree(), 1);
    // Releases the link while old, the database behind it, still exists; the locals are destroyed
    // after this, in reverse order of declaration.
    gDbAdo.reset();
}

// The caller's side of a picker: the window runs modally through the door,
// the script chooses, the caller reads the choice from the hidden window.
TEST_P(TypeSetTest, PickerReportsTheChosenEntryOfAGridOrATree) {
    auto prompts = StrictPrompts();
    QWidget form;
    QObject field;
    dlgTypeSet grid;
    grid.Init("11K", nullptr, "Pub_TypeDetail", false);
    // A form and a field make the window a picker, which is when the Select button appears.
    grid.SetParentInfo(&form, &field);
    TestModals modals;
    modals.On<dlgTypeSet>([](dlgTypeSet& w) {
        EXPECT_TRUE(Shown(w, "Select"));
        w.grdPage->SetRow(RowOf(*w.grdPage, 102));
        w.ButtonClick("Select");
    });
    Ui::ExecModal(grid);
    EXPECT_EQ(grid.ModalResult, 1);
    // Tells the caller where the choice stands: 0 for the current grid row, 1 for the selected
    // tree node.
    EXPECT_EQ(grid.GetGridShowTree(), 0);
    EXPECT_EQ(grid.grdPage->TextMatrix(grid.grdPage->Row(), grid.grdPage->ColIndex("Name")), "营业员");

    dlgTypeSet tree;
    tree.Init("17K", nullptr, "Pub_TypeDetail", false);
    tree.SetParentInfo(&form, &field);
    modals.On<dlgTypeSet>([](dlgTypeSet& w) {
        w.treeRight->expandItem(w.treeRight->Find("124K"));  // loads its entries
        TreeNode* leaf = w.treeRight->Find("140K");
        ASSERT_NE(leaf, nullptr);
        w.treeRight->SetSelectedItem(leaf);
        Q_EMIT w.treeRight->itemDoubleClicked(leaf, 0);
    });
    Ui::ExecModal(tree);
    EXPECT_EQ(tree.ModalResult, 1);
    EXPECT_EQ(tree.GetGridShowTree(), 1);
    EXPECT_EQ(tree.treeRight->SelectedItem()->Text(), "小说");
}

TEST_P(TypeSetTest, CheckBoxChooserCollectsTheTickedListsInTreeOrder) {
    auto prompts = StrictPrompts();
    dlgTypeSet w;
    w.Init("", nullptr, "Pub_TypeDetail", true);
    // Lists 11 and 3 start ticked, whatever their order in the text. With -1 the OK button is
    // offered, with 1 it is not.
    w.SetParm(-1, "11,3");
    TestModals modals;
    modals.On<dlgTypeSet>([](dlgTypeSet& d) {
        EXPECT_TRUE(Shown(d, "OK"));
        EXPECT_TRUE(d.treeNavigate->Find("3K")->Checked());
        EXPECT_TRUE(d.treeNavigate->Find("11K")->Checked());
        EXPECT_FALSE(d.treeNavigate->Find("13K")->Checked());
        d.treeNavigate->Find("17K")->SetChecked(true);
        d.ButtonClick("OK");
    });
    Ui::ExecModal(w);
    EXPECT_EQ(w.ModalResult, 1);
    // 3 comes before 11 although 11 was given first, so the result follows the tree and not the
    // input or the order of ticking.
    EXPECT_EQ(w.mstrNavIndex, "3,11,17");
    // Closing without a choice leaves none.
    dlgTypeSet closed;
    closed.Init("", nullptr, "Pub_TypeDetail", true);
    closed.SetParm(1, QString());
    modals.On<dlgTypeSet>([](dlgTypeSet& d) {
        EXPECT_FALSE(Shown(d, "OK"));
        d.ButtonClick("Exit");
    });
    Ui::ExecModal(closed);
    // 2 marks a window closed without a choice, against 1 after OK or Select.
    EXPECT_EQ(closed.ModalResult, 2);
}

TEST_P(TypeSetTest, SystemRowsStayAndSettingsImportAndWarehouseRightsOpen) {
    // The demo account set gets the IsSys column before the window loads, and entry 101 is then
    // marked as a system row.
    Exec(ado.Link(), "Alter Table Pub_TypeDetail Add IsSys Long Default 0");
    Exec(ado.Link(), "Update Pub_TypeDetail Set IsSys=1 Where ID=101");
    auto prompts = StrictPrompts();
    dlgTypeSet w;
    w.Init("11K", nullptr, "Pub_TypeDetail", false);
    w.show();
    QApplication::processEvents();
    w.grdPage->SetRow(RowOf(*w.grdPage, 101));
    // Yes answers the question before deleting, Ok the refusal that follows it.
    prompts.ThenButton(Ui::Answer::Yes).ThenButton(Ui::Answer::Ok);
    w.ButtonClick("Delete");
    ASSERT_EQ(prompts.Asked().size(), 2u);
    EXPECT_EQ(prompts.Asked()[1].text, "不能删除系统初始化数据！");
    EXPECT_EQ(Value("Select Count(*) From Pub_TypeDetail Where ID=101").toInt(), 1);

    QList<mdlNav::WindowRequest> requests;
    // While this scope lives, requests for windows land in the list and no import window opens.
    // The lambda captures the list by reference, so the list must be declared before the scope.
    mdlNav::WindowOpenerScope opener([&](const mdlNav::WindowRequest& r) { requests << r; });
    w.ButtonClick("Import");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].window, "dlgImpData");
    EXPECT_EQ(requests[0].Arg("Init", 1).toInt(), 11);
    EXPECT_EQ(requests[0].Arg("Init", 4).toString(), "Pub_TypeDetail");
    EXPECT_EQ(requests[0].Arg("Init", 7).toInt(), 2);

    TestModals modals;
    modals.On<dlgGridSet>([](dlgGridSet& d) {
        Flex::FlexGrid& cols = *d.grdCols;
        const int row = Column(cols, "Key").indexOf("Remark") + cols.FixedRows();
        // If Remark were missing, indexOf would give -1 and row would fall below the fixed rows.
        ASSERT_GE(row, cols.FixedRows());
        QString text = "False";
        bool cancel = false;
        Q_EMIT cols.ValidateEdit(row, cols.ColIndex("IsShow"), text, QString(), cancel);
        // Raising ValidateEdit does not write the cell as a real edit would, so the accepted text
        // is put in by hand before OK.
        cols.SetTextMatrix(row, cols.ColIndex("IsShow"), text);
        d.ButtonClick("OK");
    });
    w.WinCmdMsg(4);
    // Tested against 0 and not 1, since a true value may be stored as -1.
    EXPECT_NE(sys->Scalar("Select IsHidden From GridDisp Where GridType=12 And [Key]='Remark'").toInt(), 0);
    // The column may be left out of the grid or kept there hidden; both count.
    EXPECT_TRUE(w.grdPage->ColIndex("Remark") < 0 || w.grdPage->ColHidden(w.grdPage->ColIndex("Remark")));

    // The rights window would block WinCmdMsg, so its cancelling is arranged first.
    modals.Cancel("dlgPerm");
    w.WinCmdMsg(1034);
}

OSTREL_ON_EVERY_ENGINE(TypeSetTest);

}  // namespace
