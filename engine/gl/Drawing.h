// Drawing on the current OpenGL target: picture quads, the y-down projection over a target, clears.
#pragma once

#include <cstdint>

// One textured quad over a w x h frame, texture row 0 along its top.
void PictureQuad(float w, float h);
// The same quad with texture row 0 along its bottom: for pictures read back from OpenGL, bottom row first.
void PictureQuadFlipped(float w, float h);
// Viewport and a y-down projection over a w x h target, for drawing straight into its pixels.
void TargetProjection(int32_t w, int32_t h);
// The colour buffer cleared to transparent black.
void ClearFrameBuffer();
