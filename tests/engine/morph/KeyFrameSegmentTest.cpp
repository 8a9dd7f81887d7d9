// Key frames on a real OpenGL context: the segment hands both to the morph view and uploads them as
// textures 2 and 3, textures are rebuilt and uploaded again on demand (a texture known to hold its
// key frame's picture is left as it is), and a key frame's whole life
// (picture, dots, lines, segment, swap, clear) leaves nothing pointing at freed memory.
#include "engine/keyframe/ComingPictures.h"
#include "engine/keyframe/FrameShare.h"
#include "engine/keyframe/KeyFrame.h"
#include "engine/morph/MorphView.h"
#include "tests/engine/MorphViewFixture.h"
#include "tests/engine/captions/CaptionTestKernels.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/SurfaceCompare.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/PngFixture.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gl::OffscreenGLHost;

// What a texture holds, as premultiplied words rows from the top; empty for a texture without a picture.
std::vector<uint32_t> TextureWords(uint32_t name, int& width, int& height) {
    glBindTexture(GL_TEXTURE_2D, name);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<uint32_t> words(size_t(width) * height);
    if (!words.empty()) {
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, words.data());
    }
    return words;
}

std::vector<uint32_t> PictureWords(MemImage& m) {
    const auto* bits = reinterpret_cast<const uint32_t*>(m.PixelsForUpload());
    return std::vector<uint32_t>(bits, bits + size_t(m.mWidth) * m.mHeight);
}

::testing::AssertionResult HoldsTheKeyFrame(uint32_t texture, KeyFrame& k) {
    int w = 0, h = 0;
    std::vector<uint32_t> words = TextureWords(texture, w, h);
    if (!k.mTextureImage) return ::testing::AssertionFailure() << "the key frame has no texture picture";
    if (w != k.mTextureWidth || h != k.mTextureHeight)
        return ::testing::AssertionFailure() << "texture is " << w << "x" << h << ", key frame " << k.mTextureWidth
                                             << "x" << k.mTextureHeight;
    return testsupport::SameWords(words, PictureWords(*k.mTextureImage), w);
}

class KeyFrameSegment : public testsupport::MorphViewFixture {
protected:
    int64_t Load(int32_t slot, const fixtures::Pixels& p, const std::string& name) {
        fixtures::WriteFile(dir.File(name), fixtures::MakeSamplePng(p));
        int64_t h = KeyFrameSetSource(slot, dir.FileURL(name).c_str());
        if (h) owned.push_back(h);
        return h;
    }
};

// The key frames of the sequence an open shows first, given to their textures while the open waits
// for the later pictures: the segment finds the source there, and uploads the target whose turn the
// open's end dropped; a key frame cleared before a wait is never uploaded.
TEST_F(KeyFrameSegment, KeyFramesUploadedWhileAnOpenWaitsAreThereForTheSegment) {
    const int64_t a = Load(0, fixtures::Noise(64, 48, 1), "a.png");
    const int64_t b = Load(1, fixtures::Noise(20, 30, 2), "b.png");
    ASSERT_TRUE(a && b);
    KeyFrame *ka = KeyFrameFromHandle(a), *kb = KeyFrameFromHandle(b);
    ASSERT_TRUE(ka->CreateFrameImage() && kb->CreateFrameImage());
    // An open's files: a small one its load decodes itself, a large one whose lane it waits for.
    fixtures::WriteFile(dir.File("small.png"), fixtures::MakeSamplePng(fixtures::Noise(8, 8, 3)));
    fixtures::WriteFile(dir.File("large.jpg"), fixtures::MakeSampleJpeg(fixtures::Noise(3000, 2000, 4)));
    const auto waitOnce = [&] {
        for (const char* name : {"small.png", "large.jpg"}) {
            const std::string url = dir.FileURL(name);
            comingpictures::Name(frameshare::FileIdentity(url.c_str()), url.c_str());
        }
        for (const char* name : {"small.png", "large.jpg"})
            ASSERT_TRUE(comingpictures::Take(frameshare::FileIdentity(dir.FileURL(name).c_str())));
    };
    const int64_t gone = Load(0, fixtures::Noise(16, 16, 5), "gone.png");
    ASSERT_TRUE(KeyFrameFromHandle(gone)->CreateFrameImage());
    KeyFrameUploadWhileLoading(gone, 0);
    KeyFrameClear(gone);
    std::erase(owned, gone);
    KeyFrameUploadWhileLoading(a, 0);
    KeyFrameUploadWhileLoading(b, 1);
    waitOnce();
    EXPECT_TRUE(HoldsTheKeyFrame(textureID[2], *ka));
    int w = 0, h = 0;
    EXPECT_TRUE(TextureWords(textureID[3], w, h).empty()) << "one upload a wait";
    ImageFilesComingDone();
    waitOnce();
    ImageFilesComingDone();
    EXPECT_TRUE(TextureWords(textureID[3], w, h).empty()) << "uploaded after the open's end";
    MorphSegment(a, b);
    EXPECT_TRUE(HoldsTheKeyFrame(textureID[2], *ka));
    EXPECT_TRUE(HoldsTheKeyFrame(textureID[3], *kb));
    GLint filter = 0;
    glBindTexture(GL_TEXTURE_2D, textureID[2]);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    EXPECT_EQ(filter, GL_LINEAR);
}

