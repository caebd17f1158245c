/*
 * Drives frmGoods on the demo shop through the handlers its tree, toolbar and menus use, then
 * reads the outcome from the grids, the tables and the recorded prompts. A typical test opens the
 * window with Window(), chooses a group, sets the current row and runs one command. Answers to
 * prompts and scripts for modal dialogs are queued before the command that needs them. Window and
 * tests also share globals such as gDragGrid, gUserCKList and gAuditSame, which a test sets before
 * the step that depends on them.
 */
#include "GoodsFixture.h"
#include "bills/clsMtl.h"
#include "goods/GoodsTabs.h"
#include "goods/GoodsWindows.h"
#include "goods/frmGoods.h"
#include "grid/WorkbookFiles.h"
#include "grid/dlgGridSet.h"
#include "grid/mdlIO.h"
#include "shell/ChildCommands.h"
#include "shell/MainCommandIds.h"
#include "stock/ListedGoods.h"
#include "shell/WindowRequest.h"
#include "order/OrderPeers.h"
#include "platform/treeview/TreeView.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "records/RecordOpen.h"
#include "records/dlgInputEx.h"
#include "support/ExportWizardAnswer.h"
#include "support/RefusedUpdates.h"
#include "trees/GroupTreeLoad.h"
#include "trees/GroupTreeMove.h"

#include <QApplication>
#include <QComboBox>
#include <functional>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTabWidget>

