// zorVector: element-wise arithmetic, reductions and the sample normalisations on runs of floats.
#include "engine/zor/zorVector.h"

#include "engine/zor/zorBase.h"

#include <bit>
#include <cstdio>
#include <cstring>

namespace {

// An input that overlaps the output at another start is copied first; the same run or separate runs
// are read in place. `copy` stays null when no copy was needed or the copy could not be had (then
// `ok` is false).
struct Input {
    // Where the input is to be read from. Loops must go through p and not the original parameter,
    // which may be overwritten as they run.
    const float* p;
    float* copy = nullptr;
    bool ok = true;
    Input(const float* in, const float* out, int32_t n) : p(in) {
        if (!in || !out || in == out || n <= 0) return;
        // Runs that only touch are separate. With out = in + 1 and n = 4 they overlap: writing
        // out[0] would change in[1] before it is read, hence the copy.
        if (in + n <= out || out + n <= in) return;
        copy = static_cast<float*>(zorAlloc(sizeof(float) * size_t(n)));
        if (!copy) {
            ok = false;
            return;
        }
        std::memcpy(copy, in, sizeof(float) * size_t(n));
        p = copy;
    }
    ~Input() { zorFree(copy); }
    // A copied Input would free the same block twice.
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
};

float Sum(const float* v, int32_t n) {
    float s = 0;
    for (int32_t i = 0; i < n; ++i) s += v[i];
    return s;
}

float SumOfSquares(const float* v, int32_t n) {
    float s = 0;
    for (int32_t i = 0; i < n; ++i) s += v[i] * v[i];
    return s;
}

// v gets mean 0 and norm 1; the removed mean and norm are returned. A vector whose centred norm is 0
// stays centred (all zeros) instead of becoming NaN.
void ZeroMeanUnitNorm(float* v, int32_t n, float* mean, float* norm) {
    // Divides by n, so callers must make sure n is at least 1.
    float mu = Sum(v, n) / float(n);
    for (int32_t i = 0; i < n; ++i) v[i] -= mu;
    // The norm is the root of the summed squares, not divided by n, so it grows with the length
    // and is not a standard deviation. For {1, 3} the mean is 2, the centred run {-1, 1}, the norm
    // about 1.414 and the result about {-0.707, 0.707}.
    float sigma = zorSqrtFloat(SumOfSquares(v, n));
    if (sigma > 0) {
        float r = 1.0f / sigma;
        for (int32_t i = 0; i < n; ++i) v[i] *= r;
    }
    if (mean) *mean = mu;
    if (norm) *norm = sigma;
}

}  // namespace

void zorVectorInit(float* v, int32_t n, float x) {
    for (int32_t i = 0; i < n; ++i) v[i] = x;
}

void zorVectorShift(float* v, int32_t n, float x) {
    for (int32_t i = 0; i < n; ++i) v[i] += x;
}

void zorVectorScale(float* v, int32_t n, float x) {
    for (int32_t i = 0; i < n; ++i) v[i] *= x;
}

void zorVectorScale2(const float* src, int32_t n, float* dst, float x) {
    Input s(src, dst, n);
    if (!s.ok) return;
    for (int32_t i = 0; i < n; ++i) dst[i] = s.p[i] * x;
}

// The factor x applies to b, and a is the shift added to it: dst = b * x + a.
void zorVectorScaleShift(float* dst, int32_t n, const float* a, const float* b, float x) {
    // Both inputs are secured before the first write, so dst may overlap either or both. If a copy
    // cannot be had, dst is left untouched.
    Input sa(a, dst, n), sb(b, dst, n);
    if (!sa.ok || !sb.ok) return;
    for (int32_t i = 0; i < n; ++i) dst[i] = sb.p[i] * x + sa.p[i];
}

void zorVectorAdd(int32_t n, const float* a, const float* b, float* dst) {
    Input sa(a, dst, n), sb(b, dst, n);
    if (!sa.ok || !sb.ok) return;
    for (int32_t i = 0; i < n; ++i) dst[i] = sa.p[i] + sb.p[i];
}

