// The overlay content shipped in the application folder's Stuff/: every kind's folder holds its
// pictures and sounds after the build, each read by an independent tool (identify, ffprobe), and the
// engine's layer slots load a picture of every kind; a sound is decoded and taken into an SWF movie.
#include "engine/morph/MorphView.h"
#include "platform/media/SoundDecoder.h"
#include "tests/support/ExternalTools.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/TempDir.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Stuff lies beside the resources folder. BV_RESOURCES_DIR must not end in a slash, because
// parent_path would then only drop the slash and Stuff would be looked for inside that folder.
const fs::path kStuff = fs::path(BV_RESOURCES_DIR).parent_path() / "Stuff";

// Returns the files sorted, since a directory is listed in no fixed order and the slot test takes
// the first one. The extension is compared exactly, case included.
std::vector<fs::path> FilesIn(const char* kind, const char* extension) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception, and the callers' checks on the count report it.
    for (const auto& entry : fs::directory_iterator(kStuff / kind, error))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

struct PictureKind {
    const char* folder;
    int32_t slot;  // the movie's layer slot of the kind (slot % 6 is the kind)
};
// Adding 6 to a slot here gives the sequence's slot of the same kind, for example 1 and 7 for
// masks.
const PictureKind kPictureKinds[] = {{"Background", 0}, {"Mask", 1}, {"Foreground", 2}, {"Transition", 3}, {"Light", 4}};

TEST(StuffContent, EveryPictureFolderHoldsPicturesThatIdentifyReads) {
    for (const PictureKind& kind : kPictureKinds) {
        const std::vector<fs::path> pictures = FilesIn(kind.folder, ".png");
        EXPECT_GE(pictures.size(), 3u) << kind.folder;
        for (const fs::path& p : pictures) {
            // The size is empty when the tool could not read the picture, so it has to be checked
            // before it is used.
            auto size = testsupport::IdentifySize(p.string());
            ASSERT_TRUE(size) << p;
            EXPECT_GE(size->width, 256) << p;
            EXPECT_GE(size->height, 256) << p;
        }
    }
}

TEST(StuffContent, TheSoundFolderHoldsShortSoundsThatFfprobeReads) {
    const std::vector<fs::path> sounds = FilesIn("Sound", ".wav");
    EXPECT_GE(sounds.size(), 2u);
    for (const fs::path& s : sounds) {
        // Asks for bare key=value lines without section marks, so that each value can be found by
        // searching for its key.
        auto r = testsupport::RunCommand({"ffprobe", "-v", "error", "-show_entries",
                                          "stream=codec_type,codec_name,sample_rate:format=duration", "-of",
                                          "default=noprint_wrappers=1", s.string()});
        ASSERT_EQ(r.exitCode, 0) << s << ": " << r.err;
        EXPECT_NE(r.out.find("codec_type=audio"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("codec_name=pcm_s16le"), std::string::npos) << r.out;
        const size_t at = r.out.find("duration=");
        ASSERT_NE(at, std::string::npos) << r.out;
        // The 9 skips the length of "duration=". The conversion stops at the end of the line, so
        // "duration=1.25" gives 1.25 whatever follows.
        const double seconds = std::stod(r.out.substr(at + 9));
        EXPECT_GT(seconds, 0.5) << s;
        EXPECT_LT(seconds, 5.0) << s;
    }
}

class StuffInLayerSlots : public ::testing::Test {
protected:
    void SetUp() override {
        // Engine start-up comes after this check, so a host without a working context ends the
        // test with its own message.
        ASSERT_TRUE(host.IsReady()) << host.Error();
        ASSERT_EQ(MorphInit(0, nullptr, nullptr), 1);
    }
    void TearDown() override { MorphEnd(); }

    // As a member, the host is destroyed only after TearDown, so the GL context still exists while
    // MorphEnd runs.
    gl::OffscreenGLHost host;
};

TEST_F(StuffInLayerSlots, ASlotOfEveryKindLoadsTheShippedPicture) {
    for (const PictureKind& kind : kPictureKinds) {
        const std::vector<fs::path> pictures = FilesIn(kind.folder, ".png");
        // Must stop the test here, because front() on an empty list is undefined.
        ASSERT_FALSE(pictures.empty()) << kind.folder;
        const std::string url = "file://" + pictures.front().string();
        std::string escaped;
        // Only spaces are escaped, so "/My App/Stuff" becomes "/My%20App/Stuff"; other special
        // characters in the install path are passed on as they are.
        for (char c : url) escaped += c == ' ' ? std::string("%20") : std::string(1, c);
        MorphStuff(kind.slot, escaped.c_str());
        const LayerSlots::StuffSlot& slot = MV->mOverlays.mStuff[kind.slot];
        ASSERT_TRUE(slot.mImage) << pictures.front();
        EXPECT_GT(slot.mWidth, 0);
        EXPECT_GT(slot.mHeight, 0);
        // The sequence's slot of the same kind takes it too.
        MorphStuff(kind.slot + 6, escaped.c_str());
        EXPECT_TRUE(MV->mOverlays.mStuff[kind.slot + 6].mImage) << pictures.front();
    }
}

// Each sound is decoded at 44100 Hz and added between the start and end of a movie of its own. The
// movies share one file name, so each replaces the last.
TEST(StuffSound, EveryShippedSoundGoesIntoAnSwfMovie) {
    testsupport::TempDir dir;
    for (const fs::path& s : FilesIn("Sound", ".wav")) {
        media::SoundSamples sound;
        std::string error;
        ASSERT_TRUE(media::DecodeSound(s.string(), media::SoundRequest{44100, 0, 0}, sound, &error)) << s << error;
        // Half a second is 22050 frames, the same lower bound as in the ffprobe test.
        ASSERT_GT(sound.Frames(), 44100 / 2) << s;
        ASSERT_EQ(ImagePackSWFStart(10, 16, 16, 1, 0, ""), 1);
        EXPECT_EQ(MorphSaveSWFAddSound(sound.samples.data(), int32_t(sound.Bytes()), sound.rate, sound.channels, 0, 1,
                                       1.0f),
                  1)
            << s;
        EXPECT_EQ(ImagePackSWFEnd(10, dir.File("sound.swf").c_str(), 10, 1), 1);
    }
}

}  // namespace
