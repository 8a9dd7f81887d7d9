// The press in an edit view: adding dots (with their partners) and lines, placing placeholders,
// deleting, zooming, grabbing for a drag, pressing the selection's box and starting a rubber band;
// and one step of a line chain.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UIRouting.h"
#include "editor/ui/UIScroll.h"

#include <cmath>

namespace {

// Turns a press into an edit action. CheckMouseDown stores the press point, canvas and contextual
// flag, then lets MouseID choose: MouseDownTool serves the tools, MouseDownSelection the shown
// box, and the grab case deletes, extends a line chain or arms a drag. The press relies on state
// the hover pick left behind, such as EditObjectNo, EditLineTotal and PickMode, and leaves DownX,
// DownY, DragStart and DragMove for the drag and release steps. Frame i is the pressed one and 1 -
// i its partner. The adding paths record their undo step before they touch either frame.
constexpr int32_t kAddTool = 9, kDeleteTool = 10, kHandTool = 11, kZoomIn = 12, kZoomOut = 13;
constexpr int32_t kDotAdd = 4, kLineAdd = 7, kSelectionClear = 14;
constexpr int32_t kOnBoth = 2;
constexpr int32_t kZoomInStep = 22, kZoomOutStep = 21;

// Carries a coordinate from a picture of size from to one of size to: 300 of 600 becomes 400 of
// 800. A from of 0 gives v back unchanged instead of dividing by zero.
float Scaled(float v, int32_t from, int32_t to) {
    return from != 0 ? float(double(v) / from * to) : v;
}

// The fraction of the new dot n along line a-b, per axis: (n - a) / (a - b), 0 where a and b meet.
float Fraction(float n, float a, float b) { return a != b ? float((double(n) - a) / (double(a) - b)) : 0.0f; }

}  // namespace

// Returns false only when AddNewDot finds the frame full; every other path reports the press as
// handled, even where nothing changed.
bool clsEdit::CheckMouseDown(int32_t i, float x, float y) {
    DownX = x;
    DownY = y;
    P = Local::PSF[size_t(i & 1)];
    Common::CheckKeyMode();
    mContextualPress = UI::IsContextualClick();
    // Each press starts with no menu pending. MouseDownSelection may set the flag, and
    // CheckMouseUp clears it and opens the menu.
    mTransformMenuAtRelease = false;
    switch (MouseID) {
    case MOUSE_TOOL:
        mEditIndex = i;
        return MouseDownTool(i, x, y);
    case MOUSE_GRAB:
        if (mContextualPress) {
            DeleteOneDot(i);
            return true;
        }
        if (NowDoID == kAddTool && Edit::Need(Local::PROF, "settings").LineMode()) {
            if (Local::EditObjectTotal < 1 || EditObjectNo.empty()) return true;
            const int32_t d = EditObjectNo[0];
            // Only the press that starts a chain records an undo step, so the lines added by its
            // later presses are undone together with it.
            if (!Edit::Frame(i).LineAddStart) Undo.Add(kLineAdd, HasFrame(1 - i) ? kOnBoth : i, false);
            bool added = false;
            // The call stands before the || so that the second frame gets its line even when the
            // first already reported one; the other way round it would be skipped.
            for (int32_t w = 0; w <= 1; ++w)
                if (HasFrame(w)) added = CheckLineAddDot(w, d) || added;
            if (added) EditChangedRecorded();  // the chain is the step recorded at its start
            return true;
        }
        // DragStart lets the drag steps act. DragMove stays false until a step really moves dots,
        // which is how the release tells a click from a drag.
        DragStart = true;
        DragMove = false;
        if (Local::EditObjectTotal == 1 && !EditObjectNo.empty()) Edit::Frame(i).DotSelect(EditObjectNo[0]);
        if (NowDoID == kHandTool && P) {
            P->SetMouseCursor(5);
            CursorShown[size_t(i & 1)] = 5;
        }
        mEditIndex = i;
        return true;
    case MOUSE_SELECTION:
        return MouseDownSelection(i, x, y);
    case MOUSE_PICK:
        mEditIndex = i;
        if (PickObjectFromPoint(i, x, y)) return true;
        if (mContextualPress) {
            for (int32_t w = 0; w <= 1; ++w)
                if (HasFrame(w)) CheckLineAddDot(w, 0);
        } else {
            DrawCurrentBoxStart(x, y);
        }
        return true;
    default:
        return true;
    }
}

