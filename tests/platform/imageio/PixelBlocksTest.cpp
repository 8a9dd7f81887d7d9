// The pool of large pixel blocks: blocks let go are handed out again, cleared when asked, only to
// requests they fit; those it keeps are few; fresh ones ask for huge pages and leave no mapping
// behind; and pictures decoded into reused memory are the same.
#include "platform/imageio/PixelBlocks.h"
#include "platform/imageio/PictureDecoder.h"
#include "platform/imageio/PixelSurface.h"
#include "tests/support/fixtures/JpegFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using imageio::GivePixelBlock;
using imageio::IdlePixelBlocks;
using imageio::kPooledBlockBytes;
using imageio::PixelBlock;
using imageio::TakePixelBlock;

constexpr size_t kLarge = kPooledBlockBytes + 12345;

class PixelBlocks : public testing::Test {
protected:
    void SetUp() override { imageio::ReleaseIdlePixelBlocks(); }
    void TearDown() override { imageio::ReleaseIdlePixelBlocks(); }
};

bool AllZero(const uint8_t* data, size_t bytes) {
    return std::all_of(data, data + bytes, [](uint8_t b) { return b == 0; });
}

TEST_F(PixelBlocks, ALargeBlockLetGoIsHandedOutAgainInMemory) {
    PixelBlock first = TakePixelBlock(kLarge, true);
    ASSERT_NE(first.data, nullptr);
    EXPECT_FALSE(first.resident);
    EXPECT_TRUE(AllZero(first.data, kLarge));
    std::memset(first.data, 0xAB, kLarge);
    GivePixelBlock(first.data);
    EXPECT_EQ(IdlePixelBlocks(), 1u);

    // Asked as it stands, it keeps what it held; asked zeroed, it is cleared.
    PixelBlock again = TakePixelBlock(kLarge, false);
    EXPECT_EQ(again.data, first.data);
    EXPECT_TRUE(again.resident);
    EXPECT_EQ(again.data[kLarge - 1], 0xAB);
    EXPECT_EQ(IdlePixelBlocks(), 0u);
    GivePixelBlock(again.data);
    PixelBlock cleared = TakePixelBlock(kLarge, true);
    EXPECT_EQ(cleared.data, first.data);
    EXPECT_TRUE(AllZero(cleared.data, kLarge));
    GivePixelBlock(cleared.data);
}

TEST_F(PixelBlocks, ABlockServesOnlyRequestsItFits) {
    struct Case {
        const char* name;
        size_t given, asked;
        bool reused;
    };
    const Case cases[] = {
        {"same size", kLarge, kLarge, true},
        {"a little smaller", kLarge + (size_t(1) << 20), kLarge, true},
        {"larger", kLarge, kLarge + 4096 * 8, false},
        {"more than a quarter smaller", 2 * kPooledBlockBytes, kPooledBlockBytes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        imageio::ReleaseIdlePixelBlocks();
        PixelBlock given = TakePixelBlock(c.given, false);
        ASSERT_NE(given.data, nullptr);
        GivePixelBlock(given.data);
        PixelBlock asked = TakePixelBlock(c.asked, true);
        ASSERT_NE(asked.data, nullptr);
        EXPECT_EQ(asked.resident, c.reused);
        EXPECT_TRUE(AllZero(asked.data, c.asked));
        // A request no idle block fits lets go of them all before mapping its own.
        EXPECT_EQ(IdlePixelBlocks(), 0u);
        GivePixelBlock(asked.data);
    }
}

TEST_F(PixelBlocks, FewBlocksAreKeptAndSmallOnesNone) {
    std::vector<uint8_t*> blocks;
    for (size_t i = 0; i < imageio::kIdleBlocksKept + 2; ++i) blocks.push_back(TakePixelBlock(kLarge, false).data);
    for (uint8_t* b : blocks) GivePixelBlock(b);
    EXPECT_EQ(IdlePixelBlocks(), imageio::kIdleBlocksKept);
    EXPECT_GE(imageio::IdlePixelBlockBytes(), imageio::kIdleBlocksKept * kLarge);

    imageio::ReleaseIdlePixelBlocks();
    PixelBlock small = TakePixelBlock(1000, true);
    ASSERT_NE(small.data, nullptr);
    EXPECT_FALSE(small.resident);
    EXPECT_TRUE(AllZero(small.data, 1000));
    GivePixelBlock(small.data);
    EXPECT_EQ(IdlePixelBlocks(), 0u);
}

// The process's mapped kilobytes (VmSize).
long MappedKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0) return std::stol(line.substr(7));
    return -1;
}

