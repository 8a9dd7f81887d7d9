// Every filter kind's output on one fixed picture, as a checksum kept from the one-thread filters:
// however the work is shared out, a chain must give these pixels exactly. The picture is odd-sized,
// part transparent and part half transparent, with smooth fields, hard edges and grain.
#include "engine/filters/Filter.h"
#include "tests/engine/filters/FilterTestPicture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <vector>

namespace {

// Runs filter chains through FilterHub over one generated picture and compares a checksum of the
// result with a constant. Each case builds the picture anew, filters it in place and hashes the
// words, so no case sees another's pixels. The parameterised test covers single kinds, and the
// plain test covers chains where one kind works on another's output. The constants also depend on
// the picture's generator, its size and the hash, so a change to one of those invalidates the
// whole table.
struct KeptCase {
    const char* name;
    // Kind, on switch and value, in that order: {1, 1, -128} is kind 1, switched on, with value
    // -128.
    FILTER_BLOCK block;
    // The hash takes each word's low byte first, so 0x80402000 goes in as 00, 20, 40, 80 whatever
    // the machine's byte order.
    uint64_t checksum;  // FNV-1a of the filtered words, made before the filters ran in slices
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be shown as
// the struct's raw bytes.
void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.name; }

class KeptOutput : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptOutput, EachKindGivesTheKeptPixels) {
    const KeptCase& c = GetParam();
    // Zeroed first, so blocks past the count hold no stray values.
    FILTER chain{};
    chain.count = 1;
    chain.block[0] = c.block;
    std::vector<uint32_t> px = filtertest::Picture(filtertest::kKeptWidth, filtertest::kKeptHeight);
    // No slice count is passed, so the sharing is left to FilterHub and the checksum has to hold
    // however many slices that gives.
    FilterHub(reinterpret_cast<uint8_t*>(px.data()), filtertest::kKeptWidth, filtertest::kKeptHeight, &chain);
    // A mismatch says only that some byte differs, not where; the hex message shows the new value
    // in the table's own notation.
    EXPECT_EQ(filtertest::Checksum(px), c.checksum) << std::hex << "0x" << filtertest::Checksum(px);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KeptOutput,
    ::testing::Values(
        KeptCase{"Bright", {1, 1, 37}, 0x75d8a421db8ebc91ull},
        KeptCase{"BrightDown", {1, 1, -128}, 0xdc195f5ed5621f4cull},
        KeptCase{"Contrast", {2, 1, 50}, 0xd7fa10238e622a37ull},
        KeptCase{"ContrastDown", {2, 1, -70}, 0x3a7cd56aff8a8c4full},
        KeptCase{"RedBalance", {3, 1, -90}, 0x9a518ce8b815fc3ull},
        KeptCase{"GreenBalance", {4, 1, 120}, 0x3e5d272b79373a97ull},
        KeptCase{"BlueBalance", {5, 1, 255}, 0xb11ed2b53ab2a291ull},
        KeptCase{"Hue", {6, 1, 90}, 0xa19f692fc8beb23ull},
        KeptCase{"HueBack", {6, 1, -180}, 0x8daece2484f48b49ull},
        KeptCase{"Saturation", {7, 1, 40}, 0x4acb385f0e780b9aull},
        KeptCase{"SaturationDown", {7, 1, -100}, 0x219369276dd986a7ull},
        KeptCase{"Negative", {8, 1, 0}, 0x571ffa4e0444ddb7ull},
        KeptCase{"Grey", {9, 1, 0}, 0x37d4dd9b16cceb48ull},
        KeptCase{"Smooth", {10, 1, 0}, 0xa3df1ed54425e7e5ull},
        KeptCase{"BoxBlur", {11, 1, 5}, 0xdc4f6105cf61644ull},
        KeptCase{"BoxBlurWide", {11, 1, 32}, 0x8c9839e81b0600b2ull},
        KeptCase{"GaussBlur", {12, 1, 6}, 0x411b84fb5c9cb3f2ull},
        KeptCase{"GaussBlurWide", {12, 1, 32}, 0x5294470b606f1bbull},
        KeptCase{"ZoomBlur", {13, 1, 16}, 0xac9fd16bb7d2ccc3ull},
        KeptCase{"ZoomBlurLong", {13, 1, 32}, 0x37cad9056b89ad01ull},
        KeptCase{"RadialBlur", {14, 1, 30}, 0x986c1d1141476214ull},
        KeptCase{"RadialBlurWide", {14, 1, 90}, 0x904177aa734a4395ull},
        KeptCase{"Sharpen", {15, 1, 8}, 0xd892232cf1cf8bdeull},
        KeptCase{"SharpenMost", {15, 1, 16}, 0x6b1183ce91767ac9ull},
        KeptCase{"Emboss", {16, 1, 45}, 0x2eb9aa304c071b2aull},
        KeptCase{"EmbossBack", {16, 1, 300}, 0xd98c87ddf1fda49cull},
        KeptCase{"Mosaic", {17, 1, 7}, 0x60a14853b41891c7ull},
        KeptCase{"MosaicBeyond", {17, 1, 100}, 0x250aa16852cfc33full},
        KeptCase{"OilPaint", {18, 1, 3}, 0x75cc34a7d40be545ull},
        KeptCase{"OilPaintWide", {18, 1, 8}, 0xd4cac2f80a998ec8ull},
        KeptCase{"Splash", {19, 1, 9}, 0x3ea065c2f30c59a9ull},
        KeptCase{"SplashWide", {19, 1, 64}, 0xad1bd519a5bdb207ull},
        KeptCase{"Cylinder", {20, 1, 0}, 0xf613f6c08fa257a2ull},
        KeptCase{"Whirl", {21, 1, 120}, 0x5d4aeb1a25ec7654ull},
        KeptCase{"WhirlBack", {21, 1, -360}, 0x220f4c10e8b1904full},
        KeptCase{"Pinch", {22, 1, 50}, 0xb99dcbc7e3eaeb94ull},
        KeptCase{"PinchOut", {22, 1, -100}, 0x891ad3146c600fd4ull}),
    testsupport::CaseName());

// The order of the blocks counts here, since a blur after a brightness change reads the already
// brightened pixels.
TEST(KeptOutput, ChainsOfSeveralKindsGiveTheKeptPixels) {
    struct {
        // The leading number is the count and must match the blocks listed after it; the remaining
        // blocks are zero-initialised.
        FILTER chain;
        uint64_t checksum;
    } cases[] = {
        // Brightness, Gaussian blur, saturation; brightness, contrast, smoothing.
        {{3, {{1, 1, 20}, {12, 1, 16}, {7, 1, 30}}}, 0xb7b9597ee8a5420eull},
        {{3, {{1, 1, 20}, {2, 1, 50}, {10, 1, 0}}}, 0xd1ae8b8bf77f3726ull},
        {{4, {{21, 1, 90}, {11, 1, 4}, {15, 1, 5}, {17, 1, 3}}}, 0x5c54ee7bf7f10247ull},
    };
    for (const auto& c : cases) {
        // Built inside the loop because FilterHub overwrites its input; a shared picture would
        // carry one chain's result into the next.
        std::vector<uint32_t> px = filtertest::Picture(filtertest::kKeptWidth, filtertest::kKeptHeight);
        FilterHub(reinterpret_cast<uint8_t*>(px.data()), filtertest::kKeptWidth, filtertest::kKeptHeight, &c.chain);
        EXPECT_EQ(filtertest::Checksum(px), c.checksum) << std::hex << "0x" << filtertest::Checksum(px);
    }
}

}  // namespace
