// The face exports and the face-fitting object through the real engine: the detector's box rule, the
// start position from the map, selections and moves, the refusal of a damaged face model, drawing colours
// probed in rendered pictures, the cleared search picture, and detection and fitting on a drawn face and
// on a photo of the face data's evaluation list, upright and tilted.
#include "engine/draw/Graph.h"
#include "engine/face/FaceFitting.h"
#include "engine/zor/zorApeBrows.h"
#include "platform/imageio/PictureDecoder.h"
#include "tests/engine/keyframe/KeyFrameEditingFixture.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using keyframeediting::Argb;
using keyframeediting::Target;
using testsupport::Near;

class FaceEngine : public keyframeediting::KeyFrameEditing {
protected:
    void SetUp() override {
        KeyFrameEditing::SetUp();
        ASSERT_EQ(FDInit(), 1);
        ASSERT_EQ(FFInit(), 1);
        ASSERT_NE(FaceFitter(), nullptr);
    }
    void TearDown() override {
        FFQuit();
        FDQuit();
        KeyFrameEditing::TearDown();
    }

    // The annotated photo 006_03 as a key frame the test owns, with the box the detector gives it
    // (h 0 when the photo does not load or no box comes).
    static std::string AnnotatedPhoto() { return std::string(BV_TEST_FACES_DIR) + "/shape/006_03.jpg"; }
    struct Found {
        int64_t h = 0;
        int32_t x = 0, y = 0, w = 0, hh = 0;
    };
    Found FoundPhoto() {
        Found f;
        const int64_t h = KeyFrameSetSource(0, testsupport::FileURLForPath(AnnotatedPhoto()).c_str());
        if (h == 0) return f;
        owned.push_back(h);
        if (FDDetect(h, &f.x, &f.y, &f.w, &f.hh) >= 1) f.h = h;
        return f;
    }
};

// A square picture of the drawn face.
fixtures::Pixels DrawnFace(int side, int cx, int cy, int r) { return fixtures::DrawnFace(side, side, cx, cy, r); }

TEST(FaceBoxes, AFaceSquareBecomesTheSearchBox) {
    struct Case {
        ZORrect square, box;
    } cases[] = {
        {{100, 80, 50, 50}, {91, 66, 68, 68}},
        {{0, 0, 20, 20}, {-3, -5, 27, 27}},  // truncated toward zero
        {{64, 64, 100, 100}, {46, 36, 136, 136}},
        {{7, 9, 0, 0}, {7, 9, 0, 0}},
    };
    for (const Case& c : cases) {
        const ZORrect b = FaceSearchBox(c.square);
        EXPECT_EQ(b.x, c.box.x) << c.square.x;
        EXPECT_EQ(b.y, c.box.y) << c.square.x;
        EXPECT_EQ(b.width, c.box.width) << c.square.x;
        EXPECT_EQ(b.height, c.box.height) << c.square.x;
    }
}

TEST(FaceBoxes, TheZeroMapStartsAtTheSquaresCorner) {
    const FPOINT start = FF_ZOR::InitPointOf(0, 0);
    EXPECT_EQ(start.x, 34);
    EXPECT_EQ(start.y, 53);
    const float zeros[kApePoints] = {};
    float mean[2 * kApePoints];
    FF_ZOR::MeanShapeOf(zeros, zeros, mean);
    EXPECT_NEAR(mean[5], 33.88, 0.01);
    EXPECT_NEAR(mean[kApePoints + 5], 52.71, 0.01);
}

TEST_F(FaceEngine, TheMeanShapeAndTheStartPointsAgree) {
    float mean[2 * kApePoints];
    FFGetMeanShape(mean);
    const FPOINT* start = FaceFitter()->InitPoints();
    for (int i = 0; i < kApePoints; ++i) {
        EXPECT_NEAR(mean[i], start[i].x, 0.5) << i;
        EXPECT_NEAR(mean[kApePoints + i], start[i].y, 0.5) << i;
        // The detector's boxes reach from the upper forehead to about the chin: the mean face fills the
        // search picture, its chin at most a sixteenth below it.
        EXPECT_TRUE(mean[i] > 0 && mean[i] < 256 && mean[kApePoints + i] > 0 && mean[kApePoints + i] < 272) << i;
    }
    // Pupils level, the first on the image's left.
    EXPECT_LT(mean[29], mean[40]);
    EXPECT_NEAR(mean[kApePoints + 29], mean[kApePoints + 40], 0.5);
}

TEST_F(FaceEngine, ExportsWithoutTheirObjectDoNothing) {
    const int64_t h = Load(0, fixtures::Solid(80, 80, 200, 200, 200));
    ASSERT_NE(h, 0);
    FFQuit();
    float points[2 * kApePoints];
    for (float& p : points) p = 3;
    EXPECT_EQ(FFEditCheck(points, 0, 0, 100), -1);
    EXPECT_EQ(FFSetAndPrepare(h, 0, 0, 80, 80), 0);
    FFSearchKernel(points);
    FFGetMeanShape(points);
    FFGetInitPos(points, 2, 0, 0, 0);
    EXPECT_EQ(points[0], 3);
    ASSERT_EQ(FFInit(), 1);
    EXPECT_EQ(FFSetAndPrepare(0, 0, 0, 80, 80), 0);
    int32_t x = -9, y = -9, w = -9, hh = -9;
    EXPECT_EQ(FDDetect(0, &x, &y, &w, &hh), 0);
    EXPECT_EQ(x, -9);
    EXPECT_EQ(FDFound(), 0);
}

