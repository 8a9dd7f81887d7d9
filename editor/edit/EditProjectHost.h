// What the project half of the editor controller asks of the main window and of the user: the tick
// clock, the autosave timer and the other timers, the window's title and modified mark, the save
// question, error messages, the save dialog, the tool windows it closes and the export windows.
// The stand-in works without a window (timers kept as flags, the common message boxes and file
// dialogs); the main window puts in its own host (Edit::SetProjectHost).
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <cstdint>
#include <memory>

class EditProjectHost {
public:
    virtual ~EditProjectHost() = default;

    // The tick clock in seconds (60 ticks a second since the system started).
    virtual double TickSeconds() const;

    // frmMAIN.tmrAutoSave (1000 ms), and the play, flash and key timers that Clear stops.
    virtual bool AutoSaveTimerRunning() const { return mAutoSave; }
    virtual void StartAutoSaveTimer() { mAutoSave = true; }
    virtual void StopAutoSaveTimer() { mAutoSave = false; }
    virtual void StopOtherTimers() {}

    // The main window's title and its modified mark.
    virtual void WindowTitle(const QString& title) { mTitle = title; }
    virtual QString WindowTitle() const { return mTitle; }
    virtual void WindowModified(bool on) { mModified = on; }
    virtual bool WindowModified() const { return mModified; }

    // The Yes/No/Cancel question over the main window: 1 Yes, 0 No, -1 Cancel.
    virtual int32_t AskYesNoCancel(const QString& text);
    // The Yes/No question over the main window: true for Yes.
    virtual bool AskYesNo(const QString& text);
    // The modal caution box.
    virtual void ShowError(const QString& text);
    // A note (the corrupt autosave's new place).
    virtual void ShowInfo(const QString& text);
    // The save dialog on the main window; the empty reference when the user cancels.
    virtual core::FolderItem AskSaveFile(const core::FolderItem& folder, const QString& name, const QString& filter,
                                         const QString& title);

    // The open dialog of image import: pictures, edit-frame files and dot-data files; the empty
    // reference when the user cancels.
    virtual core::FolderItem AskOpenPicture(const core::FolderItem& folder, const QString& name, const QString& title);
    // The face library window, (re)opened on the item Local::FaceLibLocateDest names.
    virtual void ShowFaceLibrary() {}

    // Closes every open tool window of the project (movie effects, curve, camera and track
    // editors, sequence effects, the length and morph-type palettes) and the face mixer.
    virtual void CloseToolWindows() {}
    virtual void CloseFaceMixer() {}

    // The export window, modal (frmExport::ShowModal); the still export of the preview frame.
    virtual void ShowExportWindow() {}
    virtual bool ExportPreviewFrame();

private:
    bool mAutoSave = false;
    bool mModified = false;
    QString mTitle;
};

namespace Edit {

EditProjectHost& ProjectHost();
// None puts the stand-in back.
void SetProjectHost(std::shared_ptr<EditProjectHost> host);

}  // namespace Edit
