// Picture files asked about directly: size and alpha, a thumbnail fitted into a box of a drawing
// target, a picture stretched into a rectangle, and a smaller copy written as JPEG or PNG.
#include "engine/Blendivore.h"
#include "engine/draw/DrawTarget.h"
#include "engine/draw/Graph.h"
#include "engine/image/PowerImage.h"
#include "engine/image/StretchedImage.h"
#include "engine/keyframe/ComingPictures.h"
#include "engine/keyframe/FrameShare.h"
#include "engine/output/ExportError.h"
#include "platform/imageio/OutputFile.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PixelBlocks.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <malloc.h>
#include <string>

extern "C" int32_t ImageFileInfo(const char* url, int32_t* width, int32_t* height) {
    PowerImage picture(url);
    if (picture.mFailed) return 0;
    if (width) *width = picture.mWidth;
    if (height) *height = picture.mHeight;
    return 1;
}

extern "C" int32_t ImageFileFullInfo(const char* url, int32_t* width, int32_t* height, uint8_t* hasAlpha,
                                     int32_t* reserved) {
    // Known without decoding while a key frame holds pictures built from the same file; a picture
    // decoded here is kept for the key frame that loads it next.
    const std::string identity = frameshare::FileIdentity(url);
    frameshare::Facts facts;
    if (!frameshare::FindFacts(identity, facts)) {
        std::unique_ptr<PowerImage> picture = comingpictures::TakeOrRead(identity, url);
        if (picture->mFailed) return 0;
        facts = {picture->mWidth, picture->mHeight, picture->mHasAlpha};
        frameshare::Stash(identity, std::move(picture));
    }
    if (width) *width = facts.width;
    if (height) *height = facts.height;
    if (hasAlpha) *hasAlpha = facts.alpha ? 1 : 0;
    if (reserved) *reserved = 0;
    return 1;
}

// Until ImageFilesComingDone a named file is taken to stay as it was when named: the loads of its key
// frames do not ask the file system about it again.
extern "C" void ImageFileComing(const char* url) {
    const std::string identity = frameshare::NameIdentity(url);
    frameshare::Facts known;
    if (!frameshare::FindFacts(identity, known)) comingpictures::Name(identity, url);
}

extern "C" void ImageFilesComingDone() {
    comingpictures::Forget();
    frameshare::ForgetNamedIdentities();
}

extern "C" int32_t ImageFileFailure(char* text, int32_t size) {
    const std::string& failure = PowerImage::LastFileFailure();
    if (text && size > 0) {
        size_t kept = std::min(failure.size(), size_t(size) - 1);
        // Never half a letter.
        while (kept > 0 && kept < failure.size() && (uint8_t(failure[kept]) & 0xC0) == 0x80) --kept;
        std::memcpy(text, failure.data(), kept);
        text[kept] = '\0';
    }
    return int32_t(std::min<size_t>(failure.size(), INT32_MAX));
}

extern "C" void ImageReleaseIdleMemory(void) {
    imageio::ReleaseIdlePixelBlocks();
    malloc_trim(0);
}

extern "C" int32_t ImageShowThumb(BVDrawTarget* context, int32_t x, int32_t y, int32_t boxWidth, int32_t boxHeight,
                                  const char* url, int32_t* pictureWidth, int32_t* pictureHeight) {
    gfx::Context* c = ContextForTarget(context);
    if (!c) return 0;
    PowerImage picture(url, PowerImage::DrawBox{boxWidth, boxHeight});
    if (picture.mFailed) return 0;
    if (pictureWidth) *pictureWidth = picture.mStoredWidth;
    if (pictureHeight) *pictureHeight = picture.mStoredHeight;
    int32_t w = picture.mStoredWidth, h = picture.mStoredHeight;
    CalcBestWH(&w, &h, boxWidth, boxHeight);
    // An embedded thumbnail smaller than the box would take the picture is drawn at its own size,
    // never enlarged.
    if (w > picture.mWidth || h > picture.mHeight) {
        w = picture.mWidth;
        h = picture.mHeight;
        CalcBestWH(&w, &h, boxWidth, boxHeight);
    }
    const int32_t left = x + (boxWidth - w) / 2, top = y + (boxHeight - h) / 2;
    const int32_t bottom = CurrentViewHeight - top - h;
    if (picture.mHasAlpha) DrawAlphaBack(c, left, bottom, w, h);
    c->DrawImage({double(left), double(bottom), double(w), double(h)}, picture.mImage);
    cairo_surface_flush(cairo_get_target(c->Cairo()));
    return 1;
}

extern "C" int32_t ImageShow(BVDrawTarget* context, int32_t x, int32_t y, int32_t width, int32_t height,
                             const char* url) {
    gfx::Context* c = ContextForTarget(context);
    if (!c) return 0;
    PowerImage picture(url, PowerImage::DrawBox{width, height});
    if (picture.mFailed) return 0;
    c->DrawImage({double(x), double(CurrentViewHeight - y - height), double(width), double(height)}, picture.mImage);
    cairo_surface_flush(cairo_get_target(c->Cairo()));
    return 1;
}

extern "C" void ImageFileResizedSize(int32_t width, int32_t height, int32_t* maxWidth, int32_t* maxHeight) {
    if (!maxWidth || !maxHeight) return;
    int32_t w = width, h = height;
    CalcBestWH(&w, &h, *maxWidth, *maxHeight);
    // A long thin picture keeps at least one pixel across rather than vanishing.
    if (*maxWidth >= 1 && *maxHeight >= 1) {
        w = std::max(w, 1);
        h = std::max(h, 1);
    }
    *maxWidth = w;
    *maxHeight = h;
}

extern "C" int32_t ImageFileResize(const char* sourceUrl, const char* destinationUrl, const char* format,
                                   int32_t* maxWidth, int32_t* maxHeight) {
    if (!maxWidth || !maxHeight || !format) return 0;
    output::ClearExportError();
    try {
        PowerImage picture(sourceUrl);
        if (picture.mFailed) {
            output::NoteExportError(0, "the picture cannot be read");
            return 0;
        }
        ImageFileResizedSize(picture.mWidth, picture.mHeight, maxWidth, maxHeight);
        const int32_t w = *maxWidth, h = *maxHeight;
        const bool alpha = picture.mHasAlpha;
        // Cairo's "good" filter averages every source pixel when it shrinks; its "best" gives nothing
        // visible more here and takes some seventy times as long on a large photograph.
        auto copy = StretchedImage(picture.mImage, w, h, alpha ? 32 : 24, gfx::Interpolation::Default);
        if (!copy) {
            output::NoteExportError(0, "out of memory");
            return 0;
        }
        std::string path;
        if (!imageio::PathFromFileURL(destinationUrl, path)) {
            output::NoteExportError(0, "the copy's name is no file");
            return 0;
        }
        OutputFile file;
        if (!file.Open(path)) {
            output::NoteSinkError(file, "the file cannot be made");
            return 0;
        }
        const PixelView view = ViewOf(*copy, alpha);
        const bool ok = std::strcmp(format, "jpg") == 0 ? picturewriter::WriteJpeg(view, 85, 0, file)
                                                        : picturewriter::WritePng(view, 0, file);
        if (!ok || !file.Commit()) {
            output::NoteSinkError(file, "the picture cannot be encoded");
            return 0;
        }
        return 1;
    } catch (...) {
        output::NoteExportError(0, "out of memory");
        return 0;
    }
}
