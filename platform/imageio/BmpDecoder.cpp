// Bmp pictures: our own reader for the Windows and OS/2 1.x layouts (palette, RLE, 16/24/32-bit and
// bit-field pixels), decoding the picture into a premultiplied ARGB32 surface.
//
// Choices where files disagree with each other:
// - 16- and 32-bit pixels with an alpha byte or mask whose alpha is 0 everywhere come from writers
//   that leave it empty: such a picture is opaque and reported without alpha.
// - A palette index past the file's palette gives opaque black.
// - Pixels an RLE stream never writes (skipped by a delta, an early end of line or end of bitmap)
//   are opaque black, like an empty canvas; RLE pixels written over a row's padding are dropped.
//   As a stream may skip any part of the picture, a few bytes could declare one of the whole pixel
//   limit: a large picture must keep within the ratio of other compressed pictures
//   (CompressedCapacity.h), which a stream of runs over every row, up to 255 pixels in two bytes,
//   never comes near.
// - Bit-field components of any width are scaled to 8 bits by rounding v * 255 / max.
#include "platform/imageio/CompressedCapacity.h"
#include "platform/imageio/PictureDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace imageio {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kOpaqueBlack = 0xFF000000u;

uint32_t Le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t Le32(const uint8_t* p) { return Le16(p) | Le16(p + 2) << 16; }

// Everything the headers say about the pixels.
struct BmpLayout {
    int64_t width = 0;
    int64_t height = 0;  // always positive; topDown tells the row order
    bool topDown = false;
    int bitCount = 0;
    uint32_t compression = kBiRgb;
    std::array<uint32_t, 4> masks{};  // R, G, B, A of 16- and 32-bit pixels
    size_t paletteOffset = 0;
    size_t paletteEntrySize = 4;
    size_t paletteCount = 0;  // entries present in the file
    size_t pixelOffset = 0;
};

bool ValidDepthAndCompression(int bitCount, uint32_t compression) {
    switch (compression) {
        case kBiRgb:
            return bitCount == 1 || bitCount == 2 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
                   bitCount == 24 || bitCount == 32;
        case kBiRle8: return bitCount == 8;
        case kBiRle4: return bitCount == 4;
        case kBiBitfields:
        case kBiAlphaBitfields: return bitCount == 16 || bitCount == 32;
        default: return false;  // embedded JPEG or PNG, CMYK and anything unknown
    }
}

bool ParseLayout(Bytes d, BmpLayout& l) {
    if (d.size() < kFileHeaderSize + 4 || d[0] != 'B' || d[1] != 'M') return false;
    const size_t pixelOffset = Le32(&d[10]);
    const uint32_t headerSize = Le32(&d[14]);
    if (headerSize != 12 && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
        headerSize != 124)
        return false;
    if (d.size() - kFileHeaderSize < headerSize) return false;
    const uint8_t* h = &d[kFileHeaderSize];
    size_t headersEnd = kFileHeaderSize + headerSize;

    uint32_t colorsUsed = 0;
    if (headerSize == 12) {  // OS/2 1.x: unsigned 16-bit sides, always bottom-up, 3-byte palette entries
        l.width = Le16(h + 4);
        l.height = Le16(h + 6);
        l.bitCount = int(Le16(h + 10));
        l.compression = kBiRgb;
        l.paletteEntrySize = 3;
    } else {
        l.width = int32_t(Le32(h + 4));
        const int64_t height = int32_t(Le32(h + 8));  // 64-bit, so that INT32_MIN negates safely
        l.topDown = height < 0;
        l.height = height < 0 ? -height : height;
        l.bitCount = int(Le16(h + 14));
        l.compression = Le32(h + 16);
        colorsUsed = Le32(h + 32);
    }
    if (!FitsPixelLimit(l.width, l.height)) return false;
    if (!ValidDepthAndCompression(l.bitCount, l.compression)) return false;

    if (l.compression == kBiBitfields || l.compression == kBiAlphaBitfields) {
        // Masks follow the first 40 bytes of the header: inside a larger header, else after it.
        const size_t needed = l.compression == kBiAlphaBitfields ? 4 : 3;
        const size_t inHeader = std::min<size_t>(4, (headerSize - 40) / 4);
        const size_t count = std::max(needed, inHeader);
        const size_t masksAt = kFileHeaderSize + 40;
        if (d.size() < masksAt + 4 * count) return false;
        for (size_t i = 0; i < count; ++i) l.masks[i] = Le32(&d[masksAt + 4 * i]);
        headersEnd = std::max(headersEnd, masksAt + 4 * count);
    } else if (l.bitCount == 16) {
        l.masks = {0x7C00, 0x03E0, 0x001F, 0};
    } else if (l.bitCount == 32) {
        l.masks = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    }

    if (pixelOffset < headersEnd || pixelOffset > d.size()) return false;
    l.pixelOffset = pixelOffset;

    if (l.bitCount <= 8) {
        const uint64_t full = uint64_t(1) << l.bitCount;
        uint64_t count = colorsUsed == 0 ? full : colorsUsed;
        // OS/2 files hold as many entries as fit before the pixels.
        if (headerSize == 12) count = std::min<uint64_t>(full, (pixelOffset - headersEnd) / 3);
        if (uint64_t(d.size() - headersEnd) < count * l.paletteEntrySize) return false;
        l.paletteOffset = headersEnd;
        l.paletteCount = size_t(std::min(count, full));
    }
    return true;
}

