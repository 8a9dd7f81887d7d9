// Movies written through FFmpeg, read back with ffprobe and ffmpeg: H.264 with its profile, key frames,
// frame times and bit rate; odd sizes padded by repeating the edge; ProRes 4444 with straight alpha;
// the container by the format; the AAC track in step with the frames; the encoding threads giving way
// to the caller's; and every failure a false.
#include "platform/media/MovieTimes.h"
#include "platform/media/MovieWriter.h"
#include "tests/platform/media/MovieProbe.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ProcessThreads.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using media::MovieContainer;
using media::MovieFormat;
using media::MovieVideoCodec;
using media::MovieWriter;

// A picture of premultiplied ARGB words, rows packed.
struct Picture {
    Picture(int w, int h, uint32_t word = 0xFF000000u) : width(w), height(h), words(size_t(w) * size_t(h), word) {}
    uint32_t& At(int x, int y) { return words[size_t(y) * size_t(width) + size_t(x)]; }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(words.data()); }
    int32_t Stride() const { return width * 4; }
    int width, height;
    std::vector<uint32_t> words;
};

// Opaque colour noise, different in every frame.
Picture Noise(int w, int h, uint32_t seed) {
    Picture p(w, h);
    uint32_t state = seed * 2654435761u + 1;
    for (uint32_t& word : p.words) {
        state = state * 1664525u + 1013904223u;
        const uint32_t v = state >> 24;
        word = 0xFF000000u | (v << 16) | (((state >> 16) & 0xFF) << 8) | ((state >> 8) & 0xFF);
    }
    return p;
}

MovieFormat H264(MovieContainer container, int w, int h, int quality, int rate) {
    MovieFormat f;
    f.container = container;
    f.codec = MovieVideoCodec::H264;
    f.width = w;
    f.height = h;
    f.frameRate = rate;
    f.bitRate = media::MovieBitRate(w, h, quality, rate);
    return f;
}

// Writes `frames` frames at `rate` frames a second, as the editor does, and ends after the last.
bool WriteMovie(MovieWriter& writer, const std::string& path, const MovieFormat& format, int frames,
                const std::vector<Picture>& pictures, media::SoundSamples sound = {}) {
    if (!writer.Open(path, format, std::move(sound))) return false;
    for (int n = 0; n < frames; ++n) {
        const Picture& p = pictures[size_t(n) % pictures.size()];
        if (!writer.AddFrame(p.Bytes(), p.Stride(), media::MovieFrameTime(format.frameRate, n))) return false;
    }
    return writer.Finish(media::MovieFrameTime(format.frameRate, frames));
}

int Channel(const std::vector<uint8_t>& rgba, int width, int x, int y, int c) {
    return rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(c)];
}

double Seconds(const std::string& text) { return movieprobe::Number(text); }

// A gradient under light noise: detail the rate control can bring to its target.
Picture Texture(int w, int h, uint32_t seed) {
    Picture p(w, h);
    uint32_t state = seed * 2654435761u + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int n = int(state >> 27) - 16;
            auto level = [&](int base) { return uint32_t(std::clamp(base + n, 0, 255)); };
            p.At(x, y) = 0xFF000000u | (level(x * 255 / w) << 16) | (level(y * 255 / h) << 8) | level(128);
        }
    return p;
}

TEST(MovieTimes, FrameTimesAreTruncatedNotRounded) {
    struct Case {
        int rate;
        int64_t index, time;
    };
    const Case cases[] = {{15, 0, 0}, {15, 1, 40}, {15, 3, 120}, {15, 10, 400}, {7, 1, 85},  {7, 2, 171},
                          {7, 3, 257}, {7, 7, 600}, {120, 5, 25}, {1, 3, 1800}, {0, 2, 1200}, {-4, 1, 600}};
    for (const Case& c : cases) EXPECT_EQ(media::MovieFrameTime(c.rate, c.index), c.time) << c.rate << " " << c.index;
}

