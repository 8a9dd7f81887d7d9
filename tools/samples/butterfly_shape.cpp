// The body and wing points of a sample butterfly.
#include "tools/samples/butterfly_shape.h"

#include "tools/samples/dot_lines.h"

namespace samples {

// Turns a butterfly's few numbers into points and the lines between them. All() lists the body
// first and then the wings in stored order, and ButterflyLines numbers its dots by that same
// order. A change to the order or number of points in PointsOf must therefore be matched in kBody,
// kWing and ButterflyLines.
std::vector<QPointF> ButterflyPoints::All() const {
    std::vector<QPointF> all = body;
    for (const auto& wing : wings) all.insert(all.end(), wing.begin(), wing.end());
    return all;
}

ButterflyPoints PointsOf(const ButterflyShape& b) {
    ButterflyPoints p;
    const double cx = b.centre.x(), cy = b.centre.y(), s = b.span, bl = b.bodyLength;
    p.body = {{cx, cy - 0.45 * bl}, {cx, cy - 0.1 * bl}, {cx, cy + 0.55 * bl}};
    for (const bool hind : {false, true}) {
        // Left before right within fore before hind gives the documented wing order. The side
        // factor mirrors x; y grows downward, so the default left fore tip is (40, 120).
        for (const int side : {-1, 1}) {
            std::vector<QPointF> wing;
            if (!hind) {
                wing = {{cx + side * 10, cy - 0.3 * bl},
                        {cx + side * s, cy - b.foreLift * s},
                        {cx + side * 0.8 * s, cy - 0.05 * s},
                        {cx + side * 0.25 * s, cy + 0.02 * s}};
            } else {
                wing = {{cx + side * 10, cy + 0.02 * bl},
                        {cx + side * b.hindWidth * s, cy + 0.2 * s},
                        {cx + side * b.hindWidth * 0.75 * s, cy + b.hindDrop * s},
                        {cx + side * 0.12 * s, cy + 0.45 * bl}};
            }
            p.wings.push_back(std::move(wing));
        }
    }
    return p;
}

std::vector<std::pair<int, int>> ButterflyLines() {
    std::vector<std::pair<int, int>> lines;
    AddRun(lines, 0, ButterflyPoints::kBody);
    // Wing w starts at dot 3 + 4w: wing 1 joins 7-8, 8-9, 9-10 and 10-7.
    for (int w = 0; w < 4; ++w) AddLoop(lines, ButterflyPoints::kBody + w * ButterflyPoints::kWing, ButterflyPoints::kWing);
    return lines;
}

}  // namespace samples
