// The most samples a TIFF file's data can decode to. Where the scheme itself bounds it (none,
// PackBits, LZW, Deflate) a picture larger than that is damaged and is refused whatever its size.
// Other schemes (JPEG, fax codes, LZMA, Zstandard, WebP...) can say a plain picture in almost
// nothing; so every large compressed picture must keep within the ratio of CompressedCapacity.h.
#include "platform/imageio/TiffCapacity.h"

#include "platform/imageio/CompressedCapacity.h"
#include "platform/imageio/LzwCapacity.h"
#include "platform/imageio/PictureDecoder.h"

#include <algorithm>

namespace imageio {
namespace {

// The most decoded bytes `bytes` bytes of data can stand for in a scheme that bounds it, or 0 where
// the scheme sets no bound of its own.
uint64_t SchemeCapacity(uint16_t compression, uint64_t bytes) {
    switch (compression) {
        case COMPRESSION_NONE: return bytes;
        case COMPRESSION_PACKBITS: return bytes * 64;  // a run: two bytes for 128
        case COMPRESSION_LZW: return LzwCapacity(bytes, 8);
        case COMPRESSION_DEFLATE:
        case COMPRESSION_ADOBE_DEFLATE: return bytes * kDeflateRatio;
        default: return 0;
    }
}

}  // namespace

std::string TiffCapacityFailure(TIFF* tif, uint32_t width, uint32_t height, uint64_t fileBytes) {
    // The data each strip or tile has inside the file.
    const uint32_t striles = TIFFIsTiled(tif) ? TIFFNumberOfTiles(tif) : TIFFNumberOfStrips(tif);
    uint64_t data = 0;
    for (uint32_t i = 0; i < striles; ++i) {
        const uint64_t offset = TIFFGetStrileOffset(tif, i), count = TIFFGetStrileByteCount(tif, i);
        if (offset < fileBytes) data += std::min(count, fileBytes - offset);
    }
    // What the reader decodes: whole tiles, or the picture's rows in every plane.
    uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    const uint64_t planes = planar == PLANARCONFIG_SEPARATE ? samples : 1;
    const uint64_t decoded = TIFFIsTiled(tif) ? uint64_t(striles) * TIFFTileSize64(tif)
                                              : TIFFScanlineSize64(tif) * height * planes;
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);

    const uint64_t bound = SchemeCapacity(compression, data);
    const uint64_t work = std::max(decoded, uint64_t(width) * height);
    const bool holds = (bound == 0 || decoded <= bound) &&
                       (compression == COMPRESSION_NONE || WithinCompressedCapacity(work, data));
    if (holds) return {};
    return CapacityFailure("the TIFF picture", width, height, data);
}

}  // namespace imageio
