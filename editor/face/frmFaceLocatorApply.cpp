// The face locator's commands that leave the canvas: choosing another face of the shown source in
// the face selector; the face-model button, which opens the face model dialog, and the model that
// dialog left; and Apply/Append, which write the located faces into every key frame showing their
// source and close the window, as one undo step of the editor. Apply All and Append All first look
// for a face on every source and ask before they write onto a guess, naming the key frames; every face
// to write is fitted before the writes begin. They let the window repaint but take no input until they
// end; a close asked during a search writes nothing.
#include "editor/face/frmFaceLocator.h"

#include "editor/bindings/DeclaresFace.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/Face.h"
#include "editor/face/FaceApply.h"
#include "editor/face/FaceApplyAsk.h"
#include "editor/face/FaceNote.h"
#include "editor/face/FacePickBox.h"
#include "editor/face/FaceSelectZone.h"
#include "editor/face/FaceFitRoad.h"
#include "editor/face/frmFaceModel.h"
#include "editor/face/frmFaceSelector.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/FlagScope.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/foundation/ShownNumbers.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

using Common::FlagScope;

void frmFaceLocator::cmdFaceSelect_Action() {
    if (Strip.SelectSource < 1 || Strip.SelectSource > Strip.SourceTotal) return;
    const Face::LOCATORSOURCE source = Strip.SourceData.at(size_t(Strip.SelectSource));
    Face::ChooseFaceOf(Shown(), source.FDNo, source.KFClass);
    if (!frmFaceSelector::ShowModal(this)) return;
    repaint();
    Face::FACEBASE& e = Face::Entry(source.FDNo);
    const bool moved = Face::TakeChosenFace(e);
    ShowFaceNote();
    if (!moved || e.FaceZone.w < 1) return;
    Face::PrepareFaceFit(e, source.KFClass);
    DoFaceLocating();
}

void frmFaceLocator::ApplyOne(int32_t source, int32_t k) {
    Strip.SelectSource = source;
    JumpToSource();
    if (k < 0 || k > 1 || !Local::EF[size_t(k)]) return;
    clsFrame* partner = Local::EF[size_t(1 - k)].get();
    NoteWrite(Face::ApplyFace(Shown(), *Local::EF[size_t(k)], partner));
}

void frmFaceLocator::AppendOne(int32_t source, int32_t k) {
    Strip.SelectSource = source;
    JumpToSource();
    if (k < 0 || k > 1 || !Local::EF[size_t(k)]) return;
    clsFrame* partner = Local::EF[size_t(1 - k)].get();
    NoteWrite(Face::AppendFace(Shown(), *Local::EF[size_t(k)], partner));
}

void frmFaceLocator::NoteWrite(Face::ApplyResult result) {
    if (result == Face::ApplyResult::TooManyDots) ++mRefused;
    if (result == Face::ApplyResult::Written && mStep) mStep->NoteChanged();
}

