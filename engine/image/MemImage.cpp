// MemImage: allocation, drawing contexts and snapshots of the engine's memory bitmaps.
#include "engine/image/MemImage.h"

#include "platform/imageio/PixelBlocks.h"
#include "platform/imageio/PixelSurface.h"
#include "platform/threads/Slices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

MemImage::MemImage() = default;

MemImage::MemImage(int width, int height, int depth, bool zeroed) : mDepth(depth) {
    if (Alloc(width, height, zeroed)) mContext = GetContext();
}

MemImage::~MemImage() {
    gfx::ImageRelease(mHandle);
    mContext.reset();
    if (!mAdopted) imageio::GivePixelBlock(mBits);
}

bool MemImage::Alloc(int width, int height, bool zeroed) {
    if (mBits || width < 0 || height < 0) return false;
    // Compared by division first: the product of two large sides does not fit even 64 bits.
    if (width > 0 && height > imageio::kMaxPictureBytes / 4 / width) return false;
    int64_t size = int64_t(width) * height * 4;
    // A byte for a zero-area image keeps it distinct from a failed one; a large image takes a pooled
    // block, one let go before it when one fits (cleared here), so its memory is not mapped anew.
    mBits = imageio::TakePixelBlock(size ? size_t(size) : 1, zeroed).data;
    if (!mBits) return false;
    mWidth = width;
    mHeight = height;
    mPitch = width * 4;
    mSize = int32_t(size);
    return true;
}

bool MemImage::Adopt(imageio::SurfacePtr picture) {
    cairo_surface_t* s = picture.get();
    if (mBits || !s || cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE || cairo_image_surface_get_format(s) != CAIRO_FORMAT_ARGB32)
        return false;
    const int width = cairo_image_surface_get_width(s), height = cairo_image_surface_get_height(s);
    if (width <= 0 || height <= 0 || int64_t(cairo_image_surface_get_stride(s)) != int64_t(width) * 4 ||
        height > imageio::kMaxPictureBytes / 4 / width)
        return false;
    cairo_surface_flush(s);
    mBits = cairo_image_surface_get_data(s);
    if (!mBits) return false;
    mAdopted = std::move(picture);
    mWidth = width;
    mHeight = height;
    mPitch = width * 4;
    mSize = int32_t(int64_t(width) * height * 4);
    mContext = GetContext();
    return true;
}

std::unique_ptr<gfx::Context> MemImage::GetContext() const {
    if (!mBits || mWidth <= 0 || mHeight <= 0) return nullptr;
    return gfx::Context::CreateBitmap(mBits, mWidth, mHeight, mPitch, mDepth == 24);
}

gfx::ImageRef MemImage::Handle() {
    if (!mHandle) {
        if (!mContext) mContext = GetContext();
        if (mContext) mHandle = mContext->CreateImage();
    }
    return mHandle;
}

void MemImage::RefreshHandle() {
    gfx::ImageRelease(mHandle);
    mHandle = nullptr;
}

gfx::ImageRef MemImage::FreshHandle() {
    // A snapshot no one else holds is refilled where it lies rather than made anew.
    if (mHandle && mContext && mContext->RefillImage(mHandle)) return mHandle;
    RefreshHandle();
    return Handle();
}

void MemImage::Zero() {
    if (mBits) std::memset(mBits, 0, size_t(mSize));
}

namespace {

// Every alpha byte (the fourth of each B, G, R, A word) of `words` words set to 255, sixteen words at
// a time: a group that is opaque already is only read, so that a picture uploaded before (or one
// decoded opaque) is not written again.
void MakeOpaque(uint8_t* bytes, int64_t words) {
    constexpr int64_t kGroup = 16;
    int64_t i = 0;
    for (; i + kGroup <= words; i += kGroup) {
        uint32_t group[kGroup];
        std::memcpy(group, bytes + 4 * i, sizeof group);
        uint32_t all = 0xFFFFFFFFu;
        for (const uint32_t word : group) all &= word;
        if ((all >> 24) == 0xFFu) continue;
        for (int64_t k = 0; k < kGroup; ++k) bytes[4 * (i + k) + 3] = 255;
    }
    for (; i < words; ++i) bytes[4 * i + 3] = 255;
}

}  // namespace

const uint8_t* MemImage::PixelsForUpload() {
    const bool opaque = mContext ? mContext->IsOpaque() : mDepth == 24;
    if (!mBits || !opaque || mSize < 4) return mBits;
    // Bands of rows at once: a 1080p picture is 8 MB to go through before each upload.
    const int64_t words = mSize / 4;
    if (mWidth <= 0 || mHeight <= 0 || int64_t(mPitch) * mHeight != mSize) {
        MakeOpaque(mBits, words);
        return mBits;
    }
    const int slices = threads::SliceCount(int64_t(mWidth) * mHeight, 1 << 18);
    threads::RunInSlices(mHeight, slices, [this](int first, int end) {
        MakeOpaque(mBits + size_t(first) * size_t(mPitch), int64_t(end - first) * mPitch / 4);
    });
    return mBits;
}

namespace {

// Output pixels [0, pairs) of a halved row, each the rounded mean of its two source pixels in rows
// r0 and r1, two pixels at a time; returns how many it made (the rest are left to the caller).
int HalveRowPairs(const uint8_t* r0, const uint8_t* r1, uint8_t* out, int pairs) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
    for (; x + 2 <= pairs; x += 2) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 8 * x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + 8 * x));
        // Sums of the two rows, 16 bits a channel: source pixels 0 and 1, then 2 and 3.
        const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));
        const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));
        const __m128i first = _mm_add_epi16(lo, _mm_srli_si128(lo, 8)), second = _mm_add_epi16(hi, _mm_srli_si128(hi, 8));
        const __m128i sums = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(first, second), two), 2);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 4 * x), _mm_packus_epi16(sums, sums));
    }