namespace {

// A window that takes goods lines as the bill window does.
class Receiver : public QWidget, public OrderPeers::GoodsLineReceiver {
public:
    // Picks arrive by one of two calls, and a list for each shows which one was used: InsertMtl by
    // default, SetMtl once the picker has had SetEditTextBox called. Both store copies, so the
    // tests can read them after the call.
    void InsertMtl(const clsMtl& mtl, bool) override { inserted.push_back(mtl); }
    void SetMtl(clsMtl& mtl) override { set.push_back(mtl); }
    int GetMsgID() const override { return 0; }
    std::vector<clsMtl> inserted, set;
};

class GoodsWindowTest : public GoodsTest {
protected:
    // Init and SetMsgID come before Form_Load, so the type, the parent, the goods to locate and
    // the command for rights are known when the window fills itself. A msgId of 0 stands for a
    // window opened without a command. The window is not shown, so tests that measure or look at
    // panes call show() themselves.
    std::unique_ptr<frmGoods> Window(int type = 0, QWidget* parent = nullptr, const clsMtl* locate = nullptr, int msgId = 1175) {
        auto w = std::make_unique<frmGoods>();
        w->Init(type, parent, locate);
        w->SetMsgID(msgId);
        w->Form_Load();
        return w;
    }
    // A key is the group's id followed by K, so "5K" is group 5. This calls the handler alone and
    // does not set the tree's selected item; tests of commands on the selected group use
    // SelectGroup.
    static void Click(frmGoods& w, const char* key) { w.NodeClick(w.treeGroup->Find(QLatin1String(key))); }
    // The group chosen as a click on it does.
    static void SelectGroup(frmGoods& w, const char* key) {
        TreeNode* node = w.treeGroup->Find(QLatin1String(key));
        // A failed ASSERT returns from this helper only, so the calling test carries on after it.
        ASSERT_TRUE(node) << key;
        w.treeGroup->SetSelectedItem(node);
        w.NodeClick(node);
    }
    int GroupOrderNo(int group) { return Value(QStringLiteral("Select OrderNo From Pub_CJGroup Where ID=%1").arg(group)).toInt(); }
    static void ChooseField(frmGoods& w, const QString& caption) {
        const int index = w.cmbField->findText(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        w.cmbField->setCurrentIndex(index);
        // The handler is called directly, so the test does not depend on which signal of the combo
        // box leads to it.
        w.ChooseQueryField(index);
    }
};

TEST_P(GoodsWindowTest, OpensOnTheGroupTreeWithAnEmptyListAndTheSearchableFields) {
    auto w = Window();
    EXPECT_EQ(w->mstrView, QStringLiteral("v_Pub_CJB"));
    EXPECT_TRUE(w->treeGroup->Find(QStringLiteral("5K")));  // a small tree opens in full
    // Goods are listed once a group is chosen or a search is run, not on opening.
    EXPECT_EQ(Rows(*w->grdPage), 0);
    EXPECT_EQ(w->cmbField->itemText(0), QStringLiteral("商品编码"));
    EXPECT_GE(w->cmbField->findText(QStringLiteral("入库日期")), 0);
    EXPECT_FALSE(w->TabProp->isTabVisible(2));  // the book shop keeps no bills of material
}

TEST_P(GoodsWindowTest, AGroupListsItsGoodsAndThoseBelowItOnce) {
    auto w = Window();
    Click(*w, "2K");  // 文学: 小说 and 诗歌散文
    // 小说, listed on its own further down, supplies 8 of these 16 rows. Goods listed twice would
    // raise the number.
    EXPECT_EQ(Rows(*w->grdPage), 16);
    // A listed row holds its goods id, not a line of its own.
    EXPECT_FALSE(mdlMtl::RowMtl(*w->grdPage, 2));
    EXPECT_EQ(QString::number(mdlMtl::RowGoodsId(*w->grdPage, 2)), Cell(*w->grdPage, 2, "ID"));
    // The mark exists in the grid only. A reload would overwrite it with the stored name, so
    // finding it after the second click shows that choosing the group already listed does not load
    // it again.
    w->grdPage->SetTextMatrix(1, w->grdPage->ColIndex(QStringLiteral("Name")), QStringLiteral("marked"));
    Click(*w, "2K");
    EXPECT_EQ(Cell(*w->grdPage, 1, "Name"), QStringLiteral("marked"));
    Click(*w, "5K");
    EXPECT_EQ(Rows(*w->grdPage), 8);
    // The stock tab follows the current row.
    EXPECT_EQ(Rows(*w->grdProp[0]), 2);
}

TEST_P(GoodsWindowTest, TheQueryBarFindsByTextAndByDateOnBothEngines) {
    auto w = Window();
    ChooseField(*w, QStringLiteral("商品名称"));
    ASSERT_TRUE(w->txtValue->isVisibleTo(w.get()));
    w->txtValue->setText(QStringLiteral("城"));
    w->ButtonClick(QStringLiteral("Find"));
    EXPECT_EQ(Column(*w->grdPage, "Name"), (QStringList{QStringLiteral("围城"), QStringLiteral("边城")}));
    w->txtValue->setText(QStringLiteral("O'Brien"));  // a quote is a value, not SQL
    w->ButtonClick(QStringLiteral("Find"));
    // The statement must run and list nothing; had it failed and left the grid alone, the two rows
    // of the search before would still be there.
    EXPECT_EQ(Rows(*w->grdPage), 0);

    // The two times lie on either side of the end of 1 March. With that day as both start and end,
    // the range runs from 00:00:00 to 23:59:59, so 18:30 is inside and midnight of 2 March is
    // outside.
    Exec(QStringLiteral("Update Pub_CJB Set BookInDate=#2026-03-01 18:30:00# Where ID=1"));
    Exec(QStringLiteral("Update Pub_CJB Set BookInDate=#2026-03-02 00:00:00# Where ID=2"));
    ChooseField(*w, QStringLiteral("入库日期"));
    EXPECT_EQ(w->mlngQueryKind, 0);
    w->dtpStart->setDate(QDate(2026, 3, 1));
    w->dtpEnd->setDate(QDate(2026, 3, 1));
    w->ButtonClick(QStringLiteral("Find"));
    EXPECT_EQ(Column(*w->grdPage, "Code"), QStringList{kWeiCheng});
}

TEST_P(GoodsWindowTest, StockLimitModeListsGoodsWithLimitsInTheVisibleWarehouses) {
    auto w = Window();
    // This switches LoadMainRSToGrid from the plain goods list to goods with stock limits. No
    // group has been chosen, so the whole catalogue is searched.
    w->mlngShowCK = 1;
    QString none;
    EXPECT_TRUE(w->LoadMainRSToGrid(none));
    EXPECT_EQ(Rows(*w->grdPage), 8);
    // The names carry their own SQL quotes, as the list is placed inside an In (...) clause.
    // Limiting the warehouses to 门市库 takes the list from 8 goods to 7.
    gUserCKList = QStringLiteral("'门市库'");
    EXPECT_TRUE(w->LoadMainRSToGrid(none));
    EXPECT_EQ(Rows(*w->grdPage), 7);
    // All goods under a node of 21 groups are not listed; the list stays.
    for (int i = 0; i < 21; ++i)
        Exec(QStringLiteral("Insert Into Pub_CJGroup (ID, ParentID, Code, Name) Values (%1, 8, '%1', '文具%1')").arg(100 + i));
    // The tree was filled before the groups were inserted, so it is emptied and loaded again.
    // Otherwise 8K would lack the new children.
    w->treeGroup->Clear();
    bool showCode = false;
    mdlIndex::LoadIndex(*w->treeGroup, *gDbAdo, nullptr, 0, showCode);
    TreeNode* stationery = w->treeGroup->Find(QStringLiteral("8K"));
    w->treeGroup->Expand(stationery);
    w->treeGroup->SetSelectedItem(stationery);
    // The refusal depends on this number: 21 is one more than the 20 that StockLimitSql accepts
    // for a scope without node ids.
    ASSERT_EQ(stationery->Children(), 21);
    EXPECT_FALSE(w->LoadMainRSToGrid(none));
    EXPECT_EQ(Rows(*w->grdPage), 7);
}

TEST_P(GoodsWindowTest, APickerLocatesItsGoodsAndHandsPicksToItsParent) {
    Receiver bill;
    clsMtl locate;
    locate.Code = kBaiYe;
    // The receiver is declared before both pickers, so they are destroyed first and do not outlive
    // the parent they point to.
    auto w = Window(1, &bill, &locate, 0);
    // The locating code alone chose this group: the picker opens on the group that holds the goods
    // and makes its row the current one.
    ASSERT_EQ(Rows(*w->grdPage), 8);  // 小说
    EXPECT_EQ(Cell(*w->grdPage, w->grdPage->Row(), "Code"), kBaiYe);
    w->PickRow(w->grdPage->Row());
    ASSERT_EQ(bill.inserted.size(), 1u);
    EXPECT_EQ(bill.inserted[0].Code, kBaiYe);
    EXPECT_EQ(bill.inserted[0].OriginPrice(), bill.inserted[0].SalePrice);
    // From here on a pick goes to SetMtl instead of InsertMtl, so the second list grows.
    w->SetEditTextBox();
    w->PickRow(1);
    EXPECT_EQ(bill.set.size(), 1u);
    // An unknown code opens without a message or a selection.
    locate.Code = QStringLiteral("NOSUCH");
    auto other = Window(1, &bill, &locate, 0);
    EXPECT_EQ(Rows(*other->grdPage), 0);
}

TEST_P(GoodsWindowTest, RightsAreThoseOfTheGoodsCommandWhenNoneWasGiven) {
    // A refused command must stop before the entry dialog, so asking the factory for one is itself
    // a failure. The factory stays in place beyond this test unless it is replaced, hence the
    // empty one set at the end.
    mdlDoc::SetRecordDialogFactory([]() -> std::unique_ptr<mdlDoc::RecordDialog> {
        ADD_FAILURE() << "the entry dialog opened";
        return nullptr;
    });
    // Operation 2 is adding and 4 is deleting, as the table in CommandsThatWriteTestTheirRights
    // also uses them.
    Deny(1175, 2);
    Deny(1175, 4);
    // A picker without a command and the catalogue with its own must both fall back on, or keep,
    // the rights of 1175.
    for (const int msgId : {0, 1175}) {
        auto w = Window(msgId == 0 ? 1 : 0, nullptr, nullptr, msgId);
        EXPECT_EQ(w->RightCommand(), 1175);
        Click(*w, "5K");
        w->grdPage->SetRow(1);
        // One answer for each refused command: adding, adding a similar one and deleting. Two
        // rounds of three make the six prompts counted below.
        prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
        w->ButtonClick(QStringLiteral("Add"));
        w->ButtonClick(QStringLiteral("AddSame"));
        w->ProcDelMtlInfo();
        EXPECT_EQ(Rows(*w->grdPage), 8) << msgId;
    }
    EXPECT_EQ(prompts.Asked().size(), 6u);
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Pub_CJB")).toInt(), 40);
    mdlDoc::SetRecordDialogFactory({});
}

TEST_P(GoodsWindowTest, EditingGoodsUsedInBillsNeedsTheAuditRight) {
    // Only operation 5, the audit right, is taken away. The edit right remains, so the refusal
    // comes from the goods being used in bills.
    Deny(1175, 5);
    auto w = Window();
    Click(*w, "5K");
    w->grdPage->SetRow(1);  // 围城: on the shop's bills
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcEditMtl();
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith(QStringLiteral("您需要商品资料审核权限")));
}

TEST_P(GoodsWindowTest, CommandsThatWriteTestTheirRights) {
    // Each case names the operation to deny and a command that needs it: 2 for adding, 3 for
    // editing, 4 for deleting and 6 for new codes. The price commands first switch to tab 1,
    // because the same menu ids act on whichever tab is current.
    const struct {
        int oper;
        std::function<void(frmGoods&)> command;
        const char* what;
    } cases[] = {
        {3, [](frmGoods& w) { w.ProcMenuCmd(-2); }, "batch edit"},
        {3, [](frmGoods& w) { w.ProcMenuCmd(18); }, "renumbering"},
        {3, [](frmGoods& w) { w.ButtonClick(QStringLiteral("Down")); }, "moving a row"},
        {2, [](frmGoods& w) { w.ButtonClick(QStringLiteral("Import")); }, "import"},
        {4, [](frmGoods& w) { w.TabProp->setCurrentIndex(1); w.ProcMenuCmd(1126); }, "price delete"},
        {2, [](frmGoods& w) { w.TabProp->setCurrentIndex(1); w.ProcMenuCmd(1124); }, "price add"},
        {6, [](frmGoods& w) { w.ButtonClick(QStringLiteral("ReCode")); }, "renumbering codes"},
    };
    for (const auto& c : cases) {
        // Rights start afresh for each case, so a refusal can only come from the one operation
        // denied next.
        gPermDict = PermDictionary{};
        Deny(1175, c.oper);
        auto w = Window(0, nullptr, nullptr, 0);
        Click(*w, "5K");
        w->grdPage->SetRow(1);
        prompts.ThenButton(Ui::Answer::Ok);
        c.command(*w);
        // The queued answer is used up only if the command asked something, so nothing pending
        // means the refusal was shown. The counts after it show that nothing was written.
        EXPECT_EQ(prompts.Pending(), 0u) << c.what;
        EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Pub_CJPrice")).toInt(), 5) << c.what;
        EXPECT_EQ(Value(QStringLiteral("Select OrderNo From Pub_CJB Where ID=1")).toInt(), 1) << c.what;
    }
}

TEST_P(GoodsWindowTest, ImportOpensTheImportWindowForTheGoodsTable) {
    auto w = Window();
    Click(*w, "5K");
    std::vector<mdlNav::WindowRequest> opened;
    // While this scope lives, window requests are collected instead of opening windows, so the
    // arguments meant for Init can be read by position.
    mdlNav::WindowOpenerScope capture([&](const mdlNav::WindowRequest& r) { opened.push_back(r); });
    w->ButtonClick(QStringLiteral("Import"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].window, "dlgImpData");
    EXPECT_EQ(opened[0].Arg("Init", 4).toString(), "Pub_CJB");
    EXPECT_EQ(opened[0].Arg("Init", 6).toString(), "商品资料");
    EXPECT_EQ(opened[0].Arg("Init", 7).toInt(), 0) << "rows into the goods table";
}

TEST_P(GoodsWindowTest, AuditAndUnauditOfAGoodsRecord) {
    auto w = Window();
    Click(*w, "5K");
    w->grdPage->SetRow(1);  // 围城, audited in the demo
    // One answer for each of the three calls. The first audit is refused because the record is
    // already audited, the second call sets CheckFlag back to 0, and the third audits it again.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w->ProcAudit(1);
    w->ProcAudit(0);
    EXPECT_EQ(Value(QStringLiteral("Select CheckFlag From Pub_CJB Where ID=1")).toInt(), 0);
    w->ProcAudit(1);
    ASSERT_EQ(prompts.Asked().size(), 3u);
    EXPECT_EQ(prompts.Asked()[0].text, QStringLiteral("已经审核不能再审核！"));
    EXPECT_EQ(prompts.Asked()[2].text, QStringLiteral("单据审核成功！"));
    EXPECT_EQ(Value(QStringLiteral("Select CheckFlag From Pub_CJB Where ID=1")).toInt(), 1);
    // The last audit also records who did it, which the next part relies on.
    EXPECT_EQ(Value(QStringLiteral("Select AuthMan From Pub_CJB Where ID=1")).toString(), QStringLiteral("张三"));
    // With this option only the person who audited a record may undo it. 张三 is stored as the
    // auditor, so the attempt by 李四 is refused and CheckFlag stays 1.
    gAuditSame = 1;
    gUserName = QStringLiteral("李四");
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcAudit(0);
    EXPECT_TRUE(prompts.Asked()[3].text.startsWith(QStringLiteral("系统设置了单据审核和反审核必须是同一个人")));
    EXPECT_EQ(Value(QStringLiteral("Select CheckFlag From Pub_CJB Where ID=1")).toInt(), 1);
    gAuditSame = 0;
}

TEST_P(GoodsWindowTest, DraggedRowsMoveToTheDroppedGroupWithTheEditRight) {
    auto w = Window();
    Click(*w, "5K");
    w->grdPage->Select(1, 1, 3, 1);
    // No mouse is involved: the global names the grid the rows come from, and DropOnGroup takes
    // the selected rows from it.
    gDragGrid = w->grdPage;
    w->DropOnGroup(w->treeGroup->Find(QStringLiteral("7K")));
    // Three rows were selected, so group 7 goes from 8 goods to 11.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Pub_CJB Where GroupID=7")).toInt(), 11);
    EXPECT_EQ(Rows(*w->grdPage), 11);  // the group dropped on is shown
    Deny(1175, 3);
    prompts.ThenButton(Ui::Answer::Ok);
    w->grdPage->Select(1, 1, 1, 1);
    w->DropOnGroup(w->treeGroup->Find(QStringLiteral("5K")));
    // The grid now shows group 7, and its first row was to go back to group 5. An unchanged 11
    // shows that the drop was refused without the edit right.
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Pub_CJB Where GroupID=7")).toInt(), 11);
    gDragGrid = nullptr;
}

TEST_P(GoodsWindowTest, ADropThatFailsMovesNoneAndSaysSo) {
    auto w = Window();
    Click(*w, "5K");
    ASSERT_GE(Rows(*w->grdPage), 3);
    // Only the update of the third selected row is refused. The first two could succeed by
    // themselves, so an unchanged count for group 7 proves that the move is undone as a whole.
    TestDb::RefuseUpdates(*gDbAdo, QStringLiteral("Pub_CJB"), QStringLiteral("Old.ID = ") + Cell(*w->grdPage, 3, "ID"));
    const int before = Value(QStringLiteral("Select Count(*) From Pub_CJB Where GroupID=7")).toInt();
    w->grdPage->Select(1, 1, 3, 1);
    gDragGrid = w->grdPage;
    prompts.ThenButton(Ui::Answer::Ok);
    w->DropOnGroup(w->treeGroup->Find(QStringLiteral("7K")));
    gDragGrid = nullptr;
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Pub_CJB Where GroupID=7")).toInt(), before);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith(QStringLiteral("商品未能移到分组"))) << prompts.Asked()[0].text.toStdString();
}

TEST_P(GoodsWindowTest, ANewBookLandsInTheSelectedGroup) {
    auto w = Window();
    Click(*w, "5K");  // 小说
    Ui::ModalScript modal;
    // The dialog is modal and holds up ProcAddMtl until it closes, so its input is scripted
    // beforehand. No group is entered, which leaves the selected one as the source of GroupID.
    modal.Then(QStringLiteral("dlgInputEx"), [](QDialog& d) {
        auto& form = dynamic_cast<dlgInputEx&>(d);
        form.Fields().GetItem(QStringLiteral("Code"))->SetText(QStringLiteral("9787020000005"));
        form.Fields().GetItem(QStringLiteral("Name"))->SetText(QStringLiteral("边城"));
        form.Fields().GetItem(QStringLiteral("BarCode"))->SetText(QStringLiteral("9787020000005"));
        form.Fields().GetItem(QStringLiteral("SalePrice"))->SetText(QStringLiteral("26.00"));
        form.cmdOK->trigger();
    });
    w->ProcAddMtl(2);
    EXPECT_EQ(Value(QStringLiteral("Select GroupID From Pub_CJB Where Code='9787020000005'")).toInt(), 5);
    // Choosing the group already listed does not reload it, so another group is chosen in between
    // to have 小说 read again from the table.
    Click(*w, "2K");
    Click(*w, "5K");
    EXPECT_TRUE(Column(*w->grdPage, "Name").contains(QStringLiteral("边城")));
}

TEST_P(GoodsWindowTest, ACodeChangeWhoseLinesCannotFollowLeavesTheGoodsAsTheyWere) {
    auto w = Window();
    Click(*w, "5K");
    // Column starts at the first data row, so the fixed rows are added to get a grid row: index 0
    // below one fixed row is row 1. A missing code gives -1, which ends up below FixedRows and is
    // caught by the next check.
    const int row = Column(*w->grdPage, "Code").indexOf(kWeiCheng) + w->grdPage->FixedRows();
    ASSERT_GE(row, w->grdPage->FixedRows());
    w->grdPage->SetRow(row);
    const int lines = Value(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where CLCode=") + Sql::Text(kWeiCheng)).toInt();
    // The goods must have bill lines, or the refused update would never be tried and the edit
    // would succeed.
    ASSERT_GT(lines, 0);
    // The code is stored in Pub_CJB and again in the lines. Refusing each update of the lines
    // makes the second half of the change fail.
    TestDb::RefuseUpdates(*gDbAdo, QStringLiteral("JXC_IOCKCJB"));
    Ui::ModalScript modal;
    modal.Then(QStringLiteral("dlgInputEx"), [](QDialog& d) {
        auto& form = dynamic_cast<dlgInputEx&>(d);
        form.Fields().GetItem(QStringLiteral("Code"))->SetText(QStringLiteral("WC-1"));
        // The save fails and leaves the dialog open, so it has to be cancelled as well for
        // ProcEditMtl to return.
        form.cmdOK->trigger();
        form.cmdCancel->trigger();  // the refused change is given up
    });
    prompts.ThenButton(Ui::Answer::Ok);
    w->ProcEditMtl();
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_TRUE(prompts.Asked()[0].text.startsWith(QStringLiteral("保存失败"))) << prompts.Asked()[0].text.toStdString();
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From Pub_CJB Where Code='WC-1'")).toInt(), 0);
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From JXC_IOCKCJB Where CLCode=") + Sql::Text(kWeiCheng)).toInt(), lines);
    // The old code must remain in all three places: the goods table, the bill lines and the row on
    // screen.
    EXPECT_EQ(Cell(*w->grdPage, row, "Code"), kWeiCheng);
}

TEST_P(GoodsWindowTest, TheAdvancedQueryConditionListsItsGoods) {
    auto w = Window();
    // The condition starts with " and", as the advanced query delivers it, and no group is chosen,
    // so the whole catalogue is searched.
    QString condition = QStringLiteral(" and Name like '%围城%'");
    EXPECT_TRUE(w->LoadMainRSToGrid(condition));
    EXPECT_EQ(Column(*w->grdPage, "Code"), QStringList{kWeiCheng});
}

TEST_P(GoodsWindowTest, PopupMenusByKind) {
    auto w = Window();
    Bars::PopupScript script;
    // Set before the menus are built, because the check mark on 显示编码 is read from it.
    w->mlngShowCode = 1;
    for (int kind = 0; kind < 7; ++kind) {
        // Each menu needs its own queued dismissal, since the popup waits for a choice.
        script.Dismiss();
        w->ShowPopupMenu(kind);
    }
    ASSERT_EQ(script.Shown().size(), 7u);
    const auto ids = [&](int kind) {
        std::vector<int> out;
        for (const Bars::ShownItem& item : script.Shown()[kind]) out.push_back(item.id);
        return out;
    };
    EXPECT_EQ(ids(0), (std::vector<int>{1060, 1061, 1062, -2, 8, 1155, 1092, 9, 10, 12, 13, 18}));
    EXPECT_EQ(ids(1), (std::vector<int>{1035, 1036, 1038, 1037, 1041, 1042, 1034, 14, 15}));
    EXPECT_EQ(ids(2), (std::vector<int>{1, 2, 8}));
    EXPECT_EQ(ids(3), (std::vector<int>{1124, 1126, 1127, 1125}));
    EXPECT_EQ(ids(4), (std::vector<int>{1124, 1126, 1127, 17}));
    EXPECT_EQ(ids(5), (std::vector<int>{11, 1127}));
    // Kind 6 has no entries, yet it counts among the seven menus shown.
    EXPECT_TRUE(ids(6).empty());
    // The positions follow the id lists above: in menu 1, entry 7 is id 14 and entry 8 is id 15.
    // In menu 0, entry 3 is the batch edit, id -2, which starts a new group.
    EXPECT_TRUE(script.Shown()[1][7].checked);   // 显示编码
    EXPECT_FALSE(script.Shown()[1][8].checked);  // 显示所有
    EXPECT_TRUE(script.Shown()[0][3].beginGroup);
}

TEST_P(GoodsWindowTest, AddOnTheBillOfMaterialTabPicksAComponent) {
    // Set before the window loads. The opening test finds this tab hidden under the shop's own
    // options.
    gSoftOpt[0] = 0;
    auto w = Window();
    Click(*w, "5K");
    w->TabProp->setCurrentIndex(2);
    w->ProcMenuCmd(1124);
    frmGoods* picker = nullptr;
    // ProcMenuCmd does not hand back the window it opens, so the picker is looked up among the
    // top-level windows by its parent, which must be the window under test.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<frmGoods*>(top); g && g != w.get() && g->mfrmParent == w.get()) picker = g;
    ASSERT_TRUE(picker);
    Click(*picker, "6K");
    picker->PickRow(1);
    // A new line in the grid; stored when the bill of material is saved.
    EXPECT_EQ(Rows(*w->grdProp[2]), 1);
    // The pick leaves the picker open, so its first row can still be compared with the new
    // component line.
    EXPECT_EQ(Cell(*w->grdProp[2], 1, "Code"), Cell(*picker->grdPage, 1, "Code"));
    EXPECT_EQ(Value(QStringLiteral("Select Count(*) From SC_BOM Where ParentCode=") + Sql::Text(kWeiCheng)).toInt(), 0);
    picker->close();
}

TEST_P(GoodsWindowTest, TabDatesGoToPricesAndBatchRowsOnly) {
    auto w = Window();
    Click(*w, "5K");
    w->TabProp->setCurrentIndex(1);
    ASSERT_EQ(Rows(*w->grdProp[1]), 3);
    const int col = w->grdProp[1]->ColIndex(QStringLiteral("BillDate"));
    // The first argument is the tab and the second the row. The date goes straight to the table
    // without a separate save, and row 1 is the price with ID 1.
    w->WriteDateCell(1, 1, col, QDate(2026, 5, 4));
    EXPECT_EQ(Value(QStringLiteral("Select BillDate From Pub_CJPrice Where ID=1")).toDate(), QDate(2026, 5, 4));
    // Stock rows are no batch rows: nothing is written for them.
    EXPECT_TRUE(GoodsTabs::DateTableOf(*w->grdProp[0], 0).isEmpty());
}

TEST_P(GoodsWindowTest, TheDispatcherOpensTheCatalogueAndPickers) {
    // The dispatcher opens windows by name, so the goods window has to be registered before the
    // first request.
    GoodsWindows::Register();
    const auto open = [](QList<mdlNav::SetupCall> calls) {
        mdlNav::WindowRequest request{QStringLiteral("frmGoods"), 1175, false, false, std::move(calls)};
        mdlNav::OpenWindow(request);
        frmGoods* found = nullptr;
        // A visible goods window is taken as the one just opened. The catalogue is therefore
        // closed before the picker is requested, or the search could return the wrong one.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<frmGoods*>(top); g && g->isVisible()) found = g;
        return found;
    };
    frmGoods* catalogue = open({{QStringLiteral("Init"), {0}}, {QStringLiteral("SetMsgID"), {1175}}});
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->mlngType, 0);
    EXPECT_EQ(catalogue->mlngMsgID, 1175);
    catalogue->close();
    Receiver bill;
    // The setup calls carry what Window() passes directly: the type, the receiver and the code to
    // locate. The receiver travels as a QObject pointer inside a QVariant. SetEditTextBox then
    // makes the pick arrive through SetMtl.
    frmGoods* picker = open({{QStringLiteral("Init"), {1, QVariant::fromValue<QObject*>(&bill), kBaiYe}},
                             {QStringLiteral("SetEditTextBox"), {}}});
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->mfrmParent, &bill);
    EXPECT_EQ(Cell(*picker->grdPage, picker->grdPage->Row(), "Code"), kBaiYe);
    picker->PickRow(picker->grdPage->Row());
    EXPECT_EQ(bill.set.size(), 1u);
    picker->close();
}