TEST_F(FaceEngine, SmallPicturesScanNothing) {
    const int64_t h = Load(0, fixtures::Solid(100, 50, 200, 180, 160));
    int32_t x = -1, y = -1, w = -1, hh = -1;
    EXPECT_EQ(FDDetect(h, &x, &y, &w, &hh), 1);
    EXPECT_EQ(FDFound(), 0) << "the one box is no face found";
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(hh, 0);
    FDGetFace(1, &x, &y, &w, &hh);  // past the one box: nothing written
    EXPECT_EQ(w, 0);
}

// The box holds both eyes of a face drawn at (cx, cy) `size` wide, and the face lies in its upper
// part as drawn.
void ExpectBoxHoldsDrawnFace(int32_t x, int32_t y, int32_t w, int32_t h, float cx, float cy, float size) {
    for (float ex : {cx - 0.34f * size, cx + 0.34f * size}) {
        EXPECT_GT(ex, x);
        EXPECT_LT(ex, x + w);
    }
    EXPECT_GT(cy - 0.18f * size, y);
    EXPECT_LT(cy + 0.5f * size, y + h);
}

TEST_F(FaceEngine, ADrawnFaceIsFoundAndFitted) {
    const int64_t h = Load(0, DrawnFace(320, 170, 150, 90));
    int32_t x = 0, y = 0, w = 0, hh = 0;
    const int32_t n = FDDetect(h, &x, &y, &w, &hh);
    ASSERT_GE(n, 1);
    EXPECT_EQ(FDFound(), n);
    ExpectBoxHoldsDrawnFace(x, y, w, hh, 170, 150, 90);
    EXPECT_EQ(w, hh);
    int32_t gx = -1, gy = -1, gw = -1, gh = -1;
    FDGetFace(0, &gx, &gy, &gw, &gh);
    EXPECT_GT(gw, 0);
    FDGetFace(n, &gx, &gy, &gw, &gh);
    FDGetFace(-1, &gx, &gy, &gw, &gh);
    EXPECT_GT(gw, 0);
    ASSERT_EQ(FFSetAndPrepare(h, x, y, w, hh), 0);
    float points[2 * kApePoints];
    FFSearchKernel(points);
    for (int i = 0; i < kApePoints; ++i) {
        EXPECT_TRUE(points[i] >= 0 && points[i] < 256) << i << " x " << points[i];
        EXPECT_TRUE(points[kApePoints + i] >= 0 && points[kApePoints + i] < 256) << i << " y " << points[kApePoints + i];
    }
}

// A picture larger than the detector searches whole is searched on a reduced copy: the face is found
// all the same, its box in the key frame's own pixels.
TEST_F(FaceEngine, AFaceInALargePictureIsFoundInTheKeyFramesPixels) {
    const int64_t h = Load(0, DrawnFace(1600, 820, 760, 450));
    int32_t x = 0, y = 0, w = 0, hh = 0;
    const int32_t n = FDDetect(h, &x, &y, &w, &hh);
    ASSERT_GE(n, 1);
    EXPECT_EQ(FDFound(), n);
    ExpectBoxHoldsDrawnFace(x, y, w, hh, 820, 760, 450);
    EXPECT_GT(w, 450) << "the box measures the face at the picture's size";
    EXPECT_LT(w, 1600);
}

// A large region drawn much smaller (through halved copies of the picture) lands where it lies: a
// black square in the middle of a white picture, its region drawn into 100 x 100.
TEST_F(FaceEngine, ALargeRegionDrawnSmallKeepsItsPlace) {
    fixtures::Pixels picture = fixtures::Solid(1800, 1800, 255, 255, 255);
    keyframeediting::Paint(picture, 600, 600, 1200, 1200, 0, 0, 0);
    const int64_t h = Load(0, picture);
    ASSERT_NE(h, 0);
    Target target(100, 100);
    // The region (300, 300, 1200, 1200) puts the square at 25 to 75.
    FFDrawFaceImage(h, &target.t, 0, 0, 100, 100, 300, 300, 1200, 1200);
    for (int y : {30, 50, 70})
        for (int x : {30, 50, 70}) EXPECT_TRUE(Near(target.At(x, y), Argb(255, 0, 0, 0), 8)) << x << "," << y;
    for (int v : {20, 80}) {
        EXPECT_TRUE(Near(target.At(v, 50), Argb(255, 255, 255, 255), 8)) << v;
        EXPECT_TRUE(Near(target.At(50, v), Argb(255, 255, 255, 255), 8)) << v;
    }
    // The edge stays sharp within a pixel or two of 25.
    EXPECT_TRUE(Near(target.At(23, 50), Argb(255, 255, 255, 255), 24));
    EXPECT_TRUE(Near(target.At(27, 50), Argb(255, 0, 0, 0), 24));
}

