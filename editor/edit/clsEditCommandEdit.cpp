// The Edit menu: undo and redo, the editor's own dot clipboard (copy, cut, paste), deleting the
// selection, selecting every dot of the edited frame and clearing all dots. The clipboard holds the
// dots as fractions of the frame's crop size, so that they land at the same relative places in any
// frame they are pasted into.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/ui/UICanvas.h"

#include <algorithm>

namespace {

enum EditItem { kUndo = 0, kRedo = 1, kCut = 3, kCopy = 4, kPaste = 5, kDelete = 6, kSelectAll = 7, kClearAll = 8 };
enum UndoKind { kActSelectAll = 10, kActDelete = 13, kActCut = 15, kActPaste = 16, kActClearAll = 18 };
constexpr int32_t kPasteOffset = 8;
constexpr int32_t kToolEdit = 8;

}  // namespace

void clsEdit::MenuEditFunc(int32_t item) {
    const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
    const int32_t i = EditIndex();
    const int32_t other = 1 - i;
    switch (item) {
    case kUndo:
        if (hooks.DoUndo) hooks.DoUndo();
        break;
    case kRedo:
        if (hooks.DoRedo) hooks.DoRedo();
        break;
    case kCut:
        MenuEditFunc(kCopy);
        if (hooks.DeleteSelectDots) hooks.DeleteSelectDots(kActCut);
        break;
    case kCopy: {
        if (!HasFrame(i)) break;
        clsFrame& f = *Local::EF[size_t(i)];
        const double w = f.FrameWidth(), h = f.FrameHeight();
        const int32_t total = std::clamp<int32_t>(Local::EditObjectTotal, 0, int32_t(EditObjectNo.size()));
        CopySelZone = {float(SelZone.x1 / w), float(SelZone.y1 / h), float(SelZone.x2 / w), float(SelZone.y2 / h)};
        f.DotsFormat();
        CopyEditObject.clear();
        for (int32_t k = 0; k < total; ++k) {
            const int32_t dot = EditObjectNo[size_t(k)];
            if (dot >= 0 && size_t(dot) < Local::PTBuf.size()) CopyEditObject.push_back(Local::PTBuf[size_t(dot)]);
        }
        CopyEditObjectTotal = int32_t(CopyEditObject.size());
        break;
    }
    case kPaste: {
        if (!HasFrame(i) || CopyEditObjectTotal < 1) break;
        const bool otherLoaded = HasFrame(other);
        const int32_t m = Local::EF[size_t(i)]->DotCount();
        int32_t n = CopyEditObjectTotal;
        if (m + n > Local::kMaxDots) n = Local::kMaxDots - m;
        if (n <= 0) break;
        Local::EditObjectTotal = n;
        // The undo record keeps the frames as they were and puts working copies in their place:
        // the frame is taken after it.
        Undo.Add(kActPaste, otherLoaded ? 2 : i, false);
        clsFrame& f = *Local::EF[size_t(i)];

        const double w = f.FrameWidth(), h = f.FrameHeight();
        const float dx = float(kPasteOffset / w), dy = float(kPasteOffset / h);
        Local::PTBuf.assign(CopyEditObject.begin(), CopyEditObject.begin() + n);
        for (Local::KEYPOINT& p : Local::PTBuf) {
            p.x = std::min(p.x + dx, 1.0f);
            p.y = std::min(p.y + dy, 1.0f);
        }
        const Local::EDITRECT zone{CopySelZone.x1 + dx, CopySelZone.y1 + dy, std::min(CopySelZone.x2 + dx, 1.0f),
                                   std::min(CopySelZone.y2 + dy, 1.0f)};
        SelZone = {float(zone.x1 * w), float(zone.y1 * h), float(zone.x2 * w), float(zone.y2 * h)};

        // The lines among the copied dots come back from the selection list as far as it reaches;
        // entries it does not hold (after a Cut, or a changed selection) name no dot.
        std::vector<int32_t> listed(size_t(n), -1);
        std::copy_n(EditObjectNo.begin(), std::min<size_t>(size_t(n), EditObjectNo.size()), listed.begin());
        for (int32_t k = 0; k < 2; ++k) {
            if (!HasFrame(k)) continue;
            clsFrame& target = *Local::EF[size_t(k)];
            const std::vector<Local::KEYPOINT> buffer = Local::PTBuf;
            target.DotsAddPercent(n, Local::Unpaired);
            Local::PTBuf = buffer;
            target.LineAdd(n, listed);
        }
        const bool sync = Local::PROF && Local::PROF->AddDotSync() && otherLoaded;
        clsFrame* o = otherLoaded ? Local::EF[size_t(other)].get() : nullptr;
        if (sync) {
            for (int32_t d = 0; d < m + n; ++d) {
                f.DotSetStatus(d, Local::Paired);
                o->DotSetStatus(d, Local::Paired);
            }
        } else {
            for (int32_t d = m; d < m + n; ++d) {
                f.DotSetStatus(d, Local::Unpaired);
                if (o) o->DotSetStatus(d, Local::Dummy);
            }
        }
        f.SelZone(SelZone);
        mx1 = SelZone.x1;
        my1 = SelZone.y1;
        mx2 = SelZone.x2;
        my2 = SelZone.y2;
        EditObjectNo.resize(size_t(n));
        for (int32_t k = 0; k < n; ++k) EditObjectNo[size_t(k)] = m + k;
        f.DotsSelect(EditObjectNo);
        P = Local::PSF[size_t(i)];
        PickFunc = Local::TransformScale;
        PickBoxVisible = true;
        Edit::Host().StopFlashTimer();  // the blink of a hovered dot would drop the pasted selection
        if (hooks.RefreshDotChange) hooks.RefreshDotChange(-1, false);
        else {
            for (int32_t k = 0; k < 2; ++k)
                if (HasFrame(k)) Local::EF[size_t(k)]->DotRefresh();
            EditChangedRecorded();
        }
        if (hooks.ShowPickBox) hooks.ShowPickBox();
        if (P) P->Refresh();
        SetNowDo(kToolEdit);
        MouseID = 3;
        break;
    }
    case kDelete:
        // The dot picked with a click goes as the delete tool takes it; a selection goes whole.
        if (DotPicked()) {
            DeleteOneDot(mEditIndex);
            Local::EditObjectTotal = 0;
            mLastResult = false;
            break;
        }
        if (hooks.DeleteSelectDots) hooks.DeleteSelectDots(kActDelete);
        break;
    case kSelectAll: {
        if (!HasFrame(i)) break;
        Local::EditObjectTotal = Local::EF[size_t(i)]->DotCount();
        if (Local::EditObjectTotal < 1) break;
        Undo.Add(kActSelectAll, i, false);
        clsFrame& f = *Local::EF[size_t(i)];  // the working copy the undo record put in place
        EditObjectNo.resize(size_t(Local::EditObjectTotal));
        for (int32_t k = 0; k < Local::EditObjectTotal; ++k) EditObjectNo[size_t(k)] = k;
        f.DotsSelect(EditObjectNo);
        f.DotRefresh();
        mx1 = my1 = 0;
        mx2 = float(f.FrameWidth());
        my2 = float(f.FrameHeight());
        SelZone = {0, 0, mx2, my2};
        f.SelZone(SelZone);
        P = Local::PSF[size_t(i)];
        PickFunc = Local::TransformScale;
        if (hooks.ShowPickBox) hooks.ShowPickBox();
        if (P) P->Refresh();
        PickBoxVisible = true;
        // A dot the pointer rests on blinks by selecting itself alone: it must not eat the selection.
        Edit::Host().StopFlashTimer();
        MouseID = 3;
        break;
    }
    case kClearAll: {
        if (!HasFrame(i) || Local::EF[size_t(i)]->DotCount() < 1) break;
        Local::EditObjectTotal = 0;
        Undo.Add(kActClearAll, HasFrame(other) ? 2 : i, false);
        for (int32_t k = 0; k < 2; ++k)
            if (HasFrame(k)) Local::EF[size_t(k)]->DotClear();
        if (hooks.RefreshDotChange) hooks.RefreshDotChange(-1, false);
        else {
            for (int32_t k = 0; k < 2; ++k)
                if (HasFrame(k)) Local::EF[size_t(k)]->DotRefresh();
            EditChangedRecorded();
        }
        if (NowDoID == kToolEdit) {
            MouseID = 0;
            SetMousePointer(8, -1);
        }
        PickBoxVisible = false;
        Local::EditObjectTotal = 0;
        break;
    }
    default:
        break;
    }
}
