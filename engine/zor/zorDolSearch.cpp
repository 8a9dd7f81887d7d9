// zorDolSearch: one face search: the picture turned grey and integrated once, the cascade rescaled
// for each window size from the picture's shorter side down, every window of each size tried, and
// the hits merged until a pass merges no more.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorImage.h"
#include "engine/zor/zorNestCasOffsets.h"

#include <algorithm>

namespace zor {

int32_t DolScales(int32_t shortSide, int32_t window, int32_t minSize, DolScale* out, int32_t capacity) {
    int32_t n = 0;
    if (window < 1) return 0;
    for (int32_t g = shortSide; g >= std::max(window, minSize); g = TruncInt(float(g) / 1.25f)) {
        const float s = float(g) / float(window);
        if (out && n < capacity) out[n] = DolScale{g, s, std::max(1, TruncInt(s * 1.5f))};
        ++n;
    }
    return n;
}

}  // namespace zor

namespace {

// What one search allocates at its start and frees at its end.
struct SearchWork {
    ZORarr* grey = nullptr;
    ZORarr* integral = nullptr;
    ZORarr* squared = nullptr;
    ZORlist* hits = nullptr;
    zor::NestCasOffsets::Classifier* offsets = nullptr;
    ~SearchWork() {
        zorFree(offsets);
        zorFreeArr(&grey);
        zorFreeArr(&integral);
        zorFreeArr(&squared);
        zorFreeList(&hits);
    }
};

// The hits merged: one pass, then more passes while a pass still lowers the count.
ZORlist* Merge(ZORlist* hits) {
    if (hits->count < 2) {
        ZORlist* copy = zorMakeList(sizeof(ZORrect));
        for (ZORlistnode* n = hits->head; copy && n; n = n->next) zorListAddData(copy, n->data);
        return copy;
    }
    ZORlist* merged = zorDolCombineDetectedRects(hits);
    while (merged) {
        const int32_t before = merged->count;
        ZORlist* next = zorDolCombineDetectedRects(merged);
        zorFreeList(&merged);
        merged = next;
        if (!merged || merged->count == before) break;
    }
    return merged;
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
    if (zorConvertImage(&source, work.grey) != ZOR_OK) return ZOR_UNSUPPORTED;
    work.integral = zorMakeArr(w + 1, h + 1, ZOR_C1I64);
    work.squared = zorMakeArr(w + 1, h + 1, ZOR_C1I64);
    work.hits = zorMakeList(sizeof(ZORrect));
    work.offsets = static_cast<zor::NestCasOffsets::Classifier*>(
        zorAlloc(sizeof(zor::NestCasOffsets::Classifier) * size_t(handle->work->total)));
    if (!work.integral || !work.squared || !work.hits || !work.offsets) return ZOR_NO_MEMORY;
    zorIntegImageC1I64(work.grey, work.integral);
    zorIntegImageC1I64SQ(work.grey, work.squared);

    const ZORnestcas* base = handle->base;
    ZORnestcas* cascade = handle->work;
    int32_t bestDepth = -1;
    float bestScore = 0;
    ZORrect best{0, 0, 0, 0};
    zor::DolScale scales[128];
    const int32_t count = std::min<int32_t>(zor::DolScales(std::min(w, h), base->window, minSize, scales, 128), 128);
    for (int32_t k = 0; k < count; ++k) {
        const zor::DolScale& scale = scales[k];
        const int32_t g = scale.side;
        zorNestCasScaleUp(base, cascade, scale.s);
        zor::NestCasOffsets prepared{};
        prepared.classifiers = work.offsets;
        zor::PrepareNestCasOffsets(&prepared, cascade, size_t(work.integral->stride) / sizeof(int64_t));
        // The rescaled window never passes g, but a window must lie inside the picture either way.
        const int32_t extent = std::max(g, cascade->window);
        for (int32_t y = 0; y <= h - extent; y += scale.step) {
            for (int32_t x = 0; x <= w - extent; x += scale.step) {
                float score = 0;
                int32_t depth = 0;
                if (zor::RunNestCasOffsets(&prepared, work.integral, work.squared, x, y, &score, &depth)) {
                    const ZORrect hit{x, y, g, g};
                    zorListAddData(work.hits, &hit);
                } else if (depth > bestDepth || (depth == bestDepth && score > bestScore)) {
                    bestDepth = depth;
                    bestScore = score;
                    best = ZORrect{x, y, g, g};
                }
            }
        }
    }

    ZORlist* faces = Merge(work.hits);
    if (!faces) return ZOR_NO_MEMORY;
    if (faces->count > 0) {
        result->faces = static_cast<ZORrect*>(zorAlloc(sizeof(ZORrect) * size_t(faces->count)));
        if (!result->faces) {
            zorFreeList(&faces);
            return ZOR_NO_MEMORY;
        }
        int32_t i = 0;
        for (ZORlistnode* n = faces->head; n; n = n->next) result->faces[i++] = *static_cast<const ZORrect*>(n->data);
        result->count = i;
    }
    result->best = best;
    zorFreeList(&faces);
    return ZOR_OK;
}
