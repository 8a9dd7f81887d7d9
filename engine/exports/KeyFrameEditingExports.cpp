// The key-frame exports of the editing dialogs: crop editing with its previews and the new places of
// the dots, and the filter and caption previews. An empty slot answers 0 or does nothing.
#include "engine/Blendivore.h"
#include "engine/draw/DrawTarget.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"

// Runs the crop, filter and caption previews of the key frame in a slot. Each preview has a start
// that makes a working image, a show that draws it and an end that clears it, and the image stays
// with the key frame between the calls. Crop editing also has calls to prepare the source dots and
// to work out their new places.
extern "C" void KeyFramePrepareCropDots(int32_t index, float rotatedWidth, float rotatedHeight) {
    if (KeyFrame* k = KeyFrameInSlot(index)) k->PrepareCropSourceDots(rotatedWidth, rotatedHeight);
}

extern "C" void KeyFrameStartCrop(int32_t index, int32_t width, int32_t height, uint32_t background, float scale,
                                  float x0, float y0, float w0, float h0) {
    // The background comes before the scale in the export but last in the method, so the arguments
    // cannot be passed straight through in order.
    if (KeyFrame* k = KeyFrameInSlot(index)) k->CreateCropBlueImage(width, height, scale, x0, y0, w0, h0, background);
}

extern "C" void KeyFrameShowCrop(int32_t index, BVDrawTarget* context, int32_t width, int32_t height, int32_t ghost,
                                 float scale, float x0, float y0) {
    KeyFrame* k = KeyFrameInSlot(index);
    if (!k) return;
    // The ghost is the key frame in the opposite slot: 1 - index gives 1 for slot 0 and 0 for slot
    // 1. If that slot is empty, the pointer is null just as when no ghost is asked for.
    KeyFrame* other = (ghost & 1) ? KeyFrameInSlot(1 - index) : nullptr;
    k->ShowCropFrame(ContextForTarget(context), width, height, scale, x0, y0, other);
}

extern "C" void KeyFrameCalcCropNewDots(int32_t index, KEYPOINT* points, int32_t capacity) {
    if (KeyFrame* k = KeyFrameInSlot(index)) k->CalcCropNewDots(points, capacity);
}

extern "C" void KeyFrameEndCrop(int32_t index) {
    if (KeyFrame* k = KeyFrameInSlot(index)) k->ClearCropBlueImage();
}

extern "C" int32_t KeyFrameStartFilter(int32_t index) {
    KeyFrame* k = KeyFrameInSlot(index);
    // The && binds before the ?:, so the answer is 1 only when the slot is filled and the image
    // was made.
    return k && k->CreateFilterImage() ? 1 : 0;
}

extern "C" void KeyFrameShowFilter(int32_t index, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (KeyFrame* k = KeyFrameInSlot(index)) k->ShowFilterFrame(ContextForTarget(context), x, y, w, h);
}

extern "C" void KeyFrameEndFilter(int32_t index) {
    if (KeyFrame* k = KeyFrameInSlot(index)) k->ClearFilterImage();
}

extern "C" int32_t KeyFrameStartCaption(int32_t index) {
    KeyFrame* k = KeyFrameInSlot(index);
    return k && k->CreateCaptionImage() ? 1 : 0;
}

extern "C" void KeyFrameShowCaption(int32_t index, BVDrawTarget* context, int32_t x, int32_t y, int32_t w, int32_t h) {
    if (KeyFrame* k = KeyFrameInSlot(index)) k->ShowCaptionFrame(ContextForTarget(context), x, y, w, h);
}

extern "C" void KeyFrameEndCaption(int32_t index, int32_t apply) {
    // Only the lowest bit of apply is handed on, and the caption image is cleared through the same
    // call whether it is set or not.
    if (KeyFrame* k = KeyFrameInSlot(index)) k->ClearCaptionImage((apply & 1) != 0);
}
