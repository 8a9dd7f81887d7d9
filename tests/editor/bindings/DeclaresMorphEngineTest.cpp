// The morph and frame-output wrappers against the real engine on an off-screen OpenGL context: a red
// and a blue key frame morphed halfway, read back, written as stills, as an animated GIF and as an
// SWF movie with sound, each file checked by a tool that shares nothing with the engine.
#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/foundation/ResourcesFolder.h"
#include "tests/editor/bindings/BindingSandbox.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "tests/support/ExternalTools.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/SwfTags.h"

#include <EGL/egl.h>

#include <QFile>
#include <QImage>

#include <filesystem>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The animated GIF test spells this size out as "64x48" in the text it looks for, so a change here
// needs the same change there. The dots of the key frames must stay inside the picture too.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

using Declares::OffscreenPreviewSurface;

// Every test starts with the engine running, a red key frame in slot 0, a blue one in slot 1 and
// the morph between them generated. A test that renders opens with libMorphRenderStart, renders
// frames by position (0 is red, 1 is blue), hands them to a picture or a writer, and closes with
// libMorphRenderEnd. The context, the surface and the two key frame handles are shared between
// SetUp, the test and TearDown.
class MorphEngineTest : public bindingtest::BindingSandbox {
protected:
    // A failed ASSERT leaves SetUp at that point and skips the test body, but TearDown still runs,
    // so the members must tell it how far the start came.
    void SetUp() override {
        BindingSandbox::SetUp();
        ASSERT_TRUE(mHost.IsReady()) << mHost.Error();
        InstallEngine();
        ASSERT_TRUE(mHost.MakeCurrent());
        ASSERT_TRUE(Declares::libGraphInit());
        // Set as soon as the graphics have started, so that a failure further down is still
        // cleaned up.
        mStarted = true;
        int32_t maxWidth = 0, maxHeight = 0;
        ASSERT_EQ(Declares::libMorphInit(&mSurface, maxWidth, maxHeight, false, false), 1);
        EXPECT_GE(maxWidth, kWidth);
        EXPECT_GE(maxHeight, kHeight);
        Declares::libMorphSetSize(0, 0, kWidth, kHeight, kWidth, kHeight, kWidth, kHeight, 0);

        // Two key frames of one colour each, with the same two dots.
        mSource = KeyFrame(0, Colour("red.png", QColor(255, 0, 0)));
        mTarget = KeyFrame(1, Colour("blue.png", QColor(0, 0, 255)));
        ASSERT_NE(mSource, 0);
        ASSERT_NE(mTarget, 0);
        // The type and the pair of key frames are set before libMorphGen, which takes no arguments
        // and works from what was set.
        Declares::libMorphSetType(0);
        Declares::libMorphSegment(mSource, mTarget);
        Declares::libMorphGen();
    }

    // Undoes SetUp in reverse: the morph, then the key frames, then the graphics, and the base
    // fixture last. A handle of 0 stands for a key frame that was not made and is skipped.
    void TearDown() override {
        if (mStarted) {
            // A test may leave the context released, as the one for libMorphInit does, so it is
            // made current again before the engine is shut down.
            mHost.MakeCurrent();
            Declares::libMorphEnd();
            if (mSource) Declares::libKeyFrameClear(mSource);
            if (mTarget) Declares::libKeyFrameClear(mTarget);
            Declares::libGraphQuit();
        }
        BindingSandbox::TearDown();
    }

