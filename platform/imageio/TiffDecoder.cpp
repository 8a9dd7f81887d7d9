// Tiff pictures: decoding the first directory into a premultiplied ARGB32 surface with libtiff's
// RGBA reader, fed from memory; an embedded colour profile is applied, and the picture is turned
// upright as its orientation tag says. A picture larger than its data can hold is refused first.
#include "platform/imageio/ColourProfile.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PictureOrientation.h"
#include "platform/imageio/PixelSurface.h"
#include "platform/imageio/TiffCapacity.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace imageio {

// libtiff reports through process-wide handlers; ours stay silent. Installed once, before the
// first file is opened.
void SilenceLibtiff() {
    static const bool installed = [] {
        TIFFSetErrorHandler(nullptr);
        TIFFSetWarningHandler(nullptr);
        return true;
    }();
    (void)installed;
}

namespace {

// A read-only TIFF stream over the caller's bytes.
struct MemoryStream {
    Bytes data;
    uint64_t pos = 0;
};

tmsize_t StreamRead(thandle_t h, void* buf, tmsize_t size) {
    auto* s = static_cast<MemoryStream*>(h);
    if (size <= 0 || s->pos >= s->data.size()) return 0;
    uint64_t n = std::min<uint64_t>(uint64_t(size), s->data.size() - s->pos);
    std::memcpy(buf, s->data.data() + s->pos, size_t(n));
    s->pos += n;
    return tmsize_t(n);
}

tmsize_t StreamWrite(thandle_t, void*, tmsize_t) { return -1; }

toff_t StreamSeek(thandle_t h, toff_t off, int whence) {
    auto* s = static_cast<MemoryStream*>(h);
    uint64_t base = 0;
    switch (whence) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = s->pos; break;
        case SEEK_END: base = s->data.size(); break;
        default: return toff_t(-1);
    }
    // Offsets come from the file; refuse any that would wrap around.
    if (off > UINT64_MAX - base) return toff_t(-1);
    s->pos = base + off;
    return s->pos;
}

int StreamClose(thandle_t) { return 0; }

toff_t StreamSize(thandle_t h) { return static_cast<MemoryStream*>(h)->data.size(); }

int StreamMap(thandle_t, void**, toff_t*) { return 0; }

void StreamUnmap(thandle_t, void*, toff_t) {}

// libtiff's words for the first error it met in one file; empty until then.
struct ErrorText {
    char text[256] = {};
};

int KeepFirstError(TIFF*, void* user, const char*, const char* format, va_list args) {
    auto* error = static_cast<ErrorText*>(user);
    if (error && !error->text[0]) std::vsnprintf(error->text, sizeof error->text, format, args);
    return 1;  // handled: the process-wide printer is not called
}

int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct OpenOptionsFree {
    void operator()(TIFFOpenOptions* o) const { TIFFOpenOptionsFree(o); }
};

struct TiffClose {
    void operator()(TIFF* t) const { TIFFClose(t); }
};

struct RgbaImageEnd {
    void operator()(TIFFRGBAImage* img) const { TIFFRGBAImageEnd(img); }
};

bool IsGrey(uint16_t photometric) {
    return photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
}

// Whether libtiff's RGBA reader carries the file's alpha into the raster. It takes an alpha from an
// associated or unassociated extra sample, and from an unspecified one (or none declared) when an
// RGB picture has four or more samples. Its packed grey reader keeps alpha only for 8-bit grey with
// exactly one extra sample; CMYK, YCbCr and palette readers drop extra samples, so those pictures
// come out opaque and are reported without alpha.
bool RasterKeepsAlpha(const TIFFRGBAImage& img) {
    if (img.alpha == 0) return false;
    if (img.photometric == PHOTOMETRIC_RGB) return true;
    if (!IsGrey(img.photometric)) return false;
    return !img.isContig || (img.bitspersample == 8 && img.samplesperpixel == 2);
}

// Packs the first four 8-bit samples of each pixel as they are, into words whose bytes in memory are
// those samples in order (further samples dropped, as libtiff's own CMYK routine drops them). It
// stands in for libtiff's routines where a colour profile is applied first: for RGB with an
// unassociated alpha, which libtiff would premultiply, so that faint pixels keep the colour precision
// the conversion needs; for inks (cyan, magenta, yellow, black), which libtiff would turn into RGB
// without their profile.
void PutFourSamples8(TIFFRGBAImage* img, uint32_t* cp, uint32_t, uint32_t, uint32_t w, uint32_t h, int32_t fromskew,
                      int32_t toskew, unsigned char* pp) {
    const int samples = img->samplesperpixel;
    fromskew *= samples;
    for (; h > 0; --h) {
        for (uint32_t i = w; i > 0; --i, pp += samples)
            *cp++ = uint32_t(pp[0]) | uint32_t(pp[1]) << 8 | uint32_t(pp[2]) << 16 | uint32_t(pp[3]) << 24;
        cp += toskew;
        pp += fromskew;
    }
}

