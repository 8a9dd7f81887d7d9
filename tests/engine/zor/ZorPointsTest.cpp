// Points and shapes: a known similarity recovered by both fits, placing and mapping back, the affine
// fit, held-point reconstruction, Procrustes alignment, the reference shape and the point helpers.
#include "engine/zor/zorPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using Pts = std::vector<ZORpointf>;

Pts Place(const Pts& in, const float* s) {
    Pts out(in.size());
    zorAffinePointsBack(int32_t(in.size()), in.data(), out.data(), s);
    return out;
}

Pts Sample(int n, std::mt19937& gen) {
    std::uniform_real_distribution<float> d(-50, 50);
    Pts p(static_cast<size_t>(n));
    for (auto& q : p) q = ZORpointf{d(gen), d(gen)};
    return p;
}

TEST(ZorPoints, KnownSimilarityIsRecovered) {
    std::mt19937 gen(1);
    Pts model = Sample(12, gen);
    const float truth[4] = {1.3f * std::cos(0.4f), 1.3f * std::sin(0.4f), 17.5f, -4.25f};
    Pts target = Place(model, truth);
    float byMatrix[4], closed[4];
    zorGetAffMat(target.data(), model.data(), nullptr, nullptr, byMatrix, 0, 11);
    zorGetAffine4Param(target.data(), model.data(), nullptr, nullptr, closed, 0, 11);
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(byMatrix[k], truth[k], 1e-3) << k;
        EXPECT_NEAR(closed[k], truth[k], 1e-3) << k;
    }
    // Mapping back undoes placing.
    Pts back(model.size());
    zorAffinePointsForword(12, target.data(), back.data(), truth);
    for (size_t i = 0; i < model.size(); ++i) {
        EXPECT_NEAR(back[i].x, model[i].x, 1e-3);
        EXPECT_NEAR(back[i].y, model[i].y, 1e-3);
    }
    // A zero similarity maps back with factor 1 instead of dividing by zero.
    const float zero[4] = {0, 0, 1, 2};
    ZORpointf p{5, 7}, q;
    zorAffinePointsForword(1, &p, &q, zero);
    EXPECT_EQ(q.x, 0);
    EXPECT_EQ(q.y, 0);
    // Flags leave points out: a wild point that is not flagged does not disturb the fit.
    Pts noisy = target;
    noisy[3] = ZORpointf{1000, -1000};
    std::vector<int32_t> flags(12, 1);
    flags[3] = 0;
    zorGetAffMat(noisy.data(), model.data(), nullptr, flags.data(), byMatrix, 0, 11);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(byMatrix[k], truth[k], 1e-3) << k;
    // The closed form of a degenerate set is all zeros.
    Pts same(4, ZORpointf{3, 3});
    zorGetAffine4Param(same.data(), same.data(), nullptr, nullptr, closed, 0, 3);
    for (float v : closed) EXPECT_EQ(v, 0);
    // A set of identical points solves without error.
    zorGetAffMat(same.data(), same.data(), nullptr, nullptr, byMatrix, 0, 3);
    for (float v : byMatrix) EXPECT_TRUE(std::isfinite(v));
}

TEST(ZorPoints, AffineFitAndHeldPointReconstruction) {
    std::mt19937 gen(2);
    Pts src = Sample(9, gen);
    const float truth[6] = {1.1f, -0.2f, 0.3f, 0.9f, 5, -7};
    Pts dst(9);
    zorAffinePoints6(9, src.data(), dst.data(), truth);
    float fit[6];
    zorGetAffMat6(9, src.data(), dst.data(), fit);
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(fit[k], truth[k], 1e-3) << k;

    Pts model = Sample(6, gen);
    const float s[4] = {0.8f, 0.3f, 2, 3};
    Pts points = Place(model, s);
    points[5] = ZORpointf{99, 99};  // not held: follows the model
    std::vector<int32_t> held{1, 1, 1, 0, 1, 0};
    zorGetReconPoints(6, points.data(), held.data(), model.data());
    Pts want = Place(model, s);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(points[i].x, want[i].x, 1e-3) << i;
        EXPECT_NEAR(points[i].y, want[i].y, 1e-3) << i;
    }
    // One held point stays where it is.
    Pts one = Place(model, s);
    one[2] = ZORpointf{one[2].x + 4, one[2].y - 3};
    ZORpointf kept = one[2];
    std::vector<int32_t> single{0, 0, 1, 0, 0, 0};
    zorGetReconPoints(6, one.data(), single.data(), model.data());
    EXPECT_NEAR(one[2].x, kept.x, 1e-3);
    EXPECT_NEAR(one[2].y, kept.y, 1e-3);
}

