// Switching the current sequence: the old sequence takes its frames and views back, the editor's
// per-sequence state is cleared, the movie switches, and the windows are laid out again from the
// new sequence's stored views. Also the light form used by playback, moving a
// sequence, its length and visibility, and the tool windows that follow the current sequence.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditScopes.h"
#include "editor/model/clsMovie.h"

void clsEdit::SeqJumpTo(int32_t n, bool keep) {
    Edit::NowSeq().PushSF();
    SeqClear(true);
    clsMovie& movie = Edit::Movie();
    movie.SeqSwitch(n);
    SeqSwitch(movie.ProjectType == 1 ? true : keep);
    SeqCheckReloadEffectWindow();
}

void clsEdit::PutBackSequences(const std::vector<SequenceFrames>& frames, int32_t action) {
    clsMovie& movie = Edit::Movie();
    const int32_t current = Edit::NowSeq().Index();
    bool moved = false;
    for (const SequenceFrames& s : frames) {
        if (s.Seq == current || s.Seq < 0 || s.Seq >= movie.SeqTotal) continue;
        SeqJumpTo(s.Seq, false);
        moved = true;
        // The views of that sequence stay as they were left.
        clsEditUndo::HandViews(Local::EF, s.Image, false);
        Local::EF = s.Image;
        DoUndoRedo(action, 2);
    }
    if (moved) SeqJumpTo(current, false);
    if (moved && Edit::Host().StoryboardVisible()) Edit::Host().SeqShowList();
}

void clsEdit::SeqSwitch(bool keep) {
    Undo.Clear(false);
    SetNowDo(NowDoID);
    OldViewZone = Local::EFView;
    Edit::Movie().SetSegment();
    InitCreatePreview(keep);
    Edit::Host().InitView();
    Undo.Init();
}

void clsEdit::SeqMoveTo(int32_t from, int32_t to) {
    clsMovie& movie = Edit::Movie();
    movie.SeqMove(from, to);
    movie.SeqSwitch(to);
    SeqSwitch(movie.ProjectType == 1);
    RefreshStoryBoard();
    // The moved sequence is current now: the open tool windows must edit it, not the one before.
    SeqCheckReloadEffectWindow();
    EditChanged();
}

void clsEdit::SeqChangeFrames(int32_t frames, int32_t stayStart, int32_t stayEnd, bool allFrames, bool allStart,
                              bool allEnd) {
    Edit::BusyCursor busy;
    Edit::NowSeq().PushSF();
    clsMovie& movie = Edit::Movie();
    movie.SeqResetFrames(0, frames, allFrames);
    movie.SeqResetFrames(1, stayStart, allStart);
    movie.SeqResetFrames(2, stayEnd, allEnd);
    RecreateAfterLengthChange();
}

void clsEdit::SeqChangeVisible() {
    clsMovie& movie = Edit::Movie();
    movie.CalcFrames();
    const float place = movie.PosSeqPercent();
    movie.PosMax(PosMaxOf(PlayRange()));
    movie.PosSeqPercent(place);
    SetPlaySlider(movie.PosMax(), movie.pos());
    const bool layered = movie.ProjectType == 1;
    if (Edit::Host().ViewMode() == 3 && layered) {
        Edit::NowSeq().FrameViewRedraw(true);
        SeqSwitch(true);
    } else {
        if (layered) Edit::NowSeq().FrameViewRedraw(true);
        RecreatePreview();
    }
    EditChanged();
}

void clsEdit::SeqCheckVisible() {
    if (!Edit::Host().StoryboardVisible() && Edit::Movie().SeqTotal >= 2) Edit::Host().MenuViewFunc(7);
}

void clsEdit::SeqCheckReloadEffectWindow() {
    EditHost& host = Edit::Host();
    for (int32_t i = 0; i < Local::kCurveTypes; ++i)
        if (Local::CurveWindowLoaded[size_t(i)]) host.ReloadCurveEditor(i);
    if (Local::TrackWindowLoaded) host.ReloadTrackCurveEditor();
    for (int32_t i = 0; i < Local::kCameraTypes; ++i)
        if (Local::CameraWindowLoaded[size_t(i)]) host.ReloadCameraEditor(i);
    if (Local::SeqEffectWindowLoaded) host.ReloadSequenceEffects();
    if (Local::SeqLengthWindowLoaded) host.ReloadSequenceLength();
    if (Local::SeqMorphTypeWindowLoaded) host.ReloadMorphType();
}

void clsEdit::SeqClear(bool keepDisplay) {
    Undo.Clear(false);
    TotalFrames = 0;
    if (HasFrame(0) || HasFrame(1)) {
        Local::EFNo = {0, 0};
        Local::EF = {};
        if (!keepDisplay) {
            ClearEditFrame(0);
            ClearEditFrame(1);
        }
        OldViewZone = {};
    }
    if (!keepDisplay) ClearMovie();
    Undo.Init();
    Edit::Host().EnableESControl(false);
}

void clsEdit::SeqClearInvisible() {
    Undo.Clear(false);
    TotalFrames = 0;
    if (HasFrame(0) || HasFrame(1)) {
        Local::EFNo = {0, 0};
        Local::EF = {};
        OldViewZone = {};
    }
    Undo.Init();
}
