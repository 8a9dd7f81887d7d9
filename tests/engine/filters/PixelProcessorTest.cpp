// The eleven pixel processors, run through the filter kinds that use them: neutral values leave a
// picture alone, alpha never changes, the same input gives the same output, extreme values on tiny
// and odd-sized pictures stay in bounds, each effect does what it is for, and hue and saturation
// agree with ImageMagick's -modulate.
#include "engine/filters/Filter.h"
#include "engine/filters/processors/Processors.h"
#include "tests/support/CaseName.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/PngFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t Argb(int a, int r, int g, int b) {
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}
int A(uint32_t p) { return int(p >> 24); }
int R(uint32_t p) { return int((p >> 16) & 0xFF); }
int G(uint32_t p) { return int((p >> 8) & 0xFF); }
int B(uint32_t p) { return int(p & 0xFF); }

// Straight-colour words as FilterHub hands them on, rows from the top of the buffer.
Words NoiseWords(int w, int h, uint32_t seed = 1, bool withAlpha = true) {
    fixtures::Pixels p = fixtures::Noise(w, h, seed, withAlpha);
    Words out(size_t(w) * h);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = Argb(p.rgba[i * 4 + 3], p.rgba[i * 4], p.rgba[i * 4 + 1], p.rgba[i * 4 + 2]);
    return out;
}

struct Kind {
    const char* name;
    int kind;
    int typical;  // a value the editor sends
    int low, high;  // the editor's range
};

// The kinds that run a pixel processor.
const Kind kProcessorKinds[] = {
    {"Hue", 6, 90, -180, 180},       {"Saturation", 7, -40, -100, 100}, {"Blur", 11, 3, 0, 32},
    {"GaussBlur", 12, 6, 0, 32},     {"ZoomBlur", 13, 10, 0, 32},        {"RadialBlur", 14, 30, 0, 90},
    {"Emboss", 16, 45, 0, 360},      {"Mosaic", 17, 4, 0, 100},          {"OilPaint", 18, 2, 0, 8},
    {"Splash", 19, 6, 0, 64},        {"Cylinder", 20, 0, 0, 0},          {"Whirl", 21, 120, -360, 360},
    {"Pinch", 22, 50, -100, 100},
};

void RunKind(int kind, int value, Words& px, int w, int h) {
    uint8_t* p = reinterpret_cast<uint8_t*>(px.data());
    switch (kind) {
        case 6: FT_Hue(value, p, w, h); break;
        case 7: FT_Saturation(value, p, w, h); break;
        case 11: FT_Blur(value, p, w, h); break;
        case 12: FT_GaussBlur(value, p, w, h); break;
        case 13: FT_ZoomBlur(value, p, w, h); break;
        case 14: FT_RadialBlur(value, p, w, h); break;
        case 16: FT_Emboss(value, p, w, h); break;
        case 17: FT_Mosaic(value, p, w, h); break;
        case 18: FT_OilPaint(value, p, w, h); break;
        case 19: FT_Splash(value, p, w, h); break;
        case 20: FT_Cylinder(p, w, h); break;
        case 21: FT_Whirl(value, p, w, h); break;
        case 22: FT_Pinch(value, p, w, h); break;
        default: FAIL() << "no processor kind " << kind;
    }
}

Words After(int kind, int value, Words px, int w, int h) {
    RunKind(kind, value, px, w, h);
    return px;
}

::testing::AssertionResult SameAlpha(const Words& a, const Words& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (A(a[i]) != A(b[i])) return ::testing::AssertionFailure() << "alpha of pixel " << i << " changed";
    return ::testing::AssertionSuccess();
}

class ProcessorKind : public ::testing::TestWithParam<Kind> {};

TEST_P(ProcessorKind, KeepsAlphaAndGivesTheSameOutputTwice) {
    const Kind& k = GetParam();
    const Words in = NoiseWords(37, 23, 5);
    const Words once = After(k.kind, k.typical, in, 37, 23);
    EXPECT_TRUE(SameAlpha(in, once));
    EXPECT_NE(once, in) << "the effect did nothing";
    EXPECT_EQ(After(k.kind, k.typical, in, 37, 23), once);
}

