// Photoshop documents (PSD, and PSB for large ones): our own reader of the merged picture that the
// file keeps after its layers, as other programs read it. Bitmap, grey, duotone (its grey picture),
// indexed, RGB, CMYK and Lab colours of 1, 8 or 16 bits a channel, stored plain or in PackBits runs,
// with the merged transparency and the embedded colour profile. The layers themselves are not read.
#include "platform/imageio/ColourProfile.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PixelSurface.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace imageio {
namespace {

constexpr const char* kBadHeader = "the PSD header is damaged or of a kind not read here";
constexpr const char* kCutShort = "the PSD data is damaged or cut short";

enum ColourMode {
    kBitmap = 0, kGrey = 1, kIndexed = 2, kRgb = 3, kCmyk = 4, kMultichannel = 7, kDuotone = 8, kLab = 9
};

// Big-endian fields read in order; a read past the end fails, and every read after it.
class Fields {
public:
    explicit Fields(Bytes data) : mData(data) {}
    bool Ok() const { return mOk; }
    uint64_t Left() const { return mOk ? mData.size() - mPos : 0; }
    uint64_t Number(int bytes) {
        if (!Has(uint64_t(bytes))) return 0;
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | mData[mPos++];
        return v;
    }
    Bytes Take(uint64_t n) {
        if (!Has(n)) return {};
        Bytes part = mData.subspan(mPos, size_t(n));
        mPos += size_t(n);
        return part;
    }
    void Skip(uint64_t n) { Take(n); }
    bool Has(uint64_t n) {
        if (mOk && n > mData.size() - mPos) mOk = false;
        return mOk;
    }

private:
    Bytes mData;
    size_t mPos = 0;
    bool mOk = true;
};

bool Is(Bytes b, const char* tag) { return b.size() == 4 && std::memcmp(b.data(), tag, 4) == 0; }

// What the sections before the pixels say about them.
struct Document {
    bool large = false;  // PSB: wider lengths and run counts
    int channels = 0;
    uint32_t width = 0, height = 0;
    int depth = 0;
    int mode = 0;
    Bytes palette;               // indexed: 256 reds, then greens, then blues
    Bytes profile;               // the ICC profile, when there is one
    int transparentIndex = -1;   // indexed: the entry that stands for no colour
    bool merged = true;          // the merged picture is the document's own (not left blank)
    bool mergedAlpha = false;    // the first channel past the colours is the merged transparency
    int compression = 0;
    Bytes pixels;                // the channels' data after the compression field
};

// Image resources: the profile, the transparent entry and whether the merged picture is real.
void ReadResources(Bytes section, Document& doc) {
    Fields f(section);
    while (f.Left() >= 12) {
        f.Skip(4);  // "8BIM", or another writer's signature
        const uint64_t id = f.Number(2);
        const uint64_t nameLength = f.Number(1);
        f.Skip(nameLength + ((nameLength + 1) & 1));  // the name and its length byte padded to even
        const uint64_t size = f.Number(4);
        const Bytes data = f.Take(size);
        if (!f.Ok()) return;
        if (id == 1039) doc.profile = data;
        else if (id == 1047 && data.size() >= 2) doc.transparentIndex = data[0] << 8 | data[1];
        else if (id == 1057 && data.size() >= 5) doc.merged = data[4] != 0;
        // Data of an odd size is padded to even; a last resource without its pad byte counts all the same.
        if (size & 1) f.Skip(std::min<uint64_t>(1, f.Left()));
    }
}

// The layer count's sign says whether the merged picture carries transparency: in the layer info,
// or where that is empty (16 and 32 bits a channel), in its "Lr16" or "Lr32" block.
void ReadLayerCount(Bytes section, Document& doc) {
    Fields f(section);
    const int lengthBytes = doc.large ? 8 : 4;
    const uint64_t infoLength = f.Number(lengthBytes);
    if (!f.Ok()) return;
    if (infoLength >= 2) {
        doc.mergedAlpha = int16_t(f.Number(2)) < 0;
        return;
    }
    f.Skip(infoLength);
    f.Skip(f.Number(4));  // the global layer mask
    while (f.Ok() && f.Left() >= 12) {
        const Bytes signature = f.Take(4), key = f.Take(4);
        if (!Is(signature, "8BIM") && !Is(signature, "8B64")) return;
        const bool layers = Is(key, "Lr16") || Is(key, "Lr32");
        // In a PSB these blocks (and a few others not needed here) have 8-byte lengths.
        const bool wide = doc.large && (layers || Is(key, "LMsk") || Is(key, "Layr") || Is(key, "Mt16") ||
                                        Is(key, "Mt32") || Is(key, "Mtrn") || Is(key, "Alph") || Is(key, "FMsk") ||
                                        Is(key, "lnk2") || Is(key, "FEid") || Is(key, "FXid") || Is(key, "PxSD"));
        const uint64_t length = f.Number(wide ? 8 : 4);
        const Bytes data = f.Take(length);
        if (!f.Ok()) return;
        if (layers && data.size() >= 2) {
            doc.mergedAlpha = int16_t(data[0] << 8 | data[1]) < 0;
            return;
        }
    }
}

// The header and the sections up to the pixels; why it cannot be read otherwise.
std::string ReadDocument(Bytes data, Document& doc) {
    Fields f(data);
    if (!Is(f.Take(4), "8BPS")) return "not a PSD file";
    const uint64_t version = f.Number(2);
    if (version != 1 && version != 2) return kBadHeader;
    doc.large = version == 2;
    f.Skip(6);
    doc.channels = int(f.Number(2));
    doc.height = uint32_t(f.Number(4));
    doc.width = uint32_t(f.Number(4));
    doc.depth = int(f.Number(2));
    doc.mode = int(f.Number(2));
    if (!f.Ok()) return kBadHeader;
    if (doc.depth == 32) return "PSD pictures of 32 bits a channel are not read";
    if (doc.mode == kMultichannel) return "multichannel PSD pictures are not read";
    const bool bitmap = doc.mode == kBitmap;
    if (bitmap != (doc.depth == 1) || (doc.depth != 1 && doc.depth != 8 && doc.depth != 16)) return kBadHeader;
    if (doc.mode == kIndexed && doc.depth != 8) return kBadHeader;
    if (doc.mode != kBitmap && doc.mode != kGrey && doc.mode != kIndexed && doc.mode != kRgb && doc.mode != kCmyk &&
        doc.mode != kDuotone && doc.mode != kLab)
        return kBadHeader;
    if (doc.channels < 1 || doc.channels > 56 || doc.width == 0 || doc.height == 0) return kBadHeader;
    if (!FitsPixelLimit(doc.width, doc.height)) return PixelLimitFailure(doc.width, doc.height);

    const Bytes colours = f.Take(f.Number(4));
    if (doc.mode == kIndexed) {
        if (colours.size() < 768) return kBadHeader;
        doc.palette = colours.first(768);
    }
    ReadResources(f.Take(f.Number(4)), doc);
    ReadLayerCount(f.Take(f.Number(doc.large ? 8 : 4)), doc);
    doc.compression = int(f.Number(2));
    if (!f.Ok()) return kCutShort;
    doc.pixels = f.Take(f.Left());
    if (!doc.merged) return "the PSD file holds no merged picture (it was saved without Maximize Compatibility)";
    if (doc.compression != 0 && doc.compression != 1)
        return "the PSD picture is stored with a compression not read here (" + std::to_string(doc.compression) + ")";
    return {};
}

int ColourChannels(int mode) {
    switch (mode) {
        case kRgb:
        case kLab: return 3;
        case kCmyk: return 4;
        default: return 1;
    }
}

// PackBits: a header byte n, then n + 1 bytes as they are (n 0 to 127), or one byte 1 - n times
// (n -1 to -127); -128 is nothing. False when the row's data ends before the row is full or a run
// goes past it.
bool UnpackRow(Bytes in, uint8_t* out, size_t n) {
    size_t i = 0, o = 0;
    while (o < n) {
        if (i >= in.size()) return false;
        const int header = int8_t(in[i++]);
        if (header >= 0) {
            const size_t k = size_t(header) + 1;
            if (k > in.size() - i || k > n - o) return false;
            std::memcpy(out + o, in.data() + i, k);
            i += k, o += k;
        } else if (header != -128) {
            const size_t k = size_t(1 - header);
            if (i >= in.size() || k > n - o) return false;
            std::memset(out + o, in[i++], k);
            o += k;
        }
    }
    return true;
}

// The stored rows of the channels read, where each one starts in the pixel data and how long it is.
class ChannelRows {
public:
    // Why the data cannot hold the rows, or empty.
    std::string Locate(const Document& doc, int used) {
        mDoc = &doc;
        mRowBytes = (uint64_t(doc.width) * uint64_t(doc.depth) + 7) / 8;
        const uint64_t available = doc.pixels.size();
        const auto tooLittle = [&](const char* what) {
            return CapacityFailure("the PSD picture", doc.width, doc.height, available, what);
        };
        if (doc.compression == 0) {
            if (uint64_t(used) * doc.height * mRowBytes > available) return tooLittle("data");
            return {};
        }
        // Every row of every channel has its run length's byte count in a table before the runs.
        const uint64_t entry = doc.large ? 4 : 2;
        const uint64_t rows = uint64_t(doc.channels) * doc.height;
        if (rows * entry > available) return tooLittle("run-length data");
        // The shortest runs that fill a row: two bytes for every 128 of it.
        const uint64_t least = (mRowBytes + 127) / 128 * 2;
        uint64_t at = rows * entry;
        mStart.resize(size_t(used) * doc.height);
        mLength.resize(mStart.size());
        for (uint64_t r = 0; r < uint64_t(used) * doc.height; ++r) {
            uint64_t count = 0;
            for (uint64_t b = 0; b < entry; ++b) count = count << 8 | doc.pixels[size_t(r * entry + b)];
            if (count < least || count > available - at) return tooLittle("run-length data");
            mStart[size_t(r)] = at;
            mLength[size_t(r)] = count;
            at += count;
        }
        return {};
    }
    uint64_t RowBytes() const { return mRowBytes; }
    // Row y of channel c into `out` (RowBytes() bytes); false for damaged runs.
    bool Read(int c, uint32_t y, uint8_t* out) const {
        const uint64_t r = uint64_t(c) * mDoc->height + y;
        if (mDoc->compression == 0) {
            std::memcpy(out, mDoc->pixels.data() + r * mRowBytes, size_t(mRowBytes));
            return true;
        }
        return UnpackRow(mDoc->pixels.subspan(size_t(mStart[size_t(r)]), size_t(mLength[size_t(r)])), out,
                         size_t(mRowBytes));
    }

private:
    const Document* mDoc = nullptr;
    uint64_t mRowBytes = 0;
    std::vector<uint64_t> mStart, mLength;
};

// One row of a channel as 16-bit values.
void Widen(const uint8_t* stored, int depth, uint32_t width, uint16_t* out) {
    for (uint32_t x = 0; x < width; ++x) {
        if (depth == 16) out[x] = uint16_t(stored[2 * x] << 8 | stored[2 * x + 1]);
        else if (depth == 8) out[x] = uint16_t(stored[x] * 257);
        else out[x] = (stored[x / 8] >> (7 - x % 8) & 1) ? 0 : 0xFFFF;  // bitmap: a set bit is black
    }
}

inline uint32_t To8(uint32_t v) { return (v + 128) / 257; }

// The merged colours of a picture with transparency are stored over white (`white` in the channel:
// its greatest value, or the middle for Lab's a and b): taken off again.
inline uint32_t OffWhite(uint32_t stored, uint32_t alpha, uint32_t white) {
    if (alpha == 0 || alpha == 0xFFFF) return stored;
    const int64_t v = (int64_t(stored) * 0xFFFF - int64_t(white) * int64_t(0xFFFF - alpha));
    return uint32_t(std::clamp<int64_t>((v + alpha / 2) / int64_t(alpha), 0, 0xFFFF));
}

}  // namespace