TEST_F(FaceEngine, TheLargestOfSeveralFacesIsChosen) {
    // A small face on the left, a larger one on the right.
    fixtures::Pixels small = DrawnFace(200, 100, 100, 56), large = DrawnFace(280, 140, 130, 90);
    fixtures::Pixels both = fixtures::Solid(480, 280, 150, 135, 120);
    for (int y = 0; y < 200; ++y)
        std::copy(small.At(0, y), small.At(0, y) + 4 * 200, both.At(0, y + 40));
    for (int y = 0; y < 280; ++y)
        std::copy(large.At(0, y), large.At(0, y) + 4 * 280, both.At(200, y));
    const int64_t h = Load(0, both);
    int32_t x = 0, y = 0, w = 0, hh = 0;
    const int32_t n = FDDetect(h, &x, &y, &w, &hh);
    ASSERT_GE(n, 2);
    int32_t widest = 0;
    bool left = false, right = false;
    for (int32_t i = 0; i < n; ++i) {
        int32_t bx = 0, by = 0, bw = 0, bh = 0;
        FDGetFace(i, &bx, &by, &bw, &bh);
        widest = std::max(widest, bw);
        left = left || bx + bw / 2 < 200;
        right = right || bx + bw / 2 > 200;
    }
    EXPECT_TRUE(left && right);
    EXPECT_EQ(w, widest);
    EXPECT_GT(x + w / 2, 200);
}

// The detection in steps, its search on a thread of its own, finds what one FDDetect finds; a search
// dropped leaves the last detection as it was; a null key frame gives no search.
TEST_F(FaceEngine, TheDetectionInStepsSearchedOnAnotherThreadFindsWhatOneDetectionFinds) {
    fixtures::Pixels small = DrawnFace(200, 100, 100, 56), large = DrawnFace(280, 140, 130, 90);
    fixtures::Pixels both = fixtures::Solid(480, 280, 150, 135, 120);
    for (int y = 0; y < 200; ++y)
        std::copy(small.At(0, y), small.At(0, y) + 4 * 200, both.At(0, y + 40));
    for (int y = 0; y < 280; ++y)
        std::copy(large.At(0, y), large.At(0, y) + 4 * 280, both.At(200, y));
    const int64_t h = Load(0, both);
    auto boxes = [](int32_t n) {
        std::vector<std::array<int32_t, 4>> all(size_t(std::max(n, 0)));
        for (int32_t i = 0; i < n; ++i) {
            std::array<int32_t, 4>& b = all[size_t(i)];
            FDGetFace(i, &b[0], &b[1], &b[2], &b[3]);
        }
        return all;
    };
    std::array<int32_t, 4> once{}, steps{};
    const int32_t n = FDDetect(h, &once[0], &once[1], &once[2], &once[3]);
    ASSERT_GE(n, 2);
    const auto onceBoxes = boxes(n);

    const int64_t search = FDDetectTake(h);
    ASSERT_NE(search, 0);
    std::thread([search] { FDDetectRun(search); }).join();
    EXPECT_EQ(FDDetectEnd(search, &steps[0], &steps[1], &steps[2], &steps[3]), n);
    EXPECT_EQ(steps, once);
    EXPECT_EQ(FDFound(), n);
    EXPECT_EQ(boxes(n), onceBoxes);

    // Dropped: the last detection stays.
    const int64_t dropped = FDDetectTake(Load(1, fixtures::Solid(480, 280, 150, 135, 120), "plain.png"));
    ASSERT_NE(dropped, 0);
    FDDetectRun(dropped);
    FDDetectDrop(dropped);
    EXPECT_EQ(FDFound(), n);
    EXPECT_EQ(boxes(n), onceBoxes);

    EXPECT_EQ(FDDetectTake(0), 0);
    std::array<int32_t, 4> untouched{-1, -2, -3, -4};
    EXPECT_EQ(FDDetectEnd(0, &untouched[0], &untouched[1], &untouched[2], &untouched[3]), 0);
    EXPECT_EQ(untouched, (std::array<int32_t, 4>{-1, -2, -3, -4}));
    EXPECT_EQ(FDFound(), 0);
}

// Forty-two drawn faces in seven columns and six rows: every face found is kept and given back, far
// more than a small fixed list would hold, each in a cell of its own.
TEST_F(FaceEngine, EveryFaceOfACrowdIsKept) {
    constexpr int kCell = 150, kColumns = 7, kRows = 6;
    const fixtures::Pixels face = DrawnFace(kCell, kCell / 2, kCell / 2, 50);
    fixtures::Pixels crowd = fixtures::Solid(kColumns * kCell, kRows * kCell, 150, 135, 120);
    for (int c = 0; c < kColumns * kRows; ++c)
        for (int y = 0; y < kCell; ++y)
            std::copy(face.At(0, y), face.At(0, y) + 4 * kCell, crowd.At((c % kColumns) * kCell, (c / kColumns) * kCell + y));
    const int64_t h = Load(0, crowd);
    int32_t x = 0, y = 0, w = 0, hh = 0;
    const int32_t n = FDDetect(h, &x, &y, &w, &hh);
    ASSERT_GT(n, 32);
    EXPECT_EQ(FDFound(), n);
    std::set<int> cells;
    int32_t widest = 0;
    for (int32_t i = 0; i < n; ++i) {
        int32_t bx = -1, by = -1, bw = 0, bh = 0;
        FDGetFace(i, &bx, &by, &bw, &bh);
        ASSERT_GT(bw, 0) << i;
        widest = std::max(widest, bw);
        cells.insert((by + bh / 2) / kCell * kColumns + (bx + bw / 2) / kCell);
    }
    EXPECT_EQ(int32_t(cells.size()), n) << "one box a face";
    EXPECT_EQ(w, widest);
    int32_t past = -7;
    FDGetFace(n, &past, &past, &past, &past);
    EXPECT_EQ(past, -7) << "past the last box: nothing written";
}

