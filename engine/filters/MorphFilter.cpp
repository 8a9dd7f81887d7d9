// MorphView's filter chains: the sequence's and the movie's chain run over every rendered frame in
// the frame buffer, and the filter preview the editor's filter dialog shows on a rendered frame.
#include "engine/draw/Graph.h"
#include "engine/filters/Filter.h"
#include "engine/morph/MorphView.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>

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

void MorphView::SetFilter(int32_t which, const FILTER* chain) {
    if (chain && (which == 0 || which == 1)) mFilter[which] = *chain;
}

void MorphView::RenderFilters(int32_t which) {
    if (which != 0 && which != 1) return;
    const FILTER& chain = mFilter[which];
    if (FilterChainCount(&chain) == 0) return;
    // The drawing target: the render target while off-screen rendering runs, else the preview buffer.
    const bool offScreen = mRenderImage != nullptr;
    MemImage* target = offScreen ? mRenderImage.get() : mPreviewImage.get();
    if (!target || !target->mBits) return;
    // Never more than the target holds, whatever the sizes were set to since it was made.
    const int32_t w = std::min(offScreen ? mFrameWidth : mPreviewWidth, target->mWidth);
    const int32_t h = std::min(offScreen ? mFrameHeight : mPreviewHeight, target->mHeight);
    if (w <= 0 || h <= 0) return;

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    {
        TightPixelRows rows;
        // Rows bottom first, words 0xAARRGGBB, w words a row.
        glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, target->mBits);
        FilterHub(target->mBits, w, h, &chain);

        ClearFrameBuffer();
        TargetProjection(w, h);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glRasterPos2i(0, h);  // the bottom-left corner
        glDrawPixels(w, h, GL_BGRA, GL_UNSIGNED_BYTE, target->mBits);
        glEnable(GL_BLEND);
        glEnable(GL_TEXTURE_2D);
    }
    target->RefreshHandle();
    RestoreProjection();
    glPopMatrix();
}

bool MorphView::CreateFilterImage() {
    ClearFilterImage();
    SetDepth(32);
    GetImage();
    mFilterSource = std::move(mRenderImage);
    // An empty stand-in, so that ending the rendering still finds it running and gives the viewport back.
    if (mFilterSource) mRenderImage = std::make_unique<MemImage>();
    RenderEnd();
    LoadKeyFramesToGLTexture();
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

void MorphView::ShowFilterFrame(int32_t which, gfx::Context* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!mFilterImage || !mFilterSource || !context || (which != 0 && which != 1)) return;
    if (mFilterImage->mBits && mFilterSource->mBits && mFilterImage->mSize == mFilterSource->mSize)
        std::memcpy(mFilterImage->mBits, mFilterSource->mBits, size_t(mFilterImage->mSize));
    FilterHub(mFilterImage->mBits, mFilterImage->mWidth, mFilterImage->mHeight, &mFilter[which]);
    DrawAlphaBack(context, x, y, w, h);
    context->DrawImage({double(x), double(y), double(w), double(h)}, mFilterImage->FreshHandle());
}

void MorphView::ClearFilterImage() {
    mFilterSource.reset();
    mFilterImage.reset();
}