TEST(MovieTimes, BitRateDoublesBelowFortyThousandPixels) {
    struct Case {
        int w, h, quality, rate;
        int64_t bitRate;
    };
    const Case cases[] = {{640, 480, 50, 15, 3916800}, {160, 120, 50, 15, 489600}, {199, 201, 50, 15, 1019974},
                          {200, 200, 50, 15, 510000},   {640, 480, 0, 15, 76800},   {1920, 1080, 100, 30, 104716800}};
    for (const Case& c : cases) EXPECT_EQ(media::MovieBitRate(c.w, c.h, c.quality, c.rate), c.bitRate) << c.w << "x" << c.h;
}

class MovieWriterTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
};

TEST_F(MovieWriterTest, H264Mpeg4HasMainProfileKeyFramesAndTheFrameTimes) {
    const std::string path = dir.File("seven.mp4");
    MovieWriter writer;
    ASSERT_TRUE(WriteMovie(writer, path, H264(MovieContainer::Mpeg4, 64, 48, 50, 7), 9, {Noise(64, 48, 1), Noise(64, 48, 2)}))
        << writer.Error();
    EXPECT_EQ(movieprobe::MajorBrand(path), "isom");
    auto video = movieprobe::Stream(path, "v:0");
    EXPECT_EQ(video["codec_name"], "h264");
    EXPECT_EQ(video["profile"], "Main");
    EXPECT_EQ(video["pix_fmt"], "yuv420p");
    EXPECT_EQ(video["time_base"], "1/600");
    EXPECT_EQ(video["width"], "64");
    EXPECT_EQ(video["height"], "48");
    EXPECT_TRUE(movieprobe::Stream(path, "a:0").empty());
    const auto packets = movieprobe::VideoPackets(path);
    ASSERT_EQ(packets.size(), 9u);
    const int64_t times[] = {0, 85, 171, 257, 342, 428, 514, 600, 685};
    for (size_t n = 0; n < packets.size(); ++n) {
        EXPECT_EQ(packets[n].pts, times[n]) << n;
        EXPECT_TRUE(packets[n].key) << n;
    }
    // The last frame lasts until the movie ends, at trunc(600 / 7 x 9).
    EXPECT_EQ(packets.back().pts + packets.back().duration, 771);
}

TEST_F(MovieWriterTest, H264ReachesTheAverageBitRate) {
    // 640 x 480 at quality 50 and 15 frames a second: 3916800 bits a second.
    const std::string path = dir.File("rate.mp4");
    std::vector<Picture> pictures;
    for (uint32_t i = 0; i < 5; ++i) pictures.push_back(Texture(640, 480, i + 10));
    MovieWriter writer;
    ASSERT_TRUE(WriteMovie(writer, path, H264(MovieContainer::Mpeg4, 640, 480, 50, 15), 30, pictures)) << writer.Error();
    auto video = movieprobe::Stream(path, "v:0");
    const double bitRate = Seconds(video["bit_rate"]);
    EXPECT_NEAR(bitRate, 3916800.0, 3916800.0 * 0.12) << video["bit_rate"];
    EXPECT_EQ(video["duration"], "2.000000");
}

TEST_F(MovieWriterTest, OddSizesArePaddedByRepeatingTheLastColumnAndRow) {
    // Blue, with a red last column and a green last row.
    Picture p(199, 201, 0xFF0000FFu);
    for (int y = 0; y < 201; ++y) p.At(198, y) = 0xFFFF0000u;
    for (int x = 0; x < 198; ++x) p.At(x, 200) = 0xFF00FF00u;
    const std::string path = dir.File("odd.mov");
    MovieWriter writer;
    ASSERT_TRUE(WriteMovie(writer, path, H264(MovieContainer::QuickTime, 199, 201, 50, 15), 2, {p})) << writer.Error();
    auto video = movieprobe::Stream(path, "v:0");
    EXPECT_EQ(video["width"], "200");
    EXPECT_EQ(video["height"], "202");
    const auto frames = movieprobe::Frames(path, 200, 202);
    ASSERT_EQ(frames.size(), 2u);
    const auto& f = frames[0];
    for (int y : {0, 100, 198}) {
        EXPECT_GT(Channel(f, 200, 199, y, 0), 200) << y;  // the padding column is red too
        EXPECT_LT(Channel(f, 200, 199, y, 2), 60) << y;
    }
    for (int x : {0, 60, 150}) {
        EXPECT_GT(Channel(f, 200, x, 201, 1), 200) << x;  // the padding row is green
        EXPECT_LT(Channel(f, 200, x, 201, 2), 60) << x;
    }
    EXPECT_GT(Channel(f, 200, 100, 100, 2), 200);
}

