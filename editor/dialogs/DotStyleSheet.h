// The dot-style sheet as the options window draws its previews from it: the resource picture
// DotStyle.png (the same sheet the engine's dot pictures are made from), glyphs in 13-pixel
// columns, the paired and unpaired dots' glyphs in the upper half and the selected dot's in the
// lower half; and one half of it tinted by a dot colour.
#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace EditOptions {

// The sheet decoded from the Resources folder; a null picture when it is missing or does not decode.
QImage LoadDotSheet();
// The sheet decoded from its file's bytes; a null picture when they do not decode.
QImage DecodeDotSheet(const QByteArray& bytes);

// The half of the sheet for dot kind `kind` (0 and 1 the upper half, 2 the lower), as a picture of
// the sheet's width and half its height (truncated) with an alpha channel, its red, green and blue
// multiplied by the colour's red / 255, green / 255 and blue / 255; alpha kept. A null picture for
// a null sheet or one less than two pixels high.
QImage TintedDotRow(const QImage& sheet, int32_t kind, uint32_t colour);

}  // namespace EditOptions
