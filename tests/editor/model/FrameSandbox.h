// The key-frame tests' bench: the real engine on an off-screen OpenGL context, settings over a
// sandbox, pictures written on demand, and the editor's shared state put back after every test.
#pragma once

#include "editor/model/clsFrame.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace frametest {

class FrameSandbox : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture of that size in the sandbox's documents folder (PNG with transparency when `alpha`,
    // else JPEG by name or PNG), one colour with a mark in its top-left corner.
    core::FolderItem Picture(const QString& name, int width, int height, bool alpha = false);
    // A key frame in slot `slot` with that picture loaded and its frame image built.
    std::shared_ptr<clsFrame> LoadedFrame(int32_t slot, const core::FolderItem& picture);
    // A key frame without a picture whose crop zone is width x height (no engine key frame).
    static std::shared_ptr<clsFrame> SizedFrame(int32_t width, int32_t height);
    // Appends dots (status Paired) at the points.
    static void AddDots(clsFrame& frame, const std::vector<std::pair<float, float>>& points);
    static std::vector<std::pair<int, int>> Lines(const clsFrame& frame);

    profiletest::ProfileSandbox mSandbox;
    gl::OffscreenGLHost mHost;
};

// A field of a packed record by value: a reference to it may be misaligned.
template <typename T> T Value(T field) { return field; }

}  // namespace frametest
