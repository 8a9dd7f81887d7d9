// Whether a file holds readable sound: sound files made by ffmpeg say yes; text, a missing file and a
// movie without a sound track say no, with a reason.
#include "platform/media/SoundDecoder.h"
#include "platform/media/SoundProbe.h"
#include "tests/platform/media/MovieProbe.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(SoundProbe, OnlyFilesWithDecodableSoundAreReadable) {
    testsupport::TempDir dir;
    ASSERT_TRUE(movieprobe::MakeSine(dir.File("mono.wav"), 0.5, 22050, 1));
    ASSERT_TRUE(movieprobe::MakeSine(dir.File("six: channels.m4a"), 0.5, 48000, 6));
    ASSERT_EQ(movieprobe::RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=32x32:d=0.2",
                                      dir.File("silent.mp4")})
                  .exitCode,
              0);
    std::ofstream(dir.File("text.wav")) << "no sound in here";
    std::ofstream(dir.File("empty.wav"));

    struct Case {
        std::string name;
        bool readable;
    };
    const Case cases[] = {{"mono.wav", true},   {"six: channels.m4a", true}, {"silent.mp4", false},
                          {"text.wav", false},  {"empty.wav", false},        {"missing.wav", false}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(media::SoundReadable(dir.File(c.name), &error), c.readable) << c.name;
        EXPECT_EQ(error.empty(), c.readable) << c.name << ": " << error;
    }
}

// A WAVE file whose chunk of tags claims gigabytes it does not hold is refused as damaged before
// the reader allocates what it claims; a file whose samples' chunk claims more than was written (as
// one cut off while recording) is still read.
TEST(SoundProbe, ARiffChunkClaimingMoreThanTheFileHoldsIsDamaged) {
    testsupport::TempDir dir;
    ASSERT_TRUE(movieprobe::MakeSine(dir.File("whole.wav"), 0.5, 22050, 1));
    std::ifstream in(dir.File("whole.wav"), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t data = whole.find("data", 12);
    ASSERT_NE(data, std::string::npos);
    const auto put32 = [](std::string& s, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) s[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
    };
    // A tag list before the samples that says it holds 0xFFFF001A bytes.
    std::string tags = whole.substr(0, data) + std::string("LIST\x1a\x00\xff\xffINFO", 12) + whole.substr(data);
    put32(tags, 4, uint32_t(tags.size() - 8));
    std::ofstream(dir.File("tags.wav"), std::ios::binary) << tags;
    // The samples' chunk saying it holds more than was written.
    std::string cut = whole;
    put32(cut, data + 4, 0x7FFFFFF0u);
    std::ofstream(dir.File("cut.wav"), std::ios::binary) << cut;

    std::string error;
    EXPECT_FALSE(media::SoundReadable(dir.File("tags.wav"), &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    media::SoundSamples out;
    EXPECT_FALSE(media::DecodeSound(dir.File("tags.wav"), media::SoundRequest{}, out, &error));
    EXPECT_NE(error.find("damaged"), std::string::npos) << error;
    error.clear();
    EXPECT_TRUE(media::SoundReadable(dir.File("cut.wav"), &error)) << error;
    EXPECT_TRUE(media::SoundReadable(dir.File("whole.wav"), &error)) << error;
}

}  // namespace
