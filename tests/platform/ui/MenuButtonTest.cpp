// A drop-down set on a button already on its bar opens on a click: by its
// own arrow, or anywhere on a button that only holds the menu; a bar that
// takes the action later gives it the arrow too.
#include "platform/ui/MenuButton.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QToolButton* ButtonOf(QToolBar& bar, QAction* action) { return qobject_cast<QToolButton*>(bar.widgetForAction(action)); }

TEST(MenuButton, AMenuSetLaterOpensOnAClick) {
    QToolBar bar;
    QAction* print = bar.addAction(QStringLiteral("打印预览"));
    QAction* general = bar.addAction(QStringLiteral("常规操作"));
    // What Qt does by itself for a menu set after the button was made: only a hold opens it.
    QAction* plain = bar.addAction(QStringLiteral("设计"));
    plain->setMenu(new QMenu(&bar));
    EXPECT_EQ(ButtonOf(bar, plain)->popupMode(), QToolButton::DelayedPopup);

    Ui::SetButtonMenu(print, new QMenu(&bar));
    Ui::SetButtonMenu(general, new QMenu(&bar), Ui::MenuOpens::ByButton);
    EXPECT_EQ(ButtonOf(bar, print)->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(ButtonOf(bar, general)->popupMode(), QToolButton::InstantPopup);

    QToolBar later;
    later.addAction(print);
    EXPECT_EQ(ButtonOf(later, print)->popupMode(), QToolButton::MenuButtonPopup);
    // Without a menu the button is a plain button again.
    Ui::SetButtonMenu(print, nullptr);
    EXPECT_EQ(ButtonOf(bar, print)->popupMode(), QToolButton::DelayedPopup);
}

}  // namespace
