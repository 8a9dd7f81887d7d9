// The kinds' parameter ranges and the repair of a damaged chain.
#include "editor/foundation/LocalFilterKinds.h"

#include <algorithm>
#include <cstring>

namespace Local {

const std::array<FILTER_KIND, kFilterKinds>& FilterKinds() {
    static const std::array<FILTER_KIND, kFilterKinds> kinds = {{
        {-128, 128},  // 1 brightness
        {-100, 100},  // 2 contrast
        {-255, 255},  // 3 red balance
        {-255, 255},  // 4 green balance
        {-255, 255},  // 5 blue balance
        {-180, 180},  // 6 hue
        {-100, 100},  // 7 saturation
        {0, 0},       // 8 negative
        {0, 0},       // 9 greyscale
        {0, 0},       // 10 smoothing
        {0, 32},      // 11 blur
        {0, 32},      // 12 Gaussian blur
        {0, 32},      // 13 zoom blur
        {0, 90},      // 14 radial blur
        {0, 16},      // 15 sharpen
        {0, 360},     // 16 emboss
        {0, 100},     // 17 mosaic
        {0, 8},       // 18 oil paint
        {0, 64},      // 19 splash
        {0, 0},       // 20 cylinder
        {-360, 360},  // 21 whirl
        {-100, 100},  // 22 pinch
    }};
    return kinds;
}

bool IsFilterKind(int32_t type) { return type >= 1 && type <= kFilterKinds; }

FILTER_KIND FilterKind(int32_t type) { return IsFilterKind(type) ? FilterKinds()[size_t(type - 1)] : FILTER_KIND{}; }

bool RepairFilterChain(FILTER_PARAM& chain) {
    const FILTER_PARAM before = chain;
    const int32_t total = std::clamp(chain.Total, 0, FILTER_PARAM::kBlocks);
    int32_t kept = 0;
    for (int32_t i = 0; i < total; ++i) {
        FILTER_BLOCK block = chain.Blocks[i];
        if (!IsFilterKind(block.Type)) continue;
        const FILTER_KIND kind = FilterKind(block.Type);
        block.Param = std::clamp<int16_t>(block.Param, kind.Minimum, kind.Maximum);
        block.Visible = block.Visible != 0 ? 1 : 0;
        chain.Blocks[kept++] = block;
    }
    chain.Total = kept;
    return std::memcmp(&before, &chain, sizeof chain) != 0;
}

}  // namespace Local
