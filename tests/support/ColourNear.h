// Colours compared within a few levels, for pictures scaled, compressed or drawn by another renderer
// on their way to a window or a file: two colours near each other, and where a screenshot shows a
// colour.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <cstdlib>

namespace testsupport {

// Whether each of red, green and blue lies within `tolerance` levels.
inline bool ColourNear(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The bounding box of the picture's pixels for which `chosen(pixel)` holds; empty where there are none.
template <typename Chosen>
QRect BoxOfPixels(const QImage& picture, const Chosen& chosen) {
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (chosen(picture.pixel(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

// The bounding box of the picture's pixels near the colour.
inline QRect BoxOfColour(const QImage& picture, const QColor& colour, int tolerance) {
    return BoxOfPixels(picture, [&](QRgb p) { return ColourNear(p, colour, tolerance); });
}

}  // namespace testsupport
