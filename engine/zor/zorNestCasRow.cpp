// zorNestCasRow: a cascade's first layer run on eight neighbouring windows of a row at once with
// AVX2, where the processor has it: the same integer sums, the same single-precision products and
// comparisons and the same double additions in the same order as one window at a time, so the
// values do not depend on the processor. Other processors and cascades go one window at a time.
#include "engine/zor/zorNestCasOffsets.h"

#include <immintrin.h>

#include <cmath>

namespace zor {

namespace {

constexpr int32_t kLanes = 8;

// Eight elements of a row, p[0], p[step], ..., p[7 * step], for steps 1 and 2; nothing past the
// last of them is read.
__attribute__((target("avx2"))) inline __m256i Lanes(const int32_t* p, int32_t step) {
    if (step == 1) return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));      // p[0..7]
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 7));  // p[7..14]
    const __m256i even = _mm256_permutevar8x32_epi32(a, _mm256_setr_epi32(0, 2, 4, 6, 0, 0, 0, 0));
    const __m256i odd = _mm256_permutevar8x32_epi32(b, _mm256_setr_epi32(0, 0, 0, 0, 1, 3, 5, 7));
    return _mm256_blend_epi32(even, odd, 0xF0);
}

// A rectangle's sums in eight windows; corner differences wrap as 32-bit integers do, which is
// exact for sums that fit (NestCasFitsInt32).
__attribute__((target("avx2"))) inline __m256i Corners(const int32_t* p, const ptrdiff_t* k, int32_t step) {
    const __m256i d = _mm256_sub_epi32(Lanes(p + k[3], step), Lanes(p + k[1], step));
    return _mm256_add_epi32(_mm256_sub_epi32(d, Lanes(p + k[2], step)), Lanes(p + k[0], step));
}

__attribute__((target("avx2"))) void FirstLayerAvx2(const NestCasOffsets* o, const int32_t* in, const int32_t* sq,
                                                     int32_t step, int32_t blocks, NestCasFirst* out) {
    const ZORnestcas* c = o->cascade;
    const double area = double(int64_t(c->box[2]) + 1) * double(int64_t(c->box[3]) + 1);
    const __m256d areas = _mm256_set1_pd(area);
    const __m256d scale = _mm256_set1_pd(kZorCascadeValueScale);
    const __m256d flatLimit = _mm256_set1_pd(kNestCasFlatLimit);
    const __m256d zero = _mm256_setzero_pd();
    const double threshold = double(c->thresholds[0]);
    alignas(32) float inverses[kLanes];
    alignas(32) double sums[kLanes];
    alignas(32) double usable[kLanes];
    for (int32_t b = 0; b < blocks; ++b, in += kLanes * step, sq += kLanes * step, out += kLanes) {
        const __m256i s = Corners(in, o->box, step), q = Corners(sq, o->box, step);
        __m128 inverse[2];
        __m256d ok[2];
        for (int32_t h = 0; h < 2; ++h) {
            const __m128i sh = h ? _mm256_extracti128_si256(s, 1) : _mm256_castsi256_si128(s);
            const __m128i qh = h ? _mm256_extracti128_si256(q, 1) : _mm256_castsi256_si128(q);
            const __m256d sd = _mm256_cvtepi32_pd(sh), qd = _mm256_cvtepi32_pd(qh);
            const __m256d spread = _mm256_sub_pd(_mm256_mul_pd(areas, qd), _mm256_mul_pd(sd, sd));
            const __m256d positive = _mm256_cmp_pd(spread, zero, _CMP_GT_OQ);
            inverse[h] = _mm256_cvtpd_ps(_mm256_div_pd(scale, _mm256_sqrt_pd(spread)));
            const __m256d sharp = _mm256_cmp_pd(_mm256_mul_pd(areas, _mm256_cvtps_pd(inverse[h])), flatLimit, _CMP_LT_OQ);
            ok[h] = _mm256_and_pd(positive, sharp);
        }
        const __m256 inverses8 = _mm256_set_m128(inverse[1], inverse[0]);
        __m256d sum[2] = {zero, zero};
        for (int32_t i = 0; i < c->counts[0]; ++i) {
            const NestCasOffsets::Classifier& f = o->classifiers[i];
            __m256i feature = _mm256_setzero_si256();
            for (int32_t r = 0; r < f.count; ++r)
                feature = _mm256_add_epi32(feature, _mm256_mullo_epi32(_mm256_set1_epi32(f.weights[r]),
                                                                       Corners(in, f.corners[r], step)));
            const __m256 v = _mm256_mul_ps(_mm256_cvtepi32_ps(feature), inverses8);
            const __m256 at = _mm256_cmp_ps(v, _mm256_set1_ps(f.threshold), _CMP_GE_OQ);
            const __m256 value = _mm256_blendv_ps(_mm256_set1_ps(f.values[0]), _mm256_set1_ps(f.values[1]), at);
            sum[0] = _mm256_add_pd(sum[0], _mm256_cvtps_pd(_mm256_castps256_ps128(value)));
            sum[1] = _mm256_add_pd(sum[1], _mm256_cvtps_pd(_mm256_extractf128_ps(value, 1)));
        }
        _mm256_store_ps(inverses, inverses8);
        _mm256_store_pd(sums, sum[0]);
        _mm256_store_pd(sums + 4, sum[1]);
        _mm256_store_pd(usable, ok[0]);
        _mm256_store_pd(usable + 4, ok[1]);
        for (int32_t j = 0; j < kLanes; ++j) {
            if (usable[j] == 0) {  // all bits clear: too flat
                out[j] = NestCasFirst{0, 0, NestCasFirst::kFlat};
                continue;
            }
            out[j] = NestCasFirst{inverses[j], sums[j],
                                  threshold > sums[j] ? NestCasFirst::kRejected : NestCasFirst::kPassed};
        }
    }
}

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

}  // namespace

void RunNestCasFirstLayer(const NestCasOffsets* o, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y,
                          int32_t step, int32_t n, NestCasFirst* out) {
    int32_t done = 0;
    if (o->narrowFirst && integral->code == ZOR_C1I32 && squared->code == ZOR_C1I32 && (step == 1 || step == 2) &&
        x >= 0 && y >= 0 && HasAvx2()) {
        const int32_t blocks = n / kLanes;
        const auto* in = reinterpret_cast<const int32_t*>(integral->data + size_t(y) * size_t(integral->stride)) + x;
        const auto* sq = reinterpret_cast<const int32_t*>(squared->data + size_t(y) * size_t(squared->stride)) + x;
        FirstLayerAvx2(o, in, sq, step, blocks, out);
        done = blocks * kLanes;
    }
    RunNestCasFirstLayerScalar(o, integral, squared, x + done * step, y, step, n - done, out + done);
}

}  // namespace zor
