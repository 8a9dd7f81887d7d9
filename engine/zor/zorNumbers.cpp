// zorNumbers: the library's value records and version, its table, exact and fast square roots,
// heap sorts, seeded random helpers and the mirror-partner table of a shape's point pairs.
#include "engine/zor/zorBase.h"

#include <bit>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace {

// Small numeric helpers that mostly share nothing, except that a 256-entry root table is worked
// out at compile time, exported as ZOR_SQRT_TABLE and read by zorSqrtLong. zorSqrt picks between
// that table and the digit-by-digit root by the size of its argument. The two sorts run one heap
// sort template, and the shuffle draws its positions from zorRandIn, which seeds the C generator
// on first use.
constexpr int32_t FloorSixteenRoot(int32_t i) {
    int32_t t = 0;
    while ((t + 1) * (t + 1) <= 256 * i) ++t;
    return t;
}

// Entry i is the floor of 16 * sqrt(i), so the table carries four fractional bits: v[2] is 22, as
// 22 * 22 = 484 <= 512 < 529.
struct SqrtTable {
    int32_t v[256];
    constexpr SqrtTable() : v() {
        for (int32_t i = 0; i < 256; ++i) v[i] = FloorSixteenRoot(i);
    }
};

constexpr SqrtTable kSqrtTable;

bool gRandomSeeded = false;

// Restores the max-heap below root, provided both subtrees are already heaps: the root swaps with
// its larger child until neither child is greater.
template <typename T>
void SiftDown(T* v, int32_t root, int32_t size) {
    for (;;) {
        int32_t child = 2 * root + 1;
        if (child >= size) return;
        if (child + 1 < size && v[child + 1] > v[child]) ++child;
        if (!(v[child] > v[root])) return;
        std::swap(v[root], v[child]);
        root = child;
    }
}

template <typename T>
void HeapSort(int32_t n, T* v) {
    if (n < 2 || !v) return;
    for (int32_t i = n / 2 - 1; i >= 0; --i) SiftDown(v, i, n);
    // The largest remaining value moves behind the shrinking heap on each pass, which leaves the
    // array ascending.
    for (int32_t end = n - 1; end > 0; --end) {
        std::swap(v[0], v[end]);
        SiftDown(v, 0, end);
    }
}

}  // namespace

const int32_t ZOR_SQRT_TABLE[256] = {
#define ZOR_ROW(b) kSqrtTable.v[b], kSqrtTable.v[b + 1], kSqrtTable.v[b + 2], kSqrtTable.v[b + 3], \
                   kSqrtTable.v[b + 4], kSqrtTable.v[b + 5], kSqrtTable.v[b + 6], kSqrtTable.v[b + 7]
    ZOR_ROW(0),   ZOR_ROW(8),   ZOR_ROW(16),  ZOR_ROW(24),  ZOR_ROW(32),  ZOR_ROW(40),  ZOR_ROW(48),
    ZOR_ROW(56),  ZOR_ROW(64),  ZOR_ROW(72),  ZOR_ROW(80),  ZOR_ROW(88),  ZOR_ROW(96),  ZOR_ROW(104),
    ZOR_ROW(112), ZOR_ROW(120), ZOR_ROW(128), ZOR_ROW(136), ZOR_ROW(144), ZOR_ROW(152), ZOR_ROW(160),
    ZOR_ROW(168), ZOR_ROW(176), ZOR_ROW(184), ZOR_ROW(192), ZOR_ROW(200), ZOR_ROW(208), ZOR_ROW(216),
    ZOR_ROW(224), ZOR_ROW(232), ZOR_ROW(240), ZOR_ROW(248),
#undef ZOR_ROW
};

const char* zorVersion() {
    return "1.9.3 (1070)";
}

ZORpoint zorPoint(int32_t x, int32_t y) { return ZORpoint{x, y}; }
ZORpointf zorPointf(float x, float y) { return ZORpointf{x, y}; }
ZORsize zorSize(int32_t width, int32_t height) { return ZORsize{width, height}; }
ZORrect zorRect(int32_t x, int32_t y, int32_t width, int32_t height) { return ZORrect{x, y, width, height}; }
ZORrectf zorRectf(float x, float y, float width, float height) { return ZORrectf{x, y, width, height}; }

