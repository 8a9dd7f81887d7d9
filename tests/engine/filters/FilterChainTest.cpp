// Filter chains: FilterHub's order, skipping and count rules, the formula kinds on single pixels,
// premultiplication around a chain, and the 3 x 3 convolution of smoothing and sharpening.
#include "engine/filters/Filter.h"
#include "engine/filters/FilterPreview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

// Each channel must already lie in 0..255: nothing is masked, so a larger or negative value would
// spill into the channels above it. On a little-endian machine the word lies in memory as blue,
// green, red, alpha, which is the order the byte pointers below see.
constexpr uint32_t Argb(int a, int r, int g, int b) {
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
}

// The default count of -1 means "as many as listed", so a negative count cannot be passed through
// here; tests that need one write the field themselves. A smaller explicit count leaves filled
// blocks beyond the end of the chain. The list must fit the block array of ten, as the loop does
// not check.
FILTER Chain(std::initializer_list<FILTER_BLOCK> blocks, int32_t count = -1) {
    FILTER f{};
    int i = 0;
    for (const FILTER_BLOCK& b : blocks) f.block[i++] = b;
    f.count = count < 0 ? i : count;
    return f;
}

// FilterHub works in place, so the pixels are taken by value and the caller keeps its input for
// comparison. The vector must hold w * h words, packed without row padding.
std::vector<uint32_t> Filtered(std::vector<uint32_t> px, int w, int h, const FILTER& chain) {
    FilterHub(reinterpret_cast<uint8_t*>(px.data()), w, h, &chain);
    return px;
}

uint32_t RunOne(uint32_t pixel, const FILTER& chain) { return Filtered({pixel}, 1, 1, chain)[0]; }

struct KindCase {
    const char* name;
    // Initialised in the order kind, enabled, param: {8, 0, 0} is a disabled block of kind 8.
    FILTER_BLOCK block;
    uint32_t in, out;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of a raw
// byte dump of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class FilterKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(FilterKind, ChangesOnePixelByItsFormula) {
    const KindCase& c = GetParam();
    // The failure message repeats the result in hex because GoogleTest prints integers in decimal,
    // where the channels cannot be told apart.
    EXPECT_EQ(RunOne(c.in, Chain({c.block})), c.out) << std::hex << RunOne(c.in, Chain({c.block}));
}

// The contrast results fit a distance from 128 scaled by ((100 + param) / 100) squared. Param 100
// gives 4: 100 becomes 128 - 28 * 4 = 16, and 200 clamps to 255. Param -50 gives 0.25: 0 becomes
// 96 and 255 becomes 159. The greys are 255 times 0.299, 0.587 and 0.114 with the fraction
// dropped, so 149.685 gives 149.
INSTANTIATE_TEST_SUITE_P(
    Formulas, FilterKind,
    ::testing::Values(
        KindCase{"BrightClampsAt255", {1, 1, 20}, Argb(255, 250, 10, 0), Argb(255, 255, 30, 20)},
        KindCase{"BrightDownClampsAt0", {1, 1, -128}, Argb(255, 100, 200, 0), Argb(255, 0, 72, 0)},
        KindCase{"Contrast100", {2, 1, 100}, Argb(255, 100, 128, 200), Argb(255, 16, 128, 255)},
        KindCase{"ContrastMinus50", {2, 1, -50}, Argb(255, 0, 128, 255), Argb(255, 96, 128, 159)},
        KindCase{"ContrastMinus100IsFlatGrey", {2, 1, -100}, Argb(255, 0, 77, 255), Argb(255, 128, 128, 128)},
        KindCase{"ContrastOutOfRangeDoesNothing", {2, 1, 150}, Argb(255, 100, 128, 200), Argb(255, 100, 128, 200)},
        KindCase{"ContrastBelowRangeDoesNothing", {2, 1, -101}, Argb(255, 100, 128, 200), Argb(255, 100, 128, 200)},
        KindCase{"RedBalance", {3, 1, -60}, Argb(255, 50, 50, 50), Argb(255, 0, 50, 50)},
        KindCase{"GreenBalance", {4, 1, 255}, Argb(255, 50, 50, 50), Argb(255, 50, 255, 50)},
        KindCase{"BlueBalance", {5, 1, 7}, Argb(255, 50, 50, 50), Argb(255, 50, 50, 57)},
        KindCase{"Negative", {8, 1, 0}, Argb(255, 0, 100, 255), Argb(255, 255, 155, 0)},
        KindCase{"GrayOfRed", {9, 1, 0}, Argb(255, 255, 0, 0), Argb(255, 76, 76, 76)},
        KindCase{"GrayOfGreen", {9, 1, 0}, Argb(255, 0, 255, 0), Argb(255, 149, 149, 149)},
        KindCase{"GrayOfBlue", {9, 1, 0}, Argb(255, 0, 0, 255), Argb(255, 29, 29, 29)},
        // Premultiplied (64, 32, 0, 128) is straight (127, 63, 0); inverted (128, 192, 255); again premultiplied.
        KindCase{"NegativeOfHalfTransparent", {8, 1, 0}, Argb(128, 64, 32, 0), Argb(128, 64, 96, 128)},
        KindCase{"BrightOfTransparentStaysBlack", {1, 1, 100}, Argb(0, 0, 0, 0), Argb(0, 0, 0, 0)}));

