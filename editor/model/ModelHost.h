// What the sequence and movie model asks of the parts of the editor built over it: the storyboard,
// the editor controller, the main window's skin, flash timer and magnifier, and the preview
// surface. Every entry is the host's to answer: the main window's host (editor/app) answers them
// over the window, WindowlessModelHost for a program that runs the model without one.
#pragma once

#include <cstdint>
#include <memory>

class ModelHost {
public:
    virtual ~ModelHost() = default;

    // ---- The storyboard (clsSequenceList).
    // Holds rows 0 .. lastRow.
    virtual void SeqAppendList(int32_t lastRow) = 0;
    virtual bool StoryboardVisible() const = 0;
    // Scrolls the current sequence into view.
    virtual void SeqLocateList() = 0;

    // ---- The editor controller (clsEdit).
    // Makes sequence n the edited one and redisplays (layered: the editor's redisplay flag).
    virtual void SeqJumpTo(int32_t n, bool layered) = 0;
    // Drops the undo history and detaches the edit frames.
    virtual void SeqClearInvisible() = 0;
    // Reloads the open sequence tool windows from the current sequence.
    virtual void SeqCheckReloadEffectWindow() = 0;

    // ---- The main window.
    // The 100 ms timer that blinks the selected dot.
    virtual bool FlashTimerRunning() const = 0;
    virtual void StopFlashTimer() = 0;
    // The layout mode of the main window (clsSkin.ViewMode) and the magnifier slider's value, which
    // a saved movie records.
    virtual int32_t SkinViewMode() const = 0;
    virtual int32_t MagnifierValue() const = 0;
    // The window skin shows the preview panel; the frame page is laid out again when the skin asks.
    virtual bool PVVisible() const = 0;
    virtual void CheckFrameViewRefresh() = 0;

    // ---- The preview surface (frmMAIN.P) and playback.
    // Redraws the preview surface at once; its drawing calls clsMovie::PreviewKernel.
    virtual void RenderPreview() = 0;
    virtual int32_t PreviewWidth() const = 0;
    virtual int32_t PreviewHeight() const = 0;
    virtual void ResizePreview(int32_t width, int32_t height) = 0;
    // The play timer on at that period; clsEdit.ForceStopPlay turns it off.
    virtual void StartPlayTimer(int32_t periodMs) = 0;
    virtual void ForceStopPlay() = 0;
    // The face mixer is shown and draws its composite in place of the morph.
    virtual bool FaceMixerVisible() const = 0;
    virtual void FaceMixerComposite() = 0;
};

namespace Model {

// The host in use: the one put in last, or, while none is, the windowless host (a program that
// runs the model without a window, and the model before the editor's main window exists).
ModelHost& Host();
// None puts the windowless host back.
void SetHost(std::shared_ptr<ModelHost> host);

}  // namespace Model
