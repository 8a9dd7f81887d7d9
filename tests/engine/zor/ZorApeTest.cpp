// The shape search: its result codes, the reset pose, the fit with a cleared search mask and with a
// held point, repeated searches, the mirrored weak lists, the brows' second look and their spacing along
// their edges, and the model file
// with its damaged forms and its earlier kinds, read without brow weights.
#include "engine/zor/zorApeModel.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <vector>

namespace {

const float kPupils[2][2] = {{160, 110}, {96, 110}};

class ZorApe : public ::testing::Test {
protected:
    void SetUp() override {
        ape = zorApeCreate(1);
        ASSERT_NE(ape, nullptr);
        // A picture with some texture for the lists to look at.
        pixels.resize(256 * 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) pixels[size_t(y) * 256 + size_t(x)] = uint8_t((x * 7 + y * 13 + (x * y) % 31) & 255);
    }
    void TearDown() override { zorApeRelease(&ape); }
    void SetImage() {
        ZORimginfo info = zorImginfo(pixels.data(), ZOR_C1B8, 256, 256, 256);
        ASSERT_EQ(zorApeSetImage(ape, &info), 0);
    }
    // The mean shape placed with the pose of state slot 0.
    void MeanInPose(ZORpointf* out) const {
        const float* s = ape->states;
        const float pose[4] = {s[0] + 1, s[1], s[2], s[3]};
        zorAffinePointsBack(kApePoints, ape->levelMean[0], out, pose);
    }
    // The picture set and the shape reset at kPupils, into `points` (picture pixels).
    void ResetShape(ZORpointf* points) {
        SetImage();
        ASSERT_EQ(zorApeResetModel(ape, 0, kPupils), 0);
        ASSERT_EQ(zorApeReconModel(ape, 0, points), 0);
    }
    ZORape* ape = nullptr;
    std::vector<uint8_t> pixels;
};

TEST(ZorApeCreate, RefusesStateCountsBelowOneAndReleasesNull) {
    EXPECT_EQ(zorApeCreate(0), nullptr);
    EXPECT_EQ(zorApeCreate(-1), nullptr);
    ZORape* none = nullptr;
    zorApeRelease(&none);
    zorApeRelease(nullptr);
    ZORape* two = zorApeCreate(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->stateCount, 2);
    zorApeRelease(&two);
    EXPECT_EQ(two, nullptr);
}

TEST_F(ZorApe, ResultCodes) {
    ZORpointf out[kApePoints];
    for (ZORpointf& p : out) p = ZORpointf{-7, -7};
    // No picture yet: 3, and the output stays as it was.
    ASSERT_EQ(zorApeResetModel(ape, 0, kPupils), 0);
    EXPECT_EQ(zorApeSearch(ape, 0, nullptr, nullptr, out), 3);
    EXPECT_EQ(out[0].x, -7);
    // A state index outside the one slot: 5, tested before the point array.
    EXPECT_EQ(zorApeSearch(ape, 1, nullptr, nullptr, out), 5);
    EXPECT_EQ(zorApeSearch(ape, -1, nullptr, nullptr, nullptr), 5);
    EXPECT_EQ(zorApeResetModel(ape, 1, kPupils), 5);
    EXPECT_EQ(zorApeReconModel(ape, 1, out), 5);
    EXPECT_EQ(zorApeResetModelEx(ape, 1, nullptr), 5);
    EXPECT_EQ(zorApeResetModelEx(ape, 0, nullptr), 3);
    // Null objects.
    EXPECT_EQ(zorApeSearch(nullptr, 0, nullptr, nullptr, out), 3);
    EXPECT_EQ(zorApeResetModel(nullptr, 0, kPupils), 3);
    EXPECT_EQ(zorApeReconModel(nullptr, 0, out), 3);
    EXPECT_EQ(zorApeSetSearchMask(nullptr, ape->mask), 3);
    EXPECT_EQ(zorApeSetSearchMask(ape, nullptr), 3);
    // Pictures: none, one without pixels, a format the grey conversion does not take.
    EXPECT_EQ(zorApeSetImage(ape, nullptr), 3);
    ZORimginfo empty = zorImginfo(nullptr, ZOR_C1B8, 256, 256, 256);
    EXPECT_EQ(zorApeSetImage(ape, &empty), 3);
    ZORimginfo floats = zorImginfo(pixels.data(), 77, 16, 16, 64);
    EXPECT_EQ(zorApeSetImage(ape, &floats), 9);
    ZORimginfo shortRows = zorImginfo(pixels.data(), ZOR_RGBA32, 64, 4, 200);
    EXPECT_EQ(zorApeSetImage(ape, &shortRows), 9);
    SetImage();
    EXPECT_EQ(zorApeSearch(ape, 0, nullptr, nullptr, out), 0);
    EXPECT_NE(out[0].x, -7);
}

TEST_F(ZorApe, ResetPutsTheReferencePointsOnTheGivenPoints) {
    ASSERT_EQ(zorApeResetModel(ape, 0, kPupils), 0);
    ZORpointf out[kApePoints];
    ASSERT_EQ(zorApeReconModel(ape, 0, out), 0);
    EXPECT_NEAR(out[40].x, 160, 1e-3);
    EXPECT_NEAR(out[40].y, 110, 1e-3);
    EXPECT_NEAR(out[29].x, 96, 1e-3);
    EXPECT_NEAR(out[29].y, 110, 1e-3);
    // The rest is the mean shape in that pose: no shape parameters.
    for (int k = 4; k < kApeStateSize; ++k) EXPECT_EQ(ape->states[k], 0) << k;
    ZORpointf mean[kApePoints];
    MeanInPose(mean);
    for (int i = 0; i < kApePoints; ++i) EXPECT_NEAR(out[i].x, mean[i].x, 1e-3) << i;
}

TEST_F(ZorApe, ClearedMaskGivesTheMeanShapeInThePose) {
    SetImage();
    // Start from a shape that is not the mean: every x stretched away from the face's middle.
    ASSERT_EQ(zorApeResetModel(ape, 0, kPupils), 0);
    ZORpointf start[kApePoints];
    zorApeReconModel(ape, 0, start);
    for (ZORpointf& p : start) p.x = 128 + (p.x - 128) * 1.15f;
    ASSERT_EQ(zorApeResetModelEx(ape, 0, start), 0);
    float shapeSize = 0;
    for (int k = 4; k < kApeStateSize; ++k) shapeSize += std::fabs(ape->states[k]);
    ASSERT_GT(shapeSize, 1.0f);
    const std::vector<float> pose(ape->states, ape->states + 4);
    const int32_t mask[kApePoints] = {};
    ASSERT_EQ(zorApeSetSearchMask(ape, mask), 0);
    ZORpointf out[kApePoints];
    ASSERT_EQ(zorApeSearch(ape, 0, nullptr, nullptr, out), 0);
    // No point rows: the prior pulls the shape to the mean; the pose has nothing to move it.
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(ape->states[k], pose[size_t(k)]) << k;
    float after = 0;
    for (int k = 4; k < kApeStateSize; ++k) after += std::fabs(ape->states[k]);
    EXPECT_LT(after, 0.01f * shapeSize);
    ZORpointf mean[kApePoints];
    MeanInPose(mean);
    for (int i = 0; i < kApePoints; ++i) {
        EXPECT_NEAR(out[i].x, mean[i].x, 0.05) << i;
        EXPECT_NEAR(out[i].y, mean[i].y, 0.05) << i;
    }
}

TEST_F(ZorApe, AHeldPointPullsTheShape) {
    SetImage();
    ASSERT_EQ(zorApeResetModel(ape, 0, kPupils), 0);
    const int32_t mask[kApePoints] = {};
    ASSERT_EQ(zorApeSetSearchMask(ape, mask), 0);
    ZORpointf before[kApePoints];
    zorApeReconModel(ape, 0, before);
    int32_t held[kApePoints] = {};
    ZORpointf positions[kApePoints] = {};
    held[9] = 1;  // the chin, pulled 12 pixels down
    positions[9] = ZORpointf{before[9].x, before[9].y + 12};
    ZORpointf out[kApePoints];
    ASSERT_EQ(zorApeSearch(ape, 0, held, positions, out), 0);
    EXPECT_GT(out[9].y - before[9].y, 6.0f);
    EXPECT_LT(std::fabs(out[9].y - positions[9].y), 6.0f);
    // The rest follows through the model: the jaw next to the chin comes down too.
    EXPECT_GT(out[8].y - before[8].y, 2.0f);
    // Held flags without positions hold nothing.
    ASSERT_EQ(zorApeResetModel(ape, 0, kPupils), 0);
    ASSERT_EQ(zorApeSearch(ape, 0, held, nullptr, out), 0);
    EXPECT_NEAR(out[9].y, before[9].y, 0.05);
}

TEST_F(ZorApe, ShapesReachingPastThePictureAreSearchedInsideIt) {
    SetImage();
    // Poses that put the face across each edge and corner of the picture, and one far outside it.
    const float poses[][2][2] = {{{10, 10}, {-40, 10}},   {{290, 250}, {240, 250}}, {{300, 20}, {250, 20}},
                                 {{20, 300}, {-30, 300}}, {{900, 900}, {850, 900}}};
    for (const auto& pose : poses) {
        ASSERT_EQ(zorApeResetModel(ape, 0, pose), 0);
        ZORpointf out[kApePoints];
        ASSERT_EQ(zorApeSearch(ape, 0, nullptr, nullptr, out), 0);
        for (const ZORpointf& p : out) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST_F(ZorApe, ASearchStartsFromTheStateTheLastOneStored) {
    SetImage();
    ASSERT_EQ(zorApeResetModel(ape, 0, kPupils), 0);
    ZORpointf first[kApePoints], stored[kApePoints];
    ASSERT_EQ(zorApeSearch(ape, 0, nullptr, nullptr, first), 0);
    ASSERT_EQ(zorApeReconModel(ape, 0, stored), 0);
    // The state holds the shape the search found, but for the brows' second look.
    for (int i = 0; i < kApePoints; ++i) {
        if (i >= kApeBrowFirst && i < kApeBrowFirst + 2 * kApeBrowPoints) continue;
        EXPECT_NEAR(stored[i].x, first[i].x, 1e-3) << i;
        EXPECT_NEAR(stored[i].y, first[i].y, 1e-3) << i;
    }
}

TEST_F(ZorApe, MirroredPointsUseTheirPartnersListsMirrored) {
    const ZORapemodel* model = zorApeBuiltinModel();
    int own = 0;
    for (int j = 0; j < kApePoints; ++j) {
        const int32_t source = model->mirror[j];
        if (source < 0) {
            ++own;
            EXPECT_LE(j, kApeMirrorPartner[j]) << j;
            continue;
        }
        EXPECT_EQ(source, kApeMirrorPartner[j]) << j;
        for (int level = 0; level < kApeLevels; ++level) {
            const ZORweaklist* mine = ape->lists[level * kApePoints + j];
            const ZORweaklist* theirs = ape->lists[level * kApePoints + source];
            ASSERT_TRUE(mine && theirs);
            for (int k = 0; k < kApeFeatures; ++k) {
                ZORhaar f = theirs->features[k];
                zorMirrHaarFeature(&f, kApeWindow, kApeWindow, 1);
                EXPECT_EQ(std::memcmp(&f, &mine->features[k], sizeof f), 0) << j << " " << k;
                EXPECT_EQ(mine->table[k * kApeBins + 5], theirs->table[k * kApeBins + 5]);
            }
        }
    }
    EXPECT_EQ(own, kApeOwnPoints);
    // Points 40 and 29, the reference pair, lie at one height in the mean shape.
    EXPECT_NEAR(model->meanXY[kApePoints + 40], model->meanXY[kApePoints + 29], 0.01);
}

// ---- the model file ----

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The brows' second look moves the brows of the found shape and nothing else: every other point is the
// shape the search's state holds, which keeps the model's brows for the next search; held brow points
// and brow points outside the search mask stay where the search put them. A model without brow
// weights gives the state's shape throughout.
TEST_F(ZorApe, TheBrowsSecondLookMovesOnlyTheFoundBrows) {
    ASSERT_NE(zorApeBuiltinModel()->brows, nullptr) << "the kept model has brow weights";
    SetImage();
    ASSERT_EQ(zorApeResetModel(ape, 0, kPupils), 0);
    ZORpointf out[kApePoints], state[kApePoints];
    ASSERT_EQ(zorApeSearch(ape, 0, nullptr, nullptr, out), 0);
    ASSERT_EQ(zorApeReconModel(ape, 0, state), 0);
    double browsMoved = 0;
    for (int j = 0; j < kApePoints; ++j) {
        const double moved = std::hypot(out[j].x - state[j].x, out[j].y - state[j].y);
        if (j >= kApeBrowFirst && j < kApeBrowFirst + 2 * kApeBrowPoints) browsMoved += moved;
        else EXPECT_EQ(moved, 0.0) << j;
    }
    EXPECT_GT(browsMoved, 0.5);
    // Held and unsearched brow points.
    int32_t held[kApePoints] = {}, mask[kApePoints];
    std::fill(mask, mask + kApePoints, 1);
    ZORpointf positions[kApePoints] = {};
    held[44] = 1;
    positions[44] = state[44];
    mask[50] = 0;
    ASSERT_EQ(zorApeSetSearchMask(ape, mask), 0);
    ASSERT_EQ(zorApeResetModel(ape, 0, kPupils), 0);
    ASSERT_EQ(zorApeSearch(ape, 0, held, positions, out), 0);
    ASSERT_EQ(zorApeReconModel(ape, 0, state), 0);
    EXPECT_EQ(out[44].x, state[44].x);
    EXPECT_EQ(out[44].y, state[44].y);
    EXPECT_EQ(out[50].x, state[50].x);
    EXPECT_EQ(out[50].y, state[50].y);
    EXPECT_TRUE(out[45].x != state[45].x || out[45].y != state[45].y) << "the brow's other points move";
    // Without brow weights.
    ZORapemodel plain = *zorApeBuiltinModel();
    plain.brows = nullptr;
    ZORape* without = zorApeCreateWithModel(&plain, 1);
    ASSERT_NE(without, nullptr);
    ZORimginfo info = zorImginfo(pixels.data(), ZOR_C1B8, 256, 256, 256);
    ASSERT_EQ(zorApeSetImage(without, &info), 0);
    ASSERT_EQ(zorApeResetModel(without, 0, kPupils), 0);
    ASSERT_EQ(zorApeSearch(without, 0, nullptr, nullptr, out), 0);
    ASSERT_EQ(zorApeReconModel(without, 0, state), 0);
    EXPECT_EQ(std::memcmp(out, state, sizeof(out)), 0);
    zorApeRelease(&without);
}

// Points that are not numbers (a search a damaged model sent astray) give no frame; a brow with such a
// point stays as it is, read nowhere outside the frame, while the other brow still moves.
TEST_F(ZorApe, TheBrowsSecondLookLeavesABrowThatIsNotANumber) {
    ZORpointf points[kApePoints];
    ASSERT_NO_FATAL_FAILURE(ResetShape(points));
    auto frame = std::make_unique<ZORbrowframe>();
    ZORpointf lost[kApePoints];
    std::fill(lost, lost + kApePoints, ZORpointf{NAN, NAN});
    EXPECT_FALSE(zorApeBrowFrame(ape->input, lost, ape->levelMean[0], frame.get()));
    ASSERT_TRUE(zorApeBrowFrame(ape->input, points, ape->levelMean[0], frame.get()));
    ZORpointf inFrame[kApePoints], before[kApePoints];
    std::memcpy(inFrame, frame->points, sizeof(inFrame));
    inFrame[44] = ZORpointf{NAN, 3.0f};
    std::memcpy(before, inFrame, sizeof(before));
    zorApeBrowRefine(frame.get(), zorApeBuiltinModel()->brows, nullptr, inFrame);
    EXPECT_EQ(std::memcmp(inFrame + 41, before + 41, 8 * sizeof(ZORpointf)), 0) << "the brow with the lost point";
    double moved = 0;
    for (int j = 49; j <= 56; ++j) {
        EXPECT_TRUE(std::isfinite(inFrame[j].x) && std::isfinite(inFrame[j].y)) << j;
        moved += std::hypot(inFrame[j].x - before[j].x, inFrame[j].y - before[j].y);
    }
    EXPECT_GT(moved, 0.1) << "the other brow";
}

// The edge points of each brow are drawn the given share of the way to the mean shape's spacing along
// the edge as it runs, the upper edge from the outer end to the inner end and the lower one back; the
// ends, kept points and a brow with no length stay.
TEST_F(ZorApe, TheBrowsEdgePointsAreDrawnTowardsTheMeanShapesSpacing) {
    ZORpointf points[kApePoints];
    ASSERT_NO_FATAL_FAILURE(ResetShape(points));
    auto frame = std::make_unique<ZORbrowframe>();
    ASSERT_TRUE(zorApeBrowFrame(ape->input, points, ape->levelMean[0], frame.get()));
    // The places are the mean shape's own shares of each edge's length.
    const auto shares = [](const ZORpointf* brow, std::initializer_list<int> edge, float* out) {
        const std::vector<int> run(edge);
        std::vector<double> along(run.size(), 0.0);
        for (size_t k = 1; k < run.size(); ++k)
            along[k] = along[k - 1] + std::hypot(brow[run[k]].x - brow[run[k - 1]].x, brow[run[k]].y - brow[run[k - 1]].y);
        for (size_t k = 1; k + 1 < run.size(); ++k) out[run[k]] = float(along[k] / along.back());
    };
    for (int side = 0; side < 2; ++side) {
        float mean[kApeBrowPoints] = {};
        shares(ape->levelMean[0] + kApeBrowFirst + side * kApeBrowPoints, {0, 1, 2, 3, 4, 5}, mean);
        shares(ape->levelMean[0] + kApeBrowFirst + side * kApeBrowPoints, {5, 6, 7, 0}, mean);
        for (int i : {1, 2, 3, 4, 6, 7}) EXPECT_NEAR(frame->places[side][i], mean[i], 1e-5) << side << " " << i;
        EXPECT_TRUE(0 < mean[1] && mean[1] < mean[2] && mean[2] < mean[3] && mean[3] < mean[4] && mean[4] < 1);
        EXPECT_TRUE(0 < mean[6] && mean[6] < mean[7] && mean[7] < 1);
    }
    // Each brow a square of side 50, the second one 200 pixels to the right: the upper edge from the
    // outer end at its top left along the top and down the right side to the inner end at its bottom
    // right, the lower edge back along the bottom and up the left side. Each edge is 100 long and turns
    // at one of its points; the other points are bunched, so most have to move past the corner.
    const ZORpointf square[kApeBrowPoints] = {{0, 0}, {10, 0}, {20, 0}, {50, 0}, {50, 10}, {50, 50}, {0, 50}, {0, 10}};
    const auto onUpper = [](float d) { return d <= 50 ? ZORpointf{d, 0} : ZORpointf{50, d - 50}; };
    const auto onLower = [](float d) { return d <= 50 ? ZORpointf{50 - d, 50} : ZORpointf{0, 100 - d}; };
    ZORpointf squares[kApePoints] = {};
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < kApeBrowPoints; ++i)
            squares[kApeBrowFirst + side * kApeBrowPoints + i] = ZORpointf{square[i].x + 200.0f * float(side), square[i].y};
    struct Case {
        float share;
        int kept;
    };
    for (const Case c : {Case{1, -1}, Case{0.5f, -1}, Case{0.3f, 43}, Case{1, 52}, Case{0, -1}}) {
        SCOPED_TRACE(testing::Message() << "share " << c.share << ", kept " << c.kept);
        ZORpointf spaced[kApePoints];
        std::memcpy(spaced, squares, sizeof(spaced));
        int32_t keep[kApePoints] = {};
        if (c.kept >= 0) keep[c.kept] = 1;
        zorApeBrowSpace(frame.get(), c.share, keep, spaced);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < kApeBrowPoints; ++i) {
                const int j = kApeBrowFirst + side * kApeBrowPoints + i;
                const bool stays = i == 0 || i == 5 || j == c.kept;
                const float place = stays ? 0.0f : frame->places[side][i];
                ZORpointf to = stays ? square[i] : i < 5 ? onUpper(100 * place) : onLower(100 * place);
                to.x += 200.0f * float(side);
                const ZORpointf from = squares[j];
                EXPECT_NEAR(spaced[j].x, from.x + c.share * (to.x - from.x), 1e-3) << j;
                EXPECT_NEAR(spaced[j].y, from.y + c.share * (to.y - from.y), 1e-3) << j;
            }
    }
    ZORpointf still[kApePoints];
    std::fill(still, still + kApePoints, ZORpointf{5, 5});
    zorApeBrowSpace(frame.get(), 1, nullptr, still);
    for (int j = kApeBrowFirst; j < kApeBrowFirst + 2 * kApeBrowPoints; ++j) EXPECT_TRUE(still[j].x == 5 && still[j].y == 5) << j;
}

TEST(ZorApeModel, TheBuiltInTablesAreTheKeptModelFile) {
    auto tables = std::make_unique<ZORapetables>();
    ASSERT_EQ(zorLoadApeModel(BV_FACE_SHAPE_MODEL, tables.get()), 0);
    const ZORapemodel* model = zorApeBuiltinModel();
    EXPECT_EQ(std::memcmp(tables->hf, model->hf, sizeof tables->hf), 0);
    EXPECT_EQ(std::memcmp(tables->tb, model->tb, sizeof tables->tb), 0);
    EXPECT_EQ(std::memcmp(tables->eigenVectors, model->eigenVectors, sizeof tables->eigenVectors), 0);
    EXPECT_EQ(std::memcmp(tables->mapy, model->mapy, sizeof tables->mapy), 0);
    ASSERT_NE(model->brows, nullptr);
    EXPECT_EQ(std::memcmp(tables->brows, model->brows, sizeof tables->brows), 0);
    // Written again, the file is the same bytes.
    testsupport::TempDir dir;
    ASSERT_EQ(zorSaveApeModel(dir.File("again.bin").c_str(), tables.get()), 0);
    EXPECT_EQ(ReadAll(dir.File("again.bin")), ReadAll(BV_FACE_SHAPE_MODEL));
    EXPECT_EQ(zorSaveApeModel(dir.File("no/such/folder.bin").c_str(), tables.get()), 6);
}

TEST(ZorApeModel, DamagedFilesAreRefused) {
    const std::vector<uint8_t> good = ReadAll(BV_FACE_SHAPE_MODEL);
    ASSERT_EQ(good.size(), zorApeModelFileSize());
    auto tables = std::make_unique<ZORapetables>();
    ASSERT_EQ(zorReadApeModel(good.data(), good.size(), tables.get()), 0);
    const size_t hf = 8, mi = hf + kApeListCount * 5, mirror = mi + 4 * (2 * kApeListCount + kApeListCount * kApeBins);
    const size_t eigenValues = mirror + 4 * (kApePoints + 2 * kApePoints);
    struct Damage {
        const char* what;
        size_t at;
        std::vector<uint8_t> bytes;
    };
    const Damage damages[] = {
        {"header", 0, {'X'}},
        {"unknown feature type", hf, {9}},
        {"feature past the window", hf + 1, {5}},
        {"box not a whole number of blocks", hf, {ZOR_HAAR_EDGE_H, 0, 0, 2, 0}},
        {"not a number", mi, {0, 0, 0xC0, 0x7F}},
        {"copy of a higher point", mirror + 4 * 10, {11, 0, 0, 0}},
        {"copy of a copy", mirror + 4 * 11, {10, 0, 0, 0}},
        {"a 61st point of its own", mirror + 4 * 10, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"negative eigenvalue", eigenValues + 4 * 223, {0, 0, 0x80, 0xBF}},
        {"rising eigenvalues", eigenValues + 4 * 1, {0, 0, 0x80, 0x7E}},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bad = good;
        std::copy(d.bytes.begin(), d.bytes.end(), bad.begin() + ptrdiff_t(d.at));
        EXPECT_EQ(zorReadApeModel(bad.data(), bad.size(), tables.get()), 6) << d.what;
    }
    EXPECT_EQ(zorReadApeModel(good.data(), good.size() - 1, tables.get()), 6);
    std::vector<uint8_t> longer = good;
    longer.push_back(0);
    EXPECT_EQ(zorReadApeModel(longer.data(), longer.size(), tables.get()), 6);
    EXPECT_EQ(zorReadApeModel(nullptr, 0, tables.get()), 6);
    EXPECT_EQ(zorLoadApeModel("/no/such/model.bin", tables.get()), 6);
    std::vector<uint8_t> brows = good;
    std::copy_n(std::vector<uint8_t>{0, 0, 0xC0, 0x7F}.begin(), 4, brows.end() - 4);
    EXPECT_EQ(zorReadApeModel(brows.data(), brows.size(), tables.get()), 6) << "a brow weight not a number";
}

// Model files of the earlier kinds are read with no brow weights: the first holds none, the second a
// map for the brows' earlier features, which no longer fits. The same tables, no second look; another
// kind's header on their size, or their header on another size, is refused.
TEST(ZorApeModel, FilesOfTheEarlierKindsAreReadWithoutBrowWeights) {
    const std::vector<uint8_t> good = ReadAll(BV_FACE_SHAPE_MODEL);
    auto full = std::make_unique<ZORapetables>();
    ASSERT_EQ(zorReadApeModel(good.data(), good.size(), full.get()), 0);
    const auto withoutBrows = ptrdiff_t(zorApeModelFileSizeWithoutBrows());
    struct Kind {
        uint8_t header;
        size_t mapFloats;
    };
    for (const Kind kind : {Kind{1, 0}, Kind{2, size_t(kApeEarlierBrowWeights)}}) {
        SCOPED_TRACE(int(kind.header));
        std::vector<uint8_t> file(good.begin(), good.begin() + withoutBrows);
        file[5] = kind.header;
        for (size_t i = 0; i < kind.mapFloats; ++i)  // weights of 1.0
            file.insert(file.end(), {0, 0, 0x80, 0x3F});
        auto tables = std::make_unique<ZORapetables>();
        std::fill(std::begin(tables->brows), std::end(tables->brows), 1.0f);
        ASSERT_EQ(zorReadApeModel(file.data(), file.size(), tables.get()), 0);
        EXPECT_EQ(std::memcmp(tables.get(), full.get(), offsetof(ZORapetables, brows)), 0);
        EXPECT_EQ(zorApeModelOf(tables.get()).brows, nullptr);
        EXPECT_NE(zorApeModelOf(full.get()).brows, nullptr);
        for (const uint8_t other : {1, 2, 3}) {
            if (other == kind.header) continue;
            std::vector<uint8_t> wrongHeader = file;
            wrongHeader[5] = other;
            EXPECT_EQ(zorReadApeModel(wrongHeader.data(), wrongHeader.size(), tables.get()), 6) << int(other);
        }
        std::vector<uint8_t> wrongSize = file;
        wrongSize.insert(wrongSize.end(), {0, 0, 0, 0});
        EXPECT_EQ(zorReadApeModel(wrongSize.data(), wrongSize.size(), tables.get()), 6);
        // Written again, it comes out of today's kind with no brow weights.
        testsupport::TempDir dir;
        ASSERT_EQ(zorSaveApeModel(dir.File("again.bin").c_str(), tables.get()), 0);
        EXPECT_EQ(ReadAll(dir.File("again.bin")).size(), zorApeModelFileSize());
        auto again = std::make_unique<ZORapetables>();
        ASSERT_EQ(zorLoadApeModel(dir.File("again.bin").c_str(), again.get()), 0);
        EXPECT_EQ(zorApeModelOf(again.get()).brows, nullptr);
    }
    std::vector<uint8_t> earlierHeader = good;
    earlierHeader[5] = 2;
    EXPECT_EQ(zorReadApeModel(earlierHeader.data(), earlierHeader.size(), full.get()), 6) << "today's size";
}

}  // namespace
