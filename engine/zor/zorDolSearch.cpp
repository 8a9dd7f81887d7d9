// zorDolSearch: one face search: the picture turned grey and equalised once, then for each window
// size, smallest first, reduced by that size's factor and integrated, the cascade run at its trained
// size on the reduced picture's windows (bands of rows spread over the library's threads), and the
// hits grouped into faces.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorImage.h"
#include "engine/zor/zorNestCasOffsets.h"
#include "engine/zor/zorParallel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zor {

int32_t DolScales(int32_t width, int32_t height, int32_t window, int32_t minSize, DolScale* out, int32_t capacity) {
    int32_t n = 0;
    if (window < 1 || width < window || height < window) return 0;
    // The factors are worked out in double precision and kept in single, the sides and reduced sizes
    // rounded to nearest (ties to even) from the single-precision factor.
    for (double factor = 1;; factor *= 1.1) {
        const double side = std::nearbyint(double(window) * factor);
        if (side > double(width) || side > double(height)) break;
        const float s = float(factor);
        const int32_t g = int32_t(std::lrint(float(window) * s));
        if (g > width || g > height) break;
        if (g < minSize) continue;
        if (out && n < capacity)
            out[n] = DolScale{g, s, s >= 2 ? 1 : 2, int32_t(std::lrint(float(width) / s)),
                              int32_t(std::lrint(float(height) / s))};
        ++n;
    }
    return n;
}

}  // namespace zor

namespace {

// What one search allocates: the grey picture and the prepared classifiers for the whole search,
// the reduced picture and its integrals for one window size at a time.
struct SearchWork {
    ZORarr* grey = nullptr;
    ZORarr* reduced = nullptr;
    ZORarr* integral = nullptr;
    ZORarr* squared = nullptr;
    zor::NestCasOffsets::Classifier* offsets = nullptr;
    ~SearchWork() {
        zorFree(offsets);
        FreeScale();
        zorFreeArr(&grey);
    }
    void FreeScale() {
        zorFreeArr(&reduced);
        zorFreeArr(&integral);
        zorFreeArr(&squared);
    }
};

// More hits than this in a group make a face; a neighbour lies within this share of the side.
constexpr int32_t kNeighbours = 3;
constexpr double kGroupEps = 0.2;
constexpr int32_t kMaxScales = 256;

// What one band of rows of one window size found: its hits in row order, and its rejected window
// that came closest to passing (the first of the deepest, highest scoring).
struct Band {
    std::vector<ZORrect> hits;
    int32_t depth = -1;
    float score = 0;
    ZORrect best{0, 0, 0, 0};
};

// The cascade on the windows whose top row is in [top, bottom) of the reduced picture, at the scale's
// step: each row's first layer run on all its windows at once, the rest one window at a time.
void ScanRows(const zor::NestCasOffsets& prepared, const SearchWork& work, const zor::DolScale& scale, int32_t window,
              int32_t top, int32_t bottom, Band& band) {
    const int32_t rw = scale.width;
    const float f = scale.s;
    const int32_t across = (rw - window) / scale.step + 1;
    std::vector<zor::NestCasFirst> firsts(static_cast<size_t>(across));
    for (int32_t y = top; y < bottom; y += scale.step) {
        zor::RunNestCasFirstLayer(&prepared, work.integral, work.squared, 0, y, scale.step, across, firsts.data());
        for (int32_t x = 0; x <= rw - window; x += scale.step) {
            float score = 0;
            int32_t depth = 0;
            bool flat = false;
            const ZORrect at{int32_t(std::lrint(float(x) * f)), int32_t(std::lrint(float(y) * f)), scale.side,
                             scale.side};
            const zor::NestCasFirst& first = firsts[size_t(x / scale.step)];
            if (zor::RunNestCasOffsetsAfter(&prepared, work.integral, work.squared, x, y, first, &score, &depth,
                                            &flat)) {
                band.hits.push_back(at);
                continue;
            }
            if (depth > band.depth || (depth == band.depth && score > band.score)) {
                band.depth = depth;
                band.score = score;
                band.best = at;
            }
            // A window the first layer rejects says its neighbour is no face either: it is skipped.
            if (depth == 0 && !flat) x += scale.step;
        }
    }
}

}  // namespace