// Raster words are 0xAABBGGRR with premultiplied colour, except where noted below.
inline uint32_t SwapRedBlue(uint32_t w) {
    return (w & 0xFF00FF00u) | ((w & 0xFFu) << 16) | ((w >> 16) & 0xFFu);
}

// The picture's embedded ICC profile, empty when it has none.
std::span<const uint8_t> EmbeddedProfile(TIFF* tif) {
    uint32_t size = 0;
    void* data = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_ICCPROFILE, &size, &data) || !data) return {};
    return std::span<const uint8_t>(static_cast<const uint8_t*>(data), size);
}

// The file's orientation where it is one of the eight, else the usual one.
int UsableOrientation(uint16_t stored) {
    return stored >= ORIENTATION_TOPLEFT && stored <= ORIENTATION_LEFTBOT ? int(stored) : ORIENTATION_TOPLEFT;
}

// Whether our own reader takes the picture's inks: CMYK of 16 bits a sample, which libtiff's RGBA
// reader refuses, and of 8 bits in planes of their own, which it works out without their profile.
// 8-bit inks side by side go through the RGBA reader (PutFourSamples8) and their profile.
bool ReadsOwnInks(TIFF* tif) {
    uint16_t photometric = 0, bits = 1, samples = 1, inkset = INKSET_CMYK, planar = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_INKSET, &inkset);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric) || photometric != PHOTOMETRIC_SEPARATED) return false;
    if (samples < 4 || inkset != INKSET_CMYK) return false;
    return bits == 16 || (bits == 8 && planar == PLANARCONFIG_SEPARATE);
}

// The inks of such a picture, each rounded to 8 bits, into the surface's words as the bytes cyan,
// magenta, yellow and black; further samples are dropped. In strips or tiles, side by side or each
// ink in a plane of its own (read a plane at a time, so that a compressed strip is decoded once).
// False when libtiff cannot read a part.
bool ReadInks(TIFF* tif, uint32_t width, uint32_t height, cairo_surface_t* s) {
    uint16_t samples = 4, bits = 8, planar = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    const bool separate = planar == PLANARCONFIG_SEPARATE, wide = bits == 16;
    // Samples from one pixel's first ink to the next pixel's in the data read; the planes read.
    const size_t step = separate ? 1 : samples;
    const uint16_t planes = separate ? 4 : 1;
    const bool tiled = TIFFIsTiled(tif);
    uint32_t partWidth = width, partHeight = 1;
    if (tiled && (!TIFFGetField(tif, TIFFTAG_TILEWIDTH, &partWidth) || !TIFFGetField(tif, TIFFTAG_TILELENGTH, &partHeight) ||
                  partWidth == 0 || partHeight == 0))
        return false;
    const tmsize_t size = tiled ? TIFFTileSize(tif) : TIFFScanlineSize(tif);
    if (size <= 0 || uint64_t(size) < uint64_t(partWidth) * partHeight * step * (wide ? 2 : 1)) return false;
    // Words, so that 16-bit samples (in this machine's byte order, as libtiff hands them over) are aligned.
    std::vector<uint16_t> part((size_t(size) + 1) / 2);
    const auto* bytes = reinterpret_cast<const uint8_t*>(part.data());
    const auto sample = [&](size_t i) { return wide ? uint8_t((uint32_t(part[i]) + 128) / 257) : bytes[i]; };
    for (uint16_t plane = 0; plane < planes; ++plane)
        for (uint32_t top = 0; top < height; top += partHeight)
            for (uint32_t left = 0; left < width; left += partWidth) {
                const tmsize_t read = tiled ? TIFFReadTile(tif, part.data(), left, top, 0, plane)
                                            : TIFFReadScanline(tif, part.data(), top, plane);
                if (read < 0) return false;
                const uint32_t rows = std::min(partHeight, height - top), columns = std::min(partWidth, width - left);
                for (uint32_t r = 0; r < rows; ++r) {
                    uint8_t* out = reinterpret_cast<uint8_t*>(SurfaceRow(s, int(top + r))) + size_t(left) * 4;
                    const size_t in = size_t(r) * partWidth * step;
                    for (uint32_t x = 0; x < columns; ++x)
                        if (separate)
                            out[size_t(x) * 4 + plane] = sample(in + x);
                        else
                            for (size_t c = 0; c < 4; ++c) out[size_t(x) * 4 + c] = sample(in + size_t(x) * step + c);
                }
            }
    return true;
}

}  // namespace

