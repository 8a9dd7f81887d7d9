// Face-analysis base: strides and type codes, arrays and regions, lists, the table and exact square
// roots, the fast float root, sorts, random helpers and the mirror-partner table.
#include "engine/zor/zorBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A row's stride is its width in bytes rounded up to a multiple of 4. Seven BGR24 pixels take 21
// bytes and get 24, while two RGBA32 pixels take 8 and need no padding, so code that walks rows
// must step by stride and not by width.
TEST(ZorBase, ArrayStridesPadRowsToWholeWords) {
    struct Case {
        int32_t w, h, code, stride;
    } cases[] = {
        {5, 3, ZOR_C1B8, 8},   {3, 1, ZOR_RGB24, 12}, {1, 1, ZOR_C1B8, 4},   {1, 1, ZOR_RGB24, 4},
        {7, 2, ZOR_BGR24, 24}, {3, 3, ZOR_C1F32, 12}, {3, 1, ZOR_C1I64, 24}, {2, 2, ZOR_RGBA32, 8},
    };
    for (const Case& c : cases) {
        ZORarr* a = zorMakeArr(c.w, c.h, c.code);
        ASSERT_NE(a, nullptr) << c.w << "x" << c.h << " code " << c.code;
        EXPECT_EQ(a->stride, c.stride) << c.w << " code " << c.code;
        EXPECT_EQ(a->headerSize, 40);
        // The pixels start right behind the 40-byte header, so a change to ZORarr's fields moves
        // the data and breaks the literal sizes checked here.
        EXPECT_EQ(a->data, reinterpret_cast<uint8_t*>(a) + sizeof(ZORarr));
        zorFreeArr(&a);
        EXPECT_EQ(a, nullptr);
    }
    EXPECT_EQ(sizeof(ZORarr), 40u);
}

TEST(ZorBase, RefusesInvalidCodesEmptySizesAndOverflowingBlocks) {
    struct Case {
        int32_t w, h, code;
    } cases[] = {
        {1, 1, 7}, {1, 1, 0}, {0, 5, ZOR_C1B8}, {5, 0, ZOR_C1B8}, {-1, 5, ZOR_C1B8},
        {65536, 65536, ZOR_C1B8},            // 2^32 bytes
        {INT32_MAX, 2, ZOR_RGBA32},          // the stride alone overflows 32 bits
        {1 << 29, 1 << 29, ZOR_C1I64},       // w * h overflows 64-bit products of int32
    };
    // Both constructors answer with null, so a caller has one failure to test for, whether the
    // code, a size or the block length is refused.
    for (const Case& c : cases) {
        EXPECT_EQ(zorMakeArr(c.w, c.h, c.code), nullptr) << c.w << "x" << c.h << " code " << c.code;
        EXPECT_EQ(zorImgCreate(nullptr, c.code, c.w, c.h), nullptr) << c.w << "x" << c.h;
    }
}

// Bits are counted per channel, not per pixel: code 101 gives 3 channels of 8 bits, so 24 bits a
// pixel. The outputs start at -1 to show that an unknown code overwrites both with 0.
TEST(ZorBase, SpecOfEveryCode) {
    struct Case {
        int32_t code, channels, bits;
    } cases[] = {{1, 1, 8},     {2, 1, 32},    {3, 1, 32},    {4, 1, 64},    {101, 3, 8}, {102, 4, 8},
                 {103, 4, 8},   {104, 3, 8},   {105, 4, 8},   {106, 4, 8},   {0, 0, 0},   {100, 0, 0}};
    for (const Case& c : cases) {
        int32_t ch = -1, bits = -1;
        zorGetSpecWithFormat(c.code, &ch, &bits);
        EXPECT_EQ(ch, c.channels) << c.code;
        EXPECT_EQ(bits, c.bits) << c.code;
    }
}

// The source is read with padded rows. Three RGB24 pixels are 9 bytes, yet each source row here
// occupies 12, and the 24 bytes compared below include that padding.
TEST(ZorBase, OwnedImagesCopyTheirSourceAndClearTheCallersPointer) {
    uint8_t src[12 * 2];
    for (int i = 0; i < 24; ++i) src[i] = uint8_t(i);
    ZORimginfo* img = zorImgCreate(src, ZOR_RGB24, 3, 2);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->stride, 12);
    EXPECT_EQ(std::memcmp(img->pixels, src, 24), 0);
    zorImgRelease(&img);
    EXPECT_EQ(img, nullptr);
    zorImgRelease(&img);  // null is ignored
}

