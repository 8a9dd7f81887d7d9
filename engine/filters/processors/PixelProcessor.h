// The one interface of the engine's pixel processors: an effect run in place over a picture of
// straight-colour ARGB words, leaving every pixel's alpha as it was; and what they share (the
// picture's line order, word components, edge-clamped bilinear sampling, the sharing out of the
// work over threads).
#pragma once

#include "platform/threads/Slices.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace filters {

constexpr int Red(uint32_t p) { return int((p >> 16) & 0xFF); }
constexpr int Green(uint32_t p) { return int((p >> 8) & 0xFF); }
constexpr int Blue(uint32_t p) { return int(p & 0xFF); }
// The colour r, g, b (each 0..255) with the alpha of `keep`.
constexpr uint32_t WithColour(uint32_t keep, int r, int g, int b) {
    return (keep & 0xFF000000u) | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
// Luminance 0.299 R + 0.587 G + 0.114 B, in double precision.
constexpr double Luminance(uint32_t p) { return 0.299 * Red(p) + 0.587 * Green(p) + 0.114 * Blue(p); }

// The least pixels worth a slice of their own, and the most slices a core.
constexpr int64_t kPixelsPerSlice = 16384;
constexpr int kSlicesPerCore = 4;
// The slices a width x height picture's work is shared out over: `slices` when above 0, else one
// for every kPixelsPerSlice pixels, at most kSlicesPerCore a core.
inline int SliceCountFor(int width, int height, int slices) {
    return slices > 0 ? slices
                      : threads::SliceCount(int64_t(width) * int64_t(height), kPixelsPerSlice, kSlicesPerCore);
}
// Every word of width x height through word(p), bands of rows at once on `slices` threads.
template <typename Word>
void EachWord(uint32_t* px, int width, int height, int slices, Word word) {
    threads::RunInSlices(height, slices, [&](int begin, int end) {
        for (size_t i = size_t(begin) * size_t(width), n = size_t(end) * size_t(width); i < n; ++i) px[i] = word(px[i]);
    });
}
// Each pixel's red, green and blue through `table`; alpha stays.
inline void MapColours(uint32_t* px, int width, int height, int slices, const uint8_t (&table)[256]) {
    EachWord(px, width, height, slices, [&](uint32_t p) { return WithColour(p, table[Red(p)], table[Green(p)], table[Blue(p)]); });
}
// A component from a real value: rounded to the nearest, clamped to 0..255, 0 for NaN.
inline int ToComponent(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255) return 255;
    return int(v + 0.5);
}

// A picture as the processors see it: width x height words 0xAARRGGBB of straight (not
// premultiplied) colour, rows contiguous in memory. Line 0 is the buffer's LAST row and line
// height - 1 its first: where an effect has a direction or a grid (the sense of a whirl, the
// corner mosaic blocks start from), it counts lines upward from there.
class Plane {
public:
    Plane(uint32_t* bits, int width, int height) : mBits(bits), mWidth(width), mHeight(height) {}

