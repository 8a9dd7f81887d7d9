// Animated GIF output: rendered frames of the morph view, or picture files stretched to the
// animation's size, each with a delay, the transparency threshold and the loop setting.
#include "engine/output/AnimatedGif.h"

#include "engine/Blendivore.h"
#include "engine/image/MemImage.h"
#include "engine/image/PowerImage.h"
#include "engine/image/StretchedImage.h"
#include "engine/morph/MorphView.h"
#include "engine/output/ExportError.h"
#include "engine/output/GifTransparency.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PixelSurface.h"
#include "platform/threads/Cores.h"
#include "platform/threads/GiveWay.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

float GIFSpeed = 0.1f;
int32_t GIFLooping = 1;
int32_t PackWidth = 0;
int32_t PackHeight = 0;
std::unique_ptr<GifDestination> gifDestination;

namespace {

// Pictures whose palettes are being made at once: enough to keep the cores busy, few enough that
// memory stays small.
size_t PicturesInFlight() {
    const unsigned cores = threads::Cores();
    return std::clamp<size_t>(cores > 1 ? cores - 1 : 1, 1, 8);
}

}  // namespace

GifDestination::~GifDestination() {
    // Pictures still being made are waited for and dropped.
    for (auto& p : mPending)
        if (p->worker.joinable()) p->worker.join();
}

bool GifDestination::AddImage(const PixelView& picture, double seconds, int32_t times) {
    if (mFailed || !picture.Valid()) return false;
    auto pending = std::make_unique<Pending>();
    const size_t rowBytes = size_t(picture.width) * 4;
    pending->pixels.resize(rowBytes * size_t(picture.height));
    for (int32_t y = 0; y < picture.height; ++y)
        std::memcpy(pending->pixels.data() + rowBytes * size_t(y), picture.bits + int64_t(y) * picture.pitch, rowBytes);
    pending->view = picture;
    pending->view.bits = pending->pixels.data();
    pending->view.pitch = picture.width * 4;
    pending->seconds = seconds;
    pending->times = times;
    Pending* p = pending.get();
    mPending.push_back(std::move(pending));
    try {
        p->worker = std::thread([p] {
            threads::GiveWayToRendering();
            p->made = GifEncoder::Quantize(p->view, p->frame);
        });
    } catch (...) {
        mPending.pop_back();
        throw;
    }
    while (mPending.size() > PicturesInFlight())
        if (!WriteOldest()) return false;
    return true;
}

bool GifDestination::WriteOldest() {
    std::unique_ptr<Pending> p = std::move(mPending.front());
    mPending.pop_front();
    if (p->worker.joinable()) p->worker.join();
    if (!p->made || mFailed) {
        if (!p->made) output::NoteExportError(0, "the picture's palette cannot be made");
        mFailed = true;
        return false;
    }
    for (int32_t i = 0; i < p->times; ++i) {
        shownSeconds += p->seconds;
        int64_t end = std::llround(shownSeconds * 100);
        int64_t delay = end - writtenHundredths;
        // Viewers show delays under two hundredths as a tenth of a second; two is the fastest that plays.
        if (p->seconds > 0 && delay < 2) delay = 2;
        if (delay > 0xFFFF) delay = 0xFFFF;
        writtenHundredths += delay;
        if (!encoder.PutFrame(p->frame, int32_t(delay))) {
            output::NoteSinkError(file, "the picture cannot be encoded");
            mFailed = true;
            return false;
        }
    }
    return true;
}

bool GifDestination::Flush() {
    while (!mPending.empty())
        if (!WriteOldest()) return false;
    return !mFailed;
}

namespace {

void DropAnimation() {
    if (gifDestination) gifDestination->file.Discard();
    gifDestination.reset();
}

}  // namespace

void output::MorphSaveGIFSetTrans(int32_t on, int32_t threshold) {
    GIFTrans = (on & 1) != 0;
    GIFThreshold = threshold;
}

int32_t output::ImagePackGIFStart(const char* url, int32_t width, int32_t height, int32_t imageCount, int32_t looping,
                                  int32_t framesPerSecond) {
    (void)imageCount;  // a hint only: frames are written as they come
    DropAnimation();
    output::ClearExportError();
    GIFLooping = looping;
    if (framesPerSecond <= 0) return 0;
    GIFSpeed = 1.0f / float(framesPerSecond);
    std::string path;
    if (!imageio::PathFromFileURL(url, path) || !imageio::FitsPixelLimit(width, height)) return 0;
    try {
        auto destination = std::make_unique<GifDestination>();
        if (!destination->file.Open(path)) {
            output::NoteSinkError(destination->file, std::string());
            return 0;
        }
        // The loop count follows the one ImageIO is handed: looping - 1, so 1 repeats for ever and
        // 0 (-1) plays the animation once, without the loop block.
        if (!destination->encoder.Begin(destination->file, width, height, GIFLooping - 1)) {
            output::NoteSinkError(destination->file, "the animation cannot be begun");
            return 0;
        }
        gifDestination = std::move(destination);
    } catch (...) {
        return 0;
    }
    PackWidth = width;
    PackHeight = height;
    return 1;
}

int32_t output::ImagePackGIFFrame(const char* url, int32_t hold) {
    if (!gifDestination) return 0;
    try {
        PowerImage picture(url);
        if (picture.mFailed) return 0;
        auto image = StretchedImage(picture.mImage, PackWidth, PackHeight, GIFTrans ? 32 : 24);
        if (!image) return 0;
        if (GIFTrans) GIFTransparencyPass(image->mBits, image->mWidth, image->mHeight, image->mPitch);
        const double seconds = double(GIFSpeed) * (hold > 0 ? hold + 1.0 : 1.0);
        return gifDestination->AddImage(ViewOf(*image, GIFTrans), seconds, 1) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int32_t output::ImagePackGIFEnd(void) {
    if (!gifDestination) return 0;
    bool ok = gifDestination->Flush() && gifDestination->encoder.End() && gifDestination->file.Commit();
    if (!ok) output::NoteSinkError(gifDestination->file, std::string());
    DropAnimation();
    return ok ? 1 : 0;
}

int32_t output::MorphSaveGIFStart(const char* url, int32_t imageCount, int32_t looping, int32_t framesPerSecond) {
    if (!MV) return 0;
    if (!ImagePackGIFStart(url, MV->mFrameWidth, MV->mFrameHeight, imageCount, looping, framesPerSecond)) return 0;
    MV->SetDepth(GIFTrans ? 32 : 24);
    return 1;
}

int32_t output::MorphSaveGIFFrame(int32_t repeat) {
    if (!MV || !gifDestination) return 0;
    try {
        PixelView view = MV->GIFHandle();
        if (!view.Valid()) return 0;
        const int32_t times = repeat > 0 ? repeat + 1 : 1;
        // A frame of another size than the animation (the render size changed since the start) is
        // stretched to the animation's size rather than refused.
        if (view.width != PackWidth || view.height != PackHeight) {
            auto image = StretchedImage(view, PackWidth, PackHeight, view.hasAlpha ? 32 : 24);
            if (image && GIFTrans) GIFTransparencyPass(image->mBits, image->mWidth, image->mHeight, image->mPitch);
            return image && gifDestination->AddImage(ViewOf(*image, view.hasAlpha), GIFSpeed, times) ? 1 : 0;
        }
        return gifDestination->AddImage(view, GIFSpeed, times) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
