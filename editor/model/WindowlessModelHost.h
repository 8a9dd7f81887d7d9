// The model's host in a program without a window (the headless export, the benchmarks), and the
// host the model answers to before the editor's main window puts in its own. Each entry answers
// as a program with nothing on screen must.
#pragma once

#include "editor/model/ModelHost.h"

class WindowlessModelHost : public ModelHost {
public:
    // No storyboard: nothing to list, scroll or show.
    void SeqAppendList(int32_t) override {}
    bool StoryboardVisible() const override { return false; }
    void SeqLocateList() override {}

    // No editor controller: the model's own current sequence is all there is to switch, and there is
    // no undo history, no edit frame and no tool window to clear or reload.
    void SeqJumpTo(int32_t, bool) override {}
    void SeqClearInvisible() override {}
    void SeqCheckReloadEffectWindow() override {}

    // No window: no blinking dot, the layout and magnifier at their first values (what a new
    // project's file records), and no frame page to lay out again.
    bool FlashTimerRunning() const override { return false; }
    void StopFlashTimer() override {}
    int32_t SkinViewMode() const override { return 0; }
    int32_t MagnifierValue() const override { return 0; }
    void CheckFrameViewRefresh() override {}

    // The preview is drawn into whatever surface the program made current (the off-screen one of a
    // headless run), so the model draws it as if the panel showed; there is no widget to redraw,
    // size or time, and no face mixer.
    bool PVVisible() const override { return true; }
    void RenderPreview() override {}
    int32_t PreviewWidth() const override { return 0; }
    int32_t PreviewHeight() const override { return 0; }
    void ResizePreview(int32_t, int32_t) override {}
    void StartPlayTimer(int32_t) override {}
    void ForceStopPlay() override {}
    bool FaceMixerVisible() const override { return false; }
    void FaceMixerComposite() override {}
};
