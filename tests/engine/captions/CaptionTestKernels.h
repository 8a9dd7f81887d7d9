// Caption callbacks for the tests, standing in for the editor's: the measure callback returns a box
// the test chose, the draw callback records what it was given and fills the whole buffer with one
// straight colour.
#pragma once

#include "engine/Blendivore.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace captiontest {

struct Measure {
    float w = 99.2f, h = 20.0f;  // the size returned
    float dx = 3.3f, dy = 15.5f;  // the origin's move returned
};

struct MeasureCall {
    std::string text, font;
    float x, y, w, h;
    std::vector<int32_t> values;  // TSize, BSize, Style, Alignment, SDAngle, SDDistance, SDSize
};

struct DrawCall {
    int32_t ox, oy, bw, bh;
    float wrapWidth;
    std::string text, font;
    std::vector<int64_t> values;  // TSize, TColor, BSize, BColor, Style, SDAngle, SDColor, SDDistance, SDSize
};

inline Measure measure;
inline uint32_t fill = 0x80FF8040u;  // straight ARGB
inline std::vector<MeasureCall> measured;
inline std::vector<DrawCall> drawn;

inline void MeasureKernel(const char* text, float* x, float* y, float* w, float* h, const char* font, int32_t TSize,
                          int32_t BSize, int32_t Style, int32_t Alignment, int32_t SDAngle, int32_t SDDistance,
                          int32_t SDSize) {
    measured.push_back({text ? text : "", font ? font : "", *x, *y, *w, *h,
                        {TSize, BSize, Style, Alignment, SDAngle, SDDistance, SDSize}});
    *x += measure.dx;
    *y += measure.dy;
    *w = measure.w;
    *h = measure.h;
}

inline void DrawKernel(uint32_t* pixels, int32_t ox, int32_t oy, int32_t bw, int32_t bh, float wrapWidth,
                       const char* text, const char* font, int32_t TSize, uint32_t TColor, int32_t BSize,
                       uint32_t BColor, int32_t Style, int32_t SDAngle, uint32_t SDColor, int32_t SDDistance,
                       int32_t SDSize) {
    drawn.push_back({ox, oy, bw, bh, wrapWidth, text ? text : "", font ? font : "",
                     {TSize, TColor, BSize, BColor, Style, SDAngle, SDColor, SDDistance, SDSize}});
    for (int64_t i = 0, n = int64_t(bw) * bh; i < n; ++i) pixels[i] = fill;
}

// Registers the two callbacks with a fresh record; the destructor takes them away again.
struct Registered {
    explicit Registered(Measure m = {}, uint32_t colour = 0x80FF8040u) {
        measure = m;
        fill = colour;
        measured.clear();
        drawn.clear();
        SetCaptionDrawKernel(MeasureKernel, DrawKernel);
    }
    ~Registered() { SetCaptionDrawKernel(nullptr, nullptr); }
    Registered(const Registered&) = delete;
    Registered& operator=(const Registered&) = delete;
};

}  // namespace captiontest
