// What the project half of the editor controller asks of the main window and of the user: the tick
// clock, the autosave timer and the other timers, the window's title and modified mark, the save
// question, error messages, the save dialog, the tool windows it closes and the export windows.
// The main window puts in its own host (Edit::SetProjectHost); until it has, the project half has
// nobody to ask and says so.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <cstdint>
#include <memory>

class EditProjectHost {
public:
    virtual ~EditProjectHost() = default;

    // The tick clock in seconds (60 ticks a second since the system started).
    virtual double TickSeconds() const = 0;

    // frmMAIN.tmrAutoSave (1000 ms), and the play, flash and key timers that Clear stops.
    virtual bool AutoSaveTimerRunning() const = 0;
    virtual void StartAutoSaveTimer() = 0;
    virtual void StopAutoSaveTimer() = 0;
    virtual void StopOtherTimers() = 0;

    // The main window's title and its modified mark.
    virtual void WindowTitle(const QString& title) = 0;
    virtual QString WindowTitle() const = 0;
    virtual void WindowModified(bool on) = 0;
    virtual bool WindowModified() const = 0;

    // The Yes/No/Cancel question over the main window: 1 Yes, 0 No, -1 Cancel.
    virtual int32_t AskYesNoCancel(const QString& text) = 0;
    // The Yes/No question over the main window: true for Yes.
    virtual bool AskYesNo(const QString& text) = 0;
    // The modal caution box.
    virtual void ShowError(const QString& text) = 0;
    // A note (the corrupt autosave's new place).
    virtual void ShowInfo(const QString& text) = 0;
    // The save dialog on the main window; the empty reference when the user cancels.
    virtual core::FolderItem AskSaveFile(const core::FolderItem& folder, const QString& name, const QString& filter,
                                         const QString& title) = 0;

    // The open dialog of image import: pictures, edit-frame files and dot-data files; the empty
    // reference when the user cancels.
    virtual core::FolderItem AskOpenPicture(const core::FolderItem& folder, const QString& name, const QString& title) = 0;
    // The face library window, (re)opened on the item Local::FaceLibLocateDest names.
    virtual void ShowFaceLibrary() = 0;

    // Closes every open tool window of the project (movie effects, curve, camera and track
    // editors, sequence effects, the length and morph-type palettes) and the face mixer.
    virtual void CloseToolWindows() = 0;
    // The project goes: an open face mixer closes, and the mixes the mixer kept for the project are
    // forgotten (whether or not a mixer is open); no mixer window is made.
    virtual void CloseFaceMixer() = 0;

    // The export window, modal (frmExport::ShowModal); the still export of the preview frame.
    virtual void ShowExportWindow() = 0;
    virtual bool ExportPreviewFrame() = 0;
};

namespace Edit {

// The host put in; throws while there is none.
EditProjectHost& ProjectHost();
void SetProjectHost(std::shared_ptr<EditProjectHost> host);

// The tick clock: whole ticks of 1/60 s since the system started, in seconds.
double TickClockSeconds();

}  // namespace Edit