TEST(FilterHub, RunsEnabledBlocksInOrder) {
    // The pixel is opaque so that premultiplication changes nothing; only then can one chain of
    // two blocks equal two separate runs, which pass through straight colour twice.
    const uint32_t in = Argb(255, 100, 150, 200);
    // Brightness then contrast differs from contrast then brightness.
    const uint32_t brightFirst = RunOne(in, Chain({{1, 1, 40}, {2, 1, 50}}));
    const uint32_t contrastFirst = RunOne(in, Chain({{2, 1, 50}, {1, 1, 40}}));
    EXPECT_EQ(brightFirst, RunOne(RunOne(in, Chain({{1, 1, 40}})), Chain({{2, 1, 50}})));
    EXPECT_EQ(contrastFirst, RunOne(RunOne(in, Chain({{2, 1, 50}})), Chain({{1, 1, 40}})));
    EXPECT_NE(brightFirst, contrastFirst);
    // A disabled block in the middle: the first and third run, in that order.
    EXPECT_EQ(RunOne(in, Chain({{1, 1, 40}, {8, 0, 0}, {2, 1, 50}})), brightFirst);
}

TEST(FilterHub, SkipsKindsItDoesNotKnow) {
    const uint32_t in = Argb(255, 100, 150, 200);
    const uint32_t expected = RunOne(in, Chain({{1, 1, 10}, {8, 1, 0}}));
    // The unknown blocks are enabled and have a non-zero param, so only their kind can cause the
    // skip. They stand both first and between known blocks, which shows that the chain goes on
    // after them.
    for (uint8_t kind : {0, 23, 24, 200, 255})
        EXPECT_EQ(RunOne(in, Chain({{kind, 1, 50}, {1, 1, 10}, {kind, 1, 3}, {8, 1, 0}})), expected) << int(kind);
}

TEST(FilterHub, CountsBlocksWithinZeroToTen) {
    const uint32_t in = Argb(255, 100, 100, 100);
    FILTER tenUp{};
    // Every block adds 1, so the rise above 100 equals the number of blocks that ran: a count of 3
    // gives 103, and any count from 10 upward gives 110.
    for (FILTER_BLOCK& b : tenUp.block) b = {1, 1, 1};
    for (int32_t count : {10, 11, 1000, INT32_MAX}) {
        tenUp.count = count;
        EXPECT_EQ(RunOne(in, tenUp), Argb(255, 110, 110, 110)) << count;
    }
    tenUp.count = 3;
    EXPECT_EQ(RunOne(in, tenUp), Argb(255, 103, 103, 103));
    EXPECT_EQ(FilterChainCount(nullptr), 0);
    for (int32_t count : {-1, -1000, INT32_MIN}) {
        tenUp.count = count;
        EXPECT_EQ(FilterChainCount(&tenUp), 0);
    }
}

TEST(FilterHub, AnEmptyChainLeavesEvenHalfTransparentPixelsAlone) {
    // Undoing and redoing premultiplication would change these; a chain of count 0 must not touch them.
    const std::vector<uint32_t> in = {Argb(128, 64, 33, 1), Argb(3, 1, 2, 3), Argb(200, 7, 199, 100)};
    FILTER empty = Chain({{8, 1, 0}}, 0);
    EXPECT_EQ(Filtered(in, 3, 1, empty), in);
    // Set directly, because Chain reads a negative count as a request to count the list.
    empty.count = -4;
    EXPECT_EQ(Filtered(in, 3, 1, empty), in);
    // A chain with blocks, even all disabled, goes through straight colour and back.
    EXPECT_NE(Filtered(in, 3, 1, Chain({{8, 0, 0}})), in);
}