// The palette as opaque ARGB words; indices past the file's entries are black.
std::array<uint32_t, 256> ReadPalette(Bytes d, const BmpLayout& l) {
    std::array<uint32_t, 256> palette;
    palette.fill(kOpaqueBlack);
    for (size_t i = 0; i < l.paletteCount; ++i) {
        const uint8_t* e = &d[l.paletteOffset + i * l.paletteEntrySize];
        palette[i] = kOpaqueBlack | uint32_t(e[2]) << 16 | uint32_t(e[1]) << 8 | e[0];
    }
    return palette;
}

// One component of bit-field pixels: a contiguous mask, scaled to 8 bits.
class Channel {
public:
    bool Init(uint32_t mask, int bitCount) {
        mMask = mask;
        if (mask == 0) return true;
        if (bitCount == 16 && mask > 0xFFFF) return false;
        while (!((mask >> mShift) & 1)) ++mShift;
        const uint32_t field = mask >> mShift;
        if ((uint64_t(field) & (uint64_t(field) + 1)) != 0) return false;  // not contiguous
        mMax = field;
        if (mMax <= 0xFFFF) {
            mTable.resize(size_t(mMax) + 1);
            for (uint32_t v = 0; v <= mMax; ++v) mTable[v] = Scale(v);
        }
        return true;
    }
    bool Present() const { return mMask != 0; }
    uint32_t Get(uint32_t pixel) const {
        if (mMask == 0) return 0;
        const uint32_t v = (pixel & mMask) >> mShift;
        return mTable.empty() ? Scale(v) : mTable[v];
    }

private:
    uint8_t Scale(uint32_t v) const { return uint8_t((uint64_t(v) * 255 + mMax / 2) / mMax); }

    uint32_t mMask = 0;
    int mShift = 0;
    uint32_t mMax = 0;
    std::vector<uint8_t> mTable;
};

// The surface row of the n-th row stored in the file.
int SurfaceRowOf(const BmpLayout& l, int64_t storedRow) {
    return int(l.topDown ? storedRow : l.height - 1 - storedRow);
}

bool DecodeUncompressed(Bytes d, const BmpLayout& l, cairo_surface_t* s, bool& hasAlpha) {
    const int64_t stride = (l.width * l.bitCount + 31) / 32 * 4;
    if (uint64_t(d.size() - l.pixelOffset) < uint64_t(stride * l.height)) return false;
    const int width = int(l.width);

    if (l.bitCount <= 8) {
        const std::array<uint32_t, 256> palette = ReadPalette(d, l);
        const uint32_t indexMask = (1u << l.bitCount) - 1;
        for (int64_t y = 0; y < l.height; ++y) {
            const uint8_t* src = &d[l.pixelOffset + size_t(y * stride)];
            uint32_t* dst = SurfaceRow(s, SurfaceRowOf(l, y));
            for (int x = 0; x < width; ++x) {
                const size_t bit = size_t(x) * size_t(l.bitCount);
                const int shift = 8 - l.bitCount - int(bit & 7);
                dst[x] = palette[(src[bit >> 3] >> shift) & indexMask];
            }
        }
        return true;
    }

    if (l.bitCount == 24) {
        for (int64_t y = 0; y < l.height; ++y) {
            const uint8_t* src = &d[l.pixelOffset + size_t(y * stride)];
            uint32_t* dst = SurfaceRow(s, SurfaceRowOf(l, y));
            for (int x = 0; x < width; ++x, src += 3)
                dst[x] = kOpaqueBlack | uint32_t(src[2]) << 16 | uint32_t(src[1]) << 8 | src[0];
        }
        return true;
    }

    // 16 and 32 bits: components through masks. Straight colour first, since an all-zero alpha
    // means "opaque" and is only known at the end.
    Channel r, g, b, a;
    if (!r.Init(l.masks[0], l.bitCount) || !g.Init(l.masks[1], l.bitCount) || !b.Init(l.masks[2], l.bitCount) ||
        !a.Init(l.masks[3], l.bitCount))
        return false;
    const bool withAlpha = a.Present();
    uint32_t alphaSeen = 0;
    for (int64_t y = 0; y < l.height; ++y) {
        const uint8_t* src = &d[l.pixelOffset + size_t(y * stride)];
        uint32_t* dst = SurfaceRow(s, SurfaceRowOf(l, y));
        for (int x = 0; x < width; ++x) {
            uint32_t pixel;
            if (l.bitCount == 16) {
                pixel = Le16(src);
                src += 2;
            } else {
                pixel = Le32(src);
                src += 4;
            }
            const uint32_t alpha = withAlpha ? a.Get(pixel) : 255;
            alphaSeen |= alpha;
            dst[x] = alpha << 24 | r.Get(pixel) << 16 | g.Get(pixel) << 8 | b.Get(pixel);
        }
    }

    hasAlpha = withAlpha && alphaSeen != 0;
    if (withAlpha) PremultiplyOrMakeOpaque(s, hasAlpha);
    return true;
}

