// The exports of the camera tracks: setting them, the camera's frame box at a position, and the
// camera editor's drawing and hit tests. Without a morph view those that work on it do nothing and
// answer 0.
#include "engine/Blendivore.h"
#include "engine/draw/DrawTarget.h"
#include "engine/morph/MorphView.h"
#include "engine/timing/Camera.h"
#include "engine/timing/CurveDrawing.h"

#include <vector>

namespace {

// The frame box of a camera with these values, moved by the frame's origin.
void PlacedFrameBox(int32_t width, int32_t height, float offsetX, float offsetY, float scaleX, float scaleY,
                    float rotation, int32_t originX, int32_t originY, FPOINT corners[4]) {
    // The origin is added after CameraFrameBox has worked out the scaled and turned box, so it
    // shifts all four corners equally and is itself neither scaled nor turned: with originX 20, a
    // corner at x 5 ends at 25.
    CameraFrameBox(float(width), float(height), offsetX, offsetY, scaleX, scaleY, rotation, corners);
    for (int32_t i = 0; i < 4; ++i) {
        corners[i].x += float(originX);
        corners[i].y += float(originY);
    }
}

// The box of the key at `index` of the caller's `count` keys, moved by the frame's origin; false for an
// index outside them.
bool KeyBox(const CAMERAPOINT* keys, int32_t count, int32_t index, int32_t originX, int32_t originY, int32_t width,
            int32_t height, FPOINT corners[4]) {
    // With a count of 0 or less no index passes. On false `corners` is left unwritten, so a caller
    // must test the result or have checked the index itself.
    if (!keys || index < 0 || index >= count) return false;
    const CAMERAPOINT& k = keys[index];
    PlacedFrameBox(width, height, k.offsetX, k.offsetY, k.scaleX, k.scaleY, k.rotation, originX, originY, corners);
    return true;
}

// The closed outline through (x, y) + each corner, in the context's line width and antialiasing.
void StrokeBox(BVDrawTarget* target, int32_t x, int32_t y, const FPOINT corners[4], uint32_t colour) {
    gfx::Context* c = ContextForTarget(target);
    if (!c) return;
    PathPoint path[4];
    for (int32_t i = 0; i < 4; ++i) path[i] = {double(x) + corners[i].x, double(y) + corners[i].y};
    c->SaveGState();
    StrokePolyline(c, colour, path, 4, true);
    c->RestoreGState();
    FinishDrawing(c);
}

void CopyCorners(const FPOINT from[4], FPOINT* to) {
    if (to)
        for (int32_t i = 0; i < 4; ++i) to[i] = from[i];
}

}  // namespace

// The tracks are kept in the morph view's timing, so a call made while there is no view is dropped
// and has to be made again once there is one.
extern "C" void CameraSetTrack(int32_t kind, int32_t count, const CAMERAPOINT* keys, int32_t tension) {
    if (MV) MV->mTiming.SetCameraTrack(kind, count, keys, tension);
}

// The box is given without an origin added, unlike the preview boxes. Only the lowest bit of `raw`
// counts, so 2 reads as off and 3 as on. When CalcCameraPos fails, `corners` keeps its old
// contents.
extern "C" void CameraGetPos(int32_t kind, int32_t width, int32_t height, float position, FPOINT* corners,
                             int32_t raw) {
    float ox, oy, sx, sy, rotation;
    if (!MV || !corners || !MV->mTiming.CalcCameraPos(kind, position, ox, oy, sx, sy, rotation, raw & 1)) return;
    CameraFrameBox(float(width), float(height), ox, oy, sx, sy, rotation, corners);
}

extern "C" void ScaleRotateTranslate(int32_t count, FPOINT* points, float scaleX, float scaleY, float angle,
                                     float moveX, float moveY) {
    if (points && count > 0) ScaleRotateTranslatePoints(points, count, scaleX, scaleY, angle, moveX, moveY);
}

extern "C" void CameraDrawEditBox(BVDrawTarget* context, int32_t x, int32_t y, const CAMERAPOINT* keys,
                                  int32_t count, int32_t index, int32_t originX, int32_t originY, int32_t width,
                                  int32_t height, uint32_t colour, FPOINT* corners) {
    FPOINT box[4];
    if (!KeyBox(keys, count, index, originX, originY, width, height, box)) return;
    // Copied before the stroke, so the corners are handed back even when the target gives no
    // context and StrokeBox draws nothing. They do not include the draw position x, y.
    CopyCorners(box, corners);
    StrokeBox(context, x, y, box, colour);
}

extern "C" int32_t CameraCheckInEditBox(int32_t first, int32_t last, const CAMERAPOINT* keys, int32_t count,
                                        int32_t originX, int32_t originY, int32_t width, int32_t height, float x,
                                        float y) {
    // These tests keep each i of the loop inside the keys, which is why KeyBox's answer can be
    // ignored below. A `first` above `last` can pass them too and simply finds nothing.
    if (!keys || first < 0 || last >= count) return 0;
    for (int32_t i = first; i <= last; ++i) {
        FPOINT box[4];
        KeyBox(keys, count, i, originX, originY, width, height, box);
        // The answer is one-based so that 0 can mean no hit: key 2 gives 3. Where boxes overlap,
        // the lowest index wins. The box carries no draw position, so x and y must be relative to
        // it.
        if (CheckInEditBox(box, x, y)) return i + 1;
    }
    return 0;
}

