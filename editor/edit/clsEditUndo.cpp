// Recording, clearing, undoing and redoing steps of the edit frames, and the menu texts.
#include "editor/edit/clsEditUndo.h"

#include "editor/edit/EditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/foundation/ShownNumbers.h"

#include <utility>

namespace {

constexpr int32_t kLoadFrame = 0;
constexpr int32_t kCropChange = 1;
constexpr int32_t kDotsSelect = 10;
constexpr int32_t kSelectionClear = 14;
constexpr int32_t kFrameSwap = 17;

// Undo and redo of an exchange of the two images exchange their views again.
bool Crossed(const UndoData& step) { return step.Action == kFrameSwap && step.ActionOn == 3; }

QString Text(const QString& key) {
    // Without a language the text is empty, so the menu code needs no check of its own.
    return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("MAIN"), key) : QString();
}

// A copy of the edit frame, or a new empty frame when there is none.
std::shared_ptr<clsFrame> CopyOf(const std::shared_ptr<clsFrame>& frame) {
    return frame ? frame->Clone(false) : std::make_shared<clsFrame>();
}

void TakeMovieSize(UndoData& r) {
    if (!Local::MORPH) return;
    r.MovieSize = {Local::MORPH->Width(), Local::MORPH->Height()};
    r.MovieSizeMode = Local::MORPH->SizeMode;
}

// The record's movie size comes back as it was, not as the frames put back would give it now: in a
// movie of several sequences the size is the one the sequence edited last gave. A size mode chosen
// since in the Movie menu is no part of the steps and stays; the size then follows the frames.
void PutBackMovieSize(const UndoData& r) {
    if (!Local::MORPH) return;
    clsMovie& movie = *Local::MORPH;
    if (movie.SizeMode == r.MovieSizeMode) {
        movie.Width(r.MovieSize.x);
        movie.Height(r.MovieSize.y);
    } else if (Local::EF[0] && Local::EF[1]) {
        movie.SetMovieSize(Local::EF[0]->FrameWidth(), Local::EF[0]->FrameHeight(), Local::EF[1]->FrameWidth(),
                           Local::EF[1]->FrameHeight());
    }
}

// The record's state in place of the editor's; the views stay as the user left them.
void PutBack(const UndoData& r, bool crossed) {
    // These copies keep the replaced frames alive until HandViews has read their views, even if no
    // record holds them any more.
    const std::array<std::shared_ptr<clsFrame>, 2> left = Local::EF;
    Local::EF[0] = r.Image[0];
    Local::EF[1] = r.Image[1];
    clsEditUndo::HandViews(left, Local::EF, crossed);
    Local::EditObjectTotal = r.EditObjectTotal;
    // Comes after the frames are in place, because under another size mode the size is worked out
    // from them.
    PutBackMovieSize(r);
}

}  // namespace

// Has to be called before the edit is made: the copies taken here become the editor's frames and
// receive the changes. AddSequencesStep works the other way round, once the changes are done.
void clsEditUndo::Add(int32_t action, int32_t on, bool flag) {
    // The movie's size may have changed since the current record was made, so the record takes it
    // again before the history moves on.
    if (UndoPos < int32_t(UndoList.size())) TakeMovieSize(UndoList[size_t(UndoPos)]);
    // Runs while the old records are still in the list, since it may have to look through them for
    // the saved state.
    DropRedoTail();
    ++UndoTotal;
    // Record 0 is the baseline, so the list holds UndoTotal + 1 records. With position 2 of 5, the
    // total drops to 2 and rises to 3, the list is cut to records 0 to 2, and the new one is
    // pushed as record 3.
    UndoList.resize(size_t(UndoTotal));
    UndoData r;
    r.Action = action;
    r.ActionOn = on;
    r.EditObjectTotal = Local::EditObjectTotal;
    TakeMovieSize(r);
    if (on == 0 || on == 1) {
        const size_t k = size_t(on);
        const size_t o = 1 - k;
        r.Image[k] = CopyOf(Local::EF[k]);
        // The other image is normally shared with the earlier record, as the step does not touch
        // it. A crop, or a load with the flag set, copies it as well.
        const bool copyOther = action == kCropChange || (action == kLoadFrame && flag);
        r.Image[o] = Local::EF[o] && copyOther ? Local::EF[o]->Clone(false) : Local::EF[o];
    } else if (on == 2) {
        for (size_t i = 0; i <= 1; ++i) r.Image[i] = CopyOf(Local::EF[i]);
    } else if (on == 3) {
        // Each copy goes to the opposite side and gets that side's index, so the record already
        // holds the exchanged state. A missing image leaves the opposite side empty.
        if (Local::EF[1]) {
            r.Image[0] = Local::EF[1]->Clone(false);
            r.Image[0]->Index(0);
        }
        if (Local::EF[0]) {
            r.Image[1] = Local::EF[0]->Clone(false);
            r.Image[1]->Index(1);
        }
    } else {
        r.Image = Local::EF;
    }
    UndoList.push_back(std::move(r));
    Local::EF[0] = UndoList.back().Image[0];
    Local::EF[1] = UndoList.back().Image[1];
    UndoPos = UndoTotal;
    mStepOpen = true;
    SetMenu();
}

