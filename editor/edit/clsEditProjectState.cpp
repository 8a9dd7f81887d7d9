// The project's life-cycle state: the change mark with the window's modified mark and the autosave
// timer, the empty project, the save question, the autosave tick, the editing state after a load,
// the project type and the end of the new-project wizard.
#include "editor/edit/EditCommandHooks.h"
#include "editor/edit/EditControls.h"
#include "editor/edit/EditHost.h"
#include "editor/edit/EditProjectBusy.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/EditScopes.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/file/ExtractionFolders.h"
#include "editor/ui/UICanvas.h"
#include "editor/ui/UISlider.h"
#include "editor/ui/skin/clsSkin.h"

#include <QFileInfo>

namespace Edit {

QString MainText(const QString& key, const QString& argument) { return Common::MainText(key, argument); }

}  // namespace Edit

core::FolderItem clsEdit::AutoSaveFile() {
    const core::FolderItem folder = Common::TemporaryFolder();
    if (folder.NativePath().isEmpty()) return {};
    return folder.Child(QString::fromLatin1(kAutoSaveName));
}

void clsEdit::RemoveAutoSave() {
    const core::FolderItem autosave = AutoSaveFile();
    if (!autosave.NativePath().isEmpty()) QFile::remove(autosave.NativePath());
}

bool clsEdit::IsAutoSaveFile(const core::FolderItem& file) const {
    const core::FolderItem autosave = AutoSaveFile();
    if (autosave.NativePath().isEmpty() || file.NativePath().isEmpty()) return false;
    return QFileInfo(file.NativePath()).absoluteFilePath() == QFileInfo(autosave.NativePath()).absoluteFilePath();
}

void clsEdit::EditChanged() {
    Undo.ForgetSaved();
    MarkChanged();
}

void clsEdit::EditChangedRecorded() {
    if (Undo.StepOpen()) Undo.StepChangedProject();
    else Undo.ForgetSaved();
    MarkChanged();
}

void clsEdit::EditChangedView() {
    Undo.ViewChanged();
    MarkChanged();
}

void clsEdit::EditChangedByUndo() {
    if (!Undo.AtSaved()) {
        MarkChanged();
        return;
    }
    EditNoChanged();
    // The project is the file again: an autosave written before the undo holds work the user took
    // back, which the next start would bring back as recovered.
    RemoveAutoSave();
}

void clsEdit::MarkChanged() {
    EditChange = true;
    EditProjectHost& host = Edit::ProjectHost();
    // A running timer keeps its mark: later changes do not push the next autosave back.
    if (Local::PROF && Local::PROF->AutoRecover() && !host.AutoSaveTimerRunning()) {
        host.StartAutoSaveTimer();
        AutoSaveTimer = float(host.TickSeconds());
    }
    host.WindowModified(true);
    Edit::Host().ShowChanged();
}

void clsEdit::EditNoChanged() {
    EditChange = false;
    Undo.MarkSaved();
    EditProjectHost& host = Edit::ProjectHost();
    host.StopAutoSaveTimer();
    host.WindowModified(false);
}

void clsEdit::ShowProjectTitle() {
    const QString product = QString::fromLatin1(kProductTitle);
    Edit::ProjectHost().WindowTitle(EditProjectName.IsNull() ? product
                                                             : Common::FilePureName(EditProjectName.Name()) +
                                                                   QStringLiteral(" - ") + product);
}

void clsEdit::AutoSaveCheck() {
    EditProjectHost& host = Edit::ProjectHost();
    if (!Local::PROF || !Local::PROF->AutoRecover()) {
        host.StopAutoSaveTimer();
        return;
    }
    // An open, append, save or export is under way (it lets events run): the tick waits.
    if (ProjectBusy()) return;
    const double now = host.TickSeconds();
    float elapsed = float(now - double(AutoSaveTimer));
    if (elapsed < 0) elapsed += 86400.0f;
    if (!(elapsed > float(Local::PROF->AutoSaveEvery() * 60))) return;
    AutoSaveTimer = float(now);
    // A project without sequences has nothing to recover.
    if (EditChange && Local::MORPH && Local::MORPH->SeqTotal > 0) {
        const core::FolderItem file = AutoSaveFile();
        if (!file.NativePath().isEmpty()) ProjectSave(file, true);
    }
}

namespace {

// Whether the editor or any sequence holds a key frame: a project without one has nothing to save,
// and its window shows no picture.
bool AnyKeyFrame() {
    if (!Local::MORPH) return false;
    if (Local::EF[0] || Local::EF[1]) return true;
    for (const auto& seq : Local::MORPH->Seq)
        if (seq && (seq->SF[0] || seq->SF[1])) return true;
    return false;
}

}  // namespace

