// Drawing helpers of the sample pictures: smooth curves through points, shading, the background
// gradient and a fixed sequence of pseudo-random numbers.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <cstdint>
#include <vector>

namespace samples {

// A closed curve through every point (Catmull-Rom turned into cubic pieces).
QPainterPath SmoothLoop(const std::vector<QPointF>& p);
// The control point that makes a quadratic curve from a to b pass through m at its middle.
inline QPointF Through(QPointF a, QPointF m, QPointF b) { return 2 * m - (a + b) / 2; }

inline QPointF Lerp(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

// A small fixed sequence of pseudo-random numbers in [0, 1): the same on every build.
class Dice {
public:
    explicit Dice(uint32_t seed) : mState(seed) {}
    double Next() {
        mState = mState * 1664525u + 1013904223u;
        return double(mState >> 8) / double(1u << 24);
    }

private:
    uint32_t mState;
};

// The whole picture in a gradient from top to bottom.
void Background(QPainter& g, QColor top, QColor bottom);
// The path filled with the colour, lighter towards the light and darker away from it.
void FillShaded(QPainter& g, const QPainterPath& path, QColor colour, QPointF light, double radius);

}  // namespace samples
