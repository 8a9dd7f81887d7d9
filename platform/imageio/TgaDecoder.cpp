// Tga pictures: our own reader for colour-mapped, true-colour and grey pictures, plain or
// run-length encoded, into a premultiplied ARGB32 surface.
#include "platform/imageio/PictureDecoder.h"

#include <string>
#include <vector>

namespace imageio {
namespace {

constexpr size_t kHeaderSize = 18;

struct TgaHeader {
    uint8_t idLength;
    uint8_t mapType;
    uint8_t imageType;
    uint16_t mapFirst;
    uint16_t mapLength;
    uint8_t mapEntryBits;
    uint16_t width;
    uint16_t height;
    uint8_t depth;
    uint8_t descriptor;
};

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

TgaHeader ParseHeader(Bytes d) {
    return TgaHeader{d[0], d[1], d[2], Le16(&d[3]), Le16(&d[5]), d[7], Le16(&d[12]), Le16(&d[14]), d[16], d[17]};
}

enum class Kind { Mapped = 1, TrueColour = 2, Grey = 3 };

// How one stored value becomes a straight 0xAARRGGBB word.
struct ColourFormat {
    int bits = 0;        // 8 (grey), 15, 16, 24, 32, or 16 for grey then alpha
    bool grey = false;
    bool alpha = false;  // the value carries alpha
    size_t Bytes() const { return size_t(bits + 7) / 8; }
};

inline uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// 5-bit components to 8 bits, rounded to nearest.
inline uint32_t Expand5(uint32_t v) { return (v * 255 + 15) / 31; }

inline uint32_t ReadColour(const uint8_t* p, const ColourFormat& f) {
    if (f.grey) {
        uint32_t a = f.bits == 16 && f.alpha ? p[1] : 255;
        return Argb(a, p[0], p[0], p[0]);
    }
    switch (f.bits) {
        case 15:
        case 16: {
            uint32_t v = Le16(p);
            uint32_t a = f.alpha ? ((v & 0x8000) ? 255 : 0) : 255;
            return Argb(a, Expand5(v >> 10 & 31), Expand5(v >> 5 & 31), Expand5(v & 31));
        }
        case 24: return Argb(255, p[2], p[1], p[0]);
        default: return Argb(f.alpha ? p[3] : 255, p[2], p[1], p[0]);
    }
}

bool ValidEntryBits(int bits) { return bits == 15 || bits == 16 || bits == 24 || bits == 32; }

// Writes pixels in file order into the surface, turning the file's row order and direction into
// top-left rows. Remembers whether any alpha was not zero.
class PixelSink {
public:
    PixelSink(cairo_surface_t* s, int width, int height, bool topDown, bool rightToLeft)
        : mSurface(s), mWidth(width), mHeight(height), mTopDown(topDown), mRightToLeft(rightToLeft) {
        mRow = RowFor(0);
    }
    void Put(uint32_t word) {
        mRow[mRightToLeft ? mWidth - 1 - mCol : mCol] = word;
        mAlphaSeen |= word;
        if (++mCol == mWidth) {
            mCol = 0;
            if (++mFileRow < mHeight) mRow = RowFor(mFileRow);
        }
    }
    bool AnyAlpha() const { return (mAlphaSeen >> 24) != 0; }

private:
    uint32_t* RowFor(int fileRow) const { return SurfaceRow(mSurface, mTopDown ? fileRow : mHeight - 1 - fileRow); }

    cairo_surface_t* mSurface;
    int mWidth, mHeight;
    bool mTopDown, mRightToLeft;
    uint32_t* mRow = nullptr;
    int mCol = 0, mFileRow = 0;
    uint32_t mAlphaSeen = 0;
};

// The pixel stream after the header, image ID and colour map.
class PixelReader {
public:
    PixelReader(Bytes data, size_t pos, const ColourFormat& format, const std::vector<uint32_t>* map, int mapFirst)
        : mData(data), mPos(pos), mFormat(format), mMap(map), mMapFirst(mapFirst) {}

    size_t PixelBytes() const { return mFormat.Bytes(); }
    bool Has(uint64_t n) const { return n <= mData.size() - mPos; }

    // The straight word of the pixel at the current position, which moves past it. False for a
    // colour-map index outside the map.
    bool Next(uint32_t& word) {
        const uint8_t* p = mData.data() + mPos;
        mPos += PixelBytes();
        if (!mMap) {
            word = ReadColour(p, mFormat);
            return true;
        }
        int64_t index = int64_t(mFormat.bits == 16 ? Le16(p) : p[0]) - mMapFirst;
        if (index < 0 || index >= int64_t(mMap->size())) return false;
        word = (*mMap)[size_t(index)];
        return true;
    }

