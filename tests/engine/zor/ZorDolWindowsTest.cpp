// The search's way of running the cascade (32-bit integral images, one-step rows as comparisons,
// the first layer eight windows at a time) against the cascade runner one window at a time on 64-bit
// integral images with every row binned: the same verdict, depth and score on every window of a
// table of photos and drawn pictures; the step thresholds against binning around each threshold;
// and corner sums that wrap in 32 bits. OpenCV only reads the photos.
#include "engine/zor/zorClassifier.h"
#include "engine/zor/zorDol.h"
#include "engine/zor/zorNestCasOffsets.h"

#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct Arrays {
    ZORarr* reduced = nullptr;
    ZORarr *in32 = nullptr, *sq32 = nullptr, *in64 = nullptr, *sq64 = nullptr;
    Arrays(const ZORarr* grey, int32_t w, int32_t h) {
        reduced = zorMakeArr(w, h, ZOR_C1B8);
        in32 = zorMakeArr(w + 1, h + 1, ZOR_C1I32);
        sq32 = zorMakeArr(w + 1, h + 1, ZOR_C1I32);
        in64 = zorMakeArr(w + 1, h + 1, ZOR_C1I64);
        sq64 = zorMakeArr(w + 1, h + 1, ZOR_C1I64);
        zor::DolReduce(grey, reduced);
        zorIntegImageC1I32(reduced, in32);
        zorIntegImageC1I32SQ(reduced, sq32);
        zorIntegImageC1I64(reduced, in64);
        zorIntegImageC1I64SQ(reduced, sq64);
    }
    ~Arrays() {
        for (ZORarr** a : {&reduced, &in32, &sq32, &in64, &sq64}) zorFreeArr(a);
    }
};

struct Tally {
    int windows = 0, flat = 0, deep = 0, accepted = 0;
};

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every window of the search's scales (the search's steps) of the equalised grey picture.
void CompareOnPicture(const ZORdol* dol, ZORarr* grey, const std::string& name, Tally* tally) {
    const ZORnestcas* c = dol->base;
    ASSERT_TRUE(zor::NestCasFitsInt32(c));
    zor::DolEqualise(grey);
    zor::DolScale scales[64];
    const int32_t count = std::min(zor::DolScales(grey->width, grey->height, c->window, 20, scales, 64), 64);
    std::vector<zor::NestCasOffsets::Classifier> storage(size_t(c->total));
    zor::NestCasOffsets o{};
    o.classifiers = storage.data();
    for (int32_t k = 0; k < count; k += 3) {  // every third scale keeps the test short
        const zor::DolScale& s = scales[k];
        Arrays a(grey, s.width, s.height);
        if (!o.cascade) zor::PrepareNestCasOffsets(&o, c, size_t(a.in32->stride) / sizeof(int32_t));
        else zor::SetNestCasOffsetsStride(&o, size_t(a.in32->stride) / sizeof(int32_t));
        ASSERT_TRUE(o.narrowFirst);
        const int32_t across = (s.width - c->window) / s.step + 1;
        std::vector<zor::NestCasFirst> rows(static_cast<size_t>(across)), scalar(static_cast<size_t>(across));
        for (int32_t y = 0; y + c->window <= s.height; y += s.step) {
            zor::RunNestCasFirstLayer(&o, a.in32, a.sq32, 0, y, s.step, across, rows.data());
            zor::RunNestCasFirstLayerScalar(&o, a.in32, a.sq32, 0, y, s.step, across, scalar.data());
            for (int32_t j = 0; j < across; ++j) {
                const int32_t x = j * s.step;
                const zor::NestCasFirst& first = rows[size_t(j)];
                ASSERT_EQ(first.state, scalar[size_t(j)].state) << name << " " << s.side << " " << x << "," << y;
                if (first.state != zor::NestCasFirst::kFlat) {
                    ASSERT_TRUE(SameBits(first.inverse, scalar[size_t(j)].inverse)) << name << " " << x << "," << y;
                    ASSERT_EQ(first.sum, scalar[size_t(j)].sum) << name << " " << x << "," << y;
                }
                float score = 0, expectedScore = 0, margin = 0;
                int32_t depth = 0, expectedDepth = 0;
                bool flat = false;
                const int32_t result = zor::RunNestCasOffsetsAfter(&o, a.in32, a.sq32, x, y, first, &score, &depth, &flat);
                const int32_t expected = zorRunNestCas(c, a.in64, a.sq64, x, y, &expectedScore, &margin, &expectedDepth);
                ASSERT_EQ(result, expected) << name << " " << s.side << " " << x << "," << y;
                ASSERT_EQ(depth, expectedDepth) << name << " " << s.side << " " << x << "," << y;
                ASSERT_TRUE(SameBits(score, expectedScore)) << name << " " << s.side << " " << x << "," << y;
                ++tally->windows;
                if (flat) ++tally->flat;
                if (depth > 2) ++tally->deep;
                if (result) ++tally->accepted;
            }
        }
    }
}

