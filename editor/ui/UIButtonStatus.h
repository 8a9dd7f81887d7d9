// The drawing state of a skinned control or of one part of it; also the cell of the control's
// skin picture strip that shows that state.
#pragma once

#include <cstdint>

namespace Resource {

enum BUTTON_STATUS : int32_t {
    BUTTON_NORMAL = 0,
    BUTTON_HOVER = 1,
    BUTTON_DOWN = 2,  // pressed, or checked
    BUTTON_DISABLED = 3,
};

}  // namespace Resource