    // Writes a PNG of one colour into the test's folder and returns its path. PNG loses nothing,
    // so the engine reads exactly the colour given. A failed save marks the test as failed but
    // does not stop it.
    core::FolderItem Colour(const std::string& name, QColor colour) {
        const QString path = QString::fromStdString(mDir.File(name));
        QImage image(kWidth, kHeight, QImage::Format_ARGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "PNG"));
        return core::FolderItem(path);
    }

    // Returns the engine's handle for the slot, or 0 when the source was not taken. If the source
    // was taken but the frame could not be created, the handle is still returned without any dots
    // set, so that TearDown can clear it.
    static int64_t KeyFrame(int32_t slot, const core::FolderItem& file) {
        const int64_t handle = Declares::libKeyFrameSetSource(slot, file);
        if (handle == 0 || !Declares::libKeyFrameCreateFrame(slot)) return handle;
        // The vector from Dots() is a temporary; it lives until the end of this whole expression,
        // so the pointer holds for the length of the call.
        EXPECT_TRUE(Declares::libKeyFrameSetPoints(slot, 2, Dots().data()));
        return handle;
    }

    // Both key frames get these same dots, so the morph moves nothing and changes only the colour.
    // That is why the halfway picture can be checked by one pixel or by its mean.
    static std::vector<Local::KEYPOINT> Dots() {
        std::vector<Local::KEYPOINT> dots(2);
        dots[0].x = 16;
        dots[0].y = 12;
        dots[1].x = 40;
        dots[1].y = 30;
        return dots;
    }

    // Builds a path in the test's folder and creates nothing there, so it also serves for files
    // that must be absent.
    core::FolderItem Place(const std::string& name) const {
        return core::FolderItem(QString::fromStdString(mDir.File(name)));
    }

    // Renders the frame at the position off screen and reads it back into `pic`.
    static void RenderAndShow(float position, Declares::EnginePicture& pic) {
        // An ASSERT that fails here leaves just this helper; the calling test goes on with the
        // picture as it was.
        ASSERT_TRUE(Declares::libMorphRenderFrame(position, position, position));
        // The view height is set before the frame is shown and matches the height drawn; a test
        // that shows a smaller view sets its own.
        Declares::libImageSetViewHeight(kHeight);
        Declares::libMorphRenderFrameShow(pic, 0, 0, kWidth, kHeight);
    }

    // ImageMagick's mean of a channel of picture `index` of the file, 0 to 1; -1 when unreadable.
    static double Mean(const core::FolderItem& file, const char* channel, int index = 0) {
        // For channel "r" and index 2 this asks for "%[fx:mean.r]" of "file[2]", the third picture
        // of an animation.
        const std::string format = std::string("%[fx:mean.") + channel + "]";
        const auto r = testsupport::RunCommand(
            {"identify", "-format", format, file.NativePath().toStdString() + "[" + std::to_string(index) + "]"});
        if (r.exitCode != 0) return -1;
        // identify writes the number in the C locale, whatever the test's own locale is.
        std::istringstream in(r.out);
        in.imbue(std::locale::classic());
        // -1 lies outside the range of a mean, so a file that cannot be read fails each
        // comparison, even one that expects 0.
        double value = -1;
        return (in >> value) ? value : -1;
    }

    // Gives up to four bytes, and none when the file cannot be opened; a check for a signature
    // then fails.
    static QByteArray Head(const core::FolderItem& file) {
        QFile f(file.NativePath());
        return f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
    }

    // A 5.1 sound at 48 kHz, half a second, made by ffmpeg.
    core::FolderItem SixChannelSound() const {
        // The first two channels carry tones of 440 and 660 Hz, the other four a constant 0.3. At
        // 48000 samples a second, half a second is 24000 samples per channel. If ffmpeg fails, a
        // null item is returned for the caller to test.
        const std::string path = mDir.File("six.wav");
        const auto made = testsupport::RunCommand(
            {"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
             "aevalsrc=exprs=0.5*sin(2*PI*440*t)|0.5*sin(2*PI*660*t)|0.3|0.3|0.3|0.3:s=48000:d=0.5:c=5.1", "-c:a",
             "pcm_s16le", path});
        return made.exitCode == 0 ? core::FolderItem(QString::fromStdString(path)) : core::FolderItem();
    }

    // The host must stay declared before the surface: members are built in this order and
    // destroyed in reverse, and the surface is built from the host.
    gl::OffscreenGLHost mHost;
    Declares::OffscreenPreviewSurface mSurface{mHost};
    // Tells TearDown whether the graphics were started and so have to be ended.
    bool mStarted = false;
    int64_t mSource = 0;
    int64_t mTarget = 0;
};