// Closing the window keeps its panel sizes; reopening it restores them only
// when they leave every pane in sight.
TEST_P(GoodsWindowTest, ReopenedFiveTimesItKeepsItsPanes) {
    for (int time = 1; time <= 5; ++time) {
        SCOPED_TRACE(time);
        // The window deletes itself after closing, so a QPointer is used, which turns null when
        // that happens.
        QPointer<frmGoods> w = GoodsWindows::OpenGoods(0, 1175, nullptr, nullptr, false, false);
        ASSERT_TRUE(w);
        // Sizes are settled only after the pending show and layout events have run.
        QApplication::processEvents();
        for (QWidget* pane : {static_cast<QWidget*>(w->grdPage), static_cast<QWidget*>(w->TabProp),
                              w->cmbField->parentWidget(), static_cast<QWidget*>(w->treeGroup)}) {
            EXPECT_TRUE(pane->isVisible()) << pane->objectName().toStdString();
            EXPECT_GE(pane->width(), 100) << pane->objectName().toStdString();
        }
        EXPECT_GE(w->grdPage->height(), 100);
        EXPECT_GE(w->TabProp->height(), 100);
        if (time == 5) {
            EXPECT_TRUE(Screenshot(*w, QStringLiteral("goods-window-reopened")));
        }
        w->close();
        // Deletion is posted as a DeferredDelete event. Sending it here makes sure the old window
        // is gone before the next round opens, and the check after it confirms this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(w);
    }
}

