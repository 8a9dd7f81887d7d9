// Zoom modes chosen from the zoom menus, the ladder and the wheel, view-mode changes, scrolling
// with the bars or the hand and the windows that follow it, the window resized, and the preview's
// zoom and hand tools.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditScopes.h"
#include "editor/edit/ViewZoom.h"
#include "editor/foundation/CommonValues.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIScroll.h"

#include <cmath>

namespace {

// Both helpers answer false while Local::PROF is null, so without settings a zoom or scroll stays
// in its own window.
bool SyncSource() { return Local::PROF && Local::PROF->SyncSource(); }
bool SyncPreview() { return Local::PROF && Local::PROF->SyncPreview(); }

// The picture a window scrolls over: the movie for the preview, the key frame's crop for an edit view.
void PictureSize(int32_t n, int32_t& w, int32_t& h) {
    if (n == 2) {
        w = Edit::Movie().Width();
        h = Edit::Movie().Height();
    } else {
        w = Edit::Frame(n).FrameWidth();
        h = Edit::Frame(n).FrameHeight();
    }
}

// A value scaled by a ratio of sizes and cut toward zero; the value itself when it cannot be.
int32_t Scaled(int32_t v, int32_t to, int32_t from) {
    // Example: a bar at 300 over a picture 1200 wide becomes 300 * 800 / 1200 = 200 over one 800
    // wide. A zero `from` gives infinity or NaN here, which the next line turns into v unchanged;
    // the range test also has to come before the cast, because converting a double outside int32_t
    // is undefined.
    const double r = std::trunc(double(v) * double(to) / double(from));
    return std::isfinite(r) && std::fabs(r) < 2147483647.0 ? int32_t(r) : v;
}

}  // namespace

void clsEdit::ChangeViewScale(int32_t n, Local::VIEWSCALE_MODE mode) {
    if (n == 2) {
        clsSequence& seq = Edit::NowSeq();
        // An unchanged mode returns before the sync, so choosing it again does not carry it to
        // windows that differ.
        if (seq.ViewMode() == mode) return;
        seq.ViewMode(mode);
        // Calls that pass kNoPoint store the area shown until now in OldViewZone first. ZoomView
        // and ZoomFree pass a point instead and leave OldViewZone alone.
        OldViewZone[2] = Local::EFView[2];
        InitShowEditFrame(2, kNoPoint, kNoPoint);
        if (SyncPreview()) {
            for (int32_t i = 0; i <= 1; ++i) {
                if (!HasFrame(i)) continue;
                Edit::Frame(i).ViewMode(mode);
                OldViewZone[size_t(i)] = Local::EFView[size_t(i)];
                InitShowEditFrame(i, kNoPoint, kNoPoint);
            }
        }
        EditChangedView();
        return;
    }
    if (!HasFrame(n) || Edit::Frame(n).ViewMode() == mode) return;
    // The window itself comes first, then the other key frame, which is skipped unless source sync
    // is on and it holds a frame. For n = 1 the order is 1, 0.
    for (int32_t i : {n, 1 - n}) {
        if (i != n && !(SyncSource() && HasFrame(i))) continue;
        Edit::Frame(i).ViewMode(mode);
        OldViewZone[size_t(i)] = Local::EFView[size_t(i)];
        InitShowEditFrame(i, kNoPoint, kNoPoint);
    }
    // The preview takes the mode only once it has been created, and is made again through
    // RecreatePreview instead of InitShowEditFrame.
    if (SyncPreview() && PreviewCreated) {
        Edit::NowSeq().ViewMode(mode);
        RecreatePreview();
    }
    EditChangedView();
}

void clsEdit::ChangeViewMode(int32_t mode) {
    EditHost& host = Edit::Host();
    if (mode == host.ViewMode() || mode == 5) return;
    host.DualViewClose();
    Edit::BusyCursor busy;
    if (host.FlashTimerEnabled()) {
        host.StopFlashTimer();
        for (int32_t i = 0; i <= 1; ++i)
            if (HasFrame(i)) Local::EF[size_t(i)]->DotSelect(-1);
    }
    // Copied before the host changes its mode, so it still holds the areas of the old layout when
    // InitView runs.
    OldViewZone = Local::EFView;
    host.ViewMode(mode);
    host.HidePreview();
    host.InitView();
}

