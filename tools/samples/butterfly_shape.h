// A sample butterfly as a few numbers, and the points of its body and wings that the drawing
// traces and the sample projects put their dots on.
#pragma once

#include <QColor>
#include <QPointF>

#include <utility>
#include <vector>

namespace samples {

struct ButterflyShape {
    QPointF centre{240, 300};
    double span = 200;           // from the body to a fore wing's tip
    double foreLift = 0.9;       // fore wing tips above the centre, in spans
    double hindDrop = 0.75;      // hind wing tips below the centre, in spans
    double hindWidth = 0.7;      // hind wing tips from the body, in spans
    double bodyLength = 150;
    QColor wing{235, 140, 40};
    QColor edge{40, 30, 30};
    QColor spots{250, 240, 220};
    QColor backTop{200, 230, 190};
    QColor backBottom{70, 130, 70};
};

// The body (head, thorax, tail) and, per wing, four points round its edge: the left fore wing,
// the right fore wing, the left hind wing, the right hind wing.
struct ButterflyPoints {
    static constexpr int kBody = 3;
    static constexpr int kWing = 4;
    static constexpr int kCount = kBody + 4 * kWing;

    std::vector<QPointF> body;
    std::vector<std::vector<QPointF>> wings;

    std::vector<QPointF> All() const;
};

ButterflyPoints PointsOf(const ButterflyShape& butterfly);
std::vector<std::pair<int, int>> ButterflyLines();

}  // namespace samples
