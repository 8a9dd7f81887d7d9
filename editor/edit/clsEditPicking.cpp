// What lies under the pointer: the edit window of a main-window point, the dot or line under the
// pointer in an edit view (the hover pick, which also selects the partner in the other frame,
// blinks, sets the cursor and captures the mouse), and the handles of the selection's box.
#include "editor/edit/clsEdit.h"

#include "editor/bindings/DeclaresCurve.h"
#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIScroll.h"

#include <cmath>

namespace {

// Finds what the pointer touches and prepares the next press for it. PickObjectFromPoint tries a
// dot first and then, if lines are shown, a line; a hit fills EditObjectNo and the totals, marks
// the same items in the other frame and captures the mouse, and with the edit tool sets MouseID to
// MOUSE_GRAB. When the pointer leaves, mLastResult triggers the undoing of that state once.
// CheckInPickBox does the same job for a shown selection and leaves its answer in PickMode, which
// the press and drag code read.
constexpr int32_t kEditTool = 8, kAddTool = 9, kDeleteTool = 10;
constexpr int32_t kFirstEditCanvas = 75;

void RefreshCanvas(int32_t j) {
    if (Local::PSF[size_t(j)]) Local::PSF[size_t(j)]->Refresh();
}

}  // namespace

// Returns 0 outside both windows, otherwise the window's index plus one. The borders don't count:
// with x 10 and width 100, only 11 to 109 lie inside.
int32_t clsEdit::CheckInEditWin(int32_t x, int32_t y) const {
    for (int32_t w = 0; w <= 1; ++w) {
        const Local::RECTWH& r = EFWin[size_t(w)];
        if (r.x < x && x < r.x + r.w && r.y < y && y < r.y + r.h) return w + 1;
    }
    return 0;
}

// Does nothing if the dot is already in view. The caller must have checked that the other frame
// exists, since it is used here without a test.
void clsEdit::BringIntoView(int32_t other, int32_t dot) {
    float sx = 0, sy = 0;
    if (!Local::EF[size_t(other)]->EnsureDotVisible(dot, sx, sy)) return;
    const Local::QuietChange quiet;
    UIScroll* h = Local::scrH[size_t(other)].get();
    UIScroll* v = Local::scrV[size_t(other)].get();
    if (h && h->Visible) h->Value(Common::TruncTo32(double(sx) - h->TagValue));
    if (v && v->Visible) v->Value(Common::TruncTo32(double(sy) - v->TagValue));
    ShowEditFrame(other, false);
}

