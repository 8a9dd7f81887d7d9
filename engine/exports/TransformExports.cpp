// The edit-box transform exports: the one affine transform, turned sizes and points, and the edit
// box's hit tests.
#include "engine/Blendivore.h"
#include "engine/geometry/Transform.h"

// Passes each call unchanged to the function of the same name in geometry and keeps no state or
// checks of its own. The geometry:: qualifier is needed: inside these bodies the bare name would
// find the export itself, which would then call itself without end.
extern "C" void TransformReset(void) { geometry::TransformReset(); }

extern "C" void TransformSet(int32_t kind, float x, float y, float cx, float cy, float degrees) {
    geometry::TransformSet(kind, x, y, cx, cy, degrees);
}

extern "C" void TransformGet(int32_t count, const FPOINT* input, FPOINT* output) {
    geometry::TransformGet(count, input, output);
}

extern "C" void TransformGetMatrix(float* a, float* b, float* c, float* d, float* tx, float* ty) {
    geometry::TransformGetMatrix(a, b, c, d, tx, ty);
}

extern "C" void TransformSetMatrix(float a, float b, float c, float d, float tx, float ty) {
    geometry::TransformSetMatrix(a, b, c, d, tx, ty);
}

extern "C" void CalcRotateSize(float width, float height, int32_t degrees, float* rotatedWidth, float* rotatedHeight) {
    geometry::CalcRotateSize(width, height, degrees, rotatedWidth, rotatedHeight);
}

// The angle is a whole number of degrees, as in CalcRotateSize, while TransformSet takes a float:
// a caller's 12.5 arrives here as 12. With nothing returned, x and y are the way out for the
// result.
extern "C" void CalcRotatePoint(float centreX, float centreY, float* x, float* y, int32_t degrees) {
    geometry::CalcRotatePoint(centreX, centreY, x, y, degrees);
}

extern "C" int32_t CheckInEditBox(const FPOINT* corners, float x, float y) {
    return geometry::CheckInEditBox(corners, x, y);
}

extern "C" int32_t CheckDotCloseToLine(float x1, float y1, float x2, float y2, float px, float py, float tolerance) {
    return geometry::CheckDotCloseToLine(x1, y1, x2, y2, px, py, tolerance);
}
