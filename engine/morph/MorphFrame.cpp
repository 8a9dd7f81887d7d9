// One frame of the segment: the two key frames warped over the mesh and blended by the morph type,
// cut by the transition layer, moved by the sequence's camera, then handed on to the layers, filters
// and captions of the sequence and the movie.
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"

#include <GL/gl.h>

bool MorphView::Morph(float a, float b, float c, bool sequenceFilter, bool sequenceCaption, bool movieLayers,
                      bool movieFilter, bool movieCaption, bool layer, bool layerBlend) {
    TargetChanges();
    // The multi-source morph's kept textures are not wanted by the morph.
    MultiMorphReleaseTextures(false);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // The colour weights the picture whatever upload set the environment last.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    const float L = mTiming.CalcCurveFramePos(0, 255 * a);
    const float F = mTiming.CalcCurveFramePos(1, 255 * a);
    const float S = mTiming.CalcCurveFramePos(2, 255 * a);
    CalcShapePoint(S);

    if (!layer) {
        ClearFrameBuffer();
    } else if (layerBlend) {
        LayerMorphRead();
        ClearFrameBuffer();
    }
    TurnCamera(0, b, true);

    const float wT = F * L, wS = (1 - F) * L, wL = L;
    KeyFrame* k0 = mKeyFrame[0];
    KeyFrame* k1 = mKeyFrame[1];
    const bool opaquePair = k0 && k1 && !k0->HasAlphaPlane() && !k1->HasAlphaPlane();
    // Type 1 of two opaque pictures is drawn as type 0; the stored type stays.
    const int32_t type = (mMorphType == 1 && opaquePair) ? 0 : mMorphType;
    const bool onePass = opaquePair && type == 0;
    const LayerSlots::StuffSlot& transitionSlot = mOverlays.mStuff[LayerSlots::kTransitionSlot];
    const bool transition = transitionSlot.mOn;
    const bool atEnd = a == 1.0f;
    auto draw = [this](KeyFrame* k, float w) {
        glColor4f(w, w, w, w);
        DrawKeyFrame(k);
    };

    // First pass.
    bool secondPass = true;
    if (onePass) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (transition)
            draw(k1, wT);
        else
            draw(k0, wL);
    } else {
        glBlendFunc(GL_ONE, GL_ZERO);
        switch (type) {
            case 0:
            case 5:
                draw(k1, wT);
                break;
            case 1:
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                if (transition)
                    draw(k1, wT);
                else
                    draw(k0, wL);
                break;
            case 3:
                draw(k1, wL);
                secondPass = false;  // no transition either
                break;
            case 6:
                DrawKeyFrameSource(transition || atEnd ? k1 : k0, L);
                break;
            default:  // 2 and 4 start with the source in the second pass
                break;
        }
    }

    if (secondPass) {
        // The transition: the frame so far survives where the mask is opaque.
        if (transition) {
            TurnCamera(10, b, true);
            mOverlays.SetTransition(b);
            // Without a picture the slot's texture keeps what it was last given.
            if (!mOverlays.SetStuffTexture(LayerSlots::kTransitionSlot))
                glBindTexture(GL_TEXTURE_2D, textureID[4 + LayerSlots::kTransitionSlot]);
            glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
            const float w = float(mFrameWidth), h = float(mFrameHeight);
            glColor4f(1, 1, 1, 1);
            PictureQuad(w, h);
            TurnCamera(10, b, false);
            glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
        }

        // Second pass.
        if (transition && type != 5) {
            // The source fills what the masked target leaves open.
            glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
            glColor4f(L, L, L, L);
            if (type == 6)
                DrawKeyFrameSource(k0, L);
            else
                DrawKeyFrame(k0);
        } else if (!onePass) {
            glBlendFunc(GL_ONE, GL_ONE);
            switch (type) {
                case 0:
                case 4:
                    draw(k0, wS);
                    break;
                case 1:
                    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    draw(k1, wT);
                    break;
                case 2:
                    draw(k0, wL);
                    break;
                default:  // 3, 5 and 6: nothing more
                    break;
            }
        } else {
            draw(k1, wT);
        }
    }

    mOverlays.PrepareStuffForML();
    // The sequence's layers at the sequence position, weighted by the master curve; its filter and caption.
    RenderEffects(b, 1, L);
    if (sequenceFilter) RenderFilters(0);
    if (sequenceCaption) mCaptions.RenderCaption(0, mFrameWidth, mFrameHeight);
    TurnCamera(0, b, false);

    if (!layer) {
        if (movieLayers) RenderEffects(c, 0, 1);
        if (movieFilter) RenderFilters(1);
        if (movieCaption) mCaptions.RenderCaption(1, mFrameWidth, mFrameHeight);
        RenderPreviewBack();
    } else if (layerBlend) {
        LayerMorphBlend();
    }

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    return true;
}