TEST_F(MorphEngineTest, InitMakesAContextCurrentForTheCallAndGivesItBack) {
    // SetUp left the context current, so it is released first; otherwise the call could not show
    // that it makes the context current itself.
    mSurface.DoneCurrent();
    ASSERT_FALSE(mHost.IsCurrent());
    int32_t maxWidth = 0, maxHeight = 0;
    EXPECT_EQ(Declares::libMorphInit(&mSurface, maxWidth, maxHeight, true, true), 1);
    EXPECT_GT(maxWidth, 0);
    EXPECT_GT(maxHeight, 0);
    EXPECT_FALSE(mHost.IsCurrent());
}

TEST_F(MorphEngineTest, MidPointsAreZeroUntilAFrameIsDrawnThenTheDots) {
    // Five entries go in and two come out: the wrapper sizes the vector to the number of dots.
    std::vector<Local::FLOATPOINT> points(5);
    Declares::libMorphGetMidPoint(points);
    ASSERT_EQ(points.size(), 2u);
    for (const auto& p : points) {
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
    }
    ASSERT_TRUE(Declares::libMorphRenderStart(false, kWidth, kHeight, 1));
    ASSERT_TRUE(Declares::libMorphRenderFrame(0.5f, 0.5f, 0.5f));
    // Read before the rendering ends. Both key frames have the same dots, so halfway between them
    // the points are those dots again.
    Declares::libMorphGetMidPoint(points);
    Declares::libMorphRenderEnd();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 16, 0.01);
    EXPECT_NEAR(points[0].y, 12, 0.01);
    EXPECT_NEAR(points[1].x, 40, 0.01);
    EXPECT_NEAR(points[1].y, 30, 0.01);
}

TEST_F(MorphEngineTest, HalfwayFrameIsHalfRedHalfBlueInEveryStillFormat) {
    ASSERT_TRUE(Declares::libMorphRenderStart(false, kWidth, kHeight, 1));
    Declares::EnginePicture pic(kWidth, kHeight);
    RenderAndShow(0.5f, pic);
    const QRgb middle = pic.Image().pixel(kWidth / 2, kHeight / 2);
    // Half of 255 is 127.5, hence 128 with a little room for rounding.
    EXPECT_NEAR(qRed(middle), 128, 2);
    EXPECT_NEAR(qGreen(middle), 0, 1);
    EXPECT_NEAR(qBlue(middle), 128, 2);

    Declares::libMorphSaveSetQuality(90);
    Declares::libMorphSaveBMPStart(QString(), false);
    struct Case {
        const char* name;
        QByteArray head;
        double tolerance;
    };
    // The extension picks the format, in capitals as well. The head is compared so that a file of
    // another format under the right name would fail, and JPEG gets a wider tolerance because it
    // is lossy.
    const Case cases[] = {
        {"halfway.png", QByteArray("\x89PNG", 4), 0.01},
        {"halfway.JPG", QByteArray("\xFF\xD8\xFF", 3), 0.03},
        {"halfway", QByteArray("BM", 2), 0.01},  // no extension: BMP
        {"halfway.tiff", QByteArray("II*", 3), 0.01},
    };
    for (const Case& c : cases) {
        const core::FolderItem file = Place(c.name);
        ASSERT_TRUE(Declares::libMorphSaveBMPFrame(file, 72)) << c.name;
        EXPECT_TRUE(Head(file).startsWith(c.head)) << c.name;
        EXPECT_NEAR(Mean(file, "r"), 0.5, c.tolerance) << c.name;
        EXPECT_NEAR(Mean(file, "g"), 0.0, c.tolerance) << c.name;
        EXPECT_NEAR(Mean(file, "b"), 0.5, c.tolerance) << c.name;
    }
    Declares::libMorphRenderEnd();
}

