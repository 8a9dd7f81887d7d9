// The face wrappers: detector and fitter against the recording stand-in (the shape, flag, position,
// kind, line and selection blocks, what is read back and when a short array fails), and the wrappers the
// editor does itself: box text on a QImage in a pinned font, and the main window picture's backup.
#include "editor/bindings/DeclaresFace.h"
#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/bindings/BindingSandbox.h"

#include <QFontDatabase>
#include <QImage>

#include <functional>

namespace {

using bindingtest::PutFloat;
using bindingtest::PutInt;

// Every value differs from its neighbours, so a block that starts at the wrong place or is sent in
// another order cannot compare equal. The default of 224 is 112 points: the x values fill the
// first half and the y values start at index 112.
std::vector<float> Shape(size_t n = 224) {
    std::vector<float> shape(n);
    for (size_t k = 0; k < n; ++k) shape[k] = 1000.0f + float(k);
    return shape;
}

// Takes the first n values only, which lets a test hold a longer array against the 224 floats that
// are sent. The caller keeps n within the size of values.
std::vector<uint8_t> FloatBytes(const std::vector<float>& values, size_t n) {
    std::vector<uint8_t> bytes;
    for (size_t k = 0; k < n; ++k) PutFloat(bytes, values[k]);
    return bytes;
}

// Supplies the recorder for the detector and fitter tests. The text and backup tests further down
// use plain fixtures, since they check pixels on a QImage and not recorded calls.
class FaceBindingTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        InstallRecording();
    }
    // Its width, 7, is the number to look for at the end of the recorded integers of a drawing.
    Declares::EnginePicture mPic{7, 3};
};

// Follows one detection through its outcomes. A handle of 0 finds nothing and must leave the
// caller's four variables as they were. A real handle answers the number of faces and writes a
// box. Single faces are then fetched by an index from 0 to count - 1, so with 5 faces, index 5
// leaves the box of face 2 in place.
TEST_F(FaceBindingTest, DetectionWritesTheCallersBoxesOnlyWhenThereIsOne) {
    EXPECT_TRUE(Declares::libFDInit());
    // Four different negative values, none of which a detection here returns, make an untouched
    // variable recognisable.
    int32_t x = -1, y = -2, w = -3, h = -4;
    EXPECT_EQ(Declares::libFDDetect(0, x, y, w, h), 0);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(h, -4);
    EXPECT_EQ(Declares::libFDDetect(0x1234567890LL, x, y, w, h), 5);
    EXPECT_EQ(LastInt(0), 0x1234567890LL);  // the whole 64-bit handle
    EXPECT_EQ(x, 11);
    EXPECT_EQ(y, 12);
    EXPECT_EQ(w, 13);
    EXPECT_EQ(h, 14);
    Declares::libFDGetFace(2, x, y, w, h);
    EXPECT_EQ(x, 31);
    EXPECT_EQ(h, 34);
    Declares::libFDGetFace(5, x, y, w, h);  // the count itself is no face
    EXPECT_EQ(x, 31);
    EXPECT_EQ(h, 34);
    EXPECT_EQ(Declares::libFDFound(), 5);
    EXPECT_EQ(LastName(), "FDFound");
    Declares::libFDQuit();
    EXPECT_EQ(LastName(), "FDQuit");
}

