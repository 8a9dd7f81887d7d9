// Skin pictures: decoding with its size limits, the hue tint, and the ten drawing modes of picture
// sets on pieces of distinct colours and sizes, with the edge cases skin authors meet.
#include "editor/ui/skin/SkinPicture.h"
#include "editor/ui/skin/SkinPictureSet.h"
#include "tests/support/PngBytes.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

QImage Solid(int w, int h, QColor colour) {
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    picture.fill(colour);
    return picture;
}

using testsupport::PngBytes;

TEST(SkinPicture, TintAddsTheOffsetsAndKeepsTransparency) {
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(200, 120, 50, 255));
    picture.setPixel(1, 0, qRgba(10, 250, 150, 77));
    Skin::Tint(picture, 100, 0, -100);
    EXPECT_EQ(picture.pixel(0, 0), qRgba(255, 120, 0, 255));
    EXPECT_EQ(picture.pixel(1, 0), qRgba(110, 250, 50, 77));
}

TEST(SkinPicture, NoOffsetsLeaveThePictureUntouched) {
    QImage picture = Solid(3, 3, Qt::red);
    const qint64 key = picture.cacheKey();
    Skin::Tint(picture, 0, 0, 0);
    EXPECT_EQ(picture.cacheKey(), key);
}

TEST(SkinPicture, DecodesPicturesAndRefusesOthers) {
    QString reason;
    const QImage picture = Skin::DecodePicture(PngBytes(Solid(4, 2, Qt::blue)), &reason);
    ASSERT_FALSE(picture.isNull()) << reason.toStdString();
    EXPECT_EQ(picture.size(), QSize(4, 2));
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(Skin::DecodePicture("not a picture at all", &reason).isNull());
    EXPECT_FALSE(reason.isEmpty());
    QByteArray truncated = PngBytes(Solid(40, 40, Qt::green));
    truncated.truncate(truncated.size() / 2);
    EXPECT_TRUE(Skin::DecodePicture(truncated, &reason).isNull());
    EXPECT_TRUE(Skin::DecodePicture(PngBytes(Solid(Skin::kMaxPictureSide + 1, 1, Qt::white)), &reason).isNull());
    EXPECT_TRUE(reason.contains("larger")) << reason.toStdString();
}

// A 100 x 60 target, transparent, and the pieces of a set starting at picture 1 (picture 0 is a
// lone 5 x 5 square).
class PictureSet : public ::testing::Test {
protected:
    static constexpr QRgb kNothing = 0;

    void SetUp() override {
        mTarget = QImage(100, 60, QImage::Format_ARGB32_Premultiplied);
        mTarget.fill(Qt::transparent);
        mPictures = {Solid(5, 5, Qt::black)};
    }
    void Add(int w, int h, QColor colour) { mPictures.push_back(Solid(w, h, colour)); }
    void Draw(int32_t x, int32_t y, int32_t w, int32_t h, int32_t n, int32_t mode) {
        QPainter g(&mTarget);
        Skin::FaceGraphDrawKernel(g, mPictures, x, y, w, h, n, mode);
    }
    QRgb At(int x, int y) const { return mTarget.pixel(x, y); }
    static QRgb Rgb(QColor c) { return c.rgba(); }

    QImage mTarget;
    std::vector<QImage> mPictures;
};

TEST_F(PictureSet, ModeOneDrawsThePictureWholeWhateverTheRectangle) {
    Add(20, 10, Qt::red);
    Draw(3, 4, 5, 5, 1, 1);
    EXPECT_EQ(At(22, 13), Rgb(Qt::red));
    EXPECT_EQ(At(23, 13), kNothing);
}

TEST_F(PictureSet, ModeTwoTilesAndCutsTheLastColumnAndRow) {
    Add(7, 4, Qt::red);
    Draw(0, 0, 17, 9, 1, 2);
    EXPECT_EQ(At(16, 8), Rgb(Qt::red));
    EXPECT_EQ(At(17, 0), kNothing);
    EXPECT_EQ(At(0, 9), kNothing);
}

// A premultiplied picture of pseudo-random pixels, a third of them opaque, some clear, the others
// translucent, and a row of the tile wholly opaque.
QImage Speckled(int w, int h, uint32_t seed, int opaqueRow = -1) {
    QImage picture(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int pick = int(seed >> 29), alpha = y == opaqueRow || pick < 3 ? 255 : pick == 3 ? 0 : int(seed >> 8) & 0xff;
            picture.setPixel(x, y, qPremultiply(qRgba(int(seed >> 24), int(seed >> 16) & 0xff, int(seed >> 4) & 0xff, alpha)));
        }
    return picture;
}

