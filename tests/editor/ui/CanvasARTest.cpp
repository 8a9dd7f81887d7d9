// The dialogs' back-buffered canvas: the framed canvas's drawing and mouse coordinates, the life of
// its buffer, clearing, drawing with opacity, partial repaints, centred text, engine drawing
// through its handle, and drawing calls before there is a buffer.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/ui/CanvasAR.h"
#include "tests/editor/ui/UiPrinters.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Points = QList<QList<QVariant>>;

// Drives a 100 x 50 canvas with mouse events and drawing calls made in code, and checks what comes
// of them in the pixels of its buffer, in the signals it emits and in a picture rendered from it.
// Each test starts without a buffer, because the set-up only gives the canvas its size.
// AutoRedraw() makes a plain buffer and HasBorder() a framed one, and one of them has to run
// before a pixel is read.
class CanvasARTest : public ::testing::Test {
protected:
    // The size comes first because the buffer is made to fit it: 100 x 50 here, which leaves 98 x
    // 48 to draw on once there is a frame.
    void SetUp() override { mCanvas.resize(100, 50); }

    // Sends the event straight to the canvas, so its signals have been counted when this returns.
    // `button` is the one that changed, none for a move; `held` is what is down after the event,
    // so a release names the left button but holds nothing.
    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(p), QPointF(mCanvas.mapToGlobal(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&mCanvas, &event);
    }
    void Press(QPoint p) { Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton); }
    void Drag(QPoint p) { Mouse(QEvent::MouseMove, p, Qt::LeftButton); }
    void Hover(QPoint p) { Mouse(QEvent::MouseMove, p, Qt::NoButton); }
    void Release(QPoint p) { Mouse(QEvent::MouseButtonRelease, p, Qt::NoButton); }
    // Takes buffer coordinates, not drawing ones: on a framed canvas, what is drawn at 0,0 is
    // found at Pixel(1, 1). There must be a buffer.
    QColor Pixel(int x, int y) const { return mCanvas.Buffer()->pixelColor(x, y); }
    // What the canvas shows on screen, painted on a background of `under`.
    QImage Shown(const QColor& under) {
        QImage shown(mCanvas.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(under);
        // The empty flags leave out the widget's own background, so `under` stays visible wherever
        // the canvas paints nothing.
        mCanvas.render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        return shown;
    }
    static QList<QVariant> At(int x, int y) { return {x, y}; }

    // A test that sets the engine library leaves it set until the canvas, and the drawing state the
    // engine keeps for the canvas's handle, have gone: declared first, it goes last.
    struct LibraryReset {
        ~LibraryReset() { Declares::EngineLibraryFile(QString()); }
    } mLibraryReset;
    CanvasAR mCanvas;
};

TEST_F(CanvasARTest, AFramedCanvasDrawsInsideItsFrameAndHandsTheMouseOnTwoPixelsIn) {
    mCanvas.HasBorder();
    EXPECT_EQ(mCanvas.OrigiX(), 1);
    EXPECT_EQ(mCanvas.OrigiY(), 1);
    // One pixel of frame on each side: 100 - 2 = 98 and 50 - 2 = 48.
    EXPECT_EQ(mCanvas.ScaleWidth(), 98);
    EXPECT_EQ(mCanvas.ScaleHeight(), 48);
    // Drawing coordinates 0 to 9 land on buffer pixels 1 to 10, so 10,10 is the last red pixel and
    // 11,11 the first beyond.
    mCanvas.FillRect(0, 0, 10, 10, Qt::red);
    EXPECT_EQ(Pixel(1, 1), QColor(Qt::red));
    EXPECT_EQ(Pixel(10, 10), QColor(Qt::red));
    EXPECT_NE(Pixel(0, 0), QColor(Qt::red));
    EXPECT_NE(Pixel(11, 11), QColor(Qt::red));

    QSignalSpy down(&mCanvas, &CanvasAR::MouseDown), drag(&mCanvas, &CanvasAR::MouseDrag);
    QSignalSpy up(&mCanvas, &CanvasAR::MouseUp), click(&mCanvas, &CanvasAR::Click);
    Press({1, 1});  // on the frame's inner edge: refused, and its drag and release with it
    Drag({5, 5});
    Release({5, 5});
    EXPECT_EQ(down.count() + drag.count() + up.count() + click.count(), 0);
    // The mouse is shifted by two pixels while drawing is shifted by one: a press at 2,2 is
    // reported as 0,0, and one at 97,20 as 95,18. Once a press is taken, its drag and release are
    // not held to the inside, so 0,0 comes out as -2,-2.
    Press({2, 2});
    Drag({0, 0});
    Release({0, 0});
    Press({97, 20});
    Release({97, 20});
    // Column 98 is refused like column 1, so the presses taken across the width are those from 2
    // to 97.
    Press({98, 20});
    Release({98, 20});
    EXPECT_EQ(Points(down), Points({At(0, 0), At(95, 18)}));
    EXPECT_EQ(Points(drag), Points({At(-2, -2)}));
    EXPECT_EQ(Points(up), Points({At(-2, -2), At(95, 18)}));
    EXPECT_EQ(click.count(), 2) << "a click after every release, wherever it is";
}

