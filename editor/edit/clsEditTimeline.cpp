// The preview's timeline and play position: the slider's scale for the play range, the movie's
// first size, the preview laid out once there is something to show and drawn at the position, the
// sequence under the position followed, playback stopped, the movie's length and size changed,
// and the storyboard refreshed.
#include "editor/edit/clsEdit.h"

#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditScopes.h"
#include "editor/edit/ViewZoom.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UILabel.h"
#include "editor/ui/UISlider.h"
#include "editor/foundation/ShownNumbers.h"

#include <algorithm>

// The frame count that the slider and the position cover: the whole movie with AutoAll on,
// otherwise the current sequence alone. Callers run CalcFrames first, so the count is up to date.
int32_t clsEdit::PlayRange() {
    const clsMovie& movie = Edit::Movie();
    return movie.AutoAll ? movie.Frames() : Edit::NowSeq().FullFrames();
}

// The highest position is the last frame counted from zero, but never below 100. A range of 250
// frames gives 249; a range of 60 gives 59 and is raised to 100. ChangeMoviePos relies on this
// floor to tell the two scales apart.
int32_t clsEdit::PosMaxOf(int32_t range) { return std::max(int32_t(int64_t(range) - 1), int32_t(100)); }

void clsEdit::SetPlaySlider(int32_t maxValue, int32_t value) {
    UISlider& slider = Edit::Need(Local::scrP, "play slider");
    // The guard lives until the function returns, so it covers the new maximum as well as the new
    // value.
    const Local::QuietChange quiet;
    // The maximum goes in first, so that the value is set on the new scale and not on the old one.
    slider.MaxValue = maxValue;
    slider.Value(value);
}

// With `keep` set, the play position and the slider stay as they are; the sizes, the frame counts
// and the frame view are still worked out again.
void clsEdit::InitCreatePreview(bool keep) {
    clsMovie& movie = Edit::Movie();
    movie.CalcFrames();
    movie.SetSegment();
    // Width 0 means that the movie has no size yet. Only then do the two images give it one, so a
    // size already there is not overwritten.
    if (movie.Width() == 0 && HasFrame(0) && HasFrame(1)) {
        movie.SetMovieSize(Local::EF[0]->FrameWidth(), Local::EF[0]->FrameHeight(), Local::EF[1]->FrameWidth(),
                           Local::EF[1]->FrameHeight());
        // The profile's wish applies only when the movie has neither loop nor reverse on; if one
        // is already set, both stay as they are. The project is marked as changed only when the
        // two flags are really switched.
        if (Local::PROF && Local::PROF->AutoLoopAndReverse() && !movie.AutoLoop && !movie.AutoReverse) {
            movie.AutoLoop = true;
            movie.AutoReverse = true;
            EditChanged();
        }
    }
    clsSequence& seq = Edit::NowSeq();
    seq.CalcMidFrmaes();
    seq.InitFrameView();
    if (!keep) {
        // PosMax is set before the position, and the slider is then filled from what the movie
        // reports back, so the two agree.
        movie.PosMax(PosMaxOf(PlayRange()));
        movie.pos(movie.SeqCenter());
        SetPlaySlider(movie.PosMax(), movie.pos());
    }
    if (movie.Width() >= 1) Edit::Host().EnablePVControl(true);
}

void clsEdit::CreatePreview() {
    // Either both images or a movie that already has a width is enough to go on; with neither,
    // PreviewCreated keeps its value.
    if (!((HasFrame(0) && HasFrame(1)) || Edit::Movie().Width() > 0)) return;
    // Set before the layout, because Preview() draws nothing while this flag is false.
    PreviewCreated = true;
    InitShowEditFrame(2, kNoPoint, kNoPoint);
    Edit::Host().MenuCheckEnabled();
}

void clsEdit::ChangeMoviePos(bool follow) {
    // Changes of the slider made by the program itself end here, so that they do not move the
    // movie.
    if (Local::NoAutoChange) return;
    clsMovie& movie = Edit::Movie();
    const int32_t value = Edit::Need(Local::scrP, "play slider").Value();
    // Above 100 the slider counts frames, so its value goes in as a frame number. At 100 or below,
    // the floor of PosMaxOf may have stretched the scale, and the value goes in as a plain
    // position. A range of 101 frames also ends at 100 and takes the second way.
    if (movie.PosMax() > 100) movie.PosFrame(value);
    else movie.pos(value);
    Edit::Host().RenderPreview();
    // Asked only after the position is set and the preview rendered, since both may decide which
    // sequence is under the position.
    if (follow && movie.SeqNotMatch()) SeqJumpTo(Edit::NowSeq().Index(), true);
}

void clsEdit::ForceStopPlay() {
    EditHost& host = Edit::Host();
    // Nothing is playing without the timer, so a second call changes neither the buttons nor the
    // position.
    if (!host.PlayTimerEnabled()) return;
    UIControl& pause = Edit::Need(Local::uiCont[25], "pause button");
    UIControl& play = Edit::Need(Local::uiCont[24], "play button");
    pause.Visible = false;
    play.Visible = true;
    play.Enabled = true;
    const QPoint p = host.PointerInWindow();
    // The play button takes the place of the pause button, so it must learn here whether the
    // pointer is already over it. The edges are left out: Left 100 with Width 20 accepts 101 to
    // 119. The sums are made in 64 bits so that they cannot overflow.
    if (play.Left < p.x() && int64_t(p.x()) < int64_t(play.Left) + play.Width && play.Top < p.y() &&
        int64_t(p.y()) < int64_t(play.Top) + play.Height)
        play.Focused = true;
    play.Flush();
    // The timer stops before the slider is read, so the position taken from it is the final one.
    host.StopPlayTimer();
    clsMovie& movie = Edit::Movie();
    movie.pos(Edit::Need(Local::scrP, "play slider").Value());
    if (movie.SeqNotMatch()) SeqJumpTo(Edit::NowSeq().Index(), true);
    movie.SoundStop();
}

