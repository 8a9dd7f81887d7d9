// The host the controller's tests put in where no main window exists: the skin's own entries of
// EditHost as they are, and every entry of the main window answering nothing (timers off, the
// pointer outside, the storyboard hidden). Tests derive from it to record or answer the entries
// they look at.
#pragma once

#include "editor/edit/EditHost.h"

namespace edittest {

class StandInEditHost : public EditHost {
public:
    void PreviewCursor(int32_t) override {}
    bool PlayTimerEnabled() const override { return false; }
    void StopPlayTimer() override {}
    void PlayTimerPeriod(int32_t) override {}
    bool FlashTimerEnabled() const override { return false; }
    void StopFlashTimer() override {}
    QPoint PointerInWindow() const override { return {-1, -1}; }
    void ShowChanged() override {}
    bool StoryboardVisible() const override { return false; }
    void SeqShowList() override {}
    void SeqLocateList() override {}
    void MenuCheckEnabled() override {}
    void MenuViewFunc(int32_t) override {}
    void EnablePVControl(bool) override {}
    void EnableESControl(bool) override {}
    void ReloadCurveEditor(int32_t) override {}
    void ReloadTrackCurveEditor() override {}
    void ReloadCameraEditor(int32_t) override {}
    void CameraEditorsFollowMovieSize() override {}
    void ReloadSequenceEffects() override {}
    void ReloadSequenceLength() override {}
    void ReloadMorphType() override {}
    void EditMenuText(int32_t, const QString&) override {}
    void StartFlashTimer() override {}
    void KeyTimer(bool) override {}
    void PopUpTransformMenu() override {}
    void PreviewStandardCursor() override {}
};

}  // namespace edittest