TEST_F(CanvasARTest, APlainCanvasTakesEveryPressAndHandsTheMouseOnUnchanged) {
    mCanvas.AutoRedraw();
    QSignalSpy down(&mCanvas, &CanvasAR::MouseDown), move(&mCanvas, &CanvasAR::MouseMove);
    QSignalSpy up(&mCanvas, &CanvasAR::MouseUp);
    Hover({3, 4});
    Press({0, 0});
    // The release lies outside the canvas and is still reported as it came, neither shifted nor
    // clamped.
    Release({150, -20});
    EXPECT_EQ(Points(move), Points({At(3, 4)}));
    EXPECT_EQ(Points(down), Points({At(0, 0)}));
    EXPECT_EQ(Points(up), Points({At(150, -20)}));
}

TEST_F(CanvasARTest, APressWhoseReleaseWentElsewhereEndsAtTheNextEvent) {
    // Mouse handling needs no buffer, so this test makes none.
    QSignalSpy down(&mCanvas, &CanvasAR::MouseDown), move(&mCanvas, &CanvasAR::MouseMove);
    QSignalSpy up(&mCanvas, &CanvasAR::MouseUp), click(&mCanvas, &CanvasAR::Click);
    // A pop-up or a dialog took the release: the next move says the button is up.
    Press({10, 10});
    Drag({12, 11});
    // A move with no button held tells the canvas that the press is over. It first reports a
    // release at 12,11, the last place the drag was seen, and then the move itself at 20,20.
    Hover({20, 20});
    EXPECT_EQ(Points(up), Points({At(12, 11)})) << "the lost press did not end where it was last seen";
    EXPECT_EQ(Points(move), Points({At(20, 20)}));
    // Or the next press of the same button comes while the canvas still holds the first.
    Press({30, 30});
    // The press at 30,30 is ended where it was made before the new one is reported. Three presses
    // thus give three releases, but only the one at 41,41 is real and clicks.
    Press({40, 40});
    Release({41, 41});
    EXPECT_EQ(Points(down), Points({At(10, 10), At(30, 30), At(40, 40)}));
    EXPECT_EQ(Points(up), Points({At(12, 11), At(30, 30), At(41, 41)}));
    EXPECT_EQ(click.count(), 1) << "only a real release clicks";
}

TEST_F(CanvasARTest, TheBufferIsMadeOnceForASizeAndAgainAfterAResize) {
    mCanvas.AutoRedraw();
    const QImage* first = mCanvas.Buffer();
    ASSERT_NE(first, nullptr);
    mCanvas.FillRect(5, 5, 2, 2, Qt::blue);
    mCanvas.AutoRedraw();
    // The same address shows that the second call kept the buffer. After the resize below, size
    // and contents are compared instead.
    EXPECT_EQ(mCanvas.Buffer(), first);
    EXPECT_EQ(Pixel(5, 5), QColor(Qt::blue)) << "kept with its contents";
    mCanvas.resize(60, 30);
    mCanvas.AutoRedraw();
    EXPECT_EQ(mCanvas.Buffer()->size(), QSize(60, 30));
    EXPECT_EQ(Pixel(5, 5).alpha(), 0) << "a new buffer, not filled with the back colour";
    mCanvas.BackColor(Qt::green);
    // Since no new buffer is made here, the green back colour set just before is not filled in
    // either.
    mCanvas.HasBorder();  // the right size already: only the frame is turned on
    EXPECT_EQ(Pixel(5, 5).alpha(), 0);
    EXPECT_TRUE(mCanvas.Bordered());
    EXPECT_EQ(Shown(Qt::white).pixelColor(0, 0), QColor(0x90, 0x90, 0x90)) << "the frame at the next paint";
    // A canvas that cannot have a buffer stays without one; the framed form says so.
    CanvasAR empty;
    empty.resize(0, 0);
    // With no area there is nothing to make a buffer of: this form leaves it null without
    // complaint, where HasBorder() throws.
    empty.AutoRedraw();
    EXPECT_EQ(empty.Buffer(), nullptr);
    EXPECT_THROW(empty.HasBorder(), std::runtime_error);
}

