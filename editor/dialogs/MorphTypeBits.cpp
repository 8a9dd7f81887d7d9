// The morph type word.
#include "editor/dialogs/MorphTypeBits.h"

namespace MorphTypeBits {

// Packs and unpacks one word: the low byte is the type and two higher bits are the flags, so 515
// reads as type 3 with the remove-corners flag set.
int32_t TypeOf(int32_t value) {
    const int32_t type = value & 255;
    return type < kTypes ? type : -1;
}

bool RemoveCorners(int32_t value) { return (value & kRemoveCorners) != 0; }

bool Retriangulate(int32_t value) { return (value & kRetriangulate) != 0; }

int32_t Compose(int32_t type, bool removeCorners, bool retriangulate) {
    // A type outside the range counts as 0, so the -1 that TypeOf can return does not set every
    // bit.
    int32_t t = type >= 0 && type < kTypes ? type : 0;
    if (removeCorners) t |= kRemoveCorners;
    if (retriangulate) t |= kRetriangulate;
    return t;
}

}  // namespace MorphTypeBits
