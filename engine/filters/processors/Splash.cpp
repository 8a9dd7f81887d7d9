// Splash: every pixel takes the colour of a pixel picked at random within the square of side `size`
// around it: offsets from -size/2 to size/2 (integer halves) on each axis, places beyond the
// picture taken from its nearest edge. The pick comes from a fixed-seed generator keyed by the
// pixel's place, so the same picture always comes out the same. A size of 0 or 1 (or below)
// changes nothing; sizes beyond the picture act as twice the picture's size.
#include "engine/filters/processors/Processors.h"

#include <algorithm>

namespace filters {

namespace {

constexpr uint64_t kSeed = 0x5EED5A1A5B1E0D1Full;

// SplitMix64's output function: a well-mixed 64-bit value for each input.
uint64_t Mix(uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Splash::Run(const Plane& plane, int slices) const {
    if (plane.Empty() || mSize <= 1) return;
    const int w = plane.Width(), h = plane.Height();
    const int64_t reach = std::min<int64_t>(mSize / 2, 2 * int64_t(std::max(w, h)));
    const uint64_t span = uint64_t(2 * reach + 1);
    const PlaneCopy source(plane);
    threads::RunInSlices(h, slices, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uint32_t* line = plane.Line(y);
            for (int x = 0; x < w; ++x) {
                const uint64_t bits = Mix(kSeed ^ (uint64_t(y) << 32 | uint32_t(x)));
                const int64_t dx = int64_t((bits & 0xFFFFFFFFu) % span) - reach, dy = int64_t((bits >> 32) % span) - reach;
                const int sx = int(std::clamp<int64_t>(x + dx, 0, w - 1)), sy = int(std::clamp<int64_t>(y + dy, 0, h - 1));
                const uint32_t p = source.plane.At(sx, sy);
                line[x] = WithColour(line[x], Red(p), Green(p), Blue(p));
            }
        }
    });
}

}  // namespace filters
