// zorNestCasRun: a nested cascade run on one window: the window's contrast, then layer after layer
// of binned classifiers, each layer starting from the one before, until a layer's score falls below
// its threshold. The detector's search runs the same steps on rectangles prepared as offsets.
#include "engine/zor/zorClassifier.h"
#include "engine/zor/zorHaar.h"
#include "engine/zor/zorNestCasOffsets.h"

#include <cmath>
#include <type_traits>

namespace {

// The sums of a window, from the cascade's rectangles on integral images of either width.
template <typename Sum>
struct RectSums {
    const ZORnestcas* c;
    zor::IntegralAt<Sum> in, sq;
    int64_t Box() const { return in.Box(c->box); }
    int64_t BoxSquares() const { return sq.Box(c->box); }
    int64_t Feature(int32_t i) const { return zor::FeatureSum(in, c->features[i].rects, c->features[i].count); }
    // Classifier i's table entry for the window's value v.
    float Value(int32_t i, float v) const { return c->table[size_t(i) * size_t(c->bins) + size_t(Binned(c, i, v))]; }
    static int32_t Binned(const ZORnestcas* c, int32_t i, float v) {
        return zor::Bin(v, c->min[i], c->max[i], c->scale[i], c->bins);
    }
};

// The sums of a window, from prepared offsets on integral images of either width, and the
// classifiers' entries from their steps where they have one.
template <typename Sum>
struct OffsetSums {
    const zor::NestCasOffsets* o;
    const Sum* in;
    const Sum* sq;
    static int64_t Corners(const Sum* p, const ptrdiff_t* k) {
        using Unsigned = std::make_unsigned_t<Sum>;
        return int64_t(Sum(Unsigned(p[k[3]]) - Unsigned(p[k[1]]) - Unsigned(p[k[2]]) + Unsigned(p[k[0]])));
    }
    int64_t Box() const { return Corners(in, o->box); }
    int64_t BoxSquares() const { return Corners(sq, o->box); }
    int64_t Feature(int32_t i) const {
        const zor::NestCasOffsets::Classifier& f = o->classifiers[i];
        int64_t s = 0;
        for (int32_t r = 0; r < f.count; ++r) s += int64_t(f.weights[r]) * Corners(in, f.corners[r]);
        return s;
    }
    float Value(int32_t i, float v) const {
        const zor::NestCasOffsets::Classifier& f = o->classifiers[i];
        // Indexed rather than chosen, so that no branch waits on the comparison, which goes either
        // way from one window to the next.
        if (f.step) return f.values[v >= f.threshold ? 1 : 0];
        const ZORnestcas* c = o->cascade;
        return c->table[size_t(i) * size_t(c->bins) + size_t(RectSums<int64_t>::Binned(c, i, v))];
    }
};

// The window's 1/sigma in the cascade's value scale, or false when it is too flat to be run.
template <typename Sums>
bool Contrast(const ZORnestcas* c, const Sums& sums, float* inverse) {
    const double area = double(int64_t(c->box[2]) + 1) * double(int64_t(c->box[3]) + 1);
    const double s = double(sums.Box()), q = double(sums.BoxSquares());
    const double spread = area * q - s * s;  // area^2 times the variance
    if (!(spread > 0)) return false;
    *inverse = float(kZorCascadeValueScale / std::sqrt(spread));
    return area * double(*inverse) < zor::kNestCasFlatLimit;
}

// The layers a window passes, going on from layer `from` with the score the layers before it gave.
template <typename Sums>
int32_t Layers(const ZORnestcas* c, const Sums& sums, float inverse, int32_t from, double sum, double* score) {
    const int32_t bins = c->bins;
    int32_t i = 0;
    for (int32_t k = 0; k < from; ++k) i += c->counts[k];
    for (int32_t k = from; k < c->layers; ++k) {
        const int32_t end = i + c->counts[k];
        if (k > 0) {
            // The nested classifier: the previous layer's score, binned, starts this layer.
            sum = c->table[size_t(i) * size_t(bins) + size_t(zor::Bin(sum, c->min[i], c->max[i], c->scale[i], bins))];
            ++i;
        }
        for (; i < end; ++i) {
            const float v = float(sums.Feature(i)) * inverse;
            sum += double(sums.Value(i, v));
        }
        *score = sum;
        if (double(c->thresholds[k]) > sum) return k;
    }
    return c->layers;
}

// The layers a window passes, or -1 when it is too flat to be run at all.
template <typename Sums>
int32_t Evaluate(const ZORnestcas* c, const Sums& sums, double* score) {
    *score = 0;
    float inverse = 0;
    if (!Contrast(c, sums, &inverse)) return -1;
    return Layers(c, sums, inverse, 0, 0.0, score);
}

// A window's first layer (the first classifiers of a cascade, up to its first threshold).
template <typename Sums>
zor::NestCasFirst FirstLayer(const ZORnestcas* c, const Sums& sums) {
    zor::NestCasFirst first{0, 0, zor::NestCasFirst::kFlat};
    if (!Contrast(c, sums, &first.inverse)) return first;
    double sum = 0;
    for (int32_t i = 0; i < c->counts[0]; ++i) sum += double(sums.Value(i, float(sums.Feature(i)) * first.inverse));
    first.sum = sum;
    first.state = double(c->thresholds[0]) > sum ? zor::NestCasFirst::kRejected : zor::NestCasFirst::kPassed;
    return first;
}

// Calls run with the window's sums on the integral images' width; false for other type codes.
template <typename Run>
bool WithOffsetSums(const zor::NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y,
                    Run run) {
    if (integral->code == ZOR_C1I32 && squared->code == ZOR_C1I32) {
        const zor::IntegralAt<int32_t> in(integral, x, y), sq(squared, x, y);
        run(OffsetSums<int32_t>{o, in.origin, sq.origin});
        return true;
    }
    if (integral->code == ZOR_C1I64 && squared->code == ZOR_C1I64) {
        const zor::IntegralAt<int64_t> in(integral, x, y), sq(squared, x, y);
        run(OffsetSums<int64_t>{o, in.origin, sq.origin});
        return true;
    }
    return false;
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
    for (int32_t i = 0; i < c->total; ++i) {
        NestCasOffsets::Classifier& p = o->classifiers[i];
        p.step = NestCasStep(c, i, &p.threshold, &p.values[0], &p.values[1]);
    }
    o->narrowFirst = NestCasFitsInt32(c);
    for (int32_t i = 0; i < c->counts[0] && i < c->total; ++i) o->narrowFirst = o->narrowFirst && o->classifiers[i].step;
    SetNestCasOffsetsStride(o, stride);
}

void SetNestCasOffsetsStride(NestCasOffsets* o, size_t stride) {
    const ZORnestcas* c = o->cascade;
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
    NestCasFirst first{0, 0, NestCasFirst::kFlat};
    WithOffsetSums(o, integral, squared, x, y, [&](const auto& sums) { first = FirstLayer(o->cascade, sums); });
    return RunNestCasOffsetsAfter(o, integral, squared, x, y, first, score, depth, flat);
}

void RunNestCasFirstLayerScalar(const NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x,
                                int32_t y, int32_t step, int32_t n, NestCasFirst* out) {
    for (int32_t j = 0; j < n; ++j, x += step) {
        out[j] = NestCasFirst{0, 0, NestCasFirst::kFlat};
        WithOffsetSums(o, integral, squared, x, y, [&](const auto& sums) { out[j] = FirstLayer(o->cascade, sums); });
    }
}

int32_t RunNestCasOffsetsAfter(const NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x,
                               int32_t y, const NestCasFirst& first, float* score, int32_t* depth, bool* flat) {
    double sum = first.state == NestCasFirst::kFlat ? 0.0 : first.sum;
    int32_t reached = -1;
    if (first.state == NestCasFirst::kRejected) {
        reached = 0;
    } else if (first.state == NestCasFirst::kPassed) {
        WithOffsetSums(o, integral, squared, x, y, [&](const auto& sums) {
            reached = Layers(o->cascade, sums, first.inverse, 1, first.sum, &sum);
        });
    }
    *score = float(sum);
    *depth = reached < 0 ? 0 : reached;
    if (flat) *flat = reached < 0;
    return reached == o->cascade->layers ? 1 : 0;
}

bool NestCasFitsInt32(const ZORnestcas* c) {
    constexpr int64_t kLimit = int64_t(1) << 31;
    auto area = [](const int32_t* r) { return (int64_t(r[2]) + 1) * (int64_t(r[3]) + 1); };
    if (c->box[2] < 0 || c->box[3] < 0 || area(c->box) > kLimit / (255 * 255)) return false;
    for (int32_t i = 0; i < c->total; ++i) {
        const ZORhaar& f = c->features[i];
        if (f.count < 0 || f.count > 4) return false;
        int64_t bound = 0;
        for (int32_t r = 0; r < f.count; ++r) {
            const int32_t* q = f.rects[r];
            if (q[2] < -1 || q[3] < -1 || q[2] >= c->window || q[3] >= c->window) return false;
            const int64_t weight = q[4] < 0 ? -int64_t(q[4]) : int64_t(q[4]);
            bound += weight * area(q) * 255;
            if (bound >= kLimit) return false;
        }
    }
    return true;
}

}  // namespace zor
