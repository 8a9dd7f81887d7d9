// zorApeModel: the shape search's tables in one record and their model file.
#include "engine/zor/zorApeModel.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Moves the shape search's tables between one flat record and a byte image, and refuses images
// that break the search's rules. One layout list, kTables, drives the size functions, the reader
// and the writer, so the three agree on order and width. zorLoadApeModel hands a file's bytes to
// zorReadApeModel, which picks the kind by size and header, copies the tables and then tests their
// values. zorApeModelOf then lends the filled record to the search.
constexpr char kMagic[8] = {'B', 'V', 'F', 'S', 'M', 3, 0, 0};
constexpr char kMagicEarlierBrows[8] = {'B', 'V', 'F', 'S', 'M', 2, 0, 0};
constexpr char kMagicWithoutBrows[8] = {'B', 'V', 'F', 'S', 'M', 1, 0, 0};

// Serialised layout: one entry per table, in the record's order.
struct Table {
    size_t offset;  // in the record
    size_t count;
    size_t width;   // bytes per element: 1 or 4
};

// The order here is the file's order for reader and writer alike. The brow weights must stay last,
// because kTablesWithoutBrows drops the final entry to describe what all kinds share.
const Table kTables[] = {
    {offsetof(ZORapetables, hf), kApeListCount * 5, 1},
    {offsetof(ZORapetables, mi), kApeListCount, 4},
    {offsetof(ZORapetables, ma), kApeListCount, 4},
    {offsetof(ZORapetables, tb), size_t(kApeListCount) * kApeBins, 4},
    {offsetof(ZORapetables, mirror), kApePoints, 4},
    {offsetof(ZORapetables, meanXY), 2 * kApePoints, 4},
    {offsetof(ZORapetables, eigenValues), 2 * kApePoints, 4},
    {offsetof(ZORapetables, eigenVectors), 2 * kApePoints * kApeModes, 4},
    {offsetof(ZORapetables, mapx), kApePoints, 4},
    {offsetof(ZORapetables, mapy), kApePoints, 4},
    {offsetof(ZORapetables, brows), kApeBrowWeights, 4},
};
constexpr size_t kTablesWithoutBrows = sizeof(kTables) / sizeof(kTables[0]) - 1;

// Built from shifts, so neither the host's byte order nor the alignment of p matters.
uint32_t Load32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool Finite(const float* v, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

// Five bytes a feature: type, left, top, width less one, height less one. In a window of 6, left 2
// with stored width 3 gives 2 + 3 + 1 = 6 and passes; left 3 gives 7 and fails.
bool SoundFeatures(const uint8_t* hf) {
    for (int32_t i = 0; i < kApeListCount; ++i, hf += 5) {
        const int32_t type = hf[0];
        // The range test comes first because type indexes the block tables; a zero block count is
        // refused before it becomes a divisor.
        if (type <= 0 || type >= ZOR_HAAR_TYPES || ZOR_HAAR_HBLOCKS[type] == 0) return false;
        if (hf[1] + hf[3] + 1 > kApeWindow || hf[2] + hf[4] + 1 > kApeWindow) return false;
        if ((hf[3] + 1) % ZOR_HAAR_HBLOCKS[type] != 0 || (hf[4] + 1) % ZOR_HAAR_VBLOCKS[type] != 0) return false;
    }
    return true;
}

// -1 marks a point with lists of its own. Copies may not chain: -1, 0, 1 fails at point 2, which
// names the copy 1. Testing the range first keeps mirror[mirror[j]] inside the array.
bool SoundMirror(const int32_t* mirror) {
    int32_t own = 0;
    for (int32_t j = 0; j < kApePoints; ++j) {
        if (mirror[j] == -1) ++own;
        else if (mirror[j] < 0 || mirror[j] >= j || mirror[mirror[j]] != -1) return false;
    }
    // kApeMirrorPartner shows the same count: 8 points partner themselves and 52 pairs remain, 8 +
    // 52 = 60.
    return own == kApeOwnPoints;
}

}  // namespace

// Jaw 0..18 (9 the chin), first eye 19..29 and second eye 30..40 (outline of eight, two iris edges,
// the pupil), brows 41..48 and 49..56, outer lips 57..68 and inner lips 69..76, nose 77..92, forehead
// line 93..101 (97 its middle), ears 102..106 and 107..111.
const int32_t kApeMirrorPartner[kApePoints] = {
    18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0,                  // jaw
    30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,                                          // eye, image-left
    19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,                                          // eye, image-right
    49, 50, 51, 52, 53, 54, 55, 56, 41, 42, 43, 44, 45, 46, 47, 48,                      // brows
    63, 62, 61, 60, 59, 58, 57, 68, 67, 66, 65, 64,                                      // outer lips
    73, 72, 71, 70, 69, 76, 75, 74,                                                      // inner lips
    89, 88, 87, 86, 85, 84, 83, 82, 81, 80, 79, 78, 77, 91, 90, 92,                      // nose
    101, 100, 99, 98, 97, 96, 95, 94, 93,                                                // forehead line
    107, 108, 109, 110, 111, 102, 103, 104, 105, 106,                                    // ears
};

size_t zorApeModelFileSizeWithoutBrows() {
    size_t size = sizeof(kMagic);
    for (size_t k = 0; k < kTablesWithoutBrows; ++k) size += kTables[k].count * kTables[k].width;
    return size;
}

