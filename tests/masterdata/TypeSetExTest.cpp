/*
 * Drives the two-part settings window on each engine: groups on the left, shown as a grid or a
 * tree, and the entries of the chosen group beside them. A test calls Init with a list number, may
 * switch the view with SetParm, shows the window and then raises grid or tree signals itself.
 * Results are read from the grids, from the account set through Value, and from the recorded
 * prompts. Answers to message boxes have to be queued before the call that raises them.
 */
#include "TypeFixture.h"

#include "masterdata/dlgTypeSetEx.h"
#include "platform/treeview/TreeView.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {

class TypeSetExTest : public TypeWindowTest {
protected:
    static bool Shown(QToolBar* bar, const char* key) {
        // Tests the action's own flag; a button pushed into the toolbar's overflow still counts as
        // shown here.
        auto* action = bar->findChild<QAction*>(QString::fromLatin1(key));
        return action && action->isVisible();
    }
};

TEST_P(TypeSetExTest, GridModeShowsTheShelvesOfTheChosenArea) {
    auto prompts = StrictPrompts();
    dlgTypeSetEx w;
    w.Init(21, nullptr, 0);
    ASSERT_TRUE(Screenshot(w, QStringLiteral("dlgTypeSetEx-grid")));
    EXPECT_EQ(w.windowTitle(), "书架设置");
    EXPECT_EQ(Column(*w.grdLeft, "Name"), QStringList({"一楼", "二楼"}));
    EXPECT_EQ(w.lblMsg->text(), "提示：编码和名称是每一项都要有的，已在资料和单据中用到的项目请不要删除。");
    // The signal is raised by hand with 2 as the new row, the second area, so the entries change
    // without a mouse click.
    Q_EMIT w.grdLeft->AfterRowColChange(0, 0, 2, 1);
    EXPECT_EQ(w.CurrentGroup(), 2);
    EXPECT_EQ(Column(*w.grdPage[0], "Name"), QStringList({"绘本书架", "教辅书架"}));
    for (const char* key : {"Add", "AddSame", "Delete", "Export", "Top", "Bottom", "Exit"}) EXPECT_TRUE(Shown(w.tbrTop[0], key)) << key;
    // An occupied shelf keeps every selected row.
    w.grdPage[0]->SetRow(2);
    auto guard = StrictPrompts();
    // One Ok is queued for the refusal message; the count afterwards must still be 2.
    guard.ThenButton(Ui::Answer::Ok);
    w.DetailButtonClick("Delete");
    EXPECT_EQ(Value("Select Count(*) From Pub_Shelf Where ObjID=2").toInt(), 2);
}

TEST_P(TypeSetExTest, TreeModeShowsTheAreasAsATree) {
    auto prompts = StrictPrompts();
    dlgTypeSetEx w;
    w.Init(21, nullptr, 0);
    w.SetParm(1);
    ASSERT_TRUE(Screenshot(w, QStringLiteral("dlgTypeSetEx-tree")));
    EXPECT_TRUE(w.treeGroup->isVisible());
    EXPECT_FALSE(w.grdLeft->isVisible());
    EXPECT_TRUE(Shown(w.tbrGroup, "GroupAddChild"));
    EXPECT_FALSE(Shown(w.tbrGroup, "Top"));
    // Keys of tree nodes are the ID followed by K, so 1K is the area with ID 1.
    TreeNode* node = w.treeGroup->Find("1K");
    ASSERT_NE(node, nullptr);
    Q_EMIT w.treeGroup->itemClicked(node, 0);
    // In tree mode the entries are in grdPage[1], in grid mode in grdPage[0].
    EXPECT_EQ(Column(*w.grdPage[1], "Code").size(), 3);
}

// Whichever way the groups show (the binding kinds as a grid, the shelf
// areas as a tree), every shown button of the window has a button on the
// screen, 退出 among them, none in a toolbar's overflow; Esc in the entries
// grid closes the window, but in an open cell editor only cancels the edit.
TEST_P(TypeSetExTest, EveryShownButtonCanBeClickedAndEscClosesFromTheGrid) {
    const struct {
        int typeList, showType;
    } cases[] = {{79, 0}, {21, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeList);
        auto prompts = StrictPrompts();
        dlgTypeSetEx w;
        w.Init(c.typeList, nullptr, 0);
        w.SetParm(c.showType);
        w.show();
        QApplication::processEvents();
        int exits = 0;
        for (QToolBar* bar : w.findChildren<QToolBar*>()) {
            for (QAction* action : bar->actions()) {
                if (!action->isVisible()) continue;
                auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
                ASSERT_NE(button, nullptr) << action->text().toStdString();
                // QToolBar hides the button of an action that no longer fits, although the action
                // itself stays visible; hence the test on the widget, and then on its place inside
                // the window.
                EXPECT_TRUE(button->isVisible()) << bar->objectName().toStdString() << " hides " << action->text().toStdString();
                EXPECT_TRUE(w.rect().contains(QRect(button->mapTo(&w, QPoint(0, 0)), button->size())))
                    << action->text().toStdString();
                if (action->objectName() == "Exit") ++exits;
            }
        }
        EXPECT_GE(exits, 1);
        // Taken after SetParm, because the view decides which grid holds the entries.
        Flex::FlexGrid& entries = *w.ActiveDetailGrid();
        if (c.showType == 0) Q_EMIT w.grdLeft->AfterRowColChange(0, 0, 2, 1);
        else Q_EMIT w.treeGroup->itemClicked(w.treeGroup->Find("1K"), 0);
        ASSERT_GT(entries.Rows(), entries.FixedRows());
        entries.setFocus();
        entries.SetRow(entries.FixedRows());
        entries.SetCol(entries.ColIndex("Name"));
        const QString name = entries.TextMatrix(entries.FixedRows(), entries.ColIndex("Name"));
        entries.EditCell();
        ASSERT_TRUE(entries.IsEditing());
        // The typed x makes the cancel observable: the old name has to come back.
        QTest::keyClicks(entries.EditWindow(), "x");
        QTest::keyClick(entries.EditWindow(), Qt::Key_Escape);
        EXPECT_FALSE(entries.IsEditing());
        EXPECT_TRUE(w.isVisible()) << "Esc in a cell editor closed the window";
        EXPECT_EQ(entries.TextMatrix(entries.FixedRows(), entries.ColIndex("Name")), name);
        // The editor is closed by now, so the same key reaches the grid and closes the window.
        QTest::keyClick(&entries, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible()) << "Esc in the entries grid left the window open";
    }
}