    bool Empty() const { return !mBits || mWidth <= 0 || mHeight <= 0; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    size_t Count() const { return size_t(mWidth) * size_t(mHeight); }
    uint32_t* Bits() const { return mBits; }
    uint32_t* Line(int y) const { return mBits + size_t(mHeight - 1 - y) * size_t(mWidth); }
    uint32_t At(int x, int y) const { return Line(y)[x]; }

private:
    uint32_t* mBits;
    int mWidth;
    int mHeight;
};

class PixelProcessor {
public:
    virtual ~PixelProcessor() = default;
    // Runs the effect over the plane in place; every pixel keeps its alpha. The work is shared out
    // over `slices` threads at once (0: SliceCountFor the plane), and the pixels come out the same
    // for any number: what a slice reads beyond its own lines it reads from the picture as it was.
    void Process(const Plane& plane, int slices = 0) const {
        Run(plane, SliceCountFor(plane.Width(), plane.Height(), slices));
    }

protected:
    virtual void Run(const Plane& plane, int slices) const = 0;
};

// A copy of a plane's pixels and a plane over the copy, for effects that read what they overwrite.
struct PlaneCopy {
    explicit PlaneCopy(const Plane& p) : words(p.Bits(), p.Bits() + p.Count()), plane(words.data(), p.Width(), p.Height()) {}
    std::vector<uint32_t> words;
    Plane plane;
};

struct Colour {
    double r = 0, g = 0, b = 0;
};

// Red, green, blue and a spare lane as one vector of four floats.
using Float4 = float __attribute__((vector_size(16)));

// A plane's colours unpacked to four floats a pixel, for effects that read every pixel many times.
class FloatPlane {
public:
    FloatPlane(const Plane& p, int slices) : mPixels(p.Count()), mWidth(p.Width()), mHeight(p.Height()) {
        const uint32_t* src = p.Bits();
        threads::RunInSlices(mHeight, slices, [&](int begin, int end) {
            for (size_t i = size_t(begin) * size_t(mWidth), n = size_t(end) * size_t(mWidth); i < n; ++i)
                mPixels[i] = Float4{float(Red(src[i])), float(Green(src[i])), float(Blue(src[i])), 0.0f};
        });
    }
    const Float4* Line(int y) const { return mPixels.data() + size_t(mHeight - 1 - y) * size_t(mWidth); }
    // As SampleBilinear, in single precision.
    Float4 Sample(float x, float y) const {
        const float maxX = float(mWidth - 1), maxY = float(mHeight - 1);
        x = x > 0 ? (x < maxX ? x : maxX) : 0;  // NaN goes to 0
        y = y > 0 ? (y < maxY ? y : maxY) : 0;
        const int x0 = int(x), y0 = int(y);
        const int x1 = x0 < mWidth - 1 ? x0 + 1 : x0, y1 = y0 < mHeight - 1 ? y0 + 1 : y0;
        const float fx = x - float(x0), fy = y - float(y0);
        const Float4* l0 = Line(y0);
        const Float4* l1 = Line(y1);
        return (l0[x0] * (1 - fx) + l0[x1] * fx) * (1 - fy) + (l1[x0] * (1 - fx) + l1[x1] * fx) * fy;
    }

private:
    std::vector<Float4> mPixels;
    int mWidth, mHeight;
};

// A pixel's word with the colour of a vector (rounded, clamped) and the alpha it had.
inline uint32_t WithColour(uint32_t keep, Float4 c) {
    return WithColour(keep, ToComponent(c[0]), ToComponent(c[1]), ToComponent(c[2]));
}

// The colour at (x, y) in line coordinates (pixel centres on whole numbers), interpolated between
// the four nearest pixels; places beyond the picture take the nearest edge's colour.
inline Colour SampleBilinear(const Plane& p, double x, double y) {
    const double maxX = p.Width() - 1, maxY = p.Height() - 1;
    x = x > 0 ? (x < maxX ? x : maxX) : 0;  // NaN goes to 0
    y = y > 0 ? (y < maxY ? y : maxY) : 0;
    const int x0 = int(x), y0 = int(y);
    const int x1 = x0 < p.Width() - 1 ? x0 + 1 : x0, y1 = y0 < p.Height() - 1 ? y0 + 1 : y0;
    const double fx = x - x0, fy = y - y0;
    const uint32_t* l0 = p.Line(y0);
    const uint32_t* l1 = p.Line(y1);
    const uint32_t a = l0[x0], b = l0[x1], c = l1[x0], d = l1[x1];
    const double w00 = (1 - fx) * (1 - fy), w10 = fx * (1 - fy), w01 = (1 - fx) * fy, w11 = fx * fy;
    return {w00 * Red(a) + w10 * Red(b) + w01 * Red(c) + w11 * Red(d),
            w00 * Green(a) + w10 * Green(b) + w01 * Green(c) + w11 * Green(d),
            w00 * Blue(a) + w10 * Blue(b) + w01 * Blue(c) + w11 * Blue(d)};
}

}  // namespace filters