TEST(FilterHub, IgnoresMissingPixelsChainsAndEmptySizes) {
    std::vector<uint32_t> px = {Argb(255, 1, 2, 3)};
    // Inverting would turn (1, 2, 3) into (254, 253, 252), so a call that did process the pixel
    // would show in the final check.
    const FILTER chain = Chain({{8, 1, 0}});
    FilterHub(nullptr, 1, 1, &chain);
    FilterHub(reinterpret_cast<uint8_t*>(px.data()), 1, 1, nullptr);
    FilterHub(reinterpret_cast<uint8_t*>(px.data()), 0, 1, &chain);
    FilterHub(reinterpret_cast<uint8_t*>(px.data()), 1, -1, &chain);
    // The buffer holds a single pixel, so the size has to be refused before any pixel is touched.
    // In 32-bit arithmetic 65536 * 65536 wraps to 0, so a product computed that way would not
    // reveal the real size.
    FilterHub(reinterpret_cast<uint8_t*>(px.data()), 65536, 65536, &chain);  // would be 2^34 bytes
    EXPECT_EQ(px[0], Argb(255, 1, 2, 3));
}

// Bytes per pixel as Conv3x3 sees them: all four, alpha included.
std::vector<uint32_t> Conv(const std::vector<uint32_t>& in, int w, int h, std::initializer_list<int> weights, int offset) {
    // Conv3x3 overwrites its buffer, hence the copy. It reads the weights through a plain int
    // pointer with no length, so the list must have nine entries, row by row.
    std::vector<uint32_t> px = in;
    std::vector<int> k(weights);
    Conv3x3(reinterpret_cast<uint8_t*>(px.data()), w, h, k.data(), offset);
    return px;
}

// Index 0 is the lowest byte, blue in an Argb word, and index 3 is alpha.
uint8_t Byte(uint32_t word, int i) { return uint8_t(word >> (8 * i)); }

TEST(Conv3x3, ChangesOnlyInnerPixelsOverAllFourBytes) {
    // 3 x 3: only the centre has all its neighbours.
    std::vector<uint32_t> in(9);
    // The factors keep all channels within a byte up to i = 8, where the word is Argb(85, 28, 176,
    // 56).
    for (int i = 0; i < 9; ++i) in[size_t(i)] = Argb(10 * i + 5, 20 + i, 200 - 3 * i, 7 * i);
    const auto out = Conv(in, 3, 3, {0, 1, 0, 1, 4, 1, 0, 1, 0}, 0);
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) EXPECT_EQ(out[size_t(i)], in[size_t(i)]) << i;
    for (int b = 0; b < 4; ++b) {
        const int s = Byte(in[1], b) + Byte(in[3], b) + 4 * Byte(in[4], b) + Byte(in[5], b) + Byte(in[7], b);
        EXPECT_EQ(Byte(out[4], b), s / 8) << b;
    }
    // 2 x 2 and single rows or columns have no inner pixel.
    const std::vector<uint32_t> small = {Argb(1, 2, 3, 4), Argb(250, 9, 8, 7), Argb(0, 0, 0, 0), Argb(255, 255, 255, 255)};
    EXPECT_EQ(Conv(small, 2, 2, {0, 1, 0, 1, 4, 1, 0, 1, 0}, 0), small);
    // With an offset of 9 a pixel that was processed by mistake would be visible, even the
    // all-zero one.
    EXPECT_EQ(Conv(small, 4, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 9), small);
    EXPECT_EQ(Conv(small, 1, 4, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 9), small);
}