void zorVectorSub(int32_t n, const float* a, const float* b, float* dst) {
    Input sa(a, dst, n), sb(b, dst, n);
    if (!sa.ok || !sb.ok) return;
    for (int32_t i = 0; i < n; ++i) dst[i] = sa.p[i] - sb.p[i];
}

void zorVectorNeg(int32_t n, const float* src, float* dst) {
    Input s(src, dst, n);
    if (!s.ok) return;
    // Flips the sign bit alone, so 0 becomes -0 and no rounding takes place.
    for (int32_t i = 0; i < n; ++i) dst[i] = std::bit_cast<float>(std::bit_cast<uint32_t>(s.p[i]) ^ 0x80000000u);
}

void zorVector1X(const float* src, int32_t n, float* dst) {
    Input s(src, dst, n);
    if (!s.ok) return;
    // An element of 0 gives an infinity of the same sign, not an error.
    for (int32_t i = 0; i < n; ++i) dst[i] = 1.0f / s.p[i];
}

void zorVectorSqrt(const float* src, int32_t n, float* dst) {
    Input s(src, dst, n);
    if (!s.ok) return;
    for (int32_t i = 0; i < n; ++i) dst[i] = zorSqrtFloat(s.p[i]);
}

// Each element has its own limits. The lower one is tested first and a NaN passes through, since
// both comparisons are false for it.
void zorVectorRange(int32_t n, float* v, const float* lo, const float* hi) {
    for (int32_t i = 0; i < n; ++i) {
        if (v[i] < lo[i]) v[i] = lo[i];
        else if (v[i] > hi[i]) v[i] = hi[i];
    }
}

float zorVectorMean(const float* v, int32_t n) {
    return n > 0 ? Sum(v, n) / float(n) : 0.0f;
}

// The sample variance, with divisor n - 1: {1, 3} has mean 2 and squared deviations summing to 2,
// so the result is 2 / 1 = 2.
float zorVectorVar(int32_t n, const float* v) {
    if (n <= 1) return 0.0f;  // one element has no spread; the divisor n - 1 would be 0
    float mean = zorVectorMean(v, n);
    float s = 0;
    for (int32_t i = 0; i < n; ++i) s += (v[i] - mean) * (v[i] - mean);
    return s / float(n - 1);
}

float zorComputeVTV(const float* v, int32_t n) {
    return n > 0 ? SumOfSquares(v, n) : 0.0f;
}

float zorVectorNorm(const float* v, int32_t n) {
    return n > 0 ? zorSqrtFloat(SumOfSquares(v, n)) : 0.0f;
}

float zorVectorDotProduct(int32_t n, const float* a, const float* b) {
    float s = 0;
    for (int32_t i = 0; i < n; ++i) s += a[i] * b[i];
    return s;
}

// The Euclidean distance between a and b; the differences go to a temporary, so neither input
// changes.
float zorVectorsNorm(int32_t n, const float* a, const float* b) {
    if (n <= 0) return 0.0f;
    auto* d = static_cast<float*>(zorAlloc(sizeof(float) * size_t(n)));
    if (!d) return 0.0f;
    for (int32_t i = 0; i < n; ++i) d[i] = a[i] - b[i];
    float r = zorSqrtFloat(SumOfSquares(d, n));
    zorFree(d);
    return r;
}

float zorVectorGetMin(const float* v, int32_t n) {
    if (n <= 0) return 0.0f;
    float m = v[0];
    for (int32_t i = 1; i < n; ++i)
        if (v[i] < m) m = v[i];
    return m;
}

float zorVectorGetMax(const float* v, int32_t n) {
    if (n <= 0) return 0.0f;
    // Starting from the first element rather than 0 keeps the result right for a run of negative
    // values.
    float m = v[0];
    for (int32_t i = 1; i < n; ++i)
        if (v[i] > m) m = v[i];
    return m;
}

float zorVectorMaxVal(const float* v, int32_t n) {
    return zorVectorGetMax(v, n);
}

// Counts flags that are not 0; a flag of 5 adds one, not five.
int32_t zorVectorChecked(int32_t n, const int32_t* flags) {
    int32_t c = 0;
    for (int32_t i = 0; i < n; ++i) c += flags[i] != 0;
    return c;
}

