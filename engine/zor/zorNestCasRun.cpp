// zorNestCasRun: a nested cascade run on one window: the window's contrast, then layer after layer
// of binned classifiers, each layer starting from the one before, until a layer's score falls below
// its threshold.
#include "engine/zor/zorClassifier.h"
#include "engine/zor/zorHaar.h"

#include <cmath>

namespace {

// Windows whose normalisation box varies by at most 10 grey levels (1/sigma at least 0.1 of a pixel)
// are rejected before any classifier: no face is that flat, and their values would be noise.
constexpr double kFlatLimit = 0.1 * kZorCascadeValueScale;

template <typename Sum>
int32_t Run(const ZORnestcas* c, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y,
            double* score) {
    const zor::IntegralAt<Sum> in(integral, x, y), sq(squared, x, y);
    const double area = double(int64_t(c->box[2]) + 1) * double(int64_t(c->box[3]) + 1);
    const double s = double(in.Box(c->box)), q = double(sq.Box(c->box));
    const double spread = area * q - s * s;  // area^2 times the variance
    *score = 0;
    if (!(spread > 0)) return 0;
    const float inverse = float(kZorCascadeValueScale / std::sqrt(spread));
    if (!(area * double(inverse) < kFlatLimit)) return 0;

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
            const ZORhaar& f = c->features[i];
            const float v = float(zor::FeatureSum(in, f.rects, f.count)) * inverse;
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
        if (integral->code == ZOR_C1I64) reached = Run<int64_t>(cascade, integral, squared, x, y, &sum);
        else if (integral->code == ZOR_C1I32) reached = Run<int32_t>(cascade, integral, squared, x, y, &sum);
    }
    const bool accepted = cascade && reached == cascade->layers;
    if (score) *score = float(sum);
    if (margin) *margin = accepted ? float(sum - double(cascade->thresholds[cascade->layers - 1])) : 0.0f;
    if (depth) *depth = reached;
    return accepted ? 1 : 0;
}
