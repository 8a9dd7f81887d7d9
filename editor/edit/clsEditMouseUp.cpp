// The release and the hover in an edit view: a rubber band becomes the selection, a move or a
// handle transform of the selection is committed, a click on a line selects its dots, the add
// tool's grab ends, the hand opens again; the hover keeps the pick and the box's cursor up to
// date, shows the pointer's position and the magnifier.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UIRouting.h"
#include "editor/foundation/ShownNumbers.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kEditTool = 8, kAddTool = 9, kDeleteTool = 10, kHandTool = 11;
constexpr int32_t kDotsSelect = 10, kSelectionClear = 14;
constexpr int32_t kFirstEditCanvas = 75;

}  // namespace

void clsEdit::CheckMouseUp(int32_t i, float x, float y) {
    mEditIndex = i;
    P = Local::PSF[size_t(i & 1)];
    switch (MouseID) {
    case MOUSE_TOOL:
        if (NowDoID == kEditTool || NowDoID == kAddTool || NowDoID == kDeleteTool) PickObjectFromPoint(i, x, y);
        break;
    case MOUSE_GRAB:
        DragStart = false;
        ReleaseGrab(i);
        break;
    case MOUSE_PICK:
        ReleaseBand(i, x, y);
        break;
    case MOUSE_SELECTION:
        // A handle released without a drag step changed nothing and commits nothing.
        if (!mContextualPress && PickBoxVisible && DragMove) {
            Edit::Frame(i).DotsTransformFinish();
            for (size_t k = 0; k < 8; ++k) BlockPickPoint[k][PICKPOINT_SHOWN] = BlockPickPoint[k][PICKPOINT_TRANSFORM];
            RefreshDotChange(i, true);
            DrawPickPoint();
            if (P) P->Refresh();
        }
        DragMove = false;
        break;
    default:
        break;
    }
    mContextualPress = false;
    if (mTransformMenuAtRelease) {
        mTransformMenuAtRelease = false;
        if (!UI::IsCancelledPress()) Edit::Host().PopUpTransformMenu();
    }
}

void clsEdit::ReleaseGrab(int32_t i) {
    if (NowDoID == kEditTool && PickBoxVisible) {
        if (DragMove) {
            Edit::Frame(i).DotsTransformFinish();
            for (size_t k = 0; k < 8; ++k) BlockPickPoint[k][PICKPOINT_SHOWN] = BlockPickPoint[k][PICKPOINT_TRANSFORM];
            RefreshDotChange(i, true);
        } else {
            ShowEditFrame(i, true);
        }
        DrawPickPoint();
        if (P) P->Refresh();
        MouseID = MOUSE_SELECTION;
    } else if (NowDoID == kEditTool && !DragMove && EditLineTotal > 0) {
        Edit::Frame(i).ClearSelect();
        Undo.Add(kDotsSelect, i, false);
        clsFrame& f = Edit::Frame(i);
        const std::vector<int32_t> dots(EditObjectNo.begin(),
                                        EditObjectNo.begin() + std::clamp<ptrdiff_t>(Local::EditObjectTotal, 0,
                                                                                     ptrdiff_t(EditObjectNo.size())));
        f.DotsSelect(dots);
        f.DotsMakeSelection(dots);
        f.DotRefresh();
        SelZone = f.SelZone();
        mx1 = SelZone.x1;
        my1 = SelZone.y1;
        mx2 = SelZone.x2;
        my2 = SelZone.y2;
        ShowNewSelection();
    } else if (NowDoID == kAddTool && Edit::Need(Local::PROF, "settings").DotMode()) {
        PickObjectFromPoint(i, -9999, -9999);
    } else if (NowDoID == kHandTool) {
        if (P) P->SetMouseCursor(4);
        CursorShown[size_t(i & 1)] = 4;
    }
}

void clsEdit::ShowNewSelection() {
    PickFunc = Local::TransformScale;
    InitBlockPickPoint();
    for (size_t k = 0; k < 8; ++k) BlockPickPoint[k][PICKPOINT_TRANSFORM] = BlockPickPoint[k][PICKPOINT_SHOWN];
    DrawPickPoint();
    PickBoxVisible = true;
    // The blink of a dot picked on the way would select that dot alone and drop the new selection.
    Edit::Host().StopFlashTimer();
    MouseID = MOUSE_SELECTION;
    if (P) P->Refresh();
}

