// The morph view's overlay layer slots: loading a layer picture into a slot (stretched to its texture
// size, with the mask curve or the light conversion applied once), the half-size trail and glow
// images, and the deferred re-upload of one slot's texture.
#include "engine/overlays/OverlayLayers.h"

#include "engine/Blendivore.h"
#include "engine/gl/Capabilities.h"
#include "engine/gl/Textures.h"
#include "engine/image/PowerImage.h"
#include "engine/overlays/LayerSlots.h"

#include <GL/gl.h>

#include "platform/imageio/PictureDecoder.h"
#include "platform/threads/Slices.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace {

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < LayerSlots::kStuffSlots; }

// What tells one state of a file from another; empty when the file cannot be found.
std::vector<int64_t> FileStamp(const char* url) {
    std::string path;
    struct stat st {};
    if (!imageio::PathFromFileURL(url, path) || stat(path.c_str(), &st) != 0) return {};
    // A file replaced under the same name shows another inode, and a rewrite that puts the
    // modification time back still moves the change time.
    return {int64_t(st.st_dev),          int64_t(st.st_ino),          int64_t(st.st_size),
            int64_t(st.st_mtim.tv_sec),  int64_t(st.st_mtim.tv_nsec), int64_t(st.st_ctim.tv_sec),
            int64_t(st.st_ctim.tv_nsec)};
}

}  // namespace

// Builds the grey-to-alpha table by sampling a curve at 91 angles and interpolating between the
// samples. Zero and negative strengths give the identity; RenderEffects applies a negative one as
// a factor when it draws the mask.
std::array<uint8_t, 256> overlay::MaskTable(int32_t para1) {
    std::array<uint8_t, 256> table{};
    if (para1 <= 0) {
        for (int i = 0; i < 256; ++i) table[size_t(i)] = uint8_t(i);
        return table;
    }
    // Above 356 the curve would not be monotonic; such a strength is held at 356.
    para1 = std::min(para1, 356);
    // Strengths above 100 are counted from 256: 256 gives t = 0 and 356 gives t = 1, like 0 and
    // 100.
    const double t = para1 <= 100 ? para1 / 100.0 : (para1 - 256) / 100.0;
    // With t = 0, e is 2 and both X and Y are sin², a straight line. Strength 50 gives e = 1, a
    // quarter circle that lifts grey 128 to alpha 221.
    const double e = 2.0 * (1.0 - t);
    float X[91], Y[91];
    for (int j = 0; j <= 90; ++j) {
        const double a = j * M_PI / 180.0;
        X[j] = float(1.0 - std::pow(std::cos(a), e));
        Y[j] = float(std::pow(std::sin(a), e));
    }
    // The ends are pinned because the computed cosine of 90 degrees is not exactly 0, and a small
    // e would leave X[90] well short of 1. Without this, bright greys could fall outside the
    // curve.
    X[0] = 0;
    X[90] = 1;
    // j carries over from one grey to the next, since both v and X rise; stopping at 89 keeps j +
    // 1 inside the arrays.
    int j = 0;
    for (int i = 0; i < 256; ++i) {
        const double v = i / 255.0;
        while (j < 89 && !(X[j] <= v && v <= X[j + 1])) ++j;
        double value = 0;
        // A segment of no width would divide by zero, so value stays 0. At strength 100 that gives
        // grey 0 alpha 0, while greys 1 to 255 get 255.
        if (X[j + 1] != X[j]) value = Y[j] + (v - X[j]) / (X[j + 1] - X[j]) * (Y[j + 1] - Y[j]);
        table[size_t(i)] = uint8_t(std::clamp(std::trunc(value * 255.0), 0.0, 255.0));
    }
    return table;
}

uint32_t overlay::MaskPixel(uint32_t word, const std::array<uint8_t, 256>& table, bool invert) {
    uint32_t alpha = table[(word >> 16) & 0xFF];
    if (invert) alpha = 255 - alpha;
    return (word & 0x00FFFFFFu) | alpha << 24;
}

