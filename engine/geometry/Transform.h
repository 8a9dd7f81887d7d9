// The edit-box transform the editor drags over a selection of dots (mMatrix), affine matrices in the
// drawing layer's convention, and the small geometric tests the engine's hit tests share.
#pragma once

#include "engine/Blendivore.h"
#include "platform/graphics/GraphicsContext.h"

#include <cstdint>

// [a, b, c, d, tx, ty]: a point (x, y) maps to (a*x + c*y + tx, b*x + d*y + ty).
struct Affine {
    double a = 0, b = 0, c = 0, d = 0, tx = 0, ty = 0;

    static Affine Identity() { return {1, 0, 0, 1, 0, 0}; }
    static Affine Translation(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
    static Affine Scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Turns by `radians`, counter-clockwise with y upward.
    static Affine Rotation(double radians);

    // This transform followed by `next`: the point is mapped by this one first.
    Affine Then(const Affine& next) const;
    void Apply(double& x, double& y) const;
};

// The edit box's transform; all zero until the editor resets or sets it.
extern Affine mMatrix;

// Applies `t` to the context's user space before everything already set on it, as a context's own
// translations and scales do.
void ConcatCTM(gfx::Context& context, const Affine& t);

// Whether (x, y) lies inside the closed path through the four corners, by the non-zero winding rule.
bool PointInQuad(const FPOINT corners[4], double x, double y);
// The same, with points within `slack` of an edge counted as inside.
bool PointInQuad(const FPOINT corners[4], double x, double y, double slack);

// What the exports of this part forward to.
namespace geometry {
void TransformReset(void);
void TransformSet(int32_t kind, float x, float y, float cx, float cy, float degrees);
void TransformGet(int32_t count, const FPOINT* input, FPOINT* output);
void TransformGetMatrix(float* a, float* b, float* c, float* d, float* tx, float* ty);
void TransformSetMatrix(float a, float b, float c, float d, float tx, float ty);
void CalcRotateSize(float width, float height, int32_t degrees, float* rotatedWidth, float* rotatedHeight);
void CalcRotatePoint(float centreX, float centreY, float* x, float* y, int32_t degrees);
int32_t CheckInEditBox(const FPOINT* corners, float x, float y);
int32_t CheckDotCloseToLine(float x1, float y1, float x2, float y2, float px, float py, float tolerance);
}  // namespace geometry
