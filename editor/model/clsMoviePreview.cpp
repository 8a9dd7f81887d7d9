// The frame at the play position on the preview surface, layered or as one morph, and playback one
// frame a tick with loop and ping-pong.
#include "editor/model/clsMovie.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/QuietChange.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/ui/UISlider.h"

namespace {

// Draws the frame at the play position and moves that position on by one frame a tick. Playing
// asks the host to render, then sets the next position through PosFrame, which also refreshes the
// sequence, effect and movie fractions that PreviewKernel hands to the engine. Filters are shown
// unless open settings turn them off.
bool FiltersOn() { return !(Local::PROF && Local::PROF->DontPreviewFilter()); }

}  // namespace

void clsMovie::Preview() {
    Local::OnlyRefreshPreview = true;
    try {
        Model::Host().RenderPreview();
    } catch (...) {
        // Cleared on failure too, or later renders would still be taken for plain preview
        // refreshes.
        Local::OnlyRefreshPreview = false;
        throw;
    }
    Local::OnlyRefreshPreview = false;
}

void clsMovie::PreviewKernel() {
    ModelHost& host = Model::Host();
    if (host.FaceMixerVisible()) {
        host.FaceMixerComposite();
        return;
    }
    if (host.PVVisible()) {
        if (ProjectType == 1 && SeqTotal > 1) {
            if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
            // Stores the edited key frames and view rectangles in the sequence first, because
            // SeqSwitchLayer overwrites Local::EF.
            Local::NOWSEQ->PushSF();
            const int32_t current = Local::NOWSEQ->Index();
            Declares::libMorphLayerStart();
            for (int32_t i = SeqTotal - 1; i >= 0; --i) {
                clsSequence& s = *Seq[size_t(i)];
                if (!s.Visible) continue;
                SeqSwitchLayer(i);
                const bool blend = i == SeqTotal - 1 ? false : s.NeedtoBlend();
                Declares::libMorphLayerPercent(s.PosPercent(mEffectPercent), mEffectPercent, mMoviePercent, FiltersOn(), true,
                                               blend);
            }
            // The sequence being edited must be current again before the final call, which takes
            // its position from Local::NOWSEQ.
            SeqSwitchLayer(current);
            Declares::libMorphLayerPreview(Local::NOWSEQ->PosPercent(mEffectPercent), mEffectPercent, mMoviePercent,
                                           Local::ShowGrid, Local::ShowTriangle, Local::ShowTrack, FiltersOn());
        } else {
            Declares::libMorphPreviewPercent(mSeqPercent, mEffectPercent, mMoviePercent, Local::ShowGrid,
                                             Local::ShowTriangle, Local::ShowTrack, FiltersOn());
        }
    }
    host.CheckFrameViewRefresh();
}

// Shows a morph frame without moving the play position: only the three fractions change, while
// mFrame and mPos stay. Frame 15 of 31 gives 0.5.
void clsMovie::PreviewFrame(int32_t frame) {
    if (!Model::Host().PVVisible()) return;
    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    const float p = float(double(frame) / double(Local::NOWSEQ->Frames() - 1));
    mSeqPercent = mEffectPercent = mMoviePercent = p;
    Preview();
}

void clsMovie::PlayStart() {
    // At least one frame a second, which keeps the division valid; without settings 15, a tick of
    // 66 ms.
    const int32_t rate = Local::PROF ? std::max(Local::PROF->PreviewRate(), 1) : 15;
    Model::Host().StartPlayTimer(int32_t(1000.0 / double(rate)));
    mPlayStep = 1;
}

void clsMovie::Playing() {
    const int32_t range = PlayingRange();
    // The tick shows this frame and only then chooses the next, so the first and last frames are
    // shown as well.
    const int32_t f = mFrame;
    if (Local::scrP) {
        const Local::QuietChange quiet;
        Local::scrP->Value(mPos);
    }
    Model::Host().RenderPreview();
    if (StuffSoundHave()) {
        if (f == 0) SoundPlay();
        else if (f == range - 1 && !AutoReverse) SoundStop();
    }
    // Ping-pong over 4 frames runs 0, 1, 2, 3, 2, 1, 0. At 0 the step tells a fresh start (1) from
    // a completed return (-1), and only the latter ends playback when looping is off.
    if (AutoReverse) {
        if (f == range - 1) {
            mPlayStep = -1;
            PosFrame(range - 2);
        } else if (f != 0) {
            PosFrame(f + mPlayStep);
        } else if (!AutoLoop && mPlayStep == -1) {
            Model::Host().ForceStopPlay();
        } else {
            mPlayStep = 1;
            PosFrame(1);
        }
    } else if (f != range - 1) {
        PosFrame(f + 1);
    } else if (AutoLoop) {
        PosFrame(0);
    } else {
        Model::Host().ForceStopPlay();
    }
}