TEST(ZorDolWindows, TheSearchsEvaluationDecidesAndScoresAsTheCascadeRunner) {
    testing::internal::CaptureStdout();
    ZORdol* dol = zorDolCreate(nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(dol, nullptr);
    Tally tally;
    const std::string dir = std::string(BV_TEST_FACES_DIR);
    for (const char* file : {"/portraits/A000014.jpg", "/portraits/A000210.jpg", "/portraits/A000364.jpg",
                             "/shape/006_03.jpg", "/shape/008f.jpg", "/negatives/opencv-doc__board.jpg",
                             "/negatives/opencv-doc__butterfly.jpg", "/negatives/opencv-doc__text_defocus.jpg"}) {
        cv::Mat photo = cv::imread(dir + file, cv::IMREAD_GRAYSCALE);
        ASSERT_FALSE(photo.empty()) << file;
        ZORarr* grey = zorMakeArr(photo.cols, photo.rows, ZOR_C1B8);
        for (int y = 0; y < photo.rows; ++y)
            std::memcpy(grey->data + size_t(y) * size_t(grey->stride), photo.ptr(y), size_t(photo.cols));
        CompareOnPicture(dol, grey, file, &tally);
        zorFreeArr(&grey);
    }
    // Drawn pictures: smooth shapes with noise, a flat field with one bright square (flat windows
    // beside sharp ones), and a black and white checkerboard (the largest sums a window can take).
    const int w = 173, h = 131;
    for (int kind = 0; kind < 3; ++kind) {
        ZORarr* grey = zorMakeArr(w, h, ZOR_C1B8);
        std::mt19937 gen(11 + kind);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int v = 0;
                if (kind == 0) v = int(128 + 60 * std::sin(x / 7.0) * std::cos(y / 5.0)) + int(gen() % 23) - 11;
                if (kind == 1) v = (x > 60 && x < 90 && y > 40 && y < 70) ? 250 : 90;
                if (kind == 2) v = ((x / 3 + y / 3) % 2) ? 255 : 0;
                grey->data[size_t(y) * size_t(grey->stride) + size_t(x)] = uint8_t(std::clamp(v, 0, 255));
            }
        CompareOnPicture(dol, grey, "drawn " + std::to_string(kind), &tally);
        zorFreeArr(&grey);
    }
    EXPECT_GT(tally.windows, 10000);
    EXPECT_GT(tally.flat, 100);
    EXPECT_GT(tally.deep, 1000);
    EXPECT_GT(tally.accepted, 10);
    testing::internal::CaptureStdout();
    zorDolRelease(&dol);
    testing::internal::GetCapturedStdout();
}

// A one-classifier cascade whose row is `low` up to bin k and `high` from there on.
ZORnestcas* OneStep(float min, float max, int32_t bins, int32_t k, float low, float high) {
    const int32_t counts[1] = {1};
    const float thresholds[1] = {0};
    ZORnestcas* c = zorMakeNestCas(20, bins, 1, counts, thresholds);
    c->min[0] = min;
    c->max[0] = max;
    c->scale[0] = float(bins) / (max - min);
    for (int32_t b = 0; b < bins; ++b) c->table[b] = b < k ? low : high;
    return c;
}

TEST(ZorNestCasStep, ThresholdsSplitTheBinsAsBinningDoes) {
    struct Case {
        float min, max;
        int32_t bins, k;
    };
    const Case cases[] = {
        {-1, 1, 48, 1},          {4.110536f, 15.51497f, 48, 1}, {-96.20393f, 3.5f, 48, 24}, {0.1f, 0.3f, 48, 47},
        {-1e-6f, 1e-6f, 48, 17}, {-3e30f, 3e30f, 48, 30},       {1000, 1000.001f, 7, 3},     {-5, -4, 2, 1},
    };
    for (const Case& t : cases) {
        ZORnestcas* c = OneStep(t.min, t.max, t.bins, t.k, 0.25f, -0.5f);
        float threshold = 0, values[2] = {0, 0};
        ASSERT_TRUE(zor::NestCasStep(c, 0, &threshold, &values[0], &values[1])) << t.min << " " << t.max;
        EXPECT_EQ(values[0], 0.25f);
        EXPECT_EQ(values[1], -0.5f);
        auto binned = [&](float v) { return c->table[zor::Bin(v, c->min[0], c->max[0], c->scale[0], c->bins)]; };
        // The floats either side of the threshold, and values spread over and past the range.
        std::vector<float> probes;
        float up = threshold, down = threshold;
        for (int n = 0; n < 64; ++n) {
            probes.push_back(up);
            probes.push_back(down);
            up = std::nextafter(up, INFINITY);
            down = std::nextafter(down, -INFINITY);
        }
        const float span = t.max - t.min;
        for (int n = -100; n <= 200; ++n) probes.push_back(t.min + span * float(n) / 100);
        for (float v : {-INFINITY, INFINITY, 0.0f, -0.0f, t.min, t.max}) probes.push_back(v);
        for (float v : probes) EXPECT_EQ(values[v >= threshold ? 1 : 0], binned(v)) << t.min << " " << t.max << " at " << v;
        EXPECT_NE(binned(std::nextafter(threshold, -INFINITY)), binned(threshold)) << "the threshold is the least such float";
        zorFreeNestCas(&c);
    }
}

