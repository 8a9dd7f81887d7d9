// One frame of the segment: the two key frames warped over the mesh and blended by the morph type,
// cut by the transition layer, moved by the sequence's camera, then handed on to the layers, filters
// and captions of the sequence and the movie.
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

bool IsIdentity(const CAMERAPOINT& key) {
    return key.offsetX == 0 && key.offsetY == 0 && key.scaleX == 1 && key.scaleY == 1 && key.rotation == 0;
}

}  // namespace

void MorphView::DrawKeyFrame(KeyFrame* keyFrame) {
    // A key frame that was never given a texture has nothing to draw with.
    if (!keyFrame || !keyFrame->UseTexture() || keyFrame->mTexture == 0) return;
    // UseTexture binds nothing when it had to build the picture again; the texture still holds it.
    glBindTexture(GL_TEXTURE_2D, keyFrame->mTexture);
    // Only points both lists hold are drawn, whatever the mesh was built from.
    const int32_t points = std::min(mMidCount, keyFrame->mTotalPT);
    const FPOINT* tex = keyFrame->mTexCoord.get();
    const int32_t triangles = std::clamp(TotalTri, 0, 4096);
    glBegin(GL_TRIANGLES);
    for (int32_t t = 0; t < triangles; ++t) {
        const TRIANGLE& tri = Tri[t];
        if (tri.p[0] >= points || tri.p[1] >= points || tri.p[2] >= points) continue;
        for (uint16_t v : tri.p) {
            glTexCoord2f(tex[v].x, tex[v].y);
            glVertex2f(mMidPoint[v].x, mMidPoint[v].y);
        }
    }
    glEnd();
}

void MorphView::DrawKeyFrameSource(KeyFrame* keyFrame, float weight) {
    if (!keyFrame || !keyFrame->UseTexture() || keyFrame->mTexture == 0) return;
    glBindTexture(GL_TEXTURE_2D, keyFrame->mTexture);
    // The frame's corners are the first four mesh points; without them, the frame size.
    const bool corners = mMidCount >= 4;
    const float bottom = corners ? mMidPoint[1].y : float(mFrameHeight);
    const FPOINT far = corners ? mMidPoint[2] : FPOINT{float(mFrameWidth), float(mFrameHeight)};
    const float right = corners ? mMidPoint[3].x : float(mFrameWidth);
    glColor4f(weight, weight, weight, weight);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(0, 1);
    glVertex2f(0, bottom);
    glTexCoord2f(1, 1);
    glVertex2f(far.x, far.y);
    glTexCoord2f(1, 0);
    glVertex2f(right, 0);
    glEnd();
}

void MorphView::TurnCamera(int32_t kind, float position, bool on) {
    if (kind < 0 || kind >= kCameraKinds) return;
    const CAMERADATA& camera = mCamera[kind];
    if (camera.mCount == 2 && IsIdentity(camera.mPoint[0]) && IsIdentity(camera.mPoint[1])) return;
    glMatrixMode(GL_MODELVIEW);
    if (!on) {
        glPopMatrix();
        return;
    }
    float ox = 0, oy = 0, sx = 1, sy = 1, r = 0;
    CalcCameraPos(kind, position, ox, oy, sx, sy, r, false);
    glPushMatrix();
    // The sequence's camera and the movie's layers start afresh; the sequence's layers follow its camera.
    if (kind <= 6) glLoadIdentity();
    const float w = float(mFrameWidth), h = float(mFrameHeight);
    glTranslatef(w / 2 + ox * w, h / 2 + oy * h, 0);
    glRotatef(r, 0, 0, 1);
    glScalef(sx, sy, 1);
    glTranslatef(-w / 2, -h / 2, 0);
    mCameraScaleX = sx;
    mCameraScaleY = sy;
}

bool MorphView::Morph(float a, float b, float c, bool sequenceFilter, bool sequenceCaption, bool movieLayers,
                      bool movieFilter, bool movieCaption, bool layer, bool layerBlend) {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    // The colour weights the picture whatever upload set the environment last.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    const float L = CalcCurveFramePos(0, 255 * a);
    const float F = CalcCurveFramePos(1, 255 * a);
    const float S = CalcCurveFramePos(2, 255 * a);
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
    const StuffSlot& transitionSlot = mStuff[kTransitionSlot];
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
            SetTransition(b);
            // Without a picture the slot's texture keeps what it was last given.
            if (!SetStuffTexture(kTransitionSlot)) glBindTexture(GL_TEXTURE_2D, textureID[4 + kTransitionSlot]);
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

    PrepareStuffForML();
    // The sequence's layers at the sequence position, weighted by the master curve; its filter and caption.
    RenderEffects(b, 1, L);
    if (sequenceFilter) RenderFilters(0);
    if (sequenceCaption) RenderCaption(0);
    TurnCamera(0, b, false);

    if (!layer) {
        if (movieLayers) RenderEffects(c, 0, 1);
        if (movieFilter) RenderFilters(1);
        if (movieCaption) RenderCaption(1);
        RenderPreviewBack();
    } else if (layerBlend) {
        LayerMorphBlend();
    }

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    return true;
}