bool clsEdit::MouseDownTool(int32_t i, float x, float y) {
    clsProfile& profile = Edit::Need(Local::PROF, "settings");
    if (NowDoID == kAddTool) {
        // Shift stands in for a contextual press in line mode only. Outside line mode a contextual
        // press is swallowed here, so it never adds a dot.
        if (mContextualPress || (profile.LineMode() && Common::ShiftKey)) {
            if (profile.LineMode())
                for (int32_t w = 0; w <= 1; ++w)
                    if (HasFrame(w)) CheckLineAddDot(w, 0);
            return true;
        }
        if (Local::EditObjectTotal == 1 && !EditObjectNo.empty()) {
            const int32_t d = EditObjectNo[0];
            // The picked dot is already placed, so no second dot is added on top of it.
            if (!Edit::Frame(i).IsDumyDot(d)) {
                RefreshDotChange(-1, false);
                return true;
            }
            // A placeholder is placed at the press.
            const bool dotMode = profile.DotMode();
            // Dot mode is forced on while the placeholder is placed in both frames, then the
            // user's setting is put back. A return added between the two would leave the setting
            // changed.
            profile.DotMode(true);
            Undo.Add(kDotAdd, kOnBoth, false);
            Edit::Frame(i).DotSet(d, x, y, Local::Paired);
            CheckLineAddDot(i, d);
            if (HasFrame(1 - i)) {
                Local::EF[size_t(1 - i)]->DotSetStatus(d, Local::Paired);
                CheckLineAddDot(1 - i, d);
                if (profile.AddDotJump()) JumpToPartner(1 - i, d);
            }
            profile.DotMode(dotMode);
            RefreshDotChange(-1, false);
            return true;
        }
        return AddNewDot(i, x, y);
    }
    if (NowDoID == kDeleteTool) {
        // Exactly one picked line is deleted as a line; with none or several picked, the press
        // goes to the dot deletion.
        if (EditLineTotal == 1)
            DeleteOneLine(i);
        else
            DeleteOneDot(i);
        return true;
    }
    if (NowDoID == kZoomIn || NowDoID == kZoomOut) {
        const int32_t step = NowDoID == kZoomIn ? kZoomInStep : kZoomOutStep;
        const clsFrame& f = Edit::Frame(i);
        const int32_t w = f.FrameWidth(), h = f.FrameHeight();
        ZoomView(i, step, x, y);
        // The other views zoom about the matching point of their own picture, so x and y are
        // rescaled to each picture's size first.
        if (profile.SyncSource() && HasFrame(1 - i)) {
            const clsFrame& g = *Local::EF[size_t(1 - i)];
            ZoomView(1 - i, step, Scaled(x, w, g.FrameWidth()), Scaled(y, h, g.FrameHeight()));
        }
        const clsMovie& movie = Edit::Movie();
        if (profile.SyncPreview() && movie.Width() > 0)
            ZoomView(2, step, Scaled(x, w, movie.Width()), Scaled(y, h, movie.Height()));
    }
    return true;
}

