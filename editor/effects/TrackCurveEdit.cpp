// The track curve's view and point editing.
#include "editor/effects/TrackCurveEdit.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
int32_t RoundHalfAway(double v) { return int32_t(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

}  // namespace

// The scale is set before InitView, which derives both rectangles from it.
void TrackCurveEdit::Load() {
    Idle();
    mScale = 1;
    InitView();
}

// Fills the two descriptions of the view, which must stay in step: mMoviePos in pixels and
// mViewPos in track units. At scale 1 on a canvas of 506 by 256, x is 125.5 rounded to 126, and
// the view runs from -125.5 to 380.5.
void TrackCurveEdit::InitView() {
    const int32_t w = int32_t(std::trunc(255.0 * double(mScale)));
    const int32_t h = int32_t(std::trunc(1.0 * double(mScale)));
    mMoviePos.x = RoundHalfAway(double(pw - w) / 2.0);
    mMoviePos.y = RoundHalfAway(double(ph - h) / 2.0);
    mMoviePos.w = w;
    mMoviePos.h = h;
    const double nw = std::trunc(double(pw) / double(mScale)), nh = std::trunc(double(ph) / double(mScale));
    mViewPos.x1 = float((255.0 - nw) / 2.0);
    mViewPos.y1 = float((1.0 - nh) / 2.0);
    mViewPos.x2 = float(nw + double(mViewPos.x1));
    mViewPos.y2 = float(nh + double(mViewPos.y1));
}

void TrackCurveEdit::DoZoom(int32_t kind) {
    const float step = kind == 0 ? kScaleStep : -kScaleStep;
    // At either limit the scale stays and the rectangles are merely worked out again. Steps of
    // 0.25 are exact in a float, so zooming in and out comes back to exactly 1.
    const float s = std::clamp(mScale + step, kMinScale, kMaxScale);
    mScale = s;
    const double nw = std::trunc(double(pw) / double(s)), nh = std::trunc(double(ph) / double(s));
    const double cx = (double(mViewPos.x1) + double(mViewPos.x2)) / 2.0;
    const double cy = (double(mViewPos.y1) + double(mViewPos.y2)) / 2.0;
    mViewPos.x1 = float(cx - nw / 2.0);
    mViewPos.y1 = float(cy - nh / 2.0);
    mViewPos.x2 = float(nw + double(mViewPos.x1));
    mViewPos.y2 = float(nh + double(mViewPos.y1));
    // The pixel of the plane's origin follows from the new view, so this must come after mViewPos
    // is set.
    mMoviePos.x = int32_t(std::trunc(-double(mViewPos.x1) * double(s)));
    mMoviePos.y = int32_t(std::trunc(-double(mViewPos.y1) * double(s)));
    mMoviePos.w = int32_t(std::trunc(255.0 * double(s)));
    mMoviePos.h = int32_t(std::trunc(double(s)));
}

bool TrackCurveEdit::DoFlip(int32_t kind) {
    const int32_t n = Count();
    if (n <= 2) return false;
    for (int32_t i = 0; i < n; ++i) {
        Local::FLOATPOINT& p = Curve->XY[size_t(i)];
        if (kind == 0)
            p.x = 255 - p.x;
        else
            p.y = -p.y;
    }
    return true;
}

float TrackCurveEdit::MapX(int32_t x) const { return float(double(mViewPos.x1) + double(x) / double(mScale)); }

float TrackCurveEdit::MapY(int32_t y) const { return float(double(mViewPos.y1) + double(y) / double(mScale)); }

// Points are tried before the line, so a press where both are in reach takes the point instead of
// adding one.
void TrackCurveEdit::PickObjectFromPoint(float x, float y) {
    if (PickPoint(x, y)) return;
    EditPT = 0;
    // Only a scale below 1 widens the reach: the tolerance is 5 units at scale 1 or 2, and 20
    // units at 0.25.
    const float d = mScale > 1 ? 1.0f : mScale;
    const float tolerance = 5.0f / d;
    if (Check && Check(x, y, tolerance)) {
        CursorShown = kCursorCross;
        MouseID = 1;
    } else {
        CursorShown = kCursorHand;
        MouseID = 2;
    }
}

void TrackCurveEdit::StartDrag() {
    CurvePointEdit::StartDrag();
    // Set after the shared start, so this choice of cursor is the one that stands.
    CursorShown = EditPT == 0 ? kCursorHandDrag : kCursorHidden;
}

bool TrackCurveEdit::AddPoint() {
    const int32_t n = Count();
    // Fewer than two points have no stretch to split, and the clamp below needs n - 2 to be at
    // least 0.
    if (n >= kMaxPoints || n < 2) return false;
    int32_t g = Catch ? Catch(DownX, DownY) : 0;
    // The engine's answer comes from the track it holds; it is kept inside this track's stretches.
    g = std::clamp(g, 0, n - 2);
    // The vector is cut to the live points first, so leftovers behind them cannot end up inside
    // the track. The new point goes in after point g, at most just before the last one, so both
    // end points keep their places.
    Curve->XY.resize(size_t(n));
    Curve->XY.insert(Curve->XY.begin() + g + 1, Local::FLOATPOINT{DownX, DownY});
    Curve->Point = n + 1;
    return true;
}

bool TrackCurveEdit::MouseDrag(int32_t x, int32_t y) {
    if (MouseID != 2 || !DragStart) return false;
    const float px = MapX(x), py = MapY(y);
    const float dx = px - DownX, dy = py - DownY;
    if (EditPT >= 1) {
        // EditPT counts from 1 and may be out of date if the track has become shorter since the
        // press.
        if (EditPT > Count()) return false;
        if (dx == 0 && dy == 0) return false;
        Local::FLOATPOINT& p = Curve->XY[size_t(EditPT - 1)];
        p.x += dx;
        p.y += dy;
        // The next step measures from the point, not from the pointer. If the drag began at 12
        // with the point at 10, a pointer at 15 moves it to 13, and the next event there brings it
        // to 15.
        DownX = p.x;
        DownY = p.y;
        return true;
    }
    mMoviePos.x = int32_t(std::trunc(float(mMoviePos.x) + dx * mScale));
    mMoviePos.y = int32_t(std::trunc(float(mMoviePos.y) + dy * mScale));
    mViewPos.x1 -= dx;
    mViewPos.x2 -= dx;
    mViewPos.y1 -= dy;
    mViewPos.y2 -= dy;
    // The view has just moved by -dx, so the pixel under the pointer now maps to px - dx; the
    // grabbed spot stays under the pointer.
    DownX = px - dx;
    DownY = py - dy;
    return true;
}

bool TrackCurveEdit::MouseUp(int32_t, int32_t) {
    if (MouseID != 2) return false;
    DragStart = false;
    // A pan changes no track data, so there is nothing to store.
    if (EditPT < 1) return false;
    // Picking 100 units outside the view's corner drops the hover state of the released point.
    // EditPT is cleared afterwards in case a point lies even there.
    PickObjectFromPoint(mViewPos.x1 - 100, mViewPos.y1 - 100);
    EditPT = 0;
    return true;
}

bool TrackCurveEdit::MouseWheel(int32_t deltaY) {
    if (deltaY > 0)
        DoZoom(0);
    else if (deltaY < 0)
        DoZoom(1);
    else
        return false;
    return true;
}

bool TrackCurveEdit::Repair(TrackCurvePack& track) {
    return RepairPoints(track, [](TrackCurvePack& t) { t.Reset(); });
}
