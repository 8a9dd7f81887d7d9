// Allocation of decoded pictures within the engine's pixel limit.
#include "platform/imageio/PixelSurface.h"

#include "platform/imageio/PixelBlocks.h"

namespace imageio {

// Bounds picture sizes, allocates ARGB32 surfaces and rewrites pixels in place as the opaque or
// premultiplied words Cairo expects. Both public allocators go through NewSurface, which checks
// the size first, then lets Cairo own small pixel buffers and takes large ones from the block
// pool. User data attached to a pooled surface returns its block on destruction and records
// whether its pages were already resident.
bool FitsPixelLimit(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) return false;
    if (width > kMaxPictureSide || height > kMaxPictureSide) return false;
    // The side checks keep this product far from overflow. 23170 x 23170 passes; 23171 x 23171
    // does not.
    return width * height <= kMaxPictureBytes / 4;
}

namespace {

const cairo_user_data_key_t kBlockKey{};
const cairo_user_data_key_t kResidentKey{};

SurfacePtr NewSurface(int width, int height, bool zeroed) {
    if (!FitsPixelLimit(width, height)) return nullptr;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    const size_t bytes = size_t(stride) * size_t(height);
    // Stride is tested too because Cairo reports an invalid width as -1, which would make `bytes`
    // huge. 1024 x 1024 is exactly 4 MiB, so it is already pooled.
    if (stride <= 0 || bytes < kPooledBlockBytes) {
        SurfacePtr s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
        return s;
    }
    const PixelBlock block = TakePixelBlock(bytes, zeroed);
    if (!block.data) return nullptr;
    SurfacePtr s(cairo_image_surface_create_for_data(block.data, CAIRO_FORMAT_ARGB32, width, height, stride));
    // Until the user data is attached, the surface does not own the block, so failure here must
    // give it back by hand.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s.get(), &kBlockKey, block.data,
                                    [](void* data) { GivePixelBlock(static_cast<uint8_t*>(data)); }) !=
            CAIRO_STATUS_SUCCESS) {
        GivePixelBlock(block.data);
        return nullptr;
    }
    // The flag is only read back as present or absent: it points at the key itself.
    if (block.resident)
        cairo_surface_set_user_data(s.get(), &kResidentKey, const_cast<cairo_user_data_key_t*>(&kResidentKey), nullptr);
    return s;
}

}  // namespace

SurfacePtr NewArgbSurface(int width, int height) { return NewSurface(width, height, true); }

SurfacePtr NewArgbSurfaceToFill(int width, int height) { return NewSurface(width, height, false); }

bool SurfaceResident(cairo_surface_t* s) { return s && cairo_surface_get_user_data(s, &kResidentKey) != nullptr; }

void InkRowToArgb(uint8_t* row, int width, bool inverted) {
    // Rounded a * b / 255 without a division: 128 and 128 give 64.
    auto scale = [](uint32_t a, uint32_t b) {
        uint32_t t = a * b + 0x80;
        return ((t >> 8) + t) >> 8;
    };
    uint32_t* words = reinterpret_cast<uint32_t*>(row);
    for (int x = 0; x < width; ++x) {
        const uint8_t* p = row + int64_t(x) * 4;
        uint32_t c = p[0], m = p[1], y = p[2], k = p[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // The values are now light, not ink, so black scales each colour down. All four bytes were
        // read before this word overwrites them.
        words[x] = 0xFF000000u | scale(c, k) << 16 | scale(m, k) << 8 | scale(y, k);
    }
}

void PremultiplyOrMakeOpaque(cairo_surface_t* s, bool keepAlpha) {
    const int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = SurfaceRow(s, y);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            row[x] = keepAlpha ? PremultipliedArgb(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF, p >> 24) : p | 0xFF000000u;
        }
    }
}

}  // namespace imageio