size_t zorApeModelFileSize() { return zorApeModelFileSizeWithoutBrows() + size_t(kApeBrowWeights) * 4; }

// The result holds pointers into *t, so the record must outlive the model.
ZORapemodel zorApeModelOf(const ZORapetables* t) {
    bool brows = false;
    for (int32_t k = 0; k < kApeBrowWeights && !brows; ++k) brows = t->brows[k] != 0;
    return ZORapemodel{t->hf,   t->mi,   t->ma,  t->tb, t->mirror, t->meanXY, t->eigenValues, t->eigenVectors,
                       t->mapx, t->mapy, brows ? t->brows : nullptr};
}

int32_t zorReadApeModel(const uint8_t* data, size_t size, ZORapetables* tables) {
    if (!data || !tables) return ZOR_NO_FILE;
    size_t count;
    const size_t withoutBrows = zorApeModelFileSizeWithoutBrows();
    // Size is compared before the header, so a buffer too short for the eight bytes is not read.
    if (size == zorApeModelFileSize() && std::memcmp(data, kMagic, sizeof(kMagic)) == 0)
        count = kTablesWithoutBrows + 1;
    else if (size == withoutBrows && std::memcmp(data, kMagicWithoutBrows, sizeof(kMagic)) == 0)
        count = kTablesWithoutBrows;
    else if (size == withoutBrows + size_t(kApeEarlierBrowWeights) * 4 &&
             std::memcmp(data, kMagicEarlierBrows, sizeof(kMagic)) == 0)
        count = kTablesWithoutBrows;  // the earlier map is skipped
    else
        return ZOR_NO_FILE;
    // The two older kinds copy nothing into the brow weights, so they must be cleared here for
    // zorApeModelOf to see none.
    std::memset(tables->brows, 0, sizeof(tables->brows));
    const uint8_t* p = data + sizeof(kMagic);
    auto* base = reinterpret_cast<uint8_t*>(tables);
    for (size_t k = 0; k < count; ++k) {
        const Table& t = kTables[k];
        if (t.width == 1) {
            std::memcpy(base + t.offset, p, t.count);
        } else {
            auto* out = reinterpret_cast<uint32_t*>(base + t.offset);
            for (size_t i = 0; i < t.count; ++i) out[i] = Load32(p + 4 * i);
        }
        p += t.count * t.width;
    }
    // These tests run on the copied values: a file refused from here on has already overwritten
    // the record, while a wrong size or header leaves it untouched.
    if (!SoundFeatures(tables->hf) || !SoundMirror(tables->mirror)) return ZOR_NO_FILE;
    if (!Finite(tables->mi, kApeListCount) || !Finite(tables->ma, kApeListCount) ||
        !Finite(tables->tb, size_t(kApeListCount) * kApeBins) || !Finite(tables->meanXY, 2 * kApePoints) ||
        !Finite(tables->eigenValues, 2 * kApePoints) || !Finite(tables->eigenVectors, 2 * kApePoints * kApeModes) ||
        !Finite(tables->mapx, kApePoints) || !Finite(tables->mapy, kApePoints) || !Finite(tables->brows, kApeBrowWeights))
        return ZOR_NO_FILE;
    // The finite test must come before this one, since a NaN compares false and would pass. Equal
    // neighbours are allowed.
    for (int32_t k = 0; k < 2 * kApePoints; ++k)
        if (tables->eigenValues[k] < 0 || (k > 0 && tables->eigenValues[k] > tables->eigenValues[k - 1]))
            return ZOR_NO_FILE;
    return ZOR_OK;
}

int32_t zorSaveApeModel(const char* path, const ZORapetables* tables) {
    if (!path || !tables) return ZOR_NO_FILE;
    std::vector<uint8_t> bytes(kMagic, kMagic + sizeof(kMagic));
    const auto* base = reinterpret_cast<const uint8_t*>(tables);
    for (const Table& t : kTables) {
        if (t.width == 1) {
            bytes.insert(bytes.end(), base + t.offset, base + t.offset + t.count);
            continue;
        }
        const auto* in = reinterpret_cast<const uint32_t*>(base + t.offset);
        // Low byte first, matching Load32: 1.0f, bits 0x3F800000, goes out as 00 00 80 3F.
        for (size_t i = 0; i < t.count; ++i)
            for (int b = 0; b < 4; ++b) bytes.push_back(uint8_t(in[i] >> (8 * b)));
    }
    FILE* f = std::fopen(path, "wb");
    if (!f) return ZOR_NO_FILE;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that the file is closed even after a short write, and because
    // buffered bytes may fail only then.
    return std::fclose(f) == 0 && written ? ZOR_OK : ZOR_NO_FILE;
}

int32_t zorLoadApeModel(const char* path, ZORapetables* tables) {
    if (!path || !tables) return ZOR_NO_FILE;
    FILE* f = std::fopen(path, "rb");
    if (!f) return ZOR_NO_FILE;
    // The spare byte exposes an overlong file: it reads as one byte more than the full size and
    // matches no kind. The second kind fits too, its map having 54,816 weights against 87,584 now.
    std::vector<uint8_t> bytes(zorApeModelFileSize() + 1);
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return zorReadApeModel(bytes.data(), got, tables);
}
