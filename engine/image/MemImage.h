// MemImage: the engine's memory bitmap. Every intermediate picture of the engine is one.
// Pixels are premultiplied ARGB in native-endian 32-bit words (bytes B, G, R, A here), rows from
// the top, mWidth * 4 bytes a row; at depth 24 the fourth byte is ignored and the picture is opaque.
#pragma once

#include "platform/graphics/GraphicsContext.h"
#include "platform/imageio/PixelSurface.h"

#include <cstdint>
#include <memory>

class MemImage {
public:
    // An empty image: no buffer, depth 32. Call Alloc next.
    MemImage();
    // Allocates width x height at depth 24 or 32 (zeroed, or not: see Alloc) and makes the drawing
    // context; on failure mBits and mContext stay none.
    MemImage(int width, int height, int depth, bool zeroed = true);
    ~MemImage();
    MemImage(const MemImage&) = delete;
    MemImage& operator=(const MemImage&) = delete;

    // Zeroed pixels for an empty image; false when the size is negative, the buffer would hold
    // 2^31 bytes or more, or memory runs out. Unzeroed, the pixels are whatever the memory held: for
    // a picture its maker writes whole, whose pages are then first touched where it writes them.
    bool Alloc(int width, int height, bool zeroed = true);
    // Makes a decoded picture the pixels of an empty image, without copying them: the image keeps the
    // surface alive and draws on its buffer. False (the surface dropped) for an image that has pixels
    // already, or a surface that is not ARGB32 with rows of width * 4 bytes.
    bool Adopt(imageio::SurfacePtr picture);
    // A new drawing context over the pixels, owned by the caller; none without a buffer or area.
    std::unique_ptr<gfx::Context> GetContext() const;
    // A snapshot of the pixels, kept until RefreshHandle; owned by this image.
    gfx::ImageRef Handle();
    void RefreshHandle();
    gfx::ImageRef FreshHandle();
    void Zero();
    // The pixels, ready for an OpenGL upload: at depth 24 every fourth byte is set to 255 first, so
    // an opaque picture stays opaque whatever its fourth bytes held.
    const uint8_t* PixelsForUpload();
    void SetDepth(int depth) { mDepth = depth; }
    int GetDepth() const { return mDepth; }

    uint8_t* mBits = nullptr;
    std::unique_ptr<gfx::Context> mContext;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mPitch = 0;
    int32_t mSize = 0;
    gfx::ImageRef mHandle = nullptr;
    int32_t mDepth = 32;

private:
    imageio::SurfacePtr mAdopted;  // the decoded picture that holds mBits, when Adopt took one
};

// A width x height copy of `picture` at `depth`, resampled at high quality, upright as the picture
// is; none when the copy cannot be made.
std::unique_ptr<MemImage> ScaledCopy(gfx::ImageRef picture, int width, int height, int depth);

// `picture` reduced to width x height into `into` (made or remade at that size and the picture's
// depth): each pixel the mean of the part of the picture it covers, pixels cut by its edges counted
// by the share they lie in it, every byte rounded; worked out in bands of rows on all cores. For a
// picture at least as large as the reduced one; false, `into` untouched, when either is empty or
// memory runs out.
bool AreaReduceInto(const MemImage& picture, int width, int height, std::unique_ptr<MemImage>& into);

// A copy of half the size (rounded up) at the same depth, each pixel the mean of the 2 x 2 pixels it
// covers (the last row or column repeated where the size is odd), every byte rounded; none when the
// copy cannot be made. Fast, for pictures that are then drawn much smaller.
std::unique_ptr<MemImage> HalvedCopy(const MemImage& picture);
