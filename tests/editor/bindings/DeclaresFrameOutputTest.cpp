// The frame-output wrappers against the recording stand-in: the still format chosen by extension,
// the writers' argument orders and dropped values, the ends' answers reported, and sound files
// decoded here into the 44.1 kHz block the SWF writer takes.
#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/ProfilePlaces.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/bindings/BindingSandbox.h"
#include "tests/support/ExternalTools.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each test here calls a wrapper and then reads the recorded call back by name, integers, texts,
// floats and bytes. The Last functions describe the most recent call, so the checks must come
// before the next wrapper is called.
class FrameOutputTest : public bindingtest::BindingSandbox {
protected:
    void SetUp() override {
        BindingSandbox::SetUp();
        InstallRecording();
    }
    void TearDown() override {
        SetEndAnswer(1);
        BindingSandbox::TearDown();
    }

    // The setter is looked up by name in the bound library, so InstallRecording must have run
    // before this is called.
    static void SetEndAnswer(int32_t answer) { Declares::Bind<void(int32_t)>("RecMorphSetEndAnswer")(answer); }

    // This only forms a path inside the sandbox folder. Nothing is created there, so a test that
    // needs a real file must write it itself.
    core::FolderItem Place(const std::string& name) const {
        return core::FolderItem(QString::fromStdString(mDir.File(name)));
    }

    // A sound file made by ffmpeg from a lavfi source; a null reference when it could not be made.
    core::FolderItem MakeSound(const std::string& name, const std::string& source) const {
        const std::string path = mDir.File(name);
        // With -nostdin and -y ffmpeg neither reads the console nor asks before overwriting, so
        // the test cannot hang on a prompt.
        const auto made = testsupport::RunCommand(
            {"ffmpeg", "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", source, "-c:a", "pcm_s16le", path});
        return made.exitCode == 0 ? core::FolderItem(QString::fromStdString(path)) : core::FolderItem();
    }

    // Joins byte pairs, low byte first, into signed 16-bit samples. Halving the size drops an odd
    // last byte. The bytes 0x00, 0x80 give 0x8000, which becomes -32768.
    static std::vector<int16_t> Samples(const std::vector<uint8_t>& bytes) {
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = int16_t(uint16_t(bytes[2 * i]) | uint16_t(bytes[2 * i + 1]) << 8);
        return samples;
    }
};

TEST_F(FrameOutputTest, StillFormatFollowsTheExtensionWithoutRegardToCase) {
    struct Case {
        const char* name;
        int32_t code;
    };
    // Code 0 stands both for the bitmap endings and for an ending that is missing, empty or
    // unknown. Only the part after the last dot counts: "a.b.jpg" gives 1, while "frame.png.txt"
    // gives 0 although it contains ".png".
    const Case cases[] = {
        {"frame.bmp", 0},  {"frame.DIB", 0},   {"frame.JPG", 1},    {"frame.jpeg", 1}, {"frame.Jpe", 1},
        {"frame.tif", 2},  {"frame.TIFF", 2},  {"frame.png", 3},    {"frame.tga", 4},  {"frame.GIF", 5},
        {"frame", 0},      {"frame.webp", 0},  {"frame.png.txt", 0}, {"a.b.jpg", 1},   {"frame.", 0},
    };
    for (const Case& c : cases) {
        const core::FolderItem file = Place(c.name);
        EXPECT_TRUE(Declares::libMorphSaveBMPFrame(file, 300));
        EXPECT_EQ(LastName(), "MorphSaveBMPFrame");
        EXPECT_EQ(LastInt(0), c.code) << c.name;
        EXPECT_EQ(LastInt(1), 300);
        // The expected text comes from LinkName itself, so this proves that the link form is
        // passed on, not what that form looks like.
        EXPECT_EQ(LastText(0), Declares::LinkName(file).toStdString());
    }
}

