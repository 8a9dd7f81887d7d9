// The skinned controls' conversion of computed positions and values to whole pixels and steps:
// cut toward zero, as the controls' formulas ask, and held to the Int32 range.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace UI {

// NaN gives 0.
inline int32_t Trunc32(double v) {
    if (std::isnan(v)) return 0;
    return int32_t(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

}  // namespace UI
