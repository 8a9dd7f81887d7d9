// The custom movie size dialog's rules (CustomSizeRules.h).
#include "editor/effects/CustomSizeRules.h"

#include "editor/foundation/CommonValues.h"
#include "platform/framework/LeadingNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CustomSizeRules {

namespace {

// Computes the dialog's numbers in double and holds them to these two bounds before any conversion
// to 32 bits.
constexpr double kLow = double(std::numeric_limits<int32_t>::min());
constexpr double kHigh = double(std::numeric_limits<int32_t>::max());

}  // namespace

int32_t FieldNumber(const QString& text) {
    const double v = std::trunc(core::Val(text));
    // A nan would pass through clamp unchanged, and its conversion to an integer is undefined.
    if (std::isnan(v)) return 0;
    return int32_t(std::clamp(v, kLow, kHigh));
}

int32_t Proportional(int32_t n, int32_t from, int32_t to) {
    if (from == 0 || to == 0) return -1;
    // 1280 in the proportion 1920:1080 gives 720.
    const double v = double(n) / double(from) * double(to);
    return Common::CInt(std::clamp(v, kLow, kHigh));
}

// The inner max keeps a limit of 0 or less from producing a side below 1.
int32_t Checked(int32_t n, int32_t limit) { return std::max(1, std::min(n, std::max(1, limit))); }

}  // namespace CustomSizeRules
