#pragma once
// Helpers of the window tests: prompts that fail the test when not
// expected, and a measure of what an offscreen picture shows.
#include "platform/ui/Prompt.h"

#include <QImage>
#include <gtest/gtest.h>

// Every prompt answered from the queue; one that was not expected fails the test.
inline Ui::PromptScript StrictPrompts() {
    return Ui::PromptScript([](const QString& what) { ADD_FAILURE() << "unexpected prompt: " << what.toStdString(); });
}

// How many pixels of the picture, taken every `step` pixels across and down,
// differ from its bottom-right corner: controls, nodes and their texts.
inline int DrawnPixels(const QImage& shot, int step = 1) {
    int drawn = 0;
    const QRgb corner = shot.pixel(shot.width() - 1, shot.height() - 1);
    for (int y = 0; y < shot.height(); y += step)
        for (int x = 0; x < shot.width(); x += step) drawn += shot.pixel(x, y) != corner;
    return drawn;
}
