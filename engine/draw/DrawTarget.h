// The engine's drawing context for a caller's drawing target, made on first use and kept in the
// target until DrawTargetRelease (or until the target's pixels or size change).
#pragma once

#include "engine/Blendivore.h"
#include "platform/graphics/GraphicsContext.h"

// The context of a target; null for a null target or one whose buffer cannot be drawn on.
gfx::Context* ContextForTarget(BVDrawTarget* target);

// What the exports of this part forward to.
namespace draw {
void DrawTargetRelease(BVDrawTarget* target);
}  // namespace draw