TEST_F(CanvasARTest, ANewFramedBufferIsFilledWithTheBackColourAndClsClearsToIt) {
    mCanvas.BackColor(QColor(10, 20, 30));
    mCanvas.HasBorder();
    // HasBorder() fills a buffer it has just made, unlike AutoRedraw(), which leaves a new one
    // transparent.
    EXPECT_EQ(Pixel(50, 25), QColor(10, 20, 30));
    // Covers buffer pixels 1 to 98 by 1 to 48, everything but the frame, so 0,0 can only get the
    // back colour from Cls().
    mCanvas.FillRect(0, 0, 98, 48, Qt::red);
    mCanvas.Cls();
    EXPECT_EQ(Pixel(0, 0), QColor(10, 20, 30)) << "the frame's pixels too";
    EXPECT_EQ(Pixel(50, 25), QColor(10, 20, 30));
    // The system's window colour leaves the buffer transparent.
    mCanvas.BackColor(mCanvas.palette().color(QPalette::Window));
    mCanvas.Cls();
    EXPECT_EQ(Pixel(50, 25).alpha(), 0);
    mCanvas.FillRect(0, 0, 10, 10, Qt::red);
    // Drawing coordinates 2 to 4 are buffer pixels 3 to 5: 3,3 is the first one cleared and 2,2
    // still belongs to the red square.
    mCanvas.ClearRect(2, 2, 3, 3);
    EXPECT_EQ(Pixel(3, 3).alpha(), 0);
    EXPECT_EQ(Pixel(2, 2), QColor(Qt::red));
}

