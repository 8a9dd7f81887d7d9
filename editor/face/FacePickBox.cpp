// The face pick box's hit test and gestures.
#include "editor/face/FacePickBox.h"
#include "editor/ui/UITrunc.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Face {

namespace {

// Truncation toward zero, kept within the range of the result.
int32_t Trunc(double v) { return UI::Trunc32(v); }

}  // namespace

Local::RECTWH Rect(int32_t x, int32_t y, int32_t w, int32_t h) {
    Local::RECTWH r;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    return r;
}

// A zero model width gives scale 0, which ToModel and GrowToMinimum take as nothing to convert, so
// neither divides by it.
float FacePickBox::Scale(int32_t handWidth, int32_t modelWidth) {
    if (modelWidth == 0) return 0.0f;
    return float(double(handWidth) / double(modelWidth));
}

// The origin is added before truncation, while sizes are scaled and truncated by themselves. With
// HandZone.x 20 and s 0.5, model x 100 shows at 20 + 50 = 70, and ToModel turns 70 back into (70 -
// 20) / 0.5 = 100. At other scales a round trip can lose a pixel.
Local::RECTWH FacePickBox::ToCanvas(const Local::RECTWH& m, float s) const {
    const double k = double(s);
    return Rect(Trunc(double(HandZone.x) + double(m.x) * k), Trunc(double(HandZone.y) + double(m.y) * k),
                Trunc(double(m.w) * k), Trunc(double(m.h) * k));
}

Local::RECTWH FacePickBox::ToModel(float s) const {
    if (s == 0.0f) return Local::RECTWH{};
    const double k = double(s);
    return Rect(Trunc(double(EditZone.x - HandZone.x) / k), Trunc(double(EditZone.y - HandZone.y) / k),
                Trunc(double(EditZone.w) / k), Trunc(double(EditZone.h) / k));
}

void FacePickBox::GrowToMinimum(float s, int32_t minimum) {
    if (s <= 0.0f) return;
    const int32_t side = Trunc(double(minimum) * double(s));
    // The test uses the size before truncation. With minimum 32 and s 0.5 the side is 16: a width
    // of 10 stands for 20 model pixels and becomes 16, while a width of 16 stays.
    if (double(EditZone.w) / double(s) < double(minimum)) EditZone.w = side;
    if (double(EditZone.h) / double(s) < double(minimum)) EditZone.h = side;
}

// Must run again after EditZone changes, because the hit test reads these points and not EditZone.
void FacePickBox::InitBlockPickPoint() {
    const int32_t left = EditZone.x, top = EditZone.y;
    const int32_t right = left + EditZone.w, bottom = top + EditZone.h;
    const int32_t xmid = Trunc((double(left) + double(right)) / 2.0);
    const int32_t ymid = Trunc((double(top) + double(bottom)) / 2.0);
    const Local::POINTAPI points[8] = {{left, top},     {left, ymid},  {left, bottom}, {xmid, bottom},
                                       {right, bottom}, {right, ymid}, {right, top},   {xmid, top}};
    // The order is a contract: CheckInPickBox takes points 0 and 4 as opposite corners, and
    // DragHandle reads PickMode as the index plus one.
    for (size_t i = 0; i < 8; ++i) BlockPickPoint[i] = points[i];
}

// Handles are tried first, then the inside of the box, then the faces, so a face lying under the
// box cannot be picked there. The PickMode left here decides what the next Press and Drag do.
int32_t FacePickBox::CheckInPickBox(int32_t x, int32_t y) {
    PickMode = 0;
    for (int32_t i = 0; i < 8; ++i) {
        const Local::POINTAPI& p = BlockPickPoint[size_t(i)];
        // The comparison is strict: 7 pixels off a handle still hits, 8 does not. On a small box,
        // where handles overlap, the lowest index wins.
        if (std::abs(x - p.x) < kHandleTolerance && std::abs(y - p.y) < kHandleTolerance) {
            // Handle i gives mode i + 1 and cursor 19 + i, so the bottom right corner, i = 4,
            // gives mode 5 and cursor 23.
            PickMode = i + 1;
            return 19 + i;
        }
    }
    if (BlockPickPoint[0].x <= x && x <= BlockPickPoint[4].x && BlockPickPoint[0].y <= y && y <= BlockPickPoint[4].y) {
        PickMode = 9;
        return 28;
    }
    if (mRules.PickFaces && FaceTotal > 1) {
        for (int32_t k = 0; k < FaceTotal && size_t(k) < FaceRect.size(); ++k) {
            const Local::RECTWH& r = FaceRect[size_t(k)];
            // Edges do not count here, unlike for the box above. Where faces overlap, the first in
            // the list is taken.
            if (r.x < x && x < r.x + r.w && r.y < y && y < r.y + r.h) {
                // Modes from 10 up carry the face's index, which Press gets back by subtracting
                // 10.
                PickMode = 10 + k;
                return 10;
            }
        }
    }
    return kStandardCursor;
}

