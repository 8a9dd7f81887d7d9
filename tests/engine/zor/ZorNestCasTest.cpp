// The nested cascade: a hand-built two-layer cascade's depth, score and margin, the thresholds that
// reject at each layer, the nested classifier alone, flat and low-contrast windows, and scaling.
#include "engine/zor/zorHaar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A 6 x 6 picture, left half 0 and right half 100, with its integral images. Its normalisation box
// (1, 1)-(4, 4) has area 16, sum 800 and squares 80000: sqrt(16 * 80000 - 800^2) = 800.
struct Picture {
    ZORarr* grey;
    ZORarr* in;
    ZORarr* sq;
    explicit Picture(int left = 0, int right = 100) {
        grey = zorMakeArr(6, 6, ZOR_C1B8);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) grey->data[y * grey->stride + x] = uint8_t(x < 3 ? left : right);
        in = zorMakeArr(7, 7, ZOR_C1I64);
        sq = zorMakeArr(7, 7, ZOR_C1I64);
        zorIntegImageC1I64(grey, in);
        zorIntegImageC1I64SQ(grey, sq);
    }
    ~Picture() {
        zorFreeArr(&grey);
        zorFreeArr(&in);
        zorFreeArr(&sq);
    }
};

void Set(ZORnestcas* c, int i, int type, float min, float max, std::vector<float> row) {
    zorSpecHaarFeature(&c->features[i], type, 0, 0, 5, 5);
    c->min[i] = min;
    c->max[i] = max;
    c->scale[i] = float(c->bins) / (max - min);
    std::copy(row.begin(), row.end(), c->table + i * c->bins);
}

// Layer 0: an edge feature (left - right = -1800, v = -1800 * 1024/800 = -2304: bin 0 of
// [-3000, 3000] in 4 bins) and a feature without rectangles (v = 0: bin 2); layer 1: the nested
// classifier on layer 0's score 0.75 (bin 3 of [0, 1]) and a top-bottom edge (0: bin 2 of [-1, 1]).
ZORnestcas* TwoLayers(float t0, float t1) {
    const int32_t counts[2] = {2, 2};
    const float thresholds[2] = {t0, t1};
    ZORnestcas* c = zorMakeNestCas(6, 4, 2, counts, thresholds);
    Set(c, 0, 1, -3000, 3000, {0.5f, 1, 2, 3});
    Set(c, 1, 0, -3000, 3000, {0, 0, 0.25f, 0});
    Set(c, 2, 0, 0, 1, {0, 0, 0, 10});
    Set(c, 3, 2, -1, 1, {0, 0, -2, 0});
    return c;
}

struct Outcome {
    int32_t result;
    float score, margin;
    int32_t depth;
};

Outcome RunOn(const ZORnestcas* c, const Picture& p) {
    Outcome r{};
    r.result = zorRunNestCas(c, p.in, p.sq, 0, 0, &r.score, &r.margin, &r.depth);
    return r;
}

TEST(ZorNestCas, HandBuiltCascadeDepthScoreAndMargin) {
    Picture p;
    struct Case {
        float t0, t1;
        int32_t result, depth;
        float score, margin;
    } cases[] = {
        {0.5f, 7, 1, 2, 8, 1},         // passes both layers: 10 - 2 = 8, margin 8 - 7
        {0.75f, 8, 1, 2, 8, 0},        // a threshold equal to the score passes
        {0.5f, 9, 0, 1, 8, 0},         // rejected by layer 1 with that layer's score
        {1, 7, 0, 0, 0.75f, 0},        // rejected by layer 0 with layer 0's score
        {1e9f, -1e9f, 0, 0, 0.75f, 0}, // a first threshold above every score rejects everything at 0
    };
    for (const Case& k : cases) {
        ZORnestcas* c = TwoLayers(k.t0, k.t1);
        Outcome r = RunOn(c, p);
        EXPECT_EQ(r.result, k.result) << k.t0 << " " << k.t1;
        EXPECT_EQ(r.depth, k.depth) << k.t0 << " " << k.t1;
        EXPECT_FLOAT_EQ(r.score, k.score) << k.t0 << " " << k.t1;
        EXPECT_FLOAT_EQ(r.margin, k.margin) << k.t0 << " " << k.t1;
        zorFreeNestCas(&c);
    }
    // Null outputs are allowed.
    ZORnestcas* c = TwoLayers(0.5f, 7);
    EXPECT_EQ(zorRunNestCas(c, p.in, p.sq, 0, 0, nullptr, nullptr, nullptr), 1);
    // 32-bit integral images give the same; other type codes reject at depth 0.
    ZORarr* in32 = zorMakeArr(7, 7, ZOR_C1I32);
    ZORarr* sq32 = zorMakeArr(7, 7, ZOR_C1I32);
    zorIntegImageC1I32(p.grey, in32);
    zorIntegImageC1I32SQ(p.grey, sq32);
    float score = 0, margin = -1;
    int32_t depth = -1;
    EXPECT_EQ(zorRunNestCas(c, in32, sq32, 0, 0, &score, &margin, &depth), 1);
    EXPECT_FLOAT_EQ(score, 8);
    EXPECT_EQ(zorRunNestCas(c, in32, p.sq, 0, 0, &score, &margin, &depth), 0);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(score, 0);
    zorFreeArr(&in32);
    zorFreeArr(&sq32);
    zorFreeNestCas(&c);
}

