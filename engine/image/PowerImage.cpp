// PowerImage: reading pictures from files, memory and picture records.
#include "engine/image/PowerImage.h"

#include "engine/image/MemImage.h"
#include "platform/imageio/PictureDecoder.h"

#include <string>
#include <vector>

// Turns a URL, a run of bytes or a picture record into one decoded surface held in mImage. Each
// route first resets the object to failed, then decodes, and ends either in Take, which fills in
// the picture and clears mFailed, or with mFailed still set. The routes that read a URL also
// record their outcome for the calling thread; those from memory leave that record as it was.
// TakeImage hands the surface on and leaves the object failed again.
PowerImage::PowerImage(const char* url) { CreateImageSourceURL(url); }

PowerImage::PowerImage(int size, const void* bytes) { CreateFromMemory(bytes, size); }

PowerImage::PowerImage(const void* block, int blockSize, int offset) {
    Reset();
    // The sums are made in 64 bits, so an offset near the top of int cannot wrap past the test.
    // These refusals leave mFailure empty.
    if (!block || blockSize < 0 || offset < 0 || int64_t(offset) + 4 > blockSize) return;
    const auto* header = static_cast<const uint8_t*>(block) + offset;
    // Header bytes 10 02 00 (hex) give 16 + 512 = 528, so at offset 0 the block must hold at least
    // 532 bytes. The fourth byte is not read.
    int64_t count = header[0] | header[1] << 8 | header[2] << 16;
    if (int64_t(offset) + 4 + count > blockSize) {
        mFailure = "the picture record runs past the end of its block";
        return;
    }
    CreateFromMemory(header + 4, int(count));
}

PowerImage::~PowerImage() { gfx::ImageRelease(mImage); }

void PowerImage::Reset() {
    gfx::ImageRelease(mImage);
    mImage = nullptr;
    mWidth = mHeight = 0;
    mStoredWidth = mStoredHeight = 0;
    // Failed until Take says otherwise, so an early return needs no clean-up of its own.
    mFailed = true;
    mHasAlpha = false;
    mFailure.clear();
}

namespace {

// One string a thread: a decode on another thread writes that thread's copy, which is why Adopt
// repeats the outcome on the caller's.
thread_local std::string lastFileFailure;

// The bytes of the file a "file://" URL names.
bool ReadURL(const char* url, std::vector<uint8_t>& bytes, std::string& failure) {
    std::string path;
    if (!imageio::PathFromFileURL(url, path)) {
        failure = "not a local file's address";
        return false;
    }
    return imageio::ReadFileBytes(path, bytes, failure);
}

// Keeps why a picture file was refused (or that it was not) for LastFileFailure.
void Remember(const PowerImage& p) { lastFileFailure = p.mFailed ? p.mFailure : std::string(); }

void Take(PowerImage& p, imageio::Decoded& d) {
    // The reference passes from the surface pointer to mImage, and Reset or the destructor gives
    // it back.
    p.mImage = d.surface.release();
    p.mWidth = gfx::ImageWidth(p.mImage);
    p.mHeight = gfx::ImageHeight(p.mImage);
    p.mHasAlpha = d.hasAlpha;
    p.mFailed = false;
}

}  // namespace

PowerImage::PowerImage(const char* url, DrawBox box) {
    Reset();
    std::vector<uint8_t> bytes;
    imageio::Decoded d;
    if (!ReadURL(url, bytes, mFailure)) {
        Remember(*this);
        return;
    }
    if (!imageio::DecodePictureForBox(bytes, box.width, box.height, d)) {
        mFailure = std::move(d.failure);
        Remember(*this);
        return;
    }
    const int32_t storedWidth = d.storedWidth, storedHeight = d.storedHeight;
    Take(*this, d);
    // Set after Take, which leaves them alone; on the other routes they stay 0 from Reset.
    mStoredWidth = storedWidth;
    mStoredHeight = storedHeight;
    Remember(*this);
}

void PowerImage::CreateImageSourceURL(const char* url) {
    Reset();
    std::vector<uint8_t> bytes;
    imageio::Decoded d;
    if (ReadURL(url, bytes, mFailure)) {
        if (imageio::DecodePicture(bytes, d)) Take(*this, d);
        else mFailure = std::move(d.failure);
    }
    Remember(*this);
}

void PowerImage::CreateFromMemory(const void* bytes, int size) {
    Reset();
    imageio::Decoded d;
    // Tested before the cast to size_t, which would turn a negative size into a huge length.
    if (!bytes || size <= 0) {
        mFailure = "the picture is empty";
    } else if (imageio::DecodePicture({static_cast<const uint8_t*>(bytes), size_t(size)}, d)) {
        Take(*this, d);
    } else {
        mFailure = std::move(d.failure);
    }
}

const std::string& PowerImage::LastFileFailure() { return lastFileFailure; }

void PowerImage::Adopt(const PowerImage& picture) { Remember(picture); }

std::unique_ptr<MemImage> PowerImage::TakeImage(int32_t depth) {
    if (mFailed || !mImage) return nullptr;
    imageio::SurfacePtr picture(mImage);
    // Cleared before Reset, which would otherwise release the reference that `picture` now owns.
    mImage = nullptr;
    Reset();
    auto image = std::make_unique<MemImage>();
    image->SetDepth(depth);
    if (!image->Adopt(std::move(picture))) return nullptr;
    return image;
}
