// The controller's entries in what the subsystems below it ask of the editor: the skinned
// controls' neighbour services (UI::Neighbours), the foundation's (Local::Neighbours) and the
// movie model's host (ModelHost), each going through Local.EDIT and the controller's EditHost at
// the moment of the call.
#pragma once

#include "editor/model/ModelHost.h"

namespace Edit {

// Puts in the controls' entries of the display half: the scroll bars' and sliders' change
// reactions, the wheel's free zoom of the edit views and the preview, and HasFrame.
void FillUINeighbours();
// Puts in the skin's layout pass's entries: the edit views and the preview laid out in the
// rectangles the pass computed (clsEdit::InitEditWin and InitPreviewWin).
void FillSkinNeighbours();

// The model's host over the controller: sequence jumps, the light clearing and the tool windows go
// to Local.EDIT, the preview, flash and play timers and the skin's panels to Edit::Host(). The
// storyboard's rows, the preview's size and the play timer's start are the main window's own
// (editor/app), so they are left to the host built over it.
class EditModelHost : public ModelHost {
public:
    bool StoryboardVisible() const override;
    void SeqLocateList() override;
    void SeqJumpTo(int32_t n, bool keep) override;
    void SeqClearInvisible() override;
    void SeqCheckReloadEffectWindow() override;
    bool FlashTimerRunning() const override;
    void StopFlashTimer() override;
    int32_t SkinViewMode() const override;
    int32_t MagnifierValue() const override;
    bool PVVisible() const override;
    void CheckFrameViewRefresh() override;
    void RenderPreview() override;
    int32_t PreviewWidth() const override;
    int32_t PreviewHeight() const override;
    void ForceStopPlay() override;
    bool FaceMixerVisible() const override;
    void FaceMixerComposite() override;
};

}  // namespace Edit