TEST_P(GoodsWindowTest, ShowsTheDemoCatalogue) {
    auto w = Window();
    // The window gets a fixed size and is shown before it is measured, so the smallest widths and
    // heights below apply to a real layout.
    w->resize(1100, 620);
    w->show();
    Click(*w, "5K");
    w->TabProp->setCurrentIndex(0);
    w->grdPage->SetRow(1);
    EXPECT_EQ(Rows(*w->grdProp[0]), 2);
    EXPECT_GT(w->grdPage->width(), 500);
    EXPECT_GT(w->tbrTop2->width(), 40);
    EXPECT_GT(w->tbrGroup->height(), 15);
    EXPECT_GT(w->TabProp->height(), 100);
    EXPECT_TRUE(Screenshot(*w, QStringLiteral("goods-window")));
    w->close();
}

// The main window's entries on the goods window: its own group moves, export,
// column chooser, and the tabs folded away.
TEST_P(GoodsWindowTest, MainEntryUpAndDownMoveTheSelectedGroupAmongItsSiblings) {
    auto w = Window();
    struct Case {
        const char* group;
        bool up, down;
    } cases[] = {
        {"5K", false, true},  // 小说, the first of 文学's two
        {"6K", true, false},  // 诗歌散文, the last
        {"3K", true, true},   // 少儿, between 文学 and 教辅
        {"1K", false, true},  // 图书, the first of the top level
    };
    // A group can move only while it has a sibling on that side, so the first cannot go up and the
    // last cannot go down. The commands work on the selected item, hence SelectGroup.
    for (const Case& c : cases) {
        SelectGroup(*w, c.group);
        EXPECT_EQ(mdlChildCommands::CanRun(w.get(), ID_GROUP_MOVEUP), c.up) << c.group;
        EXPECT_EQ(mdlChildCommands::CanRun(w.get(), ID_GROUP_MOVEDOWN), c.down) << c.group;
    }
    SelectGroup(*w, "5K");
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_GROUP_MOVEDOWN));
    TreeNode* novels = w->treeGroup->Find(QStringLiteral("5K"));
    // Children count from 0, so 小说 is now the second of two. The move must show in the tree, keep
    // the selection and be stored as a higher OrderNo than that of group 6.
    EXPECT_EQ(novels->Parent()->Child(1), novels);
    EXPECT_EQ(w->treeGroup->SelectedItem(), novels);
    EXPECT_GT(GroupOrderNo(5), GroupOrderNo(6));
    EXPECT_FALSE(mdlChildCommands::CanRun(w.get(), ID_GROUP_MOVEDOWN));
    // Moving up again restores the stored order, which shows that the two commands undo each
    // other.
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_GROUP_MOVEUP));
    EXPECT_LT(GroupOrderNo(5), GroupOrderNo(6));
}

