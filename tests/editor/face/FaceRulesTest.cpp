// The face windows' rules without a window: the default face model, the strip's sources and cells,
// the canvas's zoom and pan, the connected figure of a picked line, and the bounded undo history.
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresFace.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/face/Face.h"
#include "editor/face/FaceFigure.h"
#include "editor/face/FaceSources.h"
#include "editor/face/FaceUndo.h"
#include "editor/face/FaceView.h"

#include "platform/framework/FolderItem.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Fixture for tests on the built-in model. The line table, its count and the point kinds are
// globals, so SetUp rebuilds them for each test and a test may damage them freely. The library is
// named before InitFaceModel because the build hands the model to the engine.
class DefaultModel : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine takes the model without a started fitter.
        Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
        Face::InitFaceModel();
    }
    // Takes back the library name only; the model globals keep whatever the test left in them
    // until the next SetUp.
    void TearDown() override { Declares::EngineLibraryFile(QString()); }
};

// Pins the built-in table by its size, its first and last line, the points left without a line and
// the kind of each point, so an entry lost or shifted in the table shows up here.
TEST_F(DefaultModel, HoldsTheTableLinesAndKinds) {
    ASSERT_EQ(Face::FM_TotalCL, 110);
    ASSERT_EQ(Face::FM_CLBuf.size(), 110u);
    EXPECT_EQ(int(Face::FM_CLBuf.front().Dot0), 0);
    EXPECT_EQ(int(Face::FM_CLBuf.front().Dot1), 1);
    EXPECT_EQ(int(Face::FM_CLBuf.back().Dot0), 101);
    EXPECT_EQ(int(Face::FM_CLBuf.back().Dot1), 0);
    // Gathers the points that are an end of some line; a set, because neighbouring lines share
    // their ends.
    std::set<int> onLines;
    for (const auto& l : Face::FM_CLBuf) {
        onLines.insert(int(l.Dot0));
        onLines.insert(int(l.Dot1));
        EXPECT_EQ(int(l.Selected), 0);
    }
    for (int i = 0; i < Face::kPoints; ++i) {
        // These five points belong to the model but no line reaches them. Point 92 is also among
        // the points of kind 2 below, so a kind says nothing about being on a line.
        const bool alone = i == 29 || i == 40 || i == 90 || i == 91 || i == 92;
        EXPECT_EQ(onLines.count(i) == 0, alone) << "point " << i;
    }
    // Eight points have kind 2 and the other points kind 1. Kind 0, which the default model does
    // not use, takes a point out of the model.
    const std::set<int> kindTwo{0, 3, 9, 15, 18, 71, 92, 97};
    for (int i = 0; i < Face::kPoints; ++i) EXPECT_EQ(Face::FaceModelDot[size_t(i)], kindTwo.count(i) ? 2 : 1) << i;
}

// InitFaceModel has to replace the old state, not add to it. The test spoils each part of it
// first: an extra line, a selection mark, the count and one kind.
TEST_F(DefaultModel, BuildingAgainAfterEditsGivesTheSameModel) {
    // A copy, not a reference, since the edits below change the global list itself.
    const auto lines = Face::FM_CLBuf;
    Face::FM_CLBuf.push_back({5, 6, 1});
    Face::FM_CLBuf[3].Selected = 1;
    Face::FM_TotalCL = 111;
    Face::FaceModelDot[7] = 0;
    Face::InitFaceModel();
    ASSERT_EQ(Face::FM_TotalCL, 110);
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(int(Face::FM_CLBuf[i].Dot0), int(lines[i].Dot0));
        EXPECT_EQ(int(Face::FM_CLBuf[i].Dot1), int(lines[i].Dot1));
        EXPECT_EQ(int(Face::FM_CLBuf[i].Selected), 0);
    }
    EXPECT_EQ(Face::FaceModelDot[7], 1);
}

