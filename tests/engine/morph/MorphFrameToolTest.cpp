// The frame tool end to end: two picture files and a dot list in, one rendered frame out as a PNG,
// read back by ImageMagick.
#include "tests/support/ExternalTools.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The tool is built beside the engine: <build>/tools/morph_frame next to <build>/app/bin/Blendivore.so.
std::string ToolPath() {
#ifdef BV_MORPH_FRAME_TOOL
    return BV_MORPH_FRAME_TOOL;
#else
    const std::filesystem::path library = BV_ENGINE_LIBRARY;
    return (library.parent_path().parent_path().parent_path() / "tools" / "morph_frame").string();
#endif
}

class MorphFrameTool : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(std::filesystem::exists(ToolPath())) << ToolPath() << " is not built"; }
    std::string Picture(const std::string& name, const fixtures::Pixels& p,
                        fixtures::PngColour colour = fixtures::PngColour::Rgb) {
        fixtures::PngLayout layout;
        layout.colour = colour;
        fixtures::WriteFile(dir.File(name), fixtures::MakePng(p, layout));
        return dir.File(name);
    }
    std::string Dots(const std::string& text) {
        std::ofstream(dir.File("dots.txt")) << text;
        return dir.File("dots.txt");
    }
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), ToolPath());
        return testsupport::RunCommand(args).exitCode;
    }
    static const uint8_t* At(const fixtures::Pixels& p, int x, int y) { return p.At(x, y); }
    testsupport::TempDir dir;
};

TEST_F(MorphFrameTool, WritesTheBlendOfTwoPictures) {
    const std::string source = Picture("s.png", fixtures::Solid(40, 30, 200, 40, 100));
    const std::string target = Picture("t.png", fixtures::Solid(40, 30, 20, 180, 60));
    const std::string out = dir.File("frame.png");
    ASSERT_EQ(Run({source, target, Dots("# two dots\n10 10 14 8\n\n30 20 26 24\n"), "0.25", out}), 0);
    auto frame = testsupport::ImageMagickPixels(out);
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width, 40);
    ASSERT_EQ(frame->height, 30);
    const uint8_t want[4] = {155, 75, 90, 255};  // 0.25 x target + 0.75 x source
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 4; ++c) ASSERT_NEAR(At(*frame, x, y)[c], want[c], 1) << x << "," << y << " " << c;
}

// The source is red left of x = 32 and blue from there; its dot on the boundary moves right by 16.
TEST_F(MorphFrameTool, WarpsAtTheSizeAskedAndLeavesHiddenDotsOut) {
    fixtures::Pixels halves = fixtures::Solid(64, 64, 0, 0, 255);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x) {
            halves.At(x, y)[0] = 255;
            halves.At(x, y)[2] = 0;
        }
    const std::string source = Picture("s.png", halves);
    const std::string target = Picture("t.png", fixtures::Solid(64, 64, 0, 255, 0));
    const std::string out = dir.File("frame.png");
    for (auto [status, pulled] : {std::pair{"0", true}, std::pair{"2", false}}) {
        ASSERT_EQ(Run({source, target, Dots(std::string("32 32 48 32 ") + status + "\n"), "1", out, "--type", "2",
                       "--size", "128x128"}),
                  0);
        auto frame = testsupport::ImageMagickPixels(out);
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->width, 128);
        EXPECT_EQ(At(*frame, 76, 60)[0], pulled ? 255 : 0) << "status " << status;
        EXPECT_EQ(At(*frame, 112, 60)[2], 255);
    }
}

