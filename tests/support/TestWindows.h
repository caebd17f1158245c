#pragma once
// Helpers of the window tests: prompts that fail the test when not
// expected, and a measure of what an offscreen picture shows.
#include "platform/ui/Prompt.h"
#include "support/DrawnPixels.h"

#include <gtest/gtest.h>

// Every prompt answered from the queue; one that was not expected fails the test.
inline Ui::PromptScript StrictPrompts() {
    return Ui::PromptScript([](const QString& what) { ADD_FAILURE() << "unexpected prompt: " << what.toStdString(); });
}

