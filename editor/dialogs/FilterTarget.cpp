// The key frame, the current sequence and the movie as filter targets.
#include "editor/dialogs/FilterTarget.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalFilterKinds.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"

#include <functional>

namespace {

// Lets the filter dialog work on a key frame, the current sequence or the movie through one
// interface. Start brings the target's chain into Local::EditFilter and repairs it, Set hands the
// edited chain back, Show draws through it and End closes the preview. The key frame is held by
// shared pointer for the target's whole life, while the sequence and the movie are looked up in
// the globals on each call.
class FrameTarget : public FilterTarget {
public:
    FrameTarget(std::shared_ptr<clsFrame> frame, int32_t index) : mFrame(std::move(frame)) {
        // Reads mFrame because the parameter has been moved from. The frame must not be null;
        // MakeDialogTarget returns before constructing the target when there is none.
        TakeFrame(*mFrame, index);
    }
    void Start() override {
        // The frame's own chain, also for a frame without an engine key frame (whose FilterStart
        // would leave another target's chain in Local.EditFilter).
        mFrame->FilterPrepare();
        Local::RepairFilterChain(Local::EditFilter);
        mFrame->FilterStart();
        // Repaired a second time because FilterStart may load the chain again, which would undo
        // the first repair.
        Local::RepairFilterChain(Local::EditFilter);
    }
    void Set() override { mFrame->FilterSet(); }
    void Show(Declares::EnginePicture& picture, int32_t w, int32_t h) override { mFrame->FilterShow(picture, 0, 0, w, h); }
    void End() override { mFrame->FilterEnd(); }

private:
    std::shared_ptr<clsFrame> mFrame;
};

// The sequence's and the movie's pictures are drawn with a top-left origin.
void ShowTopDown(Declares::EnginePicture& picture, int32_t h, const std::function<void()>& draw) {
    // Begin and End must enclose the drawing, and h is the same height that the callers pass on to
    // FilterShow.
    Declares::libFaceGraphDrawBegin(picture, h);
    draw();
    Declares::libFaceGraphDrawEnd(picture);
}

class SequenceTarget : public FilterTarget {
public:
    // Throws when the movie or the current sequence is missing, so no half-filled target comes
    // into being. Most later calls check again through Need, since the globals are read anew each
    // time.
    SequenceTarget() { TakeMovie(true); }
    void Start() override {
        Local::NOWSEQ->FilterStart();
        Local::RepairFilterChain(Local::EditFilter);
    }
    void Set() override {
        clsSequence& s = Need(Local::NOWSEQ, "current sequence");
        s.FilterSet();
        s.PushSF();
    }
    void Show(Declares::EnginePicture& picture, int32_t w, int32_t h) override {
        ShowTopDown(picture, h, [&] { Need(Local::NOWSEQ, "current sequence").FilterShow(picture, 0, 0, w, h); });
    }
    void End() override {
        Need(Local::NOWSEQ, "current sequence").FilterEnd();
        // The main preview is skipped only when a profile exists and asks for that; without a
        // profile it is drawn. The movie's End draws it in either case.
        if (!(Local::PROF && Local::PROF->DontPreviewFilter())) Need(Local::MORPH, "movie").Preview();
    }
};

class MovieTarget : public FilterTarget {
public:
    MovieTarget() { TakeMovie(false); }
    void Start() override {
        Local::MORPH->FilterStart();
        Local::RepairFilterChain(Local::EditFilter);
    }
    void Set() override { Need(Local::MORPH, "movie").FilterSet(); }
    void Show(Declares::EnginePicture& picture, int32_t w, int32_t h) override {
        ShowTopDown(picture, h, [&] { Need(Local::MORPH, "movie").FilterShow(picture, 0, 0, w, h); });
    }
    void End() override {
        clsMovie& movie = Need(Local::MORPH, "movie");
        movie.FilterEnd();
        movie.Preview();
    }
};

}  // namespace

// A missing key frame or an unknown kind gives null, but a missing movie or current sequence
// throws from the target's constructor, as does kind 0 without an editor.
std::unique_ptr<FilterTarget> MakeFilterTarget(int32_t editFilterFor) {
    return MakeDialogTarget<FilterTarget, FrameTarget, SequenceTarget, MovieTarget>(editFilterFor);
}
