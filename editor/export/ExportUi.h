// What the exporter asks of the program around it: message boxes, the save dialog, the busy cursor,
// turning the event loop, and the export dialog while it is open. The editor uses the windowed
// form; the headless export tool puts in its own, which writes to standard error instead.
#pragma once

#include "platform/framework/FolderItem.h"

#include <QString>

#include <cstdint>
#include <vector>

class CanvasAR;
class QWidget;

// A name on an export's result line and what follows it there (", " between names, ", ... " where
// names of an image sequence are left out).
struct ExportResultName {
    QString name;
    QString after;
};
using ExportResultNames = std::vector<ExportResultName>;

// The export dialog as the exporter sees it during a run (frmExport implements it).
class ExportDialogLink {
public:
    virtual ~ExportDialogLink() = default;
    // The fold, close and format buttons and the five option frames, off during a run.
    virtual void SetRunControlsEnabled(bool on) = 0;
    // The frame view pShow.
    virtual CanvasAR* FrameView() = 0;
    virtual void DrawProgress(float fraction) = 0;
    virtual void ExportShowResult(int32_t code) = 0;
    virtual void ExportShowInfo(const ExportResultNames& names, int32_t files, int32_t frames, uint64_t bytes, float seconds) = 0;
    // The dialog's window, the parent of the save dialog.
    virtual QWidget* Window() = 0;
};

class ExportUi {
public:
    virtual ~ExportUi() = default;

    // A caution box (Common::ErrInfoMsgBox).
    virtual void ShowError(const QString& text);
    // A caution box of `message` about the file `name`, with the reason on a line under it.
    virtual void ShowFileError(const QString& message, const QString& name, const QString& reason);
    // Retry or Cancel (Common::ErrorMsgBox); True for Retry.
    virtual bool AskRetry(const QString& text);
    // The save dialog; the empty reference when the user cancels.
    virtual core::FolderItem ChooseOutput(QWidget* parent, const core::FolderItem& folder, const QString& name,
                                          const QString& filter, const QString& title);
    // A question on `parent` (modal to it) whether files that exist may be replaced, with Yes and No
    // (the default, also Escape and closing); True only for Yes.
    virtual bool AskReplace(QWidget* parent, const QString& text);
    // One turn of the event loop.
    virtual void DoEvents();
    // The 0.1 s wait in which pending interface events are handled (Common::CleanUI).
    virtual void CleanUI();
    virtual void MouseWait();
    virtual void MouseNormal();
    // Progress of a run, 0 to 1, after every frame (the dialog shows it through its own link).
    virtual void Progress(float fraction) { (void)fraction; }
    // Makes the sequence current again that was current before the run, for the engine and the
    // timeline, without touching the edit views; the storyboard, when shown, scrolls to it.
    virtual void SeqJumpToAfterExport(int32_t sequence);
    // Opens a result with the desktop's application (Local::AutoOpenFile).
    virtual void AutoOpenFile(const core::FolderItem& file);
    // The movie writer could not start for want of the system's encoders: the movie-writer notice,
    // modal; returns when the user has closed it.
    virtual void ShowMovieWriterNotice();
};
