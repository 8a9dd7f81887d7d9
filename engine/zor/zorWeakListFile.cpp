// zorWeakListFile: the weak-list text file, four lines a classifier: "window-width bins 0", the
// feature's box and type, min and max, and the bin values, numbers with twelve decimals in the C locale.
#include "engine/zor/zorHaar.h"
#include "engine/zor/zorTextFile.h"

#include <cstdio>

int32_t zorSaveWeakList(const char* path, const ZORweaklist* list) {
    if (!list) return ZOR_NO_FILE;
    FILE* f = path ? std::fopen(path, "wb") : nullptr;
    if (!f) return ZOR_NO_FILE;
    bool ok = true;
    for (int32_t i = 0; ok && i < list->n; ++i) {
        const int32_t* s = list->features[i].spec;
        ok = std::fprintf(f, "%d %d ", list->windowWidth, list->bins) > 0 && zor::WriteFixed12(f, 0.0, "\n") &&
             std::fprintf(f, "%d %d %d %d %d\n", s[0], s[1], s[2], s[3], s[4]) > 0 &&
             zor::WriteFixed12(f, double(list->min[i]), " ") && zor::WriteFixed12(f, double(list->max[i]), "\n");
        const float* row = list->table + size_t(i) * size_t(list->bins);
        for (int32_t b = 0; ok && b < list->bins; ++b) ok = zor::WriteFixed12(f, double(row[b]), " ");
        ok = ok && std::fputc('\n', f) != EOF;
    }
    // A write that fails (a full disk) is a failure too, not a file that looks written.
    bool closed = std::fclose(f) == 0;
    return ok && closed ? ZOR_OK : ZOR_NO_FILE;
}

int32_t zorLoadWeakList(const char* path, ZORweaklist* list) {
    if (!list) return ZOR_NO_FILE;
    FILE* probe = path ? std::fopen(path, "rb") : nullptr;
    if (!probe) return ZOR_NO_FILE;
    std::fclose(probe);
    int64_t size = 0;
    char* text = zor::ReadTextFile(path, &size);
    if (!text) return ZOR_OK;  // an empty file: nothing to read, every value keeps its contents
    zor::Tokens tokens(text, text + size);
    bool ok = true;
    for (int32_t i = 0; ok && i < list->n; ++i) {
        int32_t ignoredWidth, ignoredBins;
        float ignoredZero;
        ok = tokens.Int(&ignoredWidth) && tokens.Int(&ignoredBins) && tokens.Float(&ignoredZero);
        int32_t spec[5];
        for (int32_t k = 0; ok && k < 5; ++k) ok = tokens.Int(&spec[k]);
        if (!ok) break;
        for (int32_t k = 0; k < 5; ++k) list->features[i].spec[k] = spec[k];
        ok = tokens.Float(&list->min[i]) && tokens.Float(&list->max[i]);
        float* row = list->table + size_t(i) * size_t(list->bins);
        for (int32_t b = 0; ok && b < list->bins; ++b) ok = tokens.Float(&row[b]);
    }
    zorFree(text);
    return ZOR_OK;
}
