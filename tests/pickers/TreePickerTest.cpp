/*
 * Runs the tree picker modally over the demo shop's customer groups and checks which groups it
 * lists, what it hands back and what it remembers. A test writes its permission row with Allow
 * first, then Open builds the picker and runs the scripted steps inside the modal loop. The choice
 * arrives at the asker, whose record is compared once Open has returned. That record lasts for the
 * whole test, so later openings append to it.
 */
#include "dialogs/DialogsFixture.h"

#include "pickers/dlgTree.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Prompt.h"
#include "support/TestModals.h"
#include "users/UserGlobals.h"

#include <QAction>
#include <QToolBar>

// A window that asks for a group, as the record entry dialog does.
class GroupAsker : public QObject {
    Q_OBJECT
public:
    // Joins one answer as code|text|id: group 2 with an empty code reads "|学校|2", and no selection
    // reads "||0".
    Q_INVOKABLE void SetControlText(const QString& code, const QString& text, int id) {
        calls << QStringLiteral("%1|%2|%3").arg(code, text).arg(id);
    }
    QStringList calls;
};

namespace {

class TreePickerTest : public DemoShopTest {
protected:
    GroupAsker asker;

    void SetUp() override {
        DemoShopTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so this one has to stop
        // by itself.
        if (HasFatalFailure()) return;
        gSoftID = 59;
        // Must match the rows Allow writes: UserID 5, and RoleID 120059, which is 120000 plus the
        // 59 above.
        gPermUserID = 5;
    }
    void TearDown() override {
        gPermUserID = 0;
        DemoShopTest::TearDown();
    }
    // The ids carry a bar on both sides, as in "|5|7|".
    void Allow(const QString& ids) {
        Exec(shop, "Insert Into Sys_Permission (UserID, RoleID, PermString) Values (5, 120059, '" + ids + "')");
    }
    static QStringList Keys(const TreeView& tv) {
        QStringList keys;
        for (int i = 0; i < tv.Count(); ++i) keys << tv.Node(i)->Key();
        return keys;
    }
    static void Press(dlgTree& d, const char* key) { d.tbrGroup->findChild<QAction*>(key)->trigger(); }
    // Opens the picker on the customer groups and lets act work in it.
    void Open(int allRight, int preselected, std::function<void(dlgTree&)> act, int msgId = 2001) {
        TestModals modals;
        // Registered before ExecModal, which blocks until the dialog closes; act therefore has to
        // end by closing it, with Sel or Exit.
        modals.On<dlgTree>(act);
        dlgTree picker;
        picker.Init(gDbAdo.get(), &asker, QStringLiteral("Pub_CusGroup"), msgId, preselected);
        picker.SetAllRight(allRight);
        Ui::ExecModal(picker);
    }
};

TEST_P(TreePickerTest, AllRightsShowEveryGroupAndHandTheChoiceBack) {
    Allow("|2|");  // not read with all rights
    Open(1, 4, [](dlgTree& d) {
        EXPECT_EQ(d.windowTitle(), "树形选择");
        EXPECT_EQ(Keys(*d.treeGroup).mid(0, 3), QStringList({"1K", "2K", "5K"}));
        ASSERT_TRUE(d.treeGroup->SelectedItem());
        EXPECT_EQ(d.treeGroup->SelectedItem()->Key(), "4K");  // its parent opened to reach it
        ExpectDrawn(d);
        d.treeGroup->SetSelectedItem(d.treeGroup->Find("2K"));
        Press(d, "Sel");
    });
    EXPECT_EQ(asker.calls, QStringList({"|学校|2"}));
    Open(1, 0, [](dlgTree& d) {
        d.treeGroup->SetSelectedItem(nullptr);
        d.treeGroup->setCurrentItem(nullptr);
        Press(d, "Sel");
    });
    EXPECT_EQ(asker.calls.last(), "||0");
    Open(1, 0, [](dlgTree& d) { Press(d, "Exit"); });
    // Still two: each Sel made one call, and Exit made none.
    EXPECT_EQ(asker.calls.size(), 2);
}

TEST_P(TreePickerTest, TheUsersGroupsOnlyAndAChoiceOutsideThemIsRefused) {
    Allow("|5|7|");
    Exec(shop, "Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo) Values (7, 5, '0301', '公共图书馆', 0)");
    // Group 57 is not granted, though its id is made of the granted digits 5 and 7; the key list
    // below proves it stays out.
    Exec(shop, "Insert Into Pub_CusGroup (ID, ParentID, Code, Name, OrderNo) Values (57, 0, '57', '五十七', 9)");
    Open(0, 7, [](dlgTree& d) {
        EXPECT_EQ(Keys(*d.treeGroup), QStringList({"5K", "7K"}));
        EXPECT_EQ(d.treeGroup->SelectedItem()->Key(), "7K");
        Press(d, "Sel");
    });
    EXPECT_EQ(asker.calls, QStringList({"|公共图书馆|7"}));
    Open(0, 5, [](dlgTree& d) {
        // A node the tree holds but the user may not use, such as an ancestor on the way.
        TreeNode* foreign = d.treeGroup->Add(nullptr, TreeView::Relation::Last, QStringLiteral("57K"), QStringLiteral("五十七"));
        d.treeGroup->SetSelectedItem(foreign);
        Ui::PromptScript prompts([](const QString& q) { ADD_FAILURE() << q.toStdString(); });
        prompts.ThenButton(Ui::Answer::Ok);
        Press(d, "Sel");
        EXPECT_EQ(prompts.AskedTexts(), QStringList({"用户无法操作分组[五十七],请选择该分组子节点，重试！"}));
        // The refusal leaves the picker open, so the same steps can go on to choose 5K.
        EXPECT_TRUE(d.isVisible());
        d.treeGroup->SetSelectedItem(d.treeGroup->Find("5K"));
        Press(d, "Sel");
    });
    EXPECT_EQ(asker.calls.last(), "|图书馆|5");
}

// The third opening, under 11 again, shows the size was stored; without it, the differing size
// under 12 could simply mean nothing was saved.
TEST_P(TreePickerTest, EachCommandKeepsItsOwnPlacement) {
    Open(1, 0, [](dlgTree& d) {
        d.resize(300, 333);
        Press(d, "Exit");
    }, 11);
    Open(1, 0, [](dlgTree& d) {
        EXPECT_NE(d.size(), QSize(300, 333));
        Press(d, "Exit");
    }, 12);
    Open(1, 0, [](dlgTree& d) {
        EXPECT_EQ(d.size(), QSize(300, 333));
        Press(d, "Exit");
    }, 11);
}

OSTREL_ON_EVERY_ENGINE(TreePickerTest);

}  // namespace

#include "TreePickerTest.moc"
