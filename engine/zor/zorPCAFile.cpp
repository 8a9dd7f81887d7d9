// zorPCAFile: the PCA text file: "n m", then the mean, the eigenvalues and the eigenvectors, each a
// line of values with twelve decimals. Numbers are written and read in the C locale.
#include "engine/zor/zorPCA.h"
#include "engine/zor/zorTextFile.h"

#include <cstdio>

namespace {

bool WriteLine(FILE* f, const float* values, int64_t count) {
    for (int64_t i = 0; i < count; ++i)
        if (!zor::WriteFixed12(f, double(values[i]), " ")) return false;
    return std::fputc('\n', f) != EOF;
}

}  // namespace

int32_t zorSavePCA(const ZORpca* pca, const char* path) {
    FILE* f = path ? std::fopen(path, "wb") : nullptr;
    if (!f) return ZOR_NULL_ARG;
    bool ok = std::fprintf(f, "%d %d\n", pca->n, pca->m) > 0 && WriteLine(f, pca->mean, pca->n) &&
              WriteLine(f, pca->eigenvalues, pca->n) && WriteLine(f, pca->eigenvectors, int64_t(pca->n) * pca->m);
    int32_t closed = std::fclose(f);
    return ok ? closed : ZOR_NO_FILE;
}

ZORpca* zorLoadPCA(const char* path) {
    int64_t size = 0;
    char* text = zor::ReadTextFile(path, &size);
    if (!text) return nullptr;

    ZORpca* pca = nullptr;
    zor::Tokens tokens(text, text + size);
    int32_t n = 0, m = 0;
    if (tokens.Int(&n) && tokens.Int(&m) && n > 0 && m > 0 && m <= n) {
        // Every value takes at least a digit and a separator: a file too short for its sizes is
        // refused before anything is allocated for them.
        int64_t room = (tokens.Left() + 1) / 2;  // values that the rest of the text can hold
        if (int64_t(m) + 2 <= room / n) pca = zorMakePCA(n, m);
        bool ok = pca != nullptr;
        for (int32_t i = 0; ok && i < n; ++i) ok = tokens.Float(&pca->mean[i]);
        for (int32_t i = 0; ok && i < n; ++i) ok = tokens.Float(&pca->eigenvalues[i]);
        for (int64_t i = 0; ok && i < int64_t(n) * m; ++i) ok = tokens.Float(&pca->eigenvectors[i]);
        if (!ok) zorFreePCA(&pca);
    }
    zorFree(text);
    return pca;
}