TEST(ZorNestCas, OneLayerAndANestedClassifierAlone) {
    Picture p;
    const int32_t one[1] = {2};
    const float t[1] = {0.75f};
    ZORnestcas* single = zorMakeNestCas(6, 4, 1, one, t);
    Set(single, 0, 1, -3000, 3000, {0.5f, 1, 2, 3});
    Set(single, 1, 0, -3000, 3000, {0, 0, 0.25f, 0});
    Outcome r = RunOn(single, p);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.depth, 1);
    EXPECT_FLOAT_EQ(r.margin, 0);
    single->thresholds[0] = 0.5f;
    EXPECT_FLOAT_EQ(RunOn(single, p).margin, 0.25f);
    zorFreeNestCas(&single);

    // counts[1] = 1: layer 1's score is the nested classifier's entry alone.
    const int32_t counts[2] = {2, 1};
    const float thresholds[2] = {0, 5};
    ZORnestcas* nested = zorMakeNestCas(6, 4, 2, counts, thresholds);
    Set(nested, 0, 1, -3000, 3000, {0.5f, 1, 2, 3});
    Set(nested, 1, 0, -3000, 3000, {0, 0, 0.25f, 0});
    Set(nested, 2, 0, 0, 1, {0, 0, 0, 6});
    r = RunOn(nested, p);
    EXPECT_EQ(r.depth, 2);
    EXPECT_FLOAT_EQ(r.score, 6);
    EXPECT_FLOAT_EQ(r.margin, 1);
    zorFreeNestCas(&nested);
}

TEST(ZorNestCas, FlatAndLowContrastWindowsAreRejectedAtDepthZero) {
    ZORnestcas* c = TwoLayers(-1e9f, -1e9f);
    // Constant brightness: no spread, no value is worked out (never 0 * infinity).
    Picture flat(90, 90);
    Outcome r = RunOn(c, flat);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.depth, 0);
    EXPECT_EQ(r.score, 0);
    // Halves of 0 and 20 have a standard deviation of 10 in the box: too flat; 0 and 22 is not.
    Picture ten(0, 20), eleven(0, 22);
    EXPECT_EQ(RunOn(c, ten).depth, 0);
    EXPECT_EQ(RunOn(c, eleven).result, 1);
    zorFreeNestCas(&c);
}

TEST(ZorNestCas, ScaleUp) {
    const int32_t counts[2] = {1, 1};
    const float thresholds[2] = {0, 0};
    ZORnestcas* base = zorMakeNestCas(20, 48, 2, counts, thresholds);
    zorSpecHaarFeature(&base->features[0], 4, 2, 3, 7, 5);  // quarters of 4 x 3
    ZORnestcas* work = zorNestCasClone(base);
    ASSERT_NE(work, nullptr);

    zorNestCasScaleUp(base, work, 1);
    EXPECT_EQ(work->window, 20);
    EXPECT_EQ(work->norm, 1);
    EXPECT_EQ(0, std::memcmp(work->features, base->features, sizeof(ZORhaar) * 2));
    EXPECT_EQ(work->box[0], 1);
    EXPECT_EQ(work->box[2], 17);

    zorNestCasScaleUp(base, work, 3.2f);
    EXPECT_EQ(work->window, 64);
    EXPECT_FLOAT_EQ(work->norm, 1 / (3.2f * 3.2f));
    // (2, 3, 3, 2) -> x 6, y 9, width (int)(4 * 3.2) = 12, height (int)(3 * 3.2) = 9.
    const int32_t* r = work->features[0].rects[0];
    EXPECT_EQ((std::vector<int32_t>{r[0], r[1], r[2], r[3], r[4]}), (std::vector<int32_t>{6, 9, 11, 8, 1}));
    EXPECT_EQ((std::vector<int32_t>{work->box[0], work->box[1], work->box[2], work->box[3]}),
              (std::vector<int32_t>{3, 3, 56, 56}));
    EXPECT_EQ(work->features[0].spec[3], 7);  // the stored box and type stay

    // Different layer counts or totals, or a factor that is not positive, change nothing.
    const int32_t three[3] = {1, 1, 1};
    const float t3[3] = {0, 0, 0};
    ZORnestcas* other = zorMakeNestCas(20, 48, 3, three, t3);
    zorNestCasScaleUp(base, other, 2);
    EXPECT_EQ(other->window, 20);
    zorNestCasScaleUp(base, work, -1);
    zorNestCasScaleUp(base, work, NAN);
    EXPECT_EQ(work->window, 64);

    // Whatever the factor, every rectangle stays inside the scaled window.
    for (float s = 1; s < 40; s += 0.37f) {
        zorNestCasScaleUp(base, work, s);
        for (int i = 0; i < work->features[0].count; ++i) {
            const int32_t* q = work->features[0].rects[i];
            EXPECT_LE(q[0] + q[2] + 1, work->window) << s;
            EXPECT_LE(q[1] + q[3] + 1, work->window) << s;
        }
    }
    EXPECT_EQ(zorMakeNestCas(20, 48, 0, counts, thresholds), nullptr);
    const int32_t zero[2] = {1, 0};
    EXPECT_EQ(zorMakeNestCas(20, 48, 2, zero, thresholds), nullptr);
    for (ZORnestcas* p : {base, work, other}) zorFreeNestCas(&p);
}

}  // namespace
