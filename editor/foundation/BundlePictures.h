// The pictures of the Resources folder that the foundation draws with, each opened on first use
// and kept for later calls: the transparency checker tile and the crop handles.
#pragma once

#include <QImage>

// "alphaback.png": a tile drawn repeatedly behind transparent pictures.
const QImage& CHECKER_BOARD();
// "Cropborder.png": 3 x 3 cells of 18 x 18 pixels, the eight handles around a rectangle, the
// centre cell empty.
const QImage& ICON_CROPBORDER();