// The flags of the mapping that holds `at`, from /proc/self/smaps ("" when none holds it).
std::string MappingFlags(const void* at) {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    const uintptr_t address = uintptr_t(at);
    while (std::getline(smaps, line)) {
        unsigned long long begin = 0, end = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = begin <= address && address < end;
        } else if (inside && line.rfind("VmFlags:", 0) == 0) {
            return line.substr(8);
        }
    }
    return {};
}

bool KernelHasHugePages() {
    std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    return std::getline(enabled, modes) && modes.find("[never]") == std::string::npos;
}

// A fresh block starts on a huge-page boundary, asks the kernel for huge pages where it has them,
// is all there to write, and what was mapped to line it up is not left mapped.
TEST_F(PixelBlocks, FreshBlocksAskForHugePagesAndLeaveNothingMappedBehind) {
    constexpr uintptr_t kHuge = uintptr_t(2) << 20;
    const long before = MappedKiB();
    ASSERT_GT(before, 0);
    for (int round = 0; round < 40; ++round) {
        PixelBlock block = TakePixelBlock(kLarge, round % 2 == 0);
        ASSERT_NE(block.data, nullptr);
        ASSERT_FALSE(block.resident) << round;
        EXPECT_EQ(uintptr_t(block.data) % kHuge, 0u) << round;
        if (round == 0 && KernelHasHugePages()) EXPECT_NE(MappingFlags(block.data).find(" hg"), std::string::npos);
        std::memset(block.data, 0x5A, kLarge);
        EXPECT_EQ(block.data[kLarge - 1], 0x5A);
        GivePixelBlock(block.data);
        imageio::ReleaseIdlePixelBlocks();
    }
    // Up to 2 MiB lined up on each of 40 blocks would show as 80 MiB.
    EXPECT_LT(MappedKiB() - before, 8 * 1024);
}

// Surfaces over pooled blocks: a new one is zeroed over a block that held pixels, one to be filled is
// not, and each gives its block back when destroyed.
TEST_F(PixelBlocks, SurfacesTakeAndGiveBackBlocks) {
    const int width = 2100, height = 2100;  // over the pooled size
    {
        imageio::SurfacePtr dirty = imageio::NewArgbSurfaceToFill(width, height);
        ASSERT_NE(dirty, nullptr);
        EXPECT_FALSE(imageio::SurfaceResident(dirty.get()));
        cairo_surface_flush(dirty.get());
        std::fill_n(imageio::SurfaceRow(dirty.get(), 0), size_t(width) * height, 0xFF336699u);
    }
    EXPECT_EQ(IdlePixelBlocks(), 1u);
    {
        imageio::SurfacePtr fresh = imageio::NewArgbSurface(width, height);
        ASSERT_NE(fresh, nullptr);
        EXPECT_TRUE(imageio::SurfaceResident(fresh.get()));
        EXPECT_EQ(IdlePixelBlocks(), 0u);
        EXPECT_EQ(imageio::SurfaceRow(fresh.get(), height - 1)[width - 1], 0u);
        EXPECT_EQ(imageio::SurfaceRow(fresh.get(), 0)[0], 0u);
    }
    imageio::SurfacePtr toFill = imageio::NewArgbSurfaceToFill(width, height);
    ASSERT_NE(toFill, nullptr);
    EXPECT_TRUE(imageio::SurfaceResident(toFill.get()));
    EXPECT_EQ(cairo_image_surface_get_stride(toFill.get()), width * 4);
    // A small surface is Cairo's own.
    imageio::SurfacePtr small = imageio::NewArgbSurface(64, 64);
    ASSERT_NE(small, nullptr);
    EXPECT_FALSE(imageio::SurfaceResident(small.get()));
}

// A large JPEG decoded into the memory of a picture let go before it, which held other pixels,
// comes out as it did into fresh memory.
TEST_F(PixelBlocks, AJpegDecodedIntoReusedMemoryIsTheSame) {
    const int width = 2400, height = 1800;
    const std::vector<uint8_t> file = fixtures::MakeJpeg(fixtures::Gradient(width, height), fixtures::JpegKind::Baseline);
    std::vector<uint32_t> first;
    {
        imageio::Decoded d;
        ASSERT_TRUE(imageio::DecodePicture(file, d));
        EXPECT_FALSE(imageio::SurfaceResident(d.surface.get()));
        const uint32_t* words = imageio::SurfaceRow(d.surface.get(), 0);
        first.assign(words, words + size_t(width) * height);
        std::fill_n(imageio::SurfaceRow(d.surface.get(), 0), size_t(width) * height, 0x12345678u);
    }
    imageio::Decoded again;
    ASSERT_TRUE(imageio::DecodePicture(file, again));
    EXPECT_TRUE(imageio::SurfaceResident(again.surface.get()));
    const uint32_t* words = imageio::SurfaceRow(again.surface.get(), 0);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), words));
}

}  // namespace