// The exporter reads a frame back so when it has no view to show it in: the still writer takes the
// frame just read, and the picture given is left as it was.
TEST_F(MorphEngineTest, AnEmptyRectangleReadsTheFrameBackAndDrawsNothing) {
    ASSERT_TRUE(Declares::libMorphRenderStart(false, kWidth, kHeight, 1));
    Declares::EnginePicture pic(kWidth, kHeight);
    // Green is in neither key frame, so any pixel drawn into the picture would show.
    pic.Image().fill(qRgb(0, 255, 0));
    Declares::libMorphSaveBMPStart(QString(), false);
    const struct {
        float position;
        const char* name;
        double red, blue;
    } cases[] = {{0.0f, "first.png", 1.0, 0.0}, {1.0f, "last.png", 0.0, 1.0}};
    // Both ends are saved in turn; if the second frame were not read back, last.png would still be
    // red.
    for (const auto& c : cases) {
        ASSERT_TRUE(Declares::libMorphRenderFrame(c.position, c.position, c.position));
        Declares::libMorphReadBackFrame(pic);
        const core::FolderItem file = Place(c.name);
        ASSERT_TRUE(Declares::libMorphSaveBMPFrame(file, 72)) << c.name;
        EXPECT_NEAR(Mean(file, "r"), c.red, 0.01) << c.name;
        EXPECT_NEAR(Mean(file, "b"), c.blue, 0.01) << c.name;
    }
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(pic.Image().pixel(x, y), qRgb(0, 255, 0)) << x << "," << y;
    Declares::libMorphRenderEnd();
}

// The movie writer reads each frame straight into its picture: the same pixels as drawing the frame over
// the whole picture cleared to transparent black, rendered flipped as the exporter renders or not, and
// nothing written into a picture of another size or while no rendering runs.
TEST_F(MorphEngineTest, AFrameReadStraightIntoAPictureIsTheFrameDrawnOverTransparentBlack) {
    // One round with the rendering started flipped and one without; each start is closed by its
    // own end inside the loop.
    for (const int32_t flip : {1, 0}) {
        ASSERT_TRUE(Declares::libMorphRenderStart(false, kWidth, kHeight, flip));
        for (const float position : {0.0f, 0.5f, 1.0f}) {
            Declares::EnginePicture drawn(kWidth, kHeight);
            drawn.Image().fill(Qt::transparent);
            RenderAndShow(position, drawn);
            Declares::EnginePicture read(kWidth, kHeight);
            // An odd fill that differs from transparent black, so a pixel the read leaves out
            // would make the two pictures differ.
            read.Image().fill(qRgba(1, 2, 3, 4));
            // Nothing is rendered between the drawing above and this read, so both take the same
            // frame.
            ASSERT_TRUE(Declares::libMorphRenderFrameRead(read)) << flip << " " << position;
            EXPECT_TRUE(read.Image() == drawn.Image()) << flip << " " << position;
            EXPECT_EQ(qAlpha(read.Image().pixel(kWidth / 2, kHeight / 2)), 255) << flip << " " << position;
        }
        // The top rows of the first frame: red at the start, whichever way the rendering was started.
        ASSERT_TRUE(Declares::libMorphRenderFrame(0, 0, 0));
        Declares::EnginePicture top(kWidth, kHeight);
        ASSERT_TRUE(Declares::libMorphRenderFrameRead(top));
        EXPECT_GT(qRed(top.Image().pixel(kWidth / 2, 1)), 230) << flip;

        // One pixel too wide, 65 instead of 64: the read must return false and leave the green
        // fill.
        Declares::EnginePicture other(kWidth + 1, kHeight);
        other.Image().fill(qRgb(0, 255, 0));
        EXPECT_FALSE(Declares::libMorphRenderFrameRead(other)) << flip;
        EXPECT_EQ(other.Image().pixel(0, 0), qRgb(0, 255, 0)) << flip;
        Declares::libMorphRenderEnd();
    }
    // The last rendering has ended by now, so the right size alone is not enough for a read.
    Declares::EnginePicture idle(kWidth, kHeight);
    idle.Image().fill(qRgb(0, 255, 0));
    EXPECT_FALSE(Declares::libMorphRenderFrameRead(idle));
    EXPECT_EQ(idle.Image().pixel(kWidth / 2, kHeight / 2), qRgb(0, 255, 0));
}