// The same detection split into take, run and end. The handle returned by the take is what the
// later steps need, not the picture's handle; it is one higher here so that a mix-up shows. Both
// exceed 32 bits, so a narrowed handle would fail too. The box is written by the end step alone,
// and only when the search handle is not 0.
TEST_F(FaceBindingTest, DetectionInStepsPassesTheWholeSearchHandleAndWritesTheBoxAtTheEnd) {
    const int64_t search = Declares::libFDDetectTake(0x1234567890LL);
    EXPECT_EQ(LastName(), "FDDetectTake");
    EXPECT_EQ(LastInt(0), 0x1234567890LL);
    EXPECT_EQ(search, 0x1234567891LL);
    Declares::libFDDetectRun(search);
    EXPECT_EQ(LastName(), "FDDetectRun");
    EXPECT_EQ(LastInt(0), search);
    int32_t x = -1, y = -2, w = -3, h = -4;
    EXPECT_EQ(Declares::libFDDetectEnd(search, x, y, w, h), 5);
    EXPECT_EQ(LastInt(0), search);
    EXPECT_EQ(x, 11);
    EXPECT_EQ(h, 14);
    // Put back to -1 because the previous end wrote 11; otherwise the check after the zero handle
    // would prove nothing.
    x = -1;
    EXPECT_EQ(Declares::libFDDetectEnd(0, x, y, w, h), 0);
    EXPECT_EQ(x, -1);
    Declares::libFDDetectDrop(search);
    EXPECT_EQ(LastName(), "FDDetectDrop");
    EXPECT_EQ(LastInt(0), search);
}

// The array serves as output only, so its old contents do not matter and its length is not checked
// beforehand. With 230 values the last six keep their -7. With 100 values the first 100 are
// written, the last being 0.5 * 99 = 49.5, and then the copy throws, after the export has run.
// Arrays that are also input behave differently: see ShortShapesFailBeforeTheCall.
TEST_F(FaceBindingTest, MeanShapeFillsAllValuesWhateverTheArrayHeld) {
    EXPECT_TRUE(Declares::libFFInit());
    std::vector<float> shape(230, -7);
    Declares::libFFGetMeanShape(shape);
    for (size_t k = 0; k < 224; ++k) ASSERT_EQ(shape[k], 0.5f * float(k)) << k;
    EXPECT_EQ(shape[224], -7);
    EXPECT_EQ(shape.size(), 230u);
    // Only read back: a short array fails after the export ran, the values before the end written.
    std::vector<float> shorter(100, -7);
    const int32_t before = Calls();
    EXPECT_THROW(Declares::libFFGetMeanShape(shorter), std::out_of_range);
    EXPECT_EQ(Calls(), before + 1);
    EXPECT_EQ(shorter[99], 49.5f);
}

TEST_F(FaceBindingTest, ShapesGoInAsFloatsAndComeBackWhereTheExportWrites) {
    std::vector<float> shape = Shape();
    Declares::libFFSearchKernel(shape);
    // The block is compared with a fresh Shape(), because the wrapper has already overwritten the
    // local one with the answer, each value checked being one higher.
    EXPECT_EQ(LastBytes(), FloatBytes(Shape(), 224));
    EXPECT_EQ(shape[0], 1001);
    EXPECT_EQ(shape[223], 1224);
    // Exact comparison is fine for these floats, as 2.5 and 1.25 have exact binary
    // representations.
    EXPECT_EQ(Declares::libFFFitError(), 2.5f);
    EXPECT_EQ(LastName(), "FFFitError");
    EXPECT_EQ(Declares::libFFFitScore(), 1.25f);
    EXPECT_EQ(LastName(), "FFFitScore");

    // Sixteen values more than a shape needs: only the first 224 may be sent or changed.
    shape = Shape(240);
    Declares::libFFGetInitPos(shape, 2, 0.5f, 10, 20);
    EXPECT_EQ(LastBytes(), FloatBytes(Shape(), 224));
    // Index 0 is an x: 1000 * 2 + 10 = 2010. Index 112 is the first y: 1112 * 2 + 20 = 2244.
    // Together they show that the two offsets go to the right halves.
    EXPECT_EQ(shape[0], 2010);
    EXPECT_EQ(shape[112], 2244);
    EXPECT_EQ(shape[230], 1230);  // beyond the shape: untouched

    // The drawings and the hit test read the shape and leave it alone.
    shape = Shape();
    Declares::libFFDrawFace(mPic, shape, 1.5f, 3, 4, 0xFF112233u, 0xFF445566u);
    EXPECT_EQ(LastBytes(), FloatBytes(shape, 224));
    EXPECT_EQ(LastInt(0), 0xFF112233u);  // the colours follow the placement
    EXPECT_EQ(LastInt(1), 0xFF445566u);
    EXPECT_EQ(LastInt(2), 7);
    EXPECT_EQ(LastFloat(0), 1.5f);
    EXPECT_EQ(LastFloat(2), 4);
    Declares::libFFDrawFaceModel(mPic, shape, 2, 5, 6, 17, 3, 0xFF000001u, 0xFF000002u);
    const int64_t model[] = {17, 3, 0xFF000001u, 0xFF000002u, 7};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(LastInt(i), model[i]) << i;
    EXPECT_EQ(LastFloat(0), 2);
    EXPECT_EQ(LastFloat(1), 5);
    EXPECT_EQ(LastFloat(2), 6);
    // The answer of -1 has to come through as a signed number.
    EXPECT_EQ(Declares::libFFEditCheck(shape, 1, 2, 3), -1);
    EXPECT_EQ(LastBytes(), FloatBytes(shape, 224));
    EXPECT_EQ(shape, Shape());
}

