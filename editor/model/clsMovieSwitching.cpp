// Making a sequence current and choosing what the engine's one segment shows: the morph view's
// start, the four switches, the segment of key frames, memory kept free by releasing other
// sequences' textures, the render fractions kept with the play position, and the movie's layer
// files loaded after a project is read.
#include "editor/model/clsMovie.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/CommonMemory.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/ui/UICanvas.h"

#include <algorithm>

// Keeps three things in step: the current sequence (mNowSeqNo and Local::NOWSEQ), the edited key
// frames in Local::EF, and the engine's segment and sequence effects. The switches differ in how
// much of this they carry over. SetSegment reads Local::EF, so the key frames must be popped
// before it runs. SeqSwitchCheck, called after the play position moves, finds the sequence under
// it and switches when needed.
int32_t clsMovie::Init(Declares::PreviewSurface* surface) {
    const bool software = Local::PROF && Local::PROF->ForceSoftware();
    const bool exportSoftware = Local::PROF && Local::PROF->ExportForceSoftware();
    return Declares::libMorphInit(surface, Local::MAX_WIDTH, Local::MAX_HEIGHT, software, exportSoftware);
}

bool clsMovie::CanAcceleration() const { return Declares::libMorphCheckAcceleration(); }

void clsMovie::SeqSwitch(int32_t n) {
    clsSequence& s = At(n);
    mNowSeqNo = n;
    Local::NOWSEQ = Seq[size_t(n)];
    s.PopSF();
    // Not a no-op: the setter sends the type to the engine and marks the frame view for redrawing.
    s.MorphType(s.MorphType());
    s.InitSeqEffect();
}

// Changes the model side only; the engine keeps its present morph type, effects and segment.
void clsMovie::SeqSwitchOnly(int32_t n) {
    if (n == mNowSeqNo) return;
    clsSequence& s = At(n);
    mNowSeqNo = n;
    Local::NOWSEQ = Seq[size_t(n)];
    s.PopSF();
}

bool clsMovie::SeqSwitchKernel(int32_t n) {
    clsSequence& s = At(n);
    // A hidden sequence is never made current here, yet a layered movie still gets true.
    if (!s.Visible) return ProjectType == 1;
    if (n == mNowSeqNo) return true;
    mNowSeqNo = n;
    Local::NOWSEQ = Seq[size_t(n)];
    // Only the key frames are taken over; Local::EFView stays, so the edit views keep their
    // rectangles.
    s.PopSFOnly();
    s.MorphType(s.MorphType());
    s.InitSeqEffect();
    SetSegment();
    s.CalcMidFrmaes();
    if (Model::Host().StoryboardVisible()) Model::Host().SeqLocateList();
    return true;
}

void clsMovie::SeqSwitchLayer(int32_t n) {
    if (n == mNowSeqNo) return;
    clsSequence& s = At(n);
    mNowSeqNo = n;
    Local::NOWSEQ = Seq[size_t(n)];
    // Drawing a layer is no change to it, but the MorphType setter raises the redraw flag. Without
    // saving and restoring it, each layered preview would make the frame page render again.
    const bool redraw = s.FrameViewRedraw();
    s.PopSFOnly();
    s.MorphType(s.MorphType());
    s.InitSeqEffect();
    SetSegment();
    s.CalcMidFrmaes();
    s.FrameViewRedraw(redraw);
}

void clsMovie::SetSegment() {
    // Frees memory before the segment's key frames are handed to the engine, sparing the sequence
    // they belong to.
    MemoryProtect(mNowSeqNo);
    const std::shared_ptr<clsFrame>& a = Local::EF[0];
    const std::shared_ptr<clsFrame>& b = Local::EF[1];
    const int64_t hA = a ? a->KFClass() : 0;
    const int64_t hB = b ? b->KFClass() : 0;
    Declares::libMorphSegment(hA, hB);
    if (hA != 0) {
        a->DotTrans();
        a->LineTrans();
    }
    if (hB != 0) {
        b->DotTrans();
        b->LineTrans();
    }
}

