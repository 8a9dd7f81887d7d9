// Image 2 made like image 1 by the new-project wizard: its crop, adjustments and caption.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/model/clsFrame.h"
#include "editor/project/records/CaptionPack.h"

void clsEdit::DuplicateFrame() {
    if (!HasFrame(0) || !HasFrame(1)) return;
    clsFrame& one = *Local::EF[0];
    clsFrame& two = *Local::EF[1];
    one.CropPrepare();
    two.CropSet();
    one.FilterPrepare();
    two.FilterSet();
    if (one.Caption()) two.Caption(one.Caption()->Clone());
    two.CreateFrame();
    InitShowEditFrame(1, kNoPoint, kNoPoint);
    InitCreatePreview(false);
    CreatePreview();
}