void clsEdit::ChangeMovieFrames(int32_t frames) {
    clsMovie& movie = Edit::Movie();
    // The same length leaves the movie, the preview and the changed mark alone.
    if (frames == movie.Frames()) return;
    // Lives to the end of the function, so it also covers the rebuilding of the preview.
    Edit::BusyCursor busy;
    movie.ChangeFrames(frames);
    RecreateAfterLengthChange();
}

void clsEdit::ChangeMovieSize(int32_t mode) {
    // Both frame sizes are read before anything changes.
    const clsFrame& first = Edit::Frame(0);
    const clsFrame& second = Edit::Frame(1);
    clsMovie& movie = Edit::Movie();
    // SetMovieSize is given only the frame sizes, so the mode has to be in the movie before the
    // call.
    movie.SizeMode = mode;
    movie.SetMovieSize(first.FrameWidth(), first.FrameHeight(), second.FrameWidth(), second.FrameHeight());
    if (Local::PROF) {
        // Modes 5 and 7 set the rate to 29.97, modes 6 and 8 to 25; the other modes leave the rate
        // in the settings as it is.
        if (mode == 5 || mode == 7) Local::PROF->AVIRate(29.97f);
        else if (mode == 6 || mode == 8) Local::PROF->AVIRate(25.0f);
    }
    ReinitCreatePreview();
    EditChanged();
}

void clsEdit::Preview() {
    if (!PreviewCreated) return;
    clsMovie& movie = Edit::Movie();
    movie.PreviewKernel();
    // The image is drawn by now; this exit skips only the two labels.
    if (Local::OnlyRefreshPreview) return;
    UILabel& percent = Edit::Need(Local::lblEdit[10], "percent label");
    percent.Enabled = true;
    // The share of the whole movie is shown only when AutoAll is on and there are at least two
    // sequences; otherwise it is the share of the current sequence.
    const bool whole = movie.SeqTotal >= 2 && movie.AutoAll;
    percent.Text(Edit::PercentText(whole ? movie.PosPercent() : movie.PosSeqPercent()));
    UILabel& frame = Edit::Need(Local::lblEdit[11], "frame label");
    frame.Enabled = true;
    // Frames count from zero inside and from one on screen: frame 0 is shown as 1. The sum is made
    // in 64 bits, so the last possible frame does not overflow.
    frame.Text(Common::ShownWhole(int64_t(movie.PosFrame()) + 1));
}

void clsEdit::RecreateAfterLengthChange() {
    clsMovie& movie = Edit::Movie();
    movie.CalcFrames();
    // Read before PosMax changes and put back after it, so the position keeps its relative place
    // in the sequence: halfway stays halfway at any new length.
    const float place = movie.PosSeqPercent();
    clsSequence& seq = Edit::NowSeq();
    seq.CalcMidFrmaes();
    seq.InitFrameView();
    movie.PosMax(PosMaxOf(PlayRange()));
    movie.PosSeqPercent(place);
    SetPlaySlider(movie.PosMax(), movie.pos());
    RecreatePreview();
    Edit::Host().CheckFrameViewRefresh();
    seq.FrameViewRedraw(true);
    EditChanged();
}

void clsEdit::RecreatePreview() {
    // The view's present zone is stored as the old one before the layout in CreatePreview runs.
    OldViewZone[2] = Local::EFView[2];
    CreatePreview();
}

void clsEdit::ReinitCreatePreview(bool frameSize) {
    Edit::BusyCursor busy;
    clsMovie& movie = Edit::Movie();
    movie.CalcFrames();
    movie.SetSegment();
    // Without `frameSize` the movie keeps its size, and only what depends on it is made again.
    if (frameSize && HasFrame(0) && HasFrame(1))
        movie.SetMovieSize(Local::EF[0]->FrameWidth(), Local::EF[0]->FrameHeight(), Local::EF[1]->FrameWidth(),
                           Local::EF[1]->FrameHeight());
    clsSequence& seq = Edit::NowSeq();
    // The sequence's and the movie's captions are laid out for the movie's size, and drawn scaled
    // with the frame: made again for the size the movie has now, they keep their type size.
    movie.CaptionRecreate();
    seq.CaptionRecreate();
    seq.CalcMidFrmaes();
    seq.InitFrameView();
    movie.PosMax(PosMaxOf(PlayRange()));
    const UISlider& slider = Edit::Need(Local::scrP, "play slider");
    // The position moves to the sequence's centre only when the slider no longer matches the movie
    // in maximum or value. If both still agree, the user stays at the same place.
    if (movie.PosMax() != slider.MaxValue || slider.Value() != movie.pos()) {
        movie.pos(movie.SeqCenter());
        SetPlaySlider(movie.PosMax(), movie.pos());
    }
    OldViewZone[2] = Local::EFView[2];
    CreatePreview();
    Edit::Host().CheckFrameViewRefresh();
    if (movie.Width() > 0) Edit::Host().EnablePVControl(true);
    Edit::Host().CameraEditorsFollowMovieSize();
}

void clsEdit::RefreshStoryBoard() {
    EditHost& host = Edit::Host();
    if (host.StoryboardVisible()) {
        // The sequence pushes its state first, so that the list is shown with it. A hidden
        // storyboard is left alone while there is a single sequence.
        Edit::NowSeq().PushSF();
        host.SeqShowList();
    } else if (Edit::Movie().SeqTotal > 1) {
        host.MenuViewFunc(7);
    }
}
