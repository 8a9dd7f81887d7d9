// Sound files made by the ffmpeg program read back as 16-bit samples: rates and channel counts kept
// or converted as asked, channels beyond the second dropped, damaged and silent-less files refused.
#include "platform/media/SoundDecoder.h"

#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

namespace {

using testsupport::RunCommand;

class SoundDecoderTest : public ::testing::Test {
protected:
    // A second of a sine at 1 kHz (channel 0) and 2 kHz (others), in the given rate, channels and file.
    std::string MakeSound(const std::string& name, int rate, int channels, double seconds = 1.0) {
        const std::string path = mDir.File(name);
        std::string graph = "sine=frequency=1000:sample_rate=" + std::to_string(rate) + ":duration=" +
                            std::to_string(seconds);
        std::vector<std::string> argv{"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", graph};
        if (channels > 1) {
            argv.insert(argv.end(), {"-f", "lavfi", "-i",
                                     "sine=frequency=2000:sample_rate=" + std::to_string(rate) +
                                         ":duration=" + std::to_string(seconds)});
            std::string inputs = "[0:a]";
            for (int c = 1; c < channels; ++c) inputs += "[1:a]";
            argv.insert(argv.end(), {"-filter_complex", inputs + "amerge=inputs=" + std::to_string(channels)});
        }
        argv.push_back(path);
        EXPECT_EQ(RunCommand(argv).exitCode, 0) << name;
        return path;
    }