TEST_F(FaceEngine, TheSearchPictureIsClearedForEveryBox) {
    const int64_t h = Load(0, fixtures::Solid(200, 200, 250, 250, 250));
    ASSERT_EQ(FFSetAndPrepare(h, 0, 0, 200, 200), 0);
    const MemImage& search = FaceFitter()->SearchImage();
    EXPECT_EQ(keyframeediting::WordAt(search, 250, 128) >> 24, 255u);
    // The next box reaches past the picture's right half: nothing of the earlier box stays there.
    ASSERT_EQ(FFSetAndPrepare(h, 100, 0, 200, 200), 0);
    EXPECT_EQ(keyframeediting::WordAt(search, 64, 128) >> 24, 255u);
    EXPECT_EQ(keyframeediting::WordAt(search, 250, 128), 0u);
}

// A turned box shows its picture along the turned axes: a mark above the box's centre stands, in the
// search picture of the box turned 90 degrees clockwise, left of the centre (what was turned clockwise
// stands upright), and right of it for the box turned the other way; an unturned box is the plain one.
TEST_F(FaceEngine, ATurnedBoxShowsItsPictureAlongItsTurnedAxes) {
    fixtures::Pixels p = fixtures::Solid(200, 200, 250, 250, 250);
    for (int y = 30; y < 50; ++y)
        for (int x = 90; x < 110; ++x) p.At(x, y)[0] = 255, p.At(x, y)[1] = 0, p.At(x, y)[2] = 0;
    const int64_t h = Load(0, p);
    ASSERT_NE(h, 0);
    const MemImage& search = FaceFitter()->SearchImage();
    auto red = [&](int x, int y) {
        const uint32_t word = keyframeediting::WordAt(search, x, y);
        return ((word >> 16) & 0xFF) > 200 && ((word >> 8) & 0xFF) < 60;
    };
    // The box (0, 0, 200, 200): the mark's centre 60 pixels above the box's, 77 units in face space.
    ASSERT_EQ(FFSetAndPrepareTurned(h, 0, 0, 200, 200, 0), 0);
    EXPECT_TRUE(red(128, 51));
    EXPECT_FALSE(red(51, 128));
    ASSERT_EQ(FFSetAndPrepareTurned(h, 0, 0, 200, 200, 90), 0);
    EXPECT_TRUE(red(51, 128));
    EXPECT_FALSE(red(128, 51));
    EXPECT_FALSE(red(205, 128));
    ASSERT_EQ(FFSetAndPrepareTurned(h, 0, 0, 200, 200, -90), 0);
    EXPECT_TRUE(red(205, 128));
    EXPECT_FALSE(red(51, 128));
    // What the turned square takes from outside the picture stays clear.
    ASSERT_EQ(FFSetAndPrepareTurned(h, 0, 0, 200, 200, 45), 0);
    EXPECT_EQ(keyframeediting::WordAt(search, 2, 2), 0u);
    EXPECT_EQ(keyframeediting::WordAt(search, 128, 128) >> 24, 255u);
}

// The points of a turned box's fit come back in the upright box's face space: the same photo fitted on
// its found box turned by a small angle ends close to the plain fit, and a point held by a refit lands
// near its held place there.
TEST_F(FaceEngine, ATurnedFitsPointsComeBackUpright) {
    const std::string photo = std::string(BV_TEST_FACES_DIR) + "/shape/006_03.jpg";
    const int64_t h = KeyFrameSetSource(0, testsupport::FileURLForPath(photo).c_str());
    ASSERT_NE(h, 0);
    owned.push_back(h);
    int32_t x = 0, y = 0, w = 0, hh = 0;
    ASSERT_GE(FDDetect(h, &x, &y, &w, &hh), 1);
    float plain[2 * kApePoints], turned[2 * kApePoints];
    ASSERT_EQ(FFSetAndPrepare(h, x, y, w, hh), 0);
    FFSearchKernel(plain);
    ASSERT_EQ(FFSetAndPrepareTurned(h, x, y, w, hh, 10), 0);
    FFSearchKernel(turned);
    EXPECT_GT(FFFitError(), 0.0f);
    const float pupils = std::hypot(plain[40] - plain[29], plain[kApePoints + 40] - plain[kApePoints + 29]);
    for (const int i : {29, 40, 60, 80})
        EXPECT_LT(std::hypot(turned[i] - plain[i], turned[kApePoints + i] - plain[kApePoints + i]), 0.15f * pupils) << i;
    const int32_t one[1] = {29};
    FFEditSelectSet(1, one, 0, nullptr);
    int32_t held[kApePoints] = {};
    float heldAt[2 * kApePoints] = {};
    const float bx = turned[29], by = turned[kApePoints + 29];
    FFEditMove(turned, held, heldAt, 8, 6, 0);
    ASSERT_EQ(held[29], 1);
    EXPECT_FLOAT_EQ(heldAt[58], bx + 8);
    EXPECT_FLOAT_EQ(heldAt[59], by + 6);
    EXPECT_LT(std::hypot(turned[29] - heldAt[58], turned[kApePoints + 29] - heldAt[59]), 0.5f * 10.0f)
        << "the refit pulls the point toward its held place, in the upright box's face space";
}

// ---- selections and moves ----

void Spread(float* points) {
    for (int i = 0; i < kApePoints; ++i) points[i] = float(10 + 20 * (i % 10)), points[kApePoints + i] = float(10 + 20 * (i / 10)) + 0.5f;
}

