#pragma once
// The manual as F1 should leave it: the page asked for, shown, owned by the
// window the key was typed in (so in front of it), readable and on the screen.
#include "accounts/HelpWindow.h"

#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

inline void ExpectHelpInFront(const QWidget& typedIn, const QString& page) {
    HelpWindow* help = HelpWindow::Current();
    ASSERT_NE(help, nullptr) << "F1 opened no manual";
    EXPECT_EQ(help->CurrentPage(), page);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->parentWidget(), typedIn.window()) << "owned by the window, so in front of it";
    EXPECT_GE(help->width(), 600);
    EXPECT_GE(help->height(), 400);
    EXPECT_TRUE(help->screen()->availableGeometry().contains(help->geometry()))
        << help->geometry().x() << "," << help->geometry().y() << " " << help->width() << "x" << help->height();
}
