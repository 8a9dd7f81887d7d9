// The morph family's exports that make, size, type, clear and end the morph view, and start and
// end off-screen rendering. Without a morph view they do nothing and answer 0.
#include "engine/Blendivore.h"
#include "engine/morph/MorphView.h"

extern "C" int32_t MorphInit(int64_t context, int32_t* maxViewportWidth, int32_t* maxViewportHeight) {
    delete MV;
    MV = new MorphView();
    return MV->Init(context, maxViewportWidth, maxViewportHeight);
}

extern "C" void MorphEnd(void) {
    delete MV;
    MV = nullptr;
}

extern "C" void MorphClear(void) {
    if (MV) MV->Clear();
}

extern "C" int32_t MorphCheckAcceleration(void) { return MV && MV->mAccelerated ? 1 : 0; }

extern "C" int32_t MorphCreatePreviewBack(void) { return MV && MV->CreatePreviewBack() ? 1 : 0; }

extern "C" void MorphSetSize(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t frameWidth,
                             int32_t frameHeight, int32_t previewWidth, int32_t previewHeight, int32_t flip) {
    if (!MV) return;
    MV->SetPreviewSize(left, top, right, bottom, frameWidth, frameHeight, previewWidth, previewHeight);
    // While off-screen rendering runs the frame keeps the render size; the end of the rendering
    // gives the preview the geometry recorded here.
    if (MV->mRenderImage) return;
    MV->SetSize(left, top, right, bottom, frameWidth, frameHeight, previewWidth, previewHeight, flip);
}

extern "C" void MorphSetType(int32_t typeWord) {
    if (MV) MV->SetType(typeWord);
}

extern "C" int32_t MorphRenderStart(int32_t width, int32_t height, int32_t flip) {
    if (!MV || !MV->RenderStart(width, height)) return 0;
    MV->SetSize(0, 0, width, height, width, height, width, height, flip);
    return 1;
}

extern "C" void MorphRenderEnd(void) {
    if (MV) MV->RenderEnd();
}