// Pictures a few pixels wide, where the colour conversion reads ahead of the row: written whole, in
// both codecs, at their (padded) sizes.
TEST_F(MovieWriterTest, NarrowPicturesAreWritten) {
    struct Case {
        int width, height;
        MovieVideoCodec codec;
        int codedWidth, codedHeight;
    } cases[] = {{2, 2, MovieVideoCodec::H264, 2, 2},      {6, 2, MovieVideoCodec::H264, 6, 2},
                 {7, 5, MovieVideoCodec::H264, 8, 6},      {2, 2, MovieVideoCodec::ProRes4444, 2, 2},
                 {7, 6, MovieVideoCodec::ProRes4444, 7, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        MovieFormat format = H264(MovieContainer::QuickTime, c.width, c.height, 50, 15);
        format.codec = c.codec;
        const std::string path = dir.File("narrow.mov");
        MovieWriter writer;
        ASSERT_TRUE(WriteMovie(writer, path, format, 2, {Noise(c.width, c.height, 3)})) << writer.Error();
        auto video = movieprobe::Stream(path, "v:0");
        EXPECT_EQ(video["width"], std::to_string(c.codedWidth));
        EXPECT_EQ(video["height"], std::to_string(c.codedHeight));
    }
}

TEST_F(MovieWriterTest, ProRes4444KeepsStraightColourAndAlpha) {
    // Red at half opacity, premultiplied (0x80800000), with a cleared corner.
    Picture p(64, 48, 0x80800000u);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) p.At(x, y) = 0;
    MovieFormat format;
    format.codec = MovieVideoCodec::ProRes4444;
    format.width = 64;
    format.height = 48;
    const std::string path = dir.File("alpha.mov");
    MovieWriter writer;
    ASSERT_TRUE(WriteMovie(writer, path, format, 3, {p})) << writer.Error();
    EXPECT_EQ(movieprobe::MajorBrand(path), "qt  ");
    auto video = movieprobe::Stream(path, "v:0");
    EXPECT_EQ(video["codec_name"], "prores");
    // The encoder takes 10-bit 4:4:4 with alpha; FFmpeg's decoder hands every 4444 stream out as 12-bit.
    EXPECT_EQ(video["profile"], "4444");
    EXPECT_EQ(video["codec_tag_string"], "ap4h");
    EXPECT_EQ(video["pix_fmt"].rfind("yuva444p", 0), 0u) << video["pix_fmt"];
    EXPECT_EQ(video["time_base"], "1/600");
    const auto frames = movieprobe::Frames(path, 64, 48);
    ASSERT_EQ(frames.size(), 3u);
    const auto& f = frames[2];
    EXPECT_EQ(Channel(f, 64, 2, 2, 3), 0);
    EXPECT_NEAR(Channel(f, 64, 40, 30, 3), 128, 2);
    EXPECT_NEAR(Channel(f, 64, 40, 30, 0), 255, 4);  // not the premultiplied 128
    EXPECT_NEAR(Channel(f, 64, 40, 30, 1), 0, 4);
}

