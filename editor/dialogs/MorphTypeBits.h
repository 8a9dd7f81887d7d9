// The morph type word of a sequence, free of widgets: its type number (the low byte, 0 to 6) and
// its two triangulation flags, read from a stored value and composed from the palette's controls.
#pragma once

#include <cstdint>

namespace MorphTypeBits {

constexpr int32_t kTypes = 7;                  // type numbers 0 to 6
constexpr int32_t kRemoveCorners = 512;        // 0x200
constexpr int32_t kRetriangulate = 1024;       // 0x400

// The type number of a stored value, or -1 when its low byte is above 6 (a damaged project).
int32_t TypeOf(int32_t value);
bool RemoveCorners(int32_t value);
bool Retriangulate(int32_t value);
// The value of a type number (0 when none is chosen) and the two flags; every other bit dropped.
int32_t Compose(int32_t type, bool removeCorners, bool retriangulate);

}  // namespace MorphTypeBits
