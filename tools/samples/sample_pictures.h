// The sample pictures: each one's file name in the samples folder and the shape it shows.
#pragma once

#include "tools/samples/butterfly_shape.h"
#include "tools/samples/head_shape.h"
#include "tools/samples/scene_shape.h"

#include <QString>

#include <utility>
#include <variant>
#include <vector>

namespace samples {

struct SamplePicture {
    QString file;  // its name in the samples folder
    std::variant<HeadShape, ButterflyShape, SceneShape> shape;

    // The feature points the picture shows, and the lines that join them.
    std::vector<QPointF> Points() const;
    std::vector<std::pair<int, int>> Lines() const;
};

// Every picture the sample projects use.
const std::vector<SamplePicture>& Pictures();
// The picture of that file name; std::out_of_range for none.
const SamplePicture& PictureNamed(const QString& file);

}  // namespace samples
