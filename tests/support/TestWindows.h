#pragma once
// Helpers of the window tests: prompts that fail the test when not
// expected, and a measure of what an offscreen picture shows.
#include "platform/ui/Prompt.h"
#include "support/DrawnPixels.h"

#include <QApplication>

#include <gtest/gtest.h>

// Every prompt answered from the queue; one that was not expected fails the test.
inline Ui::PromptScript StrictPrompts() {
    return Ui::PromptScript([](const QString& what) { ADD_FAILURE() << "unexpected prompt: " << what.toStdString(); });
}


// The visible top-level window of the class, or null.
template <class Window>
Window* ShownWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = qobject_cast<Window*>(top); w && w->isVisible()) return w;
    return nullptr;
}
