// What the sequence and movie model asks of the parts of the editor built over it: the storyboard,
// the editor controller, the main window's skin, flash timer and magnifier, and the preview
// surface. The model holds one host; until those parts put in their own, a host that does nothing
// stands in, so the model runs in a program without a window.
#pragma once

#include <cstdint>
#include <memory>

class ModelHost {
public:
    virtual ~ModelHost() = default;

    // ---- The storyboard (clsSequenceList).
    // Holds rows 0 .. lastRow.
    virtual void SeqAppendList(int32_t lastRow) { (void)lastRow; }
    virtual bool StoryboardVisible() const { return false; }
    // Scrolls the current sequence into view.
    virtual void SeqLocateList() {}

    // ---- The editor controller (clsEdit).
    // Makes sequence n the edited one and redisplays (layered: the editor's redisplay flag).
    virtual void SeqJumpTo(int32_t n, bool layered) {
        (void)n;
        (void)layered;
    }
    // Drops the undo history and detaches the edit frames.
    virtual void SeqClearInvisible() {}
    // Reloads the open sequence tool windows from the current sequence.
    virtual void SeqCheckReloadEffectWindow() {}

    // ---- The main window.
    // The 100 ms timer that blinks the selected dot.
    virtual bool FlashTimerRunning() const { return false; }
    virtual void StopFlashTimer() {}
    // The layout mode of the main window (clsSkin.ViewMode) and the magnifier slider's value, which
    // a saved movie records.
    virtual int32_t SkinViewMode() const { return 0; }
    virtual int32_t MagnifierValue() const { return 0; }
    // The window skin shows the preview panel; the frame page is laid out again when the skin asks.
    virtual bool PVVisible() const { return true; }
    virtual void CheckFrameViewRefresh() {}

    // ---- The preview surface (frmMAIN.P) and playback.
    // Redraws the preview surface at once; its drawing calls clsMovie::PreviewKernel.
    virtual void RenderPreview() {}
    virtual int32_t PreviewWidth() const { return 0; }
    virtual int32_t PreviewHeight() const { return 0; }
    virtual void ResizePreview(int32_t width, int32_t height) {
        (void)width;
        (void)height;
    }
    // The play timer on at that period; clsEdit.ForceStopPlay turns it off.
    virtual void StartPlayTimer(int32_t periodMs) { (void)periodMs; }
    virtual void ForceStopPlay() {}
    // The face mixer is shown and draws its composite in place of the morph.
    virtual bool FaceMixerVisible() const { return false; }
    virtual void FaceMixerComposite() {}
};

namespace Model {

// The host in use; a host that does nothing until the editor sets its own.
ModelHost& Host();
void SetHost(std::shared_ptr<ModelHost> host);

}  // namespace Model
