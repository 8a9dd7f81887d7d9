// zorDolClassifier: one classifier of a detector cascade filled in and checked, for the built-in
// tables and the model folder alike: a cascade that passes runs without reading outside its window.
#include "engine/zor/zorDol.h"

#include <cmath>
#include <cstring>

namespace zor {

bool DolSetClassifier(ZORnestcas* c, int32_t i, const int32_t* spec, float min, float max, const float* row) {
    if (!c || !spec || !row || i < 0 || i >= c->total) return false;
    if (!std::isfinite(min) || !std::isfinite(max) || !(max > min)) return false;
    const float scale = float(c->bins) / (max - min);
    if (!std::isfinite(scale)) return false;
    ZORhaar& f = c->features[i];
    zorSpecHaarFeature(&f, spec[0], spec[1], spec[2], spec[3], spec[4]);
    for (int32_t r = 0; r < f.count; ++r) {
        const int32_t* q = f.rects[r];
        if (q[0] < 0 || q[1] < 0 || q[2] < 0 || q[3] < 0 || int64_t(q[0]) + q[2] + 1 > c->window ||
            int64_t(q[1]) + q[3] + 1 > c->window)
            return false;
    }
    float* to = c->table + size_t(i) * size_t(c->bins);
    for (int32_t b = 0; b < c->bins; ++b) {
        if (!std::isfinite(row[b])) return false;
        to[b] = row[b];
    }
    c->min[i] = min;
    c->max[i] = max;
    c->scale[i] = scale;
    return true;
}

}  // namespace zor