TEST_F(MovieWriterTest, EachFrameIsTakenAsItWasWhenHandedOver) {
    // One buffer, painted a new colour right after each frame is handed over: the frames are
    // encoded later, on the writer's own thread, from copies.
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFF00u};
    MovieFormat format;
    format.codec = MovieVideoCodec::ProRes4444;
    format.width = 32;
    format.height = 24;
    const std::string path = dir.File("colours.mov");
    MovieWriter writer;
    ASSERT_TRUE(writer.Open(path, format)) << writer.Error();
    Picture p(32, 24, colours[0]);
    for (int n = 0; n < 6; ++n) {
        ASSERT_TRUE(writer.AddFrame(p.Bytes(), p.Stride(), media::MovieFrameTime(15, n))) << writer.Error();
        std::fill(p.words.begin(), p.words.end(), n + 1 < 6 ? colours[n + 1] : 0xFF808080u);
    }
    ASSERT_TRUE(writer.Finish(media::MovieFrameTime(15, 6))) << writer.Error();
    const auto frames = movieprobe::Frames(path, 32, 24);
    ASSERT_EQ(frames.size(), 6u);
    for (int n = 0; n < 6; ++n)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(Channel(frames[size_t(n)], 32, 16, 12, c), int(colours[n] >> (16 - 8 * c) & 0xFF), 4)
                << "frame " << n << " channel " << c;
}

TEST_F(MovieWriterTest, TheEncodingThreadsGiveWayToTheCaller) {
    if (!testsupport::CanGiveWay()) GTEST_SKIP() << "the process runs at the nicest priority already";
    // The writer's own thread and those libx264 and the scaler start for it run niced, so that a
    // renderer handing frames over keeps its cores; the caller keeps its priority.
    const auto before = testsupport::ThreadIds();
    MovieWriter writer;
    ASSERT_TRUE(writer.Open(dir.File("threads.mp4"), H264(MovieContainer::Mpeg4, 64, 48, 50, 15))) << writer.Error();
    const Picture p = Noise(64, 48, 1);
    ASSERT_TRUE(writer.AddFrame(p.Bytes(), p.Stride(), 0)) << writer.Error();
    const auto started = testsupport::ThreadsStartedSince(before);
    EXPECT_GE(started.size(), 2u);
    EXPECT_TRUE(testsupport::ThreadsNotGivingWay(started).empty());
    EXPECT_FALSE(testsupport::ThreadGivesWay(gettid()));
    ASSERT_TRUE(writer.Finish(media::MovieFrameTime(15, 1))) << writer.Error();
    EXPECT_EQ(movieprobe::Frames(dir.File("threads.mp4"), 64, 48).size(), 1u);
}

TEST_F(MovieWriterTest, HandedOutPicturesComeClearedAndAreWrittenAsDrawn) {
    // Three frames of each colour, each drawn into the picture the writer hands out (after the
    // first few, the picture of a frame written earlier) and handed over at once: a picture not
    // cleared, or handed out while its frame still waited for the encoder, would show another
    // frame's colour.
    const uint32_t colours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu, 0xFF000000u, 0xFF808080u};
    constexpr int kRun = 3, kCount = int(std::size(colours)) * kRun;
    MovieFormat format;
    format.codec = MovieVideoCodec::ProRes4444;
    format.width = 32;
    format.height = 24;
    const std::string path = dir.File("handed.mov");
    MovieWriter writer;
    ASSERT_TRUE(writer.Open(path, format)) << writer.Error();
    for (int n = 0; n < kCount; ++n) {
        const uint32_t colour = colours[n / kRun];
        std::vector<uint8_t> pixels = writer.FrameBuffer(colour);
        ASSERT_EQ(pixels.size(), size_t(32 * 24 * 4));
        std::vector<uint32_t> words(32 * 24);
        std::memcpy(words.data(), pixels.data(), pixels.size());
        ASSERT_EQ(std::count(words.begin(), words.end(), colour), 32 * 24) << "frame " << n;
        ASSERT_TRUE(writer.AddFrame(std::move(pixels), media::MovieFrameTime(15, n))) << writer.Error();
    }
    ASSERT_TRUE(writer.Finish(media::MovieFrameTime(15, kCount))) << writer.Error();
    const auto frames = movieprobe::Frames(path, 32, 24);
    ASSERT_EQ(frames.size(), size_t(kCount));
    for (int n = 0; n < kCount; ++n)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(Channel(frames[size_t(n)], 32, 16, 12, c), int(colours[n / kRun] >> (16 - 8 * c) & 0xFF), 4)
                << "frame " << n << " channel " << c;
}