TEST_F(FaceEngine, SelectionsAndFreeMoves) {
    const CONNECTLINE lines[2] = {{0, 1, 0}, {2, 3, 0}};
    FFSetFaceModel(nullptr, 2, lines);
    float points[2 * kApePoints], moved[2 * kApePoints];
    int32_t held[kApePoints] = {};
    float heldAt[2 * kApePoints] = {};
    Spread(points);
    // Two points: both move, nothing is held.
    const int32_t two[2] = {5, 9};
    FFEditSelectSet(2, two, 0, nullptr);
    EXPECT_EQ(FaceFitter()->SelIndex(), -1);
    std::copy(points, points + 2 * kApePoints, moved);
    FFEditMove(moved, held, heldAt, 4, -2, 0);
    for (int i = 0; i < kApePoints; ++i) {
        const bool sel = i == 5 || i == 9;
        EXPECT_EQ(moved[i], points[i] + (sel ? 4 : 0)) << i;
        EXPECT_EQ(moved[kApePoints + i], points[kApePoints + i] + (sel ? -2 : 0)) << i;
        EXPECT_EQ(held[i], 0);
    }
    // One point moved freely: it moves and is held where it lands.
    const int32_t one[1] = {40};
    FFEditSelectSet(1, one, 0, nullptr);
    EXPECT_EQ(FaceFitter()->SelIndex(), 40);
    std::copy(points, points + 2 * kApePoints, moved);
    FFEditMove(moved, held, heldAt, 2, 3, 1);
    EXPECT_EQ(moved[40], points[40] + 2);
    EXPECT_EQ(moved[kApePoints + 40], points[kApePoints + 40] + 3);
    EXPECT_EQ(held[40], 1);
    EXPECT_EQ(heldAt[80], moved[40]);
    EXPECT_EQ(heldAt[81], moved[kApePoints + 40]);
    // Indexes past the arrays are ignored, not written: one valid point remains the single selection.
    const int32_t mixed[4] = {-1, 112, 7, 100000};
    const int32_t lineIndexes[3] = {-1, 2, 1};
    FFEditSelectSet(4, mixed, 3, lineIndexes);
    EXPECT_EQ(FaceFitter()->SelCount(), 1);
    EXPECT_EQ(FaceFitter()->SelIndex(), 7);
    EXPECT_EQ(FaceFitter()->Lines()[0].selected, 0);
    EXPECT_EQ(FaceFitter()->Lines()[1].selected, 1);
    FFEditSelectClear();
    EXPECT_EQ(FaceFitter()->SelCount(), 0);
    EXPECT_EQ(FaceFitter()->SelIndex(), -1);
    EXPECT_EQ(FaceFitter()->Lines()[1].selected, 0);
    std::copy(points, points + 2 * kApePoints, moved);
    FFEditMove(moved, held, heldAt, 2, 3, 1);
    EXPECT_TRUE(std::equal(points, points + 2 * kApePoints, moved));
}

TEST_F(FaceEngine, LineChecksFindTheFirstLineInReach) {
    float points[2 * kApePoints];
    Spread(points);
    EXPECT_EQ(FFEditCheck(points, 20, 10.5f, 2), -1);  // no lines
    // Line 0 joins points 0 and 1, line 1 points 1 and 2, line 2 points 0 and 2: all pass (30, 10.5).
    const CONNECTLINE lines[3] = {{10, 11, 0}, {1, 2, 0}, {0, 2, 0}};
    FFSetFaceModel(nullptr, 3, lines);
    EXPECT_EQ(FFEditCheck(points, 30, 11.5f, 2), 1);
    EXPECT_EQ(FFEditCheck(points, 20, 12, 2), 2);
    EXPECT_EQ(FFEditCheck(points, 20, 15, 2), -1);
    EXPECT_EQ(FFEditCheck(nullptr, 20, 15, 2), -1);
}

TEST_F(FaceEngine, DamagedFaceModelsAreRefused) {
    uint8_t kinds[kApePoints];
    std::fill(kinds, kinds + kApePoints, 1);
    const CONNECTLINE good[1] = {{4, 5, 0}};
    FFSetFaceModel(kinds, 1, good);
    ASSERT_EQ(FaceFitter()->Lines().size(), 1u);
    struct Case {
        const char* what;
        int kindAt;
        uint8_t kind;
        int32_t count;
        CONNECTLINE line;
        bool noLines;
    } cases[] = {
        {"kind 4", 7, 4, 1, {1, 2, 0}, false},
        {"kind 255", 111, 255, 1, {1, 2, 0}, false},
        {"line to point 112", -1, 0, 1, {1, 112, 0}, false},
        {"line from point -1", -1, 0, 1, {-1, 2, 0}, false},
        {"negative count", -1, 0, -3, {1, 2, 0}, false},
        {"count without lines", -1, 0, 2, {1, 2, 0}, true},
    };
    for (const Case& c : cases) {
        uint8_t k[kApePoints];
        std::fill(k, k + kApePoints, 2);
        if (c.kindAt >= 0) k[c.kindAt] = c.kind;
        FFSetFaceModel(k, c.count, c.noLines ? nullptr : &c.line);
        ASSERT_EQ(FaceFitter()->Lines().size(), 1u) << c.what;
        EXPECT_EQ(FaceFitter()->Lines()[0].dot0, 4) << c.what;
        EXPECT_EQ(FaceModel[0], 1) << c.what;
    }
    FFSetFaceModel(nullptr, 0, nullptr);
    EXPECT_TRUE(FaceFitter()->Lines().empty());
    EXPECT_EQ(FaceModel[0], 1);
}

