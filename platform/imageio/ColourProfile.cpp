// Embedded ICC profiles to sRGB with Little CMS: the profile is opened from the file's bytes, checked
// for a colour space and class we can convert from, and applied row by row. Little CMS reports its
// errors to a context of our own that keeps them quiet; any failure leaves the picture as stored. A
// whole surface is converted in slices of rows on all cores, all through the one transform (made
// without Little CMS's one-pixel cache, which is what makes it safe to share between threads); a
// decoder's surface band by band behind the decoder, while the rows are still in the cache.
#include "platform/imageio/ColourProfile.h"

#include "platform/imageio/PixelSurface.h"
#include "platform/threads/Slices.h"

#include <lcms2.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

namespace imageio {
namespace {

void IgnoreMessage(cmsContext, cmsUInt32Number, const char*) {}

// One Little CMS context per conversion, with its messages silenced, released with everything
// opened in it.
struct QuietContext {
    cmsContext ctx = cmsCreateContext(nullptr, nullptr);
    QuietContext() {
        if (ctx) cmsSetLogErrorHandlerTHR(ctx, IgnoreMessage);
    }
    ~QuietContext() {
        if (ctx) cmsDeleteContext(ctx);
    }
    QuietContext(const QuietContext&) = delete;
    QuietContext& operator=(const QuietContext&) = delete;
};

struct ProfileClose {
    void operator()(void* p) const { cmsCloseProfile(p); }
};
using ProfilePtr = std::unique_ptr<void, ProfileClose>;

// A big-endian signature of the profile's header, read from its bytes: Little CMS hands header fields
// back as enumerations, which cannot hold every value a file may carry.
uint32_t HeaderSignature(std::span<const uint8_t> profile, size_t at) {
    return uint32_t(profile[at]) << 24 | uint32_t(profile[at + 1]) << 16 | uint32_t(profile[at + 2]) << 8 | profile[at + 3];
}

// Pictures carry input, display, output or colour-space profiles; links, abstract and named-colour
// profiles describe no pixels of their own.
bool DescribesPixels(uint32_t deviceClass) {
    return deviceClass == uint32_t(cmsSigInputClass) || deviceClass == uint32_t(cmsSigDisplayClass) ||
           deviceClass == uint32_t(cmsSigOutputClass) || deviceClass == uint32_t(cmsSigColorSpaceClass);
}

// A header (128 bytes) and a tag count at least; Little CMS checks the rest against the size.
constexpr size_t kSmallestProfile = 132;

// Straight colour of one premultiplied component.
inline uint32_t Unpremultiply(uint32_t c, uint32_t a) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); }

// The transform of the last RGB profile converted, shared by every conversion of the same profile
// bytes into the same rows: a folder of one camera's photographs builds it once. A transform without
// Little CMS's one-pixel cache is safe to use from several threads.
struct KeptTransform {
    std::vector<uint8_t> profile;
    cmsUInt32Number format = 0;
    std::shared_ptr<void> transform;
};

std::mutex gKeptMutex;
KeptTransform gKept;

// A transform from the profile's colours (CIE Lab under D50 for no bytes) to sRGB, made in a context of
// its own with its messages silenced; both go with the last holder of the pointer. Empty when Little
// CMS can open no profile from the bytes or make no such transform from it.
std::shared_ptr<void> TransformToSrgb(std::span<const uint8_t> profile, cmsUInt32Number from, cmsUInt32Number to,
                                      cmsUInt32Number flags) {
    QuietContext quiet;
    if (!quiet.ctx) return nullptr;
    // No bytes: the colours are CIE Lab under D50.
    ProfilePtr in(profile.empty() ? cmsCreateLab4ProfileTHR(quiet.ctx, nullptr)
                                  : cmsOpenProfileFromMemTHR(quiet.ctx, profile.data(), cmsUInt32Number(profile.size())));
    if (!in) return nullptr;
    ProfilePtr srgb(cmsCreate_sRGBProfileTHR(quiet.ctx));
    if (!srgb) return nullptr;
    cmsHTRANSFORM t = cmsCreateTransformTHR(quiet.ctx, in.get(), from, srgb.get(), to, INTENT_PERCEPTUAL, flags);
    if (!t) return nullptr;
    cmsContext ctx = quiet.ctx;
    quiet.ctx = nullptr;
    return std::shared_ptr<void>(t, [ctx](void* transform) {
        cmsDeleteTransform(transform);
        cmsDeleteContext(ctx);
    });
}

}  // namespace

