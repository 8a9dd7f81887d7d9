// The shared point editing of the timing curve and the track curve, made for both kinds of list.
#include "editor/effects/CurvePointEdit.h"

#include "editor/project/records/CurvePack.h"
#include "editor/project/records/TrackCurvePack.h"

#include <algorithm>

// Turns pointer events on a curve's canvas into edits of the point list behind Curve. A move maps
// its pixels to curve units and lets the kind's PickObjectFromPoint set MouseID and EditPT; a
// press then acts on what the last move left there: it adds, deletes or begins a drag. A true
// result travels back to the window as the sign to store and redraw. The pick is not repeated at
// the press, so an edit that shifts the points has to clear it.
template <typename Pack> void CurvePointEdit<Pack>::Idle() {
    MouseID = 1;
    EditPT = 0;
    DragStart = false;
}

// Point and XY can disagree in a damaged list, so the smaller count wins: Point 7 with 5 points
// held gives 5, and no loop runs past the list.
template <typename Pack> int32_t CurvePointEdit<Pack>::Count() const {
    if (!Curve) return 0;
    return std::clamp<int32_t>(Curve->Point, 0, int32_t(Curve->XY.size()));
}

template <typename Pack> bool CurvePointEdit<Pack>::PickPoint(float x, float y) {
    const int32_t n = Count();
    for (int32_t i = 0; i < n; ++i) {
        const double px = Curve->XY[size_t(i)].x, py = Curve->XY[size_t(i)].y;
        // The reach is a square with its edges included: a point at x 100 is picked from 95 to
        // 105. Where points overlap, the lowest index wins.
        if (double(x) - kReach <= px && px <= double(x) + kReach && double(y) - kReach <= py &&
            py <= double(y) + kReach) {
            CursorShown = kCursorMove;
            MouseID = 2;
            EditPT = i + 1;
            return true;
        }
    }
    return false;
}

template <typename Pack> bool CurvePointEdit<Pack>::MouseMove(int32_t x, int32_t y) {
    PickObjectFromPoint(MapX(x), MapY(y));
    return false;
}

template <typename Pack> bool CurvePointEdit<Pack>::MouseDown(int32_t x, int32_t y, bool contextual, bool command) {
    DownX = MapX(x);
    DownY = MapY(y);
    if (MouseID == 1) return contextual ? false : AddPoint();
    if (MouseID != 2) return false;
    // On an end point this deletes nothing, and no drag begins either.
    if (contextual || command) return DeletePoint();
    StartDrag();
    return false;
}

template <typename Pack> void CurvePointEdit<Pack>::StartDrag() { DragStart = true; }

template <typename Pack> bool CurvePointEdit<Pack>::RemoveMiddlePoint(int32_t index) {
    const int32_t n = Count();
    // Indices count from 1, so with 4 points only 2 and 3 pass. Without a curve n is 0 and the
    // test fails before Curve is used.
    if (!(index > 1 && index < n)) return false;
    // Entries beyond the counted points go first, so that Point and the list's size agree after
    // the erase.
    Curve->XY.resize(size_t(n));
    Curve->XY.erase(Curve->XY.begin() + (index - 1));
    Curve->Point = n - 1;
    return true;
}

template <typename Pack> bool CurvePointEdit<Pack>::DeletePoint() {
    if (!RemoveMiddlePoint(EditPT)) return false;
    EditPT = 0;
    MouseID = 1;
    return true;
}

template <typename Pack>
bool CurvePointEdit<Pack>::RepairPoints(Pack& pack, const std::function<void(Pack&)>& reset) {
    const int32_t held = std::clamp<int32_t>(pack.Point, 0, int32_t(pack.XY.size()));
    if (held < 2) {
        reset(pack);
        return true;
    }
    bool changed = held != pack.Point || pack.XY.size() != size_t(held);
    pack.XY.resize(size_t(held));
    if (held > kMaxPoints) {
        // Copied before the cut, which destroys the original element.
        const auto last = pack.XY.back();
        pack.XY.resize(size_t(kMaxPoints - 1));
        pack.XY.push_back(last);
        changed = true;
    }
    pack.Point = int32_t(pack.XY.size());
    return changed;
}

// The member bodies live in this file, so a further kind of list needs its own instantiation here.
template class CurvePointEdit<CurvePack>;
template class CurvePointEdit<TrackCurvePack>;