bool clsEdit::AddNewDot(int32_t i, float x, float y) {
    const clsProfile& profile = Edit::Need(Local::PROF, "settings");
    // The count before the add is also the index of the new dot, which is why n is passed to
    // CheckLineAddDot afterwards.
    const int32_t n = Edit::Frame(i).DotCount();
    if (n >= Local::kMaxDots) return false;
    const bool onLine = EditLineTotal == 1 && !EditLineNo.empty();
    const int32_t line = onLine ? EditLineNo[0] : -1;
    if (!HasFrame(1 - i)) {
        Undo.Add(kDotAdd, i, false);
        clsFrame& f = Edit::Frame(i);
        f.DotAdd(x, y, Local::Unpaired);
        CheckLineAddDot(i, n);
        if (onLine && line < f.LineCount()) f.LineInsert(line, x, y);
        RefreshDotChange(-1, false);
        return true;
    }
    // Both frames: the partner of a dot not added in sync is a placeholder placed later.
    Undo.Add(kDotAdd, kOnBoth, false);
    const bool sync = profile.AddDotSync();
    const Local::KEYPOINT_STATUS s1 = sync ? Local::Paired : Local::Unpaired;
    const Local::KEYPOINT_STATUS s2 = sync ? Local::Paired : Local::Dummy;
    clsFrame& f = *Local::EF[size_t(i)];
    clsFrame& g = *Local::EF[size_t(1 - i)];
    float tx = 0, ty = 0;
    // a and b start equal on purpose. When DotPosScale isn't called (a line is picked, or Alt is
    // held), a == b below sends the partner to its percentage position.
    int32_t a = -1, b = -1;
    float r = 0, phi = 0;
    if (onLine && line < f.LineCount()) {
        const Local::CONNECTLINE l = f.CL[size_t(line)];
        float ax = 0, ay = 0, bx = 0, by = 0;
        f.DotPos(l.Dot0, ax, ay);
        f.DotPos(l.Dot1, bx, by);
        // Measured before the dot is added and the line handed to LineInsert. The result is
        // negative between the ends: with ax 100, bx 200 and x 125 it is 25 / -100 = -0.25, and
        // the end at bx gives -1. A vertical line gives 0 for tx.
        tx = Fraction(x, ax, bx);
        ty = Fraction(y, ay, by);
    }
    f.DotAdd(x, y, s1);
    if (onLine && line < f.LineCount()) {
        f.LineInsert(line, x, y);
    } else if (!Common::AltKey) {
        f.DotPosScale(a, b, r, phi);
    }
    CheckLineAddDot(i, n);
    // A partner that the two nearest dots' partners would put off the other picture goes to the
    // same place relative to that picture instead.
    if (onLine && line < g.LineCount())
        g.DotAddLineSimilar(line, tx, ty, s2);
    else if (a == b || !g.DotAddDotsSimilar(a, b, r, phi, f.FrameWidth(), f.FrameHeight(), s2))
        g.DotAddPercent(float(double(x) / f.FrameWidth()), float(double(y) / f.FrameHeight()), s2);
    // Counted after the partner was added, so m - 1 is its index. The line chain and the jump both
    // need that index.
    const int32_t m = g.DotCount();
    CheckLineAddDot(1 - i, m - 1);
    if (onLine && line < g.LineCount()) g.LineInsert(line, 0, 0);
    if (profile.AddDotJump()) JumpToPartner(1 - i, m - 1);
    RefreshDotChange(-1, false);
    return true;
}

// Scrolls the other view only if the dot lies outside what it shows, then moves the mouse pointer
// onto the dot.
void clsEdit::JumpToPartner(int32_t other, int32_t dot) {
    clsFrame& g = Edit::Frame(other);
    float cx = 0, cy = 0;
    if (g.EnsureDotVisible(dot, cx, cy)) {
        // Lives to the end of this block, so both scroll bar changes and the redraw happen under
        // it. A missing or hidden scroll bar keeps its value.
        const Local::QuietChange quiet;
        UIScroll* h = Local::scrH[size_t(other)].get();
        UIScroll* v = Local::scrV[size_t(other)].get();
        if (h && h->Visible) h->Value(Common::TruncTo32(double(cx) - h->TagValue));
        if (v && v->Visible) v->Value(Common::TruncTo32(double(cy) - v->TagValue));
        ShowEditFrame(other, false);
    }
    // Read after the scrolling, since that moves the dot on the screen.
    int32_t sx = 0, sy = 0;
    g.DotScreenPos(dot, sx, sy);
    Common::SetCursorTo(sx, sy);
}

