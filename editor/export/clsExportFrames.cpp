// The frame loop: every frame of the current sequence rendered once per picture it shows, shown in
// the dialog's frame view, written by the format's writer; a cancel request or a failed frame ends
// the run.
#include "editor/export/clsExport.h"

#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/bindings/writers/DeclaresPlayerPackage.h"
#include "editor/export/StillStays.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/CommonSizes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/UISlider.h"

#include <QPalette>

void clsExport::ReadBackAlone() {
    if (!mReadBack) mReadBack = std::make_unique<Declares::EnginePicture>(1, 1);
    Declares::libMorphReadBackFrame(*mReadBack);
}

void clsExport::ShowInFrameView() {
    // The writers take the frame the engine read back last: without a view to show it in, it is
    // read back all the same, except for a movie, whose frame step reads the frame back itself.
    CanvasAR* view = mDialog && Local::ExportWindowLoaded ? mDialog->FrameView() : nullptr;
    if (!view || !view->Handle()) {
        if (mRunFormat != kMovie) ReadBackAlone();
        return;
    }
    const clsMovie& movie = *Local::MORPH;
    int32_t w = movie.Width(), h = movie.Height();
    const int32_t vw = view->width(), vh = view->height();
    Common::CalcBestWH(w, h, vw, vh);
    const int32_t x = (vw - w) / 2, y = (vh - h) / 2;
    view->FillRect(0, 0, vw, vh, view->palette().color(QPalette::Window));
    Declares::libImageSetViewHeight(vh);
    Declares::libMorphRenderFrameShow(*view->Handle(), x, y, w, h);
}

bool clsExport::DoExportMorph(int32_t format, const core::FolderItem& file, int32_t reverse) {
    clsMovie& movie = *Local::MORPH;
    const int32_t T = Local::NOWSEQ->FullFrames();
    mLastPos = -1;
    // A frame at the morph place of the one before shows its picture only when the stay frames stand
    // still; a moving camera or a layer is rendered on every frame.
    const bool stayStill = StayFramesStandStill(movie, *Local::NOWSEQ);
    int32_t k = 0;
    while (k <= T - 1 + Local::NOWSEQ->ExportFixEndFrame(reverse)) {
        const int32_t f = reverse == 1 ? T - 1 - k : k;
        if (Local::ChooseCancel) {
            mErrorCode = kCancelled;
        } else {
            const float p = Local::NOWSEQ->PosFramePercent(f);
            const bool samePicture = stayStill && p == mLastPos;
            const bool render = (movie.ProjectType == 1 && movie.SeqTotal >= 2) || !samePicture;
            if (render) {
                const float sequence = float(double(f) / double(T - 1));
                if (!movie.RenderOneFrameKernel(p, sequence, movie.PosFramePercent(f), true, true, true, true, true))
                    mErrorCode = kError;
                else
                    ShowInFrameView();
            }
            if (mErrorCode != kError) {
                auto plain = [&] {
                    Declares::avfExportPosition = ExpFullPos + k;
                    if (!DoExportOneFrame(format, ExpFullPos + k, 0)) mErrorCode = kError;
                };
                if (format == kSWF || format == kHTML) {
                    // The SWF holds a frame that does not change; the page's MP4 takes every frame.
                    if (!(samePicture && k != T - 1)) plain();
                    if (format == kHTML && mErrorCode != kError && !PageMovieFrame(ExpFullPos + k)) mErrorCode = kError;
                } else if (format == kGIF && stayStill) {
                    const clsSequence& S = *Local::NOWSEQ;
                    const int32_t s0 = S.StayFrames[0], s1 = S.StayFrames[1];
                    if (f == 0 || f == s0) {
                        if (!DoExportOneFrame(kGIF, ExpFullPos + k, s0)) mErrorCode = kError;
                        k += s0;
                    } else if (f == s0 + S.Frames() - 1 || f == T - 1) {
                        if (!DoExportOneFrame(kGIF, ExpFullPos + k, s1)) mErrorCode = kError;
                        k += s1;
                    } else {
                        plain();
                    }
                } else {
                    plain();
                }
            }
            mLastPos = p;
            Ui().DoEvents();
        }
        if (mErrorCode > 0) {
            DoExportAbortOneFrame(format, file, ExpFullPos + k);
            ExportAbort(false);
            return false;
        }
        const int32_t total = std::max(mTotalResultFrames, 1);
        ExportRefresh(reverse == 1 ? ExpSlidePos - k : ExpSlidePos + k,
                      float(double(Declares::avfExportPosition + 1) / double(total)));
        ++k;
    }
    ExpFullPos += T + Local::NOWSEQ->ExportFixEndFrame(reverse);
    ExpSlidePos += reverse == 1 ? -T : T;
    if (Local::scrP && ExpSlidePos > Local::scrP->MaxValue) ExpSlidePos = Local::scrP->MaxValue;
    if (ExpSlidePos < 0) ExpSlidePos = 0;
    return true;
}

core::FolderItem clsExport::FramePicture(int32_t i) const {
    const QString name = mResultFiles.value(i);
    if (!Common::IsFileEXT(name, QStringLiteral("ble"))) return mExportPath.Child(name);
    return mExportPath.Child(EditFramePictureName(name));
}

QString clsExport::EditFramePictureName(const QString& name) { return Common::FileHead(name) + QStringLiteral(".png"); }

bool clsExport::DoExportOneFrame(int32_t format, int32_t position, int32_t count) {
    const clsProfile& prof = *Local::PROF;
    switch (format) {
    case kImages: {
        // A frame beyond the names made at the start has no file to go to.
        if (position < 0 || position >= mResultFiles.size()) return false;
        const QString name = mResultFiles[position];
        const core::FolderItem target = mExportPath.Child(name);
        if (Common::IsFileEXT(name, QStringLiteral("ble"))) {
            const core::FolderItem picture = FramePicture(position);
            if (!ExportEditingFrame(target, picture)) return false;
            return Declares::libMorphSaveBMPFrame(picture, prof.ResDPI());
        }
        if (Common::IsFileEXT(name, QStringLiteral("bld"))) return ExportPointFile(target);
        return Declares::libMorphSaveBMPFrame(target, prof.ResDPI());
    }
    case kGIF:
        return Declares::libMorphSaveGIFFrame(count);
    case kSWF:
    case kHTML:
        return Declares::libMorphSaveSWFFrame(position);
    case kPlayer:
        return Declares::libImagePackEXEFrame(position, core::FolderItem(), 2);
    case kMovie:
        return Declares::libMorphSaveMOVFrame();
    default:
        // AVI and screen savers have no writer on this system.
        return false;
    }
}