// SelectFigure follows shared end points outward from the picked line, fills both lists and marks
// the lines found in the global table. The second pick reuses the same two vectors, so the earlier
// contents must be replaced.
TEST_F(DefaultModel, APickedLineSelectsItsConnectedFigure) {
    // The jaw line joins the brow chains and the line back to the jaw's start: one figure.
    std::vector<int32_t> points, lines;
    Face::SelectFigure(0, points, lines);
    std::set<int32_t> figure(points.begin(), points.end());
    std::set<int32_t> expected;
    // Points 0 to 18 and 93 to 101 make 19 + 9 = 28 points, and the 18 + 8 + 2 lines expected
    // below also make 28, as in a closed ring.
    for (int i = 0; i <= 18; ++i) expected.insert(i);
    for (int i = 93; i <= 101; ++i) expected.insert(i);
    EXPECT_EQ(figure, expected);
    // The set drops repeats, so equal sizes prove that the list held none, even though a ring
    // arrives at some point from two sides.
    EXPECT_EQ(points.size(), figure.size()) << "every point once";
    // The picked line itself leads the list.
    EXPECT_EQ(lines.front(), 0);
    EXPECT_EQ(lines.size(), 18u + 8u + 2u);
    // An eye loop with its two inner lines is a figure of its own.
    const auto eye = std::find_if(Face::FM_CLBuf.begin(), Face::FM_CLBuf.end(),
                                  [](const Local::CONNECTLINE& l) { return l.Dot0 == 30 && l.Dot1 == 31; });
    ASSERT_NE(eye, Face::FM_CLBuf.end());
    // The line is found by its end points and turned into an index, so the test does not depend on
    // where the eye stands in the table.
    Face::SelectFigure(int32_t(eye - Face::FM_CLBuf.begin()), points, lines);
    EXPECT_EQ(std::set<int32_t>(points.begin(), points.end()), (std::set<int32_t>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
    EXPECT_EQ(lines.size(), 12u);
    // Selected is 0 or 1, so the sum counts marked lines. Marks left from the first pick would
    // make it 28 + 12 = 40.
    int marked = 0;
    for (const auto& l : Face::FM_CLBuf) marked += l.Selected;
    EXPECT_EQ(marked, 12) << "the marks of the earlier pick are cleared";
}

// The tolerance applies to x and y separately and includes its limit. The corner case at (102,
// 102) is about 2.83 from point 2, which a circle of radius 2 would miss.
TEST_F(DefaultModel, PointPickingIsASquareLowestIndexFirstModelPointsOnly) {
    Face::Shape dots{};
    // A shape holds the x values first and the y values kPoints further on. Parking each point at
    // (200, 200) keeps the ones not placed below out of reach of the probes.
    for (int i = 0; i < Face::kPoints; ++i) dots[size_t(i)] = dots[size_t(Face::kPoints + i)] = 200;
    dots[5] = 50, dots[Face::kPoints + 5] = 60;
    dots[9] = 52, dots[Face::kPoints + 9] = 61;
    dots[2] = 100, dots[Face::kPoints + 2] = 100;
    struct Case {
        float x, y, tol;
        int32_t want;
    } cases[] = {
        {51, 60, 2, 5},       // both in reach: the lower index
        {54, 63, 2, 9},       // only 9
        {102, 102, 2, 2},     // the corner of the square counts
        {102.01f, 100, 2, -1},
        {100, 97.9f, 2, -1},
        {10, 10, 2, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Face::ModelPointAt(dots, c.x, c.y, c.tol), c.want) << c.x << "," << c.y;
    // Kind 0 switches the point off. The tolerance of 1 keeps point 9 out of reach, 2 away in x,
    // so the answer is -1 and not the next candidate.
    Face::FaceModelDot[5] = 0;
    EXPECT_EQ(Face::ModelPointAt(dots, 50, 60, 1), -1) << "a point outside the model is never picked";
}

// A face-model file: header text and version, kinds, the count and the lines.
QByteArray ModelFile(const QByteArray& header, int kinds, int16_t count, const std::vector<std::pair<int, int>>& lines) {
    // The header is padded with zero bytes or cut to exactly 16 bytes, so the kinds begin at the
    // same offset whatever text is given.
    QByteArray bytes = header.leftJustified(16, '\0', true);
    // Point 0 gets kind 0 here, while the built-in model gives it kind 2. That difference tells
    // the test whether a file was taken.
    for (int i = 0; i < kinds; ++i) bytes.append(char(i % 3 == 0 ? 0 : 2));
    // The count is a 16-bit number, low byte first. The value -999 stands for leaving it out,
    // which makes a file that ends after the kinds.
    if (count != -999) bytes.append(char(count & 0xFF)).append(char((count >> 8) & 0xFF));
    // Each line takes four bytes, its two ends as 16-bit numbers with the low byte first; an end
    // of -1 is written as FF FF.
    for (const auto& [a, b] : lines)
        bytes.append(char(a & 0xFF)).append(char((a >> 8) & 0xFF)).append(char(b & 0xFF)).append(char((b >> 8) & 0xFF));
    return bytes;
}

TEST_F(DefaultModel, FaceModelFilesAreTakenWholeOrNotAtAll) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool taken;
        int firstKind;       // the kind of point 0 afterwards
        int lines;           // the count afterwards
        int secondLineEnd;   // Dot1 of line 1, or -1
    } cases[] = {
        {"a proper file", ModelFile("ZelvoFaceModel\x01", 112, 3, {{0, 1}, {1, 2}, {5, 111}}), true, 0, 3, 2},
        {"any header", ModelFile("something else!!", 112, 2, {{7, 8}, {9, 10}}), true, 0, 2, 10},
        {"no lines", ModelFile("ZelvoFaceModel", 112, 0, {}), true, 0, 0, -1},
        {"a negative count", ModelFile("ZelvoFaceModel", 112, -4, {{1, 2}}), true, 0, 0, -1},
        {"lines to no point", ModelFile("ZelvoFaceModel", 112, 4, {{0, 112}, {3, 4}, {-1, 2}, {6, 7}}), false, 2, 110, 2},
        {"cut in the lines", ModelFile("ZelvoFaceModel", 112, 5, {{0, 1}, {2, 3}}).append('\x01'), false, 2, 110, 2},
        {"cut in the kinds", ModelFile("ZelvoFaceModel", 50, -999, {}), false, 2, 110, 2},
    };
    for (const Case& c : cases) {
        // Starts each case from the default model; otherwise a refused file would be compared with
        // what the previous case loaded.
        Face::InitFaceModel();
        // QBuffer works on a byte array it does not own and needs a modifiable one, so the copy is
        // declared before the buffer and outlives it.
        QByteArray bytes = c.bytes;
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(Face::FaceModelLoadFromMemory(&buffer), c.taken) << c.name;
        EXPECT_EQ(int(Face::FaceModelDot[0]), c.firstKind) << c.name;
        EXPECT_EQ(Face::FM_TotalCL, c.lines) << c.name;
        // The list may be longer than the count, so code that walks the lines has to stop at
        // FM_TotalCL and not at the size of the list.
        EXPECT_EQ(int(Face::FM_CLBuf.size()) >= Face::FM_TotalCL, true) << c.name;
        // The cases without lines give -1, as there may be no element 1 to read.
        if (c.secondLineEnd >= 0) EXPECT_EQ(int(Face::FM_CLBuf[1].Dot1), c.secondLineEnd) << c.name;
        for (int i = 0; i < Face::FM_TotalCL; ++i) {
            EXPECT_GE(int(Face::FM_CLBuf[size_t(i)].Dot0), 0) << c.name;
            EXPECT_LT(int(Face::FM_CLBuf[size_t(i)].Dot1), Face::kPoints) << c.name;
            EXPECT_EQ(int(Face::FM_CLBuf[size_t(i)].Selected), 0) << c.name;
        }
    }
    EXPECT_FALSE(Face::FaceModelLoadFromMemory(nullptr));
}

// Neither a path that does not exist nor an empty item may reset the model. Point 4 is set to 0,
// where the default is 1, so a rebuild would be noticed as well as a load.
TEST_F(DefaultModel, AMissingFaceModelFileChangesNothing) {
    Face::FaceModelDot[4] = 0;
    Face::FaceModelLoad(core::FolderItem(QStringLiteral("/nonexistent/model.blo")));
    Face::FaceModelLoad(core::FolderItem());
    EXPECT_EQ(int(Face::FaceModelDot[4]), 0);
    EXPECT_EQ(Face::FM_TotalCL, 110);
}

// Fixture for tests that start the engine themselves: SetUp only names the library. TearDown stops
// the engine before the name is taken back, and may do so even if the test has already stopped it.
class FaceEngineStart : public ::testing::Test {
protected:
    void SetUp() override { Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY)); }
    void TearDown() override {
        Face::QuitFaceEngine();
        Declares::EngineLibraryFile(QString());
    }
};

