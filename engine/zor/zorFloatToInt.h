// zorFloatToInt: the library's float-to-integer conversions, defined for every float (NaN and values
// outside the int range included), so no conversion of the library is undefined behaviour.
#pragma once

#include <cmath>
#include <cstdint>

namespace zor {

// Truncation toward zero, saturated to the int32 range; NaN gives 0.
inline int32_t TruncInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// The low 8 bits of the value truncated toward zero (300.7 gives 44, -2.5 gives 254); values past the
// int range keep the low bits of their exact integer part; NaN and infinities give 0.
inline uint8_t LowByte(double v) {
    if (!std::isfinite(v)) return 0;
    double whole = std::trunc(v);
    if (whole > -2147483648.0 && whole < 2147483647.0) return static_cast<uint8_t>(static_cast<int32_t>(whole));
    double r = std::fmod(whole, 256.0);  // exact
    if (r < 0) r += 256.0;
    return static_cast<uint8_t>(r);
}

// Truncated toward zero and held to 0..255; NaN gives 0.
inline uint8_t ClampByte(double v) {
    if (!(v > 0)) return 0;
    if (v >= 255.0) return 255;
    return static_cast<uint8_t>(v);
}

}  // namespace zor
