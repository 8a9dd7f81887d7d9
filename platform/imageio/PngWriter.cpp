// PNG files with libpng: 8-bit RGB, or RGBA with straight alpha, and a pHYs chunk for the resolution.
#include "platform/imageio/PictureWriters.h"

#include <bit>
#include <csetjmp>
#include <vector>

#include <png.h>

namespace picturewriter {
namespace {

[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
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

}  // namespace

bool WritePng(const PixelView& picture, int dpi, ByteSink& out) {
    if (!picture.Valid()) return false;
    PngJob job;
    try {
        job.row.resize(size_t(picture.width) * 4);
    } catch (...) {
        return false;
    }
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    if (!job.png) return false;
    job.info = png_create_info_struct(job.png);
    if (!job.info) return false;
    return Encode(job, picture, dpi, out) && !out.Failed();
}

}  // namespace picturewriter