SrgbConversion::SrgbConversion(std::span<const uint8_t> profile, ProfiledRows rows, bool greyPixels) : mRows(rows) {
    if (profile.size() < kSmallestProfile || profile.size() > UINT_MAX) return;
    if (!DescribesPixels(HeaderSignature(profile, 12))) return;
    const uint32_t space = HeaderSignature(profile, 16);
    const cmsUInt32Number format = rows == ProfiledRows::StraightRgba ? TYPE_RGBA_8 : TYPE_BGRA_8;
    if (space == uint32_t(cmsSigRgbData)) {
        {
            std::lock_guard<std::mutex> lock(gKeptMutex);
            if (gKept.transform && gKept.format == format && gKept.profile.size() == profile.size() &&
                std::equal(profile.begin(), profile.end(), gKept.profile.begin())) {
                mShared = gKept.transform;
                mTransform = mShared.get();
                return;
            }
        }
        // Rows are converted in place, so alpha, which the transform does not write, stays as it is.
        mShared = TransformToSrgb(profile, format, format, cmsFLAGS_NOCACHE);
        if (!mShared) return;
        mTransform = mShared.get();
        std::lock_guard<std::mutex> lock(gKeptMutex);
        gKept = KeptTransform{std::vector<uint8_t>(profile.begin(), profile.end()), format, mShared};
        return;
    }
    if (space == uint32_t(cmsSigGrayData) && greyPixels) {
        // 256 levels only: worked out in floating point, since Little CMS's 8-bit grey transforms
        // interpolate coarsely where the curves are steep (near black).
        const std::shared_ptr<void> t = TransformToSrgb(profile, TYPE_GRAY_FLT, TYPE_RGB_FLT, 0);
        if (!t) return;
        float levels[256], colours[256][3];
        for (int v = 0; v < 256; ++v) levels[v] = float(v) / 255.0f;
        cmsDoTransform(t.get(), levels, colours, 256);
        for (int v = 0; v < 256; ++v)
            for (int c = 0; c < 3; ++c) {
                const float f = colours[v][c];
                mGreyToSrgb[v][c] = uint8_t(f > 0 ? std::min(255.0f, f * 255.0f + 0.5f) : 0.0f);  // a NaN gives 0
            }
        mGreyReady = true;
    }
}

SrgbConversion::~SrgbConversion() = default;

InkConversion::InkConversion(std::span<const uint8_t> profile, bool inverted) {
    if (profile.size() < kSmallestProfile || profile.size() > UINT_MAX) return;
    if (!DescribesPixels(HeaderSignature(profile, 12)) || HeaderSignature(profile, 16) != uint32_t(cmsSigCmykData)) return;
    // Four ink bytes in, four bytes B, G, R and a fourth the transform leaves alone out: the same size,
    // so rows are converted where they lie, and the fourth byte is made opaque after. Each pixel goes
    // through the profile's own tables: a precalculated grid in their place misses by up to a twentieth
    // of the range where the press's colours reach past sRGB's and are clipped (greens and blues).
    mTransform = TransformToSrgb(profile, inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, TYPE_BGRA_8,
                                 cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE);
}

InkConversion::~InkConversion() = default;

void SrgbConversion::ConvertGreyRow(void* row, int width) const {
    uint8_t* p = static_cast<uint8_t*>(row);
    const bool rgba = mRows == ProfiledRows::StraightRgba;
    for (int x = 0; x < width; ++x, p += 4) {
        const uint8_t* c = mGreyToSrgb[p[1]];  // green sits at byte 1 in both orders
        p[rgba ? 0 : 2] = c[0];
        p[1] = c[1];
        p[rgba ? 2 : 0] = c[2];
    }
}