TEST_P(GoodsWindowTest, MainEntryBookmarksMarkTheGoodsList) {
    auto w = Window();
    SelectGroup(*w, "5K");
    w->grdPage->SetRow(3);
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_BOOKMARK_SET));
    EXPECT_EQ(mdlChildCommands::Bookmarks(*w->grdPage), QList<int>{3});
    // The command marks the current row of the goods list only; the grids on the tabs must stay
    // unmarked.
    for (Flex::FlexGrid* tab : w->grdProp) EXPECT_TRUE(mdlChildCommands::Bookmarks(*tab).isEmpty());
}

// Workbooks are written and read as in the program, for the test's time.
struct WorkbookFilesScope {
    WorkbookFilesScope() { mdlIO::InstallWorkbookFiles(); }
    // The reader and writer are set for the grid library as a whole, not for one grid. Clearing
    // them in the destructor also covers a test that an ASSERT ends early.
    ~WorkbookFilesScope() {
        Flex::SetWorkbookWriter({});
        Flex::SetWorkbookReader({});
    }
};

TEST_P(GoodsWindowTest, MainEntryExportWritesTheListedGoodsIntoAWorkbook) {
    WorkbookFilesScope workbooks;
    auto w = Window();
    SelectGroup(*w, "5K");
    ASSERT_EQ(Rows(*w->grdPage), 8);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("小说.xlsx"));
    // Answers the question whether to open the exported file. With No, no outside program is
    // started.
    prompts.ThenButton(Ui::Answer::No);
    TestModals modals;
    AnswerExportWizard(modals, 0, file);
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_FILE_EXPORTEXCEL));
    EXPECT_EQ(prompts.AskedTexts().value(0), QStringLiteral("已成功导出,是否打开相应的文件? 单击是打开相应的文件！"));
    const auto rows = mdlIO::ReadTable(file);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 9u);  // the captions and the eight books
    const QStringList codes = Column(*w->grdPage, "Code");
    // Row 0 holds the captions, so workbook row r belongs to codes[r - 1]: row 1 is the first
    // book. The code may stand in whichever column, so the layout is not tested here.
    for (size_t r = 1; r < rows->size(); ++r) EXPECT_TRUE((*rows)[r].contains(codes[int(r) - 1])) << r;
}

