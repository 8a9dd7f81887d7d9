// The editor's one document window (frmMAIN): a menu bar, and a canvas (PB) filling the client
// area onto which the skin paints every panel and control; on the canvas the OpenGL preview surface
// (P) the engine draws into, the hidden in-place fields for the frame count (txtFrames) and a
// sequence number (txtSeq); and four repeating timers, all off when the window opens. Size events
// lay the skin out once start-up is done; closing asks the editor to save, then shuts it down in
// order.
#pragma once

#include "editor/ui/PreviewSurfaceWidget.h"
#include "editor/ui/TextFieldAS.h"
#include "editor/ui/UIMainCanvas.h"

#include <QMainWindow>
#include <QTimer>

#include <cstdint>

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QMenuBar* menuBar = nullptr);
    ~frmMain() override;

    // frmMAIN.Load: no skinned control holds the mouse, the canvas takes dropped files, the preview
    // surface is moved out of sight.
    void Load();

    // How a close request came: the window's close button, a quit of the application (asked like the
    // close button, and cancelled with it), or the end of the session (the autosave is written
    // first and nothing is asked).
    enum class CloseKind { Window, Quit, SessionEnd };
    // Asks the window to close as `kind`; True when it closed.
    bool RequestClose(CloseKind kind);

    // The skin's layout pass for the window's size (the resize handlers' work).
    void LayOut();

    UIMainCanvas* PB = nullptr;
    TextFieldAS* txtFrames = nullptr;
    TextFieldAS* txtSeq = nullptr;
    PreviewSurfaceWidget* P = nullptr;
    QTimer tmrAutoSave;
    QTimer tmrPlay;
    QTimer tmrFlash;
    QTimer tmrKey;

    // Times the skin was laid out by a size event (tests).
    int32_t Layouts() const { return mLayouts; }
    // The main window shut the editor down (Event_Close ran).
    bool ShutDown() const { return mShutDown; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Event_Open();
    // True keeps the window open.
    bool Event_CancelClose(CloseKind kind);
    void Event_Close();
    void SizeChanged();
    void P_Render();

    CloseKind mCloseKind = CloseKind::Window;
    int32_t mLayouts = 0;
    bool mShutDown = false;
    bool mWasMaximized = false;
};
