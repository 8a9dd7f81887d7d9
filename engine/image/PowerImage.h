// PowerImage: a picture read from a file or from memory, decoded once, with its size and
// whether its pixel format carries alpha. Test mFailed right after construction.
#pragma once

#include "platform/graphics/Image.h"

#include <cstdint>
#include <memory>
#include <string>

class MemImage;

class PowerImage {
public:
    // A picture file named by a "file://" URL.
    explicit PowerImage(const char* url);
    // The same, for drawing into a box of that size: the file's embedded thumbnail where it shows
    // the picture as it stands (imageio::DecodePictureForBox), else the picture, decoded reduced
    // where the format can and the box needs fewer pixels. mStoredWidth and mStoredHeight give the
    // size of the upright picture the file stores, whichever was decoded.
    struct DrawBox {
        int32_t width, height;
    };
    PowerImage(const char* url, DrawBox box);
    // `size` bytes of an encoded picture file.
    PowerImage(int size, const void* bytes);
    // A picture record at `offset` inside a block of `blockSize` bytes: a 4-byte header whose low
    // three bytes give the picture's byte count (little-endian), then the picture. A record that
    // does not fit inside the block leaves the image failed.
    PowerImage(const void* block, int blockSize, int offset);
    virtual ~PowerImage();
    PowerImage(const PowerImage&) = delete;
    PowerImage& operator=(const PowerImage&) = delete;

    void CreateImageSourceURL(const char* url);
    // The decoded picture as an image of its own size and the given depth, its pixels taken over
    // without a copy; the PowerImage is left failed and empty. None when it holds no picture.
    std::unique_ptr<MemImage> TakeImage(int32_t depth);
    void CreateFromMemory(const void* bytes, int size);

    gfx::ImageRef mImage = nullptr;
    int32_t mWidth = 0;
    int32_t mHeight = 0;
    int32_t mStoredWidth = 0;
    int32_t mStoredHeight = 0;
    bool mFailed = true;
    bool mHasAlpha = false;
    // Why the picture could not be had: the system's words for a file that cannot be read, or the
    // decoder's for data it refused. Empty after a success.
    std::string mFailure;

    // Why the last picture file read on this thread was refused; empty when it was read.
    static const std::string& LastFileFailure();
    // Makes a picture decoded on another thread the last one read on this thread, as though read here.
    static void Adopt(const PowerImage& picture);

private:
    void Reset();
};
