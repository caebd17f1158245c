#pragma once
// A measure of what an offscreen picture of a window shows.
#include <QImage>

// How many pixels of the picture, taken every `step` pixels across and down,
// differ from its bottom-right corner: controls, nodes and their texts.
inline int DrawnPixels(const QImage& shot, int step = 1) {
    int drawn = 0;
    const QRgb corner = shot.pixel(shot.width() - 1, shot.height() - 1);
    for (int y = 0; y < shot.height(); y += step)
        for (int x = 0; x < shot.width(); x += step) drawn += shot.pixel(x, y) != corner;
    return drawn;
}
