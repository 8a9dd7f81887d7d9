// The pieces a frame is drawn with: a key frame warped over the mesh or laid unwarped over the frame,
// and the camera of a kind pushed on or popped off the modelview.
#include "engine/gl/OncePerPixel.h"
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
    // Where the in-between mesh folds, its triangles overlap: the picture still weighs each pixel once.
    const OncePerPixel once;
    glBegin(GL_TRIANGLES);
    ForEachTriangle(points, [&](const TRIANGLE& tri) {
        for (uint16_t v : tri.p) {
            glTexCoord2f(tex[v].x, tex[v].y);
            glVertex2f(mMidPoint[v].x, mMidPoint[v].y);
        }
    });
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
    const CAMERADATA& camera = mTiming.mCamera[kind];
    if (camera.mCount == 2 && IsIdentity(camera.mPoint[0]) && IsIdentity(camera.mPoint[1])) return;
    glMatrixMode(GL_MODELVIEW);
    if (!on) {
        glPopMatrix();
        return;
    }
    float ox = 0, oy = 0, sx = 1, sy = 1, r = 0;
    mTiming.CalcCameraPos(kind, position, ox, oy, sx, sy, r, false);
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