TEST_F(FrameOutputTest, StillWithoutFileRaisesAndCallsNothing) {
    // An unchanged count after the throw shows that the null file is refused before the engine is
    // reached.
    const int32_t before = Calls();
    EXPECT_THROW(Declares::libMorphSaveBMPFrame(core::FolderItem(), 0), std::invalid_argument);
    EXPECT_EQ(Calls(), before);
}

TEST_F(FrameOutputTest, WritersPassTheirValuesInTheEnginesOrder) {
    // One row holds a call, the name it must be recorded under and the values expected, with flags
    // as 0 or 1. Only listed values are compared, so an empty list checks nothing: the last row
    // leaves its path out.
    struct Case {
        const char* name;
        std::function<bool()> call;
        std::vector<int64_t> ints;
        std::vector<std::string> texts;
    };
    // The space and the umlaut make the URL form differ from the plain path, so a wrapper passing
    // the wrong one of the two is caught.
    const core::FolderItem gif = Place("Film ä.gif");
    const core::FolderItem picture = Place("Bild 1.png");
    const core::FolderItem swf = Place("Film ä.swf");
    const std::string gifUrl = Declares::LinkName(gif).toStdString();
    const std::string pictureUrl = Declares::LinkName(picture).toStdString();
    // Wraps a call without an answer so that it fits the table's bool signature; its true says
    // nothing about the engine. The inner lambda must copy the call, since the parameter is a
    // reference that would dangle once this one returns.
    auto none = [](const std::function<void()>& call) {
        return [call] {
            call();
            return true;
        };
    };
    const Case cases[] = {
        {"MorphSaveSetQuality", none([] { Declares::libMorphSaveSetQuality(150); }), {150}, {}},
        // Only the depth switch crosses; the path stays in the editor.
        {"MorphSaveBMPStart", none([] { Declares::libMorphSaveBMPStart(QStringLiteral("/x/y.png"), true); }), {1}, {}},
        {"MorphSaveBMPStart", none([] { Declares::libMorphSaveBMPStart(QString(), false); }), {0}, {}},
        {"MorphSaveBMPQueueStart", [] { return Declares::libMorphSaveBMPQueueStart(); }, {}, {}},
        {"MorphSaveBMPQueueEnd", [] { return Declares::libMorphSaveBMPQueueEnd(false); }, {0}, {}},
        // An abandoned queue answers false.
        {"MorphSaveBMPQueueEnd", [] { return !Declares::libMorphSaveBMPQueueEnd(true); }, {1}, {}},
        {"MorphSaveGIFSetTrans", none([] { Declares::libMorphSaveGIFSetTrans(true, 254); }), {1, 254}, {}},
        // The comment is not passed.
        {"MorphSaveGIFStart",
         [&] { return Declares::libMorphSaveGIFStart(gif, QStringLiteral("comment"), 40, false, 12); },
         {40, 0, 12},
         {gifUrl}},
        {"MorphSaveGIFFrame", [] { return Declares::libMorphSaveGIFFrame(2); }, {2}, {}},
        {"ImagePackGIFStart",
         [&] { return Declares::libImagePackGIFStart(gif, 320, 240, 9, true, 25, QStringLiteral("comment")); },
         {320, 240, 9, 1, 25},
         {gifUrl}},
        {"ImagePackGIFFrame", [&] { return Declares::libImagePackGIFFrame(picture, 3); }, {3}, {pictureUrl}},
        {"MorphSaveSWFStart",
         [] { return Declares::libMorphSaveSWFStart(120, false, true, QStringLiteral("https://example.org/ü")); },
         {120, 0, 1},
         {"https://example.org/ü"}},
        {"ImagePackSWFStart",
         [] { return Declares::libImagePackSWFStart(8, 400, 300, true, false, QString()); },
         {8, 400, 300, 1, 0},
         {""}},
        {"MorphSaveSWFFrame", [] { return Declares::libMorphSaveSWFFrame(119); }, {119}, {}},
        // The end takes the native path, not a URL.
        {"ImagePackSWFEnd",
         [&] { return Declares::libImagePackSWFEnd(120, swf, 24, false); },
         {120, 24, 0},
         {swf.NativePath().toStdString()}},
        {"ImagePackSWFEnd", [&] { return Declares::libImagePackSWFEnd(5, swf, 12, true); }, {5, 12, 1}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.call()) << c.name;
        EXPECT_EQ(LastName(), c.name);
        // Integers and texts are numbered separately, each from 0. For MorphSaveGIFStart the
        // integers 40, 0, 12 are 0 to 2 and the URL is text 0, wherever it stands among the
        // arguments.
        for (size_t i = 0; i < c.ints.size(); ++i) EXPECT_EQ(LastInt(int32_t(i)), c.ints[i]) << c.name << " " << i;
        for (size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(LastText(int32_t(i)), c.texts[i]) << c.name;
    }
}

TEST_F(FrameOutputTest, PictureFramesOfAnSwfTakeTheSettingsJpegQuality) {
    const core::FolderItem picture = Place("Bild 1.png");
    // The profile is a shared global, so it is emptied first to make sure the default is what gets
    // measured.
    Local::PROF.reset();
    EXPECT_TRUE(Declares::libImagePackSWFFrame(3, picture));
    EXPECT_EQ(LastName(), "ImagePackSWFFrame");
    EXPECT_EQ(LastInt(0), 3);
    EXPECT_EQ(LastText(0), Declares::LinkName(picture).toStdString());
    EXPECT_FLOAT_EQ(LastFloat(0), 75.0f);  // no settings: their default

    ProfilePlaces places;
    // All three places lie in the sandbox folder, which keeps the profile away from the real
    // settings of whoever runs the test.
    places.Application = core::FolderItem(QString::fromStdString(mDir.File("app")));
    places.ApplicationData = core::FolderItem(QString::fromStdString(mDir.File("data")));
    places.Documents = core::FolderItem(QString::fromStdString(mDir.File("docs")));
    Local::PROF = std::make_shared<clsProfile>(places);
    Local::PROF->JPEGQuality(40);
    EXPECT_TRUE(Declares::libImagePackSWFFrame(0, picture));
    // The global is dropped before the folder its places name goes away. The quality is already
    // recorded, so the check below does not need the profile.
    Local::PROF.reset();
    // The engine takes the quality on the settings' scale, as MorphSaveSetQuality does.
    EXPECT_FLOAT_EQ(LastFloat(0), 40.0f);
}

TEST_F(FrameOutputTest, WriterEndsReportAFileThatCouldNotBeFinished) {
    const core::FolderItem swf = Place("movie.swf");
    for (const int32_t answer : {0, 1, 0x100}) {
        SetEndAnswer(answer);
        // Only the low byte of the answer counts. 0x100 is nonzero as a 32-bit integer but its low
        // byte is 0, so it must be reported as false.
        const bool expected = (answer & 0xFF) != 0;
        EXPECT_EQ(Declares::libImagePackGIFEnd(), expected) << answer;
        EXPECT_EQ(LastName(), "ImagePackGIFEnd");
        EXPECT_EQ(Declares::libImagePackSWFEnd(4, swf, 12, false), expected) << answer;
        EXPECT_EQ(LastName(), "ImagePackSWFEnd");
    }
}

TEST_F(FrameOutputTest, SoundReachesTheMovieAt44100HzInAtMostTwoChannels) {
    struct Case {
        const char* file;
        std::string source;
        int32_t channels;
    };
    // The sources lie above and below 44.1 kHz, so both directions of resampling are covered. Mono
    // stays mono, and six channels come down to two.
    const Case cases[] = {
        {"mono48.wav", "sine=frequency=440:sample_rate=48000:duration=0.5", 1},
        // 5.1: a tone in front left, silence in front right, the other four channels loud.
        {"six48.wav", "aevalsrc=exprs=0.5*sin(2*PI*440*t)|0|0.5|0.5|0.5|0.5:s=48000:d=0.5:c=5.1", 2},
        {"stereo22.wav", "aevalsrc=exprs=0|0.5*sin(2*PI*440*t):s=22050:d=0.5:c=stereo", 2},
    };
    for (const Case& c : cases) {
        const core::FolderItem sound = MakeSound(c.file, c.source);
        // Without the file the wrapper would fail for a reason that has nothing to do with
        // decoding, so the test stops here and names the cause.
        ASSERT_FALSE(sound.IsNull()) << "ffmpeg could not make " << c.file;
        ASSERT_TRUE(Declares::libMorphSaveSWFAddSound(sound, 12.5f, 0x0A05, 1 | 4 | 8)) << c.file;
        EXPECT_EQ(LastName(), "MorphSaveSWFAddSound");
        const std::vector<uint8_t> bytes = LastBytes();
        EXPECT_EQ(LastInt(0), int64_t(bytes.size())) << c.file;
        EXPECT_EQ(LastInt(1), 44100) << c.file;
        EXPECT_EQ(LastInt(2), c.channels) << c.file;
        EXPECT_EQ(LastInt(3), 0x0A05);
        // The flags 1, 4 and 8 arrive combined in one integer: 1 + 4 + 8 = 13.
        EXPECT_EQ(LastInt(4), 13);
        EXPECT_FLOAT_EQ(LastFloat(0), 12.5f);
        // Half a second at 44.1 kHz, 2 bytes a sample per channel (the resampler may add or drop a few).
        const int64_t frames = int64_t(bytes.size()) / (2 * c.channels);
        // A stereo frame takes 4 bytes, so 22050 frames are 88200 bytes; mono needs half of that.
        // The tolerance of 64 frames is about 1.5 ms.
        EXPECT_NEAR(double(frames), 22050.0, 64.0) << c.file;
        // The block must end on a whole frame, with no channel left without its sample.
        EXPECT_EQ(bytes.size() % size_t(2 * c.channels), 0u);
        if (c.channels == 2) {
            // Frame i: channel 0 at 4i, channel 1 at 4i + 2; one of them is silent.
            const std::vector<int16_t> samples = Samples(bytes);
            // The peaks are 32 bits wide because the absolute value of -32768 does not fit into
            // 16.
            int32_t peak0 = 0, peak1 = 0;
            for (size_t i = 0; i + 1 < samples.size(); i += 2) {
                peak0 = std::max(peak0, std::abs(int32_t(samples[i])));
                peak1 = std::max(peak1, std::abs(int32_t(samples[i + 1])));
            }
            // The tone is left in one file and right in the other, so swapped channels would show.
            const bool toneLeft = std::string(c.file) == "six48.wav";
            EXPECT_GT(toneLeft ? peak0 : peak1, 10000) << c.file;
            // A tone at half scale peaks near 16384, well above 10000. The other front channel may
            // hold only slight conversion noise: had the loud 5.1 channels been mixed in, it would
            // rise far beyond 64.
            EXPECT_LT(toneLeft ? peak1 : peak0, 64) << c.file;
        }
    }
}

TEST_F(FrameOutputTest, UnreadableSoundAnswersFalseAndCallsNothing) {
    const core::FolderItem text = Place("note.wav");
    QFile f(text.NativePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text starts with the RIFF mark of a WAV file, so looking at the first four bytes or at
    // the extension is not enough to accept it.
    f.write("RIFF but not really a sound file at all");
    f.close();
    // This one is a valid picture, so it fails for having no sound rather than for being damaged.
    const core::FolderItem noSound = Place("picture.png");
    QImage(8, 8, QImage::Format_RGB32).save(noSound.NativePath(), "PNG");
    const int32_t before = Calls();
    // A missing file and a null reference must give the same plain false, without an exception,
    // unlike the still writer, which throws for a null file.
    for (const core::FolderItem& file : {text, noSound, Place("missing.wav"), core::FolderItem()})
        EXPECT_FALSE(Declares::libMorphSaveSWFAddSound(file, 5, 0, 1)) << file.NativePath().toStdString();
    EXPECT_EQ(Calls(), before);
}

}  // namespace
