// The editor controller's bench: the movie bench (the recording stand-in of the engine, settings
// over a sandbox, a movie in Local::MORPH), the language tables, the built-in Standard skin with
// its 91 controls on a main canvas, and a host that lays the window out as the skin's layout pass
// does (painting it and handing the edit views' and the preview's rectangles to the controller)
// and records what the controller asks of the main window.
#pragma once

#include "tests/editor/edit/StandInEditHost.h"
#include "editor/edit/clsEdit.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/model/MovieSandbox.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

namespace edittest {

class RecordingEditHost : public StandInEditHost {
public:
    std::vector<std::string> calls;
    Skin::LayoutCase layout;        // the window's size (windowWidth, windowHeight)
    Local::RECTWH editRect[2];      // the rectangles the last layout pass handed over
    Local::RECTWH previewRect;
    bool playTimer = false;
    bool flashTimer = false;
    bool storyboardVisible = false;
    QPoint pointer{-1, -1};
    int32_t renders = 0;

    void InitView() override;
    void DualViewClose() override { calls.push_back("DualViewClose"); }
    void CheckFrameViewRefresh() override { calls.push_back("CheckFrameViewRefresh"); }
    void PlacePreview(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void HidePreview() override;
    void RenderPreview() override;
    void PreviewCursor(int32_t cursor) override { calls.push_back("PreviewCursor " + std::to_string(cursor)); }
    bool PlayTimerEnabled() const override { return playTimer; }
    void StopPlayTimer() override {
        playTimer = false;
        calls.push_back("StopPlayTimer");
    }
    bool FlashTimerEnabled() const override { return flashTimer; }
    void StopFlashTimer() override {
        flashTimer = false;
        calls.push_back("StopFlashTimer");
    }
    QPoint PointerInWindow() const override { return pointer; }
    bool StoryboardVisible() const override { return storyboardVisible; }
    void SeqShowList() override { calls.push_back("SeqShowList"); }
    void SeqLocateList() override { calls.push_back("SeqLocateList"); }
    void MenuCheckEnabled() override { calls.push_back("MenuCheckEnabled"); }
    void MenuViewFunc(int32_t item) override { calls.push_back("MenuViewFunc " + std::to_string(item)); }
    void EnablePVControl(bool on) override { calls.push_back(std::string("EnablePVControl ") + (on ? "on" : "off")); }
    void EnableESControl(bool on) override { calls.push_back(std::string("EnableESControl ") + (on ? "on" : "off")); }
    void ReloadCurveEditor(int32_t type) override { calls.push_back("ReloadCurveEditor " + std::to_string(type)); }
    void ReloadTrackCurveEditor() override { calls.push_back("ReloadTrackCurveEditor"); }
    void ReloadCameraEditor(int32_t type) override { calls.push_back("ReloadCameraEditor " + std::to_string(type)); }
    void CameraEditorsFollowMovieSize() override {}
    void ReloadSequenceEffects() override { calls.push_back("ReloadSequenceEffects"); }
    void ReloadSequenceLength() override { calls.push_back("ReloadSequenceLength"); }
    void ReloadMorphType() override { calls.push_back("ReloadMorphType"); }

    // The calls recorded whose text starts with `prefix`.
    std::vector<std::string> Calls(const std::string& prefix) const;
};

class EditFixture : public movietest::MovieSandbox {
protected:
    void SetUp() override;
    void TearDown() override;

    clsEdit& Edit() { return *Local::EDIT; }
    // A sequence of the movie with two key frames of these sizes in the edit views.
    void TwoFrames(int32_t w0, int32_t h0, int32_t w1, int32_t h1);
    // The skin's layout pass at the host's window size and the skin's view mode.
    void Layout() { mEditHost->InitView(); }
    // An edit window n of that rectangle in main-window pixels, laid out for its zoom mode.
    void LayOut(int32_t n, Local::RECTWH rect);

    std::shared_ptr<RecordingEditHost> mEditHost = std::make_shared<RecordingEditHost>();
    std::unique_ptr<UIMainCanvas> mCanvas;
};

}  // namespace edittest
