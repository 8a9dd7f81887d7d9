// MorphView on OpenGL: what the context can do, the texture names, the preview's checkerboard,
// texture uploads, and off-screen rendering into a framebuffer object with read-back.
#include "engine/draw/Graph.h"
#include "engine/gl/Capabilities.h"
#include "engine/gl/Textures.h"
#include "engine/morph/MorphView.h"
#include "engine/morph/RenderTargetScope.h"
#include "platform/threads/Slices.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>

int32_t MorphView::Init(int64_t, int32_t* maxViewportWidth, int32_t* maxViewportHeight) {
    mAccelerated = IsAccelerated(GLText(GL_RENDERER));
    GLint dims[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
    if (maxViewportWidth) *maxViewportWidth = dims[0];
    if (maxViewportHeight) *maxViewportHeight = dims[1];
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    MaxTextureSize = std::max<int32_t>(maxTexture, 2048);
    CheckOpenGLComp();
    glGenTextures(21, textureID);
    ForgetTextureContents();
    return CreatePreviewBack() ? 1 : -5;
}

bool MorphView::CheckOpenGLComp() {
    // The leading number of the version text, read without regard to the user's locale.
    std::string version = GLText(GL_VERSION);
    float v = 0;
    std::from_chars(version.data(), version.data() + version.size(), v);
    TEX_CLAMP_MODE = double(v) >= 1.2 ? GL_CLAMP_TO_EDGE : GL_CLAMP;

    std::string extensions = ExtensionText();
    if (extensions.find("GL_ARB_texture_non_power_of_two") != std::string::npos) HardwareSupportTextureAnySize = true;
    mHasPackInvert = extensions.find("GL_MESA_pack_invert") != std::string::npos;
    mHasCombine3 = extensions.find("GL_ATI_texture_env_combine3") != std::string::npos;
    bool ext = extensions.find("GL_EXT_framebuffer_object") != std::string::npos;
    // The same objects under their core names (OpenGL 3.0, GL_ARB_framebuffer_object).
    bool core = extensions.find("GL_ARB_framebuffer_object") != std::string::npos || double(v) >= 3.0;
    if (ext || core) {
        mFramebufferApi = ResolveFramebufferApi(ext);
        if (mFramebufferApi.Complete()) mHasFramebufferObject = true;
    }
    return true;
}

bool MorphView::CreatePreviewBack() {
    mPreviewBack = std::make_unique<MemImage>(64, 64, 24);
    if (!mPreviewBack->mContext) return false;
    DrawAlphaBack(mPreviewBack->mContext.get(), 0, 0, 64, 64);
    SetPreviewBackTexture();
    return true;
}

bool MorphView::SetPreviewBackTexture() {
    return SetTextureKernel(textureID[0], 64, 64, mPreviewBack->PixelsForUpload(), GL_NEAREST, GL_DECAL);
}

void MorphView::RenderPreviewBack() {
    if (mRenderImage) return;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glViewport(0, 0, mPreviewWidth, mPreviewHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (mPreviewWidth > 0 && mPreviewHeight > 0) glOrtho(0, mPreviewWidth, mPreviewHeight, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    // The checkerboard fills only where the frame is not opaque.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textureID[0]);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    for (int32_t i = 0; i <= mPreviewWidth / 64; ++i)
        for (int32_t j = 0; j <= mPreviewHeight / 64; ++j) {
            float x = 64.0f * i, y = 64.0f * j;
            glTexCoord2f(0, 0);
            glVertex2f(x, y);
            glTexCoord2f(0, 1);
            glVertex2f(x, y + 64);
            glTexCoord2f(1, 1);
            glVertex2f(x + 64, y + 64);
            glTexCoord2f(1, 0);
            glVertex2f(x + 64, y);
        }
    glEnd();
    SetSize(mPreviewLeft, mPreviewTop, mPreviewRight, mPreviewBottom, mFrameWidth, mFrameHeight, mPreviewWidth,
            mPreviewHeight, 0);
}

bool MorphView::RenderToFrameBuffer(int32_t width, int32_t height) {
    if (!mHasFramebufferObject) return false;
    const FramebufferApi& fb = mFramebufferApi;
    // Where drawing went before (the editor's widget has a framebuffer of its own), to return to it.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &mOuterFramebuffer);
    glGetIntegerv(GL_VIEWPORT, mOuterViewport);
    fb.GenFramebuffers(1, &mFramebuffer);
    fb.BindFramebuffer(GL_FRAMEBUFFER_EXT, mFramebuffer);
    fb.GenRenderbuffers(1, &mRenderbuffer);
    fb.BindRenderbuffer(GL_RENDERBUFFER_EXT, mRenderbuffer);
    fb.RenderbufferStorage(GL_RENDERBUFFER_EXT, GL_RGBA8, width, height);
    fb.FramebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT, mRenderbuffer);
    AttachStencil(width, height);
    if (fb.CheckFramebufferStatus(GL_FRAMEBUFFER_EXT) != GL_FRAMEBUFFER_COMPLETE_EXT) return false;
    fb.BindFramebuffer(GL_FRAMEBUFFER_EXT, mFramebuffer);
    return true;
}

void MorphView::AttachStencil(int32_t width, int32_t height) {
    const FramebufferApi& fb = mFramebufferApi;
    // The stencil that lets a folded mesh lay each pixel once, as the preview's framebuffer has it.
    // Packed with a depth buffer, the one stencil form framebuffer objects are sure to take.
    while (glGetError() != GL_NO_ERROR) {
    }
    fb.GenRenderbuffers(1, &mStencilbuffer);
    fb.BindRenderbuffer(GL_RENDERBUFFER_EXT, mStencilbuffer);
    fb.RenderbufferStorage(GL_RENDERBUFFER_EXT, GL_DEPTH24_STENCIL8_EXT, width, height);
    if (glGetError() == GL_NO_ERROR) {
        fb.FramebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, mStencilbuffer);
        fb.FramebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, mStencilbuffer);
        if (fb.CheckFramebufferStatus(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT) return;
    }
    // Without it the frame is drawn as before, folds and all.
    fb.FramebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, 0);
    fb.FramebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_STENCIL_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, 0);
    fb.DeleteRenderbuffers(1, &mStencilbuffer);
    mStencilbuffer = 0;
    while (glGetError() != GL_NO_ERROR) {
    }
}

