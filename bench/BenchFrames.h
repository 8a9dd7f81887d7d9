// Frames for the writer benchmarks: smooth, photograph-like colour fields that drift from frame to
// frame, with a little grain, as straight RGBA and as the engine's premultiplied words.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace benchframes {

inline std::vector<uint8_t> Rgba(int width, int height, int frame) {
    std::vector<uint8_t> px(size_t(width) * height * 4);
    uint32_t seed = 12345u + uint32_t(frame) * 7919u;
    const double t = frame * 0.05;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width, v = double(y) / height;
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 29) - 4;
            auto channel = [&](double value) { return uint8_t(std::clamp(int(value) + grain, 0, 255)); };
            uint8_t* p = &px[(size_t(y) * width + x) * 4];
            p[0] = channel(128 + 110 * std::sin(6.0 * u + 2.0 * v + t));
            p[1] = channel(128 + 100 * std::sin(4.0 * v - 3.0 * u * v + 1.3 * t));
            p[2] = channel(128 + 90 * std::cos(5.0 * (u + v) - t));
            p[3] = 255;
        }
    return px;
}

// The same pixels as 0xAARRGGBB words (opaque, so premultiplied equals straight).
inline void ToWords(const std::vector<uint8_t>& rgba, uint32_t* words) {
    for (size_t i = 0; i < rgba.size() / 4; ++i)
        words[i] = 0xFF000000u | uint32_t(rgba[i * 4]) << 16 | uint32_t(rgba[i * 4 + 1]) << 8 | rgba[i * 4 + 2];
}

}  // namespace benchframes