TEST_P(GoodsWindowTest, TheWorkbookCarriesEachGoodsEntryDate) {
    WorkbookFilesScope workbooks;
    // The stored value has a time of day, while the workbook is expected to show the date alone.
    Exec(QStringLiteral("Update Pub_CJB Set BookInDate=#2026-09-10 09:00:00# Where Code='9787020024759'"));
    auto w = Window();
    SelectGroup(*w, "5K");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("小说.xlsx"));
    prompts.ThenButton(Ui::Answer::No);
    TestModals modals;
    AnswerExportWizard(modals, 0, file);
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_FILE_EXPORTEXCEL));
    const auto rows = mdlIO::ReadTable(file);
    ASSERT_TRUE(rows && rows->size() > 1);
    // The columns are found by their captions in the first row, so the test holds whatever order
    // the list layout gives them.
    const int dateCol = int((*rows)[0].indexOf(QStringLiteral("入库日期")));
    const int codeCol = int((*rows)[0].indexOf(QStringLiteral("商品编码")));
    ASSERT_GE(dateCol, 0);
    ASSERT_GE(codeCol, 0);
    for (size_t r = 1; r < rows->size(); ++r) {
        const QStringList& row = (*rows)[r];
        SCOPED_TRACE(row.value(codeCol).toStdString());
        // Books whose date was not set by this test must carry one too.
        EXPECT_FALSE(row.value(dateCol).isEmpty());
        if (row.value(codeCol) == QStringLiteral("9787020024759")) EXPECT_EQ(row.value(dateCol), QStringLiteral("2026-09-10"));
    }
}

