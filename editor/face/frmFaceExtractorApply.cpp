// The face extractor's crop and apply: the crop rectangle that brings the selected source's face (its
// fitted eyes) onto the template, turned with the picture where the face leans so that it stands
// upright, its preview in the result view, and Apply One / Apply All, which
// write the crops into the key frames through the editor's crop change (the dots keep their place on
// the picture), each as one undo step of the editor, and move the face cache along. A source without
// a usable face box is left as it was, and the user is told which; a crop on a guessed face is asked
// about first, Apply All looking for a face on every source before it asks.
#include "editor/face/frmFaceExtractor.h"

#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/FaceApplyAsk.h"
#include "editor/face/FaceApplyStep.h"
#include "editor/face/FaceExtract.h"
#include "editor/face/FaceExtractTurn.h"
#include "editor/face/FaceNote.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/FlagScope.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QStringList>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>
#include <vector>

using Common::FlagScope;

void frmFaceExtractor::DoFaceExtracting() {
    const int32_t n = Strip.SelectSource;
    if (n < 1 || n > Strip.SourceTotal) return;
    const Face::FACEBASE& e = Face::Entry(FDNo);
    const Face::LOCATORSOURCE& source = Strip.SourceData.at(size_t(n));
    pResult->Cls();
    // A leaning face is cropped through a turn of the picture that stands it upright; the preview
    // shows the picture so turned.
    const Face::TurnedCrop turned =
        Face::ExtractCropTurned(e, Face::MeanShape, FaceExtractRect, LastMovieWidth, LastMovieHeight);
    const Face::ExtractCrop& crop = turned.Crop;
    if (crop.Width() > 0 && crop.Height() > 0 && pResult->Handle()) {
        const Local::RECTWH view = Face::ExtractPreviewPlace(crop, pResult->ScaleWidth(), pResult->ScaleHeight(),
                                                             pResult->OrigiX(), pResult->OrigiY());
        Declares::libImageSetViewHeight(pResult->height());
        if (turned.Rotate == e.Rotate)
            Declares::libKeyFrameShowSource(source.KFClass, *pResult->Handle(), view.x, view.y, view.w, view.h,
                                            crop.left, crop.top, crop.Width(), crop.Height());
        else
            Declares::libKeyFrameShowSourceTurned(source.KFClass, *pResult->Handle(), turned.Rotate, view.x, view.y,
                                                  view.w, view.h, crop.left, crop.top, crop.Width(), crop.Height());
    }
    pResult->Refresh();
    // The crop keeps the movie's proportions and the template's scale even where it reaches beyond
    // the picture (the backdrop shows there): held on the picture edge by edge, it would stretch the
    // face or move it off the template, and the faces of the sources would no longer stand alike.
    if (size_t(n) >= ExtractZone.size()) ExtractZone.resize(size_t(n) + 1);
    ExtractZone[size_t(n)] = Face::ExtractZoneOf(crop, e.SourceSize, true);
    if (size_t(n) >= ExtractTurn.size()) ExtractTurn.resize(size_t(n) + 1);
    ExtractTurn[size_t(n)] = turned.Rotate;
}

void frmFaceExtractor::NoteSkipped(int32_t source) {
    if (std::find(Skipped.begin(), Skipped.end(), source) == Skipped.end()) Skipped.push_back(source);
}