TEST(FaceFitting, ScaleRotateTranslate) {
    float p[4] = {1, 3, 0, 4};  // (1, 0) and (3, 4)
    FF_ZOR::ScaleRotateTranslate(2, p, 1, 0, 0, 0);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 3);
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[3], 4);
    FF_ZOR::ScaleRotateTranslate(2, p, 1, float(M_PI / 2), 0, 0);
    EXPECT_NEAR(p[0], 0, 1e-6);
    EXPECT_NEAR(p[2], 1, 1e-6);
    EXPECT_NEAR(p[1], -4, 1e-5);
    EXPECT_NEAR(p[3], 3, 1e-5);
    FF_ZOR::ScaleRotateTranslate(2, p, 2, 0, 10, -1);
    EXPECT_NEAR(p[0], 10, 1e-5);
    EXPECT_NEAR(p[2], 1, 1e-5);
}

// ---- drawing ----

class FaceDrawing : public FaceEngine {
protected:
    void SetUp() override {
        FaceEngine::SetUp();
        for (int k = 0; k < 5; ++k) {
            saved[k] = DotStyle[k];
            cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 5, 5);
            cairo_t* c = cairo_create(s);
            cairo_set_source_rgb(c, (kDot[k] >> 16 & 255) / 255.0, (kDot[k] >> 8 & 255) / 255.0, (kDot[k] & 255) / 255.0);
            cairo_paint(c);
            cairo_destroy(c);
            DotStyle[k] = s;
        }
        savedSize = DotSize;
        DotSize = {5, 5};
    }
    void TearDown() override {
        for (int k = 0; k < 5; ++k) {
            gfx::ImageRelease(DotStyle[k]);
            DotStyle[k] = saved[k];
        }
        DotSize = savedSize;
        FaceEngine::TearDown();
    }
    static constexpr uint32_t kDot[5] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0};
    gfx::ImageRef saved[5] = {};
    DotSizeT savedSize;
};

TEST_F(FaceDrawing, DotsByKindAndSelection) {
    uint8_t kinds[kApePoints] = {};
    kinds[0] = 1, kinds[1] = 2, kinds[2] = 0, kinds[3] = 3, kinds[4] = 1, kinds[5] = 3, kinds[6] = 0;
    FFSetFaceModel(kinds, 0, nullptr);
    const int32_t selected[3] = {4, 5, 6};
    FFEditSelectSet(3, selected, 0, nullptr);
    float points[2 * kApePoints];
    Spread(points);
    Target t(220, 240);
    FaceGraphDrawBegin(&t.t, 240);
    FFDrawDots(&t.t, points, 1, 0, 0);
    FaceGraphDrawEnd(&t.t);
    auto at = [&](int i) { return t.At(int(points[i]), int(points[kApePoints + i])); };
    EXPECT_EQ(at(0), kDot[0]);  // kind 1
    EXPECT_EQ(at(1), kDot[3]);  // kind 2
    EXPECT_EQ(at(2), 0u);       // kind 0
    EXPECT_EQ(at(3), 0u);       // kind 3
    EXPECT_EQ(at(4), kDot[2]);  // selected
    EXPECT_EQ(at(5), 0u);       // selected, kind 3: never drawn
    EXPECT_EQ(at(6), kDot[2]);  // selected, kind 0
    // Scale and offset place the dots.
    Target u(220, 240);
    FaceGraphDrawBegin(&u.t, 240);
    FFDrawDots(&u.t, points, 0.5f, 100, 7);
    FaceGraphDrawEnd(&u.t);
    EXPECT_EQ(u.At(int(100 + 0.5f * points[0]), int(7 + 0.5f * points[kApePoints])), kDot[0]);
}

TEST_F(FaceDrawing, FaceLinesAndTheModelsMarkedLine) {
    const CONNECTLINE lines[2] = {{0, 1, 0}, {2, 3, 0}};
    FFSetFaceModel(nullptr, 2, lines);
    const int32_t line0[1] = {0};
    FFEditSelectSet(0, nullptr, 1, line0);
    float points[2 * kApePoints];
    Spread(points);  // line 0 from (10, 10.5) to (30, 10.5), line 1 from (50, 10.5) to (70, 10.5)
    const uint32_t lineColour = Argb(255, 200, 0, 0), selectedColour = Argb(255, 0, 0, 200), marked = Argb(255, 0, 200, 0);
    Target t(220, 240);
    FaceGraphDrawBegin(&t.t, 240);
    FFDrawFace(&t.t, points, 1, 0, 0, lineColour, selectedColour);
    FaceGraphDrawEnd(&t.t);
    EXPECT_EQ(t.At(20, 10), selectedColour);
    EXPECT_EQ(t.At(60, 10), lineColour);
    // The model drawing goes by the marked line only, and draws every point.
    uint8_t kinds[kApePoints] = {};
    kinds[1] = 2;
    FFSetFaceModel(kinds, 2, lines);
    FFEditSelectSet(0, nullptr, 1, line0);
    Target m(220, 240);
    FaceGraphDrawBegin(&m.t, 240);
    FFDrawFaceModel(&m.t, points, 1, 0, 0, 9, 1, lineColour, marked);
    FaceGraphDrawEnd(&m.t);
    EXPECT_EQ(m.At(20, 10), lineColour);
    EXPECT_EQ(m.At(60, 10), marked);
    EXPECT_EQ(m.At(int(points[9]), int(points[kApePoints + 9])), kDot[2]);  // marked point
    EXPECT_EQ(m.At(int(points[1]), int(points[kApePoints + 1])), kDot[3]);  // kind 2
    EXPECT_EQ(m.At(int(points[8]), int(points[kApePoints + 8])), kDot[4]);  // kind 0
}

// ---- a photo ----

