// Whether a file holds readable sound: sound files made by ffmpeg say yes; text, a missing file and a
// movie without a sound track say no, with a reason.
#include "platform/media/SoundProbe.h"
#include "tests/platform/media/MovieProbe.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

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

}  // namespace