void frmFaceExtractor::ApplyOne(int32_t source, int32_t frame) {
    if (source < 1 || source > Strip.SourceTotal || frame < 0 || frame > 1) return;
    Strip.SelectSource = source;
    JumpToSource();
    const Face::FACEBASE& e = Face::Entry(Strip.SourceData.at(size_t(source)).FDNo);
    if (!e.Detected) return;
    const Local::RECTWH z = size_t(source) < ExtractZone.size() ? ExtractZone[size_t(source)] : Local::RECTWH{};
    // Without a face box there is no crop: the key frame keeps the one it has.
    if (e.FaceZone.w < 1 || !Face::UsableZone(z)) {
        NoteSkipped(source);
        return;
    }
    if (!Local::EF[size_t(frame)] || !Local::EDIT) return;
    Local::EF[size_t(frame)]->CropPrepare();
    Local::EditCrop.Zone.x1 = float(z.x);
    Local::EditCrop.Zone.y1 = float(z.y);
    Local::EditCrop.Zone.x2 = float(z.x) + float(z.w);
    Local::EditCrop.Zone.y2 = float(z.y) + float(z.h);
    // The turn the crop was made in: the key frame's own for an upright face.
    if (size_t(source) < ExtractTurn.size()) Local::EditCrop.Rotate = int16_t(ExtractTurn[size_t(source)]);
    Local::EDIT->ChangeExtractor(frame);
    if (mStep) mStep->NoteChanged();
    if (size_t(source) < mApplied.size()) mApplied[size_t(source)] = true;
}

void frmFaceExtractor::UpdateEntries(const std::vector<bool>& applied) {
    for (int32_t k = 1; k <= Strip.SourceTotal && size_t(k) < applied.size(); ++k) {
        if (!applied[size_t(k)]) continue;
        Face::FACEBASE& e = Face::Entry(Strip.SourceData[size_t(k)].FDNo);
        const int32_t rotate = size_t(k) < ExtractTurn.size() ? ExtractTurn[size_t(k)] : e.Rotate;
        if (rotate == e.Rotate) Face::ExtractUpdateEntry(e, ExtractZone[size_t(k)]);
        else Face::ExtractUpdateTurnedEntry(e, ExtractZone[size_t(k)], rotate);
    }
}

void frmFaceExtractor::ReportSkipped() const {
    std::vector<int32_t> untold;
    for (int32_t n : Skipped)
        if (std::find(mNamed.begin(), mNamed.end(), n) == mNamed.end()) untold.push_back(n);
    if (untold.empty()) return;
    const QString list = Face::SourcesKeyFrames(Strip, untold);
    Common::ErrInfoMsgBox(Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("FACEEXTRACTOR"), QStringLiteral("NoFace"), list)
                                     : list);
}

bool frmFaceExtractor::ConfirmGuess(int32_t source) {
    const Face::FACEBASE& e = Face::Entry(Strip.SourceData.at(size_t(source)).FDNo);
    // Without any box the apply skips the source and names it; there is no guess to ask about.
    if (!e.Guessed || e.FaceZone.w < 1) return true;
    const QString file = QFileInfo(e.FileName).fileName();
    const QString text = Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("FACEEXTRACTOR"), QStringLiteral("GuessAsk"), file)
                                    : file;
    return Common::YesNoMsgBox(text, this);
}

