// zorNestCas: the nested cascade record: made from its layer counts and thresholds, cloned, freed,
// and its rectangles scaled to a larger window.
#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorHaar.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes of a cascade of the given sizes, or -1 when a size is out of range or the record would pass
// the library's size limit.
int64_t CascadeBytes(int64_t layers, int64_t total, int64_t bins) {
    if (layers < 1 || total < 1 || bins < 1 || bins > kZorMaxBytes / 4 || layers > kZorMaxBytes / 8) return -1;
    const int64_t perClassifier = int64_t(sizeof(ZORhaar)) + 3 * int64_t(sizeof(float)) + bins * int64_t(sizeof(float));
    const int64_t head = int64_t(sizeof(ZORnestcas)) + layers * 8;
    if (perClassifier > (kZorMaxBytes - head) / total) return -1;
    return head + total * perClassifier;
}

void Wire(ZORnestcas* c) {
    auto* p = reinterpret_cast<uint8_t*>(c) + sizeof(ZORnestcas);
    c->counts = reinterpret_cast<int32_t*>(p);
    c->thresholds = reinterpret_cast<float*>(c->counts + c->layers);
    c->features = reinterpret_cast<ZORhaar*>(c->thresholds + c->layers);
    c->min = reinterpret_cast<float*>(c->features + c->total);
    c->max = c->min + c->total;
    c->scale = c->max + c->total;
    c->table = c->scale + c->total;
}

// The normalisation box of a window at its trained size: the window less a one-pixel border, or the
// whole window when it is too small to have a border.
void TrainedBox(ZORnestcas* c) {
    const int32_t w = c->window;
    if (w >= 3) {
        c->box[0] = c->box[1] = 1;
        c->box[2] = c->box[3] = w - 3;
    } else {
        c->box[0] = c->box[1] = 0;
        c->box[2] = c->box[3] = w - 1;
    }
}

// A rectangle scaled by s and kept inside a window of side `window`, so no rounding of the scaled
// sizes can reach past the window's last pixel.
void ScaleRect(const int32_t* from, int32_t* to, float s, int32_t window) {
    int32_t x = zor::TruncInt(float(from[0]) * s), y = zor::TruncInt(float(from[1]) * s);
    int32_t wm1 = zor::TruncInt(float(from[2] + 1) * s) - 1, hm1 = zor::TruncInt(float(from[3] + 1) * s) - 1;
    x = std::clamp(x, 0, window - 1);
    y = std::clamp(y, 0, window - 1);
    to[0] = x;
    to[1] = y;
    to[2] = std::clamp(wm1, -1, window - x - 1);
    to[3] = std::clamp(hm1, -1, window - y - 1);
}

}  // namespace

ZORnestcas* zorMakeNestCas(int32_t window, int32_t bins, int32_t layers, const int32_t* counts, const float* thresholds) {
    if (!counts || !thresholds || window < 1 || layers < 1) return nullptr;
    int64_t total = 0;
    for (int32_t k = 0; k < layers; ++k) {
        if (counts[k] < 1) return nullptr;
        total += counts[k];
        if (total > INT32_MAX) return nullptr;
    }
    int64_t bytes = CascadeBytes(layers, total, bins);
    if (bytes < 0) return nullptr;
    auto* c = static_cast<ZORnestcas*>(zorAlloc(size_t(bytes)));
    if (!c) return nullptr;
    std::memset(c, 0, size_t(bytes));
    c->norm = 1;
    c->window = window;
    c->bins = bins;
    c->layers = layers;
    c->total = int32_t(total);
    TrainedBox(c);
    Wire(c);
    std::memcpy(c->counts, counts, size_t(layers) * sizeof(int32_t));
    std::memcpy(c->thresholds, thresholds, size_t(layers) * sizeof(float));
    return c;
}

void zorFreeNestCas(ZORnestcas** cascade) {
    if (!cascade || !*cascade) return;
    zorFree(*cascade);
    *cascade = nullptr;
}

ZORnestcas* zorNestCasClone(const ZORnestcas* cascade) {
    if (!cascade) return nullptr;
    ZORnestcas* copy = zorMakeNestCas(cascade->window, cascade->bins, cascade->layers, cascade->counts, cascade->thresholds);
    if (!copy) return nullptr;
    const size_t t = size_t(cascade->total);
    std::memcpy(copy->box, cascade->box, sizeof(copy->box));
    std::memcpy(copy->features, cascade->features, t * sizeof(ZORhaar));
    std::memcpy(copy->min, cascade->min, t * sizeof(float));
    std::memcpy(copy->max, cascade->max, t * sizeof(float));
    std::memcpy(copy->scale, cascade->scale, t * sizeof(float));
    std::memcpy(copy->table, cascade->table, t * size_t(cascade->bins) * sizeof(float));
    return copy;
}

void zorNestCasScaleUp(const ZORnestcas* source, ZORnestcas* target, float s) {
    if (!source || !target || source->layers != target->layers || source->total != target->total) return;
    // A factor that is not a positive number would turn rectangles inside out or past the window.
    if (!(s > 0) || !(float(source->window) * s < float(INT32_MAX))) return;
    const int32_t window = std::max(1, zor::TruncInt(float(source->window) * s));
    target->window = window;
    target->norm = 1 / (s * s);
    ScaleRect(source->box, target->box, s, window);
    for (int32_t i = 0; i < source->total; ++i) {
        const ZORhaar& from = source->features[i];
        ZORhaar& to = target->features[i];
        for (int32_t r = 0; r < from.count && r < 4; ++r) ScaleRect(from.rects[r], to.rects[r], s, window);
    }
}