void zorSetRect(ZORrect* rect, int32_t x, int32_t y, int32_t width, int32_t height) {
    if (rect) *rect = ZORrect{x, y, width, height};
}

// Drops bit pairs until x fits the table, then scales the root back by 2^k / 16. For 1000, k is 1,
// entry 250 is 252 and 252 >> 3 gives 31. Large results are approximate: 1000000 gives 249 << 2 =
// 996, not 1000.
int32_t zorSqrtLong(int32_t x) {
    if (x < 0) return -1;
    int32_t k = 0;
    while (k < 12 && (x >> (2 * k)) >= 256) ++k;
    int32_t t = ZOR_SQRT_TABLE[x >> (2 * k)];
    return k < 4 ? t >> (4 - k) : t << (k - 4);
}

uint32_t zorSqrtUint64(uint64_t x, uint32_t* remainder) {
    // Digit by digit over the 32 bit pairs, high pair first; the remainder is held in 32 bits, which
    // keeps the result exact below 2^58.
    uint64_t root = 0, trial = 0;
    uint32_t rem = 0;
    for (int32_t pair = 31; pair >= 0; --pair) {
        trial = 2 * trial;
        rem = (rem << 2) | uint32_t((x >> (2 * pair)) & 3);
        root = 2 * root;
        // Here trial is twice the shifted root, so the next digit is 1 when trial + 1 fits in the
        // remainder. For x = 10 this ends with root 3 and remainder 1.
        if (int64_t(trial) < int64_t(int32_t(rem))) {
            rem -= uint32_t(trial + 1);
            root += 1;
            trial += 2;
        }
    }
    if (remainder) *remainder = rem;
    return uint32_t(root);
}

uint32_t zorSqrt(uint64_t x) {
    if (x < (uint64_t(1) << 31)) return uint32_t(zorSqrtLong(int32_t(x)));
    return zorSqrtUint64(x, nullptr);
}

float zorSqrtFloat(float x) {
    uint32_t i = std::bit_cast<uint32_t>(x);
    // Halving the negated exponent bits gives a first guess at 1/sqrt(x); two Newton steps refine
    // it, and multiplying by x turns it into the root without a division.
    float y = std::bit_cast<float>((0xBE6F0000u - i) >> 1);
    y = y * (1.5f - 0.5f * x * y * y);
    y = y * (1.5f - 0.5f * x * y * y);
    return x * y;
}

float zorAbsVal(float x) { return x >= 0 ? x : -x; }
// INT32_MIN has no positive counterpart, so it saturates to INT32_MAX.
int32_t zorAbsVali(int32_t x) { return x > 0 ? x : (x == INT32_MIN ? INT32_MAX : -x); }

void zorSortd(int32_t n, double* values) { HeapSort(n, values); }
void zorSortf(int32_t n, float* values) { HeapSort(n, values); }

int32_t zorRandIn(int32_t low, int32_t high) {
    if (!gRandomSeeded) {
        std::srand(unsigned(std::time(nullptr)));
        gRandomSeeded = true;
    }
    if (high <= low) return low;
    // Both ends are included; 64 bits keep the span from overflowing for a range such as INT32_MIN
    // to INT32_MAX.
    int64_t span = int64_t(high) - low + 1;
    return int32_t(low + std::rand() % span);
}

void zorRndDisorderArray(int32_t n, int32_t* values) {
    if (!values) return;
    for (int32_t i = 0; i < n; ++i) std::swap(values[i], values[zorRandIn(0, n - 1)]);
}

void zorGetMirFlag(int32_t n, const int32_t* first, const int32_t* second, int32_t* out) {
    if (!out || n <= 0) return;
    for (int32_t i = 0; i < n; ++i) out[i] = -1;
    if (!first || !second) return;
    for (int32_t k = 0; k < n; ++k) {
        int32_t p = first[k], q = second[k];
        if (p < 0 || q < 0 || p >= n || q >= n) continue;
        // The larger index of a pair stores the smaller one, which keeps its -1: the pair (2, 5)
        // sets out[5] = 2. A later pair naming 5 is then skipped, so repeated or reversed pairs
        // change nothing.
        if (out[p] == -1 && p != q && out[q] == -1) {
            if (p > q) out[p] = q;
            else out[q] = p;
        }
    }
}
