// One undo step of the editor for a face tool's apply, which writes into the key frames of several
// sequences. Before the apply, every sequence's key frames are handed to the tool as copies (sharing
// their engine key frames), so that the frames the history holds keep the state before it, as a
// step recorded by clsEditUndo::Add keeps them; once the tool is back on the sequence it started
// on, the sequences it wrote into become one step over them, and the others get their own frames
// back.
#pragma once

#include "editor/edit/clsEditUndo.h"

#include <cstdint>
#include <vector>

class clsMovie;

namespace Face {

class ApplyStep {
public:
    // Before the apply, on the sequence it starts on.
    ApplyStep(clsEditUndo& undo, clsMovie& movie);

    // The current sequence's key frames took the apply.
    void NoteChanged();
    bool Changed() const { return !mChanged.empty(); }
    // After the apply, back on the sequence it started on: the history as it was before, with the
    // apply on top as one step of `action` when it wrote anything, and the project marked changed
    // (by that step, so that undoing it gives the saved state again).
    void Record(int32_t action);

private:
    clsEditUndo& mUndo;
    clsMovie& mMovie;
    clsEditUndo::Kept mKept;
    std::vector<SequenceFrames> mBefore;  // every sequence's key frames before the apply
    std::vector<int32_t> mChanged;        // the sequences the apply wrote into
};

}  // namespace Face
