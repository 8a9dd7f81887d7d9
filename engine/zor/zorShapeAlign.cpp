// zorShapeAlign: point weights of a training set, one-pass and iterative (generalised Procrustes)
// alignment of shapes, mean shapes and the normalised reference shape.
#include "engine/zor/zorPoints.h"

#include <cmath>
#include <cstring>

namespace {

// Shapes lie back to back, set->points entries each; the index is not checked.
ZORpointf* Shape(const ZORpointfrows* set, int32_t s) { return set->data + size_t(s) * size_t(set->points); }

// Fits the similarity from `from` onto `shape` and writes `shape` mapped back into from's frame.
void MapInto(int32_t n, const ZORpointf* from, const ZORpointf* shape, const float* weights, ZORpointf* out) {
    // The fit is finished before out is written, so out may be shape itself, as the iterative
    // alignment uses it. The last argument of the fit is an inclusive index, hence n - 1.
    float s[4];
    zorGetAffMat(shape, from, weights, nullptr, s, 0, n - 1);
    zorAffinePointsForword(n, shape, out, s);
}

}  // namespace

// out must not lie inside the set, since it is cleared before the shapes are read.
void zorGetMeanPoints3(const ZORpointfrows* shapes, ZORpointf* out) {
    int32_t n = shapes->points;
    for (int32_t i = 0; i < n; ++i) out[i] = ZORpointf{0, 0};
    // An empty set leaves every mean at 0 instead of dividing 0 by 0.
    if (shapes->shapes <= 0) return;
    for (int32_t s = 0; s < shapes->shapes; ++s)
        for (int32_t i = 0; i < n; ++i) {
            out[i].x += Shape(shapes, s)[i].x;
            out[i].y += Shape(shapes, s)[i].y;
        }
    for (int32_t i = 0; i < n; ++i) {
        out[i].x /= float(shapes->shapes);
        out[i].y /= float(shapes->shapes);
    }
}

// A list that is too short is left untouched; a longer one keeps its entries past the shape's
// points.
void zorGetMeanPoints2(const ZORpointfrows* shapes, ZORpointflist* out) {
    if (out->count < shapes->points) return;
    zorGetMeanPoints3(shapes, out->points);
}

// The caller owns the list and releases it with zorFreePointfList; null means it could not be
// made.
ZORpointflist* zorGetMeanPoints(const ZORpointfrows* shapes) {
    ZORpointflist* list = zorMakePointfList(shapes->points);
    if (list) zorGetMeanPoints3(shapes, list->points);
    return list;
}

// A point weighs the inverse of the summed variances of its distances to all points, so steady
// points count more. Rotation and shift leave distances alone, so the shapes need not be aligned
// first, but differences in size do count. Sums of 4, 2 and 0 give 1/4, 1/2 and 0, the last is
// raised to 1/2, and division by the first leaves 1, 2, 2.
void zorGetPointsWeight(const ZORpointfrows* shapes, float* weights) {
    int32_t n = shapes->points, count = shapes->shapes;
    if (n <= 0) return;
    if (count <= 0) {
        for (int32_t i = 0; i < n; ++i) weights[i] = 1;
        return;
    }
    float largest = 0;
    for (int32_t i = 0; i < n; ++i) {
        float sum = 0;
        for (int32_t j = 0; j < n; ++j) {
            // Population variance of the distance over the shapes, taken about the first shape's
            // distance so that equal distances give exactly 0; held at 0 against rounding below it.
            float shift = 0, square = 0;
            // Distances 10, 12 and 14 give d = 0, 2, 4, so shift becomes 2 and the variance 20 / 3
            // - 4 = 2.67.
            for (int32_t s = 0; s < count; ++s) {
                float d = zorTwoPointsDst(Shape(shapes, s)[i], Shape(shapes, s)[j]) -
                          zorTwoPointsDst(Shape(shapes, 0)[i], Shape(shapes, 0)[j]);
                shift += d;
                square += d * d;
            }
            shift /= float(count);
            float var = square / float(count) - shift * shift;
            sum += var > 0 ? var : 0.0f;
        }
        weights[i] = sum > 0 ? 1.0f / sum : 0.0f;  // 0 marks a point that never moves, settled below
        if (weights[i] > largest) largest = weights[i];
    }
    // A point whose distances never vary would weigh infinitely: it takes the largest finite weight,
    // and a set whose shapes are all equal weighs every point 1.
    for (int32_t i = 0; i < n; ++i)
        if (weights[i] == 0) weights[i] = largest > 0 ? largest : 1.0f;
    // Taken out first because the loop turns weights[0] itself into 1. Only the ratios between
    // weights are kept.
    float w0 = weights[0];
    for (int32_t i = 0; i < n; ++i) weights[i] /= w0;
}

// One pass with no refinement; a null reference stands for the mean of the shapes as given. That
// mean is made before the first write, so out may then be the same set as shapes.
void zorAlignPointsRows(const ZORpointfrows* shapes, const ZORpointf* reference, const float* weights,
                        ZORpointfrows* out) {
    int32_t n = shapes->points;
    ZORpointflist* mean = nullptr;
    if (!reference) {
        mean = zorGetMeanPoints(shapes);
        if (!mean) return;
        reference = mean->points;
    }
    // out may have room for more shapes, but its point count must match exactly, because it sets
    // the step from one shape to the next.
    bool write = out && out->points == n && out->shapes >= shapes->shapes;
    for (int32_t s = 0; s < shapes->shapes; ++s) {
        if (write) MapInto(n, reference, Shape(shapes, s), weights, Shape(out, s));
    }
    zorFreePointfList(&mean);
}