TEST_P(TypeSetExTest, PayrollItemsEditAndRefill) {
    auto prompts = StrictPrompts();
    dlgTypeSetEx w;
    w.Init(261, nullptr, 0);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.lblMsg->text().startsWith("注意:ID,EmpID"));
    EXPECT_TRUE(w.CodeNameList().contains("|JBGZ_基本工资"));
    Q_EMIT w.grdLeft->AfterRowColChange(0, 0, 1, 1);
    Flex::FlexGrid& grid = *w.grdPage[0];
    ASSERT_EQ(Column(grid, "Code").size(), 4);
    // ValidateEdit takes the text and the cancel flag by reference, so both need variables that a
    // handler can change.
    QString text = "BTGZ";
    bool cancel = false;
    Q_EMIT grid.ValidateEdit(1, grid.ColIndex("Code"), text, QString(), cancel);
    // Choosing a code stores the matching name as well, without a separate edit of Name.
    EXPECT_EQ(Value("Select Name From GZ_ZTDetail Where ID=1").toString(), "岗位补贴");
    text = "7abc";
    // A number column keeps the leading digits, so 7abc is stored as 7.
    Q_EMIT grid.ValidateEdit(1, grid.ColIndex("Width"), text, QString(), cancel);
    EXPECT_EQ(Value("Select Width From GZ_ZTDetail Where ID=1").toInt(), 7);

    prompts.ThenButton(Ui::Answer::Ok);
    w.CmdExecute(4);
    // The refill takes the scheme from the four items seen above to eleven.
    EXPECT_EQ(Value("Select Count(*) From GZ_ZTDetail Where ObjID=1").toInt(), 11);
    EXPECT_EQ(Value("Select DataType From GZ_ZTDetail Where ObjID=1 And Code='JBGZ'").toInt(), 5);
    EXPECT_EQ(Value("Select Format From GZ_ZTDetail Where ObjID=1 And Code='EmpMan'").toString(), "");
}

// The schemes are limited by the user's group rights, as every payroll list is.
TEST_P(TypeSetExTest, PayrollSchemesFollowTheGroupRights) {
    Exec(*gDbAdo, "Insert Into GZ_ZTB (ID, ParentID, Code, Name, OrderNo, RelKey) Values (2, 0, '02', '临时工工资', 2, '2')");
    // The fixture sets gPermUserID to 5. This row lists scheme 2 alone in PermString, so the
    // scheme already present with ID 1 drops out of the grid.
    Exec(*gDbAdo, "Insert Into Sys_Permission (UserID, RoleID, PermString, IsRpt, PermID) Values (5, 175059, '|2|', 0, 5)");
    auto prompts = StrictPrompts();
    dlgTypeSetEx w;
    w.Init(261, nullptr, 0);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(Column(*w.grdLeft, "Name"), QStringList({"临时工工资"}));
}

// A refused edit puts the row back and says so; a refill that fails keeps
// the old items and says so.
TEST_P(TypeSetExTest, RefusedEditsAndAFailedRefillLeaveThePayrollAsItWas) {
    // The index makes the database itself refuse a second item with the same code within a scheme.
    Exec(*gDbAdo, "Create Unique Index ux_zt_code On GZ_ZTDetail (ObjID, Code)");
    dlgTypeSetEx w;
    w.Init(261, nullptr, 0);
    w.show();
    QApplication::processEvents();
    Q_EMIT w.grdLeft->AfterRowColChange(0, 0, 1, 1);
    Flex::FlexGrid& grid = *w.grdPage[0];
    const QStringList names = Column(grid, "Name");
    // Code of the second item, which is then typed into the first.
    const QString taken = Column(grid, "Code").at(1);
    auto prompts = StrictPrompts();
    prompts.ThenButton(Ui::Answer::Ok);
    QString text = taken;
    bool cancel = false;
    Q_EMIT grid.ValidateEdit(1, grid.ColIndex("Code"), text, QString(), cancel);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("修改没有保存"));
    EXPECT_EQ(Column(grid, "Name"), names);

    const int before = Value("Select Count(*) From GZ_ZTDetail Where ObjID=1").toInt();
    // Without the Format column the refill fails in the database. The old items have to survive
    // that, so their count is taken beforehand.
    Exec(*gDbAdo, "Alter Table GZ_ZTDetail Drop Column Format");
    // Two answers are queued, and it is the last text asked that must report the failure.
    prompts.ThenButton(Ui::Answer::Ok).ThenButton(Ui::Answer::Ok);
    w.CmdExecute(4);
    EXPECT_TRUE(prompts.AskedTexts().last().startsWith("重新生成帐套数据失败")) << prompts.AskedTexts().last().toStdString();
    EXPECT_EQ(Value("Select Count(*) From GZ_ZTDetail Where ObjID=1").toInt(), before);
}

OSTREL_ON_EVERY_ENGINE(TypeSetExTest);

}  // namespace
