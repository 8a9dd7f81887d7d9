// Common's picture helpers: tiling cuts the last column and row and never scales; recolouring maps
// each channel through its table, clipped to 0..255, and keeps alpha.
#include "editor/foundation/CommonPictures.h"

#include <gtest/gtest.h>

namespace {

// A 10 x 10 tile whose every pixel is different, opaque.
QImage Tile() {
    QImage tile(10, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) tile.setPixel(x, y, qRgba(x * 20, y * 20, 7, 255));
    return tile;
}

TEST(CommonFillPattern, TilesUnscaledAndCutsAtTheRectangle) {
    const QImage tile = Tile();
    QImage canvas(40, 30, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter g(&canvas);
        Common::FillPattern(g, tile, 3, 2, 25, 15);  // columns 10, 10, 5 wide; rows 10, 5 high
    }
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            const bool inside = x >= 3 && x < 28 && y >= 2 && y < 17;
            const QRgb expected = inside ? tile.pixel((x - 3) % 10, (y - 2) % 10) : qRgba(0, 0, 0, 0);
            ASSERT_EQ(canvas.pixel(x, y), expected) << x << "," << y;
        }
}

TEST(CommonFillPattern, EmptyPictureOrRectangleDrawsNothing) {
    QImage canvas(8, 8, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    const QImage before = canvas;
    {
        QPainter g(&canvas);
        Common::FillPattern(g, QImage(), 0, 0, 8, 8);
        Common::FillPattern(g, Tile(), 0, 0, 0, 8);
        Common::FillPattern(g, Tile(), 0, 0, 8, -1);
    }
    EXPECT_EQ(canvas, before);
}

TEST(CommonTransColor, MapsEachChannelThroughItsTable) {
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 100, 255));
    picture.setPixel(1, 0, qRgba(0, 255, 200, 128));
    picture.setPixel(2, 0, qRgba(10, 20, 30, 0));
    Common::TransColor(picture, 0.5f, 2.0f, 1.0f, 10, 0, -50);
    EXPECT_EQ(picture.pixel(0, 0), qRgba(137, 0, 50, 255));    // 255 x 0.5 + 10 = 137.5, truncated
    EXPECT_EQ(picture.pixel(1, 0), qRgba(10, 255, 150, 128));  // 510 clipped to 255; alpha kept
    EXPECT_EQ(picture.pixel(2, 0), qRgba(15, 40, 0, 0));       // -20 clipped to 0
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
}

TEST(CommonTransColor, IdentityAndPremultipliedPictures) {
    QImage picture = Tile();
    const QImage original = picture;
    Common::TransColor(picture, 1.0f, 1.0f, 1.0f, 0, 0, 0);
    EXPECT_EQ(picture, original);

    // A half-transparent pixel is recoloured in its straight colour, then premultiplied again.
    QImage premultiplied(1, 1, QImage::Format_ARGB32_Premultiplied);
    premultiplied.setPixel(0, 0, qPremultiply(qRgba(200, 100, 0, 128)));
    Common::TransColor(premultiplied, 0.5f, 1.0f, 1.0f, 0, 0, 0);
    EXPECT_EQ(premultiplied.format(), QImage::Format_ARGB32_Premultiplied);
    const QRgb straight = premultiplied.convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
    EXPECT_NEAR(qRed(straight), 100, 2);
    EXPECT_NEAR(qGreen(straight), 100, 2);
    EXPECT_EQ(qAlpha(straight), 128);
}

}  // namespace