void clsEdit::Clear() { ClearProject(false); }

void clsEdit::ClearBeforeRead() { ClearProject(true); }

void clsEdit::ClearProject(bool beforeRead) {
    Edit::BatchRefreshScope batch;
    EditProjectHost& project = Edit::ProjectHost();
    EditHost& host = Edit::Host();
    // An empty project shown as the window's last layout left it: nothing laid out or drawn on it
    // since (a close, or the window of a start, before an open).
    const std::optional<Skin::ShownWindow> laidOut = host.LastLaidOut();
    const bool shownEmpty = beforeRead && !AnyKeyFrame() && laidOut && host.WindowShown() == laidOut;
    project.StopAutoSaveTimer();
    host.StopPlayTimer();
    host.StopFlashTimer();
    project.StopOtherTimers();
    Undo.Clear(false);
    TotalFrames = 0;
    if (HasFrame(0) || HasFrame(1)) {
        Local::EFNo = {0, 0};
        Local::EF = {};
        ClearEditFrame(0);
        ClearEditFrame(1);
        mMagScale = 2.0f;
        if (Local::scrMag) {
            const Local::QuietChange quiet;
            Local::scrMag->Value(10);
        }
        if (Local::pMag) Local::pMag->Visible = false;
        mMagShown = false;
        OldViewZone = {};
    }
    Edit::Movie().Clear();
    // The files unpacked from XML projects went with them: nothing the editor holds names them now.
    ExtractionFolders::RemoveInUse();
    ClearMovie();
    if (Edit::CommandHooks().ClearFaceCache) Edit::CommandHooks().ClearFaceCache();
    PreviewCreated = false;
    if (host.StoryboardVisible()) host.SeqShowList();
    // The empty project is unchanged, the window's mark included.
    EditNoChanged();
    EditProjectName = {};
    PickBoxVisible = false;
    DragStart = false;
    DragMove = false;
    MouseID = 0;
    Undo.Init();
    host.EnableESControl(false);
    if (host.ViewMode() != 4) host.ViewMode(0);
    if (Local::SKIN) Local::SKIN->SplitReset();
    // Such a window would be laid out as it is (the clear's drawing above draws what it showed).
    const std::optional<Skin::ShownWindow> now = host.WindowShown();
    if (!shownEmpty || !now || now->layouts != laidOut->layouts || !now->LaysOutAs(*laidOut)) host.InitView();
    // The face mixer goes with the project, and the mixes it kept for it.
    project.CloseFaceMixer();
    project.WindowTitle(QString::fromLatin1(kProductTitle));
}


bool clsEdit::ProjectCheckChange() {
    EditProjectHost& project = Edit::ProjectHost();
    try {
        ForceStopPlay();
    } catch (const std::exception&) {
    }
    try {
        project.CloseToolWindows();
    } catch (const std::exception&) {
    }
    if (!EditChange) return true;
    const QString name = EditProjectName.NativePath().isEmpty() ? QStringLiteral("new") : EditProjectName.Name();
    const int32_t answer = project.AskYesNoCancel(Edit::MainText(QStringLiteral("SaveChange"), name));
    if (answer == 1) {
        // Only a save that happened lets the project go; a cancelled dialog or a failed save
        // keeps it with its changes. A project without any key frame has nothing to save.
        try {
            return !AnyKeyFrame() || SaveProjectCommand();
        } catch (const std::exception&) {
            return false;
        }
    }
    if (answer == 0) {
        project.StopAutoSaveTimer();
        RemoveAutoSave();
        return true;
    }
    return false;
}

void clsEdit::EditStart() {
    OldViewZone[0] = Local::EFView[0];
    OldViewZone[1] = Local::EFView[1];
    if (Edit::NowSeq().ViewMode() != 11) OldViewZone[2] = Local::EFView[2];
    SetNowDo(8);
    InitCreatePreview(false);
    // The edit views' halvings are made while the window is laid out.
    HalveAheadForViews();
    Edit::Host().InitView();
    Undo.Init();
}

void clsEdit::SetProjectType(int32_t type) {
    clsMovie& movie = Edit::Movie();
    movie.ProjectType = type;
    if (type == 1) {
        movie.CalcFrames();
        movie.ChangeFrames(movie.Frames());
    }
    RecreateAfterLengthChange();
}

void clsEdit::SetWizardFinish() {
    Undo.Clear(true);
    Undo.Init();
}
