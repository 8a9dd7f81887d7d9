// The morph view on the off-screen OpenGL host, as the engine's tests start it: made before each
// test; after it, off-screen rendering ended, the key frames the test loaded freed and the view ended.
#pragma once

#include "engine/Blendivore.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"
#include "tests/support/fixtures/PngFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class MorphViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.IsReady()) << host.Error();
        ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    }
    void TearDown() override {
        MorphRenderEnd();
        for (int64_t h : owned) KeyFrameClear(h);
        MorphEnd();
    }
    // A key frame in the slot from the picture with its dots (frame pixels), built; 0 when it cannot
    // be made. Opaque pictures are written as RGB files: a file with an alpha channel makes a key
    // frame with transparency.
    int64_t Load(int32_t slot, const fixtures::Pixels& p, const std::vector<KEYPOINT>& dots = {}) {
        const std::string name = "k" + std::to_string(owned.size()) + ".png";
        bool opaque = true;
        for (size_t i = 3; i < p.rgba.size(); i += 4) opaque = opaque && p.rgba[i] == 255;
        fixtures::PngLayout layout;
        layout.colour = opaque ? fixtures::PngColour::Rgb : fixtures::PngColour::Rgba;
        fixtures::WriteFile(dir.File(name), fixtures::MakePng(p, layout));
        const int64_t h = KeyFrameSetSource(slot, dir.FileURL(name).c_str());
        if (!h) return 0;
        owned.push_back(h);
        if (!KeyFrameCreateFrame(slot) || !KeyFrameSetPoints(slot, int32_t(dots.size()), dots.data())) return 0;
        return h;
    }

    gl::OffscreenGLHost host;
    TempDir dir;
    std::vector<int64_t> owned;
};

}  // namespace testsupport
