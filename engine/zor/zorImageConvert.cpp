// zorImageConvert: conversion of every pixel between the library's pixel formats, image-info records
// viewed as arrays, and channel planes.
#include "engine/zor/zorFloatToInt.h"
#include "engine/zor/zorImage.h"
#include "engine/zor/zorPixels.h"

#include <cstring>

namespace {

using zor::Row8;

// Byte positions of R, G, B and A in a pixel of a colour code; -1 where the code has none.
struct Layout {
    int32_t r, g, b, a, size;
};

// When the code has no colour layout the function returns false and leaves *l as it was. The
// positions are memory order, not the order of bits in a word: ARGB32 gives {1, 2, 3, 0, 4}, so
// alpha is the first byte and blue the last.
bool LayoutOf(int32_t code, Layout* l) {
    switch (code) {
    case ZOR_BGR24: *l = {2, 1, 0, -1, 3}; return true;
    case ZOR_ARGB32: *l = {1, 2, 3, 0, 4}; return true;
    case ZOR_BGRA32: *l = {2, 1, 0, 3, 4}; return true;
    case ZOR_RGB24: *l = {0, 1, 2, -1, 3}; return true;
    case ZOR_RGBA32: *l = {0, 1, 2, 3, 4}; return true;
    case ZOR_ABGR32: *l = {3, 2, 1, 0, 4}; return true;
    default: return false;
    }
}

// The weights add up to 1024, so the shift by 10 brings white back to exactly 255 and no input can
// exceed a byte. The fraction is dropped: pure green is 601 * 255 = 153255, which gives 149.
uint8_t Grey(int32_t r, int32_t g, int32_t b) { return uint8_t((306 * r + 601 * g + 117 * b) >> 10); }

// The ways a row can be converted. Colour and ColourWithAlpha share one loop and differ only in
// whether the alpha byte is written.
enum class Rule { None, Block, ByteToFloat, ByteToBGRA, FloatToByte, Grey, Colour, ColourWithAlpha };

// This is the single table of supported pairs. A pair it does not list, such as BGR24 to RGB24,
// gives None, and zorConvertImage then refuses it before touching a pixel. Each source code that
// can yield Grey, Colour or ColourWithAlpha must also be known to LayoutOf, since the byte
// positions come from there.
Rule RuleFor(int32_t from, int32_t to) {
    switch (from) {
    case ZOR_C1B8:
        return to == ZOR_C1B8 ? Rule::Block : to == ZOR_C1F32 ? Rule::ByteToFloat : to == ZOR_BGRA32 ? Rule::ByteToBGRA : Rule::None;
    case ZOR_C1F32: return to == ZOR_C1B8 ? Rule::FloatToByte : Rule::None;
    case ZOR_BGR24: return to == ZOR_C1B8 ? Rule::Grey : Rule::None;
    case ZOR_ARGB32:
    case ZOR_ABGR32: return to == ZOR_C1B8 ? Rule::Grey : to == ZOR_RGB24 ? Rule::Colour : Rule::None;
    case ZOR_BGRA32:
        return to == ZOR_C1B8 ? Rule::Grey : to == ZOR_RGB24 ? Rule::Colour : to == ZOR_RGBA32 ? Rule::ColourWithAlpha : Rule::None;
    case ZOR_RGB24:
        return to == ZOR_RGB24 ? Rule::Block
               : (to == ZOR_ARGB32 || to == ZOR_BGRA32 || to == ZOR_RGBA32 || to == ZOR_ABGR32) ? Rule::Colour
                                                                                                 : Rule::None;
    case ZOR_RGBA32:
        return to == ZOR_C1B8 ? Rule::Grey : to == ZOR_RGB24 ? Rule::Colour : to == ZOR_RGBA32 ? Rule::Block : Rule::None;
    default: return Rule::None;
    }
}

// An image-info record viewed as an array: the stride its code and width imply, which the record's
// own stride must equal (else the pixels would be read at the wrong rows, or past their end).
bool View(const ZORimginfo* info, ZORarr* arr) {
    int64_t stride = zorRowStride(info->code, info->width);
    // A negative stride is tested on its own, so that a record carrying the same negative value
    // cannot pass the comparison.
    if (stride < 0 || stride != info->stride) return false;
    zorSetArr(arr, info->code, info->width, info->height, info->pixels);
    return true;
}

// A plane of bytes at least as large as the record, and a record with the pixel size of its code.
bool PlaneFits(const ZORarr* plane, const ZORimginfo* info) { return zor::Holds(plane, ZOR_C1B8, info->width, info->height); }

bool RecordFits(const ZORimginfo* info, int32_t bytesPerPixel) {
    // The product is taken in 64 bits, because a large width times 4 would overflow an int32 and
    // could pass the test. A row 5 pixels wide at 3 bytes each needs a stride of at least 15;
    // longer rows are accepted as padded.
    return info && info->pixels && info->width > 0 && info->height > 0 &&
           int64_t(info->width) * bytesPerPixel <= info->stride;
}

}  // namespace

