// The undo history of the edit frames (clsEdit.Undo). Each record holds the two frame objects of its
// state; recording a step copies the frames the step will change (sharing their engine key frames),
// hands the copies to the editor and leaves the earlier objects in the earlier record. Undo and redo
// put a record's objects back without copying and let the editor bring the engine and the windows
// in line (clsEdit::DoUndoRedo). The zoom and the shown part of the views belong to no step: the
// frames put back take them from the frames they replace, and the preview's are not touched. The
// history keeps every step until it restarts, names the step to undo and to redo in the Edit menu's
// first two items, and knows the state last saved or opened (a record, and the views' zoom and
// scroll of that moment), so that undo and redo can set or clear the project's changed mark.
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
    // The zoom and the shown part of edit view 1, edit view 2 and the preview, as a save writes
    // them for the current sequence (a view without a frame has zoom 0).
    struct Views {
        std::array<Local::RECTWH, 3> Zone{};
        std::array<int32_t, 3> Mode{};
        std::array<float, 3> Scale{};
        bool operator==(const Views&) const = default;
        static Views Now();
    };
    struct Kept {
        std::vector<UndoData> List;
        int32_t Pos = 0, Total = 0;
        int32_t Saved = -1;
        uint64_t Forgets = 0;
        Views SavedViews;
        bool ViewsChanged = false;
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
    // The user changed a view's zoom or scroll: a save writes them, so the state arrived at by undo
    // or redo is the saved one only with the views as they were then.
    void ViewChanged() { mViewsChanged = true; }
    // The open step changed what a save writes, beyond its own kind (a selection step).
    void StepChangedProject();
    // Whether a save would now write the state last saved or opened: the current record holds it
    // (every step between the two changed the selection alone, which a project keeps no more than
    // a save reads it back), and the views show what they showed then.
    bool AtSaved() const;
    // True from the recording of a step until the history moves off it (undo, redo, a save or a
    // restart): a change made meanwhile is that step's own, and the saved record stays reachable.
    bool StepOpen() const { return mStepOpen; }
    // The action names from the current language.
    void InitActionString();
    bool RedoEnabled() const;
    bool UndoEnabled() const;

    const std::vector<UndoData>& Steps() const { return UndoList; }
    // The frames put in place of `from` take its views' zoom and shown part; `crossed` for a step
    // that exchanged the two images, whose views went with them.
    static void HandViews(const std::array<std::shared_ptr<clsFrame>, 2>& from,
                          const std::array<std::shared_ptr<clsFrame>, 2>& to, bool crossed);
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
    // Whether records `a` and `b` hold the same project: every step between them changed the
    // selection alone.
    bool SameProject(int32_t a, int32_t b) const;

    std::vector<UndoData> UndoList;
    int32_t UndoPos = 0;
    int32_t UndoTotal = 0;
    // The saved record, or -1 when no record holds the saved state.
    int32_t mSaved = -1;
    bool mStepOpen = false;
    // The views at the saved state, and whether the user changed one since.
    Views mSavedViews;
    bool mViewsChanged = false;
    // How many times the saved state went out of reach, over every restart: kept histories compare it.
    uint64_t mForgets = 0;
};