// Tiles laid over a target of other pixels, through a plain painter and through one that clips:
// the tiled rectangle is what drawing each tile at its place gives, pixel for pixel, wherever the
// rectangle lies against the target's edges.
TEST(PictureSetTiles, TranslucentTilesLieAsIfEachWasDrawnAtItsPlace) {
    const QImage tile = Speckled(5, 3, 7, 1);
    const QImage ground = Speckled(41, 29, 99);
    struct Case {
        int x, y, w, h;
    };
    for (const bool clipped : {false, true})
        for (const Case c : {Case{0, 0, 41, 29}, Case{3, 2, 17, 9}, Case{-7, -4, 23, 13}, Case{30, 20, 40, 40},
                             Case{-1000001, -999998, 2000000, 2000000}, Case{12, 5, 4, 2}, Case{45, 3, 5, 5}}) {
            // `laid` shares its pixels with `ground` until the painter takes them: ground stays as it was.
            QImage laid = ground, reference = ground.copy();
            const auto paint = [clipped](QImage& on, auto&& draw) {
                QPainter g(&on);
                if (clipped) g.setClipRect(2, 1, 30, 25);
                draw(g);
            };
            paint(laid, [&](QPainter& g) { Skin::TileClipped(g, tile, c.x, c.y, c.w, c.h); });
            paint(reference, [&](QPainter& g) {
                // From the first whole tile that reaches the target.
                const int64_t tw = tile.width(), th = tile.height();
                for (int64_t left = std::max<int64_t>(0, -c.x / tw * tw); left < c.w && c.x + left < 41; left += tw)
                    for (int64_t top = std::max<int64_t>(0, -c.y / th * th); top < c.h && c.y + top < 29; top += th)
                        g.drawImage(QPoint(int(c.x + left), int(c.y + top)), tile,
                                    QRect(0, 0, int(std::min(tw, c.w - left)), int(std::min(th, c.h - top))));
            });
            EXPECT_EQ(laid, reference) << (clipped ? "clipped " : "") << c.x << "," << c.y << " " << c.w << "x" << c.h;
            EXPECT_EQ(ground, Speckled(41, 29, 99)) << "the picture the target shared its pixels with was drawn on";
        }
}

TEST_F(PictureSet, ModeThreeStretches) {
    Add(2, 2, Qt::red);
    Draw(10, 10, 30, 20, 1, 3);
    EXPECT_EQ(At(10, 10), Rgb(Qt::red));
    EXPECT_EQ(At(39, 29), Rgb(Qt::red));
    EXPECT_EQ(At(40, 29), kNothing);
}

TEST_F(PictureSet, ModeFourIsABarAtThePicturesHeight) {
    Add(4, 6, Qt::red);    // left end
    Add(3, 6, Qt::green);  // middle
    Add(5, 6, Qt::blue);   // right end
    Draw(0, 0, 30, 50, 1, 4);
    EXPECT_EQ(At(3, 5), Rgb(Qt::red));
    EXPECT_EQ(At(4, 0), Rgb(Qt::green));
    EXPECT_EQ(At(24, 0), Rgb(Qt::green));
    EXPECT_EQ(At(25, 0), Rgb(Qt::blue));
    EXPECT_EQ(At(29, 5), Rgb(Qt::blue));
    EXPECT_EQ(At(10, 6), kNothing);  // h is not used
}

TEST_F(PictureSet, ModeFiveStretchesToTheHeightAndRepeatsWholeTiles) {
    Add(4, 2, Qt::red);
    Add(10, 2, Qt::green);
    Add(5, 2, Qt::blue);
    // One pixel of rest: one whole tile of 10, then the right end over it.
    Draw(0, 0, 10, 20, 1, 5);
    EXPECT_EQ(At(0, 19), Rgb(Qt::red));
    EXPECT_EQ(At(4, 10), Rgb(Qt::green));
    EXPECT_EQ(At(5, 10), Rgb(Qt::blue));
    EXPECT_EQ(At(13, 10), Rgb(Qt::green));  // the tile is not cut
    EXPECT_EQ(At(14, 10), kNothing);
    // No rest: the two ends only.
    mTarget.fill(Qt::transparent);
    Draw(0, 30, 9, 20, 1, 5);
    EXPECT_EQ(At(3, 49), Rgb(Qt::red));
    EXPECT_EQ(At(4, 49), Rgb(Qt::blue));
    EXPECT_EQ(At(9, 40), kNothing);
}

TEST_F(PictureSet, ModesSixAndSevenAreVerticalBars) {
    Add(6, 4, Qt::red);
    Add(6, 3, Qt::green);
    Add(6, 5, Qt::blue);
    Draw(0, 0, 40, 30, 1, 6);
    EXPECT_EQ(At(5, 3), Rgb(Qt::red));
    EXPECT_EQ(At(0, 24), Rgb(Qt::green));
    EXPECT_EQ(At(0, 25), Rgb(Qt::blue));
    EXPECT_EQ(At(6, 10), kNothing);  // w is not used
    mTarget.fill(Qt::transparent);
    Draw(50, 0, 40, 30, 1, 7);
    EXPECT_EQ(At(89, 3), Rgb(Qt::red));
    EXPECT_EQ(At(89, 20), Rgb(Qt::green));
    EXPECT_EQ(At(89, 29), Rgb(Qt::blue));
}

