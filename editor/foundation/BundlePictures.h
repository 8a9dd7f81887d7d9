// The pictures of the Resources folder that the foundation draws with, each opened on first use
// and kept for later calls: the transparency checker tile and the crop handles.
#pragma once

#include <QImage>
#include <QString>

// The picture `fileName` of the Resources folder, kept in `kept`: read on the first call that finds
// `kept` empty, returned as it is on later calls; PNG, or JPEG when the name ends in ".jpg". A
// picture that cannot be read leaves `kept` null
// (premultiplied ARGB once read), so the next call looks for it again.
const QImage& BundlePicture(QImage& kept, const QString& fileName);

// "alphaback.png": a tile drawn repeatedly behind transparent pictures.
const QImage& CHECKER_BOARD();
// "Cropborder.png": 3 x 3 cells of 18 x 18 pixels, the eight handles around a rectangle, the
// centre cell empty.
const QImage& ICON_CROPBORDER();
// "magcross.png": the magnifier's cross-hair, drawn over the middle of the magnified picture.
const QImage& MAG_CROSS();