void clsEdit::ChangeViewport(int32_t n, int32_t direction) {
    // While NoAutoChange is set nothing happens: no redraw, no followers, no change mark. Code
    // that moves bars and wants the window to follow has to call this once the flag is clear, as
    // ScrollByHand does after its quiet block.
    if (Local::NoAutoChange) return;
    ShowEditFrame(n, false);
    CheckSyncMove(n, direction);
    EditChangedView();
}

void clsEdit::ChangeFormSize() {
    OldViewZone = Local::EFView;
    Edit::Host().InitView();
}

void clsEdit::BackToViewMode() {
    OldViewZone[2] = Local::EFView[2];
    InitShowEditFrame(2, kNoPoint, kNoPoint);
}

// Direction 0 carries the horizontal bar, 1 the vertical one and 2 both. Followers are redrawn
// with ShowEditFrame and not through ChangeViewport, so a follower does not start a sync of its
// own back to n.
void clsEdit::CheckSyncMove(int32_t n, int32_t direction) {
    std::vector<int32_t> followers;
    if (n == 2) {
        if (!SyncPreview() || Edit::Host().ViewMode() == 2) return;
        for (int32_t i = 0; i <= 1; ++i)
            if (HasFrame(i)) followers.push_back(i);
    } else {
        // With no frame in the other edit window this ends the sync altogether: the preview does
        // not follow either, even when preview sync is on.
        if (!HasFrame(1 - n)) return;
        if (SyncSource()) followers.push_back(1 - n);
        if (SyncPreview()) followers.push_back(2);
    }
    int32_t fromW = 0, fromH = 0;
    PictureSize(n, fromW, fromH);
    for (int32_t i : followers) {
        int32_t toW = 0, toH = 0;
        PictureSize(i, toW, toH);
        {
            const Local::QuietChange quiet;
            // A picture of no width gives no ratio, so the followers' bars keep their values. A
            // hidden bar is not written to, but its window is still redrawn below.
            if (direction != 1 && fromW != 0) {
                UIScroll& bar = Edit::Need(Local::scrH[size_t(i)], "horizontal scroll bar");
                if (bar.Visible) bar.Value(Scaled(Edit::Need(Local::scrH[size_t(n)], "scroll bar").Value(), toW, fromW));
            }
            if (direction != 0 && fromH != 0) {
                UIScroll& bar = Edit::Need(Local::scrV[size_t(i)], "vertical scroll bar");
                if (bar.Visible) bar.Value(Scaled(Edit::Need(Local::scrV[size_t(n)], "scroll bar").Value(), toH, fromH));
            }
        }
        ShowEditFrame(i, false);
    }
}

// Zooms window n alone. Sync is left to the caller: CheckPVMouseDown repeats the step for the key
// frames itself. When the ladder offers no further step, neither the mode nor the change mark is
// touched.
void clsEdit::ZoomView(int32_t n, int32_t step, float x, float y) {
    if (n != 2 && !HasFrame(n)) return;
    const Local::VIEWSCALE_MODE mode = n == 2 ? Edit::NowSeq().ViewMode() : Edit::Frame(n).ViewMode();
    const float factor = n == 2 ? Edit::NowSeq().ViewScale() : Edit::Frame(n).ViewScale();
    const std::optional<Local::VIEWSCALE_MODE> next = Edit::LadderStep(mode, factor, step);
    if (!next) return;
    if (n == 2) Edit::NowSeq().ViewMode(*next);
    else Edit::Frame(n).ViewMode(*next);
    InitShowEditFrame(n, x, y);
    // The project keeps the zoom modes, as after the zoom menu.
    EditChangedView();
}