TEST(ZorBase, CloneCopyAndRegions) {
    ZORarr* a = zorMakeArr(4, 3, ZOR_C1B8);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) a->data[r * a->stride + c] = uint8_t(10 * r + c + 1);
    ZORarr* b = zorCloneArr(a);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::memcmp(a->data, b->data, size_t(a->stride * 3)), 0);

    // One pixel for dx = dy = 0.
    zorArrZeroROI(b, zorPoint(1, 2), zorSize(0, 0), 1);
    // The point is x then y, so (1, 2) clears column 1 of row 2, which held 22.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(b->data[r * b->stride + c], (r == 2 && c == 1) ? 0 : 10 * r + c + 1) << r << "," << c;
    // Out of bounds: nothing.
    zorArrZeroROI(b, zorPoint(3, 0), zorSize(1, 0), 1);
    // Column 3 lies inside the array, but one column more would pass the edge. The call is dropped
    // whole and not clipped, so the 4 stays.
    EXPECT_EQ(b->data[3], 4);

    ZORarr* roi = zorMakeArr(2, 2, ZOR_C1B8);
    // The size of the region comes from the destination, and 2, 1 is its left column and top row:
    // the first value is 10 * 1 + 2 + 1 = 13.
    zorArrROI(a, roi, 2, 1, 1);
    EXPECT_EQ(roi->data[0], 13);
    EXPECT_EQ(roi->data[1], 14);
    EXPECT_EQ(roi->data[roi->stride], 23);
    EXPECT_EQ(roi->data[roi->stride + 1], 24);
    roi->data[0] = 99;
    // Column 3 plus a width of 2 reaches 5 in an array 4 wide. A partial copy would have replaced
    // the 99 with 14.
    zorArrROI(a, roi, 3, 1, 1);  // would pass the right edge
    EXPECT_EQ(roi->data[0], 99);

    ZORarr* other = zorMakeArr(4, 2, ZOR_C1B8);
    other->data[0] = 77;
    zorCopyArr(a, other);  // sizes differ: nothing
    EXPECT_EQ(other->data[0], 77);
    zorFreeArr(&a);
    zorFreeArr(&b);
    zorFreeArr(&roi);
    zorFreeArr(&other);
}

TEST(ZorBase, ListsKeepCopiesAndUnlinkNodes) {
    ZORlist* list = zorMakeList(sizeof(int));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(zorMakeList(0), nullptr);
    int a = 1, b = 2;
    zorListAddData(list, &a);
    // Removing the last node has to clear both ends, or the next add would link to a freed node.
    zorListDelNode(list, list->head);  // the only node
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(list->head, nullptr);
    EXPECT_EQ(list->tail, nullptr);
    zorListAddData(list, &a);
    zorListAddData(list, &b);
    a = 5;  // the list holds its own copy
    EXPECT_EQ(*static_cast<int*>(list->head->data), 1);
    zorListDelNode(list, list->head);
    ASSERT_EQ(list->count, 1);
    EXPECT_EQ(list->head, list->tail);
    EXPECT_EQ(*static_cast<int*>(list->head->data), 2);
    EXPECT_EQ(list->head->previous, nullptr);
    // Emptying keeps the element size, so the list can take new data straight away.
    zorEmptyList(list);
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(list->elementSize, int32_t(sizeof(int)));
    zorListAddData(list, &b);
    zorFreeList(&list);
    EXPECT_EQ(list, nullptr);
}

TEST(ZorBase, SquareRootTableFollowsItsRule) {
    EXPECT_EQ(ZOR_SQRT_TABLE[0], 0);
    EXPECT_EQ(ZOR_SQRT_TABLE[1], 16);
    EXPECT_EQ(ZOR_SQRT_TABLE[2], 22);
    EXPECT_EQ(ZOR_SQRT_TABLE[3], 27);
    // Entry i is 16 times the root of i, rounded down: for 2, 22 * 22 = 484 fits in 512 and 23 *
    // 23 = 529 does not.
    for (int i = 0; i < 256; ++i) {
        int t = ZOR_SQRT_TABLE[i];
        EXPECT_LE(t * t, 256 * i) << i;
        EXPECT_GT((t + 1) * (t + 1), 256 * i) << i;
    }
}

TEST(ZorBase, IntegerSquareRoots) {
    struct Case {
        int32_t x, root;
    } cases[] = {{0, 0}, {255, 15}, {256, 16}, {1000, 31}, {65535, 255}, {1000000, 996}, {-5, -1}};
    // Large values come out low: 1000000 gives 996, not 1000. Below 256 the result is the exact
    // floor, and a negative value gives -1.
    for (const Case& c : cases) EXPECT_EQ(zorSqrtLong(c.x), c.root) << c.x;
    for (int32_t x = 0; x < 256; ++x) EXPECT_EQ(zorSqrtLong(x), int32_t(std::floor(std::sqrt(double(x))))) << x;

    uint32_t rem = 99;
    EXPECT_EQ(zorSqrtUint64((uint64_t(1) << 40) + 1, &rem), 1u << 20);
    EXPECT_EQ(rem, 1u);
    // The two neighbours show where the precision changes: just below 2^31 the result is 260 short
    // of the true floor, 46340, which the next value gets.
    EXPECT_EQ(zorSqrt((uint64_t(1) << 31) - 1), 46080u);
    EXPECT_EQ(zorSqrt(uint64_t(1) << 31), 46340u);
    // Exact below 2^58, remainder included.
    for (uint64_t x : {uint64_t(0), uint64_t(1), uint64_t(99), uint64_t(123456789012ull), (uint64_t(1) << 58) - 1,
                       uint64_t(288230376151711743ull / 3)}) {
        // The double root is only a first guess. 2^58 - 1 rounds to 2^58 as a double, so the guess
        // is 2^29, and the loops below bring it down to 2^29 - 1.
        uint64_t r = uint64_t(std::sqrt(double(x)));
        while (r * r > x) --r;
        while ((r + 1) * (r + 1) <= x) ++r;
        EXPECT_EQ(zorSqrtUint64(x, &rem), r) << x;
        EXPECT_EQ(rem, x - r * r) << x;
    }
}