TEST_F(MovieWriterTest, TheContainerFollowsTheFormatNotTheName) {
    struct Case {
        const char* name;
        MovieContainer container;
        const char* brand;
    };
    const Case cases[] = {{"named.mp4", MovieContainer::QuickTime, "qt  "}, {"named.mov", MovieContainer::Mpeg4, "isom"}};
    for (const Case& c : cases) {
        MovieWriter writer;
        ASSERT_TRUE(WriteMovie(writer, dir.File(c.name), H264(c.container, 32, 32, 50, 15), 1, {Noise(32, 32, 3)}));
        EXPECT_EQ(movieprobe::MajorBrand(dir.File(c.name)), c.brand) << c.name;
    }
}

// A stereo 44100 Hz tone of `seconds`.
media::SoundSamples Tone(double seconds) {
    media::SoundSamples s;
    s.rate = 44100;
    s.channels = 2;
    const int64_t frames = int64_t(seconds * 44100);
    s.samples.resize(size_t(frames) * 2);
    for (int64_t i = 0; i < frames; ++i)
        s.samples[size_t(2 * i)] = s.samples[size_t(2 * i + 1)] = int16_t(12000 * std::sin(2 * M_PI * 440 * double(i) / 44100));
    return s;
}

TEST_F(MovieWriterTest, SoundIsAacStereoAndEndsWithTheMovie) {
    struct Case {
        double soundSeconds;
        double audioSeconds;  // what the track holds for a 2-second movie
    };
    const Case cases[] = {{3.0, 2.0}, {1.0, 1.0}};
    for (const Case& c : cases) {
        const std::string path = dir.File("sound.mp4");
        MovieWriter writer;
        ASSERT_TRUE(WriteMovie(writer, path, H264(MovieContainer::Mpeg4, 32, 32, 50, 15), 30, {Noise(32, 32, 4)},
                               Tone(c.soundSeconds)))
            << writer.Error();
        auto audio = movieprobe::Stream(path, "a:0");
        EXPECT_EQ(audio["codec_name"], "aac");
        EXPECT_EQ(audio["sample_rate"], "44100");
        EXPECT_EQ(audio["channels"], "2");
        EXPECT_EQ(audio["channel_layout"], "stereo");
        auto video = movieprobe::Stream(path, "v:0");
        EXPECT_DOUBLE_EQ(Seconds(video["duration"]), 2.0);
        EXPECT_NEAR(Seconds(audio["duration"]), c.audioSeconds, 1024.0 / 44100) << c.soundSeconds;
        const auto loud = movieprobe::Volume(path, 0.5, 0.4);
        ASSERT_TRUE(loud.has_value());
        EXPECT_GT(loud->mean, -20.0);
    }
}

TEST_F(MovieWriterTest, TheIndexComesBeforeTheFramesOnlyWhenAsked) {
    for (const bool first : {true, false}) {
        const std::string path = dir.File(first ? "web.mp4" : "plain.mp4");
        MovieFormat format = H264(MovieContainer::Mpeg4, 33, 25, 50, 10);
        format.indexFirst = first;
        MovieWriter writer;
        ASSERT_TRUE(WriteMovie(writer, path, format, 12, {Noise(33, 25, 5), Noise(33, 25, 6)}, Tone(1.0))) << writer.Error();
        const std::vector<std::string> boxes = movieprobe::TopBoxes(path);
        const auto moov = std::find(boxes.begin(), boxes.end(), "moov"), mdat = std::find(boxes.begin(), boxes.end(), "mdat");
        ASSERT_NE(moov, boxes.end());
        ASSERT_NE(mdat, boxes.end());
        EXPECT_EQ(moov < mdat, first);
        // Moved or not, the movie reads back whole: every frame, the sound, the even size.
        EXPECT_EQ(movieprobe::VideoPackets(path).size(), 12u);
        EXPECT_EQ(movieprobe::Stream(path, "a:0")["codec_name"], "aac");
        auto video = movieprobe::Stream(path, "v:0");
        EXPECT_EQ(video["pix_fmt"], "yuv420p");
        EXPECT_EQ(video["width"], "34");
        EXPECT_EQ(video["height"], "26");
    }
}

