// Common's picture helpers: tiling a picture over a rectangle, recolouring a picture in place
// through per-channel lookup tables (the skin's hue tint), and the enabled look of a button.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPainter>

#include <cstdint>

namespace Common {

// Tiles the picture over the rectangle from its top-left corner, unscaled; the last column and row
// are cut to the rectangle. An empty picture or rectangle draws nothing.
void FillPattern(QPainter& g, const QImage& picture, int32_t x, int32_t y, int32_t width, int32_t height);

// Every pixel's red becomes clip(trunc(red x redScale + redOffset), 0, 255), and so for green and
// blue; alpha is kept. Premultiplied pictures are recoloured in their straight colours.
void TransColor(QImage& picture, float redScale, float greenScale, float blueScale, int32_t redOffset,
                int32_t greenOffset, int32_t blueOffset);

// Sets the button's enabled state and its icon: the picture itself when enabled; when disabled, the
// picture's disabled look (below). The button is redrawn at once.
void Enable(QAbstractButton& button, bool enabled, const QImage& picture);
// A fresh transparent picture of the picture's size with the picture drawn at its origin at half
// opacity.
QImage DisabledPicture(const QImage& picture);

}  // namespace Common
