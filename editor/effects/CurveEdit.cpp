// The timing curve's point editing: hit test, insertion between the enclosing points, the drag
// limits that keep the points in x order, and removal of middle points.
#include "editor/effects/CurveEdit.h"

#include <algorithm>
#include <cmath>

namespace {

// A Single truncated toward zero and held to a byte.
uint8_t ByteOf(float v) {
    const float t = std::trunc(v);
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
    MouseID = 1;
    EditPT = 0;
    ThrowPT = 0;
    DragStart = false;
}

int32_t CurveEdit::Count() const {
    if (!Curve) return 0;
    return std::clamp<int32_t>(Curve->Point, 0, int32_t(Curve->XY.size()));
}

bool CurveEdit::PickValid() const { return EditPT >= 1 && EditPT <= Count() && Count() >= 2; }

float CurveEdit::MapX(int32_t x) const { return float(double(x) / double(ShowScale)); }

float CurveEdit::MapY(int32_t y) const { return float((double(ScaleHeight) - double(y)) / double(ShowScale)); }

void CurveEdit::PickObjectFromPoint(float x, float y) {
    const int32_t n = Count();
    for (int32_t i = 0; i < n; ++i) {
        const double px = Curve->XY[size_t(i)].x, py = Curve->XY[size_t(i)].y;
        if (double(x) - kReach <= px && px <= double(x) + kReach && double(y) - kReach <= py &&
            py <= double(y) + kReach) {
            CursorShown = kCursorMove;
            MouseID = 2;
            EditPT = i + 1;
            return;
        }
    }
    CursorShown = kCursorCross;
    if (EditPT > 0) {
        MouseID = 1;
        EditPT = 0;
    }
}

bool CurveEdit::MouseMove(int32_t x, int32_t y) {
    PickObjectFromPoint(MapX(x), MapY(y));
    return false;
}

bool CurveEdit::MouseDown(int32_t x, int32_t y, bool contextual, bool command) {
    DownX = MapX(x);
    DownY = MapY(y);
    if (MouseID == 1) return contextual ? false : AddPoint();
    if (MouseID == 2) {
        if (contextual || command) return DeletePoint();
        DragStart = true;
    }
    return false;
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
    DownX = nx;
    DownY = ny;
    return true;
}

bool CurveEdit::MouseUp(int32_t, int32_t) {
    if (MouseID != 2) return false;
    DragStart = false;
    const int32_t n = Count();
    // Only a middle point is ever marked; the ends stay.
    if (ThrowPT > 1 && ThrowPT < n) {
        Curve->XY.resize(size_t(n));
        Curve->XY.erase(Curve->XY.begin() + (ThrowPT - 1));
        Curve->Point = n - 1;
    }
    ThrowPT = 0;
    MouseID = 1;
    EditPT = 0;
    return Curve != nullptr;
}

bool CurveEdit::DeletePoint() {
    const int32_t n = Count();
    if (!(EditPT > 1 && EditPT < n)) return false;
    Curve->XY.resize(size_t(n));
    Curve->XY.erase(Curve->XY.begin() + (EditPT - 1));
    Curve->Point = n - 1;
    EditPT = 0;
    MouseID = 1;
    ThrowPT = 0;
    return true;
}

bool CurveEdit::Repair(CurvePack& curve, int32_t curveType) {
    const int32_t held = std::clamp<int32_t>(curve.Point, 0, int32_t(curve.XY.size()));
    if (held < 2) {
        curve.Reset(curveType);
        return true;
    }
    bool changed = held != curve.Point || curve.XY.size() != size_t(held);
    curve.XY.resize(size_t(held));
    if (held > kMaxPoints) {
        const Local::BYTEPOINT last = curve.XY.back();
        curve.XY.resize(size_t(kMaxPoints - 1));
        curve.XY.push_back(last);
        changed = true;
    }
    curve.Point = int32_t(curve.XY.size());
    return changed;
}
