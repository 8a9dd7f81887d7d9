// GIF encoding: libimagequant makes each frame's palette and dithers the frame onto it; giflib
// writes the blocks through the sink, so a failed write is seen at once.
#include "platform/imageio/GifEncoder.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <bit>
#include <cstring>
#include <memory>

namespace {

int WriteToSink(GifFileType* gif, const GifByteType* data, int size) {
    auto* out = static_cast<ByteSink*>(gif->UserData);
    return size > 0 && out->Write(data, size_t(size)) ? size : 0;
}

struct LiqAttr {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
};
struct LiqImage {
    void operator()(liq_image* i) const { liq_image_destroy(i); }
};
struct LiqResult {
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};
struct LiqHistogram {
    void operator()(liq_histogram* h) const { liq_histogram_destroy(h); }
};

// Quantizer speed (1 best to 10 fastest): 8 keeps the palette's quality and takes a fraction of the
// time of the slower settings, which matters for animations of hundreds of frames.
constexpr int kSpeed = 8;
// Frames of at least this many pixels are sampled for their palette.
constexpr size_t kSampledFrom = 256 * 256;

static_assert(sizeof(GifColorType) == 3, "a giflib colour is three bytes");

// The palette entry closest to a colour, other than the transparent one.
unsigned NearestShown(const liq_palette& palette, unsigned transparent, const uint8_t* rgb) {
    unsigned best = transparent == 0 ? 1 : 0;
    int bestDistance = -1;
    for (unsigned i = 0; i < palette.count; ++i) {
        if (i == transparent) continue;
        const liq_color& c = palette.entries[i];
        int dr = int(c.r) - rgb[0], dg = int(c.g) - rgb[1], db = int(c.b) - rgb[2];
        int d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// A picture of at most 256 colours (transparent counting as one) gets exactly its own colours,
// without quantizing or dithering. False, and nothing set, for a picture of more.
bool ExactPalette(const std::vector<uint8_t>& rgba, bool anyTransparent, GifIndexedFrame& frame) {
    const size_t count = rgba.size() / 4;
    const unsigned room = anyTransparent ? 255 : 256;
    // Open addressing over 1024 slots: colour words plus one, 0 for a free slot.
    std::vector<uint32_t> keys(1024, 0);
    std::vector<uint8_t> slotIndex(1024, 0);
    std::vector<uint32_t> colours;
    colours.reserve(256);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = &rgba[i * 4];
        if (p[3] == 0) continue;  // given the transparent entry below
        const uint32_t key = (uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]) + 1;
        uint32_t slot = (key * 2654435761u) >> 22;
        while (keys[slot] && keys[slot] != key) slot = (slot + 1) & 1023;
        if (!keys[slot]) {
            if (colours.size() == room) return false;
            keys[slot] = key;
            slotIndex[slot] = uint8_t(colours.size());
            colours.push_back(key - 1);
        }
        frame.pixels[i] = slotIndex[slot];
    }
    const unsigned used = unsigned(colours.size()) + (anyTransparent ? 1 : 0);
    const unsigned entries = std::bit_ceil(used < 2 ? 2u : used);
    frame.palette.assign(size_t(entries) * 3, 0);
    for (size_t c = 0; c < colours.size(); ++c) {
        frame.palette[c * 3] = uint8_t(colours[c] >> 16);
        frame.palette[c * 3 + 1] = uint8_t(colours[c] >> 8);
        frame.palette[c * 3 + 2] = uint8_t(colours[c]);
    }
    frame.transparent = -1;
    if (anyTransparent) {
        // The transparent entry follows the colours.
        frame.transparent = int32_t(colours.size());
        for (size_t i = 0; i < count; ++i)
            if (rgba[i * 4 + 3] == 0) frame.pixels[i] = uint8_t(colours.size());
    }
    return true;
}

}  // namespace

GifEncoder::~GifEncoder() {
    if (mGif) EGifCloseFile(mGif, nullptr);
}