// Returns true only for a dot. A touched line also gives false and shows itself through
// EditLineTotal and MouseID.
bool clsEdit::PickObjectFromPoint(int32_t i, float x, float y) {
    mEditIndex = i;
    clsFrame& F = Edit::Frame(i);
    const int32_t o = 1 - i;
    const clsProfile& profile = Edit::Need(Local::PROF, "settings");
    UICanvas* p = P.get();
    // Stays -1 for a point off the canvas. ReleaseGrab relies on this when it passes -9999 to let
    // go of the pick.
    int32_t d = -1;
    if (p && !(x < p->ScaleLeft || y < p->ScaleTop || x > p->ScaleLeft + p->ScaleWidth ||
               y > p->ScaleTop + p->ScaleHeight))
        d = F.PickObjectFromPoint(x, y);
    // Placeholders can be picked with the add tool only, because that is the tool that places
    // them.
    if (F.IsDumyDot(d) && NowDoID != kAddTool) d = -1;

    if (d >= 0) {
        Common::SetCaptureTo(kFirstEditCanvas + i);
        mLastShowDots = Local::ShowDots;
        // The add tool treats the two kinds of dot differently. A placed dot becomes a grab, so a
        // press drags it or extends a line chain; a placeholder keeps MOUSE_TOOL, so the press
        // reaches MouseDownTool, which places it.
        if (NowDoID == kAddTool && !F.IsDumyDot(d)) {
            SetMousePointer(profile.DotMode() ? 6 : 7, i);
            MouseID = MOUSE_GRAB;
        } else if (NowDoID == kAddTool) {
            if (profile.SyncSource() && HasFrame(o)) BringIntoView(o, d);
            SetMousePointer(profile.DotMode() ? 0 : 7, i);
            MouseID = MOUSE_TOOL;
        } else if (NowDoID == kEditTool) {
            SetMousePointer(9, i);
            MouseID = MOUSE_GRAB;
        }
        EditLineTotal = 0;
        Local::EditObjectTotal = 1;
        EditObjectNo.assign(1, d);
        F.DotSelect(d);
        F.DotRefresh();
        if (!HasFrame(o)) {
            // With a single frame and a chain under way, the free end of the rubber line snaps to
            // the picked dot.
            if (F.LineAddStart) {
                F.DotPos(d, mx2, my2);
                DrawCurrentLine(false);
            }
        } else {
            clsFrame& O = *Local::EF[size_t(o)];
            O.DotSelect(d);
            float sx = 0, sy = 0;
            // BringIntoView redraws the other view itself through ShowEditFrame, so the plain
            // refresh is needed only when no scrolling takes place.
            if (profile.SyncSource() && O.EnsureDotVisible(d, sx, sy)) {
                BringIntoView(o, d);
            } else {
                O.DotRefresh();
                RefreshCanvas(o);
            }
            Edit::Host().StartFlashTimer();
        }
        if (p) p->Refresh();
        mLastResult = true;
        return true;
    }

    // The pointer is on no dot now, but one object was still picked. The pick is dropped here
    // before the lines are tried, and mLastResult keeps the clean-up from running on every further
    // move.
    if (Local::EditObjectTotal == 1) {
        Common::ReleaseCapture();
        Edit::Host().StopFlashTimer();
        if (mLastResult) {
            // Puts back the setting saved when the dot was picked.
            Local::ShowDots = mLastShowDots;
            F.DotSelect(-1);
            F.DotRefresh();
            if (p) p->Refresh();
            if (HasFrame(o)) {
                Local::EF[size_t(o)]->DotSelect(-1);
                Local::EF[size_t(o)]->DotRefresh();
                RefreshCanvas(o);
            }
            mLastResult = false;
            if (NowDoID == kAddTool) {
                SetMousePointer(profile.DotMode() ? 0 : 7, i);
                MouseID = MOUSE_TOOL;
                if (profile.LineMode() && SelectStart) {
                    // The rubber line shrinks back to its start until the line mode part below
                    // draws it to the pointer.
                    mx2 = mx1;
                    my2 = my1;
                }
            } else if (NowDoID == kEditTool) {
                SetMousePointer(8, i);
                MouseID = MOUSE_PICK;
            }
        }
        EditLineTotal = 0;
        Local::EditObjectTotal = 0;
    }
    if (!Local::ShowLines) return false;

    bool connected = false;
    bool drewLine = false;
    if (NowDoID == kAddTool) {
        float lx = 0, ly = 0;
        if (profile.LineMode() && F.LineLastDotPos(lx, ly)) {
            mx2 = x;
            my2 = y;
            DrawCurrentLine(true);
            if (p) p->Refresh();
            drewLine = true;
        }
    } else if (NowDoID == kEditTool) {
        // Set for the edit tool alone; LineTouchCheck gets false from the add and delete tools.
        // Other tools leave here without looking for lines.
        connected = true;
    } else if (NowDoID != kDeleteTool) {
        return false;
    }

    if (F.LineTouchCheck(x, y, EditLineNo, EditObjectNo, connected)) {
        Common::SetCaptureTo(kFirstEditCanvas + i);
        EditLineTotal = int32_t(EditLineNo.size());
        Local::EditObjectTotal = int32_t(EditObjectNo.size());
        F.DotRefresh();
        // The rubber line was drawn before DotRefresh, so it is drawn once more on top of the
        // refreshed frame.
        if (drewLine) DrawCurrentLine(false);
        if (p) p->Refresh();
        if (HasFrame(o)) {
            clsFrame& O = *Local::EF[size_t(o)];
            O.LineSelect(EditLineNo, EditObjectNo);
            O.ShowRefresh();
            RefreshCanvas(o);
        }
        if (NowDoID == kEditTool) {
            SetMousePointer(9, i);
            MouseID = MOUSE_GRAB;
        }
        mLastResult = true;
        return false;
    }
    // Reached when neither a dot nor a line is touched. Only the first such move after a hit
    // clears the pick in both frames, as the flag is reset at the end.
    if (mLastResult) {
        Common::ReleaseCapture();
        EditLineTotal = 0;
        Local::EditObjectTotal = 0;
        F.DotSelect(-1);
        F.ShowRefresh();
        if (drewLine) DrawCurrentLine(false);
        if (p) p->Refresh();
        if (NowDoID == kEditTool) {
            SetMousePointer(8, i);
            MouseID = MOUSE_PICK;
        }
        if (HasFrame(o)) {
            Local::EF[size_t(o)]->DotSelect(-1);
            Local::EF[size_t(o)]->ShowRefresh();
            RefreshCanvas(o);
        }
        mLastResult = false;
    }
    return false;
}