// An export with a frame view shows each frame small before the movie writer reads it: the read takes
// the frame the view was shown, and after a later frame, or with the rendering started anew, the
// frame rendered last, never the one shown before it.
TEST_F(MorphEngineTest, AFrameReadAfterItWasShownIsTheFrameRenderedLast) {
    ASSERT_TRUE(Declares::libMorphRenderStart(false, kWidth, kHeight, 1));
    // Gives the reference picture for a position, rendered and read without a view in between. The
    // lambda returns a value, so it uses EXPECT: a failing ASSERT needs a function returning void.
    // The copy keeps the pixels independent of the local picture.
    auto readAlone = [](float position) {
        Declares::EnginePicture pic(kWidth, kHeight);
        EXPECT_TRUE(Declares::libMorphRenderFrame(position, position, position));
        EXPECT_TRUE(Declares::libMorphRenderFrameRead(pic));
        return pic.Image().copy();
    };
    const QImage first = readAlone(0), last = readAlone(1);
    // If the two references were alike, the comparisons below would prove nothing.
    ASSERT_NE(first, last);
    // A quarter of the size each way, 16 by 12, so the frame as shown cannot pass for the full
    // frame the read must deliver.
    Declares::EnginePicture view(kWidth / 4, kHeight / 4);
    Declares::libImageSetViewHeight(kHeight / 4);
    // Without a second rendering the read must give the red frame that was shown; with one it must
    // give the blue frame, though the view still holds the red.
    for (const bool renderAgain : {false, true}) {
        ASSERT_TRUE(Declares::libMorphRenderFrame(0, 0, 0));
        Declares::libMorphRenderFrameShow(view, 0, 0, kWidth / 4, kHeight / 4);
        if (renderAgain) {
            ASSERT_TRUE(Declares::libMorphRenderFrame(1, 1, 1));
        }
        Declares::EnginePicture read(kWidth, kHeight);
        ASSERT_TRUE(Declares::libMorphRenderFrameRead(read));
        EXPECT_TRUE(read.Image() == (renderAgain ? last : first)) << renderAgain;
    }
    // Shown, then the rendering ended and started anew with nothing drawn yet: not the frame shown.
    ASSERT_TRUE(Declares::libMorphRenderFrame(0, 0, 0));
    Declares::libMorphRenderFrameShow(view, 0, 0, kWidth / 4, kHeight / 4);
    Declares::libMorphRenderEnd();
    ASSERT_TRUE(Declares::libMorphRenderStart(false, kWidth, kHeight, 0));
    Declares::EnginePicture unflipped(kWidth, kHeight);
    // The read succeeds although no frame was rendered since the new start, so the pixels are
    // compared and not the result alone.
    ASSERT_TRUE(Declares::libMorphRenderFrameRead(unflipped));
    EXPECT_FALSE(unflipped.Image() == first);
    Declares::libMorphRenderEnd();
}

