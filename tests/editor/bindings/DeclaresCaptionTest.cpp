// The caption callbacks: the measured box (margin, one-line width, shadow room), the drawn buffer
// (untouched pixels black of alpha 1), a caption drawn through the real engine against a golden
// picture in a pinned font, and an error inside a callback raised only after the export returned.
#include "editor/bindings/DeclaresCaption.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "tests/editor/bindings/BindingSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>

#include <cmath>
#include <cstdlib>

namespace {

// Measures captions and draws them into plain pixel buffers, then checks the results against Qt's
// own metrics for the same font. Measuring needs no library, whereas the tests that draw install
// the real engine first, and call RethrowCallbackError afterwards when they invoke the drawing
// callback directly, since it keeps an error instead of throwing it. One test goes through the
// recording library to provoke such an error. The last one starts the engine on an offscreen GL
// context and compares a whole picture with a stored one.
constexpr const char* kFont = "DejaVu Sans";

class CaptionTest : public bindingtest::BindingSandbox {
protected:
    // Registers the font file once, before the first test of the suite, so that the family name
    // above resolves to the same outlines in the metrics and in the drawing.
    static void SetUpTestSuite() {
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    }
};

struct Measured {
    float x, y, w, h;
};

// Position and width go in and come out changed: x and y start at 5 and 7, and w starts as the
// room for wrapping. The height is only an output.
Measured Measure(const char* text, float wrap, int32_t TSize, int32_t BSize, int32_t SDAngle = 0,
                 int32_t SDDistance = 0, int32_t SDSize = 0) {
    Measured m{5, 7, wrap, 0};
    Declares::CaptionCalcKernel(text, &m.x, &m.y, &m.w, &m.h, kFont, TSize, BSize, 0, 0, SDAngle, SDDistance, SDSize);
    return m;
}

TEST_F(CaptionTest, MarginIsAQuarterOfTheSizeOrTheBorder) {
    struct Case {
        int32_t TSize, BSize, margin;
    };
    // The margin is the larger of a quarter of the text size and the border: 40 / 4 = 10 beats 3,
    // 8 / 4 = 2 loses to 3, and 20 / 4 = 5 beats 0.
    for (const Case c : {Case{40, 3, 10}, Case{8, 3, 3}, Case{20, 0, 5}}) {
        const QFontMetricsF metrics(Declares::CaptionFont(kFont, c.TSize, 0));
        const Measured m = Measure("Hi", 1000, c.TSize, c.BSize);
        EXPECT_FLOAT_EQ(m.x, 5.0f + float(c.margin)) << c.TSize;
        // The returned y is the baseline, not the top of the box, hence the ascent on top of the
        // margin.
        EXPECT_NEAR(m.y, 7 + metrics.ascent() + c.margin, 1e-3) << c.TSize;
        EXPECT_NEAR(m.w, metrics.horizontalAdvance(QStringLiteral("Hi")) + 2 * c.margin, 1e-3) << c.TSize;
        EXPECT_NEAR(m.h, metrics.height() + 2 * c.margin, 1.0) << c.TSize;
    }
}

TEST_F(CaptionTest, TextWiderThanTheRoomTakesItsOneLineWidthWithoutMargins) {
    const QFontMetricsF metrics(Declares::CaptionFont(kFont, 20, 0));
    const qreal tw = metrics.horizontalAdvance(QStringLiteral("one two three"));
    const Measured m = Measure("one two three", 40, 20, 0);
    // The returned width is that of the unwrapped text cut to a whole number, wider than the room
    // of 40 and without the two margins of 5, although the text itself is wrapped.
    EXPECT_FLOAT_EQ(m.w, std::trunc(float(tw)));
    // Wrapped into several lines.
    EXPECT_GT(m.h, 2 * metrics.height());
}

TEST_F(CaptionTest, LineBreaksStartNewLinesAndTheWidestLineSetsTheWidth) {
    const QFontMetricsF metrics(Declares::CaptionFont(kFont, 20, 0));
    // The height of one line, found by taking the two margins of 20 / 4 = 5 off a one-line
    // caption.
    const qreal line = Measure("Wide line", 1000, 20, 0).h - 2 * 5;
    const qreal wide = metrics.horizontalAdvance(QStringLiteral("Wide line")) + 2 * 5;
    struct Case {
        const char* text;
        int lines;
    };
    // A carriage return with a line feed counts as one break, and a lone one as a break too. An
    // empty line in the middle takes full height, and so does the one after a trailing break.
    for (const Case c : {Case{"Wide line\nab", 2}, Case{"ab\r\nWide line", 2}, Case{"ab\rWide line", 2},
                         Case{"Wide line\n\nab", 3}, Case{"Wide line\n", 2}}) {
        SCOPED_TRACE(c.text);
        const Measured m = Measure(c.text, 1000, 20, 0);
        EXPECT_NEAR(m.w, wide, 1e-3);
        EXPECT_NEAR(m.h, c.lines * line + 2 * 5, 1.0);
    }
    // Drawn: the lines one above the other, each from the left edge.
    InstallEngine();
    const int width = 120, height = 90;
    std::vector<uint32_t> buffer(size_t(width * height), 0);
    Declares::CaptionDrawKernel(buffer.data(), 4, 24, width, height, float(width), "Wide line\nab", kFont, 20,
                                0xFF00FF00u, 0, 0, 0, 0, 0, 0, 0);
    Declares::RethrowCallbackError();
    // Counts pixels whose green byte is above half, so antialiased edges count when they are
    // mostly covered.
    const auto greenIn = [&](int top, int bottom, int right) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < right; ++x) n += (buffer[size_t(y * width + x)] >> 8 & 0xFF) > 128;
        return n;
    };
    const int second = int(24 + line);  // the second baseline
    // The right end of "ab" plus two pixels for soft edges; the longer first line reaches well
    // beyond it.
    const int abRight = 4 + int(metrics.horizontalAdvance(QStringLiteral("ab"))) + 2;
    EXPECT_GT(greenIn(0, 24 + 2, width), 50) << "the first line";
    EXPECT_GT(greenIn(second - 12, second + 2, abRight), 30) << "the second line, from the left";
    EXPECT_EQ(greenIn(second - 12, second + 2, width) - greenIn(second - 12, second + 2, abRight), 0)
        << "nothing of the first line on the second";
}