TEST_F(MovieWriterTest, RefusalsAreFalseWithAReason) {
    MovieWriter writer;
    EXPECT_FALSE(writer.Open(dir.File("no/such/folder.mp4"), H264(MovieContainer::Mpeg4, 32, 32, 50, 15)));
    EXPECT_FALSE(writer.Error().empty());
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.Open(dir.File("empty.mp4"), H264(MovieContainer::Mpeg4, 0, 32, 50, 15)));
    media::SoundSamples mono = Tone(0.5);
    mono.rate = 22050;
    EXPECT_FALSE(writer.Open(dir.File("mono.mp4"), H264(MovieContainer::Mpeg4, 32, 32, 50, 15), mono));
    const Picture p = Noise(32, 32, 5);
    EXPECT_FALSE(writer.AddFrame(p.Bytes(), p.Stride(), 0));
    EXPECT_FALSE(writer.Finish(40));

    // A frame that does not come after the previous one breaks the movie.
    ASSERT_TRUE(writer.Open(dir.File("order.mp4"), H264(MovieContainer::Mpeg4, 32, 32, 50, 15)));
    EXPECT_TRUE(writer.AddFrame(p.Bytes(), p.Stride(), 40));
    EXPECT_FALSE(writer.AddFrame(p.Bytes(), p.Stride(), 40));
    EXPECT_FALSE(writer.Error().empty());
    EXPECT_FALSE(writer.AddFrame(p.Bytes(), p.Stride(), 80));
    EXPECT_FALSE(writer.Finish(120));

    // A handed-over picture smaller than the movie's frames is refused, and so is the movie.
    ASSERT_TRUE(writer.Open(dir.File("short.mp4"), H264(MovieContainer::Mpeg4, 32, 32, 50, 15)));
    std::vector<uint8_t> pixels = writer.FrameBuffer(0xFF000000u);
    pixels.resize(pixels.size() - 4);
    EXPECT_FALSE(writer.AddFrame(std::move(pixels), 0));
    EXPECT_EQ(writer.Error(), "no frame to write");
    EXPECT_FALSE(writer.Finish(40));
}

using testsupport::FileSizeLimit;

TEST_F(MovieWriterTest, AFullDiskMakesTheFramesOrTheEndFalse) {
    std::vector<Picture> pictures;
    for (uint32_t i = 0; i < 4; ++i) pictures.push_back(Noise(320, 240, i));
    MovieWriter writer;
    bool allWritten = true;
    {
        FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(writer.Open(dir.File("full.mp4"), H264(MovieContainer::Mpeg4, 320, 240, 100, 15)));
        bool failed = false;
        for (int n = 0; n < 60; ++n) {
            const Picture& p = pictures[size_t(n) % 4];
            const bool ok = writer.AddFrame(p.Bytes(), p.Stride(), media::MovieFrameTime(15, n));
            if (failed) {
                EXPECT_FALSE(ok) << "a frame after the failure";
            }
            failed = failed || !ok;
        }
        allWritten = !failed && writer.Finish(media::MovieFrameTime(15, 60));
    }
    EXPECT_FALSE(allWritten);
    EXPECT_FALSE(writer.Error().empty());
}

