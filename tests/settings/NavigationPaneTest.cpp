// The navigation pane that nothing opens: its groups, their trees, the bar's
// menu through the main window's bars, the ticking of nodes and its picture.
#include "../shell/ShellTestFolder.h"
#include "platform/commandbars/PopupScript.h"
#include "settings/paneDoc.h"
#include "shell/frmMain.h"

#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The frame is declared before the pane, so it exists when the pane is built and is destroyed
// after it.
class NavigationPaneTest : public ShellTestFolder {
protected:
    frmMain main;
    paneDoc pane;
};

TEST_F(NavigationPaneTest, OpensOnSalesWithEveryGroupAsAButton) {
    EXPECT_EQ(pane.windowTitle(), QStringLiteral("Form1"));
    ShortcutBar* bar = pane.Bar();
    ASSERT_EQ(bar->Count(), 8);
    EXPECT_EQ(bar->Caption(7), QStringLiteral("系统维护"));
    EXPECT_EQ(bar->SelectedId(), 2);
    EXPECT_EQ(bar->ButtonCount(), 9);
    // isVisible() is false for every child of a hidden window, so the pane must be on screen
    // before its trees are checked.
    pane.show();
    pane.findChild<QPushButton*>(QStringLiteral("group_5"))->click();
    EXPECT_EQ(bar->SelectedId(), 5);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(pane.Tree(i)->isVisible(), i == 5) << i;
    const QString bin = qEnvironmentVariable("OSTREL_BIN_DIR");
    const QString folder = bin.isEmpty() ? QDir::tempPath() : bin + QStringLiteral("/../screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(pane.grab().toImage().save(folder + QStringLiteral("/paneDoc.png")));
}

TEST_F(NavigationPaneTest, BarMenuShowsMoreOrFewerButtonsOrSelectsAGroup) {
    Bars::PopupScript menus;
    // Each call of ShowBarMenu takes one answer, in this order. 301 removes a button and 300 adds
    // one, so the nine buttons end at 9 - 1 - 1 + 1 = 8; 7 selects that group, and the dismissed
    // menu changes nothing.
    menus.Choose(301).Choose(301).Choose(300).Choose(7).Dismiss();
    for (int i = 0; i < 5; ++i) pane.ShowBarMenu();
    ASSERT_EQ(menus.Shown().size(), 5u);
    const auto& first = menus.Shown()[0];
    // The two button entries and then the eight groups.
    ASSERT_EQ(first.size(), 10u);
    EXPECT_FALSE(first[0].enabled);  // all groups are buttons already
    EXPECT_TRUE(first[2].beginGroup);
    EXPECT_EQ(first[2].caption, QStringLiteral("采购管理"));
    EXPECT_EQ(pane.Bar()->ButtonCount(), 8);
    EXPECT_EQ(pane.Bar()->SelectedId(), 7);
}

TEST_F(NavigationPaneTest, TickingANodeTicksItsParentAndItsChildren) {
    QTreeWidget* tree = pane.Tree(2);
    auto* root = new QTreeWidgetItem(tree, {QStringLiteral("报表")});
    auto* node = new QTreeWidgetItem(root, {QStringLiteral("销售")});
    auto* leaf = new QTreeWidgetItem(node, {QStringLiteral("日报")});
    {
        // Setting a check state emits itemChanged, which would already spread these first states.
        // The blocker ends with this block, so the tick below is the only change the pane hears
        // of.
        const QSignalBlocker quiet(tree);
        for (QTreeWidgetItem* item : {root, node, leaf}) item->setCheckState(0, Qt::Unchecked);
    }
    node->setCheckState(0, Qt::Checked);
    EXPECT_EQ(root->checkState(0), Qt::Checked);
    EXPECT_EQ(leaf->checkState(0), Qt::Checked);
    EXPECT_EQ(tree->currentItem(), node);
    EXPECT_FALSE(main.ProgressShown());
}

}  // namespace
