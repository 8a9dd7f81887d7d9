// A JPEG's EXIF block: the JPEG thumbnail it may carry and the orientation it gives, found by walking
// the file's header segments and the block's TIFF directories, with every read checked against the
// segment it lies in.
#include "platform/imageio/PictureDecoder.h"

#include <cstring>
#include <optional>

namespace imageio {
namespace {

constexpr uint8_t kSOS = 0xDA, kEOI = 0xD9, kAPP1 = 0xE1;
constexpr uint16_t kTagOrientation = 0x0112, kTagThumbnailOffset = 0x0201, kTagThumbnailLength = 0x0202;
constexpr uint16_t kTypeShort = 3, kTypeLong = 4;

// A TIFF structure held in memory, read in its own byte order; reads outside it give nothing.
class TiffReader {
public:
    TiffReader(Bytes data, bool bigEndian) : mData(data), mBig(bigEndian) {}

    std::optional<uint32_t> U16(uint64_t at) const {
        if (at > mData.size() || mData.size() - at < 2) return std::nullopt;
        const uint8_t* p = mData.data() + at;
        return mBig ? uint32_t(p[0] << 8 | p[1]) : uint32_t(p[1] << 8 | p[0]);
    }
    std::optional<uint32_t> U32(uint64_t at) const {
        if (at > mData.size() || mData.size() - at < 4) return std::nullopt;
        const uint8_t* p = mData.data() + at;
        return mBig ? uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]
                    : uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
    // The value of a one-element SHORT or LONG entry (12 bytes at `entry`).
    std::optional<uint32_t> ScalarValue(uint64_t entry) const {
        auto type = U16(entry + 2), count = U32(entry + 4);
        if (!type || !count || *count != 1) return std::nullopt;
        if (*type == kTypeLong) return U32(entry + 8);
        if (*type == kTypeShort) return U16(entry + 8);
        return std::nullopt;
    }
    uint64_t Size() const { return mData.size(); }

private:
    Bytes mData;
    bool mBig;
};

// The bytes of the entries of the directory at `ifd` (2-byte count, 12-byte entries, then the
// 4-byte offset of the next directory) when it lies wholly inside the structure.
bool DirectoryFits(const TiffReader& tiff, uint64_t ifd, uint32_t& count) {
    auto n = tiff.U16(ifd);
    if (!n) return false;
    count = *n;
    return ifd + 2 + uint64_t(count) * 12 + 4 <= tiff.Size();
}

// The TIFF structure of an EXIF block (after "Exif\0\0") with its first directory.
struct ExifTiff {
    TiffReader tiff;
    uint32_t ifd0 = 0, count0 = 0;
};

std::optional<ExifTiff> OpenExifTiff(Bytes tiffBytes) {
    if (tiffBytes.size() < 8) return std::nullopt;
    bool big;
    if (tiffBytes[0] == 'I' && tiffBytes[1] == 'I')
        big = false;
    else if (tiffBytes[0] == 'M' && tiffBytes[1] == 'M')
        big = true;
    else
        return std::nullopt;
    ExifTiff exif{TiffReader(tiffBytes, big)};
    auto magic = exif.tiff.U16(2), ifd0 = exif.tiff.U32(4);
    if (!magic || *magic != 42 || !ifd0) return std::nullopt;
    exif.ifd0 = *ifd0;
    if (!DirectoryFits(exif.tiff, exif.ifd0, exif.count0)) return std::nullopt;
    return exif;
}

// The thumbnail inside the TIFF structure of an EXIF block.
Bytes ThumbnailInTiff(Bytes tiffBytes) {
    const std::optional<ExifTiff> exif = OpenExifTiff(tiffBytes);
    if (!exif) return {};
    const TiffReader& tiff = exif->tiff;
    auto ifd1 = tiff.U32(uint64_t(exif->ifd0) + 2 + uint64_t(exif->count0) * 12);
    uint32_t count1 = 0;
    if (!ifd1 || *ifd1 == 0 || !DirectoryFits(tiff, *ifd1, count1)) return {};

    std::optional<uint32_t> offset, length;
    for (uint32_t i = 0; i < count1; ++i) {
        uint64_t entry = uint64_t(*ifd1) + 2 + uint64_t(i) * 12;
        auto tag = tiff.U16(entry);
        if (!tag) return {};
        if (*tag == kTagThumbnailOffset) offset = tiff.ScalarValue(entry);
        if (*tag == kTagThumbnailLength) length = tiff.ScalarValue(entry);
    }
    if (!offset || !length || *length < 2) return {};
    if (uint64_t(*offset) + *length > tiff.Size()) return {};
    Bytes thumb = tiffBytes.subspan(*offset, *length);
    if (thumb[0] != 0xFF || thumb[1] != 0xD8) return {};
    return thumb;
}

// The orientation the first directory of an EXIF block gives: 1 to 8, or 0 for none or another value.
int OrientationInTiff(Bytes tiffBytes) {
    const std::optional<ExifTiff> exif = OpenExifTiff(tiffBytes);
    if (!exif) return 0;
    for (uint32_t i = 0; i < exif->count0; ++i) {
        const uint64_t entry = uint64_t(exif->ifd0) + 2 + uint64_t(i) * 12;
        auto tag = exif->tiff.U16(entry);
        if (!tag) return 0;
        if (*tag != kTagOrientation) continue;
        auto value = exif->tiff.ScalarValue(entry);
        return value && *value >= 1 && *value <= 8 ? int(*value) : 0;
    }
    return 0;
}

// The TIFF structure of a JPEG's first EXIF block (after "Exif\0\0"); empty when it has none.
Bytes ExifTiffBytes(Bytes jpeg) {
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return {};
    uint64_t at = 2;
    for (;;) {
        // A marker: 0xFF (fill bytes allowed), its code, then a two-byte length that counts itself.
        if (at >= jpeg.size() || jpeg[at] != 0xFF) return {};
        while (at < jpeg.size() && jpeg[at] == 0xFF) ++at;
        if (at >= jpeg.size()) return {};
        uint8_t code = jpeg[at++];
        if (code == kSOS || code == kEOI || code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD8)) return {};
        if (jpeg.size() - at < 2) return {};
        uint64_t length = uint64_t(jpeg[at]) << 8 | jpeg[at + 1];
        if (length < 2 || length > jpeg.size() - at) return {};
        Bytes payload = jpeg.subspan(at + 2, length - 2);
        if (code == kAPP1 && payload.size() >= 6 && std::memcmp(payload.data(), "Exif\0\0", 6) == 0)
            return payload.subspan(6);
        at += length;
    }
}

}  // namespace

Bytes FindExifThumbnail(Bytes jpeg) {
    const Bytes tiff = ExifTiffBytes(jpeg);
    return tiff.empty() ? Bytes() : ThumbnailInTiff(tiff);
}

int ExifOrientation(Bytes jpeg) {
    const Bytes tiff = ExifTiffBytes(jpeg);
    return tiff.empty() ? 0 : OrientationInTiff(tiff);
}

}  // namespace imageio