// An array of 223 values is one short of a shape. Since these wrappers send the shape, they must
// notice this before the export reads it, so the call count stays the same and the array is
// unchanged, even for the two wrappers that write a result back.
TEST_F(FaceBindingTest, ShortShapesFailBeforeTheCall) {
    std::vector<float> shortShape = Shape(223);
    // Each call is stored with its name so that a failure says which wrapper did not throw.
    // Storing runs nothing; the calls happen in the loop below, after the count has been taken.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"FFSearchKernel", [&] { Declares::libFFSearchKernel(shortShape); }},
        {"FFGetInitPos", [&] { Declares::libFFGetInitPos(shortShape, 1, 0, 0, 0); }},
        {"FFDrawFace", [&] { Declares::libFFDrawFace(mPic, shortShape, 1, 0, 0, 0, 0); }},
        {"FFDrawFaceModel", [&] { Declares::libFFDrawFaceModel(mPic, shortShape, 1, 0, 0, 0, 0, 0, 0); }},
        {"FFDrawDots", [&] { Declares::libFFDrawDots(mPic, shortShape, 1, 0, 0); }},
        {"FFEditCheck", [&] { Declares::libFFEditCheck(shortShape, 0, 0, 1); }},
    };
    const int32_t before = Calls();
    for (const auto& [name, call] : calls) EXPECT_THROW(call(), std::out_of_range) << name;
    EXPECT_EQ(Calls(), before);
    EXPECT_EQ(shortShape, Shape(223));
}

Local::CONNECTLINE Line(int16_t a, int16_t b, uint8_t selected) {
    Local::CONNECTLINE line;
    line.Dot0 = a;
    line.Dot1 = b;
    line.Selected = selected;
    return line;
}