TEST_F(CanvasARTest, OverPictureDrawsWithItsOpacityOnceAndDotsSetTheirPixel) {
    mCanvas.AutoRedraw();
    QImage picture(20, 20, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    struct Case {
        int alpha, red;
    };
    // Black over white leaves 255 - alpha of the red channel: 0 for 255, 255 for 0 and 127 for
    // 128.
    for (const Case& c : {Case{255, 0}, Case{0, 255}, Case{128, 127}}) {
        // Painted white again for each case; otherwise the black of the case before would show
        // through.
        mCanvas.FillRect(0, 0, 100, 50, Qt::white);
        mCanvas.OverPicture(picture, 10, 10, 0, 0, 5, 5, c.alpha);
        EXPECT_NEAR(Pixel(12, 12).red(), c.red, 2) << c.alpha;
        // The part covers pixels 10 to 14, so 15,15 is the first one outside it.
        EXPECT_EQ(Pixel(15, 15), QColor(Qt::white)) << "only the 5 x 5 part";
    }
    // Follows the case with alpha 128: if that opacity stayed on the painter, this black would
    // come out as a mid grey.
    mCanvas.DrawPicture(picture, 30, 10, 0, 0, 5, 5);
    EXPECT_EQ(Pixel(32, 12), QColor(Qt::black)) << "later drawing is opaque again";
    mCanvas.DrawDot(40, 40, QColor(0, 0, 255, 128));
    // Blended with the white below, the pixel would be an opaque light blue with alpha 255.
    EXPECT_EQ(Pixel(40, 40), QColor(0, 0, 255, 128)) << "the pixel is set, not blended";
}

TEST_F(CanvasARTest, OutlinesLieInsideTheirBoxAndPicturesScaleOnlyWithAWidth) {
    mCanvas.HasBorder();
    // The box runs from 10 to 29 across and from 10 to 19 down, which with the origin of 1 is 11
    // to 30 and 11 to 20 in the buffer.
    mCanvas.DrawRect(10, 10, 20, 10, Qt::blue, 0);
    EXPECT_EQ(Pixel(11, 11), QColor(Qt::blue));
    EXPECT_EQ(Pixel(30, 20), QColor(Qt::blue)) << "the box's last pixel, plus the origin";
    EXPECT_NE(Pixel(31, 21), QColor(Qt::blue));
    EXPECT_NE(Pixel(15, 15), QColor(Qt::blue));
    mCanvas.DrawLine(40, 5, 50, 5, Qt::red, -3);
    EXPECT_EQ(Pixel(41, 6), QColor(Qt::red));
    // Both end points of the line are drawn: 40 to 50 become buffer columns 41 to 51.
    EXPECT_EQ(Pixel(51, 6), QColor(Qt::red));
    EXPECT_NE(Pixel(45, 7), QColor(Qt::red)) << "a pen of less than 1 is one pixel";

    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::green);
    mCanvas.DrawPicture(picture, 60, 30, 0, 8);  // no width: its own size, whatever the height
    // At its own size of 4 x 4 the picture fills 61 to 64 by 31 to 34, so this is its last pixel.
    EXPECT_EQ(Pixel(64, 34), QColor(Qt::green));
    EXPECT_NE(Pixel(65, 35), QColor(Qt::green));
    mCanvas.DrawPicture(picture, 70, 30, 8, 8);
    // Scaled to 8 x 8 it reaches from 71 to 78 and from 31 to 38.
    EXPECT_EQ(Pixel(78, 38), QColor(Qt::green));

    // A part of the buffer, from drawing coordinates, into another painter.
    QImage target(10, 10, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    QPainter g(&target);
    // The source point 59,29 is buffer pixel 60,30, just outside the green picture. Target pixel
    // 0,0 therefore gets the background, and 1,1 gets the first green pixel at 61,31.
    mCanvas.DrawPictureTo(g, 0, 0, 59, 29, 3, 3);
    g.end();
    EXPECT_EQ(target.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_NE(target.pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(CanvasARTest, ARefreshOfTheLeftColumnsCopiesOnlyThemOnce) {
    mCanvas.AutoRedraw();
    mCanvas.FillRect(0, 0, 100, 50, Qt::blue);
    // Limits the next paint to columns 0 to 29. Rendering uses the limit up, which is why the
    // picture is taken twice.
    mCanvas.RefreshWidth(30);
    QImage shown = Shown(Qt::white);
    EXPECT_EQ(shown.pixelColor(29, 10), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(30, 10), QColor(Qt::white));
    shown = Shown(Qt::white);
    EXPECT_EQ(shown.pixelColor(99, 49), QColor(Qt::blue)) << "the paint after that copies all";
}

TEST_F(CanvasARTest, CentredTextIsCentredOnTheWholeWidthOrShortenedFromItsPlace) {
    mCanvas.resize(200, 40);
    mCanvas.HasBorder();
    // Gives the first and last column with a dark pixel, or -1 for both if there is none.
    // Transparent pixels also read as red 0, so alpha is tested too; rows 0 and 39, the frame's,
    // are left out.
    auto inked = [this](int fromX, int toX) {
        int first = -1, last = -1;
        for (int x = fromX; x < toX; ++x)
            for (int y = 1; y < 39; ++y)
                if (Pixel(x, y) == QColor(Qt::black) || (Pixel(x, y).red() < 100 && Pixel(x, y).alpha() > 0)) {
                    if (first < 0) first = x;
                    last = x;
                }
        return std::pair(first, last);
    };
    mCanvas.BackColor(Qt::white);
    // The buffer already exists, so the new back colour reaches it only through Cls().
    mCanvas.Cls();
    mCanvas.Print(QStringLiteral("Hi there"), 150, 5, Qt::black, true);  // x is not used
    const auto [first, last] = inked(1, 199);
    ASSERT_GE(first, 0);
    // The middle of the 200 pixel width; the slack allows for the space that letters keep at their
    // sides.
    EXPECT_NEAR((first + last) / 2.0, 100, 3);
    mCanvas.Cls();
    const QString wide(QStringLiteral("A text far too long for the canvas of two hundred pixels, shortened"));
    // Too wide to centre, so x counts this time: 0 is buffer column 1, where the text has to
    // start.
    mCanvas.Print(wide, 0, 5, Qt::black, true);
    const auto [from, to] = inked(1, 199);
    EXPECT_GE(from, 1);
    EXPECT_LE(from, 3);
    EXPECT_LT(to, 199) << "shortened to the drawable width";
    // Shortening must still leave most of the line filled, not cut the text down to a few letters.
    EXPECT_GT(to, 150);
}

TEST_F(CanvasARTest, TheEngineDrawsIntoTheSameBufferThroughItsHandle) {
    EXPECT_EQ(mCanvas.Handle(), nullptr);
    mCanvas.AutoRedraw();
    ASSERT_NE(mCanvas.Handle(), nullptr);
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    Declares::libFaceDrawRect(*mCanvas.Handle(), 0, 0, 100, 50, 10, 10, 40, 20, 0xFFFF0000u);
    int red = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) red += Pixel(x, y).red() > 100 && Pixel(x, y).alpha() > 0;
    // A loose lower bound: it shows that the engine's red reached this buffer without fixing how
    // it renders the edges.
    EXPECT_GT(red, 20);
}

TEST_F(CanvasARTest, ATranslucentColourShowsTheCheckerboardThrough) {
    // The folder is global to the program, so it is put back at the end for the tests that follow.
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    mCanvas.HasBorder();
    // Alpha 0x80 is about half, so half of the tile's colour comes through the red, and the two
    // squares give different results.
    mCanvas.FillColorDemo(int32_t(0x80FF0000u));
    const QColor a = Pixel(1, 1), b = Pixel(5, 1);  // a grey square and a white one of the tile
    EXPECT_NE(a, b);
    EXPECT_GT(a.red(), 180);
    EXPECT_EQ(a.alpha(), 255);
    mCanvas.FillColorDemo(QColor(0, 0, 255));
    // An opaque colour hides the tile, so both squares now read the same.
    EXPECT_EQ(Pixel(1, 1), QColor(0, 0, 255));
    EXPECT_EQ(Pixel(5, 1), QColor(0, 0, 255));
    EXPECT_NE(Pixel(0, 0), QColor(0, 0, 255)) << "the frame is left";
    Local::ResourcesFolder(core::FolderItem());
}

TEST_F(CanvasARTest, BeforeThereIsABufferDrawingDoesNothing) {
    QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
    QImage target(4, 4, QImage::Format_ARGB32_Premultiplied);
    // A working painter on a real picture, so that the buffer is all that DrawPictureTo() lacks.
    QPainter g(&target);
    mCanvas.Cls();
    mCanvas.DrawBorder();
    mCanvas.DrawDot(1, 1, Qt::red);
    mCanvas.DrawLine(0, 0, 5, 5, Qt::red, 1);
    mCanvas.DrawRect(0, 0, 5, 5, Qt::red, 1);
    mCanvas.DrawOval(0, 0, 5, 5, Qt::red, 1);
    mCanvas.DrawRoundRect(0, 0, 5, 5, 2, Qt::red, 1);
    mCanvas.FillRect(0, 0, 5, 5, Qt::red);
    mCanvas.FillOval(0, 0, 5, 5, Qt::red);
    mCanvas.FillRoundRect(0, 0, 5, 5, 2, Qt::red);
    mCanvas.ClearRect(0, 0, 5, 5);
    mCanvas.DrawPicture(picture, 0, 0, 4, 4);
    mCanvas.OverPicture(picture, 0, 0, 0, 0, 4, 4, 100);
    mCanvas.Picture(picture);
    mCanvas.DrawPictureTo(g, 0, 0, 0, 0, 4, 4);
    mCanvas.FillColorDemo(Qt::red);
    mCanvas.Print(QStringLiteral("x"), 0, 0, Qt::red, false);
    EXPECT_EQ(mCanvas.Graph(), nullptr);
    // None of the calls above may make a buffer as a side effect.
    EXPECT_EQ(mCanvas.Buffer(), nullptr);
    EXPECT_TRUE(Shown(Qt::white).pixelColor(1, 1) == QColor(Qt::white)) << "nothing painted";
}

}  // namespace
