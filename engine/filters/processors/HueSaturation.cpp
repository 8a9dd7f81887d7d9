// Hue and saturation, in the HSL model. hueDegrees turns every pixel's hue by that many degrees
// (positive goes red -> yellow -> green -> blue); saturationPercent scales its saturation by
// (100 + saturationPercent) / 100, kept within 0..1, so -100 gives grey and +100 doubles it.
// Lightness stays. (0, 0) leaves the picture exactly as it is.
#include "engine/filters/processors/Processors.h"

#include <algorithm>
#include <cmath>

namespace filters {

void HueSaturation::Run(const Plane& plane, int slices) const {
    if (plane.Empty() || (mHue == 0 && mSaturation == 0)) return;
    const double turn = std::fmod(double(mHue) / 60.0, 6.0);  // in sixths of a turn
    const double scale = std::max(0.0, (100.0 + mSaturation) / 100.0);
    EachWord(plane.Bits(), plane.Width(), plane.Height(), slices, [&](uint32_t p) {
        const double r = Red(p) / 255.0, g = Green(p) / 255.0, b = Blue(p) / 255.0;
        const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
        const double l = (hi + lo) / 2, d = hi - lo;
        if (d == 0) return p;  // grey: no hue, and no saturation to scale
        double s = l <= 0.5 ? d / (hi + lo) : d / (2 - hi - lo);
        double h = hi == r ? (g - b) / d : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
        h += turn;
        h -= 6 * std::floor(h / 6);
        s = std::min(1.0, s * scale);
        const double c = (1 - std::fabs(2 * l - 1)) * s;
        const double x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1));
        const double m = l - c / 2;
        double rr, gg, bb;
        switch (int(h)) {
            case 0: rr = c, gg = x, bb = 0; break;
            case 1: rr = x, gg = c, bb = 0; break;
            case 2: rr = 0, gg = c, bb = x; break;
            case 3: rr = 0, gg = x, bb = c; break;
            case 4: rr = x, gg = 0, bb = c; break;
            default: rr = c, gg = 0, bb = x; break;
        }
        return WithColour(p, ToComponent((rr + m) * 255), ToComponent((gg + m) * 255), ToComponent((bb + m) * 255));
    });
}

}  // namespace filters