#else
    (void)r0, (void)r1, (void)out, (void)pairs;
#endif
    return x;
}

}  // namespace

std::unique_ptr<MemImage> HalvedCopy(const MemImage& picture) {
    if (!picture.mBits || picture.mWidth <= 0 || picture.mHeight <= 0) return nullptr;
    const int w = (picture.mWidth + 1) / 2, h = (picture.mHeight + 1) / 2;
    // Every byte of the copy is written below: its memory is not cleared first (on one thread, with
    // every page faulted in there), each band touches its own rows.
    auto copy = std::make_unique<MemImage>(w, h, picture.GetDepth(), false);
    if (!copy->mBits) return nullptr;
    // Each row of the copy reads its own two rows: bands of rows run at once.
    const int slices = threads::SliceCount(int64_t(picture.mWidth) * picture.mHeight, 1 << 17);
    threads::RunInSlices(h, slices, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const uint8_t* r0 = picture.mBits + size_t(2 * y) * size_t(picture.mPitch);
            const uint8_t* r1 = 2 * y + 1 < picture.mHeight ? r0 + picture.mPitch : r0;
            uint8_t* out = copy->mBits + size_t(y) * size_t(copy->mPitch);
            // An odd width's last pixel is its source pixel doubled: the pairs run to width / 2.
            for (int x = HalveRowPairs(r0, r1, out, picture.mWidth / 2); x < w; ++x) {
                const int a = 8 * x, b = 2 * x + 1 < picture.mWidth ? a + 4 : a;
                for (int c = 0; c < 4; ++c)
                    out[4 * x + c] = uint8_t((r0[a + c] + r0[b + c] + r1[a + c] + r1[b + c] + 2) / 4);
            }
        }
    });
    // Its snapshot is taken when it is first drawn: only the last of a row of halvings is.
    return copy;
}

namespace {

// The source pixels each of `out` pixels covers along one side of `in` pixels, with the share of
// each that lies in it.
struct Spans {
    std::vector<int> first, count;
    std::vector<float> weights;  // count[i] of them for pixel i, one after another
    std::vector<int> at;         // where pixel i's weights start
};

Spans SpansOf(int in, int out) {
    Spans s;
    const double step = double(in) / out;
    for (int i = 0; i < out; ++i) {
        const double from = i * step, to = std::min(double(in), (i + 1) * step);
        const int first = int(from), last = std::min(in - 1, int(std::ceil(to)) - 1);
        s.first.push_back(first);
        s.count.push_back(last - first + 1);
        s.at.push_back(int(s.weights.size()));
        for (int k = first; k <= last; ++k)
            s.weights.push_back(float((std::min(to, double(k + 1)) - std::max(from, double(k))) / step));
    }
    return s;
}

}  // namespace

bool AreaReduceInto(const MemImage& picture, int width, int height, std::unique_ptr<MemImage>& into) {
    if (!picture.mBits || picture.mWidth <= 0 || picture.mHeight <= 0 || width <= 0 || height <= 0 ||
        width > picture.mWidth || height > picture.mHeight)
        return false;
    if (!into || !into->mBits || into->mWidth != width || into->mHeight != height ||
        into->GetDepth() != picture.GetDepth()) {
        auto made = std::make_unique<MemImage>(width, height, picture.GetDepth());
        if (!made->mBits) return false;
        into = std::move(made);
    }
    const Spans across = SpansOf(picture.mWidth, width), down = SpansOf(picture.mHeight, height);
    MemImage& out = *into;
    threads::RunInSlices(height, threads::SliceCount(int64_t(picture.mWidth) * picture.mHeight, 1 << 17),
                         [&](int first, int end) {
        std::vector<float> sum(size_t(width) * 4);
        for (int y = first; y < end; ++y) {
            std::fill(sum.begin(), sum.end(), 0.0f);
            for (int r = 0; r < down.count[size_t(y)]; ++r) {
                const uint8_t* in = picture.mBits + size_t(down.first[size_t(y)] + r) * size_t(picture.mPitch);
                const float wy = down.weights[size_t(down.at[size_t(y)] + r)];
                // The row reduced across, then added in with its share of the output row.
                for (int x = 0; x < width; ++x) {
                    const uint8_t* px = in + size_t(across.first[size_t(x)]) * 4;
                    const float* wx = &across.weights[size_t(across.at[size_t(x)])];
                    float b = 0, g = 0, red = 0, a = 0;
                    for (int k = 0; k < across.count[size_t(x)]; ++k, px += 4) {
                        b += wx[k] * px[0];
                        g += wx[k] * px[1];
                        red += wx[k] * px[2];
                        a += wx[k] * px[3];
                    }
                    float* s = &sum[size_t(x) * 4];
                    s[0] += wy * b;
                    s[1] += wy * g;
                    s[2] += wy * red;
                    s[3] += wy * a;
                }
            }
            uint8_t* line = out.mBits + size_t(y) * size_t(out.mPitch);
            for (size_t i = 0; i < sum.size(); ++i) line[i] = uint8_t(std::clamp(sum[i] + 0.5f, 0.0f, 255.0f));
        }
    });
    return true;
}

std::unique_ptr<MemImage> ScaledCopy(gfx::ImageRef picture, int width, int height, int depth) {
    if (!picture || width <= 0 || height <= 0) return nullptr;
    auto copy = std::make_unique<MemImage>(width, height, depth);
    if (!copy->mContext) return nullptr;
    copy->mContext->SetInterpolationQuality(gfx::Interpolation::High);
    copy->mContext->DrawImage({0, 0, double(width), double(height)}, picture);
    copy->FreshHandle();
    return copy;
}