extern "C" void CameraDrawPreviewBox(int32_t kind, BVDrawTarget* context, int32_t x, int32_t y, float position,
                                     int32_t originX, int32_t originY, int32_t width, int32_t height,
                                     uint32_t colour, FPOINT* corners) {
    float ox, oy, sx, sy, rotation;
    if (!MV || !MV->mTiming.CalcCameraPos(kind, position, ox, oy, sx, sy, rotation, false)) return;
    FPOINT box[4];
    PlacedFrameBox(width, height, ox, oy, sx, sy, rotation, originX, originY, box);
    CopyCorners(box, corners);
    StrokeBox(context, x, y, box, colour);
}

extern "C" void CameraDrawPreviewBoxes(int32_t kind, BVDrawTarget* context, int32_t x, int32_t y, int32_t count,
                                       int32_t originX, int32_t originY, int32_t width, int32_t height,
                                       uint32_t colour, FPOINT* corners) {
    if (!MV || count <= 0) return;
    // A kind the timing does not hold has no camera at any frame, and so no boxes.
    const Timing& timing = MV->mTiming;
    float ox, oy, sx, sy, rotation;
    // Whether this call at position 0 succeeds stands for all the frames, so boxAt can ignore the
    // result of its own calls.
    const bool held = timing.CalcCameraPos(kind, 0, ox, oy, sx, sy, rotation, false);
    // A frame's box as an outline in the target; the last frame's corners are handed back.
    const auto boxAt = [&](int32_t i) {
        // Spreads the frames evenly from 0 to 1 inclusive: a count of 5 gives 0, 0.25, 0.5, 0.75
        // and 1. A count of 1 would divide by zero, so it takes position 0.
        const float position = count > 1 ? float(double(i) / (count - 1)) : 0.0f;
        // Locals of this call, not the outer variables, because several cores may run boxAt at
        // once.
        float fx, fy, fsx, fsy, frotation;
        timing.CalcCameraPos(kind, position, fx, fy, fsx, fsy, frotation, false);
        FPOINT box[4];
        PlacedFrameBox(width, height, fx, fy, fsx, fsy, frotation, originX, originY, box);
        // Just one index writes `corners`, so parallel calls do not collide, and the copy is taken
        // before x, y are added.
        if (i == count - 1) CopyCorners(box, corners);
        Quad quad;
        for (size_t k = 0; k < 4; ++k) quad[k] = {double(x) + box[k].x, double(y) + box[k].y};
        return quad;
    };
    gfx::Context* c = ContextForTarget(context);
    if (!c) {
        // With nothing to draw on, the last box is still worked out, for its side effect of
        // filling `corners`.
        if (held) boxAt(count - 1);
        return;
    }
    // The boxes are made on all cores as their outlines are laid.
    StrokeClosedQuads(c, colour, held ? count : 0, boxAt);
    FinishDrawing(c);
}

extern "C" void CameraDrawEditGrid(BVDrawTarget* context, int32_t x, int32_t y, int32_t originX, int32_t originY,
                                   int32_t frameWidth, int32_t frameHeight, int32_t width, int32_t height,
                                   int32_t centred) {
    gfx::Context* c = ContextForTarget(context);
    if (!c || frameWidth <= 0 || frameHeight <= 0) return;
    double ox = originX, oy = originY;
    if (centred) {
        // Halving in integers drops the odd pixel, 101 giving 50, but the same half is taken off
        // again for `frame`, so the rectangle starts exactly at the origin whether or not the grid
        // is centred.
        ox += frameWidth / 2;
        oy += frameHeight / 2;
    }
    c->SaveGState();
    SetAntialias(c, false);
    // The grid is spaced by a tenth of the frame on each axis: 640 by 360 gives 64 by 36.
    DrawEditGrid(c, x, y, ox, oy, float(frameWidth) / 10.0f, float(frameHeight) / 10.0f, width, height);
    gfx::Rect frame{x + ox, y + oy, double(frameWidth), double(frameHeight)};
    if (centred) {
        frame.x -= frameWidth / 2;
        frame.y -= frameHeight / 2;
    }
    c->SetFillColor({0.75, 0.75, 0.75, 0.5});
    c->FillRect(frame);
    c->RestoreGState();
    c->SetLineWidth(1);
    FinishDrawing(c);
}

extern "C" void CameraTrackDraw(int32_t kind, BVDrawTarget* context, int32_t x, int32_t y, int32_t width,
                                int32_t height, float originX, float originY, float xRange, float yRange,
                                int32_t selected) {
    if (MV)
        MV->mTiming.DrawCameraTrack(kind, ContextForTarget(context), x, y, width, height, originX, originY, xRange,
                                    yRange, selected, MV->mStrip.Frames());
}

extern "C" int32_t CameraTrackCheck(int32_t kind, int32_t width, int32_t height, float originX, float originY,
                                    float xRange, float yRange, float x, float y, float tolerance) {
    return MV ? MV->mTiming.CameraTrackLineCheck(kind, width, height, originX, originY, xRange, yRange, x, y, tolerance)
              : 0;
}

extern "C" int32_t CameraTrackCatch(int32_t kind, float x, float y) {
    return MV ? MV->mTiming.CameraTrackPointCatch(kind, x, y) : 0;
}

extern "C" float CameraPercentCatch(int32_t kind, int32_t index) {
    return MV ? MV->mTiming.CameraTrackPercentCatch(kind, index) : 0;
}

extern "C" void CameraPercentLocate(int32_t kind, float position, float* x, float* y) {
    // The results go through locals, so x and y are written together or not at all; a null for
    // either one skips both.
    float px, py;
    if (!MV || !x || !y || !MV->mTiming.CameraTrackPercentLocate(kind, position, px, py)) return;
    *x = px;
    *y = py;
}