TEST(ZorNestCasStep, RowsOfMoreValuesAndUnorderedBinsAreBinned) {
    float threshold = 0, low = 0, high = 0;
    ZORnestcas* c = OneStep(-1, 1, 8, 3, 1, 2);
    c->table[6] = 3;  // a second step
    EXPECT_FALSE(zor::NestCasStep(c, 0, &threshold, &low, &high));
    c->table[6] = 2;
    c->table[1] = -0.0f;  // 0 and -0 are different values: -0 added to a score of 0 keeps its sign
    c->table[0] = 0.0f;
    c->table[2] = 0.0f;
    EXPECT_FALSE(zor::NestCasStep(c, 0, &threshold, &low, &high));
    for (int32_t b = 0; b < 8; ++b) c->table[b] = 0.75f;  // one value: no step at all
    ASSERT_TRUE(zor::NestCasStep(c, 0, &threshold, &low, &high));
    EXPECT_EQ(low, 0.75f);
    EXPECT_EQ(high, 0.75f);
    c->scale[0] = -4;  // bins that fall as the value grows
    EXPECT_FALSE(zor::NestCasStep(c, 0, &threshold, &low, &high));
    zorFreeNestCas(&c);
}

TEST(ZorNestCasStep, WindowSumsFitThirtyTwoBitsOnlyForWindowsSmallEnough) {
    testing::internal::CaptureStdout();
    ZORdol* dol = zorDolCreate(nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(dol, nullptr);
    EXPECT_TRUE(zor::NestCasFitsInt32(dol->base));
    // A 180-pixel window's box (162 pixels a side) still fits; a 240-pixel window's (216) does
    // not: 216^2 * 255^2 passes 2^31.
    zorNestCasScaleUp(dol->base, dol->work, 9.0f);
    EXPECT_TRUE(zor::NestCasFitsInt32(dol->work));
    zorNestCasScaleUp(dol->base, dol->work, 12.0f);
    EXPECT_FALSE(zor::NestCasFitsInt32(dol->work));
    testing::internal::CaptureStdout();
    zorDolRelease(&dol);
    testing::internal::GetCapturedStdout();
}

// 32-bit integral images of pictures past 2^32 / 255 pixels wrap; only corner differences are read,
// and those do not change when every element is moved by the same amount, wrapping or not.
TEST(ZorNestCasStep, WrappedIntegralsGiveTheSameWindows) {
    testing::internal::CaptureStdout();
    ZORdol* dol = zorDolCreate(nullptr);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(dol, nullptr);
    const int w = 90, h = 40;
    ZORarr* grey = zorMakeArr(w, h, ZOR_C1B8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            grey->data[size_t(y) * size_t(grey->stride) + size_t(x)] = uint8_t(128 + 100 * std::sin(x / 4.0 + y / 9.0));
    Arrays a(grey, w, h);
    ZORarr* in = zorMakeArr(w + 1, h + 1, ZOR_C1I32);
    ZORarr* sq = zorMakeArr(w + 1, h + 1, ZOR_C1I32);
    for (int y = 0; y <= h; ++y)
        for (int x = 0; x <= w; ++x) {
            const size_t at = size_t(y) * size_t(in->stride) / 4 + size_t(x);
            reinterpret_cast<uint32_t*>(in->data)[at] = reinterpret_cast<const uint32_t*>(a.in32->data)[at] + 0xFFFFF000u;
            reinterpret_cast<uint32_t*>(sq->data)[at] = reinterpret_cast<const uint32_t*>(a.sq32->data)[at] + 0x80000123u;
        }
    std::vector<zor::NestCasOffsets::Classifier> storage(size_t(dol->base->total));
    zor::NestCasOffsets o{};
    o.classifiers = storage.data();
    zor::PrepareNestCasOffsets(&o, dol->base, size_t(in->stride) / 4);
    const int32_t across = w - dol->base->window + 1;
    std::vector<zor::NestCasFirst> rows(static_cast<size_t>(across));
    for (int32_t y = 0; y + dol->base->window <= h; ++y) {
        zor::RunNestCasFirstLayer(&o, in, sq, 0, y, 1, across, rows.data());
        for (int32_t x = 0; x < across; ++x) {
            float score = 0, expectedScore = 0;
            int32_t depth = 0, expectedDepth = 0;
            const int32_t result = zor::RunNestCasOffsetsAfter(&o, in, sq, x, y, rows[size_t(x)], &score, &depth, nullptr);
            const int32_t expected = zorRunNestCas(dol->base, a.in64, a.sq64, x, y, &expectedScore, nullptr, &expectedDepth);
            ASSERT_EQ(result, expected) << x << "," << y;
            ASSERT_EQ(depth, expectedDepth) << x << "," << y;
            ASSERT_EQ(score, expectedScore) << x << "," << y;
        }
    }
    zorFreeArr(&in);
    zorFreeArr(&sq);
    zorFreeArr(&grey);
    testing::internal::CaptureStdout();
    zorDolRelease(&dol);
    testing::internal::GetCapturedStdout();
}

}  // namespace