bool GifEncoder::Quantize(const PixelView& picture, GifIndexedFrame& frame) {
    if (!picture.Valid()) return false;
    const size_t count = size_t(picture.width) * size_t(picture.height);
    std::vector<uint8_t> rgba;
    try {
        rgba.resize(count * 4);
        frame.pixels.resize(count);
    } catch (...) {
        return false;
    }
    bool anyTransparent = false;
    for (int32_t y = 0; y < picture.height; ++y) {
        uint8_t* row = &rgba[size_t(y) * size_t(picture.width) * 4];
        picturewriter::StraightRgbaRow(picture.Row(y), picture.width, picture.hasAlpha, row);
        // GIF knows only on and off: every pixel that is not fully transparent is shown.
        for (int32_t x = 0; x < picture.width; ++x) {
            uint8_t& a = row[size_t(x) * 4 + 3];
            if (a == 0) anyTransparent = true;
            else a = 255;
        }
    }
    if (ExactPalette(rgba, anyTransparent, frame)) {
        frame.width = picture.width;
        frame.height = picture.height;
        return true;
    }
    std::unique_ptr<liq_attr, LiqAttr> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), 256) != LIQ_OK || liq_set_speed(attr.get(), kSpeed) != LIQ_OK)
        return false;
    std::unique_ptr<liq_image, LiqImage> image(
        liq_image_create_rgba(attr.get(), rgba.data(), picture.width, picture.height, 0));
    if (!image) return false;
    liq_result* raw = nullptr;
    if (count < kSampledFrom) {
        if (liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK || !raw) return false;
    } else {
        // The palette of a large frame comes from every other pixel of every other row: a quarter of
        // the work for the same palette, as neighbouring pixels of a frame share their colours.
        const int32_t w = (picture.width + 1) / 2, h = (picture.height + 1) / 2;
        std::vector<uint8_t> sample(size_t(w) * size_t(h) * 4);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x)
                std::memcpy(&sample[(size_t(y) * size_t(w) + size_t(x)) * 4],
                            &rgba[(size_t(2 * y) * size_t(picture.width) + size_t(2 * x)) * 4], 4);
        std::unique_ptr<liq_image, LiqImage> sampled(liq_image_create_rgba(attr.get(), sample.data(), w, h, 0));
        std::unique_ptr<liq_histogram, LiqHistogram> histogram(liq_histogram_create(attr.get()));
        if (!sampled || !histogram || liq_histogram_add_image(histogram.get(), attr.get(), sampled.get()) != LIQ_OK ||
            liq_histogram_quantize(histogram.get(), attr.get(), &raw) != LIQ_OK || !raw)
            return false;
    }
    std::unique_ptr<liq_result, LiqResult> result(raw);
    liq_set_dithering_level(result.get(), 1.0f);
    if (liq_write_remapped_image(result.get(), image.get(), frame.pixels.data(), count) != LIQ_OK) return false;
    const liq_palette* palette = liq_get_palette(result.get());
    if (!palette || palette->count == 0 || palette->count > 256) return false;

    const unsigned entries = std::bit_ceil(palette->count < 2 ? 2u : palette->count);
    frame.palette.assign(size_t(entries) * 3, 0);
    frame.transparent = -1;
    unsigned lowest = 0;
    for (unsigned i = 0; i < palette->count; ++i) {
        const liq_color& c = palette->entries[i];
        frame.palette[i * 3] = c.r;
        frame.palette[i * 3 + 1] = c.g;
        frame.palette[i * 3 + 2] = c.b;
        if (c.a < palette->entries[lowest].a) lowest = i;
    }
    if (anyTransparent) {
        // The quantizer keeps fully transparent pixels apart in an entry of their own. Whatever the
        // dithering did, transparent pixels go on that entry and shown pixels on the nearest other.
        frame.transparent = int32_t(lowest);
        for (size_t i = 0; i < count; ++i) {
            const uint8_t* p = &rgba[i * 4];
            if (p[3] == 0) frame.pixels[i] = uint8_t(lowest);
            else if (frame.pixels[i] == lowest) frame.pixels[i] = uint8_t(NearestShown(*palette, lowest, p));
        }
    }
    frame.width = picture.width;
    frame.height = picture.height;
    return true;
}

