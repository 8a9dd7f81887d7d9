// zorPCAFile: the PCA text file: "n m", then the mean, the eigenvalues and the eigenvectors, each a
// line of values with twelve decimals. Numbers are written and read in the C locale.
#include "engine/zor/zorPCA.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

bool WriteLine(FILE* f, const float* values, int64_t count) {
    char text[64];
    for (int64_t i = 0; i < count; ++i) {
        auto r = std::to_chars(text, text + sizeof(text) - 1, double(values[i]), std::chars_format::fixed, 12);
        if (r.ec != std::errc()) return false;
        *r.ptr++ = ' ';
        if (std::fwrite(text, 1, size_t(r.ptr - text), f) != size_t(r.ptr - text)) return false;
    }
    return std::fputc('\n', f) != EOF;
}

// Whitespace-separated tokens of a text held in memory.
class Tokens {
public:
    Tokens(const char* p, const char* end) : mP(p), mEnd(end) {}
    bool Int(int32_t* v) {
        const char* t = Next();
        return t && std::from_chars(t, mTokenEnd, *v).ptr == mTokenEnd && mTokenEnd != t;
    }
    bool Float(float* v) {
        const char* t = Next();
        if (!t) return false;
        auto r = std::from_chars(t, mTokenEnd, *v);
        return r.ec == std::errc() && r.ptr == mTokenEnd && std::isfinite(*v);
    }
    int64_t Left() const { return mEnd - mP; }

private:
    static bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
    const char* Next() {
        while (mP < mEnd && Space(*mP)) ++mP;
        if (mP == mEnd) return nullptr;
        const char* t = mP;
        while (mP < mEnd && !Space(*mP)) ++mP;
        mTokenEnd = mP;
        return t;
    }
    const char* mP;
    const char* mEnd;
    const char* mTokenEnd = nullptr;
};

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
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return nullptr;
    // The whole text, within the library's size limit.
    char* text = nullptr;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    if (size > 0 && size < kZorMaxBytes && std::fseek(f, 0, SEEK_SET) == 0) {
        text = static_cast<char*>(zorAlloc(size_t(size)));
        if (text && std::fread(text, 1, size_t(size), f) != size_t(size)) {
            zorFree(text);
            text = nullptr;
        }
    }
    std::fclose(f);
    if (!text) return nullptr;

    ZORpca* pca = nullptr;
    Tokens tokens(text, text + size);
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