// Walks the engine through start, second start, stop, second stop and new start. Kind 0 on point 7
// is the marker: it survives a start while the engine runs and returns to 1 after a stop and a
// start.
TEST_F(FaceEngineStart, StartsOnceWithTheMeanShapeAndTheDefaultModel) {
    Face::FaceModelDot.assign(Face::kPoints, 0);
    Face::InitFaceEngine();
    ASSERT_TRUE(Face::FaceEngineInited);
    EXPECT_EQ(Face::FM_TotalCL, 110);
    // The extremes begin at the opposite ends of the 256-unit face space, so the first points pull
    // them in. The y values are the second half of the mean shape.
    float minY = 256, maxY = 0;
    for (int i = 0; i < Face::kPoints; ++i) {
        minY = std::min(minY, Face::MeanShape[size_t(Face::kPoints + i)]);
        maxY = std::max(maxY, Face::MeanShape[size_t(Face::kPoints + i)]);
    }
    EXPECT_GT(maxY - minY, 64) << "a face-sized mean shape in face space";
    // A second start keeps the model as the user left it.
    Face::FaceModelDot[7] = 0;
    Face::InitFaceEngine();
    EXPECT_EQ(Face::FaceModelDot[7], 0);
    Face::QuitFaceEngine();
    EXPECT_FALSE(Face::FaceEngineInited);
    Face::QuitFaceEngine();  // stopping a stopped engine does nothing
    Face::InitFaceEngine();
    EXPECT_EQ(Face::FaceModelDot[7], 1) << "a new start builds the default model again";
}