// Translucent frames keep their alpha, and their colour comes out straight, as in the file Cairo's
// writer made of the same frames: the values below are what ImageMagick read from it. The source is
// clear on its left half and (200, 40, 100) at alpha 102 on its right; the target (20, 180, 60) at
// alpha 230. The renderer may round a premultiplied channel either way, which moves its straight value
// by up to 255 / alpha.
TEST_F(MorphFrameTool, TranslucentFramesKeepTheirStraightColourAndAlpha) {
    fixtures::Pixels halves = fixtures::Solid(40, 30, 200, 40, 100, 102);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) halves.At(x, y)[3] = 0;
    const std::string source = Picture("s.png", halves, fixtures::PngColour::Rgba);
    const std::string target = Picture("t.png", fixtures::Solid(40, 30, 20, 180, 60, 230), fixtures::PngColour::Rgba);
    const std::string dots = Dots("10 10 10 10\n30 20 30 20\n");
    const std::string out = dir.File("frame.png");
    struct Case {
        const char* position;
        uint8_t left[4], right[4];
    };
    const Case cases[] = {
        {"0", {0, 0, 0, 0}, {200, 40, 100, 102}},
        {"0.25", {18, 176, 62, 58}, {122, 99, 84, 134}},
        {"0.5", {20, 180, 60, 115}, {75, 137, 72, 166}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Run({source, target, dots, c.position, out}), 0) << c.position;
        auto frame = testsupport::ImageMagickPixels(out);
        ASSERT_TRUE(frame);
        ASSERT_EQ(frame->width, 40);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const uint8_t* want = x < 20 ? c.left : c.right;
                const int slack = want[3] ? int(std::ceil(255.0 / want[3])) : 0;
                for (int k = 0; k < 4; ++k)
                    ASSERT_NEAR(At(*frame, x, y)[k], want[k], k < 3 ? slack : 1)
                        << c.position << " at " << x << "," << y << " " << k;
            }
    }
}

TEST_F(MorphFrameTool, RefusesWhatItCannotRender) {
    const std::string source = Picture("s.png", fixtures::Solid(8, 8, 1, 2, 3));
    const std::string dots = Dots("1 1 2 2\n");
    const std::string out = dir.File("frame.png");
    EXPECT_NE(Run({source, source, dots, "1.5", out}), 0);
    EXPECT_NE(Run({source, dir.File("missing.png"), dots, "0.5", out}), 0);
    EXPECT_NE(Run({source, source, Dots("1 1 2\n"), "0.5", out}), 0);
    EXPECT_NE(Run({source, source, dots}), 0);
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A file the tool cannot have is named with the reason, the system's or the decoder's, on one line,
// and the run ends with 1: a picture that is not there, one it may not read (root reads as a user
// would), a text under a picture's name, a dot list that is not there, an output in no folder.
TEST_F(MorphFrameTool, AFileThatCannotBeHadIsNamedWithItsReason) {
    const std::string source = Picture("s.png", fixtures::Solid(8, 8, 1, 2, 3));
    const std::string locked = Picture("locked.png", fixtures::Solid(8, 8, 1, 2, 3));
    const std::string text = dir.File("text.png");
    std::ofstream(text) << "not a picture\n";
    const std::string dots = Dots("1 1 2 2\n");
    const std::string out = dir.File("frame.png");
    const std::string missing = dir.File("missing.png"), noDots = dir.File("no-dots.txt");
    const std::string nowhere = dir.File("no-folder/frame.png");
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {"a picture that is not there", {source, missing, dots, "0.5", out}, missing + ": " + std::strerror(ENOENT)},
        {"an unreadable picture", {locked, source, dots, "0.5", out}, locked + ": " + std::strerror(EACCES)},
        {"a text under a picture's name", {source, text, dots, "0.5", out},
         text + ": not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file"},
        {"a dot list that is not there", {source, source, noDots, "0.5", out}, noDots + ": " + std::strerror(ENOENT)},
        {"an output in no folder", {source, source, dots, "0.5", nowhere}, nowhere + ": " + std::strerror(ENOENT)},
    };
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    const testsupport::BoundByFileModes user;
    ASSERT_TRUE(user.Bound());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> argv = c.args;
        argv.insert(argv.begin(), ToolPath());
        const testsupport::CommandResult r = testsupport::RunCommand(argv);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err, "morph_frame: " + c.said + "\n");
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    chmod(locked.c_str(), 0600);
}

}  // namespace