namespace {

// giflib's words for its error code; it has none for codes it does not know.
std::string GiflibWords(int code) {
    const char* words = GifErrorString(code);
    return words ? std::string(words) : std::string("the GIF cannot be written");
}

}  // namespace

bool GifEncoder::Begin(ByteSink& out, int32_t width, int32_t height, int32_t loopCount) {
    if (mGif || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return false;
    int error = 0;
    mOut = &out;
    mGif = EGifOpen(&out, WriteToSink, &error);
    if (!mGif) return false;
    mWidth = width;
    mHeight = height;
    mFailed = false;
    EGifSetGifVersion(mGif, true);
    if (EGifPutScreenDesc(mGif, width, height, 8, 0, nullptr) == GIF_ERROR) mFailed = true;
    if (!mFailed && loopCount >= 0) {
        const int n = loopCount > 0xFFFF ? 0xFFFF : loopCount;
        unsigned char params[3] = {1, uint8_t(n & 0xFF), uint8_t(n >> 8)};
        mFailed = EGifPutExtensionLeader(mGif, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
                  EGifPutExtensionBlock(mGif, 11, "NETSCAPE2.0") == GIF_ERROR ||
                  EGifPutExtensionBlock(mGif, 3, params) == GIF_ERROR ||
                  EGifPutExtensionTrailer(mGif) == GIF_ERROR;
    }
    return !mFailed && !out.Failed();
}

bool GifEncoder::PutFrame(GifIndexedFrame& frame, int32_t delay) {
    if (!mGif || mFailed) return false;
    if (frame.width != mWidth || frame.height != mHeight || frame.palette.size() < 6) return false;
    GraphicsControlBlock gcb{};
    // Every frame is a whole picture of its own: it is cleared before the next one is drawn, so that
    // the clear pixels of the next frame show nothing of this one.
    gcb.DisposalMode = DISPOSE_BACKGROUND;
    gcb.UserInputFlag = false;
    gcb.DelayTime = delay < 0 ? 0 : delay > 0xFFFF ? 0xFFFF : delay;
    gcb.TransparentColor = frame.transparent >= 0 ? frame.transparent : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    size_t length = EGifGCBToExtension(&gcb, extension);
    ColorMapObject* map = GifMakeMapObject(int(frame.palette.size() / 3),
                                           reinterpret_cast<const GifColorType*>(frame.palette.data()));
    if (!map) return false;
    bool ok = EGifPutExtension(mGif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_ERROR &&
              EGifPutImageDesc(mGif, 0, 0, mWidth, mHeight, false, map) != GIF_ERROR &&
              EGifPutLine(mGif, frame.pixels.data(), mWidth * mHeight) != GIF_ERROR;
    GifFreeMapObject(map);
    if (!ok && !mOut->Failed()) mOut->Fail(0, GiflibWords(mGif->Error));
    if (!ok || mOut->Failed()) mFailed = true;
    return !mFailed;
}

bool GifEncoder::End() {
    if (!mGif) return false;
    int error = 0;
    bool ok = EGifCloseFile(mGif, &error) != GIF_ERROR;
    mGif = nullptr;
    if (!ok && !mOut->Failed()) mOut->Fail(0, GiflibWords(error));
    return ok && !mFailed && !mOut->Failed();
}

namespace picturewriter {

bool WriteGif(const PixelView& picture, ByteSink& out) {
    GifIndexedFrame frame;
    GifEncoder gif;
    return GifEncoder::Quantize(picture, frame) && gif.Begin(out, picture.width, picture.height, -1) &&
           gif.PutFrame(frame, 0) && gif.End();
}

}  // namespace picturewriter
