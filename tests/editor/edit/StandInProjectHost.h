// The project half's host for tests without a main window: the timers kept as flags, the title and
// modified mark as fields, the common message boxes and file dialogs, no tool window to close and
// no export window. Tests derive from it to record or answer the entries they look at.
#pragma once

#include "editor/edit/EditProjectHost.h"
#include "editor/foundation/CommonFileDialogs.h"
#include "editor/foundation/CommonMessageBoxes.h"
#include "editor/foundation/NeighbourServices.h"

namespace edittest {

class StandInProjectHost : public EditProjectHost {
public:
    double TickSeconds() const override { return Edit::TickClockSeconds(); }
    bool AutoSaveTimerRunning() const override { return mAutoSave; }
    void StartAutoSaveTimer() override { mAutoSave = true; }
    void StopAutoSaveTimer() override { mAutoSave = false; }
    void StopOtherTimers() override {}
    void WindowTitle(const QString& title) override { mTitle = title; }
    QString WindowTitle() const override { return mTitle; }
    void WindowModified(bool on) override { mModified = on; }
    bool WindowModified() const override { return mModified; }
    int32_t AskYesNoCancel(const QString& text) override {
        return Common::YesNoCancelMsgBox(text, Local::Neighbours.frmMAIN.data());
    }
    bool AskYesNo(const QString& text) override { return Common::YesNoMsgBox(text, Local::Neighbours.frmMAIN.data()); }
    void ShowError(const QString& text) override { Common::ErrInfoMsgBox(text); }
    void ShowInfo(const QString& text) override { Common::InfoMsgBox(text); }
    core::FolderItem AskSaveFile(const core::FolderItem& folder, const QString& name, const QString& filter,
                                 const QString& title) override {
        return Common::SaveFile(Local::Neighbours.frmMAIN.data(), folder, name, filter, title);
    }
    core::FolderItem AskOpenPicture(const core::FolderItem& folder, const QString& name,
                                    const QString& title) override {
        return Common::OpenGraphFile(nullptr, folder, name, title, true, true);
    }
    void ShowFaceLibrary() override {}
    void CloseToolWindows() override {}
    void CloseFaceMixer() override {}
    void ShowExportWindow() override {}
    bool ExportPreviewFrame() override { return false; }

private:
    bool mAutoSave = false;
    bool mModified = false;
    QString mTitle;
};

}  // namespace edittest