bool MorphView::RenderStart(int32_t width, int32_t height) {
    TargetChanges();
    if (width > 0 && height > 0 && RenderToFrameBuffer(width, height)) {
        mRenderImage.reset(new MemImage());  // see MorphView::mRenderImage
        if (mRenderImage->Alloc(width, height)) {
            mFrameWidth = width;
            mFrameHeight = height;
            return true;
        }
    }
    RenderEnd();
    return false;
}

void MorphView::RenderEnd() {
    TargetChanges();
    const FramebufferApi& fb = mFramebufferApi;
    if (mRenderbuffer || mFramebuffer) {
        if (mRenderbuffer) fb.DeleteRenderbuffers(1, &mRenderbuffer);
        if (mStencilbuffer) fb.DeleteRenderbuffers(1, &mStencilbuffer);
        fb.BindFramebuffer(GL_FRAMEBUFFER_EXT, GLuint(mOuterFramebuffer));
        if (mFramebuffer) fb.DeleteFramebuffers(1, &mFramebuffer);
        mRenderbuffer = mStencilbuffer = mFramebuffer = 0;
    }
    bool wasRendering = mRenderImage != nullptr;
    mRenderImage.reset();
    SetSize(mPreviewLeft, mPreviewTop, mPreviewRight, mPreviewBottom, mPreviewFrameWidth, mPreviewFrameHeight,
            mPreviewWidth, mPreviewHeight, 0);
    if (wasRendering && mOuterViewport[2] > 0 && mOuterViewport[3] > 0)
        glViewport(mOuterViewport[0], mOuterViewport[1], mOuterViewport[2], mOuterViewport[3]);
}

void MorphView::SetDepth(int32_t depth) {
    TargetChanges();
    mDepth = depth;
    if (mRenderImage) mRenderImage->SetDepth(depth);
}