void frmFaceLocator::cmdApply_Action(int index) {
    if (index < 0 || index > 3 || !Local::MORPH || !Local::EDIT || Strip.SourceTotal < 1) return;
    Declares::libFFEditSelectClear();
    if ((index == 0 || index == 2) && Strip.SelectSource < 1) return;
    clsMovie& movie = *Local::MORPH;
    const bool append = index >= 2;
    auto write = [&](int32_t source, int32_t k) {
        if (append) AppendOne(source, k);
        else ApplyOne(source, k);
    };
    auto slot = [&](int32_t s, int32_t k) {
        const size_t i = size_t(2 * s + k);
        return i < Strip.EFIndex.size() ? Strip.EFIndex[i] : 0;
    };
    mRefused = 0;
    const bool all = index == 1 || index == 3;
    // Sources whose guessed face the user declined to write, and sources without a face that no
    // question has named yet.
    std::vector<bool> declined(size_t(Strip.SourceTotal) + 1, false);
    std::vector<int32_t> untold;
    if (all) {
        FlagScope applying(mApplying);
        tmrKey->stop();
        const std::optional<Face::Unfound> unfound = FindEveryFace();
        if (!unfound) return;  // the window closes: nothing is written
        if (!Face::AskToApplyGuesses(QStringLiteral("FACELOCATOR"), Strip, *unfound, this))
            for (int32_t n : unfound->Guessed) declined[size_t(n)] = true;
        if (unfound->Guessed.empty()) untold = unfound->None;
    }
    // Every face to write is fitted first, so that the writes run no search; a close asked during a
    // search writes nothing.
    {
        std::vector<int32_t> toWrite;
        if (!all) toWrite.push_back(Strip.SelectSource);
        else
            for (int32_t s = 0; s < movie.SeqTotal; ++s)
                for (int32_t k = 0; k <= 1; ++k)
                    if (const int32_t c = slot(s, k); c > 0 && !declined[size_t(c)]) toWrite.push_back(c);
        FlagScope applying(mApplying);
        tmrKey->stop();
        if (!LocateEveryFace(toWrite)) return;
    }
    // The writes become one undo step of the editor once the window has closed.
    mStep.emplace(Local::EDIT->Undo, movie);
    {
        FlagScope applying(mApplying);
        tmrKey->stop();
        if (index == 0 || index == 2) {
            const int32_t selected = Strip.SelectSource;
            for (int32_t s = (selected - 1) / 2; s < movie.SeqTotal; ++s) {
                movie.SeqSwitchOnly(s);
                movie.SetSegment();
                for (int32_t k = 0; k <= 1; ++k)
                    if (slot(s, k) == selected) write(selected, k);
            }
        } else {
            for (int32_t s = 0; s < movie.SeqTotal; ++s) {
                // The window repaints between sequences; clicks and keys wait until it has closed.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                movie.SeqSwitchOnly(s);
                movie.SetSegment();
                for (int32_t k = 0; k <= 1; ++k)
                    if (const int32_t c = slot(s, k); c > 0 && !declined[size_t(c)]) write(c, k);
            }
        }
    }
    const int32_t refused = mRefused;
    done(QDialog::Accepted);
    mStep->Record(clsEditUndo::kFaceLocatorApply);
    mStep.reset();
    if (!untold.empty()) {
        const QString names = Face::SourcesKeyFrames(Strip, untold);
        Common::ErrInfoMsgBox(Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("FACELOCATOR"), QStringLiteral("NoFaceAll"), names)
                                         : names);
    }
    if (refused > 0) {
        const QString count = Common::ShownCount(refused);
        Common::ErrInfoMsgBox(Local::LAN ? Local::LAN->GetFormatStr(QStringLiteral("FACELOCATOR"),
                                                                    QStringLiteral("TooManyDots"), count)
                                         : count);
    }
}

std::optional<Face::Unfound> frmFaceLocator::FindEveryFace() {
    const bool kept =
        Face::FindEveryFace(Strip, [this](int32_t searched, int32_t total) { ShowSearching(searched, total); });
    ShowFaceNote();
    if (!kept) return std::nullopt;
    return Face::UnfoundSources(Strip);
}

bool frmFaceLocator::LocateEveryFace(const std::vector<int32_t>& sources) {
    const bool kept = Face::LocateEveryFace(Strip, sources,
                                            [this](int32_t searched, int32_t total) { ShowSearching(searched, total); });
    ShowFaceNote();
    return kept;
}

void frmFaceLocator::ShowSearching(int32_t searched, int32_t total) {
    Face::ShowFaceNote(lblFaceNote, Face::FindingNote(QStringLiteral("FACELOCATOR"), searched, total));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmFaceLocator::cmdFaceModel_Action() {
    frmFaceModel::ShowModal(this);
    if (!Local::ChooseCancel && FaceShown) ShowFace();
}

Face::FaceModelData frmFaceLocator::FaceModel() { return Face::CurrentFaceModel(); }