int32_t zorDolSearch(ZORdol* handle, const ZORimginfo* image, int32_t minSize, ZORdolresult* result) {
    zor::DolTrace("zorDolSearch");
    if (!handle || !handle->base || !handle->work || !image) return ZOR_NULL_ARG;
    if (minSize < 20) return ZOR_OUT_OF_RANGE;
    if (!result) return ZOR_NULL_ARG;
    const int32_t w = image->width, h = image->height;
    if (!image->pixels && w > 0 && h > 0) return ZOR_NULL_ARG;
    // Rows are taken at the stride the type code and width imply; a record whose own rows are
    // shorter than that would be read past its end.
    const int64_t stride = zorRowStride(image->code, w);
    if (w > 0 && h > 0 && image->stride > 0 && stride > image->stride) return ZOR_NULL_ARG;
    zorDolResultClear(result);
    if (w <= 0 || h <= 0 || w == INT32_MAX || h == INT32_MAX) return ZOR_OK;  // nothing to scan

    // The picture's pixels seen as an array at the stride its code and width imply, turned grey.
    SearchWork work;
    ZORarr source;
    zorSetArr(&source, image->code, w, h, image->pixels);
    work.grey = zorMakeArr(w, h, ZOR_C1B8);
    if (!work.grey) return ZOR_NO_MEMORY;
    // Grey in bands of rows on the library's threads.
    const int32_t greyBands = std::min(h, 4 * zor::ParallelThreads());
    std::vector<int32_t> converted(static_cast<size_t>(greyBands), ZOR_OK);
    zor::ParallelFor(greyBands, [&](int32_t b) {
        const int32_t from = int32_t(int64_t(h) * b / greyBands), to = int32_t(int64_t(h) * (b + 1) / greyBands);
        ZORarr in = source, out = *work.grey;
        in.height = out.height = to - from;
        in.data += int64_t(in.stride) * from;
        out.data += int64_t(out.stride) * from;
        converted[size_t(b)] = zor::ConvertToLuma(&in, &out);
    });
    for (int32_t c : converted)
        if (c != ZOR_OK) return ZOR_UNSUPPORTED;
    zor::DolEqualise(work.grey);
    const ZORnestcas* cascade = handle->base;
    work.offsets = static_cast<zor::NestCasOffsets::Classifier*>(
        zorAlloc(sizeof(zor::NestCasOffsets::Classifier) * size_t(cascade->total)));
    if (!work.offsets) return ZOR_NO_MEMORY;

    const int32_t window = cascade->window;
    // 32-bit integral images where the cascade's sums fit them (the built-in one's do): half the
    // memory the windows read, the same sums.
    const bool narrow = zor::NestCasFitsInt32(cascade);
    const int32_t code = narrow ? ZOR_C1I32 : ZOR_C1I64;
    std::vector<ZORrect> hits;
    std::vector<Band> bands;
    zor::NestCasOffsets prepared{};
    prepared.classifiers = work.offsets;
    int32_t bestDepth = -1;
    float bestScore = 0;
    ZORrect best{0, 0, 0, 0};
    zor::DolScale scales[kMaxScales];
    const int32_t count = std::min(zor::DolScales(w, h, window, minSize, scales, kMaxScales), kMaxScales);
    for (int32_t k = 0; k < count; ++k) {
        const zor::DolScale& scale = scales[k];
        const int32_t rw = scale.width, rh = scale.height;
        if (rw < window || rh < window) continue;
        work.FreeScale();
        work.reduced = zorMakeArr(rw, rh, ZOR_C1B8);
        work.integral = zorMakeArr(rw + 1, rh + 1, code);
        work.squared = zorMakeArr(rw + 1, rh + 1, code);
        if (!work.reduced || !work.integral || !work.squared) return ZOR_NO_MEMORY;
        zor::DolReduce(work.grey, work.reduced);
        // The sums and the sums of squares side by side.
        zor::ParallelFor(2, [&](int32_t squares) {
            if (narrow) {
                if (squares) zorIntegImageC1I32SQ(work.reduced, work.squared);
                else zorIntegImageC1I32(work.reduced, work.integral);
            } else {
                if (squares) zorIntegImageC1I64SQ(work.reduced, work.squared);
                else zorIntegImageC1I64(work.reduced, work.integral);
            }
        });
        const size_t elements = size_t(work.integral->stride) / (narrow ? sizeof(int32_t) : sizeof(int64_t));
        if (!prepared.cascade) zor::PrepareNestCasOffsets(&prepared, cascade, elements);
        else zor::SetNestCasOffsetsStride(&prepared, elements);
        // Bands of rows on the library's threads, each with its own hits and closest miss, merged in
        // row order: the same hits in the same order, and the same closest miss, as one thread finds.
        const int32_t rows = (rh - window) / scale.step + 1;
        const int32_t bandCount = std::min(rows, 4 * zor::ParallelThreads());
        bands.assign(size_t(bandCount), Band{});
        zor::ParallelFor(bandCount, [&](int32_t b) {
            const int32_t from = int32_t(int64_t(rows) * b / bandCount), to = int32_t(int64_t(rows) * (b + 1) / bandCount);
            ScanRows(prepared, work, scale, window, from * scale.step, to * scale.step, bands[size_t(b)]);
        });
        for (const Band& band : bands) {
            hits.insert(hits.end(), band.hits.begin(), band.hits.end());
            if (band.depth > bestDepth || (band.depth == bestDepth && band.score > bestScore)) {
                bestDepth = band.depth;
                bestScore = band.score;
                best = band.best;
            }
        }
    }

    std::vector<ZORrect> faces(hits.size());
    const int32_t found = zor::DolGroup(hits.data(), int32_t(hits.size()), kNeighbours, kGroupEps, faces.data());
    if (found > 0) {
        result->faces = static_cast<ZORrect*>(zorAlloc(sizeof(ZORrect) * size_t(found)));
        if (!result->faces) return ZOR_NO_MEMORY;
        std::copy(faces.begin(), faces.begin() + found, result->faces);
        result->count = found;
    }
    result->best = best;
    return ZOR_OK;
}
