// Sampling a turned face box into the search picture, and its points turned back.
#include "engine/face/TurnedFaceBox.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace turnedface {

namespace {

// Turns a square about its centre, for pixels and for points, from one cosine and sine pair.
// WideSide sizes the upright picture that SampleTurned reads, and SampleTurned maps each output
// pixel into it. TurnPoints with `back` set applies the same rotation, so the signs in both must
// stay matched.
constexpr double kPi = 3.14159265358979323846;

struct Turn {
    double c, s;
};

Turn TurnOf(float degrees) {
    const double a = double(degrees) * kPi / 180.0;
    return {std::cos(a), std::sin(a)};
}

}  // namespace

int32_t WideSide(float degrees) {
    const Turn t = TurnOf(degrees);
    // The 2 spare units leave room for bilinear neighbours: 0 degrees gives 258, 45 gives 363 + 2
    // = 365.
    return int32_t(std::ceil(256.0 * (std::fabs(t.c) + std::fabs(t.s)))) + 2;
}

void SampleTurned(const MemImage& wide, MemImage& search, float degrees) {
    if (!wide.mBits || !search.mBits) return;
    const Turn t = TurnOf(degrees);
    const double half = search.mWidth / 2.0, wideHalf = wide.mWidth / 2.0;
    for (int32_t v = 0; v < search.mHeight; ++v) {
        uint8_t* row = search.mBits + size_t(v) * size_t(search.mPitch);
        for (int32_t u = 0; u < search.mWidth; ++u) {
            // The pixel's centre in the upright square, then in the wide picture's pixels.
            const double du = u + 0.5 - half, dv = v + 0.5 - half;
            // The final 0.5 shifts from pixel-centre coordinates to indices, so whole values land
            // exactly on a pixel.
            const double x = wideHalf + t.c * du - t.s * dv - 0.5, y = wideHalf + t.s * du + t.c * dv - 0.5;
            const int32_t x0 = int32_t(std::floor(x)), y0 = int32_t(std::floor(y));
            // Skipped pixels keep their old contents, so `search` must arrive cleared.
            if (x0 < 0 || y0 < 0 || x0 + 1 >= wide.mWidth || y0 + 1 >= wide.mHeight) continue;
            const double fx = x - x0, fy = y - y0;
            const uint8_t* p = wide.mBits + size_t(y0) * size_t(wide.mPitch) + size_t(x0) * 4;
            const uint8_t* q = p + wide.mPitch;
            for (int ch = 0; ch < 4; ++ch) {
                const double top = p[ch] * (1 - fx) + p[4 + ch] * fx, bottom = q[ch] * (1 - fx) + q[4 + ch] * fx;
                row[size_t(u) * 4 + size_t(ch)] = uint8_t(std::clamp(top * (1 - fy) + bottom * fy + 0.5, 0.0, 255.0));
            }
        }
    }
}

void TurnPoints(float* points, int32_t n, float degrees, int32_t side, bool back) {
    if (!points || n <= 0) return;
    const Turn t = TurnOf(degrees);
    // Negating the sine inverts the turn. With `back`, 90 degrees and side 256, (256, 128) goes to
    // (128, 256).
    const double s = back ? t.s : -t.s, half = side / 2.0;
    for (int32_t i = 0; i < n; ++i) {
        // Both offsets are taken before either coordinate is overwritten.
        const double dx = points[i] - half, dy = points[n + i] - half;
        points[i] = float(half + t.c * dx - s * dy);
        points[n + i] = float(half + s * dx + t.c * dy);
    }
}

}  // namespace turnedface