// Acts on the PickMode of the last hit test, so CheckInPickBox has to run at the press position
// first.
void FacePickBox::Press(int32_t x, int32_t y, bool contextual) {
    // Only marks the gesture inert when the rules say contextual drags do nothing; Drag and
    // Release then answer false even though PickMode may still name a handle.
    mContextGesture = contextual && !mRules.ContextGestureActs;
    if (contextual) {
        if (mRules.ContextClears) PickMode = 0;
        return;
    }
    if (PickMode >= 1 && PickMode <= 9) {
        DownX = x;
        DownY = y;
        // The corners at the press are the base for DragHandle, which moves two of them and keeps
        // the opposite corner as anchor.
        mx1 = EditZone.x;
        my1 = EditZone.y;
        mx2 = EditZone.x + EditZone.w;
        my2 = EditZone.y + EditZone.h;
    } else if (PickMode >= 10 && mRules.PickFaces) {
        const size_t k = size_t(PickMode - 10);
        if (k < FaceRect.size()) EditZone = FaceRect[k], PickedFace = int32_t(k);
    }
}

bool FacePickBox::Drag(int32_t x, int32_t y) {
    if (mContextGesture) return false;
    if (PickMode >= 1 && PickMode <= 9) {
        const Local::RECTWH was = EditZone;
        if (PickMode == 9)
            DragMove(x, y);
        else
            DragHandle(x, y);
        // A drag that leaves the box as it was, such as one held by the clamp, keeps the picked
        // face.
        if (EditZone.x != was.x || EditZone.y != was.y || EditZone.w != was.w || EditZone.h != was.h) PickedFace = -1;
        return true;
    }
    return mRules.RefreshOnOtherDrag;
}

bool FacePickBox::Release(bool contextual) {
    // The mark is read before it is cleared, so it covers this release but not the next gesture.
    const bool inert = mContextGesture;
    mContextGesture = false;
    if (contextual || inert) return false;
    if (mRules.ReleaseAnyMode) return PickMode > 0;
    return PickMode >= 1 && PickMode <= 9;
}

// Each handle pair follows one pointer axis and derives the other from it, which keeps the box
// square about the fixed corner.
void FacePickBox::DragHandle(int32_t x, int32_t y) {
    const int32_t L = HandZone.x, T = HandZone.y, R = L + HandZone.w, B = T + HandZone.h;
    if (x < L) x = L;
    if (y < T) y = T;
    if (x > R) x = R;
    if (y > B) y = B;
    switch (PickMode) {
    case 1:
    case 2: {
        // The left handles follow x. With the box from 100 to 200 on both axes and x = 120, the
        // width is 80, so the top becomes 200 - 80 = 120.
        const int32_t t = my2 - (mx2 - x);
        const int32_t top = t >= T ? t : T;
        // When the top was stopped at the zone's edge, x is worked out again from the shorter
        // height, otherwise the box would stop being square.
        x = mx2 - (my2 - top);
        y = top;
        if (x < L) x = L;
        // A drag past the anchor changes nothing, so the box keeps its last size and never turns
        // inside out.
        if (x < mx2 && y < my2) {
            mx1 = x;
            my1 = y;
        }
        break;
    }
    case 3:
    case 4: {
        // The bottom left and bottom handles follow y, with the top right corner fixed.
        const int32_t t = mx2 - (y - my1);
        const int32_t left = t >= L ? t : L;
        y = my1 + (mx2 - left);
        if (y > B) y = B;
        x = left;
        if (x < mx2 && y > my1) {
            mx1 = x;
            my2 = y;
        }
        break;
    }
    case 5:
    case 6: {
        // The bottom right and right handles follow x, with the top left corner fixed.
        const int32_t t = my1 + (x - mx1);
        const int32_t bottom = t <= B ? t : B;
        x = mx1 + (bottom - my1);
        y = bottom;
        if (x > R) x = R;
        if (x > mx1 && y > my1) {
            mx2 = x;
            my2 = y;
        }
        break;
    }
    default: {
        // Modes 7 and 8, top right and top, follow y, with the bottom left corner fixed.
        const int32_t t = mx1 + (my2 - y);
        const int32_t right = t <= R ? t : R;
        y = my2 - (right - mx1);
        if (y < T) y = T;
        x = right;
        if (x > mx1 && y < my2) {
            mx2 = x;
            my1 = y;
        }
        break;
    }
    }
    EditZone = Rect(mx1, my1, mx2 - mx1, my2 - my1);
}

void FacePickBox::DragMove(int32_t x, int32_t y) {
    // The step is taken from the last pointer position, not from the press.
    EditZone.x += x - DownX;
    EditZone.y += y - DownY;
    if (mRules.ClampMoveAlways || !AllowOutside) {
        const int32_t L = HandZone.x, T = HandZone.y, R = L + HandZone.w, B = T + HandZone.h;
        if (EditZone.x < L) EditZone.x = L;
        if (EditZone.y < T) EditZone.y = T;
        if (EditZone.x + EditZone.w > R) EditZone.x = R - EditZone.w;
        if (EditZone.y + EditZone.h > B) EditZone.y = B - EditZone.h;
    }
    // Updated even when the clamp held the box back, so the box moves again as soon as the pointer
    // turns round.
    DownX = x;
    DownY = y;
}

}  // namespace Face
