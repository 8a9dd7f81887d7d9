// The number and colour rules of the colour chooser, free of widgets: a component read from a
// field's text, the quick palette's table and the cell under a point, and the gradient bars' ramp.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace ColorChooser {

// The quick palette: 7 rows of 16 opaque 0xRRGGBB colours, entry row x 16 + column.
constexpr int kPaletteColumns = 16, kPaletteRows = 7, kPaletteCell = 13;
const std::array<uint32_t, kPaletteColumns * kPaletteRows>& QuickPalette();

// The component a field's text stands for: the decimal number at its start (optional sign and
// fraction; none reads as 0), its fraction dropped, held to 0..255 (numbers past the 32-bit range
// included).
int32_t ComponentOf(const QString& text);

// The quick-palette entry under a drawing point of the palette: column x / 13 and row y / 13, both
// truncated toward zero (so -12..-1 still count as 0); -1 outside the 16 x 7 cells.
int32_t QuickPaletteIndexAt(int32_t x, int32_t y);

// The ramp value of column i of a bar `width` columns wide: trunc(i x step), with step 255 / width
// in double precision rounded to single precision. 118 columns run 0, 2, 4, ... 252.
int32_t RampValue(int32_t column, int32_t width);

}  // namespace ColorChooser
