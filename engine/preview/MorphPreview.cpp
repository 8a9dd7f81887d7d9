// The preview's overlays drawn with OpenGL over the frame just rendered: the edit grid, the mesh, and
// each dot's tracks (its straight feature track, its shape track and where it stands now).
#include "engine/draw/Graph.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// Draws guides in immediate-mode OpenGL over what is already on the target: the grid first, under
// an identity model view, then the mesh and the dot tracks between a pair of TurnCamera calls. The
// helpers change global GL state, so BeginLines and EndLines bracket each group, and Stipple
// switches dashes inside it. Dot positions come from both key frames, from mMidPoint and from the
// timing tables.
constexpr GLushort kStipple = 0xAAAA;

void SetColour(uint32_t word) {
    glColor4f(float((word >> 16) & 0xFF) / 255.0f, float((word >> 8) & 0xFF) / 255.0f, float(word & 0xFF) / 255.0f,
              float((word >> 24) & 0xFF) / 255.0f);
}

// Smooth, blended, untextured lines one pixel wide.
void BeginLines() {
    glEnable(GL_LINE_SMOOTH);
    glEnable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glHint(GL_LINE_SMOOTH_HINT, GL_DONT_CARE);
    glLineWidth(1);
}

// Stippling is switched off here too, because the grid may end on a dashed line. Texturing, blend
// function and line width stay as BeginLines set them.
void EndLines() {
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_BLEND);
}

// Call it outside glBegin and glEnd, where GL refuses state changes.
void Stipple(bool on) {
    if (on) {
        glLineStipple(1, kStipple);
        glEnable(GL_LINE_STIPPLE);
    } else {
        glDisable(GL_LINE_STIPPLE);
    }
}

void Line(float x1, float y1, float x2, float y2) {
    glBegin(GL_LINES);
    glVertex2f(x1, y1);
    glVertex2f(x2, y2);
    glEnd();
}

}  // namespace

void MorphView::ShowPreview(float a, float b, bool grid, bool mesh, bool tracks) {
    const KeyFrame* source = mKeyFrame[0];
    const KeyFrame* target = mKeyFrame[1];
    // Points both key frames hold and the mesh was last placed for; the source alone decides
    // nothing, so neither list is read past its end.
    int32_t n = source && target ? source->mTotalPT : 0;
    n = std::min({n, MeshPointCount(), mMidCount});
    const float fw = float(mFrameWidth), fh = float(mFrameHeight);

    if (grid && GridEvery > 0 && GridSubdivisions > 0) {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        BeginLines();
        SetColour(TrackColor[5]);
        const float step = float(GridEvery) / float(GridSubdivisions);
        for (int32_t i = 1; float(i) < fw / step + 1; ++i) {
            const float x = std::trunc(float(i) * step);
            Stipple(i % GridSubdivisions != 0);
            Line(x, 0, x, fh);
        }
        for (int32_t i = 1; float(i) < fh / step + 1; ++i) {
            const float y = std::trunc(float(i) * step);
            Stipple(i % GridSubdivisions != 0);
            Line(0, y, fw, y);
        }
        EndLines();
    }

    // Points 0 to 3 are not dots, so four or fewer leave no track to draw; the mesh is skipped
    // then as well.
    if (n <= 4 || !(mesh || tracks)) return;
    mCameraScaleX = mCameraScaleY = 1;
    TurnCamera(0, b, true);
    BeginLines();
    if (mesh) {
        SetColour(TrackColor[2]);
        ForEachTriangle(mMidCount, [&](const TRIANGLE& tri) {
            glBegin(GL_LINE_LOOP);
            for (uint16_t v : tri.p) glVertex2f(mMidPoint[v].x, mMidPoint[v].y);
            glEnd();
        });
    }
    if (tracks) {
        // Three preview pixels in frame units, whatever the camera's zoom.
        const float span = float(mPreviewRight - mPreviewLeft);
        // A span of 800 frame units on 400 preview pixels gives r = 6; a camera scale of 2 then
        // halves it to 3.
        const float r = mPreviewWidth > 0 && span != 0 ? 3.0f * span / float(mPreviewWidth) : 3.0f;
        const float rx = mCameraScaleX != 0 ? r / mCameraScaleX : r;
        const float ry = mCameraScaleY != 0 ? r / mCameraScaleY : r;
        // The curve lookup clamps its input and returns 0 to 1, so the cross stays between p (0)
        // and q (1).
        const float f = mTiming.CalcCurveFramePos(1, 255 * a);
        for (int32_t i = 4; i < n; ++i) {
            if (!TakesPart(i)) continue;
            const FPOINT p{source->mTexCoord[i].x * fw, source->mTexCoord[i].y * fh};
            const FPOINT q{target->mTexCoord[i].x * fw, target->mTexCoord[i].y * fh};
            SetColour(TrackColor[3]);
            Stipple(true);
            Line(p.x, p.y, q.x, q.y);
            Stipple(false);
            const FPOINT m{p.x - f * (p.x - q.x), p.y - f * (p.y - q.y)};
            Line(m.x - rx, m.y, m.x + rx, m.y);
            Line(m.x, m.y - ry, m.x, m.y + ry);

            SetColour(TrackColor[4]);
            Stipple(true);
            // One shape table serves all dots: length, angle and p fit it to each. From (10, 10)
            // to (40, 50) the length is 50.
            const float length = std::hypot(q.x - p.x, q.y - p.y), angle = std::atan2(q.y - p.y, q.x - p.x);
            glBegin(GL_LINE_STRIP);
            for (const FPOINT& entry : mTiming.mTrack.mTable) {
                float x = entry.x, y = entry.y;
                ScaleRotateTranslateBasic(x, y, length, angle, p.x, p.y);
                glVertex2f(x, y);
            }
            glEnd();
            Stipple(false);
            // The box stands at the placed mesh point, not at f, so it can lie apart from the
            // cross.
            const FPOINT c = mMidPoint[i];
            glBegin(GL_LINE_LOOP);
            glVertex2f(c.x - rx, c.y - ry);
            glVertex2f(c.x + rx, c.y - ry);
            glVertex2f(c.x + rx, c.y + ry);
            glVertex2f(c.x - rx, c.y + ry);
            glEnd();
        }
    }
    TurnCamera(0, b, false);
    EndLines();
}
