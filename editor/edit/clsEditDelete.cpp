// Deleting the picked dot, the picked line or the selected dots in both frames (partners share
// their numbers), and the common refresh after every change of dots.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UICanvas.h"

namespace {

constexpr int32_t kDotDelete = 6, kLineDelete = 9;
constexpr int32_t kOnBoth = 2;

void RefreshCanvas(int32_t j) {
    if (Local::PSF[size_t(j)]) Local::PSF[size_t(j)]->Refresh();
}

}  // namespace

void clsEdit::DeleteOneDot(int32_t i) {
    if (Local::EditObjectTotal != 1 || EditObjectNo.empty()) return;
    const int32_t dot = EditObjectNo[0];
    if (HasFrame(1 - i)) {
        Undo.Add(kDotDelete, kOnBoth, false);
        Local::EF[0]->DotDel(dot);
        Local::EF[1]->DotDel(dot);
    } else {
        Undo.Add(kDotDelete, i, false);
        Edit::Frame(i).DotDel(dot);
    }
    Edit::Host().StopFlashTimer();
    RefreshDotChange(-1, false);
}

bool clsEdit::DotPicked() const {
    return !PickBoxVisible && mLastResult && EditLineTotal == 0 && Local::EditObjectTotal == 1 && !EditObjectNo.empty() &&
           HasFrame(mEditIndex);
}

void clsEdit::DeleteOneLine(int32_t i) {
    if (EditLineTotal != 1 || EditLineNo.empty()) return;
    const int32_t line = EditLineNo[0];
    if (HasFrame(1 - i)) {
        Undo.Add(kLineDelete, kOnBoth, false);
        Local::EF[0]->LineDel(line);
        Local::EF[1]->LineDel(line);
    } else {
        Undo.Add(kLineDelete, i, false);
        Edit::Frame(i).LineDel(line);
    }
    for (int32_t j = 0; j <= 1; ++j) {
        if (!HasFrame(j)) continue;
        Local::EF[size_t(j)]->DotRefresh();
        RefreshCanvas(j);
    }
    EditChangedRecorded();
}

void clsEdit::DeleteSelectDots(int32_t action) {
    if (!HasFrame(mEditIndex) || !Local::EF[size_t(mEditIndex)]->HasSelect()) return;
    Local::EditObjectTotal = 0;
    if (HasFrame(1 - mEditIndex)) {
        Undo.Add(action, kOnBoth, false);
        Local::EF[0]->DotsDel(EditObjectNo);
        Local::EF[1]->DotsDel(EditObjectNo);
    } else {
        Undo.Add(action, mEditIndex, false);
        Edit::Frame(mEditIndex).DotsDel(EditObjectNo);
    }
    RefreshDotChange(-1, false);
    MouseID = MOUSE_PICK;
    PickBoxVisible = false;
    Local::EditObjectTotal = 0;
    SetMousePointer(8, mEditIndex);
}

void clsEdit::RefreshDotChange(int32_t frame, bool drawBox) {
    RefreshDots(frame, drawBox);
    EditChangedRecorded();
}

void clsEdit::RefreshDots(int32_t frame, bool drawBox) {
    if (frame < 0) {
        for (int32_t j = 0; j <= 1; ++j) {
            if (!HasFrame(j)) continue;
            clsFrame& f = *Local::EF[size_t(j)];
            f.DotTrans();
            f.LineTrans();
            if (j == 0 && PreviewCreated) Edit::NowSeq().CalcMidFrmaes();
            f.ShowRefresh();
            RefreshCanvas(j);
        }
    } else {
        Edit::Frame(frame).DotRefresh();
        if (drawBox) {
            if (PickBoxVisible) DrawPickBox(PICKPOINT_SHOWN, false);
        } else if (P) {
            P->Refresh();
        }
    }
    if (PreviewCreated) {
        Edit::NowSeq().CalcMidFrmaes();
        Edit::Movie().Preview();
    }
    // The magnifier shows the dots as they are now.
    RefreshMagnifier();
}

void clsEdit::RefreshFaceLocating() {
    // Closing the face locator shows the frames again; only its Apply and Append change them, and
    // they mark the project changed themselves, so a Cancel leaves the project as it was.
    RefreshDots(-1, false);
    PickBoxVisible = false;
    Local::EditObjectTotal = 0;
}
