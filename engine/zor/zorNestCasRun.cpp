// zorNestCasRun: a nested cascade run on one window: the window's contrast, then layer after layer
// of binned classifiers, each layer starting from the one before, until a layer's score falls below
// its threshold. The detector's search runs the same steps on rectangles prepared as offsets.
#include "engine/zor/zorClassifier.h"
#include "engine/zor/zorHaar.h"
#include "engine/zor/zorNestCasOffsets.h"

#include <cmath>

namespace {

// Windows whose normalisation box varies by at most 10 grey levels (1/sigma at least 0.1 of a pixel)
// are rejected before any classifier: no face is that flat, and their values would be noise.
constexpr double kFlatLimit = 0.1 * kZorCascadeValueScale;

// The sums of a window, from the cascade's rectangles on integral images of either width.
template <typename Sum>
struct RectSums {
    const ZORnestcas* c;
    zor::IntegralAt<Sum> in, sq;
    int64_t Box() const { return in.Box(c->box); }
    int64_t BoxSquares() const { return sq.Box(c->box); }
    int64_t Feature(int32_t i) const { return zor::FeatureSum(in, c->features[i].rects, c->features[i].count); }
};

// The sums of a window, from prepared offsets on 64-bit integral images.
struct OffsetSums {
    const zor::NestCasOffsets* o;
    const int64_t* in;
    const int64_t* sq;
    static int64_t Corners(const int64_t* p, const ptrdiff_t* k) { return p[k[3]] - p[k[1]] - p[k[2]] + p[k[0]]; }
    int64_t Box() const { return Corners(in, o->box); }
    int64_t BoxSquares() const { return Corners(sq, o->box); }
    int64_t Feature(int32_t i) const {
        const zor::NestCasOffsets::Classifier& f = o->classifiers[i];
        int64_t s = 0;
        for (int32_t r = 0; r < f.count; ++r) s += int64_t(f.weights[r]) * Corners(in, f.corners[r]);
        return s;
    }
};

// The layers a window passes, or -1 when it is too flat to be run at all.
template <typename Sums>
int32_t Evaluate(const ZORnestcas* c, const Sums& sums, double* score) {
    const double area = double(int64_t(c->box[2]) + 1) * double(int64_t(c->box[3]) + 1);
    const double s = double(sums.Box()), q = double(sums.BoxSquares());
    const double spread = area * q - s * s;  // area^2 times the variance
    *score = 0;
    if (!(spread > 0)) return -1;
    const float inverse = float(kZorCascadeValueScale / std::sqrt(spread));
    if (!(area * double(inverse) < kFlatLimit)) return -1;

    const int32_t bins = c->bins;
    int32_t i = 0;
    double sum = 0;
    for (int32_t k = 0; k < c->layers; ++k) {
        const int32_t end = i + c->counts[k];
        if (k > 0) {
            // The nested classifier: the previous layer's score, binned, starts this layer.
            sum = c->table[size_t(i) * size_t(bins) + size_t(zor::Bin(sum, c->min[i], c->max[i], c->scale[i], bins))];
            ++i;
        }
        for (; i < end; ++i) {
            const float v = float(sums.Feature(i)) * inverse;
            sum += double(c->table[size_t(i) * size_t(bins) + size_t(zor::Bin(v, c->min[i], c->max[i], c->scale[i], bins))]);
        }
        *score = sum;
        if (double(c->thresholds[k]) > sum) return k;
    }
    return c->layers;
}

}  // namespace

int32_t zorRunNestCas(const ZORnestcas* cascade, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y,
                      float* score, float* margin, int32_t* depth) {
    double sum = 0;
    int32_t reached = 0;
    if (cascade && integral && squared && integral->code == squared->code) {
        if (integral->code == ZOR_C1I64)
            reached = Evaluate(cascade, RectSums<int64_t>{cascade, {integral, x, y}, {squared, x, y}}, &sum);
        else if (integral->code == ZOR_C1I32)
            reached = Evaluate(cascade, RectSums<int32_t>{cascade, {integral, x, y}, {squared, x, y}}, &sum);
    }
    const bool accepted = cascade && reached == cascade->layers;
    if (score) *score = float(sum);
    if (margin) *margin = accepted ? float(sum - double(cascade->thresholds[cascade->layers - 1])) : 0.0f;
    if (depth) *depth = reached < 0 ? 0 : reached;
    return accepted ? 1 : 0;
}

namespace zor {

namespace {

void CornersOf(const int32_t* r, size_t stride, ptrdiff_t* k) {
    const ptrdiff_t top = ptrdiff_t(r[1]) * ptrdiff_t(stride), bottom = ptrdiff_t(r[1] + r[3] + 1) * ptrdiff_t(stride);
    const ptrdiff_t left = r[0], right = ptrdiff_t(r[0]) + r[2] + 1;
    k[0] = top + left;
    k[1] = top + right;
    k[2] = bottom + left;
    k[3] = bottom + right;
}

}  // namespace

void PrepareNestCasOffsets(NestCasOffsets* o, const ZORnestcas* c, size_t stride) {
    o->cascade = c;
    CornersOf(c->box, stride, o->box);
    for (int32_t i = 0; i < c->total; ++i) {
        const ZORhaar& f = c->features[i];
        NestCasOffsets::Classifier& p = o->classifiers[i];
        p.count = f.count < 0 ? 0 : f.count > 4 ? 4 : f.count;
        for (int32_t r = 0; r < p.count; ++r) {
            p.weights[r] = f.rects[r][4];
            CornersOf(f.rects[r], stride, p.corners[r]);
        }
    }
}

int32_t RunNestCasOffsets(const NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y,
                          float* score, int32_t* depth, bool* flat) {
    const IntegralAt<int64_t> in(integral, x, y), sq(squared, x, y);
    double sum = 0;
    const int32_t reached = Evaluate(o->cascade, OffsetSums{o, in.origin, sq.origin}, &sum);
    *score = float(sum);
    *depth = reached < 0 ? 0 : reached;
    if (flat) *flat = reached < 0;
    return reached == o->cascade->layers ? 1 : 0;
}

}  // namespace zor
