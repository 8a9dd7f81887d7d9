// The key frame, the current sequence and the movie as caption targets.
#include "editor/dialogs/CaptionTarget.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"

#include <stdexcept>
#include <string>

namespace {

template <typename T> T& Need(const std::shared_ptr<T>& p, const char* what) {
    if (!p) throw std::logic_error(std::string("the caption dialog has no ") + what);
    return *p;
}

QString Text(const QString& key) { return Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("CAPTION"), key) : QString(); }

bool SoftwareRender() { return Local::PROF && Local::PROF->ExportForceSoftware(); }

class FrameTarget : public CaptionTarget {
public:
    FrameTarget(std::shared_ptr<clsFrame> frame, int32_t index) : mFrame(std::move(frame)) {
        TakeFrame(*mFrame, index, QStringLiteral("CAPTION"));
    }
    std::shared_ptr<CaptionPack> Record() const override { return mFrame->Caption(); }
    void DrawBackground(Declares::EnginePicture& picture, int32_t w, int32_t h) override {
        if (mFrame->CaptionStart()) mFrame->CaptionShow(picture, 0, 0, w, h);
    }
    void Apply(const std::shared_ptr<CaptionPack>& caption) override {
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
    std::shared_ptr<clsFrame> mFrame;
    bool mEnded = false;
};

class SequenceTarget : public CaptionTarget {
public:
    SequenceTarget() {
        clsMovie& movie = Need(Local::MORPH, "movie");
        Need(Local::NOWSEQ, "current sequence");
        FrameWidth = movie.Width();
        FrameHeight = movie.Height();
        Title = Text(QStringLiteral("Caption2"));
    }
    std::shared_ptr<CaptionPack> Record() const override { return Need(Local::NOWSEQ, "current sequence").Caption(); }
    void DrawBackground(Declares::EnginePicture& picture, int32_t w, int32_t h) override {
        if (!Declares::libMorphRenderStart(SoftwareRender(), w, h, 1)) return;
        clsMovie& movie = Need(Local::MORPH, "movie");
        movie.SetSegment();
        Declares::libMorphRenderFrameEx(movie.PosSeqPercent(), movie.PosEffectPercent(), movie.PosMoviePercent(), true,
                                        false, false, false, false);
        Declares::libMorphShowRender(picture);
        Declares::libMorphRenderEnd();
    }
    void Apply(const std::shared_ptr<CaptionPack>& caption) override {
        clsSequence& s = Need(Local::NOWSEQ, "current sequence");
        s.Caption(caption);
        s.PushSF();
        Need(Local::MORPH, "movie").Preview();
        if (Local::EDIT) Local::EDIT->EditChanged();
    }
};

class MovieTarget : public CaptionTarget {
public:
    MovieTarget() {
        clsMovie& movie = Need(Local::MORPH, "movie");
        FrameWidth = movie.Width();
        FrameHeight = movie.Height();
        Title = Text(QStringLiteral("Caption3"));
    }
    std::shared_ptr<CaptionPack> Record() const override { return Need(Local::MORPH, "movie").Caption(); }
    void DrawBackground(Declares::EnginePicture& picture, int32_t w, int32_t h) override {
        if (!Declares::libMorphRenderStart(SoftwareRender(), w, h, 1)) return;
        if (Local::FaceMixerVisible) {
            Model::Host().FaceMixerComposite();
        } else {
            clsMovie& movie = Need(Local::MORPH, "movie");
            movie.SetSegment();
            movie.RenderOneFrameKernel(movie.PosSeqPercent(), movie.PosEffectPercent(), movie.PosMoviePercent(), true,
                                       true, true, true, false);
        }
        Declares::libMorphShowRender(picture);
        Declares::libMorphRenderEnd();
    }
    void Apply(const std::shared_ptr<CaptionPack>& caption) override {
        clsMovie& movie = Need(Local::MORPH, "movie");
        movie.Caption(caption);
        movie.Preview();
        if (Local::EDIT) Local::EDIT->EditChanged();
    }
};

}  // namespace

std::unique_ptr<CaptionTarget> MakeCaptionTarget(int32_t editCaptionFor) {
    return MakeDialogTarget<CaptionTarget, FrameTarget, SequenceTarget, MovieTarget>(editCaptionFor);
}
