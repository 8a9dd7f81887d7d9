/*
 * Connects the project half of the editor controller to the main window in both directions. Hooks
 * filled here carry start-up and window requests to Local::EDIT, while the host class carries the
 * controller's requests back to the window's timers, title, dialogs and tool windows. The hooks
 * look Local::EDIT up each time they run, so they can be filled before the controller exists and
 * do no work once it is released. The host is installed only when the wrapped MakeEditor hook
 * runs.
 */
#include "editor/app/EditorProjectAttach.h"

#include "editor/app/EditorHooks.h"
#include "editor/app/frmMain.h"
#include "editor/edit/EditProjectHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/effects/frmTrackCurve.h"

#include "editor/effects/frmCameraEdit.h"
#include "editor/effects/frmCameraEffect.h"
#include "editor/effects/frmEffect.h"
#include "editor/dialogs/frmMorphType.h"
#include "editor/dialogs/frmSeqLength.h"
#include "editor/export/clsExport.h"
#include "editor/face/FaceMixKept.h"
#include "editor/face/frmFaceMixer.h"
#include "editor/export/frmExport.h"
#include "editor/face/frmFaceLib.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/model/clsMovie.h"

#include <QPointer>

#include <memory>

namespace App {

namespace {

// The project host over the main window's timers, title and modified mark, with the common message
// boxes and file dialogs over it.
class MainWindowProjectHost : public EditProjectHost {
public:
    explicit MainWindowProjectHost(frmMain& window) : mWindow(&window) {}

    double TickSeconds() const override { return Edit::TickClockSeconds(); }

    bool AutoSaveTimerRunning() const override { return mWindow && mWindow->tmrAutoSave.isActive(); }
    void StartAutoSaveTimer() override {
        if (mWindow) mWindow->tmrAutoSave.start();
    }
    void StopAutoSaveTimer() override {
        if (mWindow) mWindow->tmrAutoSave.stop();
    }
    // Leaves tmrAutoSave running; that timer has its own start and stop calls above.
    void StopOtherTimers() override {
        if (!mWindow) return;
        mWindow->tmrPlay.stop();
        mWindow->tmrFlash.stop();
        mWindow->tmrKey.stop();
    }
    void WindowTitle(const QString& title) override {
        // The modified mark goes before the title: the window system adds the program's name after a
        // title that does not end with it.
        if (mWindow) mWindow->setWindowTitle(QStringLiteral("[*]") + title);
    }
    // Strips the mark that the setter puts in front, so a title read here and set again does not
    // collect a second "[*]".
    QString WindowTitle() const override {
        return mWindow ? mWindow->windowTitle().remove(QStringLiteral("[*]")) : QString();
    }
    void WindowModified(bool on) override {
        if (mWindow) mWindow->setWindowModified(on);
    }
    bool WindowModified() const override { return mWindow && mWindow->isWindowModified(); }

    int32_t AskYesNoCancel(const QString& text) override { return Common::YesNoCancelMsgBox(text, mWindow.data()); }
    bool AskYesNo(const QString& text) override { return Common::YesNoMsgBox(text, mWindow.data()); }
    void ShowError(const QString& text) override { Common::ErrInfoMsgBox(text); }
    void ShowInfo(const QString& text) override { Common::InfoMsgBox(text); }
    core::FolderItem AskSaveFile(const core::FolderItem& folder, const QString& name, const QString& filter,
                                 const QString& title) override {
        return Common::SaveFile(mWindow.data(), folder, name, filter, title);
    }
    core::FolderItem AskOpenPicture(const core::FolderItem& folder, const QString& name,
                                    const QString& title) override {
        return Common::OpenGraphFile(nullptr, folder, name, title, true, true);
    }
    // The open tool windows close before the project goes: each keeps its place on the way.
    void CloseToolWindows() override {
        frmCurveEdit::CloseAll();
        frmTrackCurve::CloseOpen();
        frmCameraEdit::CloseAll();
        frmFaceMixer::CloseOpen();
        frmCameraEffect::CloseOpen();
        frmEffect::CloseOpen();
        frmSeqLength::CloseOpen();
        frmMorphType::CloseOpen();
    }
    // Goes further than the mixer step in CloseToolWindows: the kept face mix is dropped too, not
    // just the window.
    void CloseFaceMixer() override {
        frmFaceMixer::CloseOpen();
        FaceMix::ForgetKept();
    }
    void ShowExportWindow() override { frmExport::ShowModal(mWindow); }
    void ShowFaceLibrary() override { frmFaceLib::ShowNewFace(mWindow); }
    // Without an exporter the && stops early and the result is false.
    bool ExportPreviewFrame() override { return Local::EXPORT && Local::EXPORT->ExportFrame(core::FolderItem()); }

private:
    // Does not own the window. QPointer turns null when the window is destroyed, which is why the
    // timer and title methods test it first.
    QPointer<frmMain> mWindow;
};

}  // namespace

void AttachProjectLifeCycle() {
    EditorHooks& hooks = Hooks();
    // Copies the earlier hook before it is replaced. Calling hooks.MakeEditor from inside the new
    // lambda would make it call itself without end.
    std::function<void()> makeEditor = hooks.MakeEditor;
    hooks.MakeEditor = [makeEditor] {
        if (makeEditor) makeEditor();
        // The cast gives null when no main window is registered or the widget is of another type;
        // no host is set then.
        if (auto* window = qobject_cast<frmMain*>(Local::Neighbours.frmMAIN.data()))
            Edit::SetProjectHost(std::make_shared<MainWindowProjectHost>(*window));
    };
    hooks.EditClear = [] {
        if (Local::EDIT) Local::EDIT->Clear();
    };
    hooks.ProjectOpen = [](const core::FolderItem& file, bool append) {
        if (Local::EDIT) Local::EDIT->ProjectOpen(file, append);
    };
    // With no controller there is nothing to save, so the answer is true and the caller may go on.
    hooks.ProjectCheckChange = [] { return Local::EDIT ? Local::EDIT->ProjectCheckChange() : true; };
    hooks.AutoSaveCheck = [] {
        if (Local::EDIT) Local::EDIT->AutoSaveCheck();
    };
    hooks.WriteAutoSaveNow = [] {
        clsEdit* edit = Local::EDIT.get();
        // Writes only for a changed project, with no project operation under way and at least one
        // sequence; SeqTotal of 0 returns here. The tests run left to right, so the null checks
        // must stay ahead of the members they protect.
        if (!edit || !edit->EditChange || edit->ProjectBusy() || !Local::MORPH || Local::MORPH->SeqTotal < 1) return;
        const core::FolderItem file = clsEdit::AutoSaveFile();
        // An empty path means there is no place to write, so the save is skipped. The true
        // argument marks this as an autosave.
        if (!file.NativePath().isEmpty()) edit->ProjectSave(file, true);
    };
}

}  // namespace App
