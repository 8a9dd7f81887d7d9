// Drawing helpers, pixel by pixel: the eight crop-handle cells at their places around a
// rectangle, the checker tiles cut at the rectangle's edges, and the option bars' colours.
#include "editor/foundation/LocalDrawing.h"

#include "editor/foundation/BundlePictures.h"
#include "editor/foundation/ResourcesFolder.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Draws with the helpers onto small transparent canvases and compares them with pixels worked out
// here from the same pictures or from the application's palette. The fixture points the resources
// folder at the build's own before each test and sets it to an empty item afterwards. Each painter
// is ended before its canvas is read. Comparing whole canvases also catches a stray pixel outside
// the expected area.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override { Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR))); }
    void TearDown() override { Local::ResourcesFolder(core::FolderItem()); }
    static QImage Canvas(int w, int h) {
        QImage canvas(w, h, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        return canvas;
    }
};

TEST_F(Drawing, CropBorderPlacesEightCellsAroundTheRectangle) {
    const QImage& icon = ICON_CROPBORDER();
    ASSERT_EQ(icon.size(), QSize(54, 54));
    const int x = 30, y = 40, w = 100, h = 60;
    QImage canvas = Canvas(200, 160);
    {
        QPainter g(&canvas);
        Local::CropDrawBorder(g, x, y, w, h);
    }
    // A cell is placed so that the rectangle's edge crosses it at pixel 5, 9 or 12. For x = 30 and
    // w = 100 the columns start at 25, 71 and 118; for y = 40 and h = 60 the rows start at 35, 61
    // and 88.
    const int left[3] = {x - 5, x + w / 2 - 9, x + w - 12};
    const int top[3] = {y - 5, y + h / 2 - 9, y + h - 12};
    QImage expected = Canvas(200, 160);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The middle cell is not drawn, so the inside of the rectangle has to stay
            // transparent.
            if (r == 1 && c == 1) continue;
            for (int j = 0; j < 18; ++j)
                for (int i = 0; i < 18; ++i) expected.setPixel(left[c] + i, top[r] + j, icon.pixel(c * 18 + i, r * 18 + j));
        }
    EXPECT_EQ(canvas, expected);
}

TEST_F(Drawing, CheckerTilesStartAtTheCornerAndAreCut) {
    const QImage& tile = CHECKER_BOARD();
    ASSERT_FALSE(tile.isNull());
    const int tw = tile.width(), th = tile.height();
    for (int extra : {0, 1}) {  // exactly two tiles wide, and one pixel more (a third, cut)
        // The height always cuts the second row of tiles after three lines; only the width varies.
        const int x = 5, y = 7, w = 2 * tw + extra, h = th + 3;
        QImage canvas = Canvas(3 * tw + 20, 2 * th + 20);
        {
            QPainter g(&canvas);
            Local::DrawAlphaBack(&g, x, y, w, h);
        }
        for (int py = 0; py < canvas.height(); ++py)
            for (int px = 0; px < canvas.width(); ++px) {
                const bool inside = px >= x && px < x + w && py >= y && py < y + h;
                // Tiles count from the rectangle's corner, not the canvas origin, so pixel (x +
                // tw, y) shows the tile's pixel (0, 0) again. Outside the half-open rectangle
                // nothing may be drawn.
                const QRgb want = inside ? tile.pixel((px - x) % tw, (py - y) % th) : 0u;
                ASSERT_EQ(canvas.pixel(px, py), want) << px << "," << py << " extra " << extra;
            }
    }
    QImage untouched = Canvas(10, 10);
    // A null painter has to be tolerated, and a width of zero below draws nothing.
    Local::DrawAlphaBack(nullptr, 0, 0, 10, 10);
    QPainter g(&untouched);
    Local::DrawAlphaBack(&g, 0, 0, 0, 10);
    g.end();
    EXPECT_EQ(untouched, Canvas(10, 10));
}

TEST_F(Drawing, OptionBarsInThePalettesColours) {
    const QPalette p = QGuiApplication::palette();
    const std::pair<int32_t, QColor> states[] = {{Resource::OPT_DISABLED, p.color(QPalette::Window)},
                                                 {Resource::OPT_NORMAL, p.color(QPalette::Base)},
                                                 {Resource::OPT_SELECTED, p.color(QPalette::Highlight)}};
    for (const auto& [status, colour] : states) {
        QImage canvas = Canvas(60, 30);
        {
            QPainter g(&canvas);
            Local::DrawOptListBar(g, 50, 20, 13, status);
        }
        // rgb() leaves out the alpha, so this compares the colour alone.
        EXPECT_EQ(canvas.pixelColor(25, 10).rgb(), colour.rgb()) << status;  // the middle
        EXPECT_EQ(canvas.pixelColor(0, 0).alpha(), 0) << status;             // the rounded corner
        EXPECT_EQ(canvas.pixelColor(55, 10).alpha(), 0) << status;            // beyond the width
    }
    // Values on either side of the three states leave the canvas untouched.
    for (int32_t status : {3, -1}) {
        QImage canvas = Canvas(60, 30);
        {
            QPainter g(&canvas);
            Local::DrawOptListBar(g, 50, 20, 13, status);
        }
        EXPECT_EQ(canvas, Canvas(60, 30)) << status;
    }
}

}  // namespace