void SrgbConversion::ConvertRow(void* row, int width) {
    if (!Ready() || width <= 0) return;
    if (mRows == ProfiledRows::PremultipliedArgb && mScratchWidth < width) {
        mScratch.reset(new uint32_t[size_t(width)]);
        mScratchWidth = width;
    }
    ConvertRowWith(row, width, mScratch.get());
}

void SrgbConversion::ConvertStraightRow(void* row, int width) const {
    if (mTransform)
        cmsDoTransform(mTransform, row, row, cmsUInt32Number(width));
    else
        ConvertGreyRow(row, width);
}

void SrgbConversion::ConvertRowWith(void* row, int width, uint32_t* straight) const {
    if (width <= 0) return;
    if (mRows == ProfiledRows::StraightRgba) {
        ConvertStraightRow(row, width);
        return;
    }
    uint32_t* words = static_cast<uint32_t*>(row);
    // Opaque words are their own straight colour: such a row is converted where it lies.
    uint32_t alphas = 0xFF000000u;
    for (int x = 0; x < width; ++x) alphas &= words[x];
    const bool opaque = alphas >= 0xFF000000u;
    if (opaque && mTransform) {
        // Neighbouring pixels of a photograph are often alike: each run of equal words is converted
        // once, which gives every pixel what converting it alone gives.
        // Both passes count the runs without a branch: where runs begin is as good as random.
        straight[0] = words[0];
        int runs = 1;
        for (int x = 1; x < width; ++x) {
            runs += words[x] != words[x - 1];
            straight[runs - 1] = words[x];
        }
        if (runs > width / 2) {
            ConvertStraightRow(row, width);
            return;
        }
        cmsDoTransform(mTransform, straight, straight, cmsUInt32Number(runs));
        uint32_t previous = words[0];
        words[0] = straight[0];
        for (int x = 1, run = 0; x < width; ++x) {
            const uint32_t w = words[x];
            run += w != previous;
            previous = w;
            words[x] = straight[run];
        }
        return;
    }
    if (opaque) {
        ConvertStraightRow(row, width);
        return;
    }
    // Premultiplied words: converted in straight colour, then premultiplied again.
    for (int x = 0; x < width; ++x) {
        const uint32_t w = words[x], a = w >> 24;
        if (a == 255 || a == 0) {
            straight[x] = w;
            continue;
        }
        straight[x] = a << 24 | Unpremultiply(w >> 16 & 0xFF, a) << 16 | Unpremultiply(w >> 8 & 0xFF, a) << 8 |
                      Unpremultiply(w & 0xFF, a);
    }
    ConvertStraightRow(straight, width);
    for (int x = 0; x < width; ++x) {
        const uint32_t w = straight[x];
        words[x] = PremultipliedArgb(w >> 16 & 0xFF, w >> 8 & 0xFF, w & 0xFF, w >> 24);
    }
}

namespace {

// Runs body(begin, end) over rows [first, end) of `width` pixels in slices of about a quarter of a
// megapixel: small enough to spread over every core, large enough that handing them out costs nothing.
void InSlicesOfRows(int width, int first, int end, const std::function<void(int begin, int end)>& body) {
    const int rowsASlice = std::max(1, (1 << 18) / std::max(1, width));
    const int rows = end - first;
    threads::RunInSlices(rows, (rows + rowsASlice - 1) / rowsASlice,
                         [&](int begin, int stop) { body(first + begin, first + stop); });
}

// Converts rows [first, end) of a premultiplied surface, in slices.
void ConvertRows(cairo_surface_t* s, const SrgbConversion& conversion, int width, int first, int end) {
    InSlicesOfRows(width, first, end, [&](int begin, int stop) {
        std::vector<uint32_t> straight(static_cast<size_t>(width));
        for (int y = begin; y < stop; ++y) conversion.ConvertRowWith(SurfaceRow(s, y), width, straight.data());
    });
}

// Rows taken at once behind a decoder: about two megapixels, enough to keep several cores busy.
int BandRows(int width) { return std::max(1, (1 << 19) / std::max(1, width)); }

// Turns the four-byte pixels of every row of a surface into opaque ARGB32 in place through a transform
// whose input and output pixels are four bytes each, in slices on all cores.
void ConvertFourBytePixels(cairo_surface_t* s, void* transform) {
    cairo_surface_flush(s);
    const int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
    InSlicesOfRows(width, 0, height, [&](int begin, int end) {
        for (int y = begin; y < end; ++y) {
            uint32_t* words = SurfaceRow(s, y);
            cmsDoTransform(transform, words, words, cmsUInt32Number(width));
            for (int x = 0; x < width; ++x) words[x] |= 0xFF000000u;
        }
    });
    cairo_surface_mark_dirty(s);
}

}  // namespace