TEST_P(GoodsWindowTest, MainEntryColumnsOpenTheListLayoutAndPropertiesFoldTheTabsAway) {
    auto w = Window();
    ASSERT_TRUE(mdlChildCommands::Run(w.get(), ID_OBJECT_SHOWHIDECOL));
    // Run returns with the column chooser still open, so it can be examined and closed directly,
    // without a modal script.
    auto* columns = ShownWindow<dlgGridSet>();
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(columns->GridType(), 4) << columns->windowTitle().toStdString();
    columns->close();

    // A child of a hidden window does not count as visible, so the window must be shown before the
    // tabs are tested.
    w->show();
    QWidget* tabs = w->elcRight->widget(1);
    ASSERT_TRUE(tabs->isVisible());
    // The same command folds the tabs away and brings them back. The goods list must stay in sight
    // while they are folded.
    mdlChildCommands::Run(w.get(), ID_OBJECT_SHOWDETAIL);
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_TRUE(w->grdPage->isVisible());
    mdlChildCommands::Run(w.get(), ID_OBJECT_SHOWDETAIL);
    EXPECT_TRUE(tabs->isVisible());
    w->close();
}

// Runs each TEST_P of this suite on every engine; it stands inside the unnamed namespace because
// the fixture is declared there.
OSTREL_ON_EVERY_ENGINE(GoodsWindowTest);

}  // namespace
