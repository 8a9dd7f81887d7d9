// zorRawFormat: the raw image text file "zor-raw-format": the magic line, the width and the height,
// then R, G, B and A of every pixel, one decimal number a line, rows top to bottom.
#include "engine/zor/zorImage.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

const char kMagic[] = "zor-raw-format";

bool Space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Whitespace-separated tokens of the file's text.
struct Reader {
    const char* p;
    const char* end;
    bool Token(const char** t, const char** tEnd) {
        while (p < end && Space(*p)) ++p;
        if (p == end) return false;
        *t = p;
        while (p < end && !Space(*p)) ++p;
        *tEnd = p;
        return true;
    }
    bool Int(int32_t* v) {
        const char *t, *e;
        if (!Token(&t, &e)) return false;
        auto r = std::from_chars(t, e, *v);
        return r.ec == std::errc() && r.ptr == e;
    }
};

}  // namespace

int32_t zorSaveRawFormat(const ZORimginfo* image, const char* path) {
    if (!image || image->width <= 0 || image->height <= 0) return ZOR_NULL_ARG;
    ZORimginfo* rgba = zorImgCreate(nullptr, ZOR_RGBA32, image->width, image->height);
    if (!rgba) return ZOR_NO_MEMORY;
    int32_t result = zorImgConvert(image, rgba);
    FILE* f = nullptr;
    if (result == ZOR_OK) {
        f = path ? std::fopen(path, "wb") : nullptr;
        if (!f) result = ZOR_NULL_ARG;
    }
    if (f) {
        bool ok = std::fprintf(f, "%s\n%d\n%d\n", kMagic, image->width, image->height) > 0;
        for (int32_t r = 0; ok && r < rgba->height; ++r) {
            const uint8_t* row = rgba->pixels + size_t(r) * size_t(rgba->stride);
            for (int32_t i = 0; ok && i < 4 * rgba->width; ++i) ok = std::fprintf(f, "%d\n", row[i]) > 0;
        }
        if (std::fclose(f) != 0 || !ok) result = ZOR_NULL_ARG;  // a file not written whole is no success
    }
    zorImgRelease(&rgba);
    return result;
}

ZORimginfo* zorLoadRawFormat(const char* path, int32_t code) {
    FILE* f = path ? std::fopen(path, "rb") : nullptr;
    if (!f) return nullptr;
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

    ZORimginfo* result = nullptr;
    Reader in{text, text + size};
    const char *t, *e;
    int32_t width = 0, height = 0, channels = 0;
    zorGetSpecWithFormat(code, &channels, nullptr);
    bool ok = in.Token(&t, &e) && size_t(e - t) == std::strlen(kMagic) && std::memcmp(t, kMagic, size_t(e - t)) == 0 &&
              in.Int(&width) && in.Int(&height) && width > 0 && height > 0 && channels > 0;
    // Four numbers a pixel, each at least a digit and a separator: a file too short for its size is
    // refused before the pixels are allocated.
    ok = ok && int64_t(width) <= (in.end - in.p + 1) / 8 / height;  // 8 w h - 1 bytes at least, by division
    ZORimginfo* rgba = ok ? zorImgCreate(nullptr, ZOR_RGBA32, width, height) : nullptr;
    if (rgba) {
        for (int32_t r = 0; ok && r < height; ++r) {
            uint8_t* row = rgba->pixels + size_t(r) * size_t(rgba->stride);
            for (int32_t i = 0; ok && i < 4 * width; ++i) {
                int32_t v = 0;
                ok = in.Int(&v);
                row[i] = uint8_t(v);
            }
        }
        if (ok) {
            result = zorImgCreate(nullptr, code, width, height);
            if (result && zorImgConvert(rgba, result) != ZOR_OK) zorImgRelease(&result);
        }
        zorImgRelease(&rgba);
    }
    zorFree(text);
    return result;
}
