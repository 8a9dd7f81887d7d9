// The undo history of the edit frames (clsEdit.Undo): each step keeps the edit and copies of the
// two edit frames as they were when it was recorded, sharing their engine key frames. The display
// half records the steps of the crop, filter and caption dialogs and clears and restarts the
// history when the current sequence changes; taking steps back belongs to the editing half.
#pragma once

#include "editor/model/clsFrame.h"

#include <cstdint>
#include <vector>

class clsEditUndo {
public:
    clsEditUndo() = default;

    // Appends a step of `action` (Local.EDIT_ACTION) on `on` (Local.EDIT_ACTION_ON), dropping the
    // steps that could be redone.
    void Add(int32_t action, int32_t on, bool flag);
    // Forgets every step; the flag is the editing half's.
    void Clear(bool flag);
    // Records the starting state of the edit frames.
    void Init();

    const std::vector<UndoData>& Steps() const { return mSteps; }
    int32_t Position() const { return mPosition; }

private:
    UndoData Snapshot(int32_t action, int32_t on) const;

    std::vector<UndoData> mSteps;
    int32_t mPosition = -1;  // the step the frames are at
};