int TiffOrientation(Bytes data) {
    SilenceLibtiff();
    std::unique_ptr<TIFFOpenOptions, OpenOptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options) return 0;
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepFirstError, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreWarning, nullptr);
    MemoryStream stream{data, 0};
    std::unique_ptr<TIFF, TiffClose> tif(TIFFClientOpenExt("memory", "rm", &stream, StreamRead, StreamWrite, StreamSeek,
                                                           StreamClose, StreamSize, StreamMap, StreamUnmap,
                                                           options.get()));
    uint16_t orientation = 0;
    if (!tif || !TIFFGetField(tif.get(), TIFFTAG_ORIENTATION, &orientation)) return 0;
    return orientation >= ORIENTATION_TOPLEFT && orientation <= ORIENTATION_LEFTBOT ? int(orientation) : 0;
}

bool DecodeTiff(Bytes data, Decoded& out) {
    out = Decoded{};
    SilenceLibtiff();

    ErrorText error;
    std::unique_ptr<TIFFOpenOptions, OpenOptionsFree> options(TIFFOpenOptionsAlloc());
    if (!options) {
        out.failure = NoMemoryFailure();
        return false;
    }
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), KeepFirstError, &error);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), IgnoreWarning, nullptr);
    // Why the file was refused: libtiff's words where it gave some, else the given ones.
    const auto fail = [&](const std::string& otherwise) {
        out.failure = error.text[0] ? std::string(error.text) : otherwise;
        return false;
    };

    MemoryStream stream{data, 0};
    std::unique_ptr<TIFF, TiffClose> tif(TIFFClientOpenExt("memory", "rm", &stream, StreamRead, StreamWrite, StreamSeek,
                                                           StreamClose, StreamSize, StreamMap, StreamUnmap,
                                                           options.get()));
    if (!tif) return fail("not a TIFF file");

    uint32_t width = 0, height = 0;
    if (!TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height))
        return fail("the TIFF picture has no size");
    if (!FitsPixelLimit(width, height)) return fail(PixelLimitFailure(width, height));
    // What the file cannot hold is refused before any of it is made.
    const std::string tooLittle = TiffCapacityFailure(tif.get(), width, height, data.size());
    if (!tooLittle.empty()) {
        out.failure = tooLittle;
        return false;
    }

    if (ReadsOwnInks(tif.get())) {
        uint16_t stored = ORIENTATION_TOPLEFT;
        TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &stored);
        SurfacePtr surface = NewArgbSurface(int(width), int(height));
        if (!surface) return fail(NoMemoryFailure());
        cairo_surface_flush(surface.get());
        if (!ReadInks(tif.get(), width, height, surface.get())) return fail("the TIFF picture's data is damaged");
        const InkConversion inks(EmbeddedProfile(tif.get()), false);
        if (inks.Ready()) {
            inks.ConvertSurface(surface.get());
        } else {
            for (uint32_t y = 0; y < height; ++y)
                InkRowToArgb(reinterpret_cast<uint8_t*>(SurfaceRow(surface.get(), int(y))), int(width), false);
            cairo_surface_mark_dirty(surface.get());
        }
        out.surface = TurnUpright(std::move(surface), UsableOrientation(stored));
        if (!out.surface) return fail(NoMemoryFailure());
        out.hasAlpha = false;
        return true;
    }

    char message[1024] = {};
    if (!TIFFRGBAImageOK(tif.get(), message)) return fail(message);
    // TIFFReadRGBAImageOriented does exactly Begin/Get/End; doing it here shows which alpha the
    // reader settled on and how it packed the samples.
    TIFFRGBAImage img;
    std::memset(&img, 0, sizeof img);
    if (!TIFFRGBAImageBegin(&img, tif.get(), /*stop_on_error=*/1, message)) return fail(message);
    std::unique_ptr<TIFFRGBAImage, RgbaImageEnd> imgEnd(&img);
    if (img.width != width || img.height != height) return fail("the TIFF picture's size is inconsistent");
    // The rows as stored, first row first: asked for the file's own orientation, the reader flips
    // nothing. Its own flips stop short of the quarter turns (5 to 8), so the turn is ours, for
    // every orientation, as for a JPEG's.
    const int orientation = UsableOrientation(img.orientation);
    img.req_orientation = uint16_t(orientation);
    // The decoded rows, turned upright.
    const auto upright = [&](SurfacePtr stored, bool hasAlpha) {
        cairo_surface_mark_dirty(stored.get());
        out.surface = TurnUpright(std::move(stored), orientation);
        if (!out.surface) return fail(NoMemoryFailure());
        out.hasAlpha = hasAlpha;
        return true;
    };

    // Lab and white-is-zero pictures come out of the RGBA reader without their profile; 8-bit inks
    // (CMYK) side by side go through theirs where it is usable.
    std::span<const uint8_t> profile;
    if (img.photometric == PHOTOMETRIC_RGB || img.photometric == PHOTOMETRIC_MINISBLACK ||
        img.photometric == PHOTOMETRIC_PALETTE || img.photometric == PHOTOMETRIC_YCBCR)
        profile = EmbeddedProfile(tif.get());
    std::unique_ptr<InkConversion> inks;
    if (img.photometric == PHOTOMETRIC_SEPARATED && img.isContig && img.bitspersample == 8 && img.samplesperpixel >= 4) {
        inks = std::make_unique<InkConversion>(EmbeddedProfile(tif.get()), false);
        if (inks->Ready()) img.put.contig = PutFourSamples8;
        else inks.reset();
    }
    const bool grey = img.photometric == PHOTOMETRIC_MINISBLACK;
    // 8-bit RGB with unassociated alpha is read straight and converted before it is premultiplied.
    std::unique_ptr<SrgbConversion> straightToSrgb;
    if (!profile.empty() && img.isContig && img.alpha == EXTRASAMPLE_UNASSALPHA && img.bitspersample == 8 &&
        img.photometric == PHOTOMETRIC_RGB && img.samplesperpixel >= 4) {
        straightToSrgb = std::make_unique<SrgbConversion>(profile, ProfiledRows::StraightRgba, false);
        if (straightToSrgb->Ready()) img.put.contig = PutFourSamples8;
        else straightToSrgb.reset();
    }

    SurfacePtr surface = NewArgbSurface(int(width), int(height));
    if (!surface) return fail(NoMemoryFailure());
    cairo_surface_flush(surface.get());
    // A Cairo ARGB32 row is exactly width words, so the surface serves as libtiff's raster.
    if (cairo_image_surface_get_stride(surface.get()) != int(width) * 4) return fail(NoMemoryFailure());
    auto* raster = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
    if (!TIFFRGBAImageGet(&img, raster, width, height)) return fail("the TIFF picture's data is damaged");

    if (inks) {
        inks->ConvertSurface(surface.get());
        return upright(std::move(surface), false);
    }
    if (straightToSrgb) {
        // Words 0xAABBGGRR are the bytes R, G, B, A in memory.
        for (uint32_t y = 0; y < height; ++y) {
            uint32_t* row = raster + size_t(y) * width;
            straightToSrgb->ConvertRow(row, int(width));
            for (uint32_t x = 0; x < width; ++x) {
                const uint32_t w = row[x];
                row[x] = PremultipliedArgb(w & 0xFF, w >> 8 & 0xFF, w >> 16 & 0xFF, w >> 24);
            }
        }
        return upright(std::move(surface), true);
    }

    bool hasAlpha = RasterKeepsAlpha(img);
    // The packed 8-bit grey+alpha reader copies grey and alpha unchanged, so unassociated alpha
    // still needs premultiplying; every other reader premultiplies unassociated alpha itself.
    bool straightGrey = hasAlpha && img.isContig && IsGrey(img.photometric) && img.alpha == EXTRASAMPLE_UNASSALPHA;
    size_t count = size_t(width) * height;
    for (size_t i = 0; i < count; ++i) {
        uint32_t w = raster[i];
        uint32_t a = w >> 24;
        if (straightGrey) {
            uint32_t g = w & 0xFF;
            raster[i] = PremultipliedArgb(g, g, g, a);
            continue;
        }
        if (hasAlpha && a != 255) {
            // Associated alpha as stored (or an unspecified extra sample taken as such) may hold
            // colour above its alpha, which Cairo cannot draw; clamp it.
            uint32_t r = std::min(w & 0xFF, a), g = std::min((w >> 8) & 0xFF, a), b = std::min((w >> 16) & 0xFF, a);
            raster[i] = (a << 24) | (r << 16) | (g << 8) | b;
            continue;
        }
        raster[i] = SwapRedBlue(w) | (hasAlpha ? 0 : 0xFF000000u);
    }
    if (!profile.empty()) ConvertSurfaceToSrgb(surface.get(), profile, grey);
    return upright(std::move(surface), hasAlpha);
}

}  // namespace imageio