    uint8_t NextByte() { return mData[mPos++]; }

private:
    Bytes mData;
    size_t mPos;
    ColourFormat mFormat;
    const std::vector<uint32_t>* mMap;
    int mMapFirst;
};

bool ReadPlain(PixelReader& in, PixelSink& out, uint64_t count) {
    if (!in.Has(count * in.PixelBytes())) return false;
    for (uint64_t i = 0; i < count; ++i) {
        uint32_t word;
        if (!in.Next(word)) return false;
        out.Put(word);
    }
    return true;
}

// Run-length packets: a header byte, then one pixel repeated (high bit set) or that many pixels
// stored. Packets may run on across row ends but never past the last pixel.
bool ReadRunLength(PixelReader& in, PixelSink& out, uint64_t count) {
    for (uint64_t done = 0; done < count;) {
        if (!in.Has(1)) return false;
        uint8_t packet = in.NextByte();
        uint64_t n = (packet & 0x7F) + 1u;
        if (n > count - done) return false;
        if (packet & 0x80) {
            uint32_t word;
            if (!in.Has(in.PixelBytes()) || !in.Next(word)) return false;
            for (uint64_t i = 0; i < n; ++i) out.Put(word);
        } else if (!ReadPlain(in, out, n)) {
            return false;
        }
        done += n;
    }
    return true;
}

constexpr const char* kBadHeader = "the TGA header is damaged or of a kind not read here";
constexpr const char* kCutShort = "the TGA data is damaged or cut short";

bool Failed(Decoded& out, std::string failure) {
    out.failure = std::move(failure);
    return false;
}

}  // namespace

bool DecodeTga(Bytes data, Decoded& out) {
    out = Decoded{};
    if (data.size() < kHeaderSize) return Failed(out, kBadHeader);
    const TgaHeader h = ParseHeader(data);
    const bool rle = h.imageType >= 9 && h.imageType <= 11;
    const int kindValue = rle ? h.imageType - 8 : h.imageType;
    if (kindValue < 1 || kindValue > 3 || h.mapType > 1) return Failed(out, kBadHeader);
    const Kind kind = Kind(kindValue);
    const int alphaBits = h.descriptor & 0x0F;

    ColourFormat format;
    format.bits = h.depth;
    switch (kind) {
        case Kind::Mapped:
            if (h.mapType != 1 || h.mapLength == 0 || (h.depth != 8 && h.depth != 16)) return Failed(out, kBadHeader);
            break;
        case Kind::TrueColour:
            if (!ValidEntryBits(h.depth)) return Failed(out, kBadHeader);
            format.alpha = alphaBits > 0 && (h.depth == 16 || h.depth == 32);
            break;
        case Kind::Grey:
            if (h.depth != 8 && h.depth != 16) return Failed(out, kBadHeader);
            format.grey = true;
            format.alpha = alphaBits > 0 && h.depth == 16;
            break;
    }
    if (h.mapType == 1 && !ValidEntryBits(h.mapEntryBits)) return Failed(out, kBadHeader);
    if (!FitsPixelLimit(h.width, h.height)) return Failed(out, PixelLimitFailure(h.width, h.height));

    // Image ID, then the colour map (present but unused in other kinds of picture: skipped).
    size_t pos = kHeaderSize + h.idLength;
    std::vector<uint32_t> map;
    bool mapAlpha = false;
    if (h.mapType == 1) {
        ColourFormat entry;
        entry.bits = h.mapEntryBits;
        entry.alpha = alphaBits > 0 && (entry.bits == 16 || entry.bits == 32);
        mapAlpha = entry.alpha;
        uint64_t mapBytes = uint64_t(h.mapLength) * entry.Bytes();
        if (pos > data.size() || mapBytes > data.size() - pos) return Failed(out, kCutShort);
        if (kind == Kind::Mapped) {
            map.resize(h.mapLength);
            for (size_t i = 0; i < map.size(); ++i) map[i] = ReadColour(data.data() + pos + i * entry.Bytes(), entry);
        }
        pos += size_t(mapBytes);
    }
    if (pos > data.size()) return Failed(out, kCutShort);
    // Refuse data too short for the declared size before allocating for it: stored pixels take
    // their full size, run-length packets at least one header and one pixel per 128 pixels.
    const uint64_t count = uint64_t(h.width) * h.height;
    const uint64_t least = rle ? (count + 127) / 128 * (1 + format.Bytes()) : count * format.Bytes();
    if (least > data.size() - pos) return Failed(out, kCutShort);
    const bool hasAlpha = kind == Kind::Mapped ? mapAlpha : format.alpha;

    SurfacePtr surface = NewArgbSurface(h.width, h.height);
    if (!surface) return Failed(out, NoMemoryFailure());
    cairo_surface_t* s = surface.get();
    cairo_surface_flush(s);

    PixelReader in(data, pos, format, kind == Kind::Mapped ? &map : nullptr, h.mapFirst);
    PixelSink sink(s, h.width, h.height, (h.descriptor & 0x20) != 0, (h.descriptor & 0x10) != 0);
    if (!(rle ? ReadRunLength(in, sink, count) : ReadPlain(in, sink, count))) return Failed(out, kCutShort);

    // The pixels hold straight words. A picture whose alpha is zero everywhere comes from a writer
    // that left the alpha unset: it is shown opaque.
    const bool keepAlpha = hasAlpha && sink.AnyAlpha();
    PremultiplyOrMakeOpaque(s, keepAlpha);
    cairo_surface_mark_dirty(s);
    out.surface = std::move(surface);
    out.hasAlpha = keepAlpha;
    return true;
}

}  // namespace imageio