// Draws the guide through DrawFaceInitPose and again by hand with libFFDrawFace, then compares the
// two pictures pixel by pixel.
TEST_F(FaceEngineStart, TheFaceGuideIsTheMeanShapeScaledAndPlaced) {
    Face::InitFaceEngine();
    ASSERT_TRUE(Face::FaceEngineInited);
    const uint32_t line = 0xC000FF00u, selected = 0xFFFFFFFFu;  // the colours without settings
    struct Case {
        int size, x, y;
    } cases[] = {{256, 0, 0}, {128, 10, 20}};
    for (const Case& c : cases) {
        Declares::EnginePicture guide(300, 300), expected(300, 300);
        guide.Image().fill(Qt::transparent);
        expected.Image().fill(Qt::transparent);
        Declares::libFaceGraphDrawBegin(guide, 300);
        Face::DrawFaceInitPose(guide, c.size, c.x, c.y);
        Declares::libFaceGraphDrawEnd(guide);
        std::vector<float> placed(Face::MeanShape.begin(), Face::MeanShape.end());
        // Face space is 256 units wide. For size 128 at (10, 20) the factor is 0.5, so a mean
        // point at (100, 100) lands at (60, 70).
        const float k = float(c.size) / 256.0f;
        for (int i = 0; i < Face::kPoints; ++i) {
            placed[size_t(i)] = float(c.x) + k * placed[size_t(i)];
            placed[size_t(Face::kPoints + i)] = float(c.y) + k * placed[size_t(Face::kPoints + i)];
        }
        Declares::libFaceGraphDrawBegin(expected, 300);
        Declares::libFFDrawFace(expected, placed, 1, 0, 0, line, selected);
        Declares::libFaceGraphDrawEnd(expected);
        // Alpha and green may differ by 1 without counting, and fewer than 20 pixels may differ by
        // more. The count of drawn pixels is needed because two empty pictures would agree
        // perfectly.
        int differing = 0, drawn = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) {
                const QRgb a = guide.Image().pixel(x, y), b = expected.Image().pixel(x, y);
                drawn += qAlpha(a) != 0;
                differing += std::abs(qAlpha(a) - qAlpha(b)) > 1 || std::abs(qGreen(a) - qGreen(b)) > 1;
            }
        EXPECT_GT(drawn, 100) << c.size;
        EXPECT_LT(differing, 20) << c.size;
    }
}

// ---- Sources.

Face::Placement At(const char* file, float left = 0, float top = 0, int rotate = 0) {
    // Calls with the same arguments give equal placements, which Collect treats as the same
    // picture; a test changes the file, the crop's corner or the turn to make them differ.
    Face::Placement p;
    p.File = QString::fromLatin1(file);
    p.Left = left;
    p.Top = top;
    p.Width = 300;
    p.Height = 200;
    p.Rotate = rotate;
    p.SourceWidth = 640;
    p.SourceHeight = 480;
    p.KFClass = 7;
    return p;
}

// The entries are global and outlast a strip, so they are cleared on both sides of each test. The
// strip itself is new for each test, as gtest builds a fresh fixture object.
class Sources : public ::testing::Test {
protected:
    void SetUp() override { Face::ClearFaceData(); }
    void TearDown() override { Face::ClearFaceData(); }
    Face::FaceSources mStrip;
};

// Key frames come in pairs, the start and the end of each movement. Equal neighbours become one
// source, while entries are shared by equal placements anywhere in the movie.
TEST_F(Sources, MovieOrderGivesSourcesSlotsAndSharedEntries) {
    using Slots = std::vector<std::optional<Face::Placement>>;
    // The index list holds one number per key frame: its source counted from 1, or 0 where the key
    // frame is missing. For A>B A>C, A returns after B and so becomes source 3, giving four
    // sources but three entries.
    struct Case {
        const char* name;
        Slots keyFrames;
        int32_t total;
        std::vector<int32_t> index;
        int32_t entries;
    } cases[] = {
        {"A>B B>C C>D", {At("/p/A.jpg"), At("/p/B.jpg"), At("/p/B.jpg"), At("/p/C.jpg"), At("/p/C.jpg"), At("/p/D.jpg")},
         4, {1, 2, 2, 3, 3, 4}, 4},
        {"A>B A>C", {At("/p/A.jpg"), At("/p/B.jpg"), At("/p/A.jpg"), At("/p/C.jpg")}, 4, {1, 2, 3, 4}, 3},
        {"A>A", {At("/p/A.jpg"), At("/p/A.jpg")}, 1, {1, 1}, 1},
        {"A cropped two ways", {At("/p/A.jpg"), At("/p/A.jpg", 10)}, 2, {1, 2}, 2},
        {"a missing key frame", {At("/p/A.jpg"), std::nullopt, std::nullopt, At("/p/B.jpg")}, 2, {1, 0, 0, 2}, 2},
        {"paths differ in case", {At("/p/a.jpg"), At("/p/A.jpg")}, 2, {1, 2}, 2},
    };
    for (Case& c : cases) {
        // Collect replaces the sources but adds to the entries already there, so without this the
        // entry count would include earlier cases.
        Face::ClearFaceData();
        mStrip.Collect(c.keyFrames);
        EXPECT_EQ(mStrip.SourceTotal, c.total) << c.name;
        EXPECT_EQ(mStrip.EFIndex, c.index) << c.name;
        EXPECT_EQ(Face::FaceDataTotal, c.entries) << c.name;
    }
    // A>B, A>C: sources 1 and 3 share one entry, and each source names its first key frame.
    Face::ClearFaceData();
    mStrip.Collect(cases[1].keyFrames);
    EXPECT_EQ(mStrip.SourceData[1].FDNo, mStrip.SourceData[3].FDNo);
    // SeqNo counts pairs from 0 and FrameNo is 0 for the start and 1 for the end. Source 3 comes
    // from the third key frame, the start of the second pair.
    EXPECT_EQ(mStrip.SourceData[3].SeqNo, 1);
    EXPECT_EQ(mStrip.SourceData[3].FrameNo, 0);
    EXPECT_EQ(mStrip.SourceData[4].FrameNo, 1);
}