// Points are numbered 0 to 111, and a line is sent only if both ends lie in that range. Of the
// four counted lines, 110-112 and -1-5 drop out, so the engine is told 2 and not 4. The fifth line
// is valid but lies beyond the count.
TEST_F(FaceBindingTest, FaceModelSendsKindsAndTheLinesBetweenItsPoints) {
    std::vector<uint8_t> kinds(112);
    for (size_t i = 0; i < kinds.size(); ++i) kinds[i] = uint8_t(i % 4);
    const std::vector<Local::CONNECTLINE> lines = {Line(0, 1, 1), Line(110, 112, 0), Line(-1, 5, 0),
                                                   Line(111, 3, 255), Line(7, 8, 0)};
    Declares::libFFSetFaceModel(kinds, 4, lines);  // the fifth is not counted
    EXPECT_EQ(LastName(), "FFSetFaceModel");
    EXPECT_EQ(LastInt(0), 2);  // the lines to points 112 and -1 are left out whole
    std::vector<uint8_t> expected = kinds;
    // The kinds take one byte each and come first; each line then adds three 16-bit numbers, the
    // selection mark widened from its byte. That makes 112 + 2 * 6 = 124 bytes.
    for (int v : {0, 1, 1, 111, 3, 255}) PutInt(expected, v, 2);
    EXPECT_EQ(LastBytes(), expected);

    Declares::libFFSetFaceModel(kinds, 0, {});
    EXPECT_EQ(LastInt(0), 0);
    EXPECT_EQ(LastBytes(), kinds);
    // A negative count acts like 0 and does not throw.
    Declares::libFFSetFaceModel(kinds, -3, {});
    EXPECT_EQ(LastInt(0), 0);

    const int32_t before = Calls();
    // One kind short of the 112 points is refused, and so is a count of 6 for five lines, both
    // before the call.
    EXPECT_THROW(Declares::libFFSetFaceModel(std::vector<uint8_t>(111), 0, {}), std::out_of_range);
    EXPECT_THROW(Declares::libFFSetFaceModel(kinds, 6, lines), std::out_of_range);
    EXPECT_EQ(Calls(), before);
}

// The two selections travel in one block, the second directly after the first with nothing between
// them. The engine can split them only by the two counts, so exactly the counted entries may go
// in: the 9 is held but not counted, and sending it would shift the 40.
TEST_F(FaceBindingTest, SelectionSendsIndicesAsInt32) {
    Declares::libFFEditSelectSet(2, {3, 111, 9}, 1, {40});
    EXPECT_EQ(LastInt(0), 2);
    EXPECT_EQ(LastInt(1), 1);
    std::vector<uint8_t> expected;
    for (int v : {3, 111, 40}) PutInt(expected, v, 4);
    EXPECT_EQ(LastBytes(), expected);
    Declares::libFFEditSelectSet(0, {}, 0, {});
    EXPECT_EQ(LastInt(0), 0);
    EXPECT_TRUE(LastBytes().empty());
    const int32_t before = Calls();
    // Each list is checked against its own count; the empty partner shows which of the two caused
    // the failure.
    EXPECT_THROW(Declares::libFFEditSelectSet(2, {3}, 0, {}), std::out_of_range);
    EXPECT_THROW(Declares::libFFEditSelectSet(0, {}, 2, {3}), std::out_of_range);
    EXPECT_EQ(Calls(), before);
    Declares::libFFEditSelectClear();
    EXPECT_EQ(LastName(), "FFEditSelectClear");
}

// The block is made of three parts in a fixed order: 224 shape floats (896 bytes), 112 flags as
// 32-bit words (448 bytes) and 224 position floats (896 bytes), 2240 bytes in all. All three parts
// are copied back, so the caller's arrays are input and output at once.
TEST_F(FaceBindingTest, EditMoveSendsShapeFlagsAndPositionsAndReadsAllBack) {
    std::vector<float> shape = Shape();
    std::vector<bool> flags(112, false);
    flags[1] = flags[6] = true;
    std::vector<float> positions(224, 0.25f);
    Declares::libFFEditMove(shape, flags, positions, 3, -4, true);
    EXPECT_EQ(LastInt(0), 1);
    EXPECT_EQ(LastFloat(0), 3);
    EXPECT_EQ(LastFloat(1), -4);
    std::vector<uint8_t> expected = FloatBytes(Shape(), 224);
    for (size_t i = 0; i < 112; ++i) PutInt(expected, i == 1 || i == 6 ? 1 : 0, 4);
    const std::vector<uint8_t> positionBytes = FloatBytes(std::vector<float>(224, 0.25f), 224);
    expected.insert(expected.end(), positionBytes.begin(), positionBytes.end());
    EXPECT_EQ(LastBytes(), expected);
    // The move is 3 across and -4 down: the first x goes from 1000 to 1003, the first y from 1112
    // to 1108.
    EXPECT_EQ(shape[0], 1003);
    EXPECT_EQ(shape[112], 1108);
    // Flag 5 was clear and is now set, flag 6 the reverse, while flag 1 stays set. A wrapper that
    // skipped the copy-back, or only ever set flags, would fail on one of them.
    EXPECT_TRUE(flags[5]);  // any non-zero word
    EXPECT_FALSE(flags[6]);
    EXPECT_TRUE(flags[1]);
    EXPECT_EQ(positions[4], 3);
    EXPECT_EQ(positions[5], -4);
    Declares::libFFEditMove(shape, flags, positions, 0, 0, false);
    EXPECT_EQ(LastInt(0), 0);

    // Each array is one entry short, and each is tried with the other arguments at full length, so
    // both length checks are exercised.
    std::vector<bool> fewFlags(111);
    std::vector<float> fewPositions(223);
    const int32_t before = Calls();
    EXPECT_THROW(Declares::libFFEditMove(shape, fewFlags, positions, 0, 0, false), std::out_of_range);
    EXPECT_THROW(Declares::libFFEditMove(shape, flags, fewPositions, 0, 0, false), std::out_of_range);
    EXPECT_EQ(Calls(), before);
}

