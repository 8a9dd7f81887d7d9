// The drawing of the sample pictures: shaded heads of people and animals, butterflies and
// landscapes, traced along their feature points, so that a picture shows its features where its
// points say.
#pragma once

#include "tools/samples/sample_pictures.h"

#include <QImage>
#include <QPainter>

namespace samples {

// The picture at kPictureWidth x kPictureHeight, opaque but for a cut-out figure's ground. The same
// picture gives the same pixels.
QImage Draw(const SamplePicture& picture);

void DrawHead(QPainter& g, const HeadShape& head);
void DrawButterfly(QPainter& g, const ButterflyShape& butterfly);
void DrawScene(QPainter& g, const SceneShape& scene);

}  // namespace samples
