// The filter kinds that run a pixel processor (6, 7, 11 to 14 and 16 to 22): each makes its
// processor with the values its kind passes and runs it over the caller's pixels, in place.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/Processors.h"

#include <numbers>

namespace {

// The processors passed in are temporaries, which live until this call returns.
void Run(const filters::PixelProcessor& processor, uint8_t* pixels, int width, int height, int slices) {
    if (!pixels || !FilterSizeOK(width, height)) return;
    // A slice count of 0 or below lets Process choose one from the picture's size.
    processor.Process(filters::Plane(reinterpret_cast<uint32_t*>(pixels), width, height), slices);
}

}  // namespace

void FT_Hue(int value, uint8_t* p, int w, int h, int s) { Run(filters::HueSaturation(value, 0), p, w, h, s); }
// Hue stays 0 here, so a value of 0 reaches the processor as (0, 0) and the pixels stay untouched.
void FT_Saturation(int value, uint8_t* p, int w, int h, int s) { Run(filters::HueSaturation(0, value), p, w, h, s); }
void FT_Blur(int value, uint8_t* p, int w, int h, int s) {
    // With true for copyEdge the mean near a border still divides by the full 2 * value + 1.
    if (value != 0) Run(filters::BoxBlur(value, true), p, w, h, s);
}
void FT_GaussBlur(int value, uint8_t* p, int w, int h, int s) { Run(filters::GaussBlurIIR(value, value), p, w, h, s); }
void FT_ZoomBlur(int value, uint8_t* p, int w, int h, int s) { Run(filters::ZoomBlur(value), p, w, h, s); }
void FT_RadialBlur(int value, uint8_t* p, int w, int h, int s) { Run(filters::RadialBlur(value), p, w, h, s); }
// No shortcut for 0: that is a direction like the others and still gives the grey relief.
void FT_Emboss(int value, uint8_t* p, int w, int h, int s) { Run(filters::Emboss(value), p, w, h, s); }
void FT_Mosaic(int value, uint8_t* p, int w, int h, int s) { Run(filters::Mosaic(value), p, w, h, s); }
void FT_OilPaint(int value, uint8_t* p, int w, int h, int s) { Run(filters::OilPaint(value), p, w, h, s); }
void FT_Splash(int value, uint8_t* p, int w, int h, int s) { Run(filters::Splash(value), p, w, h, s); }
void FT_Cylinder(uint8_t* p, int w, int h, int s) { Run(filters::Cylinder(), p, w, h, s); }
// Degrees become radians, so 90 passes about 1.571; the pinch stays 0.
void FT_Whirl(int value, uint8_t* p, int w, int h, int s) { Run(filters::WhirlPinch(value * std::numbers::pi / 180, 0), p, w, h, s); }
// Dividing by 100.0 keeps the fraction: 50 passes 0.5, where whole-number division would give 0.
void FT_Pinch(int value, uint8_t* p, int w, int h, int s) { Run(filters::WhirlPinch(0, value / 100.0), p, w, h, s); }