TEST_F(FaceBindingTest, DrawingArgumentsPassInOrder) {
    Declares::libFaceGraphDrawBegin(mPic, 99);
    EXPECT_EQ(LastInt(0), 99);
    Declares::libFaceDrawRect(mPic, 1, 2, 3, 4, 5, 6, 7, 8, 0x80FF0000u);
    // Eight different coordinates expose any swap; the colour follows them and the picture's width
    // comes last.
    const int64_t rect[] = {1, 2, 3, 4, 5, 6, 7, 8, 0x80FF0000u, 7};
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(LastInt(i), rect[i]) << i;
    Declares::libFaceDrawLine(mPic, 1, 2, 3, 4, -5, -6, 7, 8, 0x1u);
    EXPECT_EQ(LastInt(4), -5);
    Declares::libFFSetAndPrepare(42, 1, 2, 3, 4);
    EXPECT_EQ(LastInt(0), 42);
    EXPECT_EQ(LastInt(4), 4);
    // With the extra angle the wrapper calls another export. The integers keep their places, and
    // the angle arrives as the first float.
    Declares::libFFSetAndPrepare(42, 1, 2, 3, 4, -15.0f);
    EXPECT_EQ(LastName(), "FFSetAndPrepareTurned");
    EXPECT_EQ(LastInt(4), 4);
    EXPECT_EQ(LastFloat(0), -15.0f);
    Declares::libFFDrawFaceImage(43, mPic, 1, 2, 3, 4, 0.5f, 1.5f, 2.5f, 3.5f);
    EXPECT_EQ(LastInt(0), 43);
    EXPECT_EQ(LastFloat(3), 3.5f);
    Declares::libFaceGraphDrawEnd(mPic);
    EXPECT_EQ(LastName(), "FaceGraphDrawEnd");
}

// ---- Box text, drawn by the editor in a pinned font.

namespace FaceText = Declares::FaceText;

// The positions and widths expected below hold for this font at size 20; another font would move
// the ink.
constexpr const char* kFont = "DejaVu Sans";

// Draws on a transparent picture and measures where ink appears. The limits are ranges and not
// exact pixels, which leaves room for side bearings and smoothed edges.
class FaceTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registered once, before the first test of the suite; the font must be known to Qt before
        // a drawing asks for it by name.
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    }
    static QImage Blank() {
        QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
        // A QImage created from a size has undefined pixels, so without this fill old memory could
        // count as ink.
        image.fill(Qt::transparent);
        return image;
    }
    static QImage Draw(const QString& text, const QString& shortText, QRect box, int32_t flags,
                       uint32_t colour = 0xFFFF0000u) {
        QImage image = Blank();
        Declares::libFaceDrawText(&image, text, shortText, box.x(), box.y(), box.width(), box.height(), flags,
                                  QString::fromLatin1(kFont), 20, colour);
        return image;
    }
};