// The size is swapped for exactly 90 and -90. A turn of 270 keeps 640 by 480, and the turn is
// stored as given, not brought into another range.
TEST_F(Sources, ATurnOfNinetyDegreesSwapsTheSourceSize) {
    for (int rotate : {0, 90, -90, 180, 270}) {
        Face::ClearFaceData();
        mStrip.Collect({At("/p/A.jpg", 0, 0, rotate)});
        const Face::FACEBASE& e = Face::Entry(1);
        const bool swapped = rotate == 90 || rotate == -90;
        EXPECT_EQ(e.SourceSize.x, swapped ? 480 : 640) << rotate;
        EXPECT_EQ(e.SourceSize.y, swapped ? 640 : 480) << rotate;
        EXPECT_EQ(e.Rotate, rotate);
    }
}

// FrameZone holds whole pixels, so 10.5 is stored as 10. Matching on that field alone would
// confuse 10.5 with 10.75, and the last step shows that the fraction still counts.
TEST_F(Sources, AFractionalCropFindsItsEntryAgain) {
    mStrip.Collect({At("/p/A.jpg", 10.5f, 20.25f), At("/p/B.jpg")});
    // Stands for a fit made by the user; the next collection must find this entry and leave it
    // alone, not build a new one.
    Face::Entry(1).Located = true;
    Face::Entry(1).DotXY[3] = 42;
    mStrip.Collect({At("/p/A.jpg", 10.5f, 20.25f), At("/p/B.jpg")});
    EXPECT_EQ(Face::FaceDataTotal, 2) << "the collection at the next opening adds nothing";
    EXPECT_EQ(mStrip.SourceData[1].FDNo, 1);
    EXPECT_TRUE(Face::Entry(1).Located);
    EXPECT_EQ(Face::Entry(1).FrameZone.x, 10);
    EXPECT_EQ(Face::Entry(1).FrameZone.y, 20);
    // Another fraction is another placement.
    mStrip.Collect({At("/p/A.jpg", 10.75f, 20.25f)});
    // The entry of B stays although this collection no longer contains it: two old entries and one
    // new one.
    EXPECT_EQ(Face::FaceDataTotal, 3);
}

// The two names share more than 400 characters and differ just before the extension. A path cut to
// a fixed length would merge them into one entry.
TEST_F(Sources, PathsAreKeptWholeAndComparedExactly) {
    const QString longName = QStringLiteral("/p/") + QString(400, QLatin1Char('x'));
    Face::Placement a = At("");
    a.File = longName + QStringLiteral("1.jpg");
    Face::Placement b = At("");
    b.File = longName + QStringLiteral("2.jpg");
    mStrip.Collect({a, b});
    EXPECT_EQ(Face::FaceDataTotal, 2);
    EXPECT_EQ(Face::Entry(2).FileName, b.File);
}

// With these sizes the cells stand 72 pixels apart. Seven take 504 pixels and fit into 572; ten
// take 720, which leaves 720 - 572 = 148 to scroll.
TEST_F(Sources, StripCellsScrollAndPresses) {
    mStrip.PSW = 64;
    mStrip.PSH = 72;
    std::vector<std::optional<Face::Placement>> keyFrames;
    for (int i = 0; i < 10; ++i) keyFrames.push_back(At(qPrintable(QStringLiteral("/p/%1.jpg").arg(i))));
    // Seven cells fit a strip 572 wide; ten do not.
    mStrip.Collect(std::vector<std::optional<Face::Placement>>(keyFrames.begin(), keyFrames.begin() + 7));
    EXPECT_EQ(mStrip.Cells().ScrollMaximum(572), 0);
    mStrip.Collect(keyFrames);
    EXPECT_EQ(mStrip.Cells().ScrollMaximum(572), 148);
    int32_t first = 0, last = 0;
    // The view covers 100 to 672. Divided by 72 and rounded down this gives 1 and 9, cells counted
    // from 0, whereas At below counts sources from 1.
    mStrip.Cells().Visible(100, 572, first, last);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 9);
    struct Press {
        int32_t x, v, source;
    } presses[] = {{30, 100, 2}, {0, 0, 1}, {71, 0, 1}, {72, 0, 2}, {571, 148, 10}, {720, 0, 0}};
    for (const Press& p : presses) EXPECT_EQ(mStrip.Cells().At(p.x, p.v), p.source) << p.x << " at " << p.v;
    // A cell fully in view leaves the scroll alone. Otherwise the target is the cell's left edge
    // less half the strip, held within 0 and 148: source 8 gives 504 - 286 = 218, so 148.
    struct Jump {
        int32_t n, v, want;
    } jumps[] = {
        {10, 0, 148},  // far right: as far as the range goes
        {1, 148, 0},   // left of view: back to the start
        {5, 0, 0},     // fully in view: no scroll
        {8, 0, 148},   // 504..576 passes the right edge
        {3, 148, 0},   // 144 - 286 below 0
    };
    for (const Jump& j : jumps) EXPECT_EQ(mStrip.Cells().ScrollToShow(j.n, j.v, 572, 148), j.want) << "source " << j.n;
}

