// The drawing of the sample pictures: shaded heads of people and animals, butterflies and landscapes, traced
// along their feature points, so that a picture shows its features where its points say.
#pragma once

#include "tools/sample_catalogue.h"

#include <QImage>

namespace samples {

// The picture at kPictureWidth x kPictureHeight, opaque but for a cut-out figure's ground. The same
// picture gives the same pixels.
QImage Draw(const SamplePicture& picture);

}  // namespace samples
