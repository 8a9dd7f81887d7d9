// PNG files: 8-bit RGB, or RGBA with straight alpha, and a pHYs chunk for the resolution. Rows get
// each the filter whose output has the smallest sum of magnitudes (libpng's own choice), and the
// whole filtered picture is compressed at once with libdeflate, several times faster than zlib's
// stream for files of about the same size. Pictures too large to hold filtered in memory go
// through libpng's streaming writer instead.
#include "platform/imageio/PictureWriters.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <libdeflate.h>
#include <png.h>

namespace picturewriter {
namespace {

// Above this many filtered bytes the picture streams through libpng, so memory stays bounded.
constexpr size_t kWholeBufferLimit = size_t(256) << 20;
// libdeflate's level 5 with the adaptive filters gives files within a few per cent of libpng's
// default (level 6) in a fifth of its time; below it, drawn pictures with flat areas and soft edges
// (the sample frames) come out over 5 % larger.
constexpr int kDeflateLevel = 5;
// IDAT chunks are cut at this size, so readers that check each chunk's CRC as they go stay quick.
constexpr size_t kIdatChunk = size_t(1) << 20;

// ---- Filtered rows -------------------------------------------------------------------------------

// The magnitude of a filtered byte taken as signed, as libpng weighs its choice: v below 128, else
// 256 - v.
inline uint32_t Magnitude(uint8_t v) { return std::min<uint8_t>(v, uint8_t(-v)); }

uint32_t MagnitudeSum(const uint8_t* d, size_t n) {
    uint32_t sum = 0;
    for (size_t x = 0; x < n; ++x) sum += Magnitude(d[x]);
    return sum;
}

// Writes `row` (n bytes, bpp bytes a pixel) filtered against `above` into out[0] (the filter type)
// and out[1..n]: the filter with the smallest sum of magnitudes, the first of equals. `scratch` holds
// 4 * n bytes. Each filter is a loop of its own without branches, so that the compiler can run it on
// vector registers.
void FilterRow(const uint8_t* row, const uint8_t* above, size_t n, size_t bpp, uint8_t* scratch, uint8_t* out) {
    uint8_t* const sub = scratch;
    uint8_t* const up = scratch + n;
    uint8_t* const average = scratch + 2 * n;
    uint8_t* const paeth = scratch + 3 * n;
    // The first pixel has nothing to its left: a = c = 0, and Paeth's predictor is b.
    const size_t lead = std::min(bpp, n);
    for (size_t x = 0; x < lead; ++x) {
        sub[x] = row[x];
        average[x] = uint8_t(row[x] - (above[x] >> 1));
        paeth[x] = uint8_t(row[x] - above[x]);
    }
    for (size_t x = lead; x < n; ++x) sub[x] = uint8_t(row[x] - row[x - bpp]);
    for (size_t x = 0; x < n; ++x) up[x] = uint8_t(row[x] - above[x]);
    for (size_t x = lead; x < n; ++x) {
        const int a = row[x - bpp], b = above[x];
        average[x] = uint8_t(row[x] - ((a + b) >> 1));
    }
    for (size_t x = lead; x < n; ++x) {
        // Paeth's predictor: of a, b and c the one nearest a + b - c, in that order among equals.
        const int16_t a = row[x - bpp], b = above[x], c = above[x - bpp];
        const int16_t pa = int16_t(std::abs(b - c)), pb = int16_t(std::abs(a - c)), pc = int16_t(std::abs(a + b - 2 * c));
        const int16_t predictor = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
        paeth[x] = uint8_t(row[x] - predictor);
    }
    const uint8_t* const filtered[5] = {row, sub, up, average, paeth};
    uint32_t best = MagnitudeSum(row, n);
    int chosen = 0;
    for (int f = 1; f < 5; ++f) {
        const uint32_t sum = MagnitudeSum(filtered[f], n);
        if (sum < best) {
            best = sum;
            chosen = f;
        }
    }
    out[0] = uint8_t(chosen);
    std::memcpy(out + 1, filtered[chosen], n);
}

// One row as PNG samples: R, G, B from opaque words, or straight R, G, B, A.
void SampleRow(const PixelView& picture, int32_t y, uint8_t* out) {
    if (picture.hasAlpha) {
        StraightRgbaRow(picture.Row(y), picture.width, true, out);
        return;
    }
    const uint32_t* words = picture.Row(y);
    for (int32_t x = 0; x < picture.width; ++x, out += 3) {
        const uint32_t w = words[x];
        out[0] = uint8_t(w >> 16);
        out[1] = uint8_t(w >> 8);
        out[2] = uint8_t(w);
    }
}

// ---- Chunks --------------------------------------------------------------------------------------

void PutBigEndian(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

bool WriteChunk(ByteSink& out, const char type[4], const uint8_t* data, size_t size) {
    uint8_t head[8], tail[4];
    PutBigEndian(head, uint32_t(size));
    std::memcpy(head + 4, type, 4);
    uint32_t crc = libdeflate_crc32(0, head + 4, 4);
    if (size) crc = libdeflate_crc32(crc, data, size);
    PutBigEndian(tail, crc);
    return out.Write(head, 8) && (size == 0 || out.Write(data, size)) && out.Write(tail, 4);
}

struct CompressorRelease {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

bool WriteWhole(const PixelView& picture, int dpi, ByteSink& out, size_t rowBytes, size_t bpp) {
    const size_t filteredSize = (rowBytes + 1) * size_t(picture.height);
    std::vector<uint8_t> samples(rowBytes * 2), scratch(rowBytes * 4), filtered(filteredSize);
    uint8_t* previous = samples.data() + rowBytes;  // the row above; zeros above the first
    uint8_t* current = samples.data();
    std::fill(previous, previous + rowBytes, 0);
    for (int32_t y = 0; y < picture.height; ++y) {
        SampleRow(picture, y, current);
        FilterRow(current, previous, rowBytes, bpp, scratch.data(), &filtered[size_t(y) * (rowBytes + 1)]);
        std::swap(current, previous);
    }

    std::unique_ptr<libdeflate_compressor, CompressorRelease> compressor(libdeflate_alloc_compressor(kDeflateLevel));
    if (!compressor) return false;
    std::vector<uint8_t> packed(libdeflate_zlib_compress_bound(compressor.get(), filteredSize));
    const size_t packedSize =
        libdeflate_zlib_compress(compressor.get(), filtered.data(), filteredSize, packed.data(), packed.size());
    if (packedSize == 0) return false;

    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    uint8_t header[13];
    PutBigEndian(header, uint32_t(picture.width));
    PutBigEndian(header + 4, uint32_t(picture.height));
    header[8] = 8;                           // bits a sample
    header[9] = picture.hasAlpha ? 6 : 2;    // RGBA or RGB
    header[10] = header[11] = header[12] = 0;  // deflate, adaptive filters, not interlaced
    bool ok = out.Write(kSignature, sizeof kSignature) && WriteChunk(out, "IHDR", header, sizeof header);
    if (ok && dpi > 0) {
        uint8_t phys[9];
        PutBigEndian(phys, DotsPerMetre(dpi));
        PutBigEndian(phys + 4, DotsPerMetre(dpi));
        phys[8] = 1;  // the unit is the metre
        ok = WriteChunk(out, "pHYs", phys, sizeof phys);
    }
    for (size_t at = 0; ok && at < packedSize; at += kIdatChunk)
        ok = WriteChunk(out, "IDAT", packed.data() + at, std::min(kIdatChunk, packedSize - at));
    return ok && WriteChunk(out, "IEND", nullptr, 0);
}

// ---- Streaming through libpng, for the largest pictures ------------------------------------------

// libpng's words for a failure go to the sink, unless a failed write gave it its own already.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    if (auto* out = static_cast<ByteSink*>(png_get_io_ptr(png))) out->Fail(0, message ? message : "");
    png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

void WriteToSink(png_structp png, png_bytep data, size_t size) {
    if (!static_cast<ByteSink*>(png_get_io_ptr(png))->Write(data, size)) png_error(png, "write");
}
void FlushNothing(png_structp) {}

// Everything libpng touches, outside the frame that calls setjmp.
struct PngJob {
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<uint8_t> row;
    ~PngJob() { png_destroy_write_struct(&png, &info); }
};

bool Encode(PngJob& job, const PixelView& picture, int dpi, ByteSink& out) {
    png_structp png = job.png;
    png_infop info = job.info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, WriteToSink, FlushNothing);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8,
                 picture.hasAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (dpi > 0) {
        png_uint_32 ppm = DotsPerMetre(dpi);
        png_set_pHYs(png, info, ppm, ppm, PNG_RESOLUTION_METER);
    }
    png_write_info(png, info);
    if (!picture.hasAlpha) {
        // Opaque words go in as they are: bytes B, G, R and a fourth byte that is dropped.
        static_assert(std::endian::native == std::endian::little, "BGRX rows are ARGB words only on little-endian");
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    for (int32_t y = 0; y < picture.height; ++y) {
        if (picture.hasAlpha) {
            StraightRgbaRow(picture.Row(y), picture.width, true, job.row.data());
            png_write_row(png, job.row.data());
        } else {
            png_write_row(png, const_cast<png_bytep>(picture.bits + int64_t(y) * picture.pitch));
        }
    }
    png_write_end(png, nullptr);
    return true;
}

bool WriteStreaming(const PixelView& picture, int dpi, ByteSink& out) {
    PngJob job;
    job.row.resize(size_t(picture.width) * 4);
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!job.png) return false;
    job.info = png_create_info_struct(job.png);
    if (!job.info) return false;
    return Encode(job, picture, dpi, out);
}

}  // namespace

bool WritePng(const PixelView& picture, int dpi, ByteSink& out) {
    if (!picture.Valid()) return false;
    const size_t bpp = picture.hasAlpha ? 4 : 3;
    const size_t rowBytes = size_t(picture.width) * bpp;
    try {
        const bool whole = (rowBytes + 1) * size_t(picture.height) <= kWholeBufferLimit;
        return (whole ? WriteWhole(picture, dpi, out, rowBytes, bpp) : WriteStreaming(picture, dpi, out)) &&
               !out.Failed();
    } catch (...) {
        return false;
    }
}

}  // namespace picturewriter
