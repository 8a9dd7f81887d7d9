// The frame on the screen: the main window's layout as it is resized, and the full-screen view with
// its fit, its keys and mouse, and the way back.
#include "tests/player/PlayerWindowFixture.h"
#include "tests/support/Eventually.h"

#include "player/frmFullScreen.h"

#include "editor/ui/PushButtonCP.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QGuiApplication>
#include <QScreen>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace playertest;
using player::Local::pica;

class PlayerDisplayTest : public PlayerWindowFixture {
protected:
    void OpenPaused(const std::string& package) {
        ASSERT_TRUE(Open(package));
        StopTimers();
        W().cmdPlay->setText("Play");
        LoadAll();
        // Paused at frame 1, put there by the slider.
        W().scrP->setValue(2);
        W().scrP->setValue(1);
    }
    // A package of one frame of the size, in one colour.
    std::string OneFrame(const std::string& name, int width, int height, Rgb colour) {
        fs::create_directories(mDir.File("in"));
        const std::string picture = mDir.File("in/" + name + ".jpg");
        WriteJpeg(picture, width, height, colour);
        EXPECT_TRUE(WritePackedPackage(Package(name + ".app"), width, height, {picture}));
        return Package(name + ".app");
    }
    player::frmFullScreen* View() { return W().FullScreen(); }
};

