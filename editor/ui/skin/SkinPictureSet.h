// Laying a skin object's picture set over a rectangle by its drawing mode: once, tiled, stretched,
// as a three-piece bar, or as a nine-slice frame with or without its centre.
#pragma once

#include <QImage>
#include <QPainter>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Skin {

// A later picture of a set (P1 to P8) has no picture behind its number.
class MissingPicture : public std::logic_error {
public:
    explicit MissingPicture(int32_t n) : std::logic_error("skin picture " + std::to_string(n) + " is missing") {}
};

// clsSkin.FaceGraphDrawKernel: the set starting at picture n over (x, y, w, h) of g. Modes 1 to 9
// draw as their pieces say; 0 and every other value draw nothing. An empty first picture draws
// nothing. A number outside `pictures` throws std::out_of_range, an empty later piece
// MissingPicture, each after what was drawn before it. Only the part inside g's device is drawn,
// so a rectangle of any size costs no more than the device.
void FaceGraphDrawKernel(QPainter& g, const std::vector<QImage>& pictures, int32_t x, int32_t y, int32_t w,
                         int32_t h, int32_t n, int32_t mode);

// Tiles the picture from the rectangle's top-left corner, unscaled, the last column and row cut to
// the rectangle (as Common::FillPattern), visiting only the tiles inside g's device.
void TileClipped(QPainter& g, const QImage& picture, int64_t x, int64_t y, int64_t w, int64_t h);

}  // namespace Skin