// Releases the key frames of other sequences, those farthest from n first on either side, until
// the reserve is free. With n = 2 of 5 the order is 0, 1, 4, 3.
void clsMovie::MemoryProtect(int32_t n) {
    if (!Local::PROF || !Local::PROF->MemoryProtect() || SeqTotal < 2) return;
    const int64_t reserve = Local::PROF->MemoryReserve();
    // The sequences before n from the first, then those after it from the last; true once enough
    // memory is free.
    auto release = [&](int32_t i) {
        if (Common::MemoryAbove(reserve)) return true;
        Seq[size_t(i)]->ReleaseMemory(0);
        if (Common::MemoryAbove(reserve)) return true;
        Seq[size_t(i)]->ReleaseMemory(1);
        return false;
    };
    for (int32_t i = 0; i < n && i < SeqTotal; ++i)
        if (release(i)) return;
    for (int32_t i = SeqTotal - 1; i > n; --i)
        if (release(i)) return;
}

void clsMovie::SeqSwitchCheck() {
    if (ProjectType == 0 && AutoAll && SeqTotal > 1) {
        int64_t l = mFrames;
        int32_t j = SeqTotal - 1;
        int32_t f = 0;
        // Walks back from the movie's end until l, the start of sequence j, is no later than
        // mFrame. With visible lengths 30, 20 and 50, frame 40 stops at j = 1 with l = 30 and f =
        // 20, and e becomes 10 / 19, about 0.53.
        for (; j >= 0; --j) {
            const clsSequence& s = *Seq[size_t(j)];
            if (!s.Visible) continue;
            f = s.FullFrames();
            l -= f;
            if (mFrame >= l) break;
        }
        if (j < 0) return;
        mMoviePercent = float(double(mFrame) / double(mFrames - 1));
        // The place of the position inside sequence j: its first frame is 0, its last 1.
        double e = ((double(mPercent) - double(l) / double(mFrames - 1)) * double(mFrames - 1)) / double(f - 1);
        // pos() rounds mFrame down but leaves mPercent unrounded, so on a sequence's last frame e
        // can pass 1.
        e = std::clamp(e, 0.0, 1.0);
        mEffectPercent = float(e);
        if (j != mNowSeqNo) {
            if (AutoSwitch) {
                // Moving back enters the earlier sequence at its end, moving forward enters the
                // later one at its start.
                mSeqPercent = j < mNowSeqNo ? 1.0f : 0.0f;
                Model::Host().SeqJumpTo(j, true);
                return;
            }
            mSeqNotMatch = true;
            ModelHost& host = Model::Host();
            if (host.FlashTimerRunning()) {
                host.StopFlashTimer();
                for (int i = 0; i < 2; ++i) {
                    if (!Local::EF[size_t(i)]) continue;
                    Local::EF[size_t(i)]->DotSelect(-1);
                    Local::EF[size_t(i)]->DotRefresh();
                    if (Local::PSF[size_t(i)]) Local::PSF[size_t(i)]->Refresh();
                }
            }
            // Has to come before SeqSwitchKernel, which replaces Local::EF; edits held there would
            // otherwise not reach the sequence being left.
            if (Local::NOWSEQ) Local::NOWSEQ->PushSF();
            host.SeqClearInvisible();
            SeqSwitchKernel(j);
            host.SeqCheckReloadEffectWindow();
        }
        mSeqPercent = std::clamp(Local::NOWSEQ->PosPercent(mEffectPercent), 0.0f, 1.0f);
        return;
    }
    // With a single playing range the effect and movie fractions equal the position; only the
    // sequence fraction goes through PosPercent.
    mSeqPercent = Local::NOWSEQ ? Local::NOWSEQ->PosPercent(mPercent) : mPercent;
    mEffectPercent = mPercent;
    mMoviePercent = mPercent;
}

// Reports the mismatch once: reading the flag also clears it.
bool clsMovie::SeqNotMatch() { return std::exchange(mSeqNotMatch, false); }

void clsMovie::SeqSetKeyPoints(int32_t n, int32_t frame) { At(n).SetKeyPoints(frame); }

// Sends the files of slots 0 to 4 only; an empty slot is skipped, which leaves the engine's layer
// as it was.
void clsMovie::SetStuff() {
    for (int32_t i = 0; i <= 4; ++i) {
        if (mStuff[size_t(i)]) Declares::libMorphStuff(i, mStuff[size_t(i)]->File);
    }
}