TEST_F(KeyFrameSegment, SegmentUploadsBothKeyFrames) {
    int64_t a = Load(0, fixtures::Noise(64, 48, 1), "a.png");
    int64_t b = Load(1, fixtures::Noise(50, 70, 2, true), "b.png");
    ASSERT_TRUE(a && b);
    MorphSegment(a, b);
    KeyFrame *ka = KeyFrameFromHandle(a), *kb = KeyFrameFromHandle(b);
    EXPECT_EQ(kf[0], ka);
    EXPECT_EQ(kf[1], kb);
    EXPECT_EQ(MV->mKeyFrame[0], ka);
    EXPECT_EQ(MV->mKeyFrame[1], kb);
    EXPECT_EQ(ka->mTexture, textureID[2]);
    EXPECT_EQ(kb->mTexture, textureID[3]);
    EXPECT_TRUE(HoldsTheKeyFrame(textureID[2], *ka));  // built on the way: no frame was made before
    EXPECT_TRUE(HoldsTheKeyFrame(textureID[3], *kb));
    GLint filter = 0, wrap = 0;
    glBindTexture(GL_TEXTURE_2D, textureID[3]);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
    EXPECT_EQ(filter, GL_LINEAR);
    EXPECT_EQ(wrap, TEX_CLAMP_MODE);
}

TEST_F(KeyFrameSegment, ANullSourceUploadsOnlyTheTarget) {
    int64_t a = Load(0, fixtures::Noise(32, 32, 1), "a.png");
    int64_t b = Load(1, fixtures::Noise(40, 30, 2), "b.png");
    MorphSegment(a, b);
    MorphClear();  // the textures' pictures go
    MorphSegment(0, b);
    EXPECT_EQ(kf[0], nullptr);
    EXPECT_EQ(MV->mKeyFrame[0], nullptr);
    EXPECT_EQ(MV->mKeyFrame[1], KeyFrameFromHandle(b));
    int w = -1, h = -1;
    EXPECT_TRUE(TextureWords(textureID[2], w, h).empty());
    EXPECT_TRUE(HoldsTheKeyFrame(textureID[3], *KeyFrameFromHandle(b)));
}

TEST_F(KeyFrameSegment, ReleasedTexturePicturesAreBuiltAgainForAnUpload) {
    int64_t a = Load(0, fixtures::Noise(64, 48, 1), "a.png");
    int64_t b = Load(1, fixtures::Noise(20, 20, 2), "b.png");
    EXPECT_EQ(KeyFrameResetTextureParam(0), 0);  // never given a texture
    EXPECT_EQ(KeyFrameResetTextureParam(1), 0);
    MorphSegment(a, b);
    KeyFrame* ka = KeyFrameFromHandle(a);
    KeyFrameReleaseMemory(a);
    ASSERT_FALSE(ka->mTextureImage);
    // Something else draws into texture 2, then the key frame goes back in.
    uint32_t red = 0xFFFF0000u;
    ASSERT_TRUE(MV->SetTextureKernel(textureID[2], 1, 1, &red, GL_NEAREST, GL_REPLACE));
    EXPECT_EQ(KeyFrameResetTextureParam(0), 1);
    EXPECT_TRUE(HoldsTheKeyFrame(textureID[2], *ka));
    EXPECT_EQ(KeyFrameResetTextureParam(2), 0);
}

