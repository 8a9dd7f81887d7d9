// Fuzzes one picture decoder (chosen by FUZZ_PICTURE_DECODER) as the engine calls it on a file's
// bytes: the decoder either fails or gives a surface of the size it claims, every row of which can
// be read; the format sniffing, the EXIF thumbnail search and the orientation reading run on the
// same bytes.
#include "fuzz/FuzzCheck.h"
#include "platform/imageio/PictureDecoder.h"

#include <cairo.h>
#include <sanitizer/asan_interface.h>

#include <cstdint>

namespace {

// Every row is checked as one region against the address checker, so a surface shorter than it
// claims is caught; its pixels are then read without a check (or a probe) each, which
// would make a picture of the pixel limit take many seconds.
__attribute__((no_sanitize("address", "undefined", "coverage"))) uint32_t RowSum(const uint32_t* row, int width, bool& premultiplied) {
    uint32_t sum = 0;
    uint32_t over = 0;
    for (int x = 0; x < width; ++x) {
        const uint32_t p = row[x];
        // Premultiplied: no colour channel above its alpha.
        const uint32_t a = p >> 24;
        over |= uint32_t(((p >> 16) & 0xFF) > a) | uint32_t(((p >> 8) & 0xFF) > a) | uint32_t((p & 0xFF) > a);
        sum += p;
    }
    premultiplied = over == 0;
    return sum;
}

uint32_t SumOf(const imageio::Decoded& picture) {
    cairo_surface_t* s = picture.surface.get();
    Check(s != nullptr && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    Check(w > 0 && h > 0 && stride >= w * 4);
    const uint8_t* pixels = cairo_image_surface_get_data(s);
    uint32_t sum = 0;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(stride));
        Check(__asan_region_is_poisoned(const_cast<uint32_t*>(row), size_t(w) * 4) == nullptr);
        bool premultiplied = false;
        sum += RowSum(row, w, premultiplied);
        Check(premultiplied);
    }
    return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const imageio::Bytes bytes(data, size);
    imageio::Decoded out;
    if (FUZZ_PICTURE_DECODER(bytes, out)) SumOf(out);
    (void)imageio::SniffFormat(bytes);
    const int orientation = imageio::PictureOrientation(bytes);
    Check(orientation >= 0 && orientation <= 8);
    imageio::Decoded thumbnail;
    if (imageio::DecodeEmbeddedThumbnail(bytes, thumbnail)) SumOf(thumbnail);
    return 0;
}
