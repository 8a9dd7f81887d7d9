// The morph view running its filter chains over the frame in the current OpenGL target, and starting
// the filter preview on a frame rendered off screen.
#include "engine/filters/Filter.h"
#include "engine/morph/MorphView.h"

#include <GL/gl.h>

#include <algorithm>

void MorphView::RenderFilters(int32_t which) {
    if (which != 0 && which != 1) return;
    if (FilterChainCount(&mFilters.mFilter[which]) == 0) return;
    // The drawing target: the render target while off-screen rendering runs, else the preview buffer.
    const bool offScreen = mRenderImage != nullptr;
    MemImage* target = offScreen ? WritableRenderImage(false) : mPreviewImage.get();
    if (!target || !target->mBits) return;
    // Never more than the target holds, whatever the sizes were set to since it was made.
    const int32_t w = std::min(offScreen ? mFrameWidth : mPreviewWidth, target->mWidth);
    const int32_t h = std::min(offScreen ? mFrameHeight : mPreviewHeight, target->mHeight);
    if (w <= 0 || h <= 0) return;

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    mFilters.RunOnFrameBuffer(which, *target, w, h);
    RestoreProjection();
    glPopMatrix();
}

bool MorphView::CreateFilterImage() {
    mFilters.ClearFilterImage();
    SetDepth(32);
    GetImage();
    std::shared_ptr<MemImage> source = std::move(mRenderImage);
    // An empty stand-in, so that ending the rendering still finds it running and gives the viewport back.
    if (source) mRenderImage.reset(new MemImage());  // see MorphView::mRenderImage
    RenderEnd();
    LoadKeyFramesToGLTexture();
    return mFilters.StartPreview(std::move(source));
}