void frmFaceExtractor::cmdApply_Action(int index) {
    if (index < 0 || index > 1 || !Local::MORPH || !Local::EDIT || Strip.SourceTotal < 1) return;
    clsMovie& movie = *Local::MORPH;
    clsEdit& edit = *Local::EDIT;
    auto slot = [&](int32_t s, int32_t f) {
        const size_t i = size_t(2 * s + f);
        return i < Strip.EFIndex.size() ? Strip.EFIndex[i] : 0;
    };
    Skipped.clear();
    mNamed.clear();
    mApplied.assign(size_t(Strip.SourceTotal) + 1, false);
    if (index == 0 && Strip.SelectSource < 1) return;
    if (index == 0 && !ConfirmGuess(Strip.SelectSource)) return;
    if (index == 0) {
        if (!AskMovieSize(index)) return;
        // One undo step of the editor for the whole apply.
        mStep.emplace(edit.Undo, movie);
        const int32_t selected = Strip.SelectSource;
        {
            FlagScope applying(mApplying);
            for (int32_t s = Face::ExtractFirstSequence(selected); s < movie.SeqTotal; ++s)
                for (int32_t f = 0; f <= 1; ++f) {
                    if (slot(s, f) != selected) continue;
                    edit.SeqJumpTo(s, false);
                    ApplyOne(selected, f);
                    if (Local::NOWSEQ) Local::NOWSEQ->PushSF();
                }
        }
        const Face::FACEBASE& e = Face::Entry(Strip.SourceData.at(size_t(selected)).FDNo);
        const bool turned = mApplied[size_t(selected)] && size_t(selected) < ExtractTurn.size() &&
                            ExtractTurn[size_t(selected)] != e.Rotate;
        UpdateEntries(mApplied);
        if (Edit::Host().StoryboardVisible()) Edit::Host().SeqShowList();
        edit.SeqJumpTo(OldSeqPos, false);
        FollowPictures();
        RecordStep();
        // A crop turned with the face shows another picture: its face is found there anew, and the
        // note and the preview follow.
        if (turned) JumpToSource();
        ReportSkipped();
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{cmdEdit, cmdPos[0], cmdPos[1], cmdApply[0], cmdApply[1], pClip, pHand})
        w->setEnabled(false);
    // Sources whose guessed face the user declined to crop on.
    std::vector<bool> declined(size_t(Strip.SourceTotal) + 1, false);
    {
        FlagScope applying(mApplying);
        const auto progress = [this](int32_t searched, int32_t total) {
            Face::ShowFaceNote(lblFaceNote, Face::FindingNote(QStringLiteral("FACEEXTRACTOR"), searched, total));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        const bool kept = Face::FindEveryFace(Strip, progress);
        ShowFaceNote();
        if (!kept) return;  // closed during a search: nothing is cropped
        const Face::Unfound unfound = Face::UnfoundSources(Strip);
        if (!Face::AskToApplyGuesses(QStringLiteral("FACEEXTRACTOR"), Strip, unfound, this))
            for (int32_t n : unfound.Guessed) declined[size_t(n)] = true;
        if (!unfound.Guessed.empty()) mNamed = unfound.None;
        // Every face to crop on is fitted before the size question and the writes, so that neither
        // runs a search; a close asked during a fit crops nothing.
        std::vector<int32_t> toCrop;
        for (int32_t n = 1; n <= Strip.SourceTotal; ++n)
            if (!declined[size_t(n)]) toCrop.push_back(n);
        const bool fitted = Face::LocateEveryFace(Strip, toCrop, progress);
        ShowFaceNote();
        if (!fitted) return;
    }
    // The movie's size is asked about once every face is known, since the crops decide it; Cancel
    // leaves the window as it was.
    if (!AskMovieSize(index)) {
        for (QWidget* w : std::initializer_list<QWidget*>{cmdEdit, cmdPos[0], cmdPos[1], cmdApply[0], cmdApply[1], pClip, pHand})
            w->setEnabled(true);
        return;
    }
    mStep.emplace(edit.Undo, movie);
    {
        FlagScope applying(mApplying);
        for (int32_t s = 0; s < movie.SeqTotal; ++s) {
            // Cancel and the close button are handled here; the sequence that starts is still applied.
            QApplication::processEvents();
            edit.SeqJumpTo(s, false);
            for (int32_t f = 0; f <= 1; ++f)
                if (const int32_t n = slot(s, f); n > 0 && !declined[size_t(n)]) ApplyOne(n, f);
            edit.ReinitCreatePreview();
            if (Local::NOWSEQ) Local::NOWSEQ->PushSF();
            if (mClosed) break;
        }
    }
    UpdateEntries(mApplied);
    if (!mClosed) done(QDialog::Accepted);
    Common::CleanUI();
    if (Edit::Host().StoryboardVisible()) Edit::Host().SeqShowList();
    edit.SeqJumpTo(OldSeqPos, false);
    FollowPictures();
    RecordStep();
    ReportSkipped();
}

void frmFaceExtractor::RecordStep() {
    if (!mStep) return;
    mStep->Record(clsEditUndo::kFaceExtractorApply);
    mStep.reset();
}
