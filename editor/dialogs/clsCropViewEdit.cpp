// Editing the crop zone: the aspect presets and the refit to them, the handle drags with and without
// a fixed ratio, moving the whole zone with the mouse or by steps, and panning the view.
#include "editor/dialogs/clsCropView.h"

#include <cmath>

namespace {

// Width / height of presets 1 to 6 in landscape.
constexpr float kPresetRatio[7] = {0, 1.0f, 1.5f, 4.0f / 3.0f, 1.25f, 16.0f / 9.0f, 1.6f};

bool Usable(double ratio) { return std::isfinite(ratio) && ratio > 0; }

}  // namespace

// True means a preset is chosen, not that AspectRatio changed: an unusable movie size also ends in
// true. False means the free form, for which AspectRatio keeps its old value.
bool clsCropView::GetAspectRatio(int32_t movieWidth, int32_t movieHeight) {
    const int32_t preset = Crop.Aspect;
    if (preset < 1) return false;
    // Presets above 6 take the movie's own shape. The division is done in doubles, so a height of
    // 0 yields infinity or NaN, which Usable turns away, and not an integer trap.
    double ratio = preset <= 6 ? double(kPresetRatio[preset]) : double(movieWidth) / double(movieHeight);
    // A movie without a size gives no ratio: the last one stays.
    if (!Usable(ratio)) return true;
    AspectRatio = float(ratio);
    // Scape 1 stands the shape upright by inverting it, the movie's own ratio included: preset 5
    // goes from 1.778 to 0.5625.
    if (Crop.Scape == 1) AspectRatio = float(1.0 / double(AspectRatio));
    return true;
}

// Brings the zone to AspectRatio about its own centre and returns whether the zone was rewritten.
// The first try keeps the side that is too long and grows the other: a 100 x 100 zone at ratio 2
// becomes 200 x 100.
bool clsCropView::Refit(bool allowOutside) {
    if (Crop.Aspect < 1 || !Usable(AspectRatio)) return false;
    Local::EDITRECT& z = Crop.Zone;
    const float w = z.x2 - z.x1, h = z.y2 - z.y1;
    const double r = AspectRatio;
    // A zone without height is as wide as can be: it keeps its width.
    bool tooWide;
    if (h > 0) {
        const double c = double(w) / h;
        if (c == r) return false;
        tooWide = c > r;
    } else {
        // With neither height nor width there is no side to derive the other from.
        if (w <= 0) return false;
        tooWide = true;
    }
    float nw = tooWide ? w : float(h * r);
    float nh = tooWide ? float(w / r) : h;
    const float cx = z.x1 + w / 2, cy = z.y1 + h / 2;
    float left = cx - nw / 2, top = cy - nh / 2;
    // If the grown zone would leave the picture, the roles swap and the long side shrinks: the 100
    // x 100 zone at ratio 2 becomes 100 x 50. For a zone with both sides positive this lies within
    // the old one, so it stays inside wherever the old one did.
    if (!allowOutside && (left < 0 || top < 0 || left + nw > ShowSize.x || top + nh > ShowSize.y)) {
        nw = tooWide ? float(h * r) : w;
        nh = tooWide ? h : float(w / r);
        left = cx - nw / 2;
        top = cy - nh / 2;
    }
    z = {left, top, left + nw, top + nh};
    return true;
}

// PickMode has to be set before this call, since it decides whether the corners are kept. DownX
// and DownY are stored in any case because Pan measures from them too.
void clsCropView::Press(float x, float y) {
    DownX = x;
    DownY = y;
    if (PickMode >= 1 && PickMode <= 9) {
        mx1 = Crop.Zone.x1;
        my1 = Crop.Zone.y1;
        mx2 = Crop.Zone.x2;
        my2 = Crop.Zone.y2;
    }
}