bool ReadPupilsAndTem(const std::string& path, std::vector<float>* xy) {
    std::ifstream in(path);
    int count = 0;
    if (!(in >> count) || count != 189) return false;
    xy->resize(2 * 189);
    for (int i = 0; i < 189; ++i)
        if (!(in >> (*xy)[size_t(2 * i)] >> (*xy)[size_t(2 * i + 1)])) return false;
    return true;
}

TEST_F(FaceEngine, APhotoOfTheEvaluationListIsFoundAndFitted) {
    std::vector<float> tem;
    ASSERT_TRUE(ReadPupilsAndTem(std::string(BV_TEST_FACES_DIR) + "/shape/006_03.tem", &tem));
    const auto [h, x, y, w, hh] = FoundPhoto();
    ASSERT_NE(h, 0) << "the photo, or a box on it";
    const float pupils[2][2] = {{tem[0], tem[1]}, {tem[2], tem[3]}};
    for (const auto& p : pupils) {
        EXPECT_GT(p[0], x);
        EXPECT_LT(p[0], x + w);
        EXPECT_GT(p[1], y);
        EXPECT_LT(p[1], y + hh);
    }
    ASSERT_EQ(FFSetAndPrepare(h, x, y, w, hh), 0);
    float points[2 * kApePoints];
    FFSearchKernel(points);
    for (int i = 0; i < kApePoints; ++i) {
        EXPECT_TRUE(points[i] >= 0 && points[i] < 256) << i;
        EXPECT_TRUE(points[kApePoints + i] >= 0 && points[kApePoints + i] < 256) << i;
    }
    // The fitted pupils (points 29 and 40) lie on the annotated ones, within a tenth of their distance.
    const float k = float(w) / 256.0f;
    const double pd = std::hypot(tem[2] - tem[0], tem[3] - tem[1]);
    EXPECT_LT(std::hypot(x + points[29] * k - tem[0], y + points[kApePoints + 29] * k - tem[1]), 0.1 * pd);
    EXPECT_LT(std::hypot(x + points[40] * k - tem[2], y + points[kApePoints + 40] * k - tem[3]), 0.1 * pd);
    // Dragging the chin 12 pixels down refits the face around it, whatever the chin's kind.
    uint8_t kinds[kApePoints];
    std::fill(kinds, kinds + kApePoints, 3);
    FFSetFaceModel(kinds, 0, nullptr);
    const int32_t chin[1] = {9};
    FFEditSelectSet(1, chin, 0, nullptr);
    int32_t held[kApePoints] = {};
    float heldAt[2 * kApePoints] = {};
    float refit[2 * kApePoints];
    std::copy(points, points + 2 * kApePoints, refit);
    FFEditMove(refit, held, heldAt, 0, 12, 0);
    EXPECT_EQ(held[9], 1);
    EXPECT_EQ(heldAt[19], points[kApePoints + 9] + 12);
    EXPECT_GT(refit[kApePoints + 9] - points[kApePoints + 9], 6);
    EXPECT_GT(refit[kApePoints + 8] - points[kApePoints + 8], 1);
}

// The photo turned by `degrees` (clockwise on the screen) about (cx, cy), on a canvas of its size, and
// its annotated points turned with it.
fixtures::Pixels TurnedPhoto(const std::string& path, double degrees, double cx, double cy, std::vector<float>* tem) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    imageio::Decoded d;
    fixtures::Pixels out;
    if (!imageio::DecodeJpeg(bytes, d)) return out;
    cairo_surface_t* s = d.surface.get();
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const uint8_t* data = cairo_image_surface_get_data(s);
    out.width = w, out.height = h;
    out.rgba.assign(size_t(w) * size_t(h) * 4, 0);
    const double a = degrees * 3.14159265358979323846 / 180.0, c = std::cos(a), sn = std::sin(a);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = x - cx, dy = y - cy;
            const int sx = int(std::lround(cx + c * dx + sn * dy)), sy = int(std::lround(cy - sn * dx + c * dy));
            uint8_t* to = out.At(x, y);
            to[3] = 255;
            if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
            const uint32_t word = *reinterpret_cast<const uint32_t*>(data + size_t(sy) * size_t(stride) + size_t(sx) * 4);
            to[0] = uint8_t(word >> 16), to[1] = uint8_t(word >> 8), to[2] = uint8_t(word);
        }
    for (size_t i = 0; i + 1 < tem->size(); i += 2) {
        const double dx = (*tem)[i] - cx, dy = (*tem)[i + 1] - cy;
        (*tem)[i] = float(cx + c * dx - sn * dy);
        (*tem)[i + 1] = float(cy + sn * dx + c * dy);
    }
    return out;
}

