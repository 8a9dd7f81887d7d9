// Local's drawing helpers: the eight crop handles around a rectangle, the checker-board that
// stands for transparency, and the rounded bar behind one entry of an option list.
#pragma once

#include <QColor>
#include <QPainter>

#include <cstdint>

namespace Resource {

// The state of one bar of an option list.
enum OPT_STATUS : int32_t {
    OPT_DISABLED = 0,  // an entry that cannot be chosen
    OPT_NORMAL = 1,    // an entry that can be chosen
    OPT_SELECTED = 2,  // the entry now chosen
};

}  // namespace Resource

namespace Local {

// Draws the eight handle cells of ICON_CROPBORDER, unscaled, around the rectangle: columns at
// x - 5, x + w / 2 - 9 and x + w - 12, rows at y - 5, y + h / 2 - 9 and y + h - 12 (half pixels for
// odd sizes); the centre cell is not drawn.
void CropDrawBorder(QPainter& g, int32_t x, int32_t y, int32_t width, int32_t height);
// Tiles CHECKER_BOARD over the rectangle from its top-left corner, cut at its edges. No painter,
// or an empty rectangle, draws nothing.
void DrawAlphaBack(QPainter* g, int32_t x, int32_t y, int32_t width, int32_t height);
// The colour of an option-bar state in the application's palette; invalid for other states.
QColor OptListBarColor(int32_t status);
// Fills the rounded rectangle (0, 0, width, height), corners of arc x arc, in the state's colour;
// other states draw nothing.
void DrawOptListBar(QPainter& g, int32_t width, int32_t height, int32_t arc, int32_t status);

}  // namespace Local
