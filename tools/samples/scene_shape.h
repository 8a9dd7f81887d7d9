// A sample landscape as a few numbers, and the points of its hill line.
#pragma once

#include <QColor>
#include <QPointF>

#include <utility>
#include <vector>

namespace samples {

// A landscape for the lowest layer of a layer morph: sky, sun and a line of hills over a meadow.
struct SceneShape {
    std::vector<double> hills{0.62, 0.58, 0.55, 0.6, 0.56, 0.52, 0.58};  // the hill line across, in picture heights
    QPointF sun{360, 130};
    double sunRadius = 40;
    QColor skyTop{110, 170, 240};
    QColor skyBottom{220, 235, 250};
    QColor sunColour{255, 240, 150};
    QColor hillColour{90, 160, 80};
    QColor groundColour{60, 120, 50};
};

// The hill line from the left edge to the right, inside the picture. The sun has no dot: it fades
// from one place to the other, where a dot moving across the sky would fold the mesh over.
std::vector<QPointF> PointsOf(const SceneShape& scene);
std::vector<std::pair<int, int>> SceneLines();

}  // namespace samples
