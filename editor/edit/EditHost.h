// What the editor controller asks of the parts of the editor around it: the window skin's panels
// and layout pass, the main window's preview surface, timers and pointer, the storyboard, the
// command half's enabling of menus and skin buttons, and the open sequence tool windows. The
// controller holds one host; until the main window puts in its own, a host stands in that reads the
// skin of Local.SKIN where there is one and otherwise does nothing.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class EditHost {
public:
    virtual ~EditHost() = default;

    // ---- The window skin (Local.SKIN): which panels are shown, the view mode, the layout pass and
    // its batched repaint. The stand-ins read and set Local.SKIN; without a skin no panel is shown.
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

    // ---- The preview surface (frmMAIN.P), in main-window pixels. The stand-ins work on the
    // surface the main window registered (Local::Neighbours.frmMAIN_P), else on a kept rectangle.
    virtual QRect PreviewGeometry() const;
    // Width and height first, then left and top.
    virtual void PlacePreview(int32_t left, int32_t top, int32_t width, int32_t height);
    // Moves the surface out of sight (left at minus its width).
    virtual void HidePreview();
    // Has the surface draw now; its drawing runs clsEdit::Preview.
    virtual void RenderPreview();
    // Shows custom cursor n (Resource.CURSORS) over the surface.
    virtual void PreviewCursor(int32_t cursor) { (void)cursor; }

    // ---- The main window's timers and pointer.
    virtual bool PlayTimerEnabled() const { return false; }
    virtual void StopPlayTimer() {}
    // The play timer's period in milliseconds, kept whether or not it runs.
    virtual void PlayTimerPeriod(int32_t milliseconds) { (void)milliseconds; }
    virtual bool FlashTimerEnabled() const { return false; }
    virtual void StopFlashTimer() {}
    // The pointer in main-window pixels.
    virtual QPoint PointerInWindow() const { return {-1, -1}; }
    // The window shows that the project has unsaved changes.
    virtual void ShowChanged() {}

    // ---- The storyboard (Local.SEQLIST).
    virtual bool StoryboardVisible() const { return false; }
    // Rebuilds every row; scrolls to the current sequence.
    virtual void SeqShowList() {}
    virtual void SeqLocateList() {}

    // ---- The command half of the controller.
    virtual void MenuCheckEnabled() {}
    // View menu item: 7 shows or hides the storyboard and lays the window out again.
    virtual void MenuViewFunc(int32_t item) { (void)item; }
    // The preview-side and the edit-side skin controls enabled or disabled as a group.
    virtual void EnablePVControl(bool on) { (void)on; }
    virtual void EnableESControl(bool on) { (void)on; }

    // ---- The open sequence tool windows read the current sequence again.
    virtual void ReloadCurveEditor(int32_t type) { (void)type; }
    virtual void ReloadTrackCurveEditor() {}
    virtual void ReloadCameraEditor(int32_t type) { (void)type; }
    virtual void ReloadSequenceEffects() {}
    virtual void ReloadSequenceLength() {}
    virtual void ReloadMorphType() {}

    // ---- What the editing half asks of the main window.
    // The text of item 0 (Undo) or 1 (Redo) of the Edit menu.
    virtual void EditMenuText(int32_t item, const QString& text) {
        (void)item;
        (void)text;
    }
    // The 100 ms flash timer that blinks the picked dot (FlashSelectDot on each tick).
    virtual void StartFlashTimer() {}
    // The 50 ms key timer that follows the Option key while a zoom tool is chosen (ALTZoom).
    virtual void KeyTimer(bool on) { (void)on; }
    // The Edit menu's Transform submenu as a pop-up at the pointer; its choice runs
    // clsEdit::TransformSelect.
    virtual void PopUpTransformMenu() {}
    // The cursor of the preview surface goes back to the system's standard pointer.
    virtual void PreviewStandardCursor() {}

private:
    QRect mPreview;
};

namespace Edit {

// The host in use; the stand-in until the editor sets its own (none puts the stand-in back).
EditHost& Host();
void SetHost(std::shared_ptr<EditHost> host);

}  // namespace Edit