bool DecodePsd(Bytes data, Decoded& out) {
    out = Decoded{};
    Document doc;
    const std::string refused = ReadDocument(data, doc);
    if (!refused.empty()) {
        out.failure = refused;
        return false;
    }
    const int colours = ColourChannels(doc.mode);
    if (doc.channels < colours) {
        out.failure = kBadHeader;
        return false;
    }
    const bool alpha = doc.mergedAlpha && doc.channels > colours && doc.mode != kBitmap && doc.mode != kIndexed;
    const int used = colours + (alpha ? 1 : 0);
    ChannelRows rows;
    const std::string tooLittle = rows.Locate(doc, used);
    if (!tooLittle.empty()) {
        out.failure = tooLittle;
        return false;
    }

    const int width = int(doc.width), height = int(doc.height);
    SurfacePtr surface = NewArgbSurfaceToFill(width, height);
    if (!surface) {
        out.failure = NoMemoryFailure();
        return false;
    }
    cairo_surface_t* s = surface.get();
    cairo_surface_flush(s);
    // A CMYK or Lab picture's transparency waits beside it while its pixels become colours.
    const bool converted = doc.mode == kCmyk || doc.mode == kLab;
    std::vector<uint8_t> laterAlpha;
    if (converted && alpha) laterAlpha.resize(size_t(width) * size_t(height));

    std::vector<uint8_t> stored(size_t(rows.RowBytes()));
    std::vector<uint16_t> values(size_t(used) * size_t(width));
    for (int y = 0; y < height; ++y) {
        for (int c = 0; c < used; ++c) {
            if (!rows.Read(c, uint32_t(y), stored.data())) {
                out.failure = kCutShort;
                return false;
            }
            Widen(stored.data(), doc.depth, doc.width, values.data() + size_t(c) * size_t(width));
        }
        const uint16_t* a = alpha ? values.data() + size_t(colours) * size_t(width) : nullptr;
        if (a)
            for (int c = 0; c < colours; ++c)
                for (int x = 0; x < width; ++x) {
                    uint16_t& v = values[size_t(c) * size_t(width) + size_t(x)];
                    v = uint16_t(OffWhite(v, a[x], doc.mode == kLab && c > 0 ? 0x8080 : 0xFFFF));
                }
        uint32_t* row = SurfaceRow(s, y);
        const auto channel = [&](int c, int x) { return To8(values[size_t(c) * size_t(width) + size_t(x)]); };
        for (int x = 0; x < width; ++x) {
            const uint32_t opacity = a ? To8(a[x]) : 255;
            switch (doc.mode) {
                case kIndexed: {
                    const uint32_t i = channel(0, x);
                    const uint32_t shown = int(i) == doc.transparentIndex ? 0 : 255;
                    row[x] = shown << 24 | uint32_t(doc.palette[i]) << 16 | uint32_t(doc.palette[256 + i]) << 8 |
                             doc.palette[512 + i];
                    break;
                }
                case kRgb: row[x] = opacity << 24 | channel(0, x) << 16 | channel(1, x) << 8 | channel(2, x); break;
                case kCmyk:
                case kLab: {
                    // The surface's bytes cyan, magenta, yellow and black, or L, a and b, as their
                    // conversions take them.
                    auto* bytes = reinterpret_cast<uint8_t*>(row + x);
                    for (int c = 0; c < colours; ++c) bytes[c] = uint8_t(channel(c, x));
                    if (a) laterAlpha[size_t(y) * size_t(width) + size_t(x)] = uint8_t(opacity);
                    break;
                }
                default: {
                    const uint32_t g = channel(0, x);
                    row[x] = opacity << 24 | g << 16 | g << 8 | g;
                }
            }
        }
    }

    bool hasAlpha = alpha;
    if (doc.mode == kLab) {
        const LabConversion lab;
        if (!lab.Ready()) {
            out.failure = NoMemoryFailure();
            return false;
        }
        lab.ConvertSurface(s);
    }
    if (doc.mode == kCmyk) {
        // Photoshop keeps inks as 255 less the ink.
        const InkConversion inks(doc.profile, true);
        if (inks.Ready()) {
            inks.ConvertSurface(s);
        } else {
            for (int y = 0; y < height; ++y) InkRowToArgb(reinterpret_cast<uint8_t*>(SurfaceRow(s, y)), width, true);
        }
    }
    if (converted) {
        if (alpha)
            for (int y = 0; y < height; ++y) {
                uint32_t* row = SurfaceRow(s, y);
                for (int x = 0; x < width; ++x) {
                    const uint32_t w = row[x];
                    row[x] = PremultipliedArgb(w >> 16 & 0xFF, w >> 8 & 0xFF, w & 0xFF,
                                               laterAlpha[size_t(y) * size_t(width) + size_t(x)]);
                }
            }
    } else {
        if (doc.mode == kIndexed) hasAlpha = doc.transparentIndex >= 0 && doc.transparentIndex < 256;
        PremultiplyOrMakeOpaque(s, hasAlpha);
        if (doc.mode != kBitmap && !doc.profile.empty())
            ConvertSurfaceToSrgb(s, doc.profile, doc.mode == kGrey || doc.mode == kDuotone);
    }
    cairo_surface_mark_dirty(s);
    out.surface = std::move(surface);
    out.hasAlpha = hasAlpha;
    return true;
}

}  // namespace imageio