// A key frame that keeps its picture gives it to its texture again, whatever filled the texture
// since its own upload: another picture, the view's clearing, the other key frame of the segment.
TEST_F(KeyFrameSegment, ResetGivesTheTextureItsKeyFrameAgainWhateverFilledItSince) {
    const struct {
        const char* what;
        void (*fill)(int64_t a, int64_t b);
    } cases[] = {
        {"another picture", [](int64_t, int64_t) {
             uint32_t red = 0xFFFF0000u;
             ASSERT_TRUE(MV->SetTextureKernel(textureID[2], 1, 1, &red, GL_NEAREST, GL_REPLACE));
         }},
        {"the view's clearing", [](int64_t, int64_t) { MorphClear(); }},
        {"the other key frame", [](int64_t a, int64_t b) { KeyFrameFromHandle(b)->SetTextureParam(textureID[2]); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int64_t a = Load(0, fixtures::Noise(32, 24, 1), "a.png");
        int64_t b = Load(1, fixtures::Noise(20, 30, 2), "b.png");
        MorphSegment(a, b);
        KeyFrame* ka = KeyFrameFromHandle(a);
        ASSERT_TRUE(HoldsTheKeyFrame(textureID[2], *ka));
        c.fill(a, b);
        ASSERT_TRUE(ka->mTextureImage) << "the key frame kept its picture";
        EXPECT_EQ(KeyFrameResetTextureParam(0), 1);
        EXPECT_TRUE(HoldsTheKeyFrame(textureID[2], *ka));
        // Asked again with nothing in between, the texture still holds it.
        EXPECT_EQ(KeyFrameResetTextureParam(0), 1);
        EXPECT_TRUE(HoldsTheKeyFrame(textureID[2], *ka));
    }
}

TEST_F(KeyFrameSegment, TheMorphViewLoadsItsKeyFramesAgain) {
    int64_t a = Load(0, fixtures::Noise(64, 48, 1), "a.png");
    int64_t b = Load(1, fixtures::Noise(20, 30, 2), "b.png");
    MorphSegment(a, b);
    uint32_t red = 0xFFFF0000u;
    ASSERT_TRUE(MV->SetTextureKernel(textureID[2], 1, 1, &red, GL_NEAREST, GL_REPLACE));
    ASSERT_TRUE(MV->SetTextureKernel(textureID[3], 1, 1, &red, GL_NEAREST, GL_REPLACE));
    MV->LoadKeyFramesToGLTexture();
    EXPECT_TRUE(HoldsTheKeyFrame(textureID[2], *KeyFrameFromHandle(a)));
    EXPECT_TRUE(HoldsTheKeyFrame(textureID[3], *KeyFrameFromHandle(b)));
}

TEST_F(KeyFrameSegment, UseTextureBindsTheKeyFramesTexture) {
    int64_t a = Load(0, fixtures::Noise(16, 16, 1), "a.png");
    KeyFrame* ka = KeyFrameFromHandle(a);
    EXPECT_TRUE(ka->UseTexture());  // no texture yet: the frame is built, nothing bound
    MorphSegment(a, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    EXPECT_TRUE(ka->UseTexture());
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), textureID[2]);
}

TEST_F(KeyFrameSegment, SwapHandsTheExchangedPairToTheMorphView) {
    int64_t a = Load(0, fixtures::Noise(16, 16, 1), "a.png");
    int64_t b = Load(1, fixtures::Noise(16, 16, 2), "b.png");
    MorphSegment(a, b);
    KeyFrameSwap();
    EXPECT_EQ(kf[0], KeyFrameFromHandle(b));
    EXPECT_EQ(MV->mKeyFrame[0], KeyFrameFromHandle(b));
    EXPECT_EQ(MV->mKeyFrame[1], KeyFrameFromHandle(a));
    KeyFrameSwap();
    EXPECT_EQ(MV->mKeyFrame[0], KeyFrameFromHandle(a));
    EXPECT_EQ(MV->mKeyFrame[1], KeyFrameFromHandle(b));
}

// The whole life of two key frames; the sanitizer build catches any use of freed memory.
TEST_F(KeyFrameSegment, AKeyFramesLifeLeavesNothingDangling) {
    captiontest::Registered kernels;
    int64_t a = Load(0, fixtures::Noise(120, 90, 1), "a.png");
    int64_t b = Load(1, fixtures::Noise(90, 120, 2, true), "b.png");
    ASSERT_TRUE(a && b);
    const FRECT turned{0, 0, 90, 120};
    ASSERT_EQ(KeyFrameSetCrop(0, 90, 1, &turned), 1);
    KeyFrameSetCaption(0, "Hello", "Liberation Sans", 12, 0xFFFFFFFFu, 1, 0xFF000000u, 0, 1, 0, 0x80000000u, 2, 1,
                       0.1f, 0.1f);
    for (int32_t slot : {0, 1}) {
        ASSERT_EQ(KeyFrameCreateFrame(slot), 1);
        std::vector<KEYPOINT> dots;
        for (int i = 0; i < 30; ++i) dots.push_back({float(3 * i), float(2 * i), uint8_t(i % 3 == 0 ? 2 : 0), 0, 0, 0});
        ASSERT_EQ(KeyFrameSetPoints(slot, int32_t(dots.size()), dots.data()), 1);
        std::vector<CONNECTLINE> lines;
        for (int16_t i = 0; i + 1 < 30; ++i) lines.push_back({i, int16_t(i + 1), 0});
        ASSERT_EQ(KeyFrameSetLines(slot, int32_t(lines.size()), lines.data()), 1);
        EXPECT_EQ(KeyFrameSelectLineCheck(slot, 4.5f, 3, 1), 1);  // line 0 starts at a placeholder
    }
    MorphSegment(a, b);
    KeyFrameSwap();
    ASSERT_EQ(KeyFrameSetPoints(0, 3, nullptr), 1);  // fewer dots than the lines name
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 40, 30, 2), -1);
    MV->LoadKeyFramesToGLTexture();

    // Freed while the slots and the morph view still hold them.
    KeyFrameClear(a);
    std::erase(owned, a);
    EXPECT_EQ(kf[1], nullptr);
    EXPECT_EQ(MV->mKeyFrame[1], nullptr);
    EXPECT_EQ(MV->mKeyFrame[0], KeyFrameFromHandle(b));
    MV->LoadKeyFramesToGLTexture();
    KeyFrameSwap();
    KeyFrameClear(b);
    std::erase(owned, b);
    EXPECT_EQ(kf[0], nullptr);
    EXPECT_EQ(kf[1], nullptr);
    EXPECT_EQ(MV->mKeyFrame[0], nullptr);
    EXPECT_EQ(MV->mKeyFrame[1], nullptr);
    MV->LoadKeyFramesToGLTexture();
    EXPECT_EQ(KeyFrameSelectLineCheck(0, 4.5f, 3, 1), -1);
    MorphClear();
}

TEST_F(KeyFrameSegment, WithoutAMorphViewTheSegmentIsNotTaken) {
    int64_t a = Load(0, fixtures::Noise(16, 16, 1), "a.png");
    kf[1] = nullptr;
    MorphEnd();
    MorphSegment(0, a);
    EXPECT_EQ(kf[0], KeyFrameFromHandle(a));
    EXPECT_EQ(kf[1], nullptr);
    KeyFrameSwap();  // the slots alone
    EXPECT_EQ(kf[1], KeyFrameFromHandle(a));
    EXPECT_EQ(KeyFrameResetTextureParam(1), 0);
}

}  // namespace
