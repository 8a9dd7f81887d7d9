// Shared by the tests of the picture and movie writers: a morph view rendering off screen whose
// output image the tests fill, `identify` answers as text, and a file-size limit that makes every
// write past it fail, to see writers report a file they could not finish.
#pragma once

#include "engine/Blendivore.h"
#include "engine/morph/MorphView.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/FileSizeLimit.h"
#include "platform/gl/OffscreenGLHost.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace outputtest {

// A morph view on the off-screen host with off-screen rendering of width x height started, rows
// read back top first.
class RenderedFrame : public ::testing::Test {
protected:
    void StartRendering(int width, int height) {
        ASSERT_TRUE(host.IsReady()) << host.Error();
        ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
        ASSERT_EQ(MorphRenderStart(width, height, 1), 1);
        ASSERT_TRUE(MV->mRenderImage && MV->mRenderImage->mBits);
    }
    void TearDown() override { MorphEnd(); }

    // The output image's word at (x, y), rows from the top, in the image as the engine lets it be
    // drawn in (not one a still-frame queue is writing).
    static uint32_t& Word(int x, int y) {
        MemImage& m = *MV->WritableRenderImage(true);
        return reinterpret_cast<uint32_t*>(m.mBits + int64_t(y) * m.mPitch)[x];
    }
    static void FillOutput(uint32_t word) {
        for (int y = 0; y < MV->mRenderImage->mHeight; ++y)
            for (int x = 0; x < MV->mRenderImage->mWidth; ++x) Word(x, y) = word;
    }

    gl::OffscreenGLHost host;
};

// `identify` of one picture (a frame number for animations) with a format string; empty on failure.
inline std::string Identify(const std::string& path, const std::string& format, const std::string& units = "") {
    std::vector<std::string> argv = {"identify"};
    if (!units.empty()) argv.insert(argv.end(), {"-units", units});
    argv.insert(argv.end(), {"-format", format, path});
    auto r = testsupport::RunCommand(argv);
    return r.exitCode == 0 ? r.out : std::string();
}

inline bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

using testsupport::FileSizeLimit;

}  // namespace outputtest