TEST_F(CaptionTest, ShadowMakesRoomAndMovesTheOrigin) {
    const Measured plain = Measure("Hi", 1000, 20, 0);
    // Distance 10 and size 4 at angle 0 widen the box by 10 + 4 = 14 and heighten it by 4. The
    // origin moves right by 10 + 4 / 2 = 12 and down by 2, half the size.
    const Measured left = Measure("Hi", 1000, 20, 0, 0, 10, 4);  // cast to the left
    EXPECT_NEAR(left.w - plain.w, 14, 1e-3);
    EXPECT_NEAR(left.h - plain.h, 4, 1e-3);
    EXPECT_NEAR(left.x - plain.x, 12, 1e-3);
    EXPECT_NEAR(left.y - plain.y, 2, 1e-3);
    // The direction is the angle plus 180 degrees, so 270 gives no sideways shift and the whole
    // distance of 6 goes into the height.
    const Measured up = Measure("Hi", 1000, 20, 0, 270, 6, 0);  // sin(450 deg) = 1: upward
    EXPECT_NEAR(up.y - plain.y, 6, 1e-3);
    EXPECT_NEAR(up.h - plain.h, 6, 1e-3);
}

TEST_F(CaptionTest, DrawFillsEveryPixelAndLeavesUntouchedOnesBlackOfAlphaOne) {
    InstallEngine();
    // Filled with a value the drawing does not produce, so a pixel that was skipped keeps it and
    // is found.
    std::vector<uint32_t> buffer(80 * 40, 0xDEADBEEFu);
    Declares::CaptionDrawKernel(buffer.data(), 4, 28, 80, 40, 80, "Hi", kFont, 24, 0xFF00FF00u, 0, 0, 0, 0, 0, 0, 0);
    Declares::RethrowCallbackError();
    int green = 0;
    for (uint32_t p : buffer) {
        EXPECT_NE(p, 0xDEADBEEFu);
        if (p == 0xFF00FF00u) ++green;
    }
    EXPECT_GT(green, 20);
    EXPECT_EQ(buffer[0], 0x01000000u);
    EXPECT_EQ(buffer[80 * 40 - 1], 0x01000000u);
}

TEST_F(CaptionTest, EveryPremultipliedPixelOfTheDrawingReachesTheEngineAsDrawn) {
    // Soft edges (shadow, antialiased outline) hand the engine straight pixels that its own
    // premultiplying must turn back into the very pixels Qt drew, on every processor alike.
    InstallEngine();
    std::vector<uint32_t> drawn, straight;
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t c = 0; c <= a; ++c) {
            const QRgb p = qRgba(int(c), int(a - c), int(c / 2), int(a));
            drawn.push_back(p);
            straight.push_back(Declares::CaptionStraightPixel(p));
        }
    // Converts in place, so the vector of straight pixels holds the engine's premultiplied result
    // afterwards.
    BV_BIND(ConvertRGBAtoPRGBA)(reinterpret_cast<uint8_t*>(straight.data()), int32_t(straight.size()));
    for (size_t i = 0; i < drawn.size(); ++i)
        ASSERT_EQ(straight[i], qAlpha(drawn[i]) == 0 ? 0u : drawn[i]) << "pixel " << std::hex << drawn[i];
}

