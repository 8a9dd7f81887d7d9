// The face tools' applies as one undo step of the editor.
#include "editor/face/FaceApplyStep.h"

#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"

#include <algorithm>

namespace Face {

namespace {

int32_t CurrentSequence() { return Local::NOWSEQ ? Local::NOWSEQ->Index() : -1; }

// Sequence s's key frames: the edit frames for the current sequence, which are its newest.
std::array<std::shared_ptr<clsFrame>, 2>& FramesOf(clsMovie& movie, int32_t s) {
    return s == CurrentSequence() ? Local::EF : movie.Seq[size_t(s)]->SF;
}

}  // namespace

ApplyStep::ApplyStep(clsEditUndo& undo, clsMovie& movie) : mUndo(undo), mMovie(movie), mKept(undo.Keep()) {
    for (int32_t s = 0; s < movie.SeqTotal && size_t(s) < movie.Seq.size(); ++s) {
        std::array<std::shared_ptr<clsFrame>, 2>& frames = FramesOf(movie, s);
        SequenceFrames kept;
        kept.Seq = s;
        kept.Image = frames;
        for (std::shared_ptr<clsFrame>& f : frames)
            if (f) f = f->Clone(false);
        if (s == CurrentSequence()) movie.Seq[size_t(s)]->SF = frames;
        mBefore.push_back(std::move(kept));
    }
}

void ApplyStep::NoteChanged() {
    const int32_t s = CurrentSequence();
    if (s >= 0 && std::find(mChanged.begin(), mChanged.end(), s) == mChanged.end()) mChanged.push_back(s);
}

void ApplyStep::Record(int32_t action) {
    const int32_t current = CurrentSequence();
    std::vector<SequenceFrames> before, after;
    for (const SequenceFrames& b : mBefore) {
        if (b.Seq >= mMovie.SeqTotal || size_t(b.Seq) >= mMovie.Seq.size()) continue;
        std::array<std::shared_ptr<clsFrame>, 2>& frames = FramesOf(mMovie, b.Seq);
        // The step holds the sequence it started on too, whose edit frames are the step's own.
        const bool changed = std::find(mChanged.begin(), mChanged.end(), b.Seq) != mChanged.end();
        if (changed || (b.Seq == current && Changed())) {
            before.push_back(b);
            after.push_back({b.Seq, frames});
            continue;
        }
        // Nothing was written here: the frames are the ones they were.
        frames = b.Image;
        if (b.Seq == current) mMovie.Seq[size_t(b.Seq)]->SF = frames;
    }
    // The way through the sequences may have emptied the history; it comes back whole.
    mUndo.PutBackKept(mKept);
    if (Changed()) mUndo.AddSequencesStep(action, before, after);
    if (!Local::EDIT) return;
    if (Changed())
        Local::EDIT->EditChangedRecorded();
    else
        Local::EDIT->EditChanged();
}

}  // namespace Face