void InkConversion::ConvertSurface(cairo_surface_t* s) const {
    if (mTransform) ConvertFourBytePixels(s, mTransform.get());
}

LabConversion::LabConversion()
    : mTransform(TransformToSrgb({}, COLORSPACE_SH(PT_Lab) | CHANNELS_SH(3) | BYTES_SH(1) | EXTRA_SH(1), TYPE_BGRA_8,
                                 cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE)) {}

LabConversion::~LabConversion() = default;

void LabConversion::ConvertSurface(cairo_surface_t* s) const {
    if (mTransform) ConvertFourBytePixels(s, mTransform.get());
}

bool ConvertSurfaceToSrgb(cairo_surface_t* s, std::span<const uint8_t> profile, bool greyPixels) {
    if (profile.empty()) return false;
    const SrgbConversion conversion(profile, ProfiledRows::PremultipliedArgb, greyPixels);
    if (!conversion.Ready()) return false;
    cairo_surface_flush(s);
    const int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
    ConvertRows(s, conversion, width, 0, height);
    cairo_surface_mark_dirty(s);
    return true;
}

SrgbBehindDecoder::SrgbBehindDecoder(cairo_surface_t* s, std::span<const uint8_t> profile, bool greyPixels)
    : mSurface(s),
      mWidth(cairo_image_surface_get_width(s)),
      mHeight(cairo_image_surface_get_height(s)),
      mConversion(profile, ProfiledRows::PremultipliedArgb, greyPixels) {
    // Where slices would not spread, a thread of its own would take a core the caller may not.
    if (!mConversion.Ready() || !threads::SlicesSpread()) return;
    try {
        mThread = std::thread([this] { ConvertBehind(); });
    } catch (...) {
        // Without a thread of its own, Finish converts the whole surface.
    }
}

SrgbBehindDecoder::~SrgbBehindDecoder() {
    mStop.store(true);
    mWritten.store(mHeight);
    mWritten.notify_one();
    if (mThread.joinable()) mThread.join();
}

void SrgbBehindDecoder::RowsWritten(int rows) {
    mWritten.store(std::min(rows, mHeight), std::memory_order_release);
    mWritten.notify_one();
}

void SrgbBehindDecoder::ConvertBehind() {
    const int band = BandRows(mWidth);
    for (int done = 0; done < mHeight && !mStop.load();) {
        int written = mWritten.load(std::memory_order_acquire);
        // A band at a time, or whatever is left once the decoder is through.
        while (written < std::min(done + band, mHeight) && !mStop.load()) {
            mWritten.wait(written, std::memory_order_acquire);
            written = mWritten.load(std::memory_order_acquire);
        }
        if (mStop.load()) return;
        ConvertRows(mSurface, mConversion, mWidth, done, written);
        done = written;
    }
}

void SrgbBehindDecoder::Finish() {
    if (!Ready()) return;
    RowsWritten(mHeight);
    if (mThread.joinable()) {
        mThread.join();
        return;
    }
    ConvertRows(mSurface, mConversion, mWidth, 0, mHeight);
}

}  // namespace imageio
