// The reason an export's writer failed, as ExportLastError hands it out: the system's error number
// and its words for a folder that is missing and for a file the system lets grow no further, in each
// of the engine's writers; the next start forgets it.
#include "tests/engine/output/OutputTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

namespace {

using testsupport::TempDir;

constexpr int kWidth = 64, kHeight = 48, kFrames = 6;

class ExportError : public outputtest::RenderedFrame {
protected:
    void SetUp() override { StartRendering(kWidth, kHeight); }
    void TearDown() override {
        MorphSaveBMPQueueEnd(1);
        ImagePackGIFEnd();
        ImagePackSWFEnd(0, nullptr, 10, 1);
        RenderedFrame::TearDown();
    }
    // Frame n: a pattern of its own that does not pack small.
    static void Paint(int n) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                Word(x, y) = 0xFF000000u | uint32_t((x * 37 + y * 11 + n * 17) * 2654435761u >> 8 & 0xFFFFFF);
    }
    TempDir dir;
};

struct Noted {
    int32_t number = -1;
    std::string text;
};

Noted LastError() {
    Noted noted;
    char text[256] = {};
    const int32_t length = ExportLastError(text, int32_t(sizeof text), &noted.number, 0);
    noted.text = text;
    EXPECT_EQ(length, int32_t(noted.text.size()));
    return noted;
}

TEST_F(ExportError, EachWriterKeepsTheSystemsReasonForItsFailure) {
    // Each writer's whole run into the folder; whether it wrote its file.
    const struct {
        const char* what;
        std::function<bool(const std::string& folder)> run;
    } writers[] = {
        {"a still frame",
         [this](const std::string& folder) {
             Paint(1);
             return MorphSaveBMPFrame(testsupport::FileURLForPath(folder + "/still.png").c_str(), 3, 0) == 1;
         }},
        {"the still-frame queue",
         [this](const std::string& folder) {
             if (MorphSaveBMPQueueStart() != 1) return false;
             bool taken = true;
             for (int n = 0; n < kFrames && taken; ++n) {
                 Paint(n);
                 taken = MorphSaveBMPFrame(testsupport::FileURLForPath(folder + "/q" + std::to_string(n) + ".bmp").c_str(), 0, 0) == 1;
             }
             return MorphSaveBMPQueueEnd(0) == 1 && taken;
         }},
        {"the animated GIF",
         [this](const std::string& folder) {
             if (MorphSaveGIFStart(testsupport::FileURLForPath(folder + "/m.gif").c_str(), kFrames, 1, 10) != 1) return false;
             bool added = true;
             for (int n = 0; n < kFrames && added; ++n) {
                 Paint(n);
                 added = MorphSaveGIFFrame(0) == 1;
             }
             return ImagePackGIFEnd() == 1 && added;
         }},
        {"the SWF movie",
         [this](const std::string& folder) {
             if (MorphSaveSWFStart(kFrames, 1, 0, "") != 1) return false;
             for (int n = 0; n < kFrames; ++n) {
                 Paint(n);
                 if (MorphSaveSWFFrame(n) != 1) return false;
             }
             return ImagePackSWFEnd(kFrames, (folder + "/m.swf").c_str(), 10, 0) == 1;
         }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        ASSERT_TRUE(w.run(dir.Path())) << "the writer fails where it may write";
        EXPECT_EQ(LastError().number, 0);
        EXPECT_EQ(LastError().text, "");

        EXPECT_FALSE(w.run(dir.File("missing")));
        Noted noted = LastError();
        EXPECT_EQ(noted.number, ENOENT);
        EXPECT_EQ(noted.text, std::strerror(ENOENT));
        {
            // The system lets no file grow past a kibibyte.
            const testsupport::FileSizeLimit limit(1024);
            EXPECT_FALSE(w.run(dir.Path()));
        }
        noted = LastError();
        EXPECT_EQ(noted.number, EFBIG);
        EXPECT_EQ(noted.text, std::strerror(EFBIG));
        // Handed out once more with clear, then forgotten.
        EXPECT_GT(ExportLastError(nullptr, 0, nullptr, 1), 0);
        EXPECT_EQ(LastError().number, 0);
        EXPECT_EQ(ExportLastError(nullptr, 0, nullptr, 0), 0);
    }
}

}  // namespace