TEST_F(CaptionTest, ShadowIsDrawnByTheEditorOnTheSideItIsCast) {
    InstallEngine();
    std::vector<uint32_t> buffer(60 * 40, 0);
    // Angle 0 casts the shadow 8 pixels to the left of the text.
    Declares::CaptionDrawKernel(buffer.data(), 20, 30, 60, 40, 60, "I", kFont, 28, 0xFF00FF00u, 0, 0, 0, 0, 0xFFFF0000u,
                                8, 0);
    Declares::RethrowCallbackError();
    // 60 is one past the last column and stands for "not found"; the assertions below rule it out
    // before the two columns are subtracted.
    int firstGreen = 60, firstRed = 60;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const uint32_t p = buffer[size_t(y * 60 + x)];
            // Only pixels of the exact full colour count, which leaves out the blended edges. The
            // shadow has size 0 and so keeps its full colour inside.
            if (p == 0xFF00FF00u) firstGreen = std::min(firstGreen, x);
            if (p == 0xFFFF0000u) firstRed = std::min(firstRed, x);
        }
    ASSERT_LT(firstGreen, 60);
    ASSERT_LT(firstRed, 60);
    EXPECT_NEAR(firstGreen - firstRed, 8, 1);
}

// The recording library's CaptionDraw calls back into the editor, where binding
// CaptionDrawSetShadow fails because that library lacks it. The exception must not travel through
// the export's own frames, so it is held and thrown by the wrapper once the export is back.
TEST_F(CaptionTest, ErrorInsideACallbackIsRaisedAfterTheExportReturns) {
    InstallRecording();
    // Hands the callbacks to the library; without this the export would have nothing to call and
    // no error would arise.
    Declares::CaptionCallBackSet();
    Declares::EnginePicture pic(50, 50);
    float x = 0, y = 0, w = 50, h = 50;
    try {
        Declares::libCaptionDraw(pic, 1, QStringLiteral("Hi"), x, y, w, h, QString::fromLatin1(kFont), 12, 0xFFFFFFFF,
                                 0, 0, 0, 0, 0, 0, 0, 0);
        ADD_FAILURE() << "the callback's failure was lost";
    } catch (const Declares::BindingFailure& failure) {
        EXPECT_EQ(failure.ExportName(), "CaptionDrawSetShadow");
    }
    // The stand-in's export ran to its end after the callback returned.
    EXPECT_EQ(LastName(), "CaptionDraw");
    EXPECT_EQ(LastInt(2), 1);
    // Nothing is left over for the next call.
    EXPECT_NO_THROW(Declares::RethrowCallbackError());
}

TEST_F(CaptionTest, CaptionDrawnThroughTheEngineMatchesTheGoldenPicture) {
    // Declared first, so the context outlives the engine calls below; it has to be current before
    // the engine starts.
    gl::OffscreenGLHost host;
    ASSERT_TRUE(host.IsReady()) << host.Error();
    ASSERT_TRUE(host.MakeCurrent());
    InstallEngine();
    ASSERT_TRUE(Declares::StartEngine([](const QString&) {}));
    Declares::EnginePicture pic(160, 80);
    const QRgb back = qRgb(40, 60, 80);
    pic.Image().fill(back);
    Declares::libImageSetViewHeight(80);
    // These go in as the place and room for the caption and come back as the box drawn.
    float x = 10, y = 10, w = 140, h = 60;
    Declares::libCaptionDraw(pic, 1, QStringLiteral("Blend"), x, y, w, h, QString::fromLatin1(kFont), 24, 0xFFFFFF00u, 2,
                             0xFF0000FFu, 1, 0, 0, 0, 0, 0);
    const QFontMetricsF metrics(Declares::CaptionFont(kFont, 24, 1));
    // A quarter of the text size, 24 / 4 = 6, which is more than the border of 2.
    const int margin = 6;
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 10);
    EXPECT_NEAR(w, std::ceil(metrics.horizontalAdvance(QStringLiteral("Blend")) + 2 * margin) + 1, 1.01);
    EXPECT_NEAR(h, std::ceil(metrics.height() + 2 * margin) + 1, 1.01);
    const QRect drawn{int(x), int(y), int(w), int(h)};
    const QImage& image = pic.Image();
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px)
            if (!drawn.contains(px, py)) {
                // Outside the box the background must be untouched to the bit, unlike the
                // comparison below, which allows for differences in rendering.
                ASSERT_EQ(image.pixel(px, py), back) << px << "," << py;
            }

    const QString golden = QStringLiteral(BV_BINDINGS_TEST_DIR "/CaptionGolden.png");
    // With the variable set, the picture just drawn replaces the stored one and is then compared
    // with itself, so such a run says nothing about a change in the drawing.
    if (std::getenv("BV_WRITE_GOLDEN")) image.save(golden);
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_ARGB32);
    // A picture that could not be loaded has size 0 by 0 and stops the test here, before any pixel
    // is read.
    ASSERT_EQ(expected.size(), image.size());
    int differing = 0;
    for (int py = 0; py < image.height(); ++py)
        for (int px = 0; px < image.width(); ++px) {
            const QRgb a = image.pixel(px, py), b = expected.pixel(px, py);
            // The largest difference among the four channels decides, so one channel off by more
            // than 24 is enough to count the pixel; up to 20 such pixels are accepted.
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            if (d > 24) ++differing;
        }
    EXPECT_LE(differing, 20);
    Declares::libGraphQuit();
}

}  // namespace
