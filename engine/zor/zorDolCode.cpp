// zorDolCode: a cascade written as C source-code tables, the form of the detector's built-in data,
// and a model folder converted into that form.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorTextFile.h"

#include <cmath>
#include <cstdio>

namespace {

bool Finite(const float* v, int64_t n) {
    for (int64_t i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

bool FloatLine(FILE* f, const float* v, int64_t n) {
    for (int64_t i = 0; i < n; ++i)
        if (!zor::WriteFixed12(f, double(v[i]), "f,")) return false;
    return std::fputs(" };\n", f) >= 0;
}

}  // namespace

int32_t zorDolSaveCascadeToCode(const ZORnestcas* c, const char* path) {
    zor::DolTrace("zorDolSaveCascadeToCode");
    if (!c || !path) return 1;
    const int64_t total = c->total;
    if (!Finite(c->thresholds, c->layers) || !Finite(c->min, total) || !Finite(c->max, total) ||
        !Finite(c->table, total * c->bins))
        return 1;
    FILE* f = std::fopen(path, "wb");
    if (!f) return 1;
    bool ok = std::fprintf(f, "/* cascade generated from %s */\n\n", path) > 0 &&
              std::fprintf(f, "#define DOL_DATA_LAYERS %d\n#define DOL_DATA_DETSIZE %d\n#define DOL_DATA_BINNUM %d\n",
                           c->layers, c->window, c->bins) > 0;
    ok = ok && std::fputs("static const ZORint32 dol_data_haarnum_per_layer[DOL_DATA_LAYERS] = { ", f) >= 0;
    for (int32_t k = 0; ok && k < c->layers; ++k) ok = std::fprintf(f, "%d,", c->counts[k]) > 0;
    ok = ok && std::fputs(" };\n", f) >= 0;
    ok = ok && std::fputs("static const ZORflt32 dol_data_threshold_per_layer[DOL_DATA_LAYERS] = { ", f) >= 0 &&
         FloatLine(f, c->thresholds, c->layers);
    ok = ok && std::fprintf(f, "static const ZORint32 dol_data_haar[%lld] = { ", static_cast<long long>(5 * total)) > 0;
    for (int64_t i = 0; ok && i < total; ++i) {
        const int32_t* s = c->features[i].spec;
        ok = std::fprintf(f, "%d,%d,%d,%d,%d,", s[0], s[1], s[2], s[3], s[4]) > 0;
    }
    ok = ok && std::fputs(" };\n", f) >= 0;
    ok = ok && std::fprintf(f, "static const ZORflt32 dol_data_min[%lld] = { ", static_cast<long long>(total)) > 0 &&
         FloatLine(f, c->min, total);
    ok = ok && std::fprintf(f, "static const ZORflt32 dol_data_max[%lld] = { ", static_cast<long long>(total)) > 0 &&
         FloatLine(f, c->max, total);
    ok = ok && std::fprintf(f, "static const ZORflt32 dol_data_table[%lld] = { ",
                            static_cast<long long>(total * c->bins)) > 0 &&
         FloatLine(f, c->table, total * c->bins);
    // A write that fails (a full disk) is reported, not left as a file that looks whole.
    const bool closed = std::fclose(f) == 0;
    return ok && closed ? 0 : 1;
}

int32_t zorDolConvertDataFileToCode(const char* folder, const char* path) {
    zor::DolTrace("zorDolConvertDataFileToCode");
    ZORnestcas* cascade = zorDolLoadCascadeFromFile(folder);
    if (!cascade) return ZOR_NO_FILE;
    int32_t result = zorDolSaveCascadeToCode(cascade, path);
    zorFreeNestCas(&cascade);
    return result;
}
