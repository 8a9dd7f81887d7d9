// The exports that draw key frames on the editor's pictures: by slot for the edit views, by handle
// for previews, thumbnails and regions of the source picture.
#include "engine/Blendivore.h"
#include "engine/draw/DrawTarget.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"

// Finds a key frame by slot or by handle, turns the drawing target into a context and lets the key
// frame draw itself. The frame exports show the built frame, the source exports a region of the
// picture it was made from. Where there is a result, 1 means that the key frame was found, not
// that anything was drawn. The direct frame export may also build the frame first; the others
// leave that to the methods they call.
extern "C" int32_t KeyFrameShowFrame(int32_t index, BVDrawTarget* context, int32_t clipX, int32_t clipY,
                                     int32_t clipW, int32_t clipH, int32_t x, int32_t y, int32_t w, int32_t h,
                                     float sourceX, float sourceY, float sourceW, float sourceH, int32_t grid,
                                     int32_t dots, int32_t lines, int32_t triangles) {
    KeyFrame* k = KeyFrameInSlot(index);
    if (!k) return 0;
    // Only the lowest bit of each switch counts, so 1 and 3 turn the grid on while 0 and 2 leave
    // it off.
    k->ShowFrameImage(ContextForTarget(context), clipX, clipY, clipW, clipH, x, y, w, h, sourceX, sourceY, sourceW,
                      sourceH, grid & 1, dots & 1, lines & 1, triangles & 1);
    return 1;
}

extern "C" int32_t KeyFrameShowFrameDirect(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t w,
                                           int32_t h) {
    KeyFrame* k = KeyFrameFromHandle(keyFrame);
    if (!k) return 0;
    // The frame size is known only once the frame is built.
    gfx::Context* c = ContextForTarget(context);
    // Building is skipped when there is no context to draw into or the texture image already
    // exists, so repeated calls do not rebuild the frame.
    if (c && !k->mTextureImage) k->CreateFrameImage();
    // The target rectangle serves as its own clip, and the source rectangle runs from 0, 0 to the
    // full frame size, so the whole frame is fitted into it without grid, dots, lines or
    // triangles.
    k->ShowFrameImage(c, x, y, w, h, x, y, w, h, 0, 0, float(k->mFrameWidth), float(k->mFrameHeight), false, false,
                      false, false);
    return 1;
}

extern "C" void KeyFrameShowFrameThumb(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t w,
                                       int32_t h) {
    if (KeyFrame* k = KeyFrameFromHandle(keyFrame)) k->ShowFrameThumb(ContextForTarget(context), x, y, w, h);
}

extern "C" int32_t KeyFrameShowSource(int64_t keyFrame, BVDrawTarget* context, int32_t x, int32_t y, int32_t w,
                                      int32_t h, int32_t sourceX, int32_t sourceY, int32_t sourceW, int32_t sourceH) {
    KeyFrame* k = KeyFrameFromHandle(keyFrame);
    if (!k) return 0;
    k->ShowSourceImage(ContextForTarget(context), x, y, w, h, sourceX, sourceY, sourceW, sourceH);
    return 1;
}

extern "C" int32_t KeyFrameShowSourceTurned(int64_t keyFrame, BVDrawTarget* context, int32_t rotation, int32_t x,
                                            int32_t y, int32_t w, int32_t h, int32_t sourceX, int32_t sourceY,
                                            int32_t sourceW, int32_t sourceH) {
    KeyFrame* k = KeyFrameFromHandle(keyFrame);
    if (!k) return 0;
    // The rotation moves to the front here, ahead of the context.
    k->ShowSourceImageTurned(rotation, ContextForTarget(context), x, y, w, h, sourceX, sourceY, sourceW, sourceH);
    return 1;
}
