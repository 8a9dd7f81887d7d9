// Gif pictures: decoding the first frame, placed on the logical screen, into a premultiplied
// ARGB32 surface with giflib. Later frames are never read. A frame larger than its data can code, or
// a screen far larger than the frame, is refused before the picture is made.
#include "platform/imageio/LzwCapacity.h"
#include "platform/imageio/PictureDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace imageio {
namespace {

// The clear part of the screen a first frame may leave around itself (a 4096 x 4096 screen): a file
// of a few bytes may declare a screen of the whole pixel limit around a one-pixel frame, and such a
// screen is refused rather than made and filled with nothing.
constexpr int64_t kMostClearScreenPixels = int64_t(1) << 24;

struct MemoryInput {
    Bytes data;
    size_t pos = 0;
    uint8_t lastByte = 0;  // the last byte handed to giflib
};

int ReadFromMemory(GifFileType* gif, GifByteType* dst, int length) {
    auto* in = static_cast<MemoryInput*>(gif->UserData);
    if (length <= 0) return 0;
    size_t n = std::min(size_t(length), in->data.size() - in->pos);
    if (n == 0) return 0;
    std::memcpy(dst, in->data.data() + in->pos, n);
    in->pos += n;
    in->lastByte = dst[n - 1];
    return int(n);
}

struct GifClose {
    void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifPtr = std::unique_ptr<GifFileType, GifClose>;

// Reads one extension with its sub-blocks; a graphics control extension sets the transparent index
// of the frame that follows (NO_TRANSPARENT_COLOR when it names none or is malformed).
bool ReadExtension(GifFileType* gif, int& transparentIndex) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) return false;
    if (code == GRAPHICS_EXT_FUNC_CODE && block) {
        GraphicsControlBlock gcb{};
        bool valid = DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK;
        transparentIndex = valid ? gcb.TransparentColor : NO_TRANSPARENT_COLOR;
    }
    while (block)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) return false;
    return true;
}

// Row order of a frame as stored: four passes when interlaced, top to bottom otherwise.
std::vector<int> StoredRowOrder(int height, bool interlaced) {
    std::vector<int> order;
    order.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) order.push_back(y);
        return order;
    }
    constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass]) order.push_back(y);
    return order;
}

// The bytes of LZW data in the sub-blocks starting at `pos`, up to their terminator or the end of the file.
uint64_t SubBlockBytes(const MemoryInput& in, size_t pos) {
    uint64_t total = 0;
    while (pos < in.data.size() && in.data[pos] != 0) {
        const size_t n = in.data[pos];
        total += std::min(n, in.data.size() - pos - 1);
        pos += n + 1;
    }
    return total;
}

// giflib's words for its last error, else the given ones.
bool GifFailed(const GifFileType* gif, Decoded& out, const char* otherwise) {
    const char* words = gif && gif->Error != 0 ? GifErrorString(gif->Error) : nullptr;
    out.failure = words ? words : otherwise;
    return false;
}

// Decodes the frame whose descriptor was just read, its data starting at `in.pos`. `codeSize` is the
// LZW minimum code size.
bool ReadFrame(GifFileType* gif, const MemoryInput& in, int codeSize, int transparentIndex, Decoded& out) {
    const GifImageDesc& frame = gif->Image;
    // giflib refuses sizes over 8 itself; 0 leaves no room for pixel codes.
    if (codeSize < 1 || codeSize > 8) return GifFailed(nullptr, out, "the GIF picture's code size is wrong");
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Left < 0 || frame.Top < 0)
        return GifFailed(nullptr, out, "the GIF picture's frame has no size or lies off the picture");
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || !map->Colors) return GifFailed(nullptr, out, "the GIF picture has no colour table");

    int64_t canvasWidth = std::max<int64_t>(gif->SWidth, int64_t(frame.Left) + frame.Width);
    int64_t canvasHeight = std::max<int64_t>(gif->SHeight, int64_t(frame.Top) + frame.Height);
    if (!FitsPixelLimit(canvasWidth, canvasHeight)) {
        out.failure = PixelLimitFailure(canvasWidth, canvasHeight);
        return false;
    }
    // What the file cannot hold is refused before any of it is made.
    const int64_t framePixels = int64_t(frame.Width) * frame.Height;
    const uint64_t dataBytes = SubBlockBytes(in, in.pos);
    if (uint64_t(framePixels) > LzwCapacity(dataBytes, codeSize)) {
        out.failure = CapacityFailure("the GIF picture's frame", frame.Width, frame.Height, dataBytes);
        return false;
    }
    if (canvasWidth * canvasHeight - framePixels > kMostClearScreenPixels) {
        out.failure = "the GIF picture's screen of " + std::to_string(canvasWidth) + " x " +
                      std::to_string(canvasHeight) + " pixels is far larger than its first frame of " +
                      std::to_string(frame.Width) + " x " + std::to_string(frame.Height);
        return false;
    }
    SurfacePtr surface = NewArgbSurface(int(canvasWidth), int(canvasHeight));
    if (!surface) {
        out.failure = NoMemoryFailure();
        return false;
    }

    // Every index a byte can hold: map entries, opaque black past the map, the transparent one clear.
    uint32_t words[256];
    int mapSize = std::clamp(map->ColorCount, 0, 256);
    for (int i = 0; i < 256; ++i) {
        const GifColorType* c = i < mapSize ? &map->Colors[i] : nullptr;
        words[i] = c ? PremultipliedArgb(c->Red, c->Green, c->Blue, 255) : 0xFF000000u;
    }
    if (transparentIndex >= 0 && transparentIndex < 256) words[transparentIndex] = 0;

    std::vector<GifPixelType> line(size_t(frame.Width));
    for (int y : StoredRowOrder(frame.Height, frame.Interlace)) {
        if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR)
            return GifFailed(gif, out, "the GIF picture's data is damaged");
        uint32_t* dst = SurfaceRow(surface.get(), frame.Top + y) + frame.Left;
        for (int x = 0; x < frame.Width; ++x) dst[x] = words[line[size_t(x)]];
    }

    bool coversCanvas = frame.Left == 0 && frame.Top == 0 && frame.Width == canvasWidth && frame.Height == canvasHeight;
    cairo_surface_mark_dirty(surface.get());
    out.surface = std::move(surface);
    out.hasAlpha = transparentIndex != NO_TRANSPARENT_COLOR || !coversCanvas;
    return true;
}

}  // namespace

bool DecodeGif(Bytes data, Decoded& out) {
    out = Decoded{};
    MemoryInput input{data};
    int error = 0;
    GifPtr gif(DGifOpen(&input, ReadFromMemory, &error));
    if (!gif) {
        const char* words = GifErrorString(error);
        out.failure = words ? words : "not a GIF file";
        return false;
    }

    const char* damaged = "the GIF data is damaged";
    int transparentIndex = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return GifFailed(gif.get(), out, damaged);
        switch (type) {
            case EXTENSION_RECORD_TYPE:
                if (!ReadExtension(gif.get(), transparentIndex)) return GifFailed(gif.get(), out, damaged);
                break;
            case IMAGE_DESC_RECORD_TYPE: {
                if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return GifFailed(gif.get(), out, damaged);
                // The descriptor's last byte read is the LZW code size, which giflib keeps private.
                Decoded frame;
                if (!ReadFrame(gif.get(), input, input.lastByte, transparentIndex, frame)) {
                    out.failure = std::move(frame.failure);
                    return false;
                }
                out = std::move(frame);
                return true;
            }
            default:  // the trailer before any frame
                out.failure = "the GIF file holds no picture";
                return false;
        }
    }
}

}  // namespace imageio
