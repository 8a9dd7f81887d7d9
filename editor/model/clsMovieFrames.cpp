// Frames rendered off screen: one frame at given positions for the export, every frame of the
// current sequence into the engine's frame store for the frame page, and a sequence's key-frame
// thumbnails for the storyboard. The engine has no printing here.
#include "editor/model/clsMovie.h"

#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"

// Turns positions given as fractions into rendered pictures, either one frame or the whole run of
// the current sequence. RenderFrameView walks the current sequence's frames and, in a layered
// movie (ProjectType 1), hands them to RenderOneFrameKernel, which makes the visible sequences
// current one after another through SeqSwitchLayer. That leaves mNowSeqNo and Local::NOWSEQ on the
// last layer drawn, so the caller has to switch back itself. The sequences' redraw flags decide
// whether the frame store is filled again at all.
bool clsMovie::RenderOneFrameKernel(float sequencePosition, float effectPosition, float moviePosition,
                                    bool sequenceFilters, bool sequenceCaption, bool movieLayers, bool movieFilters,
                                    bool movieCaption) {
    if (ProjectType == 1 && SeqTotal > 0) {
        Declares::libMorphLayerStart();
        for (int32_t i = SeqTotal - 1; i >= 0; --i) {
            clsSequence& s = *Seq[size_t(i)];
            if (!s.Visible) continue;
            SeqSwitchLayer(i);
            // The sequence at SeqTotal - 1 is the bottom layer with nothing beneath it, so it is
            // never blended.
            const bool blend = i == SeqTotal - 1 ? false : s.NeedtoBlend();
            Declares::libMorphLayerPercent(s.PosPercent(effectPosition), effectPosition, moviePosition, sequenceFilters,
                                           sequenceCaption, blend);
        }
        Declares::libMorphLayerRender(moviePosition, movieLayers, movieFilters, movieCaption);
        return true;
    }
    return Declares::libMorphRenderFrameEx(sequencePosition, effectPosition, moviePosition, sequenceFilters,
                                           sequenceCaption, movieLayers, movieFilters, movieCaption);
}

void clsMovie::RenderFrameView(int32_t width, int32_t height) {
    const bool layered = ProjectType == 1 && SeqTotal > 0;
    if (!Local::NOWSEQ) throw std::logic_error("no current sequence");
    if (layered) {
        bool any = false;
        // One changed layer alters the composite, so a single raised flag is enough to render all
        // frames again.
        for (const auto& s : Seq) any = any || s->FrameViewRedraw();
        if (!any) return;
    } else if (!Local::NOWSEQ->FrameViewRedraw()) {
        return;
    }
    ModelHost& host = Model::Host();
    // Read before the resize, as the preview takes the frame page's size while rendering and gets
    // its own back at the end.
    const int32_t previewWidth = host.PreviewWidth(), previewHeight = host.PreviewHeight();
    host.ResizePreview(width, height);
    const bool software = Local::PROF && Local::PROF->ExportForceSoftware();
    Declares::libMorphCreateFrameViewStart(software, width, height);
    SetSegment();
    const std::shared_ptr<clsSequence> S = Local::NOWSEQ;
    const int32_t n = S->FullFrames();
    const int32_t remembered = S->Index();
    for (int32_t j = 0; j < n; ++j) {
        // Runs from 0 on the first frame to 1 on the last: with n = 5, frame 1 gives 0.25.
        const float e = float(double(j) / double(n - 1));
        const float s = S->PosPercent(e);
        if (layered) {
            const float m = mFrames > 1 ? float(double(j) / double(mFrames - 1)) : 0.0f;
            if (RenderOneFrameKernel(s, e, m, true, true, true, true, true)) Declares::libMorphCreateFrameViewFrame(j);
        } else {
            Declares::libMorphRenderFrame(s, e, PosFramePercent(j));
            Declares::libMorphCreateFrameViewFrame(j);
        }
    }
    Declares::libMorphRenderEnd();
    if (layered) {
        // The layer loop may end on another sequence; this makes the remembered one current again
        // in both the model and the engine.
        SeqSwitchLayer(remembered);
        for (const auto& seq : Seq) seq->FrameViewRedraw(false);
    } else {
        S->FrameViewRedraw(false);
    }
    host.ResizePreview(previewWidth, previewHeight);
}

void clsMovie::SeqShowFrame(Declares::EnginePicture& picture, int32_t x, int32_t y, int32_t w, int32_t h, int32_t n,
                            int32_t frame) {
    At(n).ShowFrame(picture, x, y, w, h, frame);
}

bool clsMovie::PrintFrame(Declares::EnginePicture&, int32_t, int32_t, int32_t, int32_t) { return false; }
