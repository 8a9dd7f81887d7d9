// After undo or redo has put a record's frames back: the engine's segment and key frames, the edit
// windows, the selection's box and the tool are brought in line with them, and the preview made
// again.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UISlider.h"

#include <algorithm>

namespace {

constexpr int32_t kLoadFrame = 0, kCropChange = 1, kFilterChange = 2, kCaptionChange = 3, kFrameSwap = 17,
                  kClearAll = 18;
constexpr int32_t kFaceLocatorApply = clsEditUndo::kFaceLocatorApply;
constexpr int32_t kFaceExtractorApply = clsEditUndo::kFaceExtractorApply;

int32_t SelectedCount(const clsFrame& f) {
    int32_t n = 0;
    for (int32_t k = 0; k < f.TotalPT; ++k) n += f.PT[size_t(k)].Selected == 1 ? 1 : 0;
    return n;
}

}  // namespace

void clsEdit::DoUndoRedo(int32_t action, int32_t actionOn) {
    const int32_t other = 1 - actionOn;
    PickBoxVisible = false;
    clsMovie& movie = Edit::Movie();
    movie.SetSegment();
    OldViewZone[2] = Edit::NowSeq().ShowSrc();
    Local::EFView[2] = OldViewZone[2];
    switch (actionOn) {
    case 0:
    case 1:
        DoUndoRedoRefresh(actionOn, action);
        if (action == kCropChange && HasFrame(other)) {
            clsFrame& g = *Local::EF[size_t(other)];
            g.DotSelect(-1);
            OldViewZone[size_t(other)] = g.GetShowSrc();
            InitShowEditFrame(other, kNoPoint, kNoPoint);
            // The other window's box goes with its selection.
            if (mEditIndex == other) PickBoxVisible = false;
        } else if (action == kLoadFrame && HasFrame(other)) {
            Local::EF[size_t(other)]->DotRefresh();
            if (Local::PSF[size_t(other)]) Local::PSF[size_t(other)]->Refresh();
        }
        break;
    case 2:
        DoUndoRedoRefresh(0, action);
        DoUndoRedoRefresh(1, action);
        break;
    case 3:
        // The segment set above gave the engine's two slots the key frames put back, each where
        // its view shows it: nothing is left to swap there.
        DoUndoRedoRefresh(0, action);
        DoUndoRedoRefresh(1, action);
        break;
    default:
        break;
    }
    if (!HasFrame(0) && !HasFrame(1)) {
        for (int32_t k = 8; k <= 13; ++k) Edit::Need(Local::uiCont[size_t(k)], "skinned control").Enable(false);
        if (Local::scrMag) Local::scrMag->Enabled = false;
        if (Local::pMag) Local::pMag->Visible = false;
    } else if (PickBoxVisible) {
        SetNowDo(8);
        MouseID = MOUSE_SELECTION;
    } else {
        SetNowDo(NowDoID);
    }
    ReinitCreatePreview(false);
    RefreshMagnifier();
    // The storyboard's thumbnails show the pictures as their own changes left them, so their undo
    // shows them again as they were.
    if (action == kLoadFrame || action == kCropChange || action == kFilterChange || action == kCaptionChange ||
        action == kFrameSwap || action == kFaceExtractorApply)
        RefreshStoryBoard();
}

void clsEdit::DoUndoRedoRefresh(int32_t index, int32_t action) {
    if (!HasFrame(index)) {
        ClearEditFrame(index);
        DoUndoRedoSelectCheck(1 - index);
        return;
    }
    clsFrame& f = *Local::EF[size_t(index)];
    auto regenerate = [&] {
        if (index == 0 && PreviewCreated) Edit::NowSeq().CalcMidFrmaes();
    };
    switch (action) {
    case kLoadFrame:
        mEditIndex = index;
        f.SourceSet();
        f.CropTrans();
        f.FilterTrans();
        f.CaptionTrans();
        f.CreateFrame();
        DoUndoRedoSelectCheck(0);
        DoUndoRedoSelectCheck(1);
        break;
    case kCropChange:
    case kFaceExtractorApply:  // crops, with the dots moved along
    case kFilterChange:
    case kCaptionChange:
        DoUndoRedoSelectCheck(0);
        DoUndoRedoSelectCheck(1);
        if (action == kCropChange || action == kFaceExtractorApply) f.CropTrans();
        if (action == kFilterChange) f.FilterTrans();
        if (action == kCaptionChange) f.CaptionTrans();
        f.CreateFrame();
        break;
    case kFrameSwap:
        DoUndoRedoSelectCheck(index);
        break;
    default:
        if (action >= 4 && action <= 9) {
            f.LineAddStart = false;
            f.DotSelect(-1);
            regenerate();
        } else if ((action >= 10 && action <= kClearAll) || action == kFaceLocatorApply) {
            DoUndoRedoSelectCheck(index);
            f.DotTrans();
            f.LineTrans();
            regenerate();
        }
        break;
    }
    OldViewZone[size_t(index)] = f.GetShowSrc();
    InitShowEditFrame(index, kNoPoint, kNoPoint);
}

void clsEdit::DoUndoRedoSelectCheck(int32_t index) {
    if (!HasFrame(index) || Local::EditObjectTotal <= 0) return;
    clsFrame& f = *Local::EF[size_t(index)];
    if (!f.HasSelect()) return;
    // The list is sized by the frame's own selected dots, so it always holds them all.
    const int32_t selected = SelectedCount(f);
    if (selected <= 0) return;
    EditObjectNo.assign(size_t(selected), 0);
    f.GetSelect(EditObjectNo);
    Local::EditObjectTotal = selected;
    SelZone = f.SelZone();
    mx1 = SelZone.x1;
    my1 = SelZone.y1;
    mx2 = SelZone.x2;
    my2 = SelZone.y2;
    InitBlockPickPoint();
    f.DotsTransformSet();
    TransformHandle();
    for (size_t k = 0; k < 8; ++k) BlockPickPoint[k][PICKPOINT_SHOWN] = BlockPickPoint[k][PICKPOINT_TRANSFORM];
    PickBoxVisible = true;
    mEditIndex = index;
}
