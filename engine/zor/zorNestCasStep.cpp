// zorNestCasStep: a classifier's table row seen as one step. Most rows hold one value up to some bin
// and another from there on; since the bin of a value never falls as the value grows, such a row
// answers the same as one comparison of the value with the least float that reaches the second run.
#include "engine/zor/zorClassifier.h"
#include "engine/zor/zorNestCasOffsets.h"

#include <cmath>
#include <cstring>

namespace zor {

namespace {

// Floats in their order as unsigned keys (-0 just below +0), and back.
uint32_t KeyOf(float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
}

float FloatOf(uint32_t key) {
    const uint32_t u = (key & 0x80000000u) ? (key & 0x7fffffffu) : ~key;
    float v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

bool NestCasStep(const ZORnestcas* c, int32_t i, float* threshold, float* below, float* above) {
    const int32_t bins = c->bins;
    const float* row = c->table + size_t(i) * size_t(bins);
    const float min = c->min[i], max = c->max[i], scale = c->scale[i];
    // The bins only rise with the value where the range and the scale are plain positive numbers.
    if (!(min < max) || !(scale > 0) || !std::isfinite(min) || !std::isfinite(max) || !std::isfinite(scale))
        return false;
    int32_t k = 1;
    while (k < bins && SameBits(row[k], row[0])) ++k;
    for (int32_t b = k + 1; b < bins; ++b)
        if (!SameBits(row[b], row[k])) return false;
    *below = row[0];
    *above = k < bins ? row[k] : row[0];
    if (k >= bins) {
        *threshold = INFINITY;  // one value: no float but +inf reaches "above", which is the same value
        return true;
    }
    // The least float whose bin is k or more. Its neighbourhood is bracketed from where the bins'
    // formula puts it, widening the bracket by doubling (-inf lands in bin 0, +inf in the last bin,
    // so the widening ends), then halved down to one key.
    const uint32_t lowest = KeyOf(-INFINITY), highest = KeyOf(INFINITY);
    auto reaches = [&](uint32_t key) { return Bin(FloatOf(key), min, max, scale, bins) >= k; };
    const float guess = min + float(k) / scale;
    uint32_t start = std::isnan(guess) ? highest : KeyOf(guess);
    start = start < lowest ? lowest : start > highest ? highest : start;
    uint32_t lo, hi;  // the bin at lo is under k, at hi it is k or more
    if (reaches(start)) {
        hi = start;
        for (uint32_t d = 1;; d *= 2) {
            lo = hi - lowest > d ? hi - d : lowest;
            if (!reaches(lo)) break;
            hi = lo;
        }
    } else {
        lo = start;
        for (uint32_t d = 1;; d *= 2) {
            hi = highest - lo > d ? lo + d : highest;
            if (reaches(hi)) break;
            lo = hi;
        }
    }
    while (hi - lo > 1) {
        const uint32_t mid = lo + (hi - lo) / 2;
        if (reaches(mid)) hi = mid;
        else lo = mid;
    }
    *threshold = FloatOf(hi);
    return true;
}

}  // namespace zor
