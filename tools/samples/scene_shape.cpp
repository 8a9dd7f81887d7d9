// The hill line of a sample landscape.
#include "tools/samples/scene_shape.h"

#include "tools/samples/dot_lines.h"
#include "tools/samples/picture_size.h"

namespace samples {

std::vector<QPointF> PointsOf(const SceneShape& scene) {
    std::vector<QPointF> points;
    const size_t n = scene.hills.size();
    for (size_t i = 0; i < n; ++i) {
        // The ends sit a few pixels inside the picture's edges.
        const double x = 4 + (kPictureWidth - 8) * double(i) / double(n - 1);
        points.emplace_back(x, scene.hills[i] * kPictureHeight);
    }
    return points;
}

std::vector<std::pair<int, int>> SceneLines() {
    std::vector<std::pair<int, int>> lines;
    AddRun(lines, 0, int(SceneShape().hills.size()));
    return lines;
}

}  // namespace samples
