// The key frame, the current sequence and the movie as caption targets.
#include "editor/dialogs/CaptionTarget.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"

#include <functional>

namespace {

// The engine's rendering of the frame `render` makes, drawn into w x h of `picture`.
void DrawRendered(Declares::EnginePicture& picture, int32_t w, int32_t h, const std::function<void()>& render) {
    // Without a profile the software setting is taken as false.
    const bool software = Local::PROF && Local::PROF->ExportForceSoftware();
    // When the engine cannot start, `render` is not called, the picture stays as it was and there
    // is no render to end.
    if (!Declares::libMorphRenderStart(software, w, h, 1)) return;
    render();
    // The result has to be drawn into the picture before the render is ended.
    Declares::libMorphShowRender(picture);
    Declares::libMorphRenderEnd();
}

// Edits one key frame's caption. Unlike the other two targets it leaves the frame's caption
// session open between draws, so it has to be closed through Drop or handed over through Apply.
class FrameTarget : public CaptionTarget {
public:
    FrameTarget(std::shared_ptr<clsFrame> frame, int32_t index) : mFrame(std::move(frame)) {
        // The parameter has already been moved from, so the member is used; the frame must not be
        // null.
        TakeFrame(*mFrame, index);
    }
    std::shared_ptr<CaptionPack> Record() const override { return mFrame->Caption(); }
    void DrawBackground(Declares::EnginePicture& picture, int32_t w, int32_t h) override {
        if (mFrame->CaptionStart()) mFrame->CaptionShow(picture, 0, 0, w, h);
    }
    void Apply(const std::shared_ptr<CaptionPack>& caption) override {
        // Marks the session as finished, so a Drop that follows Apply does not call
        // CaptionEnd(false) on the frame.
        mEnded = true;
        Need(Local::EDIT, "editor").ChangeCaption(caption);
    }
    void Drop() override {
        // Released once, whichever way the dialog is left.
        if (mEnded) return;
        mEnded = true;
        mFrame->CaptionEnd(false);
    }

private:
    // Shared ownership keeps the frame alive as long as the dialog's target.
    std::shared_ptr<clsFrame> mFrame;
    bool mEnded = false;
};

// Looks up the current sequence afresh in each call instead of holding it, so Record and Apply
// work on whichever sequence is current at that moment.
class SequenceTarget : public CaptionTarget {
public:
    SequenceTarget() { TakeMovie(true); }
    std::shared_ptr<CaptionPack> Record() const override { return Need(Local::NOWSEQ, "current sequence").Caption(); }
    void DrawBackground(Declares::EnginePicture& picture, int32_t w, int32_t h) override {
        DrawRendered(picture, w, h, [this] {
            clsMovie& movie = Need(Local::MORPH, "movie");
            // The segment is set before the three positions are read and passed to the engine.
            movie.SetSegment();
            Declares::libMorphRenderFrameEx(movie.PosSeqPercent(), movie.PosEffectPercent(), movie.PosMoviePercent(),
                                            true, false, false, false, false);
        });
    }
    void Apply(const std::shared_ptr<CaptionPack>& caption) override {
        clsSequence& s = Need(Local::NOWSEQ, "current sequence");
        // The caption is stored before PushSF and Preview run, so both work with the new one.
        s.Caption(caption);
        s.PushSF();
        Need(Local::MORPH, "movie").Preview();
        // The editor is optional here, whereas FrameTarget asks for it through Need.
        if (Local::EDIT) Local::EDIT->EditChanged();
    }
};

// Works on the movie's own caption and, like SequenceTarget, needs no Drop of its own, since
// DrawRendered ends each render it starts.
class MovieTarget : public CaptionTarget {
public:
    MovieTarget() { TakeMovie(false); }
    std::shared_ptr<CaptionPack> Record() const override { return Need(Local::MORPH, "movie").Caption(); }
    void DrawBackground(Declares::EnginePicture& picture, int32_t w, int32_t h) override {
        DrawRendered(picture, w, h, [this] {
            // While the face mixer is visible its composite is the background, and the movie's
            // segment and positions are not touched.
            if (Local::FaceMixerVisible) {
                Model::Host().FaceMixerComposite();
                return;
            }
            clsMovie& movie = Need(Local::MORPH, "movie");
            movie.SetSegment();
            // The movie renders its own frame here, where SequenceTarget calls the engine's frame
            // function directly.
            movie.RenderOneFrameKernel(movie.PosSeqPercent(), movie.PosEffectPercent(), movie.PosMoviePercent(), true,
                                       true, true, true, false);
        });
    }
    void Apply(const std::shared_ptr<CaptionPack>& caption) override {
        clsMovie& movie = Need(Local::MORPH, "movie");
        movie.Caption(caption);
        movie.Preview();
        if (Local::EDIT) Local::EDIT->EditChanged();
    }
};

}  // namespace

// The template receives the three target classes in the order frame, sequence, movie, and
// editCaptionFor decides between them.
std::unique_ptr<CaptionTarget> MakeCaptionTarget(int32_t editCaptionFor) {
    return MakeDialogTarget<CaptionTarget, FrameTarget, SequenceTarget, MovieTarget>(editCaptionFor);
}
