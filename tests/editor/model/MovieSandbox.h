// The movie tests' bench: the recording stand-in of the engine in a private folder (so the calls a
// switch makes show in its journal), settings over a sandbox, a movie in Local::MORPH, and a host
// that records what the model asks of the editor.
#pragma once

#include "editor/model/WindowlessModelHost.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace movietest {

// Records the calls of the model into the editor.
class RecordingHost : public WindowlessModelHost {
public:
    std::vector<std::string> calls;
    bool storyboardVisible = false;
    bool flashRunning = false;
    bool pvVisible = true;
    bool faceMixerVisible = false;
    int32_t previewWidth = 320, previewHeight = 240;

    void SeqAppendList(int32_t lastRow) override { calls.push_back("SeqAppendList " + std::to_string(lastRow)); }
    bool StoryboardVisible() const override { return storyboardVisible; }
    void SeqLocateList() override { calls.push_back("SeqLocateList"); }
    void SeqJumpTo(int32_t n, bool layered) override {
        calls.push_back("SeqJumpTo " + std::to_string(n) + (layered ? " layered" : ""));
    }
    void SeqClearInvisible() override { calls.push_back("SeqClearInvisible"); }
    void SeqCheckReloadEffectWindow() override { calls.push_back("SeqCheckReloadEffectWindow"); }
    bool FlashTimerRunning() const override { return flashRunning; }
    void StopFlashTimer() override { calls.push_back("StopFlashTimer"); }
    void RenderPreview() override { calls.push_back("RenderPreview"); }
    int32_t PreviewWidth() const override { return previewWidth; }
    int32_t PreviewHeight() const override { return previewHeight; }
    void ResizePreview(int32_t width, int32_t height) override {
        calls.push_back("ResizePreview " + std::to_string(width) + "x" + std::to_string(height));
    }
    void StartPlayTimer(int32_t periodMs) override { calls.push_back("StartPlayTimer " + std::to_string(periodMs)); }
    void ForceStopPlay() override { calls.push_back("ForceStopPlay"); }
    bool PVVisible() const override { return pvVisible; }
    void CheckFrameViewRefresh() override { calls.push_back("CheckFrameViewRefresh"); }
    bool FaceMixerVisible() const override { return faceMixerVisible; }
    void FaceMixerComposite() override { calls.push_back("FaceMixerComposite"); }
};

class MovieSandbox : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The names of the engine calls since the journal was last cleared, comma-separated.
    static std::string Journal();
    static void ClearJournal();
    static int64_t LastInt(int32_t i);
    // Number i of journal call k, and the journal positions of the calls of that name.
    static int64_t JournalInt(int32_t k, int32_t i);
    static float JournalFloat(int32_t k, int32_t i);
    static std::vector<int32_t> JournalCalls(const std::string& name);
    static void SetPictureSize(int32_t width, int32_t height);

    clsMovie& Movie() { return *Local::MORPH; }
    // A movie of `count` sequences (Clear, then SeqAdd after the last), sequence 0 current.
    void MovieOf(int count);
    // A key frame of that size in slot `slot` whose picture the stand-in "loads".
    std::shared_ptr<clsFrame> Frame(int32_t slot, int32_t width, int32_t height);

    profiletest::ProfileSandbox mSandbox;
    testsupport::TempDir mEngine;
    std::shared_ptr<RecordingHost> mHost = std::make_shared<RecordingHost>();
};

}  // namespace movietest