// Arguments are checked in a fixed order: null, size, then the pair of formats. An empty image of
// an unsupported pair therefore still gives ZOR_UNSUPPORTED, while an empty one of a supported
// pair succeeds without work.
int32_t zorConvertImage(const ZORarr* source, ZORarr* target) {
    if (!source || !target) return ZOR_NULL_ARG;
    if (source->width != target->width || source->height != target->height) return ZOR_SIZE_MISMATCH;
    Rule rule = RuleFor(source->code, target->code);
    if (rule == Rule::None) return ZOR_UNSUPPORTED;
    int32_t w = source->width, h = source->height;
    if (w <= 0 || h <= 0) return ZOR_OK;
    // The results of LayoutOf are ignored: for byte and float images the layouts stay zero, and
    // the rules chosen for those codes never read them.
    Layout in{}, out{};
    LayoutOf(source->code, &in);
    LayoutOf(target->code, &out);
    for (int32_t r = 0; r < h; ++r) {
        const uint8_t* s = Row8(source, r);
        uint8_t* t = Row8(target, r);
        switch (rule) {
        case Rule::Block: {
            int64_t bytes = zorRowStride(source->code, w);
            // The length is held to both strides, so a copied row never runs into the next one.
            // memmove lets source and target be the same image.
            if (bytes > source->stride) bytes = source->stride;
            if (bytes > target->stride) bytes = target->stride;
            std::memmove(t, s, size_t(bytes));
            break;
        }
        case Rule::ByteToFloat:
            // Each float takes four bytes where the source has one, so the two images must not
            // share storage: writing the first float would overwrite source bytes not yet read.
            for (int32_t c = 0; c < w; ++c) reinterpret_cast<float*>(t)[c] = float(s[c]);
            break;
        case Rule::ByteToBGRA:
            for (int32_t c = 0; c < w; ++c) {
                uint8_t* p = t + 4 * c;
                p[0] = p[1] = p[2] = s[c];
                p[3] = 0;
            }
            break;
        case Rule::FloatToByte:
            // Values outside 0..255 wrap instead of saturating: 256.0 becomes 0 and -1.0 becomes
            // 255. The resampling functions use ClampByte, which behaves differently.
            for (int32_t c = 0; c < w; ++c) t[c] = zor::LowByte(reinterpret_cast<const float*>(s)[c]);
            break;
        case Rule::Grey:
            for (int32_t c = 0; c < w; ++c) {
                const uint8_t* p = s + in.size * c;
                t[c] = Grey(p[in.r], p[in.g], p[in.b]);
            }
            break;
        case Rule::Colour:
        case Rule::ColourWithAlpha:
            for (int32_t c = 0; c < w; ++c) {
                const uint8_t* p = s + in.size * c;
                uint8_t* q = t + out.size * c;
                // All three colours are read before any is written, so BGRA32 can become RGBA32 in
                // the same buffer. Otherwise storing R at byte 0 would destroy the B still held
                // there.
                uint8_t rr = p[in.r], gg = p[in.g], bb = p[in.b];
                q[out.r] = rr;
                q[out.g] = gg;
                q[out.b] = bb;
                // The condition matters for RGB24 targets, whose alpha position is -1: an
                // unconditional write would hit the byte before the pixel. When RGB24 goes to a
                // four-byte code, the target's alpha byte is not written and keeps its old value.
                if (rule == Rule::ColourWithAlpha) q[out.a] = p[in.a];
            }
            break;
        case Rule::None: break;
        }
    }
    return ZOR_OK;
}

namespace zor {

int32_t ConvertToLuma(const ZORarr* source, ZORarr* grey) {
    if (!source || !grey) return ZOR_NULL_ARG;
    if (grey->code != ZOR_C1B8) return ZOR_UNSUPPORTED;
    Layout in{};
    // Only sources with a Grey rule take the luma path; byte and float sources go to
    // zorConvertImage, which makes its own size check.
    if (RuleFor(source->code, ZOR_C1B8) != Rule::Grey || !LayoutOf(source->code, &in)) return zorConvertImage(source, grey);
    if (source->width != grey->width || source->height != grey->height) return ZOR_SIZE_MISMATCH;
    // Weights 0.299, 0.587 and 0.114 in 15 fraction bits (summing to 1), rounded to nearest.
    for (int32_t r = 0; r < source->height; ++r) {
        const uint8_t* s = Row8(source, r);
        uint8_t* t = Row8(grey, r);
        for (int32_t c = 0; c < source->width; ++c) {
            const uint8_t* p = s + in.size * c;
            // Adding 16384, half of 32768, rounds to nearest before the shift. Pure green gives
            // 150 here, against 149 from Grey.
            t[c] = uint8_t((9798 * p[in.r] + 19235 * p[in.g] + 3735 * p[in.b] + 16384) >> 15);
        }
    }
    return ZOR_OK;
}

}  // namespace zor