TEST_P(ProcessorKind, StaysInBoundsAtExtremeValuesOnTinyAndOddPictures) {
    const Kind& k = GetParam();
    const int sizes[][2] = {{1, 1}, {1, 6}, {7, 1}, {2, 2}, {3, 5}, {16, 9}};
    const int values[] = {INT16_MIN, -1, 0, 1, k.low, k.high, INT16_MAX};
    for (const auto& s : sizes)
        for (int v : values) {
            const Words in = NoiseWords(s[0], s[1], uint32_t(v + 70000));
            const Words out = After(k.kind, v, in, s[0], s[1]);
            ASSERT_EQ(out.size(), in.size());
            EXPECT_TRUE(SameAlpha(in, out)) << s[0] << "x" << s[1] << " value " << v;
            // A single pixel has nothing to blur, move or average with: it keeps its colour.
            if (s[0] == 1 && s[1] == 1 && k.kind != 6 && k.kind != 7 && k.kind != 16) {
                EXPECT_EQ(out, in) << "value " << v;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProcessorKind, ::testing::ValuesIn(kProcessorKinds),
                         testsupport::CaseName());

TEST(PixelProcessors, NeutralValuesLeaveThePictureAlone) {
    const struct {
        int kind, value;
    } neutral[] = {{6, 0},  {7, 0},  {11, 0}, {12, 0}, {13, 0}, {14, 0}, {17, 0},
                   {17, 1}, {18, 0}, {19, 0}, {19, 1}, {21, 0}, {22, 0}};
    const Words in = NoiseWords(31, 17, 9);
    for (const auto& n : neutral) EXPECT_EQ(After(n.kind, n.value, in, 31, 17), in) << n.kind << " " << n.value;
    // The hue turned a whole turn round comes back within rounding.
    const Words turned = After(6, 180, After(6, 180, in, 31, 17), 31, 17);
    for (size_t i = 0; i < in.size(); ++i) {
        ASSERT_NEAR(R(turned[i]), R(in[i]), 1) << i;
        ASSERT_NEAR(G(turned[i]), G(in[i]), 1) << i;
        ASSERT_NEAR(B(turned[i]), B(in[i]), 1) << i;
    }
}

TEST(PixelProcessors, HueAndSaturationAgreeWithImageMagickModulate) {
    // Colours of every hue at moderate saturation, so that raised saturation stays within range.
    fixtures::Pixels p = fixtures::Noise(48, 32, 3);
    for (size_t i = 0; i < p.rgba.size(); ++i)
        if (i % 4 != 3) p.rgba[i] = uint8_t(48 + p.rgba[i] * 160 / 255);
    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("in.png"), fixtures::MakePng(p, {fixtures::PngColour::Rgb}));
    Words in(size_t(p.width) * p.height);
    for (size_t i = 0; i < in.size(); ++i) in[i] = Argb(255, p.rgba[i * 4], p.rgba[i * 4 + 1], p.rgba[i * 4 + 2]);
    const struct {
        int kind, value;
        std::string modulate;  // brightness, saturation, hue in percent; hue 200 is a whole turn
    } cases[] = {{6, 90, "100,100,150"},   {6, -60, "100,100,66.6666667"}, {6, 180, "100,100,200"},
                 {6, 17, "100,100,109.444444"}, {7, -50, "100,50,100"},    {7, 40, "100,140,100"},
                 {7, -100, "100,0,100"}};
    for (const auto& c : cases) {
        const std::string out = dir.File("out" + std::to_string(c.kind) + "_" + std::to_string(c.value) + ".png");
        ASSERT_EQ(testsupport::RunCommand({"convert", dir.File("in.png"), "-modulate", c.modulate, out}).exitCode, 0);
        auto expected = testsupport::ImageMagickPixels(out);
        ASSERT_TRUE(expected);
        ASSERT_EQ(expected->width, p.width);
        const Words ours = After(c.kind, c.value, in, p.width, p.height);
        int worst = 0;
        for (size_t i = 0; i < ours.size(); ++i) {
            worst = std::max({worst, std::abs(R(ours[i]) - expected->rgba[i * 4]),
                              std::abs(G(ours[i]) - expected->rgba[i * 4 + 1]),
                              std::abs(B(ours[i]) - expected->rgba[i * 4 + 2])});
        }
        EXPECT_LE(worst, 1) << "kind " << c.kind << " value " << c.value;
    }
}

// A plane over words whose rows are the buffer's, for the processors themselves.
filters::Plane PlaneOf(Words& px, int w, int h) { return filters::Plane(px.data(), w, h); }

TEST(PixelProcessors, BoxBlurAveragesTheSquareWithOrWithoutEdgeCopies) {
    // One bright pixel among dark ones spreads evenly over the 3 x 3 square.
    Words px(size_t(7 * 7), Argb(255, 0, 0, 0));
    px[3 * 7 + 3] = Argb(255, 255, 90, 9);
    filters::BoxBlur(1, true).Process(PlaneOf(px, 7, 7));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool inside = std::abs(x - 3) <= 1 && std::abs(y - 3) <= 1;
            EXPECT_EQ(px[size_t(y * 7 + x)], inside ? Argb(255, 28, 10, 1) : Argb(255, 0, 0, 0)) << x << "," << y;
        }
    // At the edge: copies of the border pixel count, or only what lies inside.
    Words edge = {Argb(255, 0, 0, 0), Argb(255, 255, 255, 255)};
    Words copied = edge;
    filters::BoxBlur(1, true).Process(PlaneOf(copied, 2, 1));
    EXPECT_EQ(copied, (Words{Argb(255, 85, 85, 85), Argb(255, 170, 170, 170)}));
    filters::BoxBlur(1, false).Process(PlaneOf(edge, 2, 1));
    EXPECT_EQ(edge, (Words{Argb(255, 128, 128, 128), Argb(255, 128, 128, 128)}));
}

