// The Sequence menu: adding, deleting, linking and duplicating sequences, moving through them and
// reordering them. The tool windows of the current sequence (length, morph type, curves, camera,
// effects, filter and caption) open through the openers their windows register.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"

namespace {

// The values are the item numbers MenuSeqFunc receives. Numbers without a case of their own there,
// kFilter and kCaption included, fall to its default branch, which looks for a window opener.
enum SeqItem {
    kAdd = 0, kAddBlank = 1, kDelete = 2, kLink = 3, kDuplicate = 4,
    kFirst = 6, kLast = 7, kPrevious = 8, kNext = 9,
    kTop = 11, kBottom = 12, kUp = 13, kDown = 14,
    kFilter = 27, kCaption = 28,
};
constexpr int32_t kMenuSeq = 4;

// Reads Local::MORPH without a null check, so it may only be called once MenuSeqFunc has passed
// its own check.
bool LayerMorph() { return Local::MORPH->ProjectType == 1; }

}  // namespace

void clsEdit::MenuSeqFunc(int32_t item) {
    if (!Local::MORPH || !Local::NOWSEQ) return;
    clsMovie& movie = *Local::MORPH;
    // Both values describe the list before the command changes it; kAdd therefore reads the index
    // again after SeqAdd.
    const int32_t index = Local::NOWSEQ->Index();
    const int32_t total = movie.SeqTotal;
    // The new current sequence into the editor after the list changed.
    auto close = [this] {
        // NOWSEQ is read afresh here, so this acts on the sequence that is current after the
        // change, which need not be the one PushSF was called on.
        Local::NOWSEQ->PopSF();
        if (LayerMorph()) {
            Local::NOWSEQ->FrameViewRedraw(true);
            SeqSwitch(true);
        } else {
            SeqSwitch(false);
        }
        SeqCheckVisible();
    };
    switch (item) {
    case kAdd:
    case kAddBlank: {
        Local::NOWSEQ->PushSF();
        SeqClear(false);
        if (LayerMorph()) {
            movie.SeqAdd(0);
        } else {
            movie.SeqAdd(1);
            const int32_t added = Local::NOWSEQ->Index();
            // With the new sequence at index 3, this copies from sequence 2, frame 1, to sequence
            // 3, frame 0. At index 0 there is no predecessor to copy from, and kAddBlank skips the
            // copy.
            if (item == kAdd && added > 0) movie.SeqCopyFrame(added - 1, 1, added, 0, true);
        }
        close();
        SeqCheckReloadEffectWindow();
        EditChanged();
        break;
    }
    case kDelete: {
        // The last remaining sequence can't be deleted.
        if (total < 2) break;
        const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
        // Asked before SeqClear, so a refusal leaves everything untouched; with no hook set,
        // nothing is deleted.
        if (!hooks.AskDeleteSequence || !hooks.AskDeleteSequence()) break;
        SeqClear(false);
        movie.SeqDel();
        Local::NOWSEQ->PopSF();
        Local::NOWSEQ->FrameViewRedraw(true);
        SeqSwitch(LayerMorph());
        SeqCheckVisible();
        SeqCheckReloadEffectWindow();
        EditChanged();
        break;
    }
    case kLink: {
        if (index < 1) break;
        // A failed copy ends the command before the switch, and the project isn't marked as
        // changed.
        if (!movie.SeqCopyFrame(index - 1, 1, index, 0, true)) break;
        movie.SeqSwitch(index);
        Edit::Host().SeqShowList();
        SeqJumpTo(index, false);
        EditChanged();
        break;
    }
    case kDuplicate:
        Local::NOWSEQ->PushSF();
        movie.SeqDuplicate(LayerMorph() ? 0 : 1);
        close();
        // The copy is current now: open curve windows must edit its records, not the original's.
        SeqCheckReloadEffectWindow();
        EditChanged();
        break;
    case kFirst:
    case kPrevious:
        if (index < 1) break;
        SeqJumpTo(item == kFirst ? 0 : index - 1, false);
        break;
    case kLast:
    case kNext:
        // With four sequences, index 3 stops here, while from index 1 kNext goes to 2 and kLast to
        // 3.
        if (index >= total - 1) break;
        SeqJumpTo(item == kLast ? total - 1 : index + 1, false);
        break;
    case kTop:
    case kUp:
        // Tested ahead of PushSF, so a move that can't happen pushes nothing.
        if (index < 1) break;
        Local::NOWSEQ->PushSF();
        SeqMoveTo(index, item == kTop ? 0 : index - 1);
        break;
    case kBottom:
    case kDown:
        if (index >= total - 1) break;
        Local::NOWSEQ->PushSF();
        SeqMoveTo(index, item == kBottom ? total - 1 : index + 1);
        break;
    default: {
        const Edit::EditCommandHooks& hooks = Edit::CommandHooks();
        const auto opener = hooks.Windows.find({kMenuSeq, item});
        if (opener == hooks.Windows.end() || !opener->second) break;
        // Only these two windows stop playback before opening; the others leave it as it is.
        if (item == kFilter || item == kCaption) ForceStopPlay();
        opener->second();
        break;
    }
    }
}
