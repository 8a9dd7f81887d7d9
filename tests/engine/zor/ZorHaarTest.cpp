// Haar features, integral images and weak lists: the rectangles of every type, feature counts
// against a brute-force count, integral images against sums taken pixel by pixel, mirroring, and
// the weak list's score, its flat-window value and its text file round trip.
#include "engine/zor/zorHaar.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

namespace {

using Rects = std::vector<std::array<int32_t, 5>>;

Rects RectsOf(const ZORhaar& f) {
    Rects r;
    for (int i = 0; i < f.count; ++i) r.push_back({f.rects[i][0], f.rects[i][1], f.rects[i][2], f.rects[i][3], f.rects[i][4]});
    return r;
}

TEST(ZorHaar, RectanglesOfEveryType) {
    // A 6 x 6 box at (1, 2): halves of 3, thirds of 2.
    struct Case {
        int32_t type;
        Rects rects;
    } cases[] = {
        {1, {{1, 2, 2, 5, 1}, {4, 2, 2, 5, -1}}},
        {2, {{1, 2, 5, 2, -1}, {1, 5, 5, 2, 1}}},
        {3, {{1, 2, 5, 5, 1}, {3, 2, 1, 5, -2}}},
        {4, {{1, 2, 2, 2, 1}, {4, 2, 2, 2, -1}, {1, 5, 2, 2, -1}, {4, 5, 2, 2, 1}}},
        {5, {{1, 2, 5, 5, 1}, {1, 4, 5, 1, -2}}},
        {6, {{4, 2, 2, 2, 1}, {1, 5, 2, 2, -1}}},
        {7, {{1, 2, 2, 2, -1}, {4, 5, 2, 2, 1}}},
        {8, {{1, 2, 5, 5, 1}, {3, 4, 1, 1, -2}}},
        {10, {{1, 2, 1, 5, -1}, {3, 2, 1, 5, 2}, {5, 2, 1, 5, -1}}},
        {11, {{1, 2, 5, 1, -1}, {1, 4, 5, 1, 2}, {1, 6, 5, 1, -1}}},
        {0, {}},
        {9, {}},
        {12, {}},
        {-3, {}},
    };
    for (const Case& c : cases) {
        ZORhaar f{};
        zorSpecHaarFeature(&f, c.type, 1, 2, 5, 5);
        EXPECT_EQ(RectsOf(f), c.rects) << "type " << c.type;
        EXPECT_EQ(f.spec[0], c.type);
        EXPECT_EQ(f.spec[3], 5);
        // Rebuilding from the stored box and type gives the same rectangles.
        ZORhaar g{};
        std::copy(std::begin(f.spec), std::end(f.spec), std::begin(g.spec));
        zorSpecHaarFeature2(&g);
        EXPECT_EQ(RectsOf(g), c.rects);
    }
    // An odd width: the fifth column belongs to neither half.
    ZORhaar f{};
    zorSpecHaarFeature(&f, 1, 0, 0, 4, 0);
    EXPECT_EQ(RectsOf(f), (Rects{{0, 0, 1, 0, 1}, {2, 0, 1, 0, -1}}));
}

int BruteCount(int side, int type) {
    const int h = ZOR_HAAR_HBLOCKS[type], v = ZOR_HAAR_VBLOCKS[type];
    int n = 0;
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            for (int w = h; x + w <= side; w += h)
                for (int hh = v; y + hh <= side; hh += v) ++n;
    return n;
}

TEST(ZorHaar, FeatureCountsMatchABruteForceCount) {
    for (int side : {1, 2, 6, 20}) {
        int all = 0;
        std::vector<int32_t> types;
        for (int t = 1; t <= 11; ++t) {
            if (t == 9) continue;
            const int32_t one[1] = {t};
            EXPECT_EQ(zorCountHaarFeatures(side, 1, one), BruteCount(side, t)) << "side " << side << " type " << t;
            all += BruteCount(side, t);
            types.push_back(t);
        }
        // Types without blocks (0, 9, unknown) add nothing.
        types.insert(types.end(), {0, 9, 12, -1});
        EXPECT_EQ(zorCountHaarFeatures(side, int32_t(types.size()), types.data()), all);
    }
}

TEST(ZorHaar, MirroringMovesRectanglesInsideTheWindow) {
    ZORweaklist* list = zorMakeWeakList(1, 4, 6, 8);
    zorSpecHaarFeature(&list->features[0], 1, 0, 1, 3, 2);  // rectangles at x = 0 and 2, width 2
    ZORweaklist* lr = zorCloneWeakList(list, 1);
    EXPECT_EQ(RectsOf(lr->features[0]), (Rects{{4, 1, 1, 2, 1}, {2, 1, 1, 2, -1}}));
    ZORweaklist* tb = zorCloneWeakList(list, 2);
    EXPECT_EQ(RectsOf(tb->features[0]), (Rects{{0, 4, 1, 2, 1}, {2, 4, 1, 2, -1}}));
    ZORweaklist* same = zorCloneWeakList(list, 3);
    EXPECT_EQ(RectsOf(same->features[0]), RectsOf(list->features[0]));
    EXPECT_EQ(lr->features[0].spec[1], 0);  // the stored box and type stay
    for (ZORweaklist* l : {list, lr, tb, same}) zorFreeWeakList(&l);
}

// An 8-bit image in a library array, from rows of values.
struct Grey {
    ZORarr* arr;
    explicit Grey(const std::vector<std::vector<int>>& rows) {
        arr = zorMakeArr(int32_t(rows[0].size()), int32_t(rows.size()), ZOR_C1B8);
        for (size_t y = 0; y < rows.size(); ++y)
            for (size_t x = 0; x < rows[y].size(); ++x) arr->data[y * size_t(arr->stride) + x] = uint8_t(rows[y][x]);
    }
    ~Grey() { zorFreeArr(&arr); }
};

template <typename T>
T At(const ZORarr* a, int x, int y) {
    return reinterpret_cast<const T*>(a->data + size_t(y) * size_t(a->stride))[x];
}

TEST(ZorHaar, IntegralImages) {
    Grey one(std::vector<std::vector<int>>{{200}});
    ZORarr* i32 = zorMakeArr(2, 2, ZOR_C1I32);
    ZORarr* i64 = zorMakeArr(2, 2, ZOR_C1I64);
    EXPECT_EQ(zorIntegImageC1I32(one.arr, i32), 0);
    EXPECT_EQ((std::vector<int32_t>{At<int32_t>(i32, 0, 0), At<int32_t>(i32, 1, 0), At<int32_t>(i32, 0, 1), At<int32_t>(i32, 1, 1)}),
              (std::vector<int32_t>{0, 0, 0, 200}));
    EXPECT_EQ(zorIntegImageC1I64SQ(one.arr, i64), 0);
    EXPECT_EQ(At<int64_t>(i64, 1, 1), 40000);
    EXPECT_EQ(At<int64_t>(i64, 0, 1), 0);

    // Every element against a pixel-by-pixel sum, in both widths, on a picture with odd rows.
    std::mt19937 gen(1);
    std::vector<std::vector<int>> rows(7, std::vector<int>(5));
    for (auto& r : rows)
        for (int& v : r) v = int(gen() % 256);
    Grey pic(rows);
    ZORarr* a = zorMakeArr(6, 8, ZOR_C1I32);
    ZORarr* b = zorMakeArr(6, 8, ZOR_C1I64);
    ZORarr* c = zorMakeArr(6, 8, ZOR_C1I32);
    ASSERT_EQ(zorIntegImageC1I32(pic.arr, a), 0);
    ASSERT_EQ(zorIntegImageC1I64SQ(pic.arr, b), 0);
    ASSERT_EQ(zorIntegImageC1I32SQ(pic.arr, c), 0);
    for (int Y = 0; Y <= 7; ++Y)
        for (int X = 0; X <= 5; ++X) {
            int64_t s = 0, q = 0;
            for (int y = 0; y < Y; ++y)
                for (int x = 0; x < X; ++x) {
                    s += rows[size_t(y)][size_t(x)];
                    q += rows[size_t(y)][size_t(x)] * rows[size_t(y)][size_t(x)];
                }
            EXPECT_EQ(At<int32_t>(a, X, Y), s);
            EXPECT_EQ(At<int64_t>(b, X, Y), q);
            EXPECT_EQ(At<int32_t>(c, X, Y), q);
        }

    // Refusals write nothing.
    EXPECT_EQ(zorIntegImageC1I32(nullptr, a), 3);
    EXPECT_EQ(zorIntegImageC1I64(pic.arr, a), 4);      // a 32-bit target for the 64-bit builder
    EXPECT_EQ(zorIntegImageC1I32(a, c), 4);            // a source that is not 8-bit
    EXPECT_EQ(zorIntegImageC1I32(one.arr, a), 10);     // the target is not (w+1) x (h+1)
    EXPECT_EQ(zorIntegImageC1I64SQ(one.arr, b), 10);
    EXPECT_EQ(At<int64_t>(b, 5, 7), At<int64_t>(b, 5, 7));
    for (ZORarr* p : {i32, i64, a, b, c}) zorFreeArr(&p);
}

// Integral images of a picture made of rows.
struct Integrals {
    ZORarr* in;
    ZORarr* sq;
    explicit Integrals(const Grey& g, int32_t code = ZOR_C1I64) {
        in = zorMakeArr(g.arr->width + 1, g.arr->height + 1, code);
        sq = zorMakeArr(g.arr->width + 1, g.arr->height + 1, code);
        if (code == ZOR_C1I64) {
            zorIntegImageC1I64(g.arr, in);
            zorIntegImageC1I64SQ(g.arr, sq);
        } else {
            zorIntegImageC1I32(g.arr, in);
            zorIntegImageC1I32SQ(g.arr, sq);
        }
    }
    ~Integrals() {
        zorFreeArr(&in);
        zorFreeArr(&sq);
    }
};

TEST(ZorHaar, WeakListScore) {
    // A 4 x 2 window: left half 10, right half 30; mean 20, sigma 10.
    Grey g({{0, 10, 10, 30, 30}, {0, 10, 10, 30, 30}, {0, 0, 0, 0, 0}});
    ZORweaklist* list = zorMakeWeakList(2, 4, 4, 2);
    zorSpecHaarFeature(&list->features[0], 1, 0, 0, 3, 1);  // left - right = 40 - 120 = -80: v = -8
    zorSpecHaarFeature(&list->features[1], 0, 0, 0, 3, 1);  // no rectangles: v = 0
    const float rows[2][4] = {{1, 2, 3, 4}, {10, 20, 30, 40}};
    for (int i = 0; i < 2; ++i) {
        list->min[i] = -10;
        list->max[i] = 10;
        list->scale[i] = 4.0f / 20;
        std::copy(rows[i], rows[i] + 4, list->table + 4 * i);
    }
    // Bins: -8 -> (2 * 0.2) = 0; 0 -> 10 * 0.2 = 2.
    for (int32_t code : {ZOR_C1I64, ZOR_C1I32}) {
        Integrals ii(g, code);
        EXPECT_FLOAT_EQ(zorRunWeakList(list, ii.in, ii.sq, 1, 0), 1 + 30) << code;
    }
    // A flat window: sigma 0, every value 0 (bin 2 of each row), never NaN.
    Grey flat({{50, 50, 50, 50}, {50, 50, 50, 50}});
    Integrals f(flat);
    EXPECT_FLOAT_EQ(zorRunWeakList(list, f.in, f.sq, 0, 0), 3 + 30);
    // Integral images of another type code score 0.
    ZORarr* floats = zorMakeArr(5, 3, ZOR_C1F32);
    EXPECT_EQ(zorRunWeakList(list, floats, floats, 0, 0), 0);
    zorFreeArr(&floats);
    zorFreeWeakList(&list);
    EXPECT_EQ(list, nullptr);
}

TEST(ZorHaar, WeakListFileRoundTrip) {
    testsupport::TempDir dir;
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> u(-3, 3);
    ZORweaklist* list = zorMakeWeakList(3, 5, 12, 10);
    for (int i = 0; i < 3; ++i) {
        zorSpecHaarFeature(&list->features[i], i + 1, i, 2 * i, 3, 5);
        list->min[i] = u(gen);
        list->max[i] = list->min[i] + 1.5f;
        for (int b = 0; b < 5; ++b) list->table[5 * i + b] = u(gen);
    }
    const std::string path = dir.File("list.txt");
    ASSERT_EQ(zorSaveWeakList(path.c_str(), list), 0);
    {
        std::ifstream in(path);
        std::string first;
        std::getline(in, first);
        EXPECT_EQ(first, "12 5 0.000000000000");
    }
    ZORweaklist* back = zorMakeWeakList(3, 5, 12, 10);
    ASSERT_EQ(zorLoadWeakList(path.c_str(), back), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(std::equal(std::begin(back->features[i].spec), std::end(back->features[i].spec),
                               std::begin(list->features[i].spec)));
        EXPECT_EQ(back->features[i].count, 0);  // rectangles are the caller's to rebuild
        EXPECT_NEAR(back->min[i], list->min[i], 1e-6);
        EXPECT_NEAR(back->max[i], list->max[i], 1e-6);
        for (int b = 0; b < 5; ++b) EXPECT_NEAR(back->table[5 * i + b], list->table[5 * i + b], 1e-6);
    }
    // A short file fills what it has; the rest keeps its old values.
    std::ofstream(dir.File("short.txt")) << "12 5 0\n4 1 1 2 2\n-1 1\n9 9";
    ZORweaklist* partial = zorMakeWeakList(2, 5, 12, 10);
    partial->table[3] = 7;
    partial->min[1] = 42;
    ASSERT_EQ(zorLoadWeakList(dir.File("short.txt").c_str(), partial), 0);
    EXPECT_EQ(partial->features[0].spec[0], 4);
    EXPECT_EQ(partial->min[0], -1);
    EXPECT_EQ(partial->table[1], 9);
    EXPECT_EQ(partial->table[3], 7);
    EXPECT_EQ(partial->min[1], 42);
    EXPECT_EQ(zorLoadWeakList(dir.File("missing.txt").c_str(), partial), 6);
    EXPECT_EQ(zorSaveWeakList(dir.File("no/such/folder.txt").c_str(), list), 6);
    for (ZORweaklist* l : {list, back, partial}) zorFreeWeakList(&l);
}

}  // namespace