// ---- Zoom and pan.

TEST(FaceViewRules, NineStepsInReachTheTenthAndStayThere) {
    // Zoom(1) goes in and Zoom(0) goes out, 0.1 at a time. Nine steps lead from 1.0 to 0.1, the
    // lower limit.
    Face::FaceView v;
    v.Reset(408);
    v.curX = v.curY = 128;
    for (int i = 0; i < 9; ++i) v.Zoom(1);
    EXPECT_FLOAT_EQ(v.ViewScale, 0.1f);
    v.Zoom(1);
    EXPECT_FLOAT_EQ(v.ViewScale, 0.1f);
    EXPECT_NEAR(v.PScale.width, 25.6f, 1e-4);
    EXPECT_NEAR(v.SHOW_SCALE, 408.0f / 25.6f, 1e-3);
    // Nine steps would be enough to come back; the other three show that the scale stops at 1.0
    // while no shape has widened the reach.
    for (int i = 0; i < 12; ++i) v.Zoom(0);
    EXPECT_FLOAT_EQ(v.ViewScale, 1.0f);
    EXPECT_EQ(v.PScale, (Face::ViewRect{0, 0, 256, 256}));
}

// The new square is centred on the cursor, then pushed back inside face space. At 0.5 it is 128
// wide, so about x = 10 the left edge would be -54 and becomes 0, and about y = 250 the top would
// be 186 and becomes 128.
TEST(FaceViewRules, ZoomCentresOnThePointInsideFaceSpace) {
    struct Case {
        float scale, x, y;
        int direction;
        float left, top;
    } cases[] = {
        {0.6f, 10, 250, 1, 0, 128},    // pulled in from the left and the bottom
        {1.0f, 128, 128, 1, 12, 12},   // 0.9: 230.4 wide about the middle
        {1.0f, 0, 0, 0, 0, 0},         // out at full view keeps the whole square
        {0.5f, 128, 128, -1, 64, 64},  // recentred without a change of scale
        {0.5f, 250, 5, -1, 128, 0},    // a corner: clamped, not centred
    };
    for (const Case& c : cases) {
        Face::FaceView v;
        v.Reset(408);
        v.ViewScale = c.scale;
        v.curX = c.x;
        v.curY = c.y;
        v.Zoom(c.direction);
        EXPECT_FLOAT_EQ(v.PScale.left, c.left) << c.scale << " about " << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(v.PScale.top, c.top) << c.scale << " about " << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(v.PScale.width, 256 * v.ViewScale);
    }
}

// The view moves against the drag, and Move writes the shift really made back into its arguments,
// so a caller has to use the values after the call.
TEST(FaceViewRules, PanStopsAtTheBordersAndReportsTheShiftMade) {
    Face::FaceView v;
    v.Reset(408);
    v.ViewScale = 0.5f;
    v.PScale = {64, 64, 128, 128};
    float dx = 10, dy = -20;
    v.Move(dx, dy);
    EXPECT_FLOAT_EQ(v.PScale.left, 54);
    EXPECT_FLOAT_EQ(v.PScale.top, 84);
    EXPECT_FLOAT_EQ(dx, 10);
    EXPECT_FLOAT_EQ(dy, -20);
    // From left 54 a drag of 100 stops at 0, a shift of 54. From top 84 the view can go down only
    // to 256 - 128 = 128, a shift of -44.
    dx = 100, dy = -100;
    v.Move(dx, dy);
    EXPECT_FLOAT_EQ(v.PScale.left, 0);
    EXPECT_FLOAT_EQ(v.PScale.top, 128);
    EXPECT_FLOAT_EQ(dx, 54) << "only the shift made";
    EXPECT_FLOAT_EQ(dy, -44);
}

