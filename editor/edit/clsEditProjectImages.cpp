// Image 2 made like image 1 by the new-project wizard: its crop, adjustments and caption.
#include "editor/edit/clsEdit.h"

#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/edit/EditControls.h"
#include "editor/model/clsFrame.h"
#include "editor/project/records/CaptionPack.h"

// Each Prepare on image 1 comes directly before the matching Set on image 2, which takes no source
// of its own; keep the pairs in this order.
void clsEdit::DuplicateFrame() {
    if (!HasFrame(0) || !HasFrame(1)) return;
    clsFrame& one = *Local::EF[0];
    clsFrame& two = *Local::EF[1];
    one.CropPrepare();
    two.CropSet();
    one.FilterPrepare();
    two.FilterSet();
    // Image 2 gets its own copy, so the two captions can be edited apart. Without a caption on
    // image 1, image 2 keeps what it has.
    if (one.Caption()) two.Caption(one.Caption()->Clone());
    two.CreateFrame();
    InitShowEditFrame(1, kNoPoint, kNoPoint);
    InitCreatePreview(false);
    CreatePreview();
}

void clsEdit::SwapFrames() {
    if (!HasFrame(0) && !HasFrame(1)) return;
    // The step is added before the engine swaps.
    Undo.Add(17, 3, false);
    Declares::libKeyFrameSwap();
    if (HasFrame(0) && Local::EF[0]->AVIFrames() > 0) {
        // After the swap, image 1 shows its clip's last frame and image 2 its first: for 120
        // frames, 119 and 0.
        Local::EF[0]->LoadAVIFrame(Local::EF[0]->AVIFrames() - 1);
        Local::EF[0]->CreateFrame();
    }
    if (HasFrame(1) && Local::EF[1]->AVIFrames() > 0) {
        Local::EF[1]->LoadAVIFrame(0);
        Local::EF[1]->CreateFrame();
    }
    OldViewZone[0] = Local::EFView[1];
    OldViewZone[1] = Local::EFView[0];
    InitShowEditFrame(0, kNoPoint, kNoPoint);
    InitShowEditFrame(1, kNoPoint, kNoPoint);
    ReinitCreatePreview();
    Undo.FrameSwap();
    RefreshStoryBoard();
    EditChangedRecorded();
    if (PickBoxVisible) mEditIndex = 1 - mEditIndex;
}
