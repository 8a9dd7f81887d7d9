// The filter tests' picture: premultiplied ARGB words as FilterHub takes them, made from smooth
// colour fields, a hard-edged square, fixed-seed grain, a transparent corner and a half-transparent
// band; and the checksum its filtered words are kept as.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace filtertest {

// Large enough for the filters to share it out over many threads, odd on both sides.
constexpr int kKeptWidth = 641, kKeptHeight = 359;

inline std::vector<uint32_t> Picture(int w, int h) {
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    uint32_t seed = 77;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28) - 8;
            auto channel = [&](double value) { return std::clamp(int(value) + grain, 0, 255); };
            int r = channel(128 + 110 * std::sin(7.0 * u + 3.0 * v));
            int g = channel(128 + 100 * std::sin(5.0 * v - 4.0 * u * v));
            int b = channel(128 + 90 * std::cos(6.0 * (u + v)));
            if (u > 0.4 && u < 0.6 && v > 0.3 && v < 0.6) r = g = b = 250;  // a hard-edged square
            int a = 255;
            if (u < 0.15 && v < 0.2) a = 0;              // a transparent corner
            else if (v > 0.8) a = 90 + (x * 7 + y) % 100;  // a half-transparent band
            auto pre = [a](int c) { return uint32_t((c * a + 127) / 255); };
            px[size_t(y) * size_t(w) + size_t(x)] = uint32_t(a) << 24 | pre(r) << 16 | pre(g) << 8 | pre(b);
        }
    return px;
}

// FNV-1a over the words' bytes.
inline uint64_t Checksum(const std::vector<uint32_t>& words) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t word : words)
        for (int i = 0; i < 4; ++i) {
            h ^= (word >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    return h;
}

}  // namespace filtertest
