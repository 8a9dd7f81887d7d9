// The 22 filter kinds a chain can hold, with the range of each kind's parameter, and the repair of a
// chain read from a file: the engine, the model and the filter dialog all rely on it being sound.
#pragma once

#include "editor/foundation/records/LocalFilterParam.h"

#include <array>
#include <cstdint>

namespace Local {

constexpr int32_t kFilterKinds = 22;

// The parameter range of one kind; a kind whose range is 0..0 has no parameter.
struct FILTER_KIND {
    int16_t Minimum = 0;
    int16_t Maximum = 0;
    bool HasParam() const { return Minimum != Maximum; }
};

// Kind t (1 to 22) at index t - 1: brightness, contrast, red, green and blue balance, hue,
// saturation, negative, greyscale, smoothing, blur, Gaussian blur, zoom blur, radial blur, sharpen,
// emboss, mosaic, oil paint, splash, cylinder, whirl, pinch.
const std::array<FILTER_KIND, kFilterKinds>& FilterKinds();
// The range of kind t; an unknown kind has the range 0..0.
FILTER_KIND FilterKind(int32_t type);
bool IsFilterKind(int32_t type);

// Makes a chain sound: Total into 0 to 10, entries of a kind outside 1 to 22 dropped (the later ones
// move up), parameters clamped into their kind's range, Visible made 0 or 1 (any
// value but 0 is applied, and the dialog ticks only 1). Entries from Total on
// are left alone. True when something changed.
bool RepairFilterChain(FILTER_PARAM& chain);

}  // namespace Local
