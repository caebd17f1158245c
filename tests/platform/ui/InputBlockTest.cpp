#include "platform/ui/InputBlock.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcutEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Window {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QAction* command = new QAction(&window);
    int triggered = 0;
    Window() {
        command->setShortcut(QKeySequence(Qt::Key_F9));
        QObject::connect(command, &QAction::triggered, [this] { ++triggered; });
    }
    void type(QLineEdit& into) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
        QCoreApplication::sendEvent(&into, &key);
    }
    void press() {
        QShortcutEvent shortcut(command->shortcut(), 0);
        QCoreApplication::sendEvent(command, &shortcut);
    }
};

// Keys typed into a control of the blocked window and its commands'
// shortcuts are dropped; another window takes its input; once the block
// ends the window takes its own again.
TEST(InputBlock, TheBlockedWindowTakesNoInputUntilTheBlockEnds) {
    Window blocked, other;
    {
        const Ui::InputBlock block(blocked.window);
        blocked.type(*blocked.field);
        blocked.press();
        other.type(*other.field);
        other.press();
        EXPECT_EQ(blocked.field->text(), "");
        EXPECT_EQ(blocked.triggered, 0);
        EXPECT_EQ(other.field->text(), "7");
        EXPECT_EQ(other.triggered, 1);
    }
    blocked.type(*blocked.field);
    blocked.press();
    EXPECT_EQ(blocked.field->text(), "7");
    EXPECT_EQ(blocked.triggered, 1);
}

}  // namespace
