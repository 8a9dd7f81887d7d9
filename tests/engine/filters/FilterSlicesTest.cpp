// Filters shared out over threads: every kind gives the pixels of its one-thread run for any number
// of slices, on pictures larger than the slices, shorter than the slice count, one pixel wide or
// high, and odd in both sides; so do chains of kinds that read their neighbours.
#include "engine/filters/Filter.h"
#include "platform/threads/Cores.h"
#include "tests/engine/filters/FilterTestPicture.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct SliceCase {
    const char* name;
    FILTER_BLOCK block;
};

void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }

struct Shape {
    int width, height;
};

// From wide and tall to shorter than the slice count and single lines.
const Shape kShapes[] = {{641, 359}, {97, 203}, {203, 5}, {33, 2}, {1, 9}, {9, 1}, {1, 1}, {3, 3}};
const int kSliceCounts[] = {2, 3, 7, 16, 64};

std::vector<uint32_t> Filtered(const FILTER& chain, Shape s, int slices) {
    std::vector<uint32_t> px = filtertest::Picture(s.width, s.height);
    FilterHub(reinterpret_cast<uint8_t*>(px.data()), s.width, s.height, &chain, slices);
    return px;
}

// The first pixel where two runs differ, or -1.
long FirstDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return long(i);
    return a.size() == b.size() ? -1 : long(std::min(a.size(), b.size()));
}

void ExpectSameForAnySlices(const FILTER& chain) {
    for (const Shape& s : kShapes) {
        const std::vector<uint32_t> alone = Filtered(chain, s, 1);
        for (int slices : kSliceCounts)
            EXPECT_EQ(FirstDifference(Filtered(chain, s, slices), alone), -1)
                << s.width << " x " << s.height << " in " << slices << " slices";
    }
}

class SlicedKind : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SlicedKind, GivesTheOneThreadPixelsForAnySlices) {
    FILTER chain{};
    chain.count = 1;
    chain.block[0] = GetParam().block;
    ExpectSameForAnySlices(chain);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SlicedKind,
    ::testing::Values(SliceCase{"Bright", {1, 1, 37}}, SliceCase{"Contrast", {2, 1, 50}},
                      SliceCase{"RedBalance", {3, 1, -90}}, SliceCase{"GreenBalance", {4, 1, 120}},
                      SliceCase{"BlueBalance", {5, 1, 255}}, SliceCase{"Hue", {6, 1, 90}},
                      SliceCase{"Saturation", {7, 1, -60}}, SliceCase{"Negative", {8, 1, 0}},
                      SliceCase{"Grey", {9, 1, 0}}, SliceCase{"Smooth", {10, 1, 0}}, SliceCase{"BoxBlur", {11, 1, 5}},
                      SliceCase{"BoxBlurWide", {11, 1, 32}}, SliceCase{"GaussBlur", {12, 1, 6}},
                      SliceCase{"GaussBlurWide", {12, 1, 32}}, SliceCase{"ZoomBlur", {13, 1, 32}},
                      SliceCase{"RadialBlur", {14, 1, 45}}, SliceCase{"Sharpen", {15, 1, 8}},
                      SliceCase{"Emboss", {16, 1, 135}}, SliceCase{"Mosaic", {17, 1, 7}},
                      SliceCase{"MosaicBeyond", {17, 1, 100}}, SliceCase{"OilPaint", {18, 1, 3}},
                      SliceCase{"OilPaintWide", {18, 1, 8}}, SliceCase{"Splash", {19, 1, 9}},
                      SliceCase{"Cylinder", {20, 1, 0}}, SliceCase{"Whirl", {21, 1, -200}},
                      SliceCase{"Pinch", {22, 1, 60}}),
    testsupport::CaseName());

TEST(SlicedChain, KindsThatReadTheirNeighboursGiveTheOneThreadPixelsInTurn) {
    // Each kind reads what the one before left across the slices' borders.
    FILTER chain{};
    chain.count = 6;
    chain.block[0] = {12, 1, 9};
    chain.block[1] = {10, 1, 0};
    chain.block[2] = {18, 1, 2};
    chain.block[3] = {21, 1, 80};
    chain.block[4] = {11, 1, 3};
    chain.block[5] = {15, 1, 4};
    ExpectSameForAnySlices(chain);
}

TEST(SlicedChain, StretchesOfPixelByPixelKindsBetweenNeighbourKindsGiveTheOneThreadPixels) {
    // Pixel-by-pixel kinds run band by band together; switched off and unknown blocks in between.
    FILTER chain{};
    chain.count = 8;
    chain.block[0] = {1, 1, 25};
    chain.block[1] = {8, 0, 0};
    chain.block[2] = {2, 1, 40};
    chain.block[3] = {10, 1, 0};
    chain.block[4] = {6, 1, 70};
    chain.block[5] = {40, 1, 3};
    chain.block[6] = {9, 1, 0};
    chain.block[7] = {17, 1, 5};
    ExpectSameForAnySlices(chain);
    chain.count = 7;  // ending with pixel-by-pixel kinds
    ExpectSameForAnySlices(chain);
    chain.count = 4;  // ending with a kind that reads its neighbours
    ExpectSameForAnySlices(chain);
}

TEST(SlicedChain, TheProgramsOwnShareGivesTheOneThreadPixels) {
    // No slice count given: as many as the picture is worth.
    FILTER chain{};
    chain.count = 3;
    chain.block[0] = {1, 1, 20};
    chain.block[1] = {12, 1, 16};
    chain.block[2] = {7, 1, 30};
    const Shape s{filtertest::kKeptWidth, filtertest::kKeptHeight};
    if (threads::Cores() > 1) {
        EXPECT_GT(FilterSlices(s.width, s.height), 1) << "a picture this large is shared out";
    }
    EXPECT_EQ(FilterSlices(1, 1), 1);
    EXPECT_EQ(FirstDifference(Filtered(chain, s, 0), Filtered(chain, s, 1)), -1);
}

}  // namespace
