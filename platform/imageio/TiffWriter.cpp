// TIFF files with libtiff: 8-bit RGB, or RGBA with unassociated (straight) alpha, LZW with the
// horizontal predictor, and the resolution in inches. libtiff seeks back while it writes, so the
// file is built in memory and handed to the sink whole.
#include "platform/imageio/PictureWriters.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/imageio/PictureDecoder.h"

#include <tiffio.h>

namespace picturewriter {
namespace {

// A growable file in memory for libtiff's client procedures.
struct MemoryFile {
    std::vector<uint8_t> data;
    // May lie beyond the end of the data after a seek: a read there yields 0 bytes, a write there
    // grows the file.
    uint64_t pos = 0;
    // Set when the buffer cannot grow and never cleared, so later writes are refused too and
    // WriteTiff discards the file.
    bool failed = false;
};

tmsize_t FileRead(thandle_t h, void* buf, tmsize_t size) {
    auto* f = static_cast<MemoryFile*>(h);
    if (size <= 0 || f->pos >= f->data.size()) return 0;
    uint64_t n = std::min<uint64_t>(uint64_t(size), f->data.size() - f->pos);
    std::memcpy(buf, f->data.data() + f->pos, size_t(n));
    f->pos += n;
    return tmsize_t(n);
}

tmsize_t FileWrite(thandle_t h, void* buf, tmsize_t size) {
    auto* f = static_cast<MemoryFile*>(h);
    if (size < 0 || f->failed) return -1;
    uint64_t end = f->pos + uint64_t(size);
    // The exception is caught here because it must not unwind through libtiff's C code, which
    // called this function.
    try {
        // Writing inside the file overwrites without changing its size; a gap left by a seek is
        // filled with zeros. With 100 bytes held and pos 120, a 10-byte write gives 130 bytes, of
        // which 100 to 119 are zero.
        if (end > f->data.size()) f->data.resize(size_t(end));
    } catch (...) {
        f->failed = true;
        return -1;
    }
    std::memcpy(f->data.data() + f->pos, buf, size_t(size));
    f->pos = end;
    return size;
}

toff_t FileSeek(thandle_t h, toff_t offset, int whence) {
    auto* f = static_cast<MemoryFile*>(h);
    uint64_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->data.size() : 0;
    // The offset is unsigned, so a step back relies on wrapping: from 100, an offset of 2^64 - 10
    // lands on 90.
    f->pos = base + offset;
    return f->pos;
}

int FileClose(thandle_t) { return 0; }
toff_t FileSize(thandle_t h) { return static_cast<MemoryFile*>(h)->data.size(); }
int MapNothing(thandle_t, void**, toff_t*) { return 0; }
void UnmapNothing(thandle_t, void*, toff_t) {}

// Sets every tag before the first scanline, since libtiff fixes the layout once data is written.
// `rgba` must hold four bytes per pixel of a row and `rgb` three; both are scratch space, refilled
// for each row because the predictor may difference the samples in place.
bool Encode(TIFF* tif, const PixelView& picture, int dpi, std::vector<uint8_t>& rgba, std::vector<uint8_t>& rgb) {
    const uint16_t samples = picture.hasAlpha ? 4 : 3;
    bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(picture.width)) &&
              TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(picture.height)) &&
              TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8) && TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples) &&
              TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB) &&
              TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
              TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT) &&
              TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW) &&
              TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL) &&
              TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    // RGB accounts for three samples only, so the fourth has to be declared, here as alpha that is
    // not multiplied into the colour.
    if (ok && picture.hasAlpha) {
        uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        ok = TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    // A dpi of zero or less leaves the resolution out.
    if (ok && dpi > 0)
        ok = TIFFSetField(tif, TIFFTAG_XRESOLUTION, float(dpi)) && TIFFSetField(tif, TIFFTAG_YRESOLUTION, float(dpi)) &&
             TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    if (!ok) return false;
    for (int32_t y = 0; y < picture.height; ++y) {
        StraightRgbaRow(picture.Row(y), picture.width, picture.hasAlpha, rgba.data());
        uint8_t* row = rgba.data();
        if (samples == 3) {
            // Drops each fourth byte: pixel 2 moves from bytes 8 to 10 to bytes 6 to 8.
            for (int32_t x = 0; x < picture.width; ++x) std::memcpy(&rgb[size_t(x) * 3], &rgba[size_t(x) * 4], 3);
            row = rgb.data();
        }
        if (TIFFWriteScanline(tif, row, uint32_t(y), 0) < 0) return false;
    }
    return TIFFWriteDirectory(tif) == 1;
}

}  // namespace

bool WriteTiff(const PixelView& picture, int dpi, ByteSink& out) {
    if (!picture.Valid()) return false;
    imageio::SilenceLibtiff();
    MemoryFile file;
    std::vector<uint8_t> rgba, rgb;
    try {
        rgba.resize(size_t(picture.width) * 4);
        rgb.resize(size_t(picture.width) * 3);
    } catch (...) {
        return false;
    }
    TIFF* tif = TIFFClientOpen("picture", "w", &file, FileRead, FileWrite, FileSeek, FileClose, FileSize, MapNothing,
                               UnmapNothing);
    if (!tif) return false;
    bool ok = Encode(tif, picture, dpi, rgba, rgb);
    // Closing may still write and returns no result, so `failed` is read only afterwards. The sink
    // receives nothing unless every step succeeded.
    TIFFClose(tif);
    return ok && !file.failed && out.Write(file.data.data(), file.data.size());
}

}  // namespace picturewriter
