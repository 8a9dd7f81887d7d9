// The undo history of the edit frames (clsEdit.Undo). Each record holds the two frame objects of its
// state; recording a step copies the frames the step will change (sharing their engine key frames),
// hands the copies to the editor and leaves the earlier objects in the earlier record. Undo and redo
// put a record's objects back without copying and let the editor bring the engine and the windows
// in line (clsEdit::DoUndoRedo). The history keeps every step until it restarts, names the step to
// undo and to redo in the Edit menu's first two items, and knows which record holds the state last
// saved or opened, so that undo and redo can set or clear the project's changed mark.
#pragma once

#include "editor/model/clsFrame.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class clsEditUndo {
public:
    // The kinds of step beyond the dot, line and picture edits (0 to 18): the face tools' applies,
    // each one step over every sequence it wrote into.
    static constexpr int32_t kFaceLocatorApply = 19, kFaceExtractorApply = 20, kKinds = 21;

    clsEditUndo() = default;

    // Records a step of `action` (Local.EDIT_ACTION) on `on` (Local.EDIT_ACTION_ON: 0 image 1,
    // 1 image 2, 2 both, 3 both exchanged), dropping the steps that could be redone. `flag` asks a
    // load (action 0) on one image to copy the other image too.
    void Add(int32_t action, int32_t on, bool flag);
    // Takes back the step just added, when nothing came of it: the edit frames of the record before
    // it are put back, with no undo or redo step left for it.
    void Withdraw();
    // Forgets every step and puts the plain menu texts back; Init follows.
    void Clear(bool flag);
    void DoRedo();
    void DoUndo();
    // The current record takes the edit frames after the two images were exchanged.
    void FrameSwap();

    // The history as it stands, for work that switches sequences on its way (a switch empties the
    // history) and comes back to the sequence it started on, which then puts it back.
    struct Kept {
        std::vector<UndoData> List;
        int32_t Pos = 0, Total = 0;
        int32_t Saved = -1;
        uint64_t Forgets = 0;
    };
    // The current record takes the movie's size of this moment: the size before the work.
    Kept Keep() const;
    // The kept history back in place, with no step open: its saved record stays the saved one only
    // when no change the history cannot take back was made while it was away.
    void PutBackKept(Kept kept);
    // Records a step, once it is done, that changed key frames of several sequences: `before` holds
    // the frames of every changed sequence as they were (the current sequence's among them), `after`
    // as they are now. Undo and redo put every changed sequence back, the current one last.
    void AddSequencesStep(int32_t action, const std::vector<SequenceFrames>& before,
                          const std::vector<SequenceFrames>& after);
    // The baseline record: the edit frames as they are, not copied. It holds the saved state when the
    // project is unchanged at this moment.
    void Init();

    // The record that holds the state last saved or opened. A save or an open puts it on the current
    // record; a change that no record can take back puts it out of reach for good (undoing can never
    // give that state again), and so does dropping a redo tail that held it.
    void MarkSaved();
    void ForgetSaved();
    bool AtSaved() const { return mSaved >= 0 && mSaved == UndoPos; }
    // True from the recording of a step until the history moves off it (undo, redo, a save or a
    // restart): a change made meanwhile is that step's own, and the saved record stays reachable.
    bool StepOpen() const { return mStepOpen; }
    // The action names from the current language.
    void InitActionString();
    bool RedoEnabled() const;
    bool UndoEnabled() const;

    const std::vector<UndoData>& Steps() const { return UndoList; }
    int32_t Position() const { return UndoPos; }
    int32_t Total() const { return UndoTotal; }

    std::array<QString, kKinds> ActionStr;

private:
    QString GetActionStr(int32_t index) const;
    void SetMenu();
    // Dropping the records after the current one, which can no longer be redone.
    void DropRedoTail();
    // The end of every undo and redo: the menu texts, and the changed mark for the record arrived at.
    void Arrived();
    // Undo (to record `to`) or redo of a step over several sequences.
    void PutBackSequences(int32_t to, int32_t action);

    std::vector<UndoData> UndoList;
    int32_t UndoPos = 0;
    int32_t UndoTotal = 0;
    // The saved record, or -1 when no record holds the saved state.
    int32_t mSaved = -1;
    bool mStepOpen = false;
    // How many times the saved state went out of reach, over every restart: kept histories compare it.
    uint64_t mForgets = 0;
};
