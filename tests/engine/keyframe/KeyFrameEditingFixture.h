// What the tests of the key frame's editing dialogs share: pictures written to files and loaded into
// the slots, callers' drawing targets, and word comparisons.
#pragma once

#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "tests/support/NearWord.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace keyframeediting {

constexpr uint32_t Argb(int a, int r, int g, int b) {
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

using fixtures::Solid;

inline void Paint(fixtures::Pixels& p, int x0, int y0, int x1, int y1, uint8_t r, uint8_t g, uint8_t b) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint8_t* px = p.At(x, y);
            px[0] = r, px[1] = g, px[2] = b;
        }
}

// A word of an engine picture; 24-bit pictures read as opaque.
inline uint32_t WordAt(const MemImage& m, int x, int y) {
    const uint32_t w = reinterpret_cast<const uint32_t*>(m.mBits + int64_t(y) * m.mPitch)[x];
    return m.GetDepth() == 24 ? w | 0xFF000000u : w;
}

using testsupport::Near;

// A caller's picture of 0xAARRGGBB words, rows from the top.
struct Target {
    Target(int w, int h, uint32_t fill = 0) : words(size_t(w) * h, fill), t{nullptr, w, h, w * 4, nullptr} {
        t.pixels = reinterpret_cast<uint8_t*>(words.data());
    }
    ~Target() { DrawTargetRelease(&t); }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    uint32_t At(int x, int y) const { return words[size_t(y) * size_t(t.width) + size_t(x)]; }
    std::vector<uint32_t> words;
    BVDrawTarget t;
};

class KeyFrameEditing : public ::testing::Test {
protected:
    void SetUp() override {
        savedAnySize = HardwareSupportTextureAnySize;
        savedMaxTexture = MaxTextureSize;
        HardwareSupportTextureAnySize = true;
        MaxTextureSize = 2048;
    }
    void TearDown() override {
        for (int64_t h : owned) KeyFrameClear(h);
        HardwareSupportTextureAnySize = savedAnySize;
        MaxTextureSize = savedMaxTexture;
    }
    // Writes the picture (RGB when opaque, RGBA otherwise) and loads it into the slot.
    int64_t Load(int32_t slot, const fixtures::Pixels& p, const std::string& name = "picture.png") {
        bool opaque = true;
        for (size_t i = 3; i < p.rgba.size(); i += 4) opaque = opaque && p.rgba[i] == 255;
        fixtures::PngLayout layout;
        layout.colour = opaque ? fixtures::PngColour::Rgb : fixtures::PngColour::Rgba;
        fixtures::WriteFile(dir.File(name), fixtures::MakePng(p, layout));
        const int64_t h = KeyFrameSetSource(slot, dir.FileURL(name).c_str());
        if (h) owned.push_back(h);
        return h;
    }
    void Free(int64_t h) {
        KeyFrameClear(h);
        std::erase(owned, h);
    }
    testsupport::TempDir dir;
    std::vector<int64_t> owned;
    bool savedAnySize = false;
    int32_t savedMaxTexture = 0;
};

}  // namespace keyframeediting