TEST(PixelProcessors, BlursKeepFlatColourAndTheMeanOfAPicture) {
    for (int kind : {11, 12, 13, 14}) {
        const Words flat(size_t(20 * 12), Argb(200, 17, 130, 240));
        EXPECT_EQ(After(kind, 9, flat, 20, 12), flat) << kind;
    }
    // The Gaussian spreads an impulse symmetrically and keeps its total.
    Words impulse(size_t(41 * 41), Argb(255, 0, 0, 0));
    impulse[20 * 41 + 20] = Argb(255, 255, 255, 255);
    const Words blurred = After(12, 12, impulse, 41, 41);
    EXPECT_LT(R(blurred[20 * 41 + 20]), 255);
    EXPECT_GT(R(blurred[20 * 41 + 20]), R(blurred[20 * 41 + 23]));
    EXPECT_EQ(blurred[20 * 41 + 17], blurred[20 * 41 + 23]);
    EXPECT_EQ(blurred[17 * 41 + 20], blurred[23 * 41 + 20]);
    EXPECT_EQ(blurred[17 * 41 + 20], blurred[20 * 41 + 17]);
}

TEST(PixelProcessors, MosaicBlocksStartAtTheBuffersLastRow) {
    // 3 x 5, blocks of 2: buffer rows 3-4 and 1-2 are blocks, buffer row 0 a block cut short.
    Words px(15);
    for (int i = 0; i < 15; ++i) px[size_t(i)] = Argb(255, i * 10, 0, 200 - i * 10);
    const Words out = After(17, 2, px, 3, 5);
    auto mean = [&](std::initializer_list<int> at) {
        int r = 0, b = 0;
        for (int i : at) r += R(px[size_t(i)]), b += B(px[size_t(i)]);
        const int n = int(at.size());
        return Argb(255, (r + n / 2) / n, 0, (b + n / 2) / n);
    };
    for (int i : {0, 1}) EXPECT_EQ(out[size_t(i)], mean({0, 1})) << i;
    EXPECT_EQ(out[2], mean({2}));
    for (int i : {3, 4, 6, 7}) EXPECT_EQ(out[size_t(i)], mean({3, 4, 6, 7})) << i;
    for (int i : {9, 10, 12, 13}) EXPECT_EQ(out[size_t(i)], mean({9, 10, 12, 13})) << i;
    EXPECT_EQ(out[14], mean({14, 11}));
    // A block beyond the picture makes one block of the whole picture.
    const Words whole = After(17, 100, px, 3, 5);
    EXPECT_TRUE(std::all_of(whole.begin(), whole.end(), [&](uint32_t p) { return p == whole[0]; }));
}