// Maps the smallest element to lo and the largest to hi, linearly between: {2, 4, 6} with lo = 0
// and hi = 1 becomes {0, 0.5, 1}. A hi below lo reverses the order.
void zorVectorStretch2(float* v, int32_t n, float lo, float hi) {
    if (n <= 0) return;
    float m = zorVectorGetMin(v, n), M = zorVectorGetMax(v, n);
    float range = M - m, target = hi - lo;
    if (!(range > 0)) {  // all equal: every element takes the lower end instead of 0 / 0
        zorVectorInit(v, n, lo);
        return;
    }
    for (int32_t i = 0; i < n; ++i) v[i] = ((v[i] - m) / range) * target + lo;
}

void zorVectorZeroMean(float* v, int32_t n) {
    if (n >= 1) ZeroMeanUnitNorm(v, n, nullptr, nullptr);
}

// Returns what is needed to undo the step, v * norm + mean. For an empty run both outputs are 0.
void zorVectorZeroMean2(float* v, int32_t n, float* meanOut, float* normOut) {
    float mu = 0, sigma = 0;
    if (n >= 1) ZeroMeanUnitNorm(v, n, &mu, &sigma);
    if (meanOut) *meanOut = mu;
    if (normOut) *normOut = sigma;
}

// Centres v, then scales it so that its dot product with ref is 1. With v = {1, 3} and ref = {0,
// 1}, v becomes about {-0.707, 0.707}, the product is 0.707, and dividing gives {-1, 1}. A
// negative product flips the sign of v; a product of 0 leaves v at unit norm.
void zorVectorNormalize(const float* ref, float* v, int32_t n) {
    if (n < 1) return;
    ZeroMeanUnitNorm(v, n, nullptr, nullptr);
    float d = zorVectorDotProduct(n, v, ref);
    if (d != 0) {
        float r = 1.0f / d;
        for (int32_t i = 0; i < n; ++i) v[i] *= r;
    }
}

// Gives v the norm and mean of ref, which fits a v already at mean 0 and norm 1: with ref = {1,
// 3}, {-0.707, 0.707} becomes about {1, 3}. Both numbers are taken before v changes, and ref is
// only read.
void zorVectorStretch(const float* ref, float* v, int32_t n) {
    if (n < 1) return;
    auto* t = static_cast<float*>(zorAlloc(sizeof(float) * size_t(n)));
    if (!t) return;
    std::memcpy(t, ref, sizeof(float) * size_t(n));
    float mu = Sum(t, n) / float(n);
    for (int32_t i = 0; i < n; ++i) t[i] -= mu;
    float sigma = zorSqrtFloat(SumOfSquares(t, n));
    zorFree(t);
    for (int32_t i = 0; i < n; ++i) v[i] *= sigma;
    for (int32_t i = 0; i < n; ++i) v[i] += mu;
}

// Matches v to the brightness and contrast of src. After zorVectorNormalize the part of v along
// the normalised src has length 1, so scaling by sigma gives it src's own strength, and adding mu
// gives v src's mean. A src of one value has sigma 0, so v becomes that value throughout.
void zorVectorRelighting(const float* src, float* v, int32_t n) {
    if (n < 1) return;
    auto* t = static_cast<float*>(zorAlloc(sizeof(float) * size_t(n)));
    if (!t) return;
    std::memcpy(t, src, sizeof(float) * size_t(n));
    float mu = 0, sigma = 0;
    // Works on the copy, so src keeps its values while t serves as the reference.
    ZeroMeanUnitNorm(t, n, &mu, &sigma);
    zorVectorNormalize(t, v, n);
    zorFree(t);
    for (int32_t i = 0; i < n; ++i) v[i] *= sigma;
    for (int32_t i = 0; i < n; ++i) v[i] += mu;
}

void zorPrintVector(int32_t n, const float* v, int32_t framed) {
    if (framed) std::fputs("\n\n", stdout);
    for (int32_t i = 0; i < n; ++i) std::printf("%f ", double(v[i]));
    if (framed) std::fputs("\n\n", stdout);
}
