// zorMask: filling and masked copying of one-byte images, masks as flag arrays and float vectors,
// and polygon masks.
#include "engine/zor/zorMask.h"

#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorPixels.h"

#include <cstring>

using zor::Holds;
using zor::Row8;

void zorImageFillC1B8(ZORarr* image, int32_t value) {
    if (!Holds(image, ZOR_C1B8, 0, 0)) return;
    for (int32_t r = 0; r < image->height; ++r) std::memset(Row8(image, r), value & 0xFF, size_t(image->width > 0 ? image->width : 0));
}

void zorCopyImageWithMaskC1B8(const ZORarr* source, ZORarr* target, const ZORarr* mask, int32_t flag) {
    if (!Holds(source, ZOR_C1B8, 0, 0) || !Holds(target, ZOR_C1B8, source->width, source->height) ||
        !Holds(mask, ZOR_C1B8, source->width, source->height))
        return;
    bool where = (flag & 0xFF) != 0;
    for (int32_t r = 0; r < source->height; ++r)
        for (int32_t c = 0; c < source->width; ++c)
            if ((Row8(mask, r)[c] != 0) == where) Row8(target, r)[c] = Row8(source, r)[c];
}

void zorBinImage(ZORarr* image, int32_t value) {
    if (!Holds(image, ZOR_C1B8, 0, 0)) return;
    for (int32_t r = 0; r < image->height; ++r)
        for (int32_t c = 0; c < image->width; ++c)
            if (Row8(image, r)[c]) Row8(image, r)[c] = uint8_t(value & 0xFF);
}

void zorInvertAlpha(ZORarr* image) {
    if (!Holds(image, ZOR_C1B8, 0, 0)) return;
    for (int32_t r = 0; r < image->height; ++r)
        for (int32_t c = 0; c < image->width; ++c) Row8(image, r)[c] = Row8(image, r)[c] ? 0 : 255;
}

int32_t* zorMaskToFlag(const ZORarr* mask, int32_t* count) {
    if (count) *count = 0;
    if (!Holds(mask, ZOR_C1B8, 0, 0) || mask->width <= 0 || mask->height <= 0) return nullptr;
    int64_t pixels = int64_t(mask->width) * mask->height;
    if (pixels > kZorMaxBytes / int64_t(sizeof(int32_t))) return nullptr;
    auto* flags = static_cast<int32_t*>(zorAlloc(sizeof(int32_t) * size_t(pixels)));
    if (!flags) return nullptr;
    int32_t set = 0;
    for (int32_t r = 0; r < mask->height; ++r)
        for (int32_t c = 0; c < mask->width; ++c) {
            uint8_t v = Row8(mask, r)[c];
            flags[size_t(r) * mask->width + c] = v;
            set += v != 0;
        }
    if (count) *count = set;
    return flags;
}

int32_t zorImageToVector(const ZORarr* image, const int32_t* flags, float* vector) {
    if (!image || image->code != ZOR_C1B8) return ZOR_UNSUPPORTED;
    size_t k = 0;
    for (int32_t r = 0; r < image->height; ++r)
        for (int32_t c = 0; c < image->width; ++c)
            if (!flags || flags[size_t(r) * image->width + c]) vector[k++] = float(Row8(image, r)[c]);
    return ZOR_OK;
}

int32_t zorVectorToImage(const float* vector, const int32_t* flags, ZORarr* image) {
    if (!image || image->code != ZOR_C1B8) return ZOR_UNSUPPORTED;
    size_t k = 0;
    for (int32_t r = 0; r < image->height; ++r)
        for (int32_t c = 0; c < image->width; ++c) {
            bool take = !flags || flags[size_t(r) * image->width + c];
            Row8(image, r)[c] = take ? zor::ClampByte(vector[k++]) : 0;
        }
    return ZOR_OK;
}

namespace {

bool Inside(int32_t n, const ZORpointf* polygon, int32_t c, int32_t r) {
    return zorPntInPoly(n, polygon, ZORpointf{float(c), float(r)}) != 0;
}

}  // namespace

void zorMaskDigHole(ZORarr* mask, int32_t n, const ZORpointf* polygon, int32_t value) {
    if (!Holds(mask, ZOR_C1B8, 0, 0) || !polygon) return;
    for (int32_t r = 0; r < mask->height; ++r)
        for (int32_t c = 0; c < mask->width; ++c)
            if (Inside(n, polygon, c, r)) Row8(mask, r)[c] = uint8_t(value & 0xFF);
}

int32_t zorMaskByPoly(ZORarr* mask, int32_t n, const ZORpointf* polygon, int32_t mode, int32_t inside, int32_t outside) {
    if (!Holds(mask, ZOR_C1B8, 0, 0) || !polygon) return 0;
    int32_t count = 0;
    for (int32_t r = 0; r < mask->height; ++r)
        for (int32_t c = 0; c < mask->width; ++c) {
            uint8_t& p = Row8(mask, r)[c];
            if ((mode == 1 && p == 0) || (mode == 2 && p != 0)) continue;
            if (Inside(n, polygon, c, r)) {
                p = uint8_t(inside & 0xFF);
                ++count;
            } else {
                p = uint8_t(outside & 0xFF);
            }
        }
    return count;
}

void zorMaskByPoly2(ZORarr* mask, int32_t n, const ZORpointf* polygon, int32_t key, int32_t inside, int32_t outside) {
    if (!Holds(mask, ZOR_C1B8, 0, 0) || !polygon) return;
    for (int32_t r = 0; r < mask->height; ++r)
        for (int32_t c = 0; c < mask->width; ++c) {
            uint8_t& p = Row8(mask, r)[c];
            if (key >= 0 && p != (key & 0xFF)) continue;
            p = uint8_t((Inside(n, polygon, c, r) ? inside : outside) & 0xFF);
        }
}
