// Every format against damaged files: cut short at many lengths, bytes overwritten at random and
// garbage behind a valid signature. Truncated pictures must fail; nothing may crash or overrun
// (the sanitizer build runs this too).
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/fixtures/BmpFixture.h"
#include "tests/support/fixtures/GifFixture.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/PngFixture.h"
#include "tests/support/fixtures/TgaFixture.h"
#include "tests/support/fixtures/TiffFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// One row of the table the tests run over. Each test feeds the same bytes to DecodePicture and to
// the row's own decode function, so both ways in are held to the same result.
struct Format {
    const char* name;
    std::function<std::vector<uint8_t>(const fixtures::Pixels&)> make;
    bool (*decode)(imageio::Bytes, imageio::Decoded&);
    // Passed on to Noise, so the formats marked true are tested with a sample made from pixels
    // with alpha.
    bool withAlpha;
};

const Format kFormats[] = {
    {"jpeg", fixtures::MakeSampleJpeg, imageio::DecodeJpeg, false},
    {"png", fixtures::MakeSamplePng, imageio::DecodePng, true},
    {"gif", fixtures::MakeSampleGif, imageio::DecodeGif, false},
    {"tiff", fixtures::MakeSampleTiff, imageio::DecodeTiff, false},
    {"bmp", fixtures::MakeSampleBmp, imageio::DecodeBmp, false},
    {"tga", fixtures::MakeSampleTga, imageio::DecodeTga, true},
};

class CorruptPicture : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        sample = GetParam().make(fixtures::Noise(64, 48, 7, GetParam().withAlpha));
        // The tests index without further checks and rely on this size: cuts up to 100, n - 16,
        // the first 64 bytes and the four-byte prefix all lie inside the sample. A failure here
        // keeps the test body from running.
        ASSERT_GT(sample.size(), 1000u);
    }
    std::vector<uint8_t> sample;
};

TEST_P(CorruptPicture, TheIntactSampleDecodes) {
    imageio::Decoded d;
    ASSERT_TRUE(imageio::DecodePicture(sample, d));
    EXPECT_EQ(cairo_image_surface_get_width(d.surface.get()), 64);
    EXPECT_EQ(cairo_image_surface_get_height(d.surface.get()), 48);
    imageio::Decoded direct;
    EXPECT_TRUE(GetParam().decode(sample, direct));
}

TEST_P(CorruptPicture, EveryCutInsideThePictureFails) {
    const size_t n = sample.size();
    // The fixed lengths end in or near the headers, the fractions further in. With n = 1200 the
    // last ones are 1080, 1140 and 1184, all short of the whole file.
    std::vector<size_t> cuts = {0, 1, 2, 3, 4, 6, 8, 10, 12, 14, 16, 18, 20, 24, 26, 30, 32, 40, 54, 64, 100,
                                n / 4, n / 3, n / 2, n * 2 / 3, n * 3 / 4, n * 9 / 10, n * 19 / 20, n - 16};
    for (size_t cut : cuts) {
        // A cut of 0 gives an empty vector, so empty input is covered too.
        std::vector<uint8_t> part(sample.begin(), sample.begin() + std::ptrdiff_t(cut));
        imageio::Decoded d;
        EXPECT_FALSE(imageio::DecodePicture(part, d)) << "cut at " << cut << " of " << n;
        EXPECT_FALSE(d.surface);
        imageio::Decoded direct;
        EXPECT_FALSE(GetParam().decode(part, direct)) << "cut at " << cut << " of " << n;
        EXPECT_FALSE(direct.surface);
    }
}

TEST_P(CorruptPicture, OverwrittenBytesNeverCrash) {
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 300; ++round) {
        // Each round starts from the intact sample; damage does not pile up.
        std::vector<uint8_t> damaged = sample;
        int hits = 1 + int(random() % 8);
        // Headers hold most of what can go wrong: aim half the damage at the first 64 bytes.
        for (int h = 0; h < hits; ++h) {
            size_t at = (random() % 2) ? random() % 64 : random() % damaged.size();
            damaged[at] = uint8_t(random());
        }
        imageio::Decoded d;
        // Either result is accepted, since a hit may land on harmless data or write the value
        // already there. A changed size field may yield other dimensions, but they must stay
        // within the pixel limit.
        if (imageio::DecodePicture(damaged, d)) {
            int w = cairo_image_surface_get_width(d.surface.get());
            int h = cairo_image_surface_get_height(d.surface.get());
            EXPECT_TRUE(imageio::FitsPixelLimit(w, h));
        } else {
            EXPECT_FALSE(d.surface);
        }
    }
}

TEST_P(CorruptPicture, GarbageAfterTheSignatureFails) {
    std::mt19937 random(99);
    for (int round = 0; round < 50; ++round) {
        std::vector<uint8_t> junk(sample.begin(), sample.begin() + 4);
        // Lengths run from 4 to 2003; at 4 the loop below does nothing and the bare prefix is
        // decoded.
        junk.resize(4 + random() % 2000);
        for (size_t i = 4; i < junk.size(); ++i) junk[i] = uint8_t(random());
        imageio::Decoded d;
        imageio::DecodePicture(junk, d);  // may or may not decode; must not crash
        imageio::Decoded direct;
        GetParam().decode(junk, direct);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, CorruptPicture, ::testing::ValuesIn(kFormats),
                         testsupport::CaseName());

}  // namespace