// A head tilted by 20 degrees either way, in the box found on the upright photo, is fitted on its mouth
// and its jaw: the mouth corners, the lip middles, the chin and both ends of the jaw land near their
// annotated places, not on the upright face's.
TEST_F(FaceEngine, ATiltedHeadIsFittedOnItsMouthAndJaw) {
    const std::string photo = AnnotatedPhoto();
    std::vector<float> upright;
    ASSERT_TRUE(ReadPupilsAndTem(std::string(BV_TEST_FACES_DIR) + "/shape/006_03.tem", &upright));
    const auto [plain, x, y, w, hh] = FoundPhoto();
    ASSERT_NE(plain, 0) << "the photo, or a box on it";
    // Model points and the annotated points they stand on.
    const struct {
        const char* what;
        int model, annotated;
        float within;  // in pupil distances
    } marks[] = {{"image-left mouth corner", 57, 87, 0.06f}, {"image-right mouth corner", 63, 93, 0.06f},
                 {"upper lip", 60, 90, 0.06f},                 {"lower lip", 66, 106, 0.06f},
                 {"chin", 9, 129, 0.08f},                      {"image-left jaw end", 0, 111, 0.1f},
                 {"image-right jaw end", 18, 114, 0.1f}};
    for (const double degrees : {20.0, -20.0}) {
        SCOPED_TRACE(degrees);
        std::vector<float> tem = upright;
        const fixtures::Pixels turned = TurnedPhoto(photo, degrees, x + w / 2.0, y + hh / 2.0, &tem);
        ASSERT_GT(turned.width, 0);
        const int64_t h = Load(1, turned, "turned.png");
        ASSERT_NE(h, 0);
        ASSERT_EQ(FFSetAndPrepare(h, x, y, w, hh), 0);
        float points[2 * kApePoints];
        FFSearchKernel(points);
        const float k = float(w) / 256.0f;
        const double pd = std::hypot(tem[2] - tem[0], tem[3] - tem[1]);
        for (const auto& m : marks) {
            const double ex = x + points[m.model] * k - tem[size_t(2 * m.annotated)];
            const double ey = y + points[kApePoints + m.model] * k - tem[size_t(2 * m.annotated + 1)];
            EXPECT_LT(std::hypot(ex, ey), m.within * pd) << m.what;
        }
        Free(h);
    }
}

// The brows are fitted on the brows the photos show: on the four annotated test photos their 16 points
// lie on average within 3.6 % of the pupil distance of the annotated ones (the shape model's brows
// alone, before the brows' second look, 4.0 %).
TEST_F(FaceEngine, TheBrowsLieOnTheAnnotatedBrows) {
    // The annotated points of the model's brow points 41..56.
    const int annotated[16] = {71, 72, 73, 74, 75, 76, 84, 83, 82, 81, 80, 79, 78, 77, 85, 86};
    double sum = 0;
    int photos = 0;
    for (const char* name : {"006_03", "008f", "010_03", "019f"}) {
        SCOPED_TRACE(name);
        const std::string stem = std::string(BV_TEST_FACES_DIR) + "/shape/" + name;
        std::vector<float> tem;
        ASSERT_TRUE(ReadPupilsAndTem(stem + ".tem", &tem));
        const int64_t h = KeyFrameSetSource(0, testsupport::FileURLForPath(stem + ".jpg").c_str());
        ASSERT_NE(h, 0);
        owned.push_back(h);
        int32_t x, y, w, hh;
        ASSERT_GE(FDDetect(h, &x, &y, &w, &hh), 1);
        ASSERT_EQ(FFSetAndPrepare(h, x, y, w, hh), 0);
        float points[2 * kApePoints];
        FFSearchKernel(points);
        const float k = float(w) / 256.0f;
        const double pd = std::hypot(tem[2] - tem[0], tem[3] - tem[1]);
        double e = 0;
        for (int i = 0; i < 16; ++i) {
            const int m = kApeBrowFirst + i;
            e += std::hypot(x + points[m] * k - tem[size_t(2 * annotated[i])], y + points[kApePoints + m] * k - tem[size_t(2 * annotated[i] + 1)]);
        }
        sum += e / 16 / pd;
        ++photos;
    }
    EXPECT_LT(sum / photos, 0.036);
}

// The fit's error and score tell the face's own box from boxes beside it: the same photo fitted on the
// found box and on boxes moved a third of their side onto the chin, the hair and either cheek. The
// score of the face's own box is 1 or more, where the face tools see no doubt; beside it, below.
TEST_F(FaceEngine, TheFitsErrorAndScoreTellTheFacesOwnBox) {
    const auto [h, x, y, w, hh] = FoundPhoto();
    ASSERT_NE(h, 0) << "the photo, or a box on it";
    ASSERT_EQ(FDFound(), 1);
    float points[2 * kApePoints];
    struct Fit {
        float error, score;
    };
    auto fitAt = [&](int32_t bx, int32_t by) {
        EXPECT_EQ(FFSetAndPrepare(h, bx, by, w, hh), 0);
        EXPECT_EQ(FFFitError(), -1.0f) << "a prepared picture has no fit yet";
        EXPECT_EQ(FFFitScore(), -1.0f);
        FFSearchKernel(points);
        return Fit{FFFitError(), FFFitScore()};
    };
    const Fit own = fitAt(x, y);
    EXPECT_GT(own.error, 0.0f);
    EXPECT_GE(own.score, 1.0f);
    const int32_t d = w / 3;
    const struct {
        const char* where;
        int32_t dx, dy;
    } beside[] = {{"chin", 0, d}, {"hair", 0, -d}, {"left", -d, 0}, {"right", d, 0}};
    for (const auto& b : beside) {
        const Fit off = fitAt(x + b.dx, y + b.dy);
        EXPECT_GT(off.error, 2.0f * own.error) << b.where;
        EXPECT_LT(off.score, 1.0f) << b.where;
    }
    const Fit again = fitAt(x, y);
    EXPECT_FLOAT_EQ(again.error, own.error) << "the same box fits to the same error";
    EXPECT_FLOAT_EQ(again.score, own.score);
    FFQuit();
    EXPECT_EQ(FFFitError(), -1.0f);
    EXPECT_EQ(FFFitScore(), -1.0f);
    ASSERT_EQ(FFInit(), 1);
}

}  // namespace