// Grey 128 becomes fully transparent. With para1 0x3232 (50 each way), grey 200 gives 0x00484848,
// which adds light under the premultiplied blend, and grey 28 gives 0x64000000, which darkens.
uint32_t overlay::LightPixel(uint32_t word, int32_t para1) {
    const int32_t brighten = para1 & 0xFF, darken = (para1 >> 8) & 0xFF;
    const int32_t c = int32_t((word >> 16) & 0xFF);
    if (c > 128) {
        const uint32_t d = uint32_t(std::min((c - 128) * brighten / 50, 255));
        return d << 16 | d << 8 | d;
    }
    const uint32_t d = uint32_t(std::min((128 - c) * darken / 50, 255));
    return d << 24;
}

// Reads `from` and writes the image, so repeated strength changes do not pile up. `from` must hold
// width times height words without row padding.
void LayerSlots::PrepareMaskOrLight(StuffSlot& s, int32_t kind, const uint32_t* from) const {
    const std::array<uint8_t, 256> table = overlay::MaskTable(kind == 1 ? s.Para1 : 0);
    const bool invert = s.Para1 > 100;
    MemImage& image = *s.mImage;
    const int32_t w = image.mWidth, h = image.mHeight;
    const int32_t para1 = s.Para1;
    // Each pixel on its own, so the rows go in slices on all cores.
    const int rowsASlice = std::max(1, (1 << 16) / std::max(1, w));
    // A slice is about 65536 pixels: at 1024 x 768 that is 64 rows and 12 slices. Each writes its
    // own rows, and the table is only read.
    threads::RunInSlices(h, (h + rowsASlice - 1) / rowsASlice, [&](int first, int end) {
        for (int32_t y = first; y < end; ++y) {
            const uint32_t* in = from + int64_t(y) * w;
            auto* row = reinterpret_cast<uint32_t*>(image.mBits + int64_t(y) * image.mPitch);
            for (int32_t x = 0; x < w; ++x)
                row[x] = kind == 1 ? overlay::MaskPixel(in[x], table, invert) : overlay::LightPixel(in[x], para1);
        }
    });
}

// Para1 must be set before this call, because the preparation is baked into the pixels.
void LayerSlots::CreateStuff(int32_t slot, const char* url) {
    if (!ValidSlot(slot) || !url) return;
    StuffSlot& s = mStuff[slot];
    // Movie and sequence slots share one numbering: slots 1 and 7 are masks, 4 and 10 lights.
    // Trail and glow (12, 13) get -1.
    const int32_t kind = slot < 12 ? slot % 6 : -1;
    const bool maskOrLight = kind == 1 || kind == 4;
    // Stamped before decoding, so a file changed meanwhile no longer matches at the next take and
    // is read again.
    std::vector<int64_t> stamp = maskOrLight ? FileStamp(url) : std::vector<int64_t>{};
    TakenPicture& taken = s.mTaken;
    if (maskOrLight && !stamp.empty() && taken.url == url && taken.stamp == stamp && s.mImage && s.mImage->mBits &&
        s.mImage->mContext && s.mImage->mWidth == taken.width && s.mImage->mHeight == taken.height) {
        s.mWidth = taken.width;
        s.mHeight = taken.height;
        PrepareMaskOrLight(s, kind, taken.words.data());
        SetStuffTexture(slot);
        return;
    }
    PowerImage picture(url);
    if (picture.mFailed || !picture.mImage || picture.mWidth <= 0 || picture.mHeight <= 0) return;
    int32_t w = picture.mWidth, h = picture.mHeight;
    if (HardwareSupportTextureAnySize) {
        if (w > MaxTextureSize || h > MaxTextureSize) CalcBestWH(&w, &h, MaxTextureSize, MaxTextureSize);
        w = std::max(w, 1);
        h = std::max(h, 1);
    } else {
        w = PowerOfTwoTextureSide(w, MaxTextureSize);
        h = PowerOfTwoTextureSide(h, MaxTextureSize);
    }
    // The slot is untouched up to here; from now on a failure to make the image leaves it without
    // a picture.
    taken = TakenPicture{};
    s.mWidth = w;
    s.mHeight = h;
    if (w == picture.mWidth && h == picture.mHeight) {
        // At its own size the decoded picture is the layer's image as it stands.
        s.mImage = picture.TakeImage(32);
    } else {
        s.mImage = std::make_unique<MemImage>(w, h, 32);
        if (s.mImage->mContext) {
            if (kind == 1) s.mImage->mContext->SetInterpolationQuality(gfx::Interpolation::High);
            s.mImage->mContext->DrawImage({0, 0, double(w), double(h)}, picture.mImage);
        }
    }
    if (!s.mImage || !s.mImage->mContext) {
        s.mImage.reset();
        return;
    }
    if (maskOrLight) {
        // The picture as it stands before its preparation, kept for the next take of the same file.
        MemImage& image = *s.mImage;
        // Rows are copied singly because the image's pitch may exceed its width in bytes.
        std::vector<uint32_t> words(size_t(w) * size_t(h));
        for (int32_t y = 0; y < h; ++y)
            std::memcpy(words.data() + int64_t(y) * w, image.mBits + int64_t(y) * image.mPitch, size_t(w) * 4);
        PrepareMaskOrLight(s, kind, words.data());
        // The words are moved only after the preparation has read them. Without a stamp nothing is
        // kept, as a later change could not be noticed.
        if (!stamp.empty()) taken = TakenPicture{url, std::move(stamp), w, h, std::move(words)};
    }
    SetStuffTexture(slot);
}