// A shape whose points all stand at (x, y) but one, which stands at (farX, farY).
Face::Shape ShapeWithOnePointAt(float farX, float farY) {
    Face::Shape s{};
    for (int i = 0; i < Face::kPoints; ++i) {
        s[size_t(i)] = 128;
        s[size_t(Face::kPoints + i)] = 128;
    }
    s[0] = farX;
    s[size_t(Face::kPoints)] = farY;
    return s;
}

// The scale needed is rounded up to the next tenth. A point at y = 300 with its margin of 12 needs
// 312 / 256 = 1.22, which becomes 1.3. The face box itself is part of the reach in each case.
TEST(FaceViewRules, TheReachHoldsEveryPointWithItsMargin) {
    struct Case {
        const char* name;
        float x, y;
        float maxScale;
    } cases[] = {
        {"inside the box", 200, 240, 1.0f},        // 240 + 12 stays within 256
        {"jaw below the box", 130, 300, 1.3f},     // 0 .. 312 needs 312: 1.3 x 256 = 332.8
        {"past the left edge", -40, 100, 1.3f},    // -52 .. 256
        {"just past the edge", 250, 128, 1.1f},    // 262 needs 1.1
        {"a broken fit far off", 1e6f, 128, 10.0f},  // ten boxes at most
    };
    for (const Case& c : cases) {
        Face::FaceView v;
        v.Reset(408);
        v.Reach(ShapeWithOnePointAt(c.x, c.y));
        EXPECT_NEAR(v.MaxScale, c.maxScale, 1e-4) << c.name;
        EXPECT_NEAR(v.Bounds.width, 256 * v.MaxScale, 1e-3) << c.name;
        EXPECT_EQ(v.PScale, (Face::ViewRect{0, 0, 256, 256})) << c.name << ": the view stays until zoomed";
        // The reach holds the face box, and the far point with its margin unless it is absurd.
        EXPECT_LE(v.Bounds.left, 0) << c.name;
        EXPECT_LE(v.Bounds.top, 0) << c.name;
        EXPECT_GE(v.Bounds.left + v.Bounds.width, 256) << c.name;
        EXPECT_GE(v.Bounds.top + v.Bounds.height, 256) << c.name;
        // The capped case is left out, since a reach of ten boxes, 2560 units, cannot hold a point
        // a million units away. The checks below allow one unit of slack.
        if (c.maxScale < 10) {
            EXPECT_LE(v.Bounds.left, c.x - Face::FaceView::kMargin + 1) << c.name;
            EXPECT_GE(v.Bounds.left + v.Bounds.width, c.x + Face::FaceView::kMargin - 1) << c.name;
            EXPECT_GE(v.Bounds.top + v.Bounds.height, c.y + Face::FaceView::kMargin - 1) << c.name;
        }
    }
}

// Follows a user who zooms out to a jaw below the face box, goes in again and pans down to it.
// Three steps reach 1.3, and the other five change nothing.
TEST(FaceViewRules, ZoomingOutAndPanningReachAPointBelowTheBox) {
    Face::FaceView v;
    v.Reset(408);
    v.Reach(ShapeWithOnePointAt(130, 300));
    v.curX = v.curY = 128;
    // Out from the face box, step by step, up to the square that holds the point, and no further.
    for (int i = 0; i < 8; ++i) v.Zoom(0);
    EXPECT_NEAR(v.ViewScale, 1.3f, 1e-4);
    EXPECT_EQ(v.PScale, v.Bounds);
    EXPECT_NEAR(v.SHOW_SCALE, 408.0f / (256 * 1.3f), 1e-3);
    // In again to the box's size: a pan downward goes on past the box's bottom to the point.
    for (int i = 0; i < 3; ++i) v.Zoom(1);
    EXPECT_NEAR(v.ViewScale, 1.0f, 1e-4);
    EXPECT_TRUE(v.CanPan());
    // At scale 1.0 the view is 256 wide in a reach of 332.8, so it can shift by 76.8 at most and a
    // drag of 200 is cut short.
    float dx = 0, dy = -200;
    v.Move(dx, dy);
    EXPECT_FLOAT_EQ(v.PScale.top + v.PScale.height, v.Bounds.top + v.Bounds.height);
    EXPECT_GT(v.PScale.top + v.PScale.height, 300 + Face::FaceView::kMargin - 1);
    EXPECT_LT(dy, 0);
    EXPECT_GT(dy, -200) << "only the shift made";
    // The face box again by the whole-face key, and a new source reaches the box alone.
    v.WholeFace();
    EXPECT_EQ(v.PScale, (Face::ViewRect{0, 0, 256, 256}));
    v.Reset(408);
    EXPECT_FALSE(v.CanPan());
    v.Zoom(0);
    EXPECT_EQ(v.ViewScale, 1.0f);
}