    testsupport::TempDir mDir;
};

// How many times the samples of one channel cross zero upward: frequency x seconds.
int UpwardCrossings(const media::SoundSamples& s, int channel) {
    int n = 0;
    for (int64_t i = 1; i < s.Frames(); ++i)
        if (s.samples[size_t((i - 1) * s.channels + channel)] < 0 && s.samples[size_t(i * s.channels + channel)] >= 0)
            ++n;
    return n;
}

TEST_F(SoundDecoderTest, KeepsRateAndFirstTwoChannels) {
    struct Case {
        const char* name;
        int rate;
        int channels;
        int keptChannels;
    } cases[] = {{"mono.wav", 22050, 1, 1}, {"stereo.flac", 48000, 2, 2}, {"six.wav", 48000, 6, 2}};
    for (const Case& c : cases) {
        media::SoundSamples s;
        std::string error;
        ASSERT_TRUE(media::DecodeSound(MakeSound(c.name, c.rate, c.channels), {}, s, &error)) << c.name << error;
        EXPECT_EQ(s.rate, c.rate) << c.name;
        EXPECT_EQ(s.channels, c.keptChannels) << c.name;
        EXPECT_NEAR(double(s.Frames()), c.rate, 2) << c.name;
        EXPECT_NEAR(UpwardCrossings(s, 0), 1000, 2) << c.name;
        if (c.keptChannels == 2) {
            EXPECT_NEAR(UpwardCrossings(s, 1), 2000, 2) << c.name;
        }
    }
}

TEST_F(SoundDecoderTest, ResamplesAndMapsChannelsAsAsked) {
    const std::string six = MakeSound("six.wav", 48000, 6);
    const std::string mono = MakeSound("mono.mp3", 22050, 1);
    struct Case {
        std::string path;
        media::SoundRequest request;
        int channels;
    } cases[] = {{six, {44100, 0}, 2}, {six, {44100, 2}, 2}, {mono, {44100, 2}, 2}, {six, {0, 1}, 1}};
    for (const Case& c : cases) {
        media::SoundSamples s;
        ASSERT_TRUE(media::DecodeSound(c.path, c.request, s));
        const int rate = c.request.rate != 0 ? c.request.rate : 48000;
        EXPECT_EQ(s.rate, rate);
        EXPECT_EQ(s.channels, c.channels);
        EXPECT_EQ(s.Bytes(), s.Frames() * c.channels * 2);
        // The length in seconds survives resampling (an mp3 carries a little padding).
        EXPECT_NEAR(double(s.Frames()) / rate, 1.0, 0.06) << c.path;
        EXPECT_NEAR(UpwardCrossings(s, 0), 1000, 3) << c.path;
        // A doubled mono channel is the same on both sides.
        if (c.path == mono) {
            for (int64_t i = 0; i < s.Frames(); i += 997) EXPECT_EQ(s.samples[size_t(2 * i)], s.samples[size_t(2 * i + 1)]);
        }
    }
}

TEST_F(SoundDecoderTest, RefusesWhatIsNoSound) {
    std::ofstream(mDir.File("noise.wav"), std::ios::binary) << std::string("RIFF\x10\0\0\0WAVEgarbage", 19);
    const std::string picture = mDir.File("picture.png");
    ASSERT_EQ(RunCommand({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=red:size=8x8", "-frames:v", "1",
                          picture})
                  .exitCode,
              0);
    for (const std::string& path : {mDir.File("missing.wav"), mDir.File("noise.wav"), picture}) {
        media::SoundSamples s;
        s.rate = 7;
        std::string error;
        EXPECT_FALSE(media::DecodeSound(path, {}, s, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
        EXPECT_TRUE(s.samples.empty());
        EXPECT_EQ(s.rate, 0);
    }
    media::SoundSamples s;
    EXPECT_FALSE(media::DecodeSound(MakeSound("ok.wav", 8000, 1), {0, 3}, s));
}

TEST_F(SoundDecoderTest, TruncatedFileGivesWhatItHoldsOrFails) {
    const std::string path = MakeSound("long.wav", 44100, 2, 2.0);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(mDir.File("cut.wav"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    media::SoundSamples s;
    if (media::DecodeSound(mDir.File("cut.wav"), {}, s)) {
        EXPECT_EQ(s.channels, 2);
        EXPECT_LE(s.Frames(), 44100 * 2);
    }
}

// Two MP3 streams joined end to end, stereo 44.1 kHz then mono 22.05 kHz: each frame is read in its own
// format and the whole comes out at one rate, a second of each.
TEST_F(SoundDecoderTest, AStreamThatChangesItsFormatMidwayIsConverted) {
    const std::string first = mDir.File("first.mp3"), second = mDir.File("second.mp3");
    ASSERT_EQ(RunCommand({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                          "sine=frequency=1000:sample_rate=44100:duration=1", "-ac", "2", first})
                  .exitCode,
              0);
    ASSERT_EQ(RunCommand({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                          "sine=frequency=1000:sample_rate=22050:duration=1", "-ac", "1", second})
                  .exitCode,
              0);
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    std::ofstream(mDir.File("joined.mp3"), std::ios::binary) << a.rdbuf() << b.rdbuf();

    media::SoundSamples s;
    std::string error;
    ASSERT_TRUE(media::DecodeSound(mDir.File("joined.mp3"), {}, s, &error)) << error;
    ASSERT_TRUE(s.rate == 44100 || s.rate == 22050) << s.rate;
    EXPECT_EQ(s.channels, 2);
    EXPECT_NEAR(double(s.Frames()) / s.rate, 2.0, 0.1);
    // A tone of 1 kHz throughout: neither half plays at another speed.
    EXPECT_NEAR(UpwardCrossings(s, 0), 2000, 100);
    EXPECT_NEAR(UpwardCrossings(s, 1), 2000, 100);
}

// Reading stops once the seconds asked for are there, counted at the rate asked for.
TEST_F(SoundDecoderTest, StopsAtTheFramesAskedFor) {
    const std::string path = MakeSound("long.flac", 48000, 2, 5.0);
    struct Case {
        media::SoundRequest request;
        int64_t frames;
    } cases[] = {{{0, 0, 0.1}, 4801}, {{44100, 2, 1.0}, 44101}, {{22050, 1, 1000.0}, 5 * 22050}};
    for (const Case& c : cases) {
        media::SoundSamples s;
        ASSERT_TRUE(media::DecodeSound(path, c.request, s));
        EXPECT_NEAR(double(s.Frames()), double(c.frames), 2) << c.request.maxSeconds;
        EXPECT_GT(UpwardCrossings(s, 0), 0);
    }
}

}  // namespace
