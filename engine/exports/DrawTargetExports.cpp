// The drawing-target export: the drawing state the engine keeps for a caller's target, freed.
#include "engine/Blendivore.h"
#include "engine/draw/DrawTarget.h"

extern "C" void DrawTargetRelease(BVDrawTarget* target) { draw::DrawTargetRelease(target); }