void LayerSlots::TurnStuff(int32_t slot, bool on) {
    if (ValidSlot(slot)) mStuff[slot].mOn = on;
}

// Only stores the values; a mask or light shows a new strength after the next CreateStuff.
void LayerSlots::SetStuffParam(int32_t slot, int32_t para1, int16_t para2) {
    if (!ValidSlot(slot)) return;
    mStuff[slot].Para1 = para1;
    mStuff[slot].Para2 = para2;
}

void LayerSlots::ClearStuff(int32_t slot) {
    if (!ValidSlot(slot)) return;
    mStuff[slot].mImage.reset();
    mStuff[slot].mTaken = TakenPicture{};
}

// Where any size is allowed, the division precedes the limit check: with k = 1, 1920 x 1080
// becomes 960 x 540.
void LayerSlots::GetFrameStuffSize(int32_t& width, int32_t& height, int32_t k) const {
    const int32_t d = std::max(k + 1, 1);
    if (HardwareSupportTextureAnySize) {
        width /= d;
        height /= d;
        if (width > MaxTextureSize || height > MaxTextureSize)
            CalcBestWH(&width, &height, MaxTextureSize, MaxTextureSize);
        return;
    }
    width = width > MaxTextureSize ? MaxTextureSize : PowerOfTwoTextureSide(width, MaxTextureSize) / d;
    height = height > MaxTextureSize ? MaxTextureSize : PowerOfTwoTextureSide(height, MaxTextureSize) / d;
}

void LayerSlots::CreateFrameStuff(int32_t slot, int32_t frameWidth, int32_t frameHeight) {
    if (!ValidSlot(slot)) return;
    int32_t w = frameWidth, h = frameHeight;
    GetFrameStuffSize(w, h, 1);
    StuffSlot& s = mStuff[slot];
    s.mWidth = w;
    s.mHeight = h;
    if (s.mImage && s.mImage->mBits && s.mImage->mWidth == w && s.mImage->mHeight == h) {
        s.mImage->Zero();
        // The cleared image must be uploaded too, since RenderEffects draws the trail's texture
        // before it reads the new frame back.
        SetStuffTexture(slot);
        return;
    }
    s.mImage = std::make_unique<MemImage>(w, h, 32);
    if (!s.mImage->mContext) {
        s.mImage.reset();
        return;
    }
    SetStuffTexture(slot);
}

void LayerSlots::StartPrepareStuffForML(int32_t slot) {
    // Stored as slot + 1 so that 0 means nothing pending; a second call before the next frame
    // replaces the first.
    if (ValidSlot(slot)) mPendingPrepare = slot + 1;
}

void LayerSlots::PrepareStuffForML() {
    if (mPendingPrepare > 0 && mPendingPrepare <= kStuffSlots) {
        const int32_t s = mPendingPrepare - 1;
        const StuffSlot& slot = mStuff[s];
        const bool picture = s == 0 || s == 2 || s == 6 || s == 8;
        const bool maskOrLight = s == 1 || s == 4 || s == 7 || s == 10;
        if ((picture && slot.Para1 != 0 && slot.mOn) || (maskOrLight && slot.mOn)) SetStuffTexture(s);
    }
    // The mark is dropped even when the layer was off, so turning it on later does not trigger
    // this upload.
    mPendingPrepare = 0;
}