TEST_F(MorphEngineTest, AnimatedGifOfTheMorphPlaysFromRedToBlue) {
    const core::FolderItem gif = Place("Morph ä.gif");
    Declares::libMorphSaveGIFSetTrans(false, 0);
    ASSERT_TRUE(Declares::libMorphRenderStart(false, kWidth, kHeight, 1));
    // The 10 is a rate in frames a second, which gives the delay of 0.10 s checked below; the true
    // before it makes the animation loop forever.
    ASSERT_TRUE(Declares::libMorphSaveGIFStart(gif, QStringLiteral("made here"), 3, true, 10));
    Declares::EnginePicture pic(kWidth, kHeight);
    for (int i = 0; i < 3; ++i) {
        // The conversion to float comes before the division: the positions are 0, 0.5 and 1, where
        // whole numbers would give 0, 0 and 1.
        RenderAndShow(float(i) / 2, pic);
        ASSERT_TRUE(Declares::libMorphSaveGIFFrame(0));
    }
    // The morph's GIF is closed by the same call as one packed from picture files.
    EXPECT_TRUE(Declares::libImagePackGIFEnd());
    Declares::libMorphRenderEnd();

    const auto info = testsupport::RunCommand({"gifsicle", "--info", gif.NativePath().toStdString()});
    ASSERT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("3 images"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("logical screen 64x48"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("loop forever"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("delay 0.10s"), std::string::npos) << info.out;
    // The three pictures are checked by index: 0 is red, 1 is half and half, 2 is blue.
    EXPECT_NEAR(Mean(gif, "r", 0), 1.0, 0.02);
    EXPECT_NEAR(Mean(gif, "b", 0), 0.0, 0.02);
    EXPECT_NEAR(Mean(gif, "r", 1), 0.5, 0.03);
    EXPECT_NEAR(Mean(gif, "b", 2), 1.0, 0.02);
    EXPECT_NEAR(Mean(gif, "r", 2), 0.0, 0.02);
}

TEST_F(MorphEngineTest, AnimatedGifOfPictureFilesHoldsEachForItsFrameTimes) {
    const core::FolderItem gif = Place("pack.gif");
    Declares::libMorphSaveGIFSetTrans(false, 0);
    // At 5 frames a second one frame lasts 0.20 s. The number given with a picture adds that many
    // frame times: 0 holds it for 0.20 s, 1 for 0.40 s.
    ASSERT_TRUE(Declares::libImagePackGIFStart(gif, 32, 24, 2, false, 5, QString()));
    EXPECT_TRUE(Declares::libImagePackGIFFrame(Colour("green.png", QColor(0, 255, 0)), 0));
    // A file that cannot be read returns false and adds no picture, but the animation stays open
    // for the next one.
    EXPECT_FALSE(Declares::libImagePackGIFFrame(Place("missing.png"), 0));
    EXPECT_TRUE(Declares::libImagePackGIFFrame(Colour("white.png", QColor(255, 255, 255)), 1));
    EXPECT_TRUE(Declares::libImagePackGIFEnd());
    const auto info = testsupport::RunCommand({"gifsicle", "--info", gif.NativePath().toStdString()});
    ASSERT_EQ(info.exitCode, 0);
    EXPECT_NE(info.out.find("2 images"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("logical screen 32x24"), std::string::npos) << info.out;
    EXPECT_EQ(info.out.find("loop"), std::string::npos) << info.out;  // plays once
    EXPECT_NE(info.out.find("delay 0.20s"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("delay 0.40s"), std::string::npos) << info.out;
}

TEST_F(MorphEngineTest, GifEndWithoutAnAnimationReportsFailure) { EXPECT_FALSE(Declares::libImagePackGIFEnd()); }

TEST_F(MorphEngineTest, SwfOfTheMorphCarriesItsFramesAndASixChannelSoundAsStereo) {
    const core::FolderItem sound = SixChannelSound();
    // Stops here if ffmpeg gave no file, so that a failed tool is not taken for a failed export.
    ASSERT_FALSE(sound.IsNull()) << "ffmpeg could not make the sound";
    const core::FolderItem swf = Place("Morph ä.swf");
    Declares::libMorphSaveSetQuality(80);
    ASSERT_TRUE(Declares::libMorphRenderStart(false, kWidth, kHeight, 1));
    ASSERT_TRUE(Declares::libMorphSaveSWFStart(3, false, false, QString()));
    // Three frames at 12 a second last 0.25 s, the length given here, while the sound file lasts
    // 0.5 s.
    ASSERT_TRUE(Declares::libMorphSaveSWFAddSound(sound, 0.25f, 0, 1));
    Declares::EnginePicture pic(kWidth, kHeight);
    for (int i = 0; i < 3; ++i) {
        RenderAndShow(float(i) / 2, pic);
        ASSERT_TRUE(Declares::libMorphSaveSWFFrame(i));
    }
    // The frame rate is handed over here at the end, and the final false means that the file is to
    // be written, not discarded.
    ASSERT_TRUE(Declares::libImagePackSWFEnd(3, swf, 12, false));
    Declares::libMorphRenderEnd();

    const auto movie = testsupport::ReadSwf(swf.NativePath().toStdString());
    ASSERT_TRUE(movie.has_value());
    EXPECT_EQ(movie->frameCount, 3);
    // SWF measures in twips, 20 to a pixel: 64 pixels are 1280 and 48 are 960.
    EXPECT_EQ(movie->xMax - movie->xMin, kWidth * 20);
    EXPECT_EQ(movie->yMax - movie->yMin, kHeight * 20);
    EXPECT_DOUBLE_EQ(movie->frameRate, 12.0);
    // One picture for every frame, in frames 0, 1 and 2.
    EXPECT_EQ(movie->FramesWith(testsupport::kTagDefineBitsJPEG2), (std::vector<int>{0, 1, 2}));
    // Not looping: a stop on the last frame.
    EXPECT_EQ(movie->FramesWith(testsupport::kTagDoAction), (std::vector<int>{2}));
    const auto sounds = movie->FramesWith(testsupport::kTagDefineSound);
    ASSERT_EQ(sounds, (std::vector<int>{0}));
    for (const auto& tag : movie->tags) {
        if (tag.code != testsupport::kTagDefineSound) continue;
        const auto info = testsupport::ReadDefineSound(tag);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->rateHz, 44100);
        EXPECT_EQ(info->channels, 2);
        // 0.25 * 44100 is 11025 samples; the whole sound would be about twice as many.
        EXPECT_NEAR(double(info->sampleCount), 0.25 * 44100, 2);  // cut to the movie's quarter second
    }
}

TEST_F(MorphEngineTest, SwfOfPictureFilesWithALinkButton) {
    const core::FolderItem swf = Place("pack.swf");
    ASSERT_TRUE(Declares::libImagePackSWFStart(2, 32, 24, true, true, QStringLiteral("https://example.org/")));
    // A picture that cannot be read leaves its frame without an image but does not end the movie:
    // the count below is still 2, and the one image sits in frame 1.
    EXPECT_FALSE(Declares::libImagePackSWFFrame(0, Place("missing.png")));
    EXPECT_TRUE(Declares::libImagePackSWFFrame(1, Colour("green.png", QColor(0, 255, 0))));
    ASSERT_TRUE(Declares::libImagePackSWFEnd(2, swf, 24, false));
    const auto movie = testsupport::ReadSwf(swf.NativePath().toStdString());
    ASSERT_TRUE(movie.has_value());
    EXPECT_EQ(movie->frameCount, 2);
    EXPECT_EQ(movie->xMax - movie->xMin, 32 * 20);
    EXPECT_EQ(movie->FramesWith(testsupport::kTagDefineBitsJPEG2), (std::vector<int>{1}));
    // The link button lies over the stage from the first frame on.
    EXPECT_EQ(movie->FramesWith(testsupport::kTagDefineButton2), (std::vector<int>{0}));
    EXPECT_TRUE(movie->FramesWith(testsupport::kTagDoAction).empty());  // looping: no stop
}

// A link address of another scheme is refused, and the start says why in words the user reads.
TEST_F(MorphEngineTest, SwfStartWithARefusedLinkSaysWhy) {
    // The folder holds the texts for the user and is set before the refused start. An empty item
    // is put back at the end, so that the setting does not reach later tests.
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    // A text left over from before, so that the calls must be seen to replace it: the refusal
    // writes its reason, and the start that succeeds empties it.
    QString refusal = QStringLiteral("stale");
    // The address begins with a space, which the message below no longer has.
    EXPECT_FALSE(Declares::libImagePackSWFStart(2, 32, 24, true, true, QStringLiteral(" javascript:alert(1)"), &refusal));
    EXPECT_EQ(refusal, QStringLiteral("The movie was not made: its link address \"javascript:alert(1)\" cannot be opened "
                                      "from a movie. Use a web address (http, https) or a mail address (mailto)."));
    // An address without a scheme is accepted. The movie it starts has to be ended, which is done
    // by discarding it.
    EXPECT_TRUE(Declares::libImagePackSWFStart(2, 32, 24, true, true, QStringLiteral("www.example.org"), &refusal));
    EXPECT_TRUE(refusal.isEmpty());
    EXPECT_TRUE(Declares::libImagePackSWFEnd(2, Place("discarded.swf"), 24, true));
    Local::ResourcesFolder(core::FolderItem());
}

TEST_F(MorphEngineTest, SwfEndReportsAFileThatCannotBeWrittenAndDiscardWritesNone) {
    // The folder does not exist, so the file cannot be created. Start and frame still succeed, as
    // the path is first given at the end.
    const core::FolderItem nowhere = Place("no such folder/movie.swf");
    ASSERT_TRUE(Declares::libImagePackSWFStart(1, 16, 16, true, false, QString()));
    EXPECT_TRUE(Declares::libImagePackSWFFrame(0, Colour("green.png", QColor(0, 255, 0))));
    EXPECT_FALSE(Declares::libImagePackSWFEnd(1, nowhere, 12, false));

    const core::FolderItem dropped = Place("dropped.swf");
    ASSERT_TRUE(Declares::libImagePackSWFStart(1, 16, 16, true, false, QString()));
    // Discarding counts as success, although no file is written.
    EXPECT_TRUE(Declares::libImagePackSWFEnd(1, dropped, 12, true));
    EXPECT_FALSE(std::filesystem::exists(dropped.NativePath().toStdString()));
    // The writer is free for the next movie.
    ASSERT_TRUE(Declares::libImagePackSWFStart(1, 16, 16, true, false, QString()));
    // No frame was added since the last start, and the movie is written all the same.
    EXPECT_TRUE(Declares::libImagePackSWFEnd(1, dropped, 12, false));
    EXPECT_TRUE(std::filesystem::exists(dropped.NativePath().toStdString()));
}

TEST_F(MorphEngineTest, PreviewDrawsIntoTheSurfacesFramebufferAgainAfterARender) {
    // The test does not bind this framebuffer again after the rendering, so the preview has to
    // find its own way back to it.
    gl::OffscreenGLHost::Framebuffer preview(mHost, kWidth, kHeight);
    ASSERT_TRUE(preview.IsReady()) << preview.Error();
    Declares::libMorphSetSize(0, 0, kWidth, kHeight, kWidth, kHeight, kWidth, kHeight, 0);
    ASSERT_TRUE(Declares::libMorphRenderStart(false, kWidth, kHeight, 1));
    Declares::EnginePicture pic(kWidth, kHeight);
    // The rendering ends on blue and the preview shows position 0, which is red, so pixels left
    // over from the rendering could not pass.
    RenderAndShow(1.0f, pic);
    Declares::libMorphRenderEnd();
    ASSERT_TRUE(Declares::libMorphPreviewPercent(0.0f, 0.0f, 0.0f, false, false, false, true));
    const std::vector<uint32_t> pixels = preview.ReadPixels();
    ASSERT_EQ(pixels.size(), size_t(kWidth * kHeight));
    // Row 24, column 32: index 24 * 64 + 32 = 1568. Red lies in bits 16 to 23 and blue in the
    // lowest byte.
    const uint32_t middle = pixels[size_t(kHeight / 2 * kWidth + kWidth / 2)];
    EXPECT_NEAR(int((middle >> 16) & 0xFF), 255, 1);  // the source: red
    EXPECT_NEAR(int(middle & 0xFF), 0, 1);
}

}  // namespace
