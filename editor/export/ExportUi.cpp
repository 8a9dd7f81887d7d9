// The windowed form of what the exporter asks of the program around it.
#include "editor/export/ExportUi.h"

#include "editor/dialogs/frmMovieWriterNotice.h"

#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonInput.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/CommonWaits.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalAutoOpen.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsMovie.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

void ExportUi::ShowError(const QString& text) { Common::ErrInfoMsgBox(text); }

// Goes through the virtual ShowError, so a derived form that overrides only ShowError receives
// file errors as well.
void ExportUi::ShowFileError(const QString& message, const QString& name, const QString& reason) {
    ShowError(Common::WithFileReason(message, name, reason));
}

bool ExportUi::AskRetry(const QString& text) { return Common::ErrorMsgBox(text); }

core::FolderItem ExportUi::ChooseOutput(QWidget* parent, const core::FolderItem& folder, const QString& name,
                                        const QString& filter, const QString& title) {
    return Common::SaveFile(parent, folder, name, filter, title);
}

bool ExportUi::AskReplace(QWidget* parent, const QString& text) {
    // As the save dialog asks about the file chosen in it.
    return QMessageBox::warning(parent, parent ? parent->windowTitle() : QString(), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) == QMessageBox::Yes;
}

// Handlers of pending events run before this returns, so a caller in the middle of a run must
// expect shared state, such as a cancel request, to have changed.
void ExportUi::DoEvents() { QCoreApplication::processEvents(); }

void ExportUi::CleanUI() { Common::CleanUI(); }

void ExportUi::MouseWait() { Common::MouseWait(); }

void ExportUi::MouseNormal() { Common::MouseNormal(); }

void ExportUi::SeqJumpToAfterExport(int32_t sequence) {
    // Sequences count from 0: with a SeqTotal of 3, 0 to 2 are accepted, while -1 and 3 return
    // with nothing switched.
    if (!Local::MORPH || sequence < 0 || sequence >= Local::MORPH->SeqTotal) return;
    clsMovie& movie = *Local::MORPH;
    movie.SeqSwitchForce();
    movie.SeqSwitch(sequence);
    movie.SetSegment();
    movie.CalcFrames();
    // The segment is set a second time because CalcFrames has run since the first call.
    movie.SetSegment();
    // NOWSEQ is read only after the switch, so the mid frames and the frame view are worked out
    // for the sequence that is current by then, not the one the run ended on.
    if (Local::NOWSEQ) {
        Local::NOWSEQ->CalcMidFrmaes();
        Local::NOWSEQ->InitFrameView();
    }
    if (Model::Host().StoryboardVisible()) Model::Host().SeqLocateList();
}

void ExportUi::AutoOpenFile(const core::FolderItem& file) {
    const core::HandOffResult opened = Local::AutoOpenFile(file, QString());
    // Any result but Taken counts as a failure, and its text is chosen from the result itself.
    if (opened != core::HandOffResult::Taken) ShowError(Local::CannotOpenText(file.NativePath(), opened));
}

// No parent is passed, so the notice is not tied to the export dialog's window.
void ExportUi::ShowMovieWriterNotice() { frmMovieWriterNotice::ShowModal(nullptr); }