// Returns a new array holding a copy of the pixels, to be released with zorFreeArr, or null when
// the record has no pixels, the array cannot be made or the strides differ.
ZORarr* zorMakeImageWithInfo(const ZORimginfo* info) {
    if (!info || !info->pixels) return nullptr;
    ZORarr* arr = zorMakeArr(info->width, info->height, info->code);
    if (!arr) return nullptr;
    if (arr->stride != info->stride) {  // rows of another step cannot be copied as one block
        zorFreeArr(&arr);
        return nullptr;
    }
    std::memcpy(arr->data, info->pixels, size_t(arr->stride) * size_t(arr->height));
    return arr;
}

// Both records must have exactly the stride their code and width imply; a padded record gives
// ZOR_SIZE_MISMATCH even if the picture sizes agree.
int32_t zorImgConvert(const ZORimginfo* source, ZORimginfo* target) {
    if (!source || !target) return ZOR_NULL_ARG;
    ZORarr s, t;
    if (!View(source, &s) || !View(target, &t)) return ZOR_SIZE_MISMATCH;
    return zorConvertImage(&s, &t);
}

// Swapping bytes 0 and 2 is its own inverse, so the same call also turns BGR into RGB. Padding
// after the last pixel is left alone, and a stride too short for the width makes the call do
// nothing.
void zorRGB2BGR24(uint8_t* data, int32_t width, int32_t height, int32_t stride) {
    if (!data || int64_t(width) * 3 > stride) return;
    for (int32_t r = 0; r < height; ++r) {
        uint8_t* p = data + size_t(r) * size_t(stride);
        for (int32_t c = 0; c < width; ++c, p += 3) {
            uint8_t t = p[0];
            p[0] = p[2];
            p[2] = t;
        }
    }
}

namespace {

// Planes follow the byte order in memory, and the record's code is not consulted: plane 0 of a
// BGR24 record is blue. All planes are checked before the first write, so a refused call changes
// none of them. The result is ZOR_OK in that case too, so it does not tell whether pixels were
// written.
int32_t Split(const ZORimginfo* source, ZORarr* const* planes, int32_t count) {
    if (!RecordFits(source, count)) return ZOR_OK;
    for (int32_t k = 0; k < count; ++k)
        if (!PlaneFits(planes[k], source)) return ZOR_OK;
    for (int32_t r = 0; r < source->height; ++r) {
        const uint8_t* s = source->pixels + size_t(r) * size_t(source->stride);
        for (int32_t c = 0; c < source->width; ++c)
            for (int32_t k = 0; k < count; ++k) Row8(planes[k], r)[c] = s[count * c + k];
    }
    return ZOR_OK;
}

// The reverse of Split, with the same checks and the same result when nothing is written. Bytes
// past count * width in a target row keep their contents.
int32_t Combine(const ZORarr* const* planes, int32_t count, ZORimginfo* target) {
    if (!RecordFits(target, count)) return ZOR_OK;
    for (int32_t k = 0; k < count; ++k)
        if (!PlaneFits(planes[k], target)) return ZOR_OK;
    for (int32_t r = 0; r < target->height; ++r) {
        uint8_t* t = target->pixels + size_t(r) * size_t(target->stride);
        for (int32_t c = 0; c < target->width; ++c)
            for (int32_t k = 0; k < count; ++k) t[count * c + k] = Row8(planes[k], r)[c];
    }
    return ZOR_OK;
}

}  // namespace

int32_t zorSplitChannels(const ZORimginfo* source, ZORarr* plane0, ZORarr* plane1, ZORarr* plane2) {
    ZORarr* planes[] = {plane0, plane1, plane2};
    return Split(source, planes, 3);
}

// The fourth plane is whatever byte 3 holds: alpha for BGRA32 and RGBA32, but blue for ARGB32 and
// red for ABGR32.
int32_t zorSplitChannels4(const ZORimginfo* source, ZORarr* plane0, ZORarr* plane1, ZORarr* plane2, ZORarr* plane3) {
    ZORarr* planes[] = {plane0, plane1, plane2, plane3};
    return Split(source, planes, 4);
}

int32_t zorCombineChannels(const ZORarr* plane0, const ZORarr* plane1, const ZORarr* plane2, ZORimginfo* target) {
    const ZORarr* planes[] = {plane0, plane1, plane2};
    return Combine(planes, 3, target);
}

int32_t zorCombineChannels4(const ZORarr* plane0, const ZORarr* plane1, const ZORarr* plane2, const ZORarr* plane3,
                            ZORimginfo* target) {
    const ZORarr* planes[] = {plane0, plane1, plane2, plane3};
    return Combine(planes, 4, target);
}