// The bounding box of the pixels at least half opaque; a null rectangle for none.
QRect Ink(const QImage& image) {
    // Starts as a null rectangle, which Qt ignores in a union; the first pixel found therefore
    // sets the box without pulling it towards 0, 0. The threshold keeps faint smoothing at the
    // glyph edges from widening it.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 128) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Stricter than Ink: a single faint pixel counts. It serves where a drawing must have left nothing
// at all, or something however little.
bool AnyInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

// The box covers x from 20 to 179 and y from 8 to 51, with its horizontal middle at 100. Flags of
// 3 must place the text at the left just as 0 does. All placements share the vertical centring.
TEST_F(FaceTextTest, TextIsPlacedInItsBoxAndCentredVertically) {
    const QRect box(20, 8, 160, 44);
    struct Case {
        int32_t flags;
        int left, right;  // where the ink may start and end
    };
    const Case cases[] = {{0, 20, 90}, {3, 20, 90}, {FaceText::kCentred, 60, 140}, {FaceText::kRight, 110, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        const QRect ink = Ink(Draw(QStringLiteral("Mm"), QString(), box, c.flags));
        ASSERT_FALSE(ink.isNull());
        EXPECT_TRUE(box.contains(ink));
        EXPECT_GE(ink.left(), c.left);
        EXPECT_LE(ink.right(), c.right);
        EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, box.center().y(), 2.5);
        // The range alone would accept text starting anywhere up to the right limit, so each
        // placement gets a closer check: the left edge within 3 pixels of the box, the middle near
        // 100, or the right edge near 179.
        if (c.flags == 0) {
            EXPECT_LE(ink.left(), 23);
        }
        if (c.flags == FaceText::kCentred) {
            EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 100, 2);
        }
        if (c.flags == FaceText::kRight) {
            EXPECT_GE(ink.right(), 175);
        }
    }
}

TEST_F(FaceTextTest, NothingIsDrawnOutsideTheBox) {
    // Box smaller than the font's height: the glyphs are cut at its edges.
    const QRect box(30, 20, 80, 8);
    const QImage image = Draw(QStringLiteral("Mg"), QString(), box, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!box.contains(x, y)) {
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
            }
        }
    // Keeps the test from passing on an empty picture, in which no pixel lies outside the box
    // either.
    EXPECT_TRUE(AnyInk(image));
}

// Ten wide letters at size 20 cannot fit in 40 pixels, whereas a single M can. The placement must
// then follow the short text's own width: measuring the long one would push a centred or
// right-aligned M out of the box.
TEST_F(FaceTextTest, NarrowBoxShowsTheShortText) {
    const QString wide = QStringLiteral("Mmmmmmmmmm");
    const QRect box(40, 8, 40, 44);
    for (int32_t placement : {0, FaceText::kCentred, FaceText::kRight}) {
        SCOPED_TRACE(placement);
        const QRect ink = Ink(Draw(wide, QStringLiteral("M"), box, placement));
        ASSERT_FALSE(ink.isNull());  // inside the box whatever the placement
        EXPECT_TRUE(box.contains(ink));
        // One M stays below 20 pixels; wider ink would mean that part of the long text was drawn.
        EXPECT_LT(ink.width(), 20);
        EXPECT_EQ(Ink(Draw(wide, QStringLiteral("M"), box, placement)), ink);
        if (placement == FaceText::kCentred) {
            EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 60, 2);
        }
        if (placement == FaceText::kRight) {
            EXPECT_GE(ink.right(), 75);
        }
        if (placement == 0) {
            EXPECT_LE(ink.left(), 43);
        }
        // Without a short text nothing is drawn, not even the part of the long text that would
        // fit.
        EXPECT_FALSE(AnyInk(Draw(wide, QString(), box, placement)));
    }
}