void clsEditUndo::DropRedoTail() {
    if (UndoPos >= UndoTotal) return;
    // A saved record dropped leaves the saved state here when only the selection lies between.
    if (mSaved > UndoPos) mSaved = SameProject(UndoPos, mSaved) ? UndoPos : -1;
    // Only the count is lowered here; the caller cuts the list itself.
    UndoTotal = UndoPos;
}

bool clsEditUndo::SameProject(int32_t a, int32_t b) const {
    if (a > b) std::swap(a, b);
    if (a < 0 || b >= int32_t(UndoList.size())) return false;
    // Record k holds the step that led from k - 1 to k, so the first one checked is a + 1. For
    // records 2 and 4 these are steps 3 and 4; a record compared with itself has no step to check
    // and passes.
    for (int32_t k = a + 1; k <= b; ++k) {
        const UndoData& step = UndoList[size_t(k)];
        if ((step.Action != kDotsSelect && step.Action != kSelectionClear) || step.ChangedProject) return false;
    }
    return true;
}

bool clsEditUndo::AtSaved() const {
    if (mSaved < 0 || !SameProject(mSaved, UndoPos)) return false;
    // The views are compared only after the user changed one, and by value: a view brought back to
    // exactly its saved zoom and place counts as saved again.
    return !mViewsChanged || Views::Now() == mSavedViews;
}

void clsEditUndo::StepChangedProject() {
    // Record 0 is left out because no step led to it.
    if (mStepOpen && UndoPos > 0 && UndoPos < int32_t(UndoList.size())) UndoList[size_t(UndoPos)].ChangedProject = true;
}

clsEditUndo::Views clsEditUndo::Views::Now() {
    Views v;
    v.Zone = Local::EFView;
    for (size_t i = 0; i < 2; ++i) {
        if (!Local::EF[i]) continue;
        v.Mode[i] = Local::EF[i]->ViewMode();
        v.Scale[i] = Local::EF[i]->ViewScale();
    }
    if (Local::NOWSEQ) {
        v.Mode[2] = Local::NOWSEQ->ViewMode();
        v.Scale[2] = Local::NOWSEQ->ViewScale();
    }
    return v;
}

void clsEditUndo::HandViews(const std::array<std::shared_ptr<clsFrame>, 2>& from,
                            const std::array<std::shared_ptr<clsFrame>, 2>& to, bool crossed) {
    for (size_t i = 0; i < 2; ++i) {
        const std::shared_ptr<clsFrame>& giver = from[crossed ? 1 - i : i];
        // A frame shared by both records is already the giver and keeps its own view.
        if (to[i] && giver && to[i] != giver) to[i]->TakeViewOf(*giver);
    }
}

void clsEditUndo::Withdraw() {
    // Only the newest step can be withdrawn, and a record must remain below it to go back to. The
    // redo steps that Add dropped do not return.
    if (UndoTotal < 1 || UndoPos != UndoTotal || UndoList.size() < 2) return;
    UndoList.pop_back();
    --UndoTotal;
    UndoPos = UndoTotal;
    // The withdrawn record may have been the saved one; its number must not pass to the next step
    // recorded.
    if (mSaved > UndoTotal) mSaved = -1;
    mStepOpen = false;
    PutBack(UndoList.back(), false);
    SetMenu();
}

void clsEditUndo::Clear(bool flag) {
    (void)flag;  // the records are dropped either way; Init makes the new baseline
    UndoList.clear();
    UndoTotal = 0;
    UndoPos = 0;
    mSaved = -1;
    mStepOpen = false;
    Edit::Host().EditMenuText(0, Text(QStringLiteral("Undo")));
    Edit::Host().EditMenuText(1, Text(QStringLiteral("Redo")));
}