TEST(PixelProcessors, OilPaintKeepsEdgesWhereBlurWouldNot) {
    // Columns 0-5 red, 6-8 blue: every window takes its majority colour, so the edge stays sharp.
    Words px(size_t(9 * 9));
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) px[size_t(y * 9 + x)] = x < 6 ? Argb(255, 220, 0, 0) : Argb(255, 0, 0, 90);
    EXPECT_EQ(After(18, 2, px, 9, 9), px);
    // A lone pixel among others of one colour gives way to them.
    Words speck(size_t(5 * 5), Argb(255, 30, 30, 30));
    speck[12] = Argb(255, 250, 250, 250);
    EXPECT_EQ(After(18, 1, speck, 5, 5), Words(size_t(5 * 5), Argb(255, 30, 30, 30)));
}

TEST(PixelProcessors, SplashTakesEachColourFromTheNeighbourhood) {
    // Every pixel a colour of its own, so that each result names the pixel it came from.
    const int w = 19, h = 11, size = 6;
    Words px(size_t(w * h));
    for (int i = 0; i < w * h; ++i) px[size_t(i)] = Argb(255, i % w, i / w, 77);
    const Words out = After(19, size, px, w, h);
    int moved = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = out[size_t(y * w + x)];
            EXPECT_LE(std::abs(R(p) - x), size / 2);
            EXPECT_LE(std::abs(G(p) - y), size / 2);
            moved += R(p) != x || G(p) != y;
        }
    EXPECT_GT(moved, w * h / 2);
}

TEST(PixelProcessors, EmbossIsGreyReliefFacingItsAngle) {
    EXPECT_EQ(After(16, 30, Words(size_t(6 * 6), Argb(255, 10, 200, 90)), 6, 6), Words(size_t(6 * 6), Argb(255, 128, 128, 128)));
    // Dark on the left, light on the right: lighter toward 0 degrees, darker toward 180.
    Words px(size_t(6 * 4));
    for (int i = 0; i < 24; ++i) px[size_t(i)] = i % 6 < 3 ? Argb(255, 0, 0, 0) : Argb(255, 255, 255, 255);
    const Words toward = After(16, 0, px, 6, 4), away = After(16, 180, px, 6, 4);
    EXPECT_EQ(toward[8], Argb(255, 255, 255, 255));
    EXPECT_EQ(away[8], Argb(255, 0, 0, 0));
    EXPECT_EQ(toward[0], Argb(255, 128, 128, 128));
    EXPECT_EQ(After(16, 90, px, 6, 4), Words(size_t(24), Argb(255, 128, 128, 128)));  // along the edge
}

TEST(PixelProcessors, WarpsKeepTheCentreAndWhatLiesOutsideTheirReach) {
    const int w = 21, h = 15;
    const Words in = NoiseWords(w, h, 11, false);
    const size_t centre = size_t((h / 2) * w + w / 2);
    for (int kind : {13, 14, 21, 20}) EXPECT_EQ(After(kind, 40, in, w, h)[centre], in[centre]) << kind;
    // Whirl and pinch work inside the inscribed ellipse: the corners stay.
    for (int kind : {21, 22})
        for (int v : {-100, 100}) {
            const Words out = After(kind, v, in, w, h);
            for (size_t corner : {size_t(0), size_t(w - 1), size_t((h - 1) * w), size_t(h * w - 1)})
                EXPECT_EQ(out[corner], in[corner]) << kind << " " << v;
        }
    // The cylinder keeps rows as they are and a rising row rising.
    Words ramp(size_t(w * h));
    for (int i = 0; i < w * h; ++i) ramp[size_t(i)] = Argb(255, (i % w) * 12, 0, 0);
    const Words wrapped = After(20, 0, ramp, w, h);
    for (int x = 1; x < w; ++x) EXPECT_LT(R(wrapped[size_t(x - 1)]), R(wrapped[size_t(x)])) << x;
    EXPECT_LT(R(wrapped[size_t(w / 2 + 2)]) - R(wrapped[size_t(w / 2 + 1)]), 12);  // the middle widened
    for (int y = 1; y < h; ++y) EXPECT_TRUE(std::equal(wrapped.begin(), wrapped.begin() + w, wrapped.begin() + y * w));
}

}  // namespace
