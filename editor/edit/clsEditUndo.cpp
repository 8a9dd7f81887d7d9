// Recording and clearing the undo history.
#include "editor/edit/clsEditUndo.h"

#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsSequence.h"

UndoData clsEditUndo::Snapshot(int32_t action, int32_t on) const {
    UndoData step;
    step.Action = action;
    step.ActionOn = on;
    step.EditObjectTotal = Local::EditObjectTotal;
    for (size_t i = 0; i < 2; ++i)
        if (Local::EF[i]) step.Image[i] = Local::EF[i]->Clone(false);
    if (Local::NOWSEQ) {
        step.MovieViewMode = Local::NOWSEQ->ViewMode();
        step.MovieViewZone = Local::EFView[2];
    }
    return step;
}

void clsEditUndo::Add(int32_t action, int32_t on, bool flag) {
    (void)flag;
    mSteps.resize(size_t(mPosition + 1));
    mSteps.push_back(Snapshot(action, on));
    mPosition = int32_t(mSteps.size()) - 1;
}

void clsEditUndo::Clear(bool flag) {
    (void)flag;
    mSteps.clear();
    mPosition = -1;
}

void clsEditUndo::Init() {
    mSteps.clear();
    mSteps.push_back(Snapshot(0, 2));
    mPosition = 0;
}
