// The morph view composing the overlay layers with the frame it renders, at the frame's size and on
// its target, with its cameras; and the movie's layers, filter and caption over a frame.
#include "engine/morph/MorphView.h"

#include <GL/gl.h>

void MorphView::RenderEffects(float position, int32_t level, float fade) {
    EffectFrame frame;
    frame.frameWidth = mFrameWidth;
    frame.frameHeight = mFrameHeight;
    // The read-back layers draw on the target: the render target, else the preview buffer.
    if (mRenderImage) {
        frame.targetWidth = mFrameWidth;
        frame.targetHeight = mFrameHeight;
    } else if (mPreviewImage) {
        frame.targetWidth = mPreviewWidth;
        frame.targetHeight = mPreviewHeight;
    }
    frame.turnCamera = [this](int32_t kind, float at, bool on) { TurnCamera(kind, at, on); };
    frame.restoreProjection = [this] { RestoreProjection(); };
    mEffects.RenderEffects(mOverlays, frame, position, level, fade);
}

void MorphView::RenderMovieEffects(float position, bool effects, bool filter, bool caption) {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    if (effects) RenderEffects(position, 0, 1.0f);
    if (filter) RenderFilters(1);
    if (caption) mCaptions.RenderCaption(1, mFrameWidth, mFrameHeight);
    RenderPreviewBack();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}
