// zorDolCreate: the detector made from its built-in cascade (source-code tables generated at build
// time from the model folder of a frontal-face cascade) or from a model folder, and released.
#include "engine/zor/zorDol.h"
#include "engine/zor/zorTrace.h"

#include <cstdio>
#include <cstring>

#include "engine/zor/zorDolCascade.inc"

namespace {

ZORnestcas* BuiltInCascade() {
    ZORnestcas* c = zorMakeNestCas(DOL_DATA_DETSIZE, DOL_DATA_BINNUM, DOL_DATA_LAYERS, dol_data_haarnum_per_layer,
                                   dol_data_threshold_per_layer);
    if (!c) return nullptr;
    for (int32_t i = 0; i < c->total; ++i) {
        if (!zor::DolSetClassifier(c, i, &dol_data_haar[5 * i], dol_data_min[i], dol_data_max[i],
                                   &dol_data_table[size_t(i) * DOL_DATA_BINNUM])) {
            zorFreeNestCas(&c);
            return nullptr;
        }
    }
    return c;
}

}  // namespace

int32_t zorDolMinSize() {
    zor::DolTrace("zorDolMinSize");
    return 20;
}

void zorDolRelease(ZORdol** handle) {
    zor::DolTrace("zorDolRelease");
    if (!handle || !*handle) return;
    zorFreeNestCas(&(*handle)->base);
    zorFreeNestCas(&(*handle)->work);
    zorFree(*handle);
    *handle = nullptr;
}

ZORdol* zorDolCreate(const char* folder) {
    zor::DolTrace("zorDolCreate");
    auto* dol = static_cast<ZORdol*>(zorAlloc(sizeof(ZORdol)));
    if (!dol) {
        zor::DolTrace("zorDolRelease");
        return nullptr;
    }
    dol->work = nullptr;
    dol->base = BuiltInCascade();
    if (folder) {
        zor::TraceLine("! external dolphin model actived.");
        zorFreeNestCas(&dol->base);
        dol->base = zorDolLoadCascadeFromFile(folder);
        if (!dol->base) {
            zor::TraceLine("  fail to load external model.");
            zor::TraceLine("  from : %s", folder);
            zorDolRelease(&dol);
            return nullptr;
        }
        zor::TraceLine("  external model used (%d layers)", dol->base->layers);
        zor::TraceLine("  from : %s", folder);
    }
    if (dol->base) dol->work = zorNestCasClone(dol->base);
    if (!dol->base || !dol->work) {
        zorDolRelease(&dol);
        return nullptr;
    }
    return dol;
}
