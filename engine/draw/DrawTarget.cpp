// Drawing contexts kept for the callers' drawing targets.
#include "engine/draw/DrawTarget.h"

// Keeps one drawing context per target in its engineState, reusing it while pixel address, width,
// height and row stride still match and replacing it otherwise, so a context pointer must be
// fetched again after the target changes.
gfx::Context* ContextForTarget(BVDrawTarget* target) {
    if (!target) return nullptr;
    auto* context = static_cast<gfx::Context*>(target->engineState);
    if (context && (context->Data() != target->pixels || context->Width() != target->width ||
                    context->Height() != target->height || context->BytesPerRow() != target->bytesPerRow)) {
        delete context;
        context = nullptr;
        target->engineState = nullptr;
    }
    if (!context) {
        context = gfx::Context::CreateBitmap(target->pixels, target->width, target->height, target->bytesPerRow, false)
                      .release();
        // A failed creation stores null here, so the next call tries again.
        target->engineState = context;
    }
    return context;
}

void draw::DrawTargetRelease(BVDrawTarget* target) {
    if (!target) return;
    delete static_cast<gfx::Context*>(target->engineState);
    target->engineState = nullptr;
}