void clsEditUndo::Init() {
    UndoData r0;
    r0.Image = Local::EF;
    TakeMovieSize(r0);
    // UndoPos and UndoTotal are not set here, so they must already be 0, as Clear leaves them.
    UndoList.resize(1);
    UndoList[0] = std::move(r0);
    // A project changed before the restart holds changes that the new baseline cannot take back.
    mSaved = Local::EDIT && !Local::EDIT->EditChange ? 0 : -1;
    if (mSaved == 0) {
        mSavedViews = Views::Now();
        mViewsChanged = false;
    }
    mStepOpen = false;
}

void clsEditUndo::MarkSaved() {
    mSaved = UndoPos;
    mSavedViews = Views::Now();
    mViewsChanged = false;
    // A change after the save is no longer part of the last step, so StepChangedProject must not
    // mark that step for it.
    mStepOpen = false;
}

void clsEditUndo::ForgetSaved() {
    mSaved = -1;
    // Counted as well as marked, so that a history set aside by Keep can tell that this happened
    // while it was away.
    ++mForgets;
}

clsEditUndo::Kept clsEditUndo::Keep() const {
    // The list is copied, but the frames in it are shared pointers, so no image is duplicated. The
    // values follow the order of the fields in Kept.
    Kept kept{UndoList, UndoPos, UndoTotal, mSaved, mForgets, mSavedViews, mViewsChanged};
    // The size goes into the kept copy only; the live history is not changed.
    if (UndoPos >= 0 && UndoPos < int32_t(kept.List.size())) TakeMovieSize(kept.List[size_t(UndoPos)]);
    return kept;
}

void clsEditUndo::PutBackKept(Kept kept) {
    UndoList = std::move(kept.List);
    UndoPos = kept.Pos;
    UndoTotal = kept.Total;
    // Kept at count 3 and put back at count 3, the saved record holds; if ForgetSaved raised the
    // count to 4 in between, it becomes -1.
    mSaved = kept.Forgets == mForgets ? kept.Saved : -1;
    mSavedViews = kept.SavedViews;
    mViewsChanged = kept.ViewsChanged;
    mStepOpen = false;
    SetMenu();
}

void clsEditUndo::AddSequencesStep(int32_t action, const std::vector<SequenceFrames>& before,
                                   const std::vector<SequenceFrames>& after) {
    if (before.empty() || !Local::NOWSEQ) return;
    if (UndoList.empty()) Init();
    DropRedoTail();
    UndoList.resize(size_t(UndoTotal) + 1);
    const int32_t current = Local::NOWSEQ->Index();
    // Sorts the frames by sequence: those of the current one go to Image, the others to Others,
    // which is emptied first so that nothing from an earlier step stays in it.
    const auto split = [current](const std::vector<SequenceFrames>& all, UndoData& r) {
        r.Others.clear();
        for (const SequenceFrames& s : all) {
            if (s.Seq == current) r.Image = s.Image;
            else r.Others.push_back(s);
        }
    };
    // The record before the step holds the frames as they were.
    split(before, UndoList[size_t(UndoPos)]);
    UndoData r;
    r.Action = action;
    r.ActionOn = 2;
    r.EditObjectTotal = Local::EditObjectTotal;
    TakeMovieSize(r);
    split(after, r);
    // Replaces what split took from `after`, so that the record and the editor hold the same frame
    // objects.
    r.Image = Local::EF;
    UndoList.push_back(std::move(r));
    ++UndoTotal;
    UndoPos = UndoTotal;
    mStepOpen = true;
    SetMenu();
}

void clsEditUndo::PutBackSequences(int32_t to, int32_t action) {
    // The other sequences are put back by visiting each, which empties the history on the way.
    Kept kept = Keep();
    kept.Pos = to;
    // A copy, because the visits empty UndoList while these frames are still in use.
    const std::vector<SequenceFrames> others = UndoList[size_t(to)].Others;
    if (Local::EDIT) Local::EDIT->PutBackSequences(others, action);
    // The history must be back before the next line, which reads the record now at position `to`.
    PutBackKept(std::move(kept));
    PutBack(UndoList[size_t(UndoPos)], false);
    if (Local::EDIT) Local::EDIT->DoUndoRedo(action, 2);
    Arrived();
}

void clsEditUndo::Arrived() {
    mStepOpen = false;
    SetMenu();
    if (Local::EDIT) Local::EDIT->EditChangedByUndo();
}

