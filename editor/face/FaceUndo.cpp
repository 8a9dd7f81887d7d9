// The face locator's undo history.
#include "editor/face/FaceUndo.h"

namespace Face {

// Keeps the history as a vector of snapshots in which UndoPos is the current one and UndoTotal the
// last index, -1 when empty, so both steps refuse on an empty history.
void FaceUndoList::Clear() {
    UndoList.clear();
    UndoTotal = -1;
    UndoPos = 0;
}

void FaceUndoList::Add(const FaceUndoData& snapshot) {
    if (UndoPos < UndoTotal) UndoTotal = UndoPos;
    ++UndoTotal;
    // With UndoTotal 4 and UndoPos 2, entries 0 to 2 stay and the new one lands at 3.
    UndoList.resize(size_t(UndoTotal));
    UndoList.push_back(snapshot);
    while (UndoTotal > mSteps) {
        UndoList.erase(UndoList.begin());
        --UndoTotal;
    }
    UndoPos = UndoTotal;
}

const FaceUndoData* FaceUndoList::Undo() {
    if (!CanUndo()) return nullptr;
    --UndoPos;
    return &UndoList[size_t(UndoPos)];
}

const FaceUndoData* FaceUndoList::Redo() {
    if (!CanRedo()) return nullptr;
    ++UndoPos;
    return &UndoList[size_t(UndoPos)];
}

}  // namespace Face
