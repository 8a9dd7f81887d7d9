// The undo history of the face locator's point corrections: complete snapshots of the shown source's
// points, held flags and held positions; undo and redo step through them within range, and the
// history keeps at most a set number of steps, dropping the oldest. The view (zoom and shown square)
// is no part of an edit, so a snapshot leaves it as the user has it.
#pragma once

#include "editor/face/FaceBase.h"

#include <cstdint>
#include <vector>

namespace Face {

struct FaceUndoData {
    Shape DotXY{};
    HeldFlags RefineFlags{};
    HeldPositions RefinePositions{};
    bool Doubtful = false;  // the fit's doubt, which the user's own edits of the points end
};

class FaceUndoList {
public:
    // At most `steps` undo steps behind the newest snapshot (at least one).
    explicit FaceUndoList(int32_t steps = 200) { Limit(steps); }
    void Limit(int32_t steps) { mSteps = steps < 1 ? 1 : steps; }

    void Clear();
    // The snapshot after the current one, the redo steps dropped; past the limit the oldest goes.
    void Add(const FaceUndoData& snapshot);
    // One step back or forward: the snapshot to restore, or none at either end.
    const FaceUndoData* Undo();
    const FaceUndoData* Redo();

    bool CanUndo() const { return UndoPos > 0; }
    bool CanRedo() const { return UndoPos < UndoTotal; }
    const FaceUndoData& At(int32_t i) const { return UndoList.at(size_t(i)); }

    std::vector<FaceUndoData> UndoList;
    int32_t UndoPos = 0;
    int32_t UndoTotal = -1;

private:
    int32_t mSteps = 200;
};

}  // namespace Face