// The record at UndoPos names the step and holds its result; the record below holds the state
// before it. From position 3, the action comes from record 3 and the frames from record 2.
void clsEditUndo::DoUndo() {
    if (!UndoEnabled() || UndoPos >= int32_t(UndoList.size())) return;
    const UndoData& r = UndoList[size_t(UndoPos)];
    const int32_t action = r.Action, on = r.ActionOn;
    const bool crossed = Crossed(r);
    // The size the step led to is stored on leaving the record, so that a redo can bring it back.
    TakeMovieSize(UndoList[size_t(UndoPos)]);
    // A step that changed other sequences too holds their frames.
    if (!r.Others.empty()) return PutBackSequences(UndoPos - 1, action);
    // CropPrepare is called on the frame being left, while it is still the editor's. DoRedo does
    // the same with the frame one record lower.
    if (action == kCropChange && (on == 0 || on == 1) && r.Image[size_t(on)]) r.Image[size_t(on)]->CropPrepare();
    --UndoPos;
    PutBack(UndoList[size_t(UndoPos)], crossed);
    if (Local::EDIT) Local::EDIT->DoUndoRedo(action, on);
    Arrived();
}

void clsEditUndo::DoRedo() {
    if (!RedoEnabled() || UndoPos + 1 >= int32_t(UndoList.size())) return;
    TakeMovieSize(UndoList[size_t(UndoPos)]);
    {
        const UndoData& next = UndoList[size_t(UndoPos + 1)];
        if (!next.Others.empty()) return PutBackSequences(UndoPos + 1, next.Action);
    }
    // Here the action and the frames come from the same record, the one arrived at, unlike in
    // DoUndo.
    ++UndoPos;
    const UndoData& r = UndoList[size_t(UndoPos)];
    const int32_t action = r.Action, on = r.ActionOn;
    if (action == kCropChange && (on == 0 || on == 1)) {
        const std::shared_ptr<clsFrame>& left = UndoList[size_t(UndoPos - 1)].Image[size_t(on)];
        if (left) left->CropPrepare();
    }
    PutBack(r, Crossed(r));
    if (Local::EDIT) Local::EDIT->DoUndoRedo(action, on);
    Arrived();
}

void clsEditUndo::FrameSwap() {
    if (UndoPos < 0 || UndoPos >= int32_t(UndoList.size())) return;
    UndoList[size_t(UndoPos)].Image = Local::EF;
}

void clsEditUndo::InitActionString() {
    // The keys run from Action0 to Action20, one for each kind of step, so the index in the array
    // is the action's number.
    for (size_t i = 0; i < ActionStr.size(); ++i) ActionStr[i] = Text(QStringLiteral("Action%1").arg(i));
}

// Position 0 is the baseline, which has no step to undo.
bool clsEditUndo::UndoEnabled() const { return UndoPos > 0 && UndoTotal > 0; }

bool clsEditUndo::RedoEnabled() const { return UndoPos < UndoTotal && UndoTotal > 0; }

QString clsEditUndo::GetActionStr(int32_t index) const {
    // An index outside the list throws here, so callers check the position first. An action
    // without a name only gives an empty text.
    const UndoData& r = UndoList.at(size_t(index));
    QString s = r.Action >= 0 && r.Action < int32_t(ActionStr.size()) ? ActionStr[size_t(r.Action)] : QString();
    // The image is named only for a step on a single one, counted from one: ActionOn 0 is shown as
    // 1.
    if (r.ActionOn == 0 || r.ActionOn == 1) {
        const QString on = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("MAIN"), QStringLiteral("ActionOn"),
                                                                  Common::ShownWhole(r.ActionOn + 1))
                                      : Common::ShownWhole(r.ActionOn + 1);
        s += QStringLiteral(" (") + on + QStringLiteral(")");
    }
    return s;
}

void clsEditUndo::SetMenu() {
    QString undo = Text(QStringLiteral("Undo"));
    // The step to undo is the one that led to the current record; the step to redo is in the
    // record after it.
    if (UndoPos > 0) undo += QLatin1Char(' ') + GetActionStr(UndoPos);
    QString redo = Text(QStringLiteral("Redo"));
    if (UndoPos < UndoTotal) redo += QLatin1Char(' ') + GetActionStr(UndoPos + 1);
    Edit::Host().EditMenuText(0, undo);
    Edit::Host().EditMenuText(1, redo);
}
