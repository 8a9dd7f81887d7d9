// Fuzzes picture decoding with colour management: any bytes decode to a whole picture (and its EXIF
// thumbnail, the picture reduced for a small box, and the two chosen between for a cell with the
// picture's own size) or to none with the reason why, and an
// embedded colour profile, whatever its bytes, is applied or ignored. The profile is also taken
// alone, over a small picture, as the decoders hand it to Little CMS.
#include "platform/imageio/ColourProfile.h"
#include "platform/imageio/PictureDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    imageio::Decoded picture;
    if (imageio::DecodePicture(imageio::Bytes(data, size), picture)) {
        cairo_surface_t* s = picture.surface.get();
        volatile uint32_t first = imageio::SurfaceRow(s, 0)[0];
        (void)first;
        if (!picture.failure.empty()) std::abort();
    } else if (picture.failure.empty() || picture.surface) {
        std::abort();  // every refusal says why, and hands back no picture
    }
    imageio::Decoded thumbnail;
    imageio::DecodeEmbeddedThumbnail(imageio::Bytes(data, size), thumbnail);
    imageio::Decoded forBox;
    if (imageio::DecodePictureForBox(imageio::Bytes(data, size), 94, 68, forBox)) {
        if (!forBox.surface || forBox.storedWidth <= 0 || forBox.storedHeight <= 0) std::abort();
    } else if (forBox.failure.empty()) {
        std::abort();
    }
    int width = 0, height = 0;
    if (imageio::JpegUprightSize(imageio::Bytes(data, size), width, height) && (width <= 0 || height <= 0)) std::abort();
    imageio::Decoded reduced;
    if (imageio::DecodePictureToFit(imageio::Bytes(data, size), 13, 9, reduced)) {
        volatile uint32_t first = imageio::SurfaceRow(reduced.surface.get(), 0)[0];
        (void)first;
    } else if (reduced.failure.empty()) {
        std::abort();
    }
    imageio::SurfacePtr small = imageio::NewArgbSurface(7, 3);
    if (small) {
        cairo_surface_flush(small.get());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 7; ++x) imageio::SurfaceRow(small.get(), y)[x] = uint32_t(x * 0x10203040u + y) | 0x80000000u;
        imageio::ConvertSurfaceToSrgb(small.get(), std::span<const uint8_t>(data, size), false);
        imageio::ConvertSurfaceToSrgb(small.get(), std::span<const uint8_t>(data, size), true);
    }
    return 0;
}
