// The morph view's filter chains: the sequence's and the movie's chain run over a frame read back
// from the frame buffer and drawn into it again, and the filter preview the editor's filter dialog
// shows on a rendered frame.
#include "engine/filters/MorphFilters.h"

#include "engine/draw/Graph.h"
#include "engine/filters/Filter.h"
#include "engine/gl/Drawing.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// Pixel transfer with rows packed tight, both ways, for as long as it lives; the caller's settings
// come back at its end.
class TightPixelRows {
public:
    TightPixelRows() {
        for (int i = 0; i < kCount; ++i) {
            glGetIntegerv(kNames[i], &mSaved[i]);
            glPixelStorei(kNames[i], kNames[i] == GL_PACK_ALIGNMENT || kNames[i] == GL_UNPACK_ALIGNMENT ? 4 : 0);
        }
    }
    ~TightPixelRows() {
        for (int i = 0; i < kCount; ++i) glPixelStorei(kNames[i], mSaved[i]);
    }
    TightPixelRows(const TightPixelRows&) = delete;
    TightPixelRows& operator=(const TightPixelRows&) = delete;

private:
    static constexpr int kCount = 8;
    static constexpr GLenum kNames[kCount] = {GL_PACK_ROW_LENGTH,   GL_PACK_SKIP_ROWS,   GL_PACK_SKIP_PIXELS,
                                              GL_PACK_ALIGNMENT,    GL_UNPACK_ROW_LENGTH, GL_UNPACK_SKIP_ROWS,
                                              GL_UNPACK_SKIP_PIXELS, GL_UNPACK_ALIGNMENT};
    GLint mSaved[kCount] = {};
};

}  // namespace

void MorphFilters::SetFilter(int32_t which, const FILTER* chain) {
    if (chain && (which == 0 || which == 1)) mFilter[which] = *chain;
}

void MorphFilters::RunOnFrameBuffer(int32_t which, MemImage& target, int32_t w, int32_t h) {
    const FILTER& chain = mFilter[which];
    {
        TightPixelRows rows;
        // Rows bottom first, words 0xAARRGGBB, w words a row.
        glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, target.mBits);
        FilterHub(target.mBits, w, h, &chain);

        ClearFrameBuffer();
        TargetProjection(w, h);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glRasterPos2i(0, h);  // the bottom-left corner
        glDrawPixels(w, h, GL_BGRA, GL_UNSIGNED_BYTE, target.mBits);
        glEnable(GL_BLEND);
        glEnable(GL_TEXTURE_2D);
    }
    target.RefreshHandle();
}

bool MorphFilters::StartPreview(std::shared_ptr<MemImage> source) {
    mFilterPreview.Clear();
    mFilterSource = std::move(source);
    // The work picture takes the size of the frame it copies (the render size), which the preview's
    // frame size set since need not match.
    if (!mFilterSource || !mFilterSource->mBits || mFilterSource->mWidth <= 0 || mFilterSource->mHeight <= 0) {
        ClearFilterImage();
        return false;
    }
    mFilterImage = std::make_unique<MemImage>(mFilterSource->mWidth, mFilterSource->mHeight, 32);
    if (!mFilterImage->mContext) {
        ClearFilterImage();
        return false;
    }
    return true;
}

void MorphFilters::ShowFilterFrame(int32_t which, gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!mFilterImage || !mFilterSource || !context || (which != 0 && which != 1)) return;
    MemImage* shown = mFilterPreview.Filtered(*mFilterSource, *mFilterImage, mFilter[which], w, h);
    DrawAlphaBack(context, x, y, w, h);
    if (shown) context->DrawImage({double(x), double(y), double(w), double(h)}, shown->Handle());
}

void MorphFilters::ClearFilterImage() {
    mFilterPreview.Clear();
    mFilterSource.reset();
    mFilterImage.reset();
}