void clsEdit::CheckInPickBox(int32_t i, float x, float y) {
    const float scale = Edit::Frame(i).ViewScale();
    // Half the width of a handle's catch area, in picture units. Dividing by the view scale keeps
    // it the same size on the screen: 2 units at scale 2, 8 at scale 0.5. A scale of 0 or less
    // counts as 1.
    const float t = float(4.0 / double(scale > 0 ? scale : 1.0f));
    // The old mode tells whether the cursor has to be reset; without it the cursor would be set on
    // each move outside the box.
    const int32_t old = PickMode;
    PickMode = PICK_NONE;
    if (!PickBoxVisible) {
        if (old != PICK_NONE) SetMousePointer(8, i);
        return;
    }
    // Handles are tested before the modifier keys and the inside, so they win over both. Where
    // catch areas overlap in a small box, the lowest index is taken.
    for (int32_t k = 0; k < 8; ++k) {
        const Local::FLOATPOINT h = BlockPickPoint[size_t(k)][PICKPOINT_SHOWN];
        if (!(h.x - t < x && x < h.x + t && h.y - t < y && y < h.y + t)) continue;
        PickMode = k + 1;
        const bool corner = k % 2 == 0;
        const bool diagonal = k == 0 || k == 4;   // handles 0 and 4
        const bool across = k == 1 || k == 5;     // the middles of the top and bottom edges
        switch (PickFunc) {
        case Local::TransformScale:
            SetMousePointer(corner ? (diagonal ? 33 : 34) : (across ? 32 : 31), i);
            break;
        case Local::TransformRotate:
            SetMousePointer(30, i);
            break;
        case Local::TransformSkew:
            // Edge handles swap cursors 31 and 32 compared with scaling, because skewing drags an
            // edge along itself and not across.
            SetMousePointer(corner ? 11 : (across ? 31 : 32), i);
            break;
        default:
            break;
        }
        return;
    }
    // With Shift or Alt the inside of the box isn't tested at all, so a press there starts a new
    // band in MouseDownSelection instead of moving the selection. Shift wins if both are held.
    if (Common::ShiftKey) {
        SetMousePointer(13, i);
        PickMode = PICK_ADD_REMOVE;
    } else if (Common::AltKey) {
        SetMousePointer(14, i);
        // The box test takes the four corners, which are the even handles, so it also works for a
        // box that has been turned or skewed.
        PickMode = PICK_ADD_REMOVE;
    } else if (Declares::libCheckInEditBox(BlockPickPoint[0][PICKPOINT_SHOWN], BlockPickPoint[2][PICKPOINT_SHOWN],
                                           BlockPickPoint[4][PICKPOINT_SHOWN], BlockPickPoint[6][PICKPOINT_SHOWN], x,
                                           y)) {
        PickMode = PICK_INSIDE;
        SetMousePointer(28, i);
    } else if (old != PICK_NONE) {
        SetMousePointer(8, i);
    }
}
