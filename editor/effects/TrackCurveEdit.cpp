// The track curve's view and point editing.
#include "editor/effects/TrackCurveEdit.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t RoundHalfAway(double v) { return int32_t(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

}  // namespace

int32_t TrackCurveEdit::Count() const {
    if (!Track) return 0;
    return std::clamp<int32_t>(Track->Point, 0, int32_t(Track->XY.size()));
}

void TrackCurveEdit::Load() {
    EditPT = 0;
    MouseID = 1;
    DragStart = false;
    mScale = 1;
    InitView();
}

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
    const float s = std::clamp(mScale + step, kMinScale, kMaxScale);
    mScale = s;
    const double nw = std::trunc(double(pw) / double(s)), nh = std::trunc(double(ph) / double(s));
    const double cx = (double(mViewPos.x1) + double(mViewPos.x2)) / 2.0;
    const double cy = (double(mViewPos.y1) + double(mViewPos.y2)) / 2.0;
    mViewPos.x1 = float(cx - nw / 2.0);
    mViewPos.y1 = float(cy - nh / 2.0);
    mViewPos.x2 = float(nw + double(mViewPos.x1));
    mViewPos.y2 = float(nh + double(mViewPos.y1));
    mMoviePos.x = int32_t(std::trunc(-double(mViewPos.x1) * double(s)));
    mMoviePos.y = int32_t(std::trunc(-double(mViewPos.y1) * double(s)));
    mMoviePos.w = int32_t(std::trunc(255.0 * double(s)));
    mMoviePos.h = int32_t(std::trunc(double(s)));
}

bool TrackCurveEdit::DoFlip(int32_t kind) {
    const int32_t n = Count();
    if (n <= 2) return false;
    for (int32_t i = 0; i < n; ++i) {
        Local::FLOATPOINT& p = Track->XY[size_t(i)];
        if (kind == 0)
            p.x = 255 - p.x;
        else
            p.y = -p.y;
    }
    return true;
}

float TrackCurveEdit::MapX(int32_t x) const { return float(double(mViewPos.x1) + double(x) / double(mScale)); }

float TrackCurveEdit::MapY(int32_t y) const { return float(double(mViewPos.y1) + double(y) / double(mScale)); }

void TrackCurveEdit::PickObjectFromPoint(float x, float y) {
    const int32_t n = Count();
    for (int32_t i = 0; i < n; ++i) {
        const double px = Track->XY[size_t(i)].x, py = Track->XY[size_t(i)].y;
        if (double(x) - kReach <= px && px <= double(x) + kReach && double(y) - kReach <= py &&
            py <= double(y) + kReach) {
            CursorShown = kCursorMove;
            MouseID = 2;
            EditPT = i + 1;
            return;
        }
    }
    EditPT = 0;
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

bool TrackCurveEdit::MouseMove(int32_t x, int32_t y) {
    PickObjectFromPoint(MapX(x), MapY(y));
    return false;
}

bool TrackCurveEdit::MouseDown(int32_t x, int32_t y, bool contextual, bool command) {
    DownX = MapX(x);
    DownY = MapY(y);
    if (MouseID == 1) return contextual ? false : AddPoint();
    if (MouseID != 2) return false;
    if (contextual || command) return DeletePoint();
    DragStart = true;
    if (EditPT == 0)
        CursorShown = kCursorHandDrag;
    else
        CursorShown = kCursorHidden;
    return false;
}

bool TrackCurveEdit::AddPoint() {
    const int32_t n = Count();
    if (n >= kMaxPoints || n < 2) return false;
    int32_t g = Catch ? Catch(DownX, DownY) : 0;
    // The engine's answer comes from the track it holds; it is kept inside this track's stretches.
    g = std::clamp(g, 0, n - 2);
    Track->XY.resize(size_t(n));
    Track->XY.insert(Track->XY.begin() + g + 1, Local::FLOATPOINT{DownX, DownY});
    Track->Point = n + 1;
    return true;
}

bool TrackCurveEdit::MouseDrag(int32_t x, int32_t y) {
    if (MouseID != 2 || !DragStart) return false;
    const float px = MapX(x), py = MapY(y);
    const float dx = px - DownX, dy = py - DownY;
    if (EditPT >= 1) {
        if (EditPT > Count()) return false;
        if (dx == 0 && dy == 0) return false;
        Local::FLOATPOINT& p = Track->XY[size_t(EditPT - 1)];
        p.x += dx;
        p.y += dy;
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
    DownX = px - dx;
    DownY = py - dy;
    return true;
}

bool TrackCurveEdit::MouseUp(int32_t, int32_t) {
    if (MouseID != 2) return false;
    DragStart = false;
    if (EditPT < 1) return false;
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

bool TrackCurveEdit::DeletePoint() {
    const int32_t n = Count();
    if (!(EditPT > 1 && EditPT < n)) return false;
    Track->XY.resize(size_t(n));
    Track->XY.erase(Track->XY.begin() + (EditPT - 1));
    Track->Point = n - 1;
    EditPT = 0;
    MouseID = 1;
    return true;
}

bool TrackCurveEdit::Repair(TrackCurvePack& track) {
    const int32_t held = std::clamp<int32_t>(track.Point, 0, int32_t(track.XY.size()));
    if (held < 2) {
        track.Reset();
        return true;
    }
    bool changed = held != track.Point || track.XY.size() != size_t(held);
    track.XY.resize(size_t(held));
    if (held > kMaxPoints) {
        const Local::FLOATPOINT last = track.XY.back();
        track.XY.resize(size_t(kMaxPoints - 1));
        track.XY.push_back(last);
        changed = true;
    }
    track.Point = int32_t(track.XY.size());
    return changed;
}