TEST(ZorPoints, ProcrustesAlignsShapesThatDifferBySimilarities) {
    std::mt19937 gen(3);
    Pts base = Sample(8, gen);
    ZORpointfrows* set = zorMakePointfRows(5, 8);
    ASSERT_NE(set, nullptr);
    for (int s = 0; s < 5; ++s) {
        const float sim[4] = {(1 + 0.1f * s) * std::cos(0.2f * s), (1 + 0.1f * s) * std::sin(0.2f * s), 3.0f * s, -2.0f * s};
        Pts placed = Place(base, sim);
        std::copy(placed.begin(), placed.end(), set->data + s * 8);
    }
    // One pass onto a reference: every shape lands on it.
    ZORpointfrows* onto = zorAlignPointsRows2(set, base.data(), nullptr);
    for (int s = 0; s < 5; ++s)
        for (int i = 0; i < 8; ++i) {
            EXPECT_NEAR(onto->data[s * 8 + i].x, base[size_t(i)].x, 1e-2);
            EXPECT_NEAR(onto->data[s * 8 + i].y, base[size_t(i)].y, 1e-2);
        }
    // Iterative alignment: 31, and all shapes equal to each other afterwards.
    ZORpointfrows* out = zorMakePointfRows(5, 8);
    EXPECT_EQ(zorAlignPointsRowsIterly(set, out, nullptr), 31);
    for (int s = 1; s < 5; ++s)
        for (int i = 0; i < 8; ++i) {
            EXPECT_NEAR(out->data[s * 8 + i].x, out->data[i].x, 1e-2);
            EXPECT_NEAR(out->data[s * 8 + i].y, out->data[i].y, 1e-2);
        }
    // Identical shapes come back unchanged.
    ZORpointfrows* same = zorMakePointfRows(3, 8);
    for (int s = 0; s < 3; ++s) std::copy(base.begin(), base.end(), same->data + s * 8);
    ZORpointfrows* sameOut = zorAlignPointsRowsIterly2(same, 1);
    ASSERT_NE(sameOut, nullptr);
    for (int i = 0; i < 24; ++i) {
        EXPECT_NEAR(sameOut->data[i].x, same->data[i].x, 1e-3);
        EXPECT_NEAR(sameOut->data[i].y, same->data[i].y, 1e-3);
    }
    std::vector<float> w(8);
    zorGetPointsWeight(same, w.data());  // no spread at all: finite weights
    for (float x : w) EXPECT_EQ(x, 1.0f);
    zorGetPointsWeight(set, w.data());
    EXPECT_EQ(w[0], 1.0f);
    for (float x : w) EXPECT_TRUE(std::isfinite(x) && x > 0);

    // The reference shape puts the pair means at distance 100 apart horizontally, top-left at 0.
    int32_t first[] = {0}, second[] = {1};
    ZORpointflist* ref = zorGetRefShape(set, 100, 1, first, second);
    ASSERT_NE(ref, nullptr);
    EXPECT_NEAR(zorTwoPointsDst(ref->points[0], ref->points[1]), 100, 1e-2);
    EXPECT_NEAR(ref->points[0].y, ref->points[1].y, 1e-2);
    ZORrectf box = zorGetBoundRect(8, ref->points, nullptr);
    EXPECT_NEAR(box.x, 0, 1e-3);
    EXPECT_NEAR(box.y, 0, 1e-3);
    int32_t bad[] = {8};
    EXPECT_EQ(zorGetRefShape(set, 100, 1, bad, second), nullptr);
    zorFreePointfList(&ref);
    zorFreePointfRows(&sameOut);
    zorFreePointfRows(&same);
    zorFreePointfRows(&out);
    zorFreePointfRows(&onto);
    zorFreePointfRows(&set);
    EXPECT_EQ(set, nullptr);
}

