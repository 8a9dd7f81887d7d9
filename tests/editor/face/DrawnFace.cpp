// The generated face picture of the face tests: greys on a light wall, drawn and softened in
// floating point so that every run gives the same pixels.
#include "tests/editor/face/DrawnFace.h"

#include <vector>

namespace facetest {

QImage DrawnFace(int w, int h, int cx, int cy, int r) {
    std::vector<float> g(size_t(w) * size_t(h), 150);
    auto ellipse = [&](float ex, float ey, float rx, float ry, float value) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = (x - ex) / rx, v = (y - ey) / ry;
                if (u * u + v * v <= 1) g[size_t(y) * size_t(w) + size_t(x)] = value;
            }
    };
    ellipse(float(cx), float(cy), 0.78f * r, float(r), 205);
    for (int s : {-1, 1}) {
        ellipse(cx + s * 0.36f * r, cy - 0.36f * r, 0.24f * r, 0.06f * r, 80);   // brow
        ellipse(cx + s * 0.34f * r, cy - 0.18f * r, 0.17f * r, 0.085f * r, 40);  // eye
        ellipse(cx + s * 0.1f * r, cy + 0.22f * r, 0.06f * r, 0.04f * r, 90);    // nostril
    }
    ellipse(float(cx), float(cy) + 0.05f * r, 0.07f * r, 0.2f * r, 185);          // nose
    ellipse(float(cx), float(cy) + 0.5f * r, 0.3f * r, 0.07f * r, 70);            // mouth
    for (int pass = 0; pass < 3; ++pass) {
        std::vector<float> b = g;
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x) {
                float s = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) s += g[size_t(y + dy) * size_t(w) + size_t(x + dx)];
                b[size_t(y) * size_t(w) + size_t(x)] = s / 9;
            }
        g = b;
    }
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int v = int(g[size_t(y) * size_t(w) + size_t(x)]);
            image.setPixel(x, y, qRgb(v, int(v * 0.9f), int(v * 0.8f)));
        }
    return image;
}

}  // namespace facetest