TEST_F(PlayerDisplayTest, ResizingRefitsAndRecentresTheFrameAndThePanel) {
    OpenPaused(OneFrame("Wide", 1280, 720, {40, 160, 90}));
    struct Case {
        int w, h;
        QRect frame;
        QPoint panel;
    };
    const Case cases[] = {
        {448, 325, QRect(87, 14, 274, 154), QPoint(21, 188)},   // 1280 x 720 into 408 x 154
        {800, 600, QRect(20, 15, 760, 427), QPoint(197, 463)},  // to the width
        {1000, 400, QRect(296, 14, 407, 229), QPoint(297, 263)}, // to the height
        {448, 200, QRect(198, 14, 51, 29), QPoint(21, 63)},     // the minimum size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        W().resize(c.w, c.h + (W().height() - W().Content()->height()));
        QCoreApplication::processEvents();
        EXPECT_EQ(W().Content()->size(), QSize(c.w, c.h));
        EXPECT_EQ(W().PS->geometry(), c.frame);
        EXPECT_EQ(W().panCont->pos(), c.panel);
        EXPECT_TRUE(Near(Grab(W().PS), {40, 160, 90}));
    }
    // The window cannot be made smaller than its minimum.
    W().resize(100, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(W().Content()->size(), QSize(448, 200));
}

TEST_F(PlayerDisplayTest, BeforeStartUpEndsResizingLaysNothingOut) {
    player::frmMAIN window(QString::fromStdString(PlayerOf(CopyRendered())));
    window.resize(700, 500);
    window.show();
    EXPECT_FALSE(window.PS->isVisible());
    EXPECT_FALSE(window.panCont->isVisible());
    EXPECT_EQ(window.PS->geometry(), QRect(99, 14, 251, 151));
}

// Pictures of another size than the package's frame size are stretched to it: a picture of four
// coloured quarters fills the canvas with its quarters at the canvas's halves, in the main window and
// in the full-screen view, whether it is larger or smaller than the frame size.
TEST_F(PlayerDisplayTest, APictureOfAnotherSizeIsStretchedToTheFrameSize) {
    const Rgb quarters[2][2] = {{{220, 40, 40}, {40, 200, 40}}, {{40, 40, 220}, {230, 210, 40}}};  // [row][column]
    struct Case {
        int w, h;  // the picture's size; the package is 480 x 600, which both views show unscaled
    };
    const Case cases[] = {{640, 480}, {200, 150}};
    fs::create_directories(mDir.File("in"));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        QImage picture(c.w, c.h, QImage::Format_RGB32);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                const Rgb q = quarters[row][column];
                for (int y = row * c.h / 2; y < (row + 1) * c.h / 2; ++y)
                    for (int x = column * c.w / 2; x < (column + 1) * c.w / 2; ++x)
                        picture.setPixelColor(x, y, QColor(q.r, q.g, q.b));
            }
        const std::string file = mDir.File("in/q" + std::to_string(c.w) + ".jpg");
        ASSERT_TRUE(picture.save(QString::fromStdString(file), "JPEG", 95));
        const std::string package = Package("q" + std::to_string(c.w) + ".app");
        ASSERT_TRUE(WritePackedPackage(package, 480, 600, {file}));
        OpenPaused(package);
        // Every quarter of the canvas holds its quarter of the picture, sampled away from the seams.
        auto checkQuarters = [&](player::PlayerCanvas* canvas, QSize size) {
            ASSERT_EQ(canvas->size(), size);
            const QImage shown = Grab(canvas);
            for (int row = 0; row < 2; ++row)
                for (int column = 0; column < 2; ++column)
                    for (const double fy : {0.08, 0.42})
                        for (const double fx : {0.08, 0.42}) {
                            const QPoint p(int((column * 0.5 + fx) * size.width()), int((row * 0.5 + fy) * size.height()));
                            const QColor got = shown.pixelColor(p);
                            const Rgb want = quarters[row][column];
                            EXPECT_LE(std::abs(got.red() - want.r) + std::abs(got.green() - want.g) + std::abs(got.blue() - want.b), 30)
                                << "at " << p.x() << "," << p.y() << ": " << got.name().toStdString();
                        }
        };
        // One frame: the slider cannot move, so the loaded frame is painted here.
        W().PS->repaint();
        checkQuarters(W().PS, QSize(480, 600));
        QTest::mouseClick(W().chkFullScreen, Qt::LeftButton, {}, W().chkFullScreen->rect().center());
        ASSERT_NE(View(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View()));
        checkQuarters(View()->PS, QSize(480, 600));
        QTest::keyClick(View(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        mWindow.reset();
        player::Local::Reset();
    }
}

TEST_F(PlayerDisplayTest, FullScreenShowsTheFrameCentredOnBlackAndEscapeComesBack) {
    OpenPaused(CopyRendered());
    const QRect mainFrame = W().PS->geometry();
    const QRect checkBox = W().chkFullScreen->rect();
    QTest::mouseClick(W().chkFullScreen, Qt::LeftButton, {}, checkBox.center());
    ASSERT_NE(View(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(View()));
    EXPECT_TRUE(W().chkFullScreen->isChecked());
    EXPECT_TRUE(View()->isVisible());
    EXPECT_TRUE(View()->isFullScreen());
    EXPECT_EQ(View()->geometry(), QRect(0, 0, 1440, 900));
    // A small frame stays small, in the middle.
    EXPECT_EQ(View()->PS->geometry(), QRect(680, 420, 80, 60));
    EXPECT_EQ(player::Local::P, View()->PS);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    // The whole view: black around the frame.
    const QImage screen = View()->screen()->grabWindow(0, 0, 0, 1440, 900).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(screen.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_EQ(screen.pixelColor(1430, 890), QColor(Qt::black));
    EXPECT_TRUE(Near(screen.copy(680, 420, 80, 60), kRenderedColours[0]));

    // Space and Return play and pause; the main window goes on being updated; other keys do nothing.
    QTest::keyClick(View(), Qt::Key_Space);
    EXPECT_TRUE(W().tmrDisplay->isActive());
    W().tmrDisplay_Action();
    W().tmrDisplay_Action();
    EXPECT_TRUE(Near(Grab(View()->PS), kRenderedColours[1]));
    EXPECT_EQ(W().lblP[0]->text(), "2");
    QTest::keyClick(View(), Qt::Key_Return);
    EXPECT_FALSE(W().tmrDisplay->isActive());
    QTest::keyClick(View(), Qt::Key_A);
    EXPECT_FALSE(W().tmrDisplay->isActive());
    EXPECT_TRUE(View()->isVisible());
    // Clearing the box by hand does nothing.
    W().chkFullScreen->setChecked(false);
    EXPECT_TRUE(View()->isVisible());
    W().chkFullScreen->setChecked(true);

    QTest::keyClick(View(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(View(), nullptr);
    EXPECT_FALSE(W().chkFullScreen->isChecked());
    EXPECT_EQ(player::Local::P, W().PS);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(player::Local::ShowW, mainFrame.width());
    EXPECT_EQ(player::Local::ShowH, mainFrame.height());
    EXPECT_FALSE(W().tmrDisplay->isActive());
    // The main window shows the frame reached in the view, not the one it showed when the view opened.
    EXPECT_TRUE(testsupport::Eventually([&] { return Near(Grab(W().PS), kRenderedColours[1]); }, 2000));
}

TEST_F(PlayerDisplayTest, AMousePressAnywhereInTheViewLeavesIt) {
    OpenPaused(OneFrame("Large", 1920, 1080, {200, 180, 40}));
    for (const bool onFrame : {true, false}) {
        SCOPED_TRACE(onFrame ? "on the frame" : "on the border");
        QTest::mouseClick(W().chkFullScreen, Qt::LeftButton, {}, W().chkFullScreen->rect().center());
        ASSERT_NE(View(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(View()));
        // A large frame is fitted to the screen.
        EXPECT_EQ(View()->PS->geometry(), QRect(0, 45, 1440, 810));
        EXPECT_TRUE(Near(Grab(View()->PS), {200, 180, 40}));
        if (onFrame) QTest::mouseClick(View()->PS, Qt::LeftButton, {}, QPoint(700, 400));
        else QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(700, 10));
        QCoreApplication::processEvents();
        EXPECT_EQ(View(), nullptr);
        EXPECT_FALSE(W().chkFullScreen->isChecked());
        EXPECT_FALSE(W().tmrDisplay->isActive());  // not a play toggle
        EXPECT_EQ(W().PS->size(), QSize(int(player::Local::ShowW), int(player::Local::ShowH)));
    }
}

TEST_F(PlayerDisplayTest, ClosingTheWindowInFullScreenEndsTheViewToo) {
    const std::string package = CopyRendered();
    OpenPaused(package);
    QTest::mouseClick(W().chkFullScreen, Qt::LeftButton, {}, W().chkFullScreen->rect().center());
    ASSERT_NE(View(), nullptr);
    W().close();
    QCoreApplication::processEvents();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Quits(), std::vector<int>{0});
}

}  // namespace