TEST(ZorPoints, Helpers) {
    ZORpointf fs[] = {{-0.5f, 0.7f}, {-1.5f, 2.9f}};
    ZORpoint is[2];
    zorPointfsToPoints(2, fs, is);
    EXPECT_EQ(is[0].x, 0);
    EXPECT_EQ(is[0].y, 0);
    EXPECT_EQ(is[1].x, -1);
    EXPECT_EQ(is[1].y, 2);

    ZORpointf one{3, 4};
    int32_t idx[4] = {-1, -1, -1, -1};
    ZORrectf r = zorGetBoundRect(1, &one, idx);
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.height, 0);
    for (int i : idx) EXPECT_EQ(i, 0);
    ZORpointf ties[] = {{0, 0}, {0, 5}, {2, 5}};
    zorGetBoundRect(3, ties, idx);
    EXPECT_EQ(idx[0], 1);  // min x: the last of the ties
    EXPECT_EQ(idx[3], 2);  // max y

    ZORrectf box{0, 0, 10, 5};
    EXPECT_EQ(zorPntInRect(10, 5, box), 1);
    ZORpointf corner{10, 5};
    EXPECT_EQ(zorIsPointsInRect(1, &corner, box), 0);
    EXPECT_EQ(zorIsPointsInRect(0, nullptr, box), 1);
    EXPECT_EQ(zorRectInterSect(ZORrectf{0, 4, 20, 2}, ZORrectf{9, 0, 2, 20}), 0);  // a cross
    EXPECT_EQ(zorRectInterSect(ZORrectf{0, 0, 5, 5}, ZORrectf{5, 5, 5, 5}), 1);    // touching corners

    ZORpointf square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    EXPECT_EQ(zorPntInPoly(4, square, ZORpointf{2, 2}), 1);
    EXPECT_EQ(zorPntInPoly(4, square, ZORpointf{2, 0}), 1);  // on the lower edge: the span holds its lower end
    EXPECT_EQ(zorPntInPoly(4, square, ZORpointf{2, 4}), 0);  // the upper edge does not count
    EXPECT_EQ(zorPntInPoly(4, square, ZORpointf{0, 0}), 1);  // a vertex at the lower end, left edge crossing
    EXPECT_EQ(zorPntInPoly(4, square, ZORpointf{5, 2}), 0);
    EXPECT_EQ(zorPntInPoly(0, square, ZORpointf{2, 2}), 0);

    ZORrect rects[] = {{0, 0, 2, 2}, {-3, 1, 1, 10}};
    ZORrect all = zorCombineRects(2, rects);
    EXPECT_EQ(all.x, -3);
    EXPECT_EQ(all.y, 0);
    EXPECT_EQ(all.width, 5);
    EXPECT_EQ(all.height, 11);

    ZORpointf sq[] = {{0, 0}, {10, 0}, {10, 4}};
    ZORpointflist list = zorPointfList(3, sq);
    ZORpointflist* fitted = zorPointsSRT2Rect(&list, 100, 10);
    ZORrectf fb = zorGetBoundRect(3, fitted->points, nullptr);
    EXPECT_NEAR(fb.width, 80, 1e-4);
    EXPECT_NEAR(fb.x, 10, 1e-4);
    EXPECT_NEAR(fb.y + fb.height / 2, 50, 1e-4);
    zorFreePointfList(&fitted);

    ZORpoint in[] = {{1, 2}, {3, 4}}, out[2];
    int32_t a[] = {0}, b[] = {1};
    zorMirrorPoints(1, in, out, 10, a, b);
    EXPECT_EQ(out[1].x, 9);
    EXPECT_EQ(out[0].x, 7);
    EXPECT_EQ(zorMakePointList(0), nullptr);
    EXPECT_EQ(zorMakePointfRows(0, 3), nullptr);

    ZORpointf pts[] = {{1, 2}, {3, 4}, {5, 6}};
    float v[6];
    zorPointsToVector(3, pts, v);
    EXPECT_EQ(std::vector<float>(v, v + 6), (std::vector<float>{1, 3, 5, 2, 4, 6}));
    int32_t flags[] = {1, 0, 1};
    ZORpointflist* sub = zorGetPntListWithIdx3(pts, 3, flags);
    ASSERT_EQ(sub->count, 2);
    EXPECT_EQ(sub->points[1].x, 5);
    zorFreePointfList(&sub);
    int32_t none[] = {0, 0, 0};
    EXPECT_EQ(zorGetPntListWithIdx3(pts, 3, none), nullptr);
}

}  // namespace
