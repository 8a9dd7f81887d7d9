// Writing a Cairo surface as a JPEG file through libjpeg.
#include "tools/cairo_jpeg.h"

#include <jpeglib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Repacks each Cairo row into the three-byte RGB samples libjpeg takes; the top byte of a pixel is
// dropped, so the surface has to be opaque. A file that cannot be opened or closed gives False.
bool Write(cairo_surface_t* s, const std::string& path, bool exact) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // libjpeg reports through this handler, so it is set before the compressor is created.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space and overwrite earlier settings, so the input is
    // described before this call and colour space and quality are chosen after it.
    jpeg_set_defaults(&info);
    if (exact) {
        // RGB components kept apart, each sampled at every pixel, every coefficient step 1.
        jpeg_set_colorspace(&info, JCS_RGB);
        jpeg_set_quality(&info, 100, TRUE);
    } else {
        jpeg_set_quality(&info, 90, TRUE);
    }
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride because Cairo may pad them; a pixel 0xFF204060 becomes the
        // bytes 0x20, 0x40, 0x60.
        const auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            row[size_t(x) * 3] = static_cast<unsigned char>((px[x] >> 16) & 0xFF);
            row[size_t(x) * 3 + 1] = static_cast<unsigned char>((px[x] >> 8) & 0xFF);
            row[size_t(x) * 3 + 2] = static_cast<unsigned char>(px[x] & 0xFF);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes what stdio still buffers, so a failed last write shows up here.
    return std::fclose(out) == 0;
}

}  // namespace

bool WriteJpeg(cairo_surface_t* s, const std::string& path) { return Write(s, path, false); }

bool WriteExactJpeg(cairo_surface_t* s, const std::string& path) { return Write(s, path, true); }
