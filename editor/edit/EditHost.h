// What the editor controller asks of the parts of the editor around it: the window skin's panels
// and layout pass, the main window's preview surface, timers and pointer, the storyboard, the
// command half's enabling of menus and skin buttons, and the open sequence tool windows. The
// controller holds one host, which the main window puts in before the controller is made. The
// skin's entries are answered here from Local.SKIN and the registered preview surface; every other
// entry is the main window's to give, so a host that leaves one out does not compile.
#pragma once

#include "editor/ui/skin/SkinShownWindow.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class EditHost {
public:
    virtual ~EditHost() = default;

    // ---- The window skin (Local.SKIN): which panels are shown, the view mode, the layout pass and
    // its batched repaint, read and set on Local.SKIN; without a skin no panel is shown.
    virtual bool ESVisible() const;
    virtual bool PVVisible() const;
    virtual int32_t ViewMode() const;
    virtual void ViewMode(int32_t mode);
    // Lays the main window out for its view mode; the pass hands the windows' rectangles back to
    // clsEdit::InitEditWin and clsEdit::InitPreviewWin.
    virtual void InitView();
    virtual void BatchRefresh(bool on);
    // Ends the dual view (view mode 4) before another view mode is set.
    virtual void DualViewClose();
    // Lays the window out again when the frame page depends on a movie size that changed.
    virtual void CheckFrameViewRefresh();
    // What the window shows now, and what it showed as its last layout pass ended; none without a
    // skin (or before a pass).
    virtual std::optional<Skin::ShownWindow> WindowShown() const;
    virtual std::optional<Skin::ShownWindow> LastLaidOut() const;

    // ---- The preview surface (frmMAIN.P), in main-window pixels, worked on the surface the main
    // window registered (Local::Neighbours.frmMAIN_P), else on a kept rectangle.
    virtual QRect PreviewGeometry() const;
    // Width and height first, then left and top.
    virtual void PlacePreview(int32_t left, int32_t top, int32_t width, int32_t height);
    // Moves the surface out of sight (left at minus its width).
    virtual void HidePreview();
    // Has the surface draw now; its drawing runs clsEdit::Preview.
    virtual void RenderPreview();
    // Shows custom cursor n (Resource.CURSORS) over the surface.
    virtual void PreviewCursor(int32_t cursor) = 0;

    // ---- The main window's timers and pointer.
    virtual bool PlayTimerEnabled() const = 0;
    virtual void StopPlayTimer() = 0;
    // The play timer's period in milliseconds, kept whether or not it runs.
    virtual void PlayTimerPeriod(int32_t milliseconds) = 0;
    virtual bool FlashTimerEnabled() const = 0;
    virtual void StopFlashTimer() = 0;
    // The pointer in main-window pixels.
    virtual QPoint PointerInWindow() const = 0;
    // The window shows that the project has unsaved changes.
    virtual void ShowChanged() = 0;

    // ---- The storyboard (Local.SEQLIST).
    virtual bool StoryboardVisible() const = 0;
    // Rebuilds every row; scrolls to the current sequence.
    virtual void SeqShowList() = 0;
    virtual void SeqLocateList() = 0;

    // ---- The command half of the controller.
    virtual void MenuCheckEnabled() = 0;
    // View menu item: 7 shows or hides the storyboard and lays the window out again.
    virtual void MenuViewFunc(int32_t item) = 0;
    // The preview-side and the edit-side skin controls enabled or disabled as a group.
    virtual void EnablePVControl(bool on) = 0;
    virtual void EnableESControl(bool on) = 0;

    // ---- The open sequence tool windows read the current sequence again.
    virtual void ReloadCurveEditor(int32_t type) = 0;
    virtual void ReloadTrackCurveEditor() = 0;
    virtual void ReloadCameraEditor(int32_t type) = 0;
    // The open camera windows draw the frame at the movie's size as it is now.
    virtual void CameraEditorsFollowMovieSize() = 0;
    virtual void ReloadSequenceEffects() = 0;
    virtual void ReloadSequenceLength() = 0;
    virtual void ReloadMorphType() = 0;

    // ---- What the editing half asks of the main window.
    // The text of item 0 (Undo) or 1 (Redo) of the Edit menu.
    virtual void EditMenuText(int32_t item, const QString& text) = 0;
    // The 100 ms flash timer that blinks the picked dot (FlashSelectDot on each tick).
    virtual void StartFlashTimer() = 0;
    // The 50 ms key timer that follows the Option key while a zoom tool is chosen (ALTZoom).
    virtual void KeyTimer(bool on) = 0;
    // The Edit menu's Transform submenu as a pop-up at the pointer; its choice runs
    // clsEdit::TransformSelect.
    virtual void PopUpTransformMenu() = 0;
    // The cursor of the preview surface goes back to the system's standard pointer.
    virtual void PreviewStandardCursor() = 0;

private:
    QRect mPreview;
};

namespace Edit {

// The host in use. Asking before one was put in is a fault of the caller and raises
// std::logic_error; none takes the host out again.
EditHost& Host();
void SetHost(std::shared_ptr<EditHost> host);

}  // namespace Edit
