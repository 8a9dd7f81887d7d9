// The colour chooser's record (Local.MyColor): four bytes red, green, blue and alpha in that
// order, alpha 255 opaque.
#pragma once

#include <cstdint>

namespace Local {

struct MyColor {
    uint8_t R = 0;
    uint8_t G = 0;
    uint8_t B = 0;
    uint8_t A = 0;

    friend bool operator==(const MyColor&, const MyColor&) = default;
};

static_assert(sizeof(MyColor) == 4);

}  // namespace Local