// Each call to Reach adds to what is already reachable. After the third shape the bounds must hold
// both its new point on the left and the depth of 300 from before; Reset is what shrinks them
// again.
TEST(FaceViewRules, TheReachOnlyGrowsUntilTheNextSource) {
    Face::FaceView v;
    v.Reset(408);
    v.Reach(ShapeWithOnePointAt(130, 300));
    const Face::ViewRect grown = v.Bounds;
    // The jaw point dragged back inside: the square the user may be looking at stays reachable.
    v.Reach(ShapeWithOnePointAt(130, 200));
    EXPECT_EQ(v.Bounds, grown);
    v.Reach(ShapeWithOnePointAt(-60, 300));
    EXPECT_LE(v.Bounds.left, -60 - Face::FaceView::kMargin + 1);
    EXPECT_GE(v.Bounds.top + v.Bounds.height, 300 + Face::FaceView::kMargin - 1);
}

// A canvas pixel becomes a face unit by dividing by the pixels per unit and adding the view's
// corner.
TEST(FaceViewRules, CanvasPixelsMapToFaceUnits) {
    Face::FaceView v;
    v.Reset(512);
    EXPECT_FLOAT_EQ(v.SHOW_SCALE, 2.0f);
    EXPECT_FLOAT_EQ(v.FaceX(256, 512), 128);
    v.ViewScale = 0.5f;
    v.PScale = {100, 20, 128, 128};
    // The scale and the square were set by hand, so SHOW_SCALE must be worked out again: 512 / 128
    // = 4. Pixel 256 is then 100 + 64 = 164, and the offset is -100 x 4 = -400.
    v.Rescale();
    EXPECT_FLOAT_EQ(v.FaceX(256, 512), 164);
    EXPECT_FLOAT_EQ(v.FaceY(0, 512), 20);
    EXPECT_FLOAT_EQ(v.OffsetX(), -400);
}

// ---- Undo.

Face::FaceUndoData Step(float value) {
    // The first coordinate serves as a label by which the tests recognise a step.
    Face::FaceUndoData s;
    s.DotXY[0] = value;
    return s;
}

// The first step added is the starting state, so undo becomes possible with the second. At either
// end Undo and Redo return null and leave UndoPos where it is.
TEST(FaceUndoRules, StepsMoveWithinTheHistory) {
    Face::FaceUndoList u;
    EXPECT_FALSE(u.CanUndo());
    EXPECT_EQ(u.Undo(), nullptr) << "undo with no history does nothing";
    u.Add(Step(0));
    EXPECT_FALSE(u.CanUndo());
    EXPECT_FALSE(u.CanRedo());
    u.Add(Step(1));
    EXPECT_TRUE(u.CanUndo());
    EXPECT_FALSE(u.CanRedo());
    ASSERT_NE(u.Undo(), nullptr);
    EXPECT_FALSE(u.CanUndo());
    EXPECT_TRUE(u.CanRedo());
    EXPECT_EQ(u.Undo(), nullptr) << "undo at the first step does nothing";
    EXPECT_EQ(u.UndoPos, 0);
    const Face::FaceUndoData* redo = u.Redo();
    ASSERT_NE(redo, nullptr);
    EXPECT_EQ(redo->DotXY[0], 1);
    EXPECT_EQ(u.Redo(), nullptr) << "redo at the last step does nothing";
    EXPECT_EQ(u.UndoPos, 1);
}

// Four steps and two undos leave the position at 1. The new step takes place 2 and the old steps 2
// and 3 go.
TEST(FaceUndoRules, AnEditAfterUndosDropsTheRedoSteps) {
    Face::FaceUndoList u;
    for (int i = 0; i <= 3; ++i) u.Add(Step(float(i)));
    u.Undo();
    u.Undo();
    u.Add(Step(9));
    // UndoTotal is the index of the last step, one less than the size of the list.
    EXPECT_EQ(u.UndoTotal, 2);
    EXPECT_EQ(u.UndoPos, 2);
    EXPECT_FALSE(u.CanRedo());
    EXPECT_EQ(u.UndoList.size(), 3u);
    EXPECT_EQ(u.At(1).DotXY[0], 1);
    EXPECT_EQ(u.At(2).DotXY[0], 9);
}

// The limit counts undos, not stored states, so a limit of 3 keeps four. Of the steps 0 to 6 these
// are 3 to 6, and step 3 becomes the new start.
TEST(FaceUndoRules, TheHistoryKeepsTheNewestStepsUpToItsLimit) {
    Face::FaceUndoList u(3);
    for (int i = 0; i < 7; ++i) u.Add(Step(float(i)));
    EXPECT_EQ(u.UndoTotal, 3);
    EXPECT_EQ(u.UndoList.size(), 4u);
    EXPECT_EQ(u.At(0).DotXY[0], 3) << "the oldest steps went";
    int undone = 0;
    while (u.Undo()) ++undone;
    EXPECT_EQ(undone, 3);
    Face::FaceUndoList none(0);
    none.Add(Step(0));
    none.Add(Step(1));
    EXPECT_TRUE(none.CanUndo()) << "a limit below one still keeps one step";
}

}  // namespace