// The copies lie diagonally from the main string, black towards the top left and white towards the
// bottom right, and the forward flag swaps the direction. Their opacity sits in the second byte of
// the flags, which is why the plain copy flags alone change nothing.
TEST_F(FaceTextTest, CopiesAreOffsetOnePixelEachWay) {
    const QRect box(20, 8, 160, 44);
    const QString text = QStringLiteral("Mm");
    const QImage plain = Draw(text, QString(), box, 0);
    const QRect ink = Ink(plain);
    // With an opacity of 0 the copies do not show.
    EXPECT_EQ(Draw(text, QString(), box, FaceText::kBlackCopy | FaceText::kWhiteCopy), plain);
    struct Case {
        int32_t flags;
        int dx;  // where the copy lies from the main string, in x and y alike
        bool black;
    };
    const Case cases[] = {{FaceText::kBlackCopy, -1, true},
                          {FaceText::kBlackCopy | FaceText::kOffsetForward, 1, true},
                          {FaceText::kWhiteCopy, 1, false},
                          {FaceText::kWhiteCopy | FaceText::kOffsetForward, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        // 0xFF00 sets that byte to 255, making the copy fully opaque.
        const QImage image = Draw(text, QString(), box, c.flags | 0xFF00);
        // The copy adds exactly one pixel on two sides, so the ink must be the union of the main
        // string's box and the same box moved by dx both ways.
        EXPECT_EQ(Ink(image), ink.united(ink.translated(c.dx, c.dx)));
        // The copy shows in its colour where the main string does not reach.
        const QPoint probe = c.dx > 0 ? ink.bottomRight() + QPoint(1, 1) : ink.topLeft() - QPoint(1, 1);
        // Scans the column just outside the main string on the copy's side, where only the copy
        // can be this opaque. Green is tested for white because the main string is pure red: its
        // red value alone would pass for white.
        bool found = false;
        for (int y = ink.top() - 1; y <= ink.bottom() + 1; ++y) {
            const QRgb p = image.pixel(probe.x(), y);
            if (qAlpha(p) > 200) found = found || (c.black ? qRed(p) < 30 : (qRed(p) > 225 && qGreen(p) > 225));
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(FaceTextTest, ColourAlphaIsTheMainStringsOpacityAndANullPictureIsLeftAlone) {
    const QImage half = Draw(QStringLiteral("Mm"), QString(), QRect(20, 8, 160, 44), 0, 0x80FF0000u);
    // The strongest pixel lies inside a stem, fully covered by the glyph, so its alpha equals the
    // colour's: 0x80 is 128. Edge pixels are weaker, hence the maximum; the tolerance allows for
    // rounding.
    int maxAlpha = 0;
    for (int y = 0; y < half.height(); ++y)
        for (int x = 0; x < half.width(); ++x) maxAlpha = std::max(maxAlpha, qAlpha(half.pixel(x, y)));
    EXPECT_NEAR(maxAlpha, 128, 2);
    EXPECT_NO_THROW(Declares::libFaceDrawText(nullptr, QStringLiteral("x"), QString(), 0, 0, 10, 10, 0,
                                              QString::fromLatin1(kFont), 12, 0xFF000000u));
}

// ---- The main window picture's backup.

class FaceBackupTest : public ::testing::Test {
protected:
    // The wrappers work on two global pictures. They are set aside and emptied, so that each test
    // starts with neither a picture nor a backup, whatever ran before.
    void SetUp() override {
        mImage = Local::MainImage;
        mCopy = Local::MainImageCopy;
        Local::MainImage = QImage();
        Local::MainImageCopy = QImage();
    }
    // Puts the globals back even after a failed assertion, so later tests in the same process do
    // not see these pictures.
    void TearDown() override {
        Local::MainImage = mImage;
        Local::MainImageCopy = mCopy;
    }
    QImage mImage, mCopy;
};

TEST_F(FaceBackupTest, RestorePutsTheBackedUpRegionBack) {
    // Without a main picture there is nothing to back up, which is an error; restoring without a
    // backup, further down, is silently ignored.
    EXPECT_THROW(Declares::libFaceGraphBackup(), std::invalid_argument);
    Local::MainImage = QImage(40, 30, QImage::Format_ARGB32_Premultiplied);
    Local::MainImage.fill(QColor(0, 0, 255));
    Declares::libFaceGraphRestore(0, 0, 40, 30);  // no backup yet: nothing
    EXPECT_EQ(Local::MainImage.pixel(0, 0), qRgb(0, 0, 255));

    // Two marks inside the region restored later: a green one to recognise, and a fully
    // transparent one to tell replacing from blending.
    Local::MainImage.setPixel(3, 4, qRgb(0, 255, 0));
    Local::MainImage.setPixel(10, 10, qRgba(0, 0, 0, 0));
    Declares::libFaceGraphBackup();
    ASSERT_EQ(Local::MainImageCopy, Local::MainImage);
    Local::MainImage.fill(QColor(255, 0, 0));  // the controls drawn over it
    EXPECT_EQ(Local::MainImageCopy.pixel(0, 0), qRgb(0, 0, 255));  // the copy has pixels of its own

    // The arguments are left, top, width and height, so the region covers x 2 to 11 and y 3 to 10;
    // everything else must stay red.
    Declares::libFaceGraphRestore(2, 3, 10, 8);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside = x >= 2 && x < 12 && y >= 3 && y < 11;
            const QRgb expected = inside ? Local::MainImageCopy.pixel(x, y) : qRgb(255, 0, 0);
            ASSERT_EQ(Local::MainImage.pixel(x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(Local::MainImage.pixel(3, 4), qRgb(0, 255, 0));
    // Painting the backup over the picture in the usual way would leave red here, since a
    // transparent source pixel changes nothing. The restore has to replace pixels, alpha included.
    EXPECT_EQ(qAlpha(Local::MainImage.pixel(10, 10)), 0);  // wiped back, transparent pixels too
}

// Each layout backs the window's picture up again: the backup then holds the new picture, of the new
// size, and a picture someone kept of the backup before stays as it was.
TEST_F(FaceBackupTest, ALaterBackupHoldsTheLaterPictureAndLeavesEarlierCopiesAlone) {
    Local::MainImage = QImage(40, 30, QImage::Format_ARGB32_Premultiplied);
    Local::MainImage.fill(QColor(0, 0, 255));
    Declares::libFaceGraphBackup();
    // The first backup is blue; changing the picture to green before the second shows that an
    // existing backup is renewed and not kept.
    Local::MainImage.fill(QColor(0, 255, 0));
    Declares::libFaceGraphBackup();
    EXPECT_EQ(Local::MainImageCopy, Local::MainImage);
    const QImage kept = Local::MainImageCopy;  // shares the backup's pixels
    Local::MainImage.fill(QColor(255, 0, 0));
    // The backup now shares its pixels with kept. Writing into them in place would turn kept red,
    // so the check for green below proves that the backup parted from it first.
    Declares::libFaceGraphBackup();
    EXPECT_EQ(Local::MainImageCopy, Local::MainImage);
    EXPECT_EQ(kept.pixel(5, 5), qRgb(0, 255, 0));
    Local::MainImage.fill(QColor(0, 0, 0));
    EXPECT_EQ(Local::MainImageCopy.pixel(5, 5), qRgb(255, 0, 0));  // still pixels of its own

    // The new picture is wider and lower than the last, so the old 40 x 30 backup cannot be
    // reused; comparing the images also compares their sizes.
    Local::MainImage = QImage(50, 20, QImage::Format_ARGB32_Premultiplied);
    Local::MainImage.fill(QColor(9, 9, 9));
    Declares::libFaceGraphBackup();
    EXPECT_EQ(Local::MainImageCopy, Local::MainImage);
}

}  // namespace
