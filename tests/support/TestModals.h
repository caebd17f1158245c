#pragma once
// The modal windows of the code under test, answered in order: each step
// names the window by its class (the program's windows carry their class
// name as object name) and acts on it. A window out of turn fails the test
// at once; a scripted window that never showed fails it at the end of scope.
#include "platform/ui/Modal.h"

#include <QDialog>
#include <functional>
#include <gtest/gtest.h>

class TestModals : public Ui::ModalScript {
public:
    TestModals() = default;
    ~TestModals() { EXPECT_EQ(Pending(), 0u) << "scripted modal windows that never showed"; }

    template <class Window>
    TestModals& On(std::function<void(Window&)> act) {
        const QString name = QString::fromLatin1(Window::staticMetaObject.className());
        Then(name, [act, name](QDialog& dialog) {
            if (auto* window = qobject_cast<Window*>(&dialog)) act(*window);
            else ADD_FAILURE() << "modal window " << name.toStdString() << " is not of its class";
        });
        return *this;
    }
    TestModals& Cancel(const QString& objectName) {
        ThenCancel(objectName);
        return *this;
    }
};
