// The generated face picture of the face tests, as a picture the editor takes.
#include "tests/editor/face/DrawnFace.h"

#include "tests/support/fixtures/FixturePixels.h"

namespace facetest {

QImage DrawnFace(int w, int h, int cx, int cy, int r) {
    const fixtures::Pixels p = fixtures::DrawnFace(w, h, cx, cy, r);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* px = p.At(x, y);
            image.setPixel(x, y, qRgb(px[0], px[1], px[2]));
        }
    return image;
}

}  // namespace facetest
