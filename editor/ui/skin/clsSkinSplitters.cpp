// The three splitters: offsets X, Y and Z that the layout expressions read, their hit zones "EX",
// "EY" and "EZ", a drag that starts from the offset's start expression, and their reset.
#include "editor/ui/skin/clsSkin.h"

#include <array>

bool clsSkin::CheckInSplit(int32_t i, float x, float y) const {
    static constexpr std::array<int32_t, 3> kZones = {Skin::OBJ_EX, Skin::OBJ_EY, Skin::OBJ_EZ};
    const OBJ_SET& zone = OBJ[size_t(kZones.at(size_t(i)))];
    if (zone.Width == 0) return false;
    const double px = x, py = y;
    return double(zone.Left) <= px && px < double(zone.Left) + double(zone.Width) && double(zone.Top) <= py &&
           py < double(zone.Top) + double(zone.Height);
}

void clsSkin::SplitBegin(int32_t n) {
    if (n < 1 || n > 3) return;
    SplitXYZ[size_t(n - 1)] = GetExpValue(EXYZ[size_t(n - 1)]);
}

void clsSkin::SplitActing(int32_t n, int32_t dx, int32_t dy) {
    // Offsets are whole pixels of 32 bits; a drag far past the panels' limits wraps as they add.
    auto add = [](int32_t& offset, int32_t d) { offset = int32_t(uint32_t(offset) + uint32_t(d)); };
    switch (n) {
        case 1: add(SplitXYZ[0], dx); break;
        case 2: add(SplitXYZ[1], dy); break;
        case 3: add(SplitXYZ[2], dx); break;
        default: break;
    }
}

void clsSkin::SplitRestore(int32_t n) {
    if (n < 1 || n > 3) return;
    SplitXYZ[size_t(n - 1)] = 0;
}

void clsSkin::SplitReset() { SplitXYZ = {0, 0, 0}; }