bool clsEdit::MouseDownSelection(int32_t i, float x, float y) {
    if (mContextualPress) {
        // The Transform menu opens once the press has ended (at its release), so that the menu's
        // own mouse handling never runs inside a press the canvas is still holding.
        mTransformMenuAtRelease = i == mEditIndex && PickMode == PICK_INSIDE;
        return true;
    }
    if (i != mEditIndex) {
        // The selection belongs to the view edited so far. Its undo step is therefore recorded
        // under the old mEditIndex, which changes to i only at the end.
        Local::EditObjectTotal = 0;
        Undo.Add(kSelectionClear, mEditIndex, false);
        HideSelect();
        MouseID = MOUSE_PICK;
        DrawCurrentBoxStart(x, y);
        mEditIndex = i;
        return true;
    }
    // PickMode is the handle's index plus one, as CheckInPickBox sets it, so 1 to 8 stand for
    // handles 0 to 7.
    if (PickMode >= 1 && PickMode <= 8) {
        // The undo step is recorded by the first drag step that transforms: a click on a handle
        // without a drag records nothing and leaves the box and the frame's transform as they are.
        DrawPickPoint();
        TransformSetFixedPoints(Common::AltKey);
        // The drag works on the transform copy of the box. The shown points stay as they were
        // until the release copies the result back.
        for (size_t k = 0; k < 8; ++k) BlockPickPoint[k][PICKPOINT_TRANSFORM] = BlockPickPoint[k][PICKPOINT_SHOWN];
        DragMove = false;
        return true;
    }
    if (PickMode == PICK_INSIDE) {
        DrawTransformBox(1);
        for (size_t k = 0; k < 8; ++k) BlockPickPoint[k][PICKPOINT_TRANSFORM] = BlockPickPoint[k][PICKPOINT_SHOWN];
        DragStart = true;
        DragMove = false;
        // The move runs as a grab from here on; ReleaseGrab returns MouseID to MOUSE_SELECTION
        // while the box is visible.
        MouseID = MOUSE_GRAB;
        return true;
    }
    // With Alt or Shift the new band starts while the old selection and its box stay, so
    // ReleaseBand can still read the box's bounds. No undo step is needed, as nothing was dropped.
    if (Common::AltKey || Common::ShiftKey) {
        MouseID = MOUSE_PICK;
        DrawCurrentBoxStart(x, y);
        return true;
    }
    Local::EditObjectTotal = 0;
    Undo.Add(kSelectionClear, i, false);
    HideSelect();
    MouseID = MOUSE_PICK;
    DrawCurrentBoxStart(x, y);
    return true;
}

// Passes dot d to the frame's line chain and tells whether a line came of it, judged by the line
// count because r is only a code for what to draw.
bool clsEdit::CheckLineAddDot(int32_t w, int32_t d) {
    clsFrame& f = Edit::Frame(w);
    const int32_t lines = f.LineCount();
    const int32_t r = f.LineAddDot(d);
    const bool added = f.LineCount() > lines;
    // The rubber line is drawn in the edited view alone; the partner frame's chain advances
    // without touching mx1 to my2.
    if (w != mEditIndex) return added;
    float lx = 0, ly = 0;
    switch (r) {
    case 1:
        if (f.LineLastDotPos(lx, ly)) DrawCurrentBoxStart(lx, ly);
        break;
    case 2:
        if (f.LineLastDotPos(lx, ly)) {
            // Both ends go to the chain's last dot, so the next rubber line starts there with no
            // length.
            mx1 = mx2 = lx;
            my1 = my2 = ly;
        }
        break;
    case 9:
        SelectStart = false;
        ShowEditFrame(w, false);
        break;
    default:
        ShowEditFrame(w, false);
        break;
    }
    return added;
}