// The tolerance is relative, one part in 100000 of the root, so results should not be compared for
// equality. Zero alone is required to be exact.
TEST(ZorBase, FastFloatRootIsCloseAndZeroAtZero) {
    EXPECT_EQ(zorSqrtFloat(0.0f), 0.0f);
    for (float x : {1e-6f, 0.25f, 1.0f, 2.0f, 100.0f, 12345.0f, 1e12f})
        EXPECT_NEAR(zorSqrtFloat(x), std::sqrt(x), std::sqrt(x) * 1e-5f) << x;
}

TEST(ZorBase, HeapSortsAscendingAndLeavesShortRunsAlone) {
    double one[] = {7};
    zorSortd(1, one);
    EXPECT_EQ(one[0], 7);
    float none[] = {3, 1};
    zorSortf(0, none);
    EXPECT_EQ(none[0], 3);
    float three[] = {3, 1, 2};
    zorSortf(3, three);
    EXPECT_EQ(std::vector<float>(three, three + 3), (std::vector<float>{1, 2, 3}));
    std::vector<double> many;
    // 37 shares no factor with 101, so the values are a permutation of 0 to 100 without
    // duplicates, shifted to run from -50.5 to 49.5.
    for (int i = 0; i < 101; ++i) many.push_back(double((i * 37) % 101) - 50.5);
    zorSortd(int32_t(many.size()), many.data());
    for (size_t i = 1; i < many.size(); ++i) EXPECT_LE(many[i - 1], many[i]);
}

TEST(ZorBase, RandomValuesStayInRangeAndShufflesKeepTheElements) {
    for (int i = 0; i < 100; ++i) EXPECT_EQ(zorRandIn(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        // Both bounds are included, so this call can return eight different values.
        int32_t v = zorRandIn(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 4);
    }
    (void)zorRandIn(INT32_MIN, INT32_MAX);  // a full-range span does not overflow (checked by the sanitizers)
    std::vector<int32_t> v(50);
    for (int i = 0; i < 50; ++i) v[size_t(i)] = i;
    zorRndDisorderArray(50, v.data());
    std::vector<int32_t> sorted = v;
    // Sorting the shuffled copy must give back 0 to 49, which fails if the shuffle loses or
    // repeats an element.
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[size_t(i)], i);
}

// The pairs are read down the two arrays: 0 with 3, 2 with 1, 1 with 2, 3 with itself. In the
// result the lower point of a pair keeps -1 and the higher one names it, so 3 gets 0 and 2 gets 1.
// The last pair changes nothing, as 3 already has its partner.
TEST(ZorBase, MirrorPartnersTakeTheFirstFreePair) {
    int32_t first[] = {0, 2, 1, 3}, second[] = {3, 1, 2, 3}, out[4];
    zorGetMirFlag(4, first, second, out);
    EXPECT_EQ(std::vector<int32_t>(out, out + 4), (std::vector<int32_t>{-1, -1, 1, 0}));
    int32_t badFirst[] = {0, 9}, badSecond[] = {1, -4}, out2[2];
    zorGetMirFlag(2, badFirst, badSecond, out2);  // indexes outside 0..n-1 are passed over
    EXPECT_EQ(out2[0], -1);
    EXPECT_EQ(out2[1], 0);
}

TEST(ZorBase, MemoryHelpers) {
    EXPECT_EQ(zorAlloc(0), nullptr);
    zorFree(nullptr);
    // Alignment rounds up and leaves an aligned pointer as it is. The pointers are plain numbers
    // here and are not read through.
    EXPECT_EQ(zorAlignPtr(reinterpret_cast<void*>(0x1001), 16), reinterpret_cast<void*>(0x1010));
    EXPECT_EQ(zorAlignPtr(reinterpret_cast<void*>(0x1000), 16), reinterpret_cast<void*>(0x1000));
    EXPECT_STREQ(zorVersion(), "1.9.3 (1070)");
    EXPECT_EQ(zorAbsVali(-3), 3);
    EXPECT_EQ(zorAbsVal(-2.5f), 2.5f);
}

}  // namespace