// The order is: sum, divide by the larger of 1 and the weight sum, add the offset, clamp to
// 0..255. In the third case the weights add up to -5, so the divisor is 1 and alpha becomes 3 * 10
// - 800 + 900 = 130. In the last, alpha is 2 * 10 / 2 - 5 = 5.
TEST(Conv3x3, DividesByTheWeightSumOfAtLeastOneTruncatingTowardZero) {
    std::vector<uint32_t> in(9, Argb(100, 100, 100, 100));
    in[4] = Argb(10, 30, 50, 200);
    struct {
        std::vector<int> k;
        int offset;
        uint32_t centre;
    } cases[] = {
        // Sharpen 16: -1 around, 9 in the middle, divisor 1.
        {{-1, -1, -1, -1, 9, -1, -1, -1, -1}, 0, Argb(0, 0, 0, 255)},
        // Sharpen 1: centre 24, divisor 16; (24 * 50 - 800) / 16 = 25; (24 * 30 - 800) / 16 = -5 -> 0.
        {{-1, -1, -1, -1, 24, -1, -1, -1, -1}, 0, Argb(0, 0, 25, 250)},
        // A negative sum counts as 1; -(8 * 100) + 10 * 3 ... clamped; the offset is added after.
        {{-1, -1, -1, -1, 3, -1, -1, -1, -1}, 900, Argb(130, 190, 250, 255)},
        {{0, 0, 0, 0, 2, 0, 0, 0, 0}, -5, Argb(5, 25, 45, 195)},
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> out = in;
        Conv3x3(reinterpret_cast<uint8_t*>(out.data()), 3, 3, c.k.data(), c.offset);
        EXPECT_EQ(out[4], c.centre) << std::hex << out[4];
    }
    // -7 / 2 truncates toward zero to -3 (not -4): with offset 10 the byte is 7.
    std::vector<uint32_t> odd(9, Argb(0, 0, 0, 0));
    odd[4] = Argb(0, 0, 0, 7);
    // The 3 falls on a zero neighbour and serves only to raise the weight sum to 2; the -1 turns
    // the centre's 7 into -7.
    const int half[9] = {0, 3, 0, 0, -1, 0, 0, 0, 0};
    Conv3x3(reinterpret_cast<uint8_t*>(odd.data()), 3, 3, half, 10);
    EXPECT_EQ(odd[4], Argb(10, 10, 10, 7));
}

TEST(FilterKinds, SmoothAndSharpenAreTheirConvolutions) {
    std::vector<uint32_t> in(25);
    // Alpha is 255 throughout, and these kernels keep a constant 255 at 255. Premultiplication
    // therefore has no effect, and the filter can be compared with Conv on the raw words.
    for (int i = 0; i < 25; ++i) in[size_t(i)] = Argb(255, (i * 37) % 256, (i * 91) % 256, (i * 13) % 256);
    auto kind = [&](FILTER_BLOCK b) { return Filtered(in, 5, 5, Chain({b})); };
    EXPECT_EQ(kind({10, 1, 0}), Conv(in, 5, 5, {0, 1, 0, 1, 4, 1, 0, 1, 0}, 0));
    // Both sharpen cases fit a centre weight of 25 - param: 16 gives 9 with divisor 1, and 1 gives
    // 24 with divisor 16, so a larger param sharpens more.
    EXPECT_EQ(kind({15, 1, 16}), Conv(in, 5, 5, {-1, -1, -1, -1, 9, -1, -1, -1, -1}, 0));
    EXPECT_EQ(kind({15, 1, 1}), Conv(in, 5, 5, {-1, -1, -1, -1, 24, -1, -1, -1, -1}, 0));
    EXPECT_EQ(kind({15, 1, 0}), in);  // sharpen 0 does nothing
    EXPECT_EQ(kind({11, 1, 0}), in);  // box blur 0 does nothing
}

TEST(ScaledFilterChain, ScalesOnlyWhatWorksInPixelsAndKeepsItAlive) {
    const FILTER chain = Chain({{11, 1, 8},
                                {12, 1, 32},
                                {17, 0, 16},
                                {18, 1, 1},
                                {19, 1, 64},
                                {13, 1, 30},
                                {14, 1, 40},
                                {15, 1, 8},
                                {12, 1, 0},
                                {1, 1, -50}});
    const FILTER half = ScaledFilterChain(chain, 0.5);
    // Kinds 11, 12, 17, 18 and 19 are scaled, even when disabled as in the third block; 13, 14, 15
    // and 1 keep their param. The fourth stays at 1 because a non-zero size does not drop to 0,
    // while the ninth was 0 and remains 0.
    const int16_t expected[10] = {4, 16, 8, 1, 32, 30, 40, 8, 0, -50};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(half.block[i].param, expected[i]) << i;
        EXPECT_EQ(half.block[i].kind, chain.block[i].kind) << i;
        EXPECT_EQ(half.block[i].enabled, chain.block[i].enabled) << i;
    }
    EXPECT_EQ(half.count, chain.count);
    // A tenth: 8 -> 1 (not 0, which would switch the blur off), 32 -> 3, 64 -> 6.
    const FILTER tenth = ScaledFilterChain(chain, 0.1);
    EXPECT_EQ(tenth.block[0].param, 1);
    EXPECT_EQ(tenth.block[1].param, 3);
    EXPECT_EQ(tenth.block[4].param, 6);
    // Blocks past the count are left as they were.
    const FILTER shortChain = Chain({{11, 1, 8}, {12, 1, 32}}, 1);
    EXPECT_EQ(ScaledFilterChain(shortChain, 0.5).block[1].param, 32);
}

}  // namespace