void clsEdit::ReleaseBand(int32_t i, float x, float y) {
    if (!SelectStart || x == DownX || y == DownY) return;
    SelectStart = false;
    if (mx1 > mx2) std::swap(mx1, mx2);
    if (my1 > my2) std::swap(my1, my2);
    SelZone = {mx1, my1, mx2, my2};
    float r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    GetCurrentRealSelZone(r1, r2, r3, r4);
    const bool boxWasShown = PickBoxVisible;
    std::vector<int32_t> found;
    if (Edit::Frame(i).PickObjectFromBox(mx1, my1, mx2, my2, found, r1, r2, r3, r4)) {
        EditObjectNo = found;
        SelZone = {mx1, my1, mx2, my2};
        Local::EditObjectTotal = int32_t(EditObjectNo.size());
        Undo.Add(kDotsSelect, i, false);
        clsFrame& f = Edit::Frame(i);
        f.SelZone(SelZone);
        f.DotsSelect(EditObjectNo);
        f.DotRefresh();
        ShowNewSelection();
    } else if (boxWasShown) {
        Local::EditObjectTotal = 0;
        Undo.Add(kSelectionClear, i, false);
        HideSelect();
        MouseID = MOUSE_PICK;
    } else {
        PickBoxVisible = false;
        Local::EditObjectTotal = 0;
        Edit::Frame(i).ShowRefresh();
        if (P) P->Refresh();
    }
}

void clsEdit::CheckMouseMove(int32_t i, float x, float y) {
    const std::shared_ptr<UICanvas>& canvas = Local::PSF[size_t(i & 1)];
    if (!canvas || !canvas->Visible) return;
    // A view that holds the mouse hears of moves beyond it too (its pick lets go there); its
    // read-out and the magnifier speak only of points over it.
    const bool over = !(x < canvas->ScaleLeft || y < canvas->ScaleTop || x > canvas->ScaleLeft + canvas->ScaleWidth ||
                        y > canvas->ScaleTop + canvas->ScaleHeight);
    if (const auto& label = Local::lblEdit[size_t(4 * i + 2)]; label && over)
        label->Text(Common::ShownWhole(int64_t(std::floor(double(x)))) + QLatin1Char(',') +
                    Common::ShownWhole(int64_t(std::floor(double(y)))));
    P = canvas;
    Common::CheckKeyMode();
    switch (MouseID) {
    case MOUSE_TOOL:
        if (NowDoID == kEditTool || NowDoID == kAddTool || NowDoID == kDeleteTool) PickObjectFromPoint(i, x, y);
        break;
    case MOUSE_PICK:
        if (PickBoxVisible)
            MouseID = MOUSE_SELECTION;
        else
            PickObjectFromPoint(i, x, y);
        break;
    case MOUSE_GRAB:
        PickObjectFromPoint(i, x, y);
        break;
    case MOUSE_SELECTION:
        if (Edit::Frame(i).HasSelect()) CheckInPickBox(i, x, y);
        break;
    default:
        break;
    }
    if (!over) {
        // No button is held, so nothing needs the mouse once the pointer has left the view (a
        // selection shown since the pick took it would keep it): the view under the pointer gets
        // the next move.
        if (Common::CaptureID == kFirstEditCanvas + i) Common::ReleaseCapture();
        return;
    }
    if (HasFrame(i)) {
        Local::EF[size_t(i)]->Magnify(x, y, mMagScale);
        mMagShown = true;
    }
    LastMagIndex = i;
    LastMagCX = x;
    LastMagCY = y;
}

void clsEdit::GetCurrentRealSelZone(float& x1, float& y1, float& x2, float& y2) const {
    if (!PickBoxVisible) return;
    float left = 99999, top = 99999, right = -99999, bottom = -99999;
    for (size_t j = 0; j < 4; ++j) {
        const Local::FLOATPOINT c = BlockPickPoint[2 * j][PICKPOINT_SHOWN];
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    x1 = left;
    y1 = top;
    x2 = right;
    y2 = bottom;
}
