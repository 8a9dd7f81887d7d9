// zorWeakList: a flat list of binned weak classifiers whose table entries add up to one score, made,
// cloned (optionally mirrored) and run on a window of an integral image pair.
#include "engine/zor/zorClassifier.h"
#include "engine/zor/zorHaar.h"

#include <cstring>

namespace {

// Bytes of a list of n classifiers of B bins, or -1 past the library's size limit.
int64_t ListBytes(int64_t n, int64_t bins) {
    // One classifier takes a feature, one float each for min, max and scale, and a table row of
    // one float per bin. Wire hands out the same parts, so the two must change together.
    const int64_t perClassifier = int64_t(sizeof(ZORhaar)) + 3 * int64_t(sizeof(float)) + bins * int64_t(sizeof(float));
    // bins is bounded before the product is relied on, and the limit is divided by n instead of
    // multiplying, so a huge count gives -1 rather than a wrapped size. A count of 0 is valid.
    if (n < 0 || bins < 1 || bins > kZorMaxBytes / 4 || (n > 0 && perClassifier > (kZorMaxBytes - 64) / n)) return -1;
    return int64_t(sizeof(ZORweaklist)) + n * perClassifier;
}

// The pointers are addresses inside the list's own block. A byte copy of a whole list would still
// point into the old one, so a clone is made afresh and its arrays filled one by one.
void Wire(ZORweaklist* list) {
    auto* p = reinterpret_cast<uint8_t*>(list) + sizeof(ZORweaklist);
    list->features = reinterpret_cast<ZORhaar*>(p);
    p += sizeof(ZORhaar) * size_t(list->n);
    list->min = reinterpret_cast<float*>(p);
    list->max = list->min + list->n;
    list->scale = list->max + list->n;
    list->table = list->scale + list->n;
}

// Sum is the element type of both integral images.
template <typename Sum>
float Run(const ZORweaklist* list, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y) {
    const zor::IntegralAt<Sum> in(integral, x, y), sq(squared, x, y);
    // The corners are inclusive and relative to (x, y), hence the - 1.
    const int32_t window[4] = {0, 0, list->windowWidth - 1, list->windowHeight - 1};
    const float area = float(list->windowWidth) * float(list->windowHeight);
    const float mean = float(in.Box(window)) / area;
    const float meanSquare = float(sq.Box(window)) / area;
    // Mean of squares less square of mean. Rounding can take it just below 0, which the next test
    // treats as no spread.
    const float variance = meanSquare - mean * mean;
    // A window of one brightness has no spread: its feature values are 0, never 0 * infinity.
    const float sigma = variance > 0 ? zorSqrtFloat(variance) : 0;
    const float inverse = sigma > 0 ? 1 / sigma : 0;
    float score = 0;
    for (int32_t i = 0; i < list->n; ++i) {
        const ZORhaar& f = list->features[i];
        // Dividing by the window's deviation makes the value independent of contrast, so the same
        // bin limits serve dim and bright windows.
        const float v = float(zor::FeatureSum(in, f.rects, f.count)) * inverse;
        // The table holds one row of bins per classifier: with 8 bins, bin 3 of classifier 2 is
        // entry 2 * 8 + 3 = 19.
        score += list->table[size_t(i) * size_t(list->bins) + size_t(zor::Bin(v, list->min[i], list->max[i], list->scale[i], list->bins))];
    }
    return score;
}

}  // namespace

ZORweaklist* zorMakeWeakList(int32_t n, int32_t bins, int32_t windowWidth, int32_t windowHeight) {
    int64_t bytes = ListBytes(n, bins);
    if (bytes < 0 || windowWidth < 1 || windowHeight < 1) return nullptr;
    auto* list = static_cast<ZORweaklist*>(zorAlloc(size_t(bytes)));
    if (!list) return nullptr;
    std::memset(list, 0, size_t(bytes));
    list->headerSize = 64;
    list->n = n;
    list->bins = bins;
    list->windowWidth = windowWidth;
    list->windowHeight = windowHeight;
    // Needs n to be set already, since the array positions are computed from it.
    Wire(list);
    return list;
}

ZORweaklist* zorCloneWeakList(const ZORweaklist* list, int32_t mode) {
    if (!list) return nullptr;
    ZORweaklist* copy = zorMakeWeakList(list->n, list->bins, list->windowWidth, list->windowHeight);
    if (!copy) return nullptr;
    const size_t n = size_t(list->n);
    std::memcpy(copy->features, list->features, n * sizeof(ZORhaar));
    std::memcpy(copy->min, list->min, n * sizeof(float));
    std::memcpy(copy->max, list->max, n * sizeof(float));
    std::memcpy(copy->scale, list->scale, n * sizeof(float));
    std::memcpy(copy->table, list->table, n * size_t(list->bins) * sizeof(float));
    // Just the features are mirrored, within the window's size; limits and tables are carried over
    // unchanged.
    for (size_t i = 0; i < n; ++i) zorMirrHaarFeature(&copy->features[i], list->windowWidth, list->windowHeight, mode);
    return copy;
}

void zorFreeWeakList(ZORweaklist** list) {
    if (!list || !*list) return;
    // The arrays lie in the same block as the header, so one call frees them all.
    zorFree(*list);
    *list = nullptr;
}

float zorRunWeakList(const ZORweaklist* list, const ZORarr* integral, const ZORarr* squared, int32_t x, int32_t y) {
    // Both images must share one element type, because a single Sum reads them. A missing argument
    // or another type scores 0.
    if (!list || !integral || !squared || integral->code != squared->code) return 0;
    if (integral->code == ZOR_C1I64) return Run<int64_t>(list, integral, squared, x, y);
    if (integral->code == ZOR_C1I32) return Run<int32_t>(list, integral, squared, x, y);
    return 0;
}