// Handles run anticlockwise from the top left: 1 corner, 2 left edge, 3 corner, 4 bottom edge, 5
// corner, 6 right edge, 7 corner, 8 top edge. The dragged corner is set from the pointer's
// absolute place and the opposite one comes from the mx/my values Press stored, so a drag has to
// begin with Press.
bool clsCropView::DragHandle(float mouseX, float mouseY, bool allowOutside) {
    if (PickMode < 1 || PickMode > 8) return false;
    const int32_t n = PickMode - 1;
    float x = PictureX(mouseX), y = PictureY(mouseY);
    if (!allowOutside) {
        if (x < 0) x = 0;
        if (y < 0) y = 0;
        if (x > ShowSize.x) x = ShowSize.x;
        if (y > ShowSize.y) y = ShowSize.y;
    }
    const double r = AspectRatio;
    if (Crop.Aspect < 1 || !Usable(r)) {
        // Free: a middle handle moves its one edge.
        if (n == 1) y = my1;
        if (n == 3) x = mx1;
        if (n == 5) y = my2;
        if (n == 7) x = mx2;
    } else if (n <= 1) {
        // The corner opposite the handle stays put. In each pair the middle handle's axis leads:
        // here x, for the left edge, and the pointer's own y is ignored. When y is clipped, x is
        // worked out again so the ratio holds: ratio 2, fixed corner (400, 100) and x = 100 give y
        // = -50, clipped to 0, and x becomes 200. The clip of x then only catches rounding.
        y = float(my2 - (mx2 - double(x)) / r);
        if (!allowOutside && y < 0) y = 0;
        x = float(mx2 - (my2 - double(y)) * r);
        if (!allowOutside && x < 0) x = 0;
    } else if (n <= 3) {
        // Here y leads, because the middle handle of this pair is the bottom edge; the width
        // follows from the height.
        x = float(mx2 - (double(y) - my1) * r);
        if (!allowOutside && x < 0) x = 0;
        y = float(my1 + (mx2 - double(x)) / r);
        if (!allowOutside && y > ShowSize.y) y = ShowSize.y;
    } else if (n <= 5) {
        y = float(my1 + (double(x) - mx1) / r);
        if (!allowOutside && y > ShowSize.y) y = ShowSize.y;
        x = float(mx1 + (double(y) - my1) * r);
        if (!allowOutside && x > ShowSize.x) x = ShowSize.x;
    } else {
        x = float(mx1 + (my2 - double(y)) * r);
        if (!allowOutside && x > ShowSize.x) x = ShowSize.x;
        y = float(my2 - (double(x) - mx1) / r);
        if (!allowOutside && y < 0) y = 0;
    }
    // The zone never turns inside out: such a step is dropped.
    if (n <= 1) {
        // Equal edges are refused as well, so width and height stay above zero, and the negated
        // form also drops a NaN. Zone and stored corners then keep the last accepted step.
        if (!(x < mx2 && y < my2)) return false;
        mx1 = x, my1 = y;
    } else if (n <= 3) {
        if (!(x < mx2 && y > my1)) return false;
        mx1 = x, my2 = y;
    } else if (n <= 5) {
        if (!(x > mx1 && y > my1)) return false;
        mx2 = x, my2 = y;
    } else {
        if (!(x > mx1 && y < my2)) return false;
        mx2 = x, my1 = y;
    }
    Crop.Zone = {mx1, my1, mx2, my2};
    return true;
}

// Moves only x1 and y1; the caller must rebuild x2 and y2 from the same w and h. The right and
// bottom tests come last and win for a zone larger than the picture: 120 wide in a picture of 100
// ends at x1 = -20.
void clsCropView::ClampZoneInside(float w, float h) {
    Local::EDITRECT& z = Crop.Zone;
    if (z.x1 < 0) z.x1 = 0;
    if (z.y1 < 0) z.y1 = 0;
    if (z.x1 + w > ShowSize.x) z.x1 = ShowSize.x - w;
    if (z.y1 + h > ShowSize.y) z.y1 = ShowSize.y - h;
}

bool clsCropView::MoveZone(float x, float y, bool allowOutside) {
    if (PickMode != 9) return false;
    Local::EDITRECT& z = Crop.Zone;
    const float w = z.x2 - z.x1, h = z.y2 - z.y1;
    // The pointer's travel is in view pixels, so it is divided by the scale: 30 pixels at scale 2
    // move the zone by 15. w and h are taken beforehand, since x1 and y1 change here.
    z.x1 += float((double(x) - DownX) / ViewScale);
    z.y1 += float((double(y) - DownY) / ViewScale);
    if (!allowOutside) ClampZoneInside(w, h);
    z.x2 = z.x1 + w;
    z.y2 = z.y1 + h;
    // The start point moves on with each call, so the next one adds only the new travel, even when
    // the clamp held the zone back.
    DownX = x;
    DownY = y;
    return true;
}

// Hands on the travel since the last call in view pixels, undivided by ViewScale, unlike MoveZone.
void clsCropView::Pan(float x, float y) {
    MoveView(x - DownX, y - DownY);
    DownX = x;
    DownY = y;
}

// Works in picture units and needs neither PickMode nor a preceding Press.
void clsCropView::Step(float dx, float dy, bool allowOutside) {
    Local::EDITRECT& z = Crop.Zone;
    const float w = z.x2 - z.x1, h = z.y2 - z.y1;
    z.x1 += dx;
    z.y1 += dy;
    if (!allowOutside) ClampZoneInside(w, h);
    z.x2 = z.x1 + w;
    z.y2 = z.y1 + h;
}
