// The timing curve's point editing: insertion between the enclosing points, the drag limits that
// keep the points in x order, and the throw of a middle point at the release.
#include "editor/effects/CurveEdit.h"

#include <cmath>

namespace {

// A Single truncated toward zero and held to a byte.
uint8_t ByteOf(float v) {
    const float t = std::trunc(v);
    // The test is negated so that a NaN, which compares false with everything, also gives 0. The
    // cast at the end is reached only with 0 to 255, because converting a float outside the byte's
    // range is undefined.
    if (!(t >= 0)) return 0;
    if (t > 255) return 255;
    return uint8_t(t);
}

float Clip(float v, float low, float high) {
    if (v < low) v = low;
    if (v > high) v = high;
    return v;
}

}  // namespace

void CurveEdit::Load() {
    Idle();
    ThrowPT = 0;
}

// At least two points are required because MouseDrag reads a neighbour of the picked point without
// a further check, xy[1] for the first one.
bool CurveEdit::PickValid() const { return EditPT >= 1 && EditPT <= Count() && Count() >= 2; }

float CurveEdit::MapX(int32_t x) const { return float(double(x) / double(ShowScale)); }

// Canvas y grows downwards, so it is taken from the height: with ScaleHeight 256 and ShowScale 1,
// y 56 gives 200. ShowScale must not be 0.
float CurveEdit::MapY(int32_t y) const { return float((double(ScaleHeight) - double(y)) / double(ShowScale)); }

void CurveEdit::PickObjectFromPoint(float x, float y) {
    if (PickPoint(x, y)) return;
    CursorShown = kCursorCross;
    if (EditPT > 0) {
        MouseID = 1;
        EditPT = 0;
    }
}

bool CurveEdit::AddPoint() {
    const int32_t n = Count();
    if (n >= kMaxPoints || n < 2) return false;
    auto& xy = Curve->XY;
    for (int32_t i = 0; i <= n - 2; ++i) {
        if (float(xy[size_t(i)].x) < DownX && DownX < float(xy[size_t(i + 1)].x)) {
            Local::BYTEPOINT p;
            p.x = ByteOf(DownX);
            p.y = ByteOf(Clip(std::trunc(DownY), 0, 255));
            // Entries beyond the counted points are cut first, so that after the insertion the
            // list's size and Point agree again.
            xy.resize(size_t(n));
            xy.insert(xy.begin() + i + 1, p);
            Curve->Point = n + 1;
            return true;
        }
    }
    return false;
}

bool CurveEdit::MouseDrag(int32_t x, int32_t y) {
    if (MouseID != 2 || !DragStart) return false;
    if (!PickValid()) {
        Load();
        return false;
    }
    const float px = MapX(x), py = MapY(y);
    const float dx = px - DownX, dy = py - DownY;
    if (dx == 0 && dy == 0) return false;
    auto& xy = Curve->XY;
    const int32_t n = Count();
    const int32_t k = EditPT - 1;
    float nx = float(xy[size_t(k)].x) + dx;
    float ny = float(xy[size_t(k)].y) + dy;
    // The mark is judged anew on each step that moves: one that lands between the neighbours
    // clears it, so only the last such step before the release decides.
    ThrowPT = 0;
    if (EditPT == 1) {
        if (nx < 0) nx = 0;
        if (float(xy[1].x) <= nx) nx = float(xy[1].x) - 1;
        ny = Clip(ny, 0, 255);
        xy[size_t(k)] = {ByteOf(nx), ByteOf(ny)};
    } else if (EditPT == n) {
        if (nx > 255) nx = 255;
        if (float(xy[size_t(k - 1)].x) >= nx) nx = float(xy[size_t(k - 1)].x) + 1;
        ny = Clip(ny, 0, 255);
        xy[size_t(k)] = {ByteOf(nx), ByteOf(ny)};
    } else {
        nx = Clip(nx, 0, 255);
        ny = Clip(ny, 0, 255);
        if (float(xy[size_t(k - 1)].x) < nx && nx < float(xy[size_t(k + 1)].x))
            xy[size_t(k)] = {ByteOf(nx), ByteOf(ny)};
        else
            ThrowPT = EditPT;
    }
    // The next step is measured from the limited position, not from the pointer. With the first
    // point held at x 0 and the pointer at -20, moving to -10 still gives 0, and moving to 5 gives
    // 5.
    DownX = nx;
    DownY = ny;
    return true;
}

bool CurveEdit::MouseUp(int32_t, int32_t) {
    if (MouseID != 2) return false;
    DragStart = false;
    // Only a middle point is ever marked; the ends stay.
    RemoveMiddlePoint(ThrowPT);
    ThrowPT = 0;
    MouseID = 1;
    EditPT = 0;
    return Curve != nullptr;
}

bool CurveEdit::DeletePoint() {
    if (!CurvePointEdit::DeletePoint()) return false;
    // The mark is a position in the list, so after a removal it could stand for a different point.
    ThrowPT = 0;
    return true;
}

bool CurveEdit::Repair(CurvePack& curve, int32_t curveType) {
    return RepairPoints(curve, [curveType](CurvePack& c) { c.Reset(curveType); });
}
