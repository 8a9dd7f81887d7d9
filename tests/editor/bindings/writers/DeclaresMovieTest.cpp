// The movie writer through the real engine: picture files and rendered morph frames written as
// MPEG-4 and QuickTime movies by the settings, read back with ffprobe and ffmpeg; the writer's state
// after an end, an abort and a failed start.
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/bindings/writers/DeclaresMovieSound.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/editor/bindings/MovieSandbox.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SystemReason.h"
#include "editor/bindings/ExportReason.h"

#include <EGL/egl.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <stdexcept>

namespace {

using movieprobe::Frames;
using movieprobe::Stream;

// Takes RGBA rows packed without padding, four bytes a pixel, with c running from 0 (red) to 3
// (alpha). For width 64, x 40, y 30 and c 3 the index is (30 * 64 + 40) * 4 + 3 = 7843. There is
// no bounds check, so the width has to be the one the frames were read with.
int Channel(const std::vector<uint8_t>& rgba, int width, int x, int y, int c) {
    return rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(c)];
}

// The engine is in place before each test body runs. ABindingFailurePassesOutOfTheFrameStep
// depends on that order, since it removes the library file again after the set-up.
class MovieTest : public movietest::MovieSandbox {
protected:
    void SetUp() override {
        MovieSandbox::SetUp();
        InstallEngine();
    }
};