void MorphView::ReadPixels(uint8_t* bits, int32_t rowPixels, int32_t w, int32_t h, size_t turnBytes) {
    // Read from the render target, whatever the caller's toolkit bound since the frame was drawn.
    const RenderTargetScope target(this);
    GLint rowLength, skipRows, skipPixels, alignment;
    glGetIntegerv(GL_PACK_ROW_LENGTH, &rowLength);
    glGetIntegerv(GL_PACK_SKIP_ROWS, &skipRows);
    glGetIntegerv(GL_PACK_SKIP_PIXELS, &skipPixels);
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ROW_LENGTH, rowPixels);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Mesa can hand the rows over top row first itself, which saves turning them here.
    const bool invertInGL = mFlipReadback && mHasPackInvert;
    if (invertInGL) glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
    glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_BYTE, bits);
    if (invertInGL) glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
    glPixelStorei(GL_PACK_ROW_LENGTH, rowLength);
    glPixelStorei(GL_PACK_SKIP_ROWS, skipRows);
    glPixelStorei(GL_PACK_SKIP_PIXELS, skipPixels);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    if (mFlipReadback && !invertInGL) {
        const size_t pitch = size_t(rowPixels) * 4;
        std::vector<uint8_t> row(std::min(pitch, std::max(turnBytes, size_t(w) * 4)));
        for (int32_t i = 0; i < h / 2; ++i) {
            uint8_t* a = bits + int64_t(i) * int64_t(pitch);
            uint8_t* b = bits + int64_t(h - 1 - i) * int64_t(pitch);
            std::memcpy(row.data(), a, row.size());
            std::memcpy(a, b, row.size());
            std::memcpy(b, row.data(), row.size());
        }
    }
}

void MorphView::GetImage() {
    if (!mRenderImage || !mRenderImage->mBits || !WritableRenderImage(false)) return;
    // The frame size may have been changed since the start; never read more than the image holds.
    int32_t w = std::min(mFrameWidth, mRenderImage->mWidth), h = std::min(mFrameHeight, mRenderImage->mHeight);
    if (w <= 0 || h <= 0) return;
    ReadPixels(mRenderImage->mBits, mRenderImage->mWidth, w, h, size_t(mRenderImage->mPitch));
    mRenderImage->RefreshHandle();
    // The whole frame is held: a read of it into another picture can take it from here.
    if (w == mFrameWidth && h == mFrameHeight) mImageSerial = mTargetSerial;
}

bool MorphView::ReadFrameInto(uint8_t* pixels, int32_t width, int32_t height, int32_t bytesPerRow) {
    if (!mRenderImage || !pixels || width <= 0 || height <= 0) return false;
    // Only the whole frame, in rows of whole words: the read fills every pixel of the picture.
    if (width != mFrameWidth || height != mFrameHeight || width != mRenderImage->mWidth ||
        height != mRenderImage->mHeight || bytesPerRow % 4 != 0 || bytesPerRow / 4 < width)
        return false;
    const MemImage& held = *mRenderImage;
    // The frame as GetImage read it (for a frame view, say) is copied, not read from OpenGL twice.
    const bool copy = mImageSerial == mTargetSerial && held.mBits && held.mPitch >= width * 4;
    if (!copy) ReadPixels(pixels, bytesPerRow / 4, width, height, size_t(width) * 4);
    // An opaque output image is drawn with every pixel opaque, whatever alpha the render target kept.
    const bool opaque = held.GetDepth() == 24;
    if (!copy && !opaque) return true;
    threads::RunInSlices(height, threads::SliceCount(int64_t(width) * height, 1 << 17), [&](int first, int end) {
        for (int32_t y = first; y < end; ++y) {
            uint8_t* row = pixels + int64_t(y) * bytesPerRow;
            if (copy) std::memcpy(row, held.mBits + int64_t(y) * held.mPitch, size_t(width) * 4);
            if (opaque)
                for (int32_t x = 0; x < width; ++x) row[4 * x + 3] = 255;
        }
    });
    return true;
}