ZORpointfrows* zorAlignPointsRows2(const ZORpointfrows* shapes, const ZORpointf* reference, const float* weights) {
    ZORpointfrows* out = zorMakePointfRows(shapes->shapes, shapes->points);
    if (out) zorAlignPointsRows(shapes, reference, weights, out);
    return out;
}

// Runs all 30 passes without an early stop and leaves in out the pass whose mean came closest to
// r0, the plain mean of the input. Returns 31 when done and 0 when the sizes do not fit or memory
// runs out.
int32_t zorAlignPointsRowsIterly(const ZORpointfrows* shapes, ZORpointfrows* out, const float* weights) {
    int32_t n = shapes->points, count = shapes->shapes;
    if (!out || out->points != n || out->shapes != count || count <= 0 || n <= 0) return 0;
    ZORpointflist* r0 = zorGetMeanPoints(shapes);
    ZORpointflist* m = zorMakePointfList(n);
    ZORpointfrows* kept = zorMakePointfRows(count, n);
    if (!r0 || !m || !kept) {
        zorFreePointfList(&r0);
        zorFreePointfList(&m);
        zorFreePointfRows(&kept);
        return 0;
    }
    // Every shape into the frame of the first.
    std::memmove(Shape(out, 0), Shape(shapes, 0), sizeof(ZORpointf) * size_t(n));
    // Shape 0 was copied as it is and does not change in this loop, so each fit sees the same
    // frame even when out and shapes are one set.
    for (int32_t s = 1; s < count; ++s) MapInto(n, Shape(shapes, 0), Shape(shapes, s), weights, Shape(out, s));
    zorGetMeanPoints3(out, m->points);

    float best = 0;
    for (int32_t pass = 0; pass < 30; ++pass) {
        // r0 stays fixed over the passes. Without this step the pose and size of the mean could
        // drift, and its distance to r0 would no longer compare the form alone.
        MapInto(n, r0->points, m->points, weights, m->points);  // the mean to r0's pose and size
        for (int32_t s = 0; s < count; ++s) MapInto(n, m->points, Shape(out, s), weights, Shape(out, s));
        zorGetMeanPoints3(out, m->points);
        float d = zorPointListDist(n, m->points, r0->points);
        // The first pass is always kept, so kept is filled whatever the distances are; a later one
        // must be strictly closer. Distances 5, 3, 4 keep the second pass.
        if (pass == 0 || d < best) {
            best = d;
            std::memcpy(kept->data, out->data, sizeof(ZORpointf) * size_t(count) * size_t(n));
        }
    }
    // The last pass may be worse than an earlier one, so out is put back to the best.
    std::memcpy(out->data, kept->data, sizeof(ZORpointf) * size_t(count) * size_t(n));
    zorFreePointfList(&r0);
    zorFreePointfList(&m);
    zorFreePointfRows(&kept);
    return 31;
}

// The caller owns the result. Without useWeights the alignment runs with null weights; a set
// without shapes gives null, since the alignment then returns 0.
ZORpointfrows* zorAlignPointsRowsIterly2(const ZORpointfrows* shapes, int32_t useWeights) {
    ZORpointfrows* out = zorMakePointfRows(shapes->shapes, shapes->points);
    if (!out) return nullptr;
    float* weights = nullptr;
    if (useWeights) {
        weights = static_cast<float*>(zorAlloc(sizeof(float) * size_t(shapes->points)));
        if (!weights) {
            zorFreePointfRows(&out);
            return nullptr;
        }
        zorGetPointsWeight(shapes, weights);
    }
    // After a failure the return below hands out null only because the release clears the pointer
    // it is given.
    if (zorAlignPointsRowsIterly(shapes, out, weights) != 31) zorFreePointfRows(&out);
    zorFree(weights);
    return out;
}

// Aligns the set, takes its mean and maps it so that the centres of the two point groups lie
// distance apart on a horizontal line. With distance 60, centres at (100, 100) and (100, 130) mean
// doubling the size and a quarter turn. The caller owns the result.
ZORpointflist* zorGetRefShape(const ZORpointfrows* shapes, int32_t distance, int32_t pairCount,
                              const int32_t* firstPoints, const int32_t* secondPoints) {
    int32_t n = shapes->points;
    if (pairCount < 1 || !firstPoints || !secondPoints) return nullptr;
    // Indices are checked before anything is allocated, so a bad one returns with nothing to
    // release.
    for (int32_t k = 0; k < pairCount; ++k)
        if (firstPoints[k] < 0 || firstPoints[k] >= n || secondPoints[k] < 0 || secondPoints[k] >= n) return nullptr;
    ZORpointfrows* aligned = zorAlignPointsRowsIterly2(shapes, 1);
    if (!aligned) return nullptr;
    ZORpointflist* m = zorGetMeanPoints(aligned);
    zorFreePointfRows(&aligned);
    if (!m) return nullptr;
    ZORpointf target[2] = {zorGetMeanPoint(m->points, pairCount, firstPoints),
                           zorGetMeanPoint(m->points, pairCount, secondPoints)};
    ZORpointf source[2] = {{0, 0}, {float(distance), 0}};
    float s[4];
    // Same argument order as in MapInto, with the wanted frame second. Two point pairs give four
    // equations for the four values of the similarity.
    zorGetAffMat(target, source, nullptr, nullptr, s, 0, 1);
    zorAffinePointsForword(n, m->points, m->points, s);
    zorTransPointsZeroTopLeft(m);
    return m;
}