void clsEdit::ZoomFree(int32_t n, int32_t zoomIn, float x, float y) {
    if (n != 2 && !HasFrame(n)) return;
    const float factor = n == 2 ? Edit::NowSeq().ViewScale() : Edit::Frame(n).ViewScale();
    const std::optional<float> next = Edit::FreeZoomStep(factor, zoomIn != 0);
    if (!next) return;
    if (n == 2) {
        // The factor and the FREE_ZOOM mode are set together and before InitShowEditFrame, since
        // the mode alone does not say how far to zoom.
        Edit::NowSeq().ViewScale(*next);
        Edit::NowSeq().ViewMode(Edit::FREE_ZOOM);
    } else {
        Edit::Frame(n).ViewScale(*next);
        Edit::Frame(n).ViewMode(Edit::FREE_ZOOM);
    }
    InitShowEditFrame(n, x, y);
    EditChangedView();
}

void clsEdit::CheckPVMouseDown(float x, float y) {
    // The press point is kept for any button and tool, because a hand drag measures its distance
    // from it.
    DownX = x;
    DownY = y;
    if (MouseID == 1 && (NowDoID == 12 || NowDoID == 13)) {
        const int32_t step = NowDoID == 12 ? Edit::ZOOM_IN : Edit::ZOOM_OUT;
        ZoomView(2, step, x, y);
        if (SyncPreview()) {
            const int32_t mw = Edit::Movie().Width(), mh = Edit::Movie().Height();
            // The preview has already zoomed by now; only the key frames are left out, as their
            // point cannot be scaled from a movie without size.
            if (mw == 0 || mh == 0) return;
            for (int32_t i = 0; i <= 1; ++i) {
                if (!HasFrame(i)) continue;
                const clsFrame& f = Edit::Frame(i);
                // The point is carried over by the ratio of sizes: x = 320 on a movie 1280 wide
                // becomes 160 on a frame 640 wide.
                ZoomView(i, step, float(double(x) * f.FrameWidth() / mw), float(double(y) * f.FrameHeight() / mh));
            }
        }
    } else if (MouseID == 2 && NowDoID == 11) {
        DragStart = true;
        SetMousePointer(5, 2);
    }
}

void clsEdit::CheckPVMouseDrag(float x, float y) {
    const float mw = float(Edit::Movie().Width()), mh = float(Edit::Movie().Height());
    // Holds the point to the movie's pixels: 1300 on a width of 1280 becomes 1279. The upper bound
    // goes first, so that a movie of width 0 gives -1 and then 0.
    if (x >= mw) x = mw - 1;
    if (x < 0) x = 0;
    if (y >= mh) y = mh - 1;
    if (y < 0) y = 0;
    if (!(MouseID == 2 && NowDoID == 11 && DragStart)) return;
    ScrollByHand(2, x - DownX, y - DownY);
}

void clsEdit::ScrollByHand(int32_t n, float dx, float dy) {
    UIScroll& h = Edit::Need(Local::scrH[size_t(n)], "horizontal scroll bar");
    UIScroll& v = Edit::Need(Local::scrV[size_t(n)], "vertical scroll bar");
    // A direction whose bar is hidden has nothing to scroll, so its part of the drag is dropped.
    if (!h.Visible) dx = 0;
    if (!v.Visible) dy = 0;
    if (dx == 0 && dy == 0) return;
    const int32_t fromH = h.Value(), fromV = v.Value();
    {
        const Local::QuietChange quiet;
        // Subtracting makes the picture go with the hand: a drag of 30 to the right takes the bar
        // from 200 to 170.
        h.Value(Common::TruncTo32(double(fromH) - dx));
        v.Value(Common::TruncTo32(double(fromV) - dy));
    }
    // A drag against the ends of the bars shows nothing new.
    if (h.Value() == fromH && v.Value() == fromV) return;
    // Both bars moved at once: the window follows them once and the shown area, which the project
    // keeps, marks it changed, as a scroll bar does.
    ChangeViewport(n, 2);
}

void clsEdit::CheckPVMouseUp(float x, float y) {
    (void)x;
    (void)y;
    if (MouseID != 2) return;
    // Cleared whichever tool is active now, so a tool changed during the drag cannot leave it
    // running. Only the hand tool gets its pointer 4 back in place of the 5 set by the press.
    DragStart = false;
    if (NowDoID == 11) SetMousePointer(4, 2);
}