TEST_F(MovieWriterTest, AFailureWhileFramesWaitKeepsItsReasonToTheEnd) {
    // Frames drawn into the writer's own pictures and handed over faster than the encoding thread
    // takes them, while the disk fills under it: the failure met on that thread is told at a later
    // frame and again at the end, with the system's reason, and no frame after it is taken.
    const Picture noise = Noise(320, 240, 9);
    MovieWriter writer;
    int refusedAt = -1;
    bool finished = true;
    std::string atFrame, atEnd;
    {
        FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(writer.Open(dir.File("waiting.mp4"), H264(MovieContainer::Mpeg4, 320, 240, 100, 15)));
        for (int n = 0; n < 120; ++n) {
            std::vector<uint8_t> pixels = writer.FrameBufferToFill();
            std::memcpy(pixels.data(), noise.Bytes(), pixels.size());
            const bool taken = writer.AddFrame(std::move(pixels), media::MovieFrameTime(15, n));
            if (refusedAt >= 0) {
                EXPECT_FALSE(taken) << "frame " << n << " after the failure";
            } else if (!taken) {
                refusedAt = n;
                atFrame = writer.Error();
            }
        }
        finished = writer.Finish(media::MovieFrameTime(15, 120));
        atEnd = writer.Error();
    }
    ASSERT_GE(refusedAt, 1) << "the disk filled before the first frame";
    EXPECT_FALSE(finished);
    EXPECT_FALSE(atFrame.empty());
    EXPECT_EQ(atEnd, atFrame) << "the end told another reason than the frame";
    EXPECT_EQ(writer.ErrorNumber(), EFBIG);
    EXPECT_FALSE(writer.IsOpen());
}

TEST_F(MovieWriterTest, AnAbandonWhileFramesWaitDropsThemAndTheNextMovieIsWhole) {
    // A run stopped while frames still wait for the encoder (as a cancelled export stops): the
    // waiting frames are dropped, the file is no movie, and the same writer then writes a whole one.
    const Picture noise = Noise(640, 480, 3);
    const std::string dropped = dir.File("stopped.mp4");
    MovieWriter writer;
    ASSERT_TRUE(writer.Open(dropped, H264(MovieContainer::Mpeg4, 640, 480, 100, 15)));
    for (int n = 0; n < 12; ++n)
        ASSERT_TRUE(writer.AddFrame(noise.Bytes(), noise.Stride(), media::MovieFrameTime(15, n))) << writer.Error();
    writer.Abandon();
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_NE(movieprobe::RunProgram({"ffprobe", "-v", "error", dropped}).exitCode, 0);

    const std::string whole = dir.File("after.mp4");
    const std::vector<Picture> pictures{Noise(64, 48, 1), Noise(64, 48, 2)};
    ASSERT_TRUE(WriteMovie(writer, whole, H264(MovieContainer::Mpeg4, 64, 48, 50, 15), 8, pictures)) << writer.Error();
    EXPECT_EQ(movieprobe::Frames(whole, 64, 48).size(), 8u);
}

TEST_F(MovieWriterTest, AnAbandonedMovieIsNotFinished) {
    const std::string path = dir.File("dropped.mp4");
    MovieWriter writer;
    ASSERT_TRUE(writer.Open(path, H264(MovieContainer::Mpeg4, 32, 32, 50, 15)));
    const Picture p = Noise(32, 32, 6);
    ASSERT_TRUE(writer.AddFrame(p.Bytes(), p.Stride(), 0));
    writer.Abandon();
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_TRUE(movieprobe::VideoPackets(path).empty());
    EXPECT_NE(movieprobe::RunProgram({"ffprobe", "-v", "error", path}).exitCode, 0);
}

TEST_F(MovieWriterTest, AMovieWithoutFramesLastsOneFrame) {
    const std::string path = dir.File("none.mov");
    MovieWriter writer;
    ASSERT_TRUE(writer.Open(path, H264(MovieContainer::QuickTime, 32, 32, 50, 15), Tone(1.0)));
    ASSERT_TRUE(writer.Finish(media::MovieFrameTime(15, 1))) << writer.Error();
    EXPECT_TRUE(movieprobe::VideoPackets(path).empty());
    EXPECT_NEAR(Seconds(movieprobe::Stream(path, "a:0")["duration"]), 40.0 / 600, 1024.0 / 44100);
}

}  // namespace