class NineSlice : public PictureSet {
protected:
    void SetUp() override {
        PictureSet::SetUp();
        Add(4, 4, Qt::red);         // P0 top-left
        Add(3, 2, Qt::green);       // P1 top edge
        Add(5, 5, Qt::blue);        // P2 top-right
        Add(2, 3, Qt::cyan);        // P3 left edge
        Add(3, 3, Qt::magenta);     // P4 right edge
        Add(6, 6, Qt::yellow);      // P5 bottom-left
        Add(3, 1, Qt::darkRed);     // P6 bottom edge
        Add(7, 7, Qt::darkGreen);   // P7 bottom-right
        Add(4, 4, Qt::darkBlue);    // P8 centre
    }
};

TEST_F(NineSlice, ModeEightDrawsCornersAndTiledEdgesWithoutCentre) {
    Draw(0, 0, 40, 30, 1, 8);
    EXPECT_EQ(At(0, 0), Rgb(Qt::red));
    EXPECT_EQ(At(4, 1), Rgb(Qt::green));
    EXPECT_EQ(At(34, 1), Rgb(Qt::green));  // the top edge ends at the top-right corner
    EXPECT_EQ(At(35, 0), Rgb(Qt::blue));
    EXPECT_EQ(At(1, 4), Rgb(Qt::cyan));
    EXPECT_EQ(At(38, 5), Rgb(Qt::magenta));
    EXPECT_EQ(At(0, 29), Rgb(Qt::yellow));
    EXPECT_EQ(At(6, 29), Rgb(QColor(Qt::darkRed)));
    EXPECT_EQ(At(39, 29), Rgb(QColor(Qt::darkGreen)));
    EXPECT_EQ(At(20, 15), kNothing);
}

TEST_F(NineSlice, ModeNineTilesTheCentreAndCutsItsLastColumn) {
    Draw(0, 0, 40, 30, 1, 9);
    EXPECT_EQ(At(20, 15), Rgb(QColor(Qt::darkBlue)));
    // The centre runs from x + w0 to x + w - w7 and is cut there: (40 - 4 - 7) is no multiple of 4.
    EXPECT_EQ(At(32, 15), Rgb(QColor(Qt::darkBlue)));
    EXPECT_EQ(At(33, 15), kNothing);
    EXPECT_EQ(At(37, 15), Rgb(Qt::magenta));
}

TEST_F(NineSlice, CornersTouchWhenTheRectangleHoldsOnlyThem) {
    Draw(0, 0, 9, 30, 1, 8);  // w = w0 + w2
    EXPECT_EQ(At(3, 0), Rgb(Qt::red));
    EXPECT_EQ(At(4, 0), Rgb(Qt::blue));
    EXPECT_EQ(At(4, 4), Rgb(Qt::blue));  // no top edge between them
}

TEST_F(PictureSet, OtherModesAndAnEmptyFirstPictureDrawNothing) {
    Add(5, 5, Qt::red);
    mPictures.push_back(QImage());
    for (int mode : {0, 10, -1}) Draw(0, 0, 50, 50, 1, mode);
    Draw(0, 0, 50, 50, 2, 2);
    EXPECT_EQ(mTarget, [] {
        QImage empty(100, 60, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        return empty;
    }());
}

TEST_F(PictureSet, AMissingLaterPieceStopsAfterWhatWasDrawn) {
    Add(4, 4, Qt::red);
    mPictures.push_back(QImage());  // the middle piece is missing
    Add(4, 4, Qt::blue);
    EXPECT_THROW(Draw(0, 0, 30, 4, 1, 4), Skin::MissingPicture);
    EXPECT_EQ(At(0, 0), Rgb(Qt::red));
    EXPECT_THROW(Draw(0, 0, 30, 4, 3, 4), std::out_of_range);
    EXPECT_THROW(Draw(0, 0, 30, 4, 9, 1), std::out_of_range);
    EXPECT_THROW(Draw(0, 0, 30, 4, -1, 1), std::out_of_range);
}

TEST_F(PictureSet, HugeRectanglesCostNoMoreThanTheTarget) {
    Add(1, 1, Qt::red);
    Add(1, 1, Qt::green);
    Add(1, 1, Qt::blue);
    for (int mode = 1; mode <= 7; ++mode) Draw(-2000000000, -2000000000, 2147483647, 2147483647, 1, mode);
    Draw(-100, -100, 2000000000, 2000000000, 1, 2);
    EXPECT_EQ(At(99, 59), Rgb(Qt::red));
}

}  // namespace