// RLE8 and RLE4 streams. A run may cover the row's padding (ImageMagick writes runs over it) and
// those pixels are dropped; a run or delta going further, or above the top row, fails, and so does a
// stream without an end-of-bitmap escape. Without a surface the stream is only walked and checked.
// `streamBytes`, when given, receives the stream's length up to and with its end of bitmap.
bool DecodeRle(Bytes d, const BmpLayout& l, cairo_surface_t* s, size_t* streamBytes = nullptr) {
    const std::array<uint32_t, 256> palette = ReadPalette(d, l);
    const bool rle4 = l.compression == kBiRle4;
    const int64_t width = l.width, height = l.height;
    const int64_t rowLimit = (width * l.bitCount + 31) / 32 * 32 / l.bitCount;
    // Pixels the stream skips are opaque black: one row filled, copied to the others.
    if (s) {
        std::fill_n(SurfaceRow(s, 0), width, kOpaqueBlack);
        for (int y = 1; y < int(height); ++y) std::memcpy(SurfaceRow(s, y), SurfaceRow(s, 0), size_t(width) * 4);
    }

    // Writes `count` indices from x on in stored row y; index(i) gives the i-th.
    auto put = [&](int64_t x, int64_t y, uint32_t count, auto index) {
        if (!s) return;
        uint32_t* dst = SurfaceRow(s, SurfaceRowOf(l, y));
        const int64_t end = std::min<int64_t>(x + count, width);
        for (int64_t i = 0; x + i < end; ++i) dst[x + i] = palette[index(uint32_t(i))];
    };

    size_t p = l.pixelOffset;
    int64_t x = 0, y = 0;  // y counts stored rows
    while (true) {
        if (d.size() - p < 2) return false;
        const uint32_t count = d[p], value = d[p + 1];
        p += 2;
        if (count > 0) {  // a run of one index (RLE4: two alternating indices)
            if (y >= height || x + count > rowLimit) return false;
            put(x, y, count, [&](uint32_t i) { return rle4 ? (i & 1 ? value & 0x0F : value >> 4) : value; });
            x += count;
            continue;
        }
        switch (value) {
            case 0:  // end of line
                x = 0;
                if (++y > height) return false;
                break;
            case 1:  // end of bitmap
                if (streamBytes) *streamBytes = p - l.pixelOffset;
                return true;
            case 2:  // delta: move right and up (in stored order)
                if (d.size() - p < 2) return false;
                x += d[p];
                y += d[p + 1];
                p += 2;
                if (x > rowLimit || y > height) return false;
                break;
            default: {  // absolute run of `value` indices, padded to a 16-bit boundary
                const size_t bytes = rle4 ? (value + 1) / 2 : value;
                const size_t padded = (bytes + 1) & ~size_t(1);
                if (d.size() - p < padded) return false;
                if (y >= height || x + value > rowLimit) return false;
                const uint8_t* src = &d[p];
                put(x, y, value, [&](uint32_t i) { return rle4 ? (i & 1 ? src[i / 2] & 0x0F : src[i / 2] >> 4) : src[i]; });
                x += value;
                p += padded;
                break;
            }
        }
    }
}

}  // namespace

bool DecodeBmp(Bytes data, Decoded& out) {
    out = Decoded{};
    BmpLayout layout;
    if (!ParseLayout(data, layout)) {
        out.failure = "the BMP header is damaged, cut short or of a kind not read here";
        return false;
    }
    const bool rle = layout.compression == kBiRle8 || layout.compression == kBiRle4;
    // A run-length stream is walked once without a picture first: one damaged or cut short is
    // refused before a picture of the size it claims is made and filled.
    size_t streamBytes = 0;
    if (rle && !DecodeRle(data, layout, nullptr, &streamBytes)) {
        out.failure = "the BMP picture's pixels are damaged or cut short";
        return false;
    }
    if (rle && !WithinCompressedCapacity(uint64_t(layout.width) * uint64_t(layout.height), streamBytes)) {
        out.failure = CapacityFailure("the BMP picture", layout.width, layout.height, streamBytes, "run-length data");
        return false;
    }
    SurfacePtr surface = NewArgbSurface(int(layout.width), int(layout.height));
    if (!surface) {
        out.failure = NoMemoryFailure();
        return false;
    }
    cairo_surface_flush(surface.get());

    bool hasAlpha = false;
    if (!(rle ? DecodeRle(data, layout, surface.get()) : DecodeUncompressed(data, layout, surface.get(), hasAlpha))) {
        out.failure = "the BMP picture's pixels are damaged or cut short";
        return false;
    }
    cairo_surface_mark_dirty(surface.get());
    out.surface = std::move(surface);
    out.hasAlpha = hasAlpha;
    return true;
}

}  // namespace imageio
