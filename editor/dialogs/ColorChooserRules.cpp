// The colour chooser's rules.
#include "editor/dialogs/ColorChooserRules.h"

#include "platform/framework/LeadingNumber.h"

#include <cmath>

namespace ColorChooser {

// Turns field text, palette points and gradient columns into plain numbers, with no state beyond
// one constant table. Finding the colour under a point takes two steps: QuickPaletteIndexAt gives
// an index or -1, and that index then reads QuickPalette, so -1 has to be filtered out before the
// lookup. The table is built once and handed out by reference, and its row-by-row order is what
// the index formula relies on.
const std::array<uint32_t, kPaletteColumns * kPaletteRows>& QuickPalette() {
    static const std::array<uint32_t, kPaletteColumns * kPaletteRows> table = {
        // primaries and secondaries, white and a grey ramp
        0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF, 0xEAEAEA,
        0xDFDFDF, 0xD4D4D4, 0xC9C9C9, 0xBFBFBF, 0xB3B3B3, 0xA8A8A8, 0x9C9C9C, 0x919191,
        // six saturated colours, a grey ramp and black
        0xCE0036, 0xFFEF00, 0x009852, 0x00AEE3, 0x2A136D, 0xCE0079, 0x858585, 0x787878,
        0x6C6C6C, 0x606060, 0x525252, 0x444444, 0x363636, 0x272727, 0x161616, 0x000000,
        // five shades of one hue circle, light to dark
        0xF3A988, 0xF8BE91, 0xFDD39A, 0xFFF3AC, 0xD9E5AB, 0xBFDAAA, 0xA5D0A9, 0xA3D3D0,
        0x9ED5F3, 0x8FBFF2, 0x9FA2CA, 0x9E90BC, 0xB397BF, 0xC89EC1, 0xF0ABC4, 0xF2ABA8,
        0xE67958, 0xF09F61, 0xF8BF6A, 0xFFEF79, 0xC3DA7D, 0x9CCA7E, 0x6DBA7F, 0x6ABDBB,
        0x5FC1EC, 0x6C95C8, 0x6F7CB3, 0x70609D, 0x9267A0, 0xB16EA2, 0xE57AA6, 0xE67A83,
        0xCE0036, 0xE27300, 0xEFA700, 0xFFEF00, 0xA2CA00, 0x60B326, 0x009852, 0x009FA2,
        0x00AEE3, 0x0076B2, 0x004F95, 0x2A136D, 0x660070, 0x8D0073, 0xCE0079, 0xCE005F,
        0x910026, 0xA05103, 0xA97700, 0xB7AB00, 0x728E00, 0x437E1C, 0x006B3A, 0x007073,
        0x007AA0, 0x00537D, 0x003869, 0x1E0A4D, 0x48004F, 0x640051, 0x920055, 0x920043,
        0x6E001D, 0x793E03, 0x805A00, 0x8B8200, 0x566C00, 0x336015, 0x00512C, 0x005558,
        0x005D79, 0x003F60, 0x002B50, 0x160A3A, 0x37003B, 0x4C003E, 0x6F0041, 0x6F0032,
    };
    return table;
}

int32_t ComponentOf(const QString& text) {
    const double v = std::trunc(core::Val(text));
    // The range is tested on the double, before the cast, because converting NaN or a number
    // outside int32_t is undefined. "12.7" gives 12, "-3" gives 0 and "300" gives 255.
    if (!(v > 0)) return 0;  // NaN and every negative number
    if (v > 255) return 255;
    return int32_t(v);
}

int32_t QuickPaletteIndexAt(int32_t x, int32_t y) {
    const int32_t column = x / kPaletteCell, row = y / kPaletteCell;
    if (column < 0 || column >= kPaletteColumns || row < 0 || row >= kPaletteRows) return -1;
    // Point (30, 15) lies in column 2 of row 1, so the index is 1 x 16 + 2 = 18.
    return row * kPaletteColumns + column;
}

int32_t RampValue(int32_t column, int32_t width) {
    if (width < 1) return 0;
    const float step = float(255.0 / double(width));
    // The last column stops short of 255: at width 118, column 117 gives 117 x 2.161 = 252.8, cut
    // to 252.
    return int32_t(std::trunc(double(column) * double(step)));
}

}  // namespace ColorChooser