TEST_F(MovieTest, PicturesBecomeAnMpeg4MovieAtTheSettingsRate) {
    Local::PROF->MOVFormat(1);
    Local::PROF->MOVOptions(true);  // no ProRes in MPEG-4
    Local::PROF->MOVRate(7);
    const std::vector<core::FolderItem> pictures = {
        Picture("red.png", 64, 48, QColor(255, 0, 0), 16), Picture("green.png", 64, 48, QColor(0, 255, 0)),
        Picture("blue.png", 64, 48, QColor(0, 0, 255)), Picture("white.png", 64, 48, QColor(255, 255, 255))};
    const core::FolderItem movie = Place("Film ä.mov");  // the settings pick the container, not the name
    ASSERT_TRUE(PackMovie(movie, 64, 48, pictures)) << Declares::MovieWriterError().toStdString();
    EXPECT_FALSE(Declares::MovieWriterStarted());
    // The position is the zero-based index of the last of the four pictures; ending the movie does
    // not move it on.
    EXPECT_EQ(Declares::avfExportPosition, 3);

    EXPECT_EQ(movieprobe::MajorBrand(Path(movie)), "isom");
    auto video = Stream(Path(movie), "v:0");
    EXPECT_EQ(video["codec_name"], "h264");
    EXPECT_EQ(video["profile"], "Main");
    EXPECT_EQ(video["pix_fmt"], "yuv420p");
    EXPECT_EQ(video["time_base"], "1/600");
    EXPECT_TRUE(Stream(Path(movie), "a:0").empty());
    const auto packets = movieprobe::VideoPackets(Path(movie));
    ASSERT_EQ(packets.size(), 4u);
    // Times are in units of 1/600 s. At 7 frames a second a frame lasts 600 / 7 = 85.71 units, and
    // each start is cut down from the exact product: 85.71 gives 85, 171.43 gives 171, 257.14
    // gives 257. A rate that divides 600 evenly would not show which way the rounding goes.
    const int64_t times[] = {0, 85, 171, 257};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(packets[i].pts, times[i]);
        EXPECT_TRUE(packets[i].key);
    }
    // The end comes from the exact total, 342.86, not from four steps of 85, which would give 340.
    // The last packet therefore lasts 342 - 257 = 85 units.
    EXPECT_EQ(packets[3].pts + packets[3].duration, 342);  // the last frame ends at trunc(600 / 7 x 4)

    const auto frames = Frames(Path(movie), 64, 48);
    ASSERT_EQ(frames.size(), 4u);
    const int expected[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // The point (40, 30) lies outside the clear corner and away from the edges. The tolerance of
    // 12 takes up what the lossy codec and the halved colour planes of yuv420p change.
    for (size_t i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(Channel(frames[i], 64, 40, 30, c), expected[i][c], 12) << i << " " << c;
    // H.264 has no alpha: the clear corner of the first picture is black.
    for (int c = 0; c < 3; ++c) EXPECT_LT(Channel(frames[0], 64, 3, 3, c), 20);
}

TEST_F(MovieTest, ProResIsClearedBeforeEveryFrame) {
    Local::PROF->MOVFormat(0);
    Local::PROF->MOVOptions(true);
    // The order matters: the opaque picture comes first, so anything it leaves in a reused buffer
    // would show through the clear corner and the half-transparent red of the second one.
    const std::vector<core::FolderItem> pictures = {Picture("opaque.png", 64, 48, QColor(0, 0, 255)),
                                                    Picture("corner.png", 64, 48, QColor(255, 0, 0, 128), 16)};
    const core::FolderItem movie = Place("alpha.mp4");
    ASSERT_TRUE(PackMovie(movie, 64, 48, pictures)) << Declares::MovieWriterError().toStdString();
    EXPECT_EQ(movieprobe::MajorBrand(Path(movie)), "qt  ");
    auto video = Stream(Path(movie), "v:0");
    EXPECT_EQ(video["codec_name"], "prores");
    EXPECT_EQ(video["profile"], "4444");
    // A search that may match just at position 0 is a prefix test, so the bit depth that follows
    // in the format's name is left open.
    EXPECT_EQ(video["pix_fmt"].rfind("yuva444p", 0), 0u) << video["pix_fmt"];
    const auto frames = Frames(Path(movie), 64, 48);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(Channel(frames[0], 64, 3, 3, 3), 255);
    EXPECT_EQ(Channel(frames[1], 64, 3, 3, 3), 0);  // nothing of the blue frame is left
    EXPECT_NEAR(Channel(frames[1], 64, 40, 30, 3), 128, 3);
    // Red stays near 255 although alpha is 128, so the colour is stored unmultiplied. Blending
    // over the earlier blue frame would have lowered the red and made the pixel opaque.
    EXPECT_NEAR(Channel(frames[1], 64, 40, 30, 0), 255, 6);
}

TEST_F(MovieTest, OddSizesStayOnTheirBitRateAndArePaddedToEven) {
    Local::PROF->MOVFormat(1);
    const core::FolderItem movie = Place("odd.mp4");
    ASSERT_TRUE(PackMovie(movie, 199, 201, {Picture("grey.png", 199, 201, QColor(128, 128, 128))}))
        << Declares::MovieWriterError().toStdString();
    // Both sides are odd and each grows by one pixel, 199 to 200 and 201 to 202, because yuv420p
    // keeps its colour planes at half the width and height.
    auto video = Stream(Path(movie), "v:0");
    EXPECT_EQ(video["width"], "200");
    EXPECT_EQ(video["height"], "202");
}

TEST_F(MovieTest, AbortDropsTheMovieAndItsTemporarySound) {
    Local::PROF->MOVFormat(1);
    // The sound is prepared before the movie starts and waits in a temporary file. The count of
    // one on the next line gives the later check for an empty list its meaning.
    ASSERT_TRUE(Declares::libMorphSaveMOVSound(Sine("tone.wav", 1.0, 22050, 1), 2.0f, 0, 3));
    ASSERT_EQ(TemporaryFiles().size(), 1);
    const core::FolderItem movie = Place("dropped.mp4");
    ASSERT_EQ(Declares::libImagePackMOVStart(movie, 32, 32, 2, 15, 50), 1);
    EXPECT_TRUE(Declares::MovieWriterStarted());
    const core::FolderItem picture = Picture("p.png", 32, 32, Qt::red);
    for (int i = 0; i < 2; ++i) {
        // The frame step takes no index, so the caller sets the shared position before each call.
        // After the abort it still holds 1, the last value set here.
        Declares::avfExportPosition = i;
        ASSERT_TRUE(Declares::libImagePackMOVFrame(picture));
    }
    // With true as its second argument the call drops the movie and returns false, so false here
    // means that no movie was finished, not that the abort went wrong.
    EXPECT_FALSE(Declares::libImagePackMOVEnd(movie, true));
    EXPECT_FALSE(Declares::MovieWriterStarted());
    EXPECT_TRUE(Declares::avfAudioFile.IsNull());
    EXPECT_TRUE(Declares::avfAudioFileTempWAV.IsNull());
    EXPECT_TRUE(TemporaryFiles().isEmpty());
    EXPECT_EQ(Declares::avfExportPosition, 1);
    EXPECT_TRUE(movieprobe::VideoPackets(Path(movie)).empty());  // not a finished movie
    // Once the writer is closed, a late frame or a second end is answered with false and does not
    // throw.
    EXPECT_FALSE(Declares::libImagePackMOVFrame(picture));
    EXPECT_FALSE(Declares::libImagePackMOVEnd(movie, false));
}

TEST_F(MovieTest, AFailedStartLeavesNoSoundForTheNextMovie) {
    Local::PROF->MOVFormat(1);
    ASSERT_TRUE(Declares::libMorphSaveMOVSound(Sine("tone.wav", 1.0, 22050, 1), 1.0f, 0, 3));
    ASSERT_EQ(TemporaryFiles().size(), 1);
    // The parent folder does not exist, so the start fails after the sound was prepared. The
    // failed start itself has to drop that sound, as no end call follows it.
    EXPECT_EQ(Declares::libMorphSaveMOVStart(Place("missing/folder.mp4"), 32, 32, 2, 15, 50), 0);
    EXPECT_FALSE(Declares::MovieWriterError().isEmpty());
    EXPECT_FALSE(Declares::MovieWriterStarted());
    EXPECT_TRUE(Declares::avfAudioFile.IsNull());
    EXPECT_TRUE(TemporaryFiles().isEmpty());
    EXPECT_EQ(Declares::libMorphSaveMOVStart(Place("empty.mp4"), 0, 32, 2, 15, 50), 0);

    // This movie is given no sound of its own, so an audio stream in it could come only from the
    // sound saved for the failed start.
    const core::FolderItem movie = Place("silent.mp4");
    ASSERT_TRUE(PackMovie(movie, 32, 32, {Picture("p.png", 32, 32, Qt::red)}));
    EXPECT_TRUE(Stream(Path(movie), "a:0").empty());
}

TEST_F(MovieTest, NullFilesAndMissingMoviesAreRefused) {
    EXPECT_THROW(Declares::libMorphSaveMOVStart(core::FolderItem(), 32, 32, 1, 15, 50), std::invalid_argument);
    // With no movie started, frame and end calls return false, while the null file given to a
    // start raises.
    EXPECT_FALSE(Declares::libMorphSaveMOVFrame());
    EXPECT_FALSE(Declares::libImagePackMOVFrame(Picture("p.png", 8, 8, Qt::red)));
    EXPECT_FALSE(Declares::libImagePackMOVEnd(core::FolderItem(), false));
}

TEST_F(MovieTest, ABindingFailurePassesOutOfTheFrameStep) {
    std::filesystem::remove(LibraryFile());
    Local::PROF->MOVFormat(1);
    const core::FolderItem movie = Place("nolib.mp4");
    // The start succeeds without the engine's library, so its absence first comes to light in the
    // frame step. There it is thrown as BindingFailure and not folded into a false result.
    ASSERT_EQ(Declares::libImagePackMOVStart(movie, 32, 32, 1, 15, 50), 1);
    Declares::avfExportPosition = 0;
    EXPECT_THROW(Declares::libMorphSaveMOVFrame(), Declares::BindingFailure);
    EXPECT_THROW(Declares::libImagePackMOVFrame(Picture("p.png", 8, 8, Qt::red)), Declares::BindingFailure);
}

// The disk fills while the writer's own thread writes the frames it took: the frame step after that
// failure, which finds the writer no longer open, still hands on the system's reason.
TEST_F(MovieTest, ADiskThatFillsUnderTheWritersThreadGivesItsReason) {
    const std::string folder = Path(Place("small"));
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const testsupport::SmallDisk disk(folder, 16 * 1024);
    if (!disk.Ready()) GTEST_SKIP() << "no small disk can be mounted here";
    Local::PROF->MOVFormat(1);
    // Noise, which the encoder cannot make small: the frames fill the disk long before the end.
    std::vector<core::FolderItem> noise;
    // Two different noise pictures take turns as frames, so the encoder cannot save space by
    // repeating the previous frame either.
    for (int k = 0; k < 2; ++k) {
        QImage image(96, 96, QImage::Format_RGB32);
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 96; ++x) image.setPixel(x, y, qRgb((x * 97 + y * 31 + k * 13) * 7919 % 256, (x * y + k) * 104729 % 256, (x ^ y) * 61 % 256));
        noise.push_back(Place("noise" + std::to_string(k) + ".png"));
        ASSERT_TRUE(image.save(noise.back().NativePath(), "PNG"));
    }
    // Clears any reason recorded earlier, so the one compared at the end must come from this
    // movie.
    Declares::ClearExportReason();
    ASSERT_EQ(Declares::libImagePackMOVStart(core::FolderItem(QString::fromStdString(folder + "/m.mp4")), 96, 96, 400, 15, 100), 1);
    bool failed = false;
    // The write error arises on another thread and reaches the caller through a later frame step,
    // so the loop runs until a step returns false instead of expecting a certain frame to fail.
    // Its pauses add up to at most 400 * 5 ms = 2 s.
    for (int32_t i = 0; i < 400 && !failed; ++i) {
        Declares::avfExportPosition = i;
        failed = !Declares::libImagePackMOVFrame(noise[size_t(i % 2)]);
        // Time for the writer's thread to meet the full disk before the next frame is handed over.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(failed) << "the disk did not fill while the frames were written";
    EXPECT_EQ(Declares::LastExportReason(), testsupport::SystemReason(ENOSPC));
    // Closes the writer, whose state is shared by the whole process, before the next test. The
    // result is not checked because an abort returns false.
    Declares::libImagePackMOVEnd(core::FolderItem(), true);
}

TEST_F(MovieTest, AMovieWithoutFramesLastsOneFrame) {
    Local::PROF->MOVFormat(0);
    Local::PROF->MOVRate(2);
    ASSERT_TRUE(Declares::libMorphSaveMOVSound(Sine("long.wav", 3.0, 44100, 2), 1.5f, 0, 0));
    const core::FolderItem movie = Place("empty.mov");
    ASSERT_EQ(Declares::libImagePackMOVStart(movie, 32, 32, 0, 2, 50), 1);
    ASSERT_TRUE(Declares::libImagePackMOVEnd(movie, false)) << Declares::MovieWriterError().toStdString();
    // At 2 frames a second one frame lasts 0.5 s, and the sound is cut to that although the tone
    // runs for 3 s. The tolerance is 1024 samples, about 0.023 s.
    EXPECT_NEAR(movieprobe::Number(Stream(Path(movie), "a:0")["duration"]), 0.5, 1024.0 / 44100);
}

using Declares::OffscreenPreviewSurface;

TEST_F(MovieTest, RenderedMorphFramesBecomeTheMovie) {
    gl::OffscreenGLHost host;
    ASSERT_TRUE(host.IsReady()) << host.Error();
    // The context has to be current before the engine sets up its graphics. The surface is
    // declared after the host it refers to, so it is also destroyed before it.
    ASSERT_TRUE(host.MakeCurrent());
    Declares::OffscreenPreviewSurface surface(host);
    ASSERT_TRUE(Declares::libGraphInit());
    int32_t maxWidth = 0, maxHeight = 0;
    ASSERT_EQ(Declares::libMorphInit(&surface, maxWidth, maxHeight, false, false), 1);
    Declares::libMorphSetSize(0, 0, 64, 48, 64, 48, 64, 48, 0);
    const int64_t source = Declares::libKeyFrameSetSource(0, Picture("red.png", 64, 48, QColor(255, 0, 0)));
    const int64_t target = Declares::libKeyFrameSetSource(1, Picture("blue.png", 64, 48, QColor(0, 0, 255)));
    ASSERT_NE(source, 0);
    ASSERT_NE(target, 0);
    // Both key frames get the same two dots at the same places, so nothing moves between them and
    // the middle frame differs from the ends in its colour alone.
    std::vector<Local::KEYPOINT> dots(2);
    dots[0].x = 16;
    dots[0].y = 12;
    dots[1].x = 40;
    dots[1].y = 30;
    for (int32_t slot : {0, 1}) {
        ASSERT_TRUE(Declares::libKeyFrameCreateFrame(slot));
        ASSERT_TRUE(Declares::libKeyFrameSetPoints(slot, 2, dots.data()));
    }
    Declares::libMorphSetType(0);
    Declares::libMorphSegment(source, target);
    Declares::libMorphGen();

    Local::PROF->MOVFormat(1);
    const core::FolderItem movie = Place("morph.mp4");
    ASSERT_TRUE(Declares::libMorphRenderStart(false, 64, 48, 1));
    ASSERT_EQ(Declares::libMorphSaveMOVStart(movie, 64, 48, 3, 15, 50), 1);
    for (int i = 0; i < 3; ++i) {
        // Three frames spread over the whole morph: 0 / 2 = 0, 1 / 2 = 0.5 and 2 / 2 = 1, so the
        // first and last show the pure source and target.
        const float position = float(i) / 2.0f;
        ASSERT_TRUE(Declares::libMorphRenderFrame(position, position, position));
        Declares::avfExportPosition = i;
        ASSERT_TRUE(Declares::libMorphSaveMOVFrame());
    }
    // The result is kept and asserted after the engine is taken down, because a failing ASSERT
    // returns from the test at once and would skip the clean-up calls.
    const bool finished = Declares::libImagePackMOVEnd(movie, false);
    Declares::libMorphRenderEnd();
    Declares::libMorphEnd();
    Declares::libKeyFrameClear(source);
    Declares::libKeyFrameClear(target);
    Declares::libGraphQuit();
    ASSERT_TRUE(finished) << Declares::MovieWriterError().toStdString();

    const auto frames = Frames(Path(movie), 64, 48);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_GT(Channel(frames[0], 64, 32, 24, 0), 230);
    EXPECT_LT(Channel(frames[0], 64, 32, 24, 2), 25);
    // Halfway between (255, 0, 0) and (0, 0, 255) red and blue are both about 128; the wide
    // tolerance allows for rendering and encoding.
    EXPECT_NEAR(Channel(frames[1], 64, 32, 24, 0), 128, 20);
    EXPECT_NEAR(Channel(frames[1], 64, 32, 24, 2), 128, 20);
    EXPECT_LT(Channel(frames[2], 64, 32, 24, 0), 25);
    EXPECT_GT(Channel(frames[2], 64, 32, 24, 2), 230);
}

}  // namespace
