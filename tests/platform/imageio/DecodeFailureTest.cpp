// Why a picture cannot be had: each decoder's own words for damaged or cut data, and the system's
// for a file that cannot be read. These are the words the editor's messages and the headless tools
// quote under the file's name.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/BmpFixture.h"
#include "tests/support/fixtures/GifFixture.h"
#include "tests/support/fixtures/JpegFixture.h"
#include "tests/support/fixtures/PngFixture.h"
#include "tests/support/fixtures/TgaFixture.h"
#include "tests/support/fixtures/TiffFixture.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<uint8_t> Sample(const std::function<std::vector<uint8_t>(const fixtures::Pixels&)>& make) {
    return make(fixtures::Noise(64, 48, 3));
}

std::vector<uint8_t> FirstHalf(std::vector<uint8_t> data) {
    data.resize(data.size() / 2);
    return data;
}

// A PNG whose first chunk after the signature has a wrong checksum.
std::vector<uint8_t> PngWithBadHeaderCrc() {
    std::vector<uint8_t> png = Sample(fixtures::MakeSamplePng);
    png[8 + 8 + 13] ^= 0xFF;  // the IHDR chunk's CRC: signature, length and type, 13 bytes of data
    return png;
}

// A PNG whose header is followed by a text chunk that claims nearly 2 GiB the file does not hold.
std::vector<uint8_t> PngClaimingAHugeTextChunk() {
    std::vector<uint8_t> png = Sample(fixtures::MakeSamplePng);
    const uint8_t chunk[] = {0x7F, 0xFF, 0xFF, 0xF0, 't', 'E', 'X', 't', 'd', 'a', 't', 'e'};
    png.insert(png.begin() + 8 + 25, std::begin(chunk), std::end(chunk));
    return png;
}

std::vector<uint8_t> Text(const char* text) { return {text, text + std::strlen(text)}; }

struct FailureCase {
    const char* name;
    std::function<std::vector<uint8_t>()> data;
    const char* words;  // what the failure says, in part
};

const FailureCase kCases[] = {
    {"JpegCutInHalf", [] { return FirstHalf(Sample(fixtures::MakeSampleJpeg)); }, "Premature end of JPEG file"},
    {"JpegCutInItsHeader", [] { auto d = Sample(fixtures::MakeSampleJpeg); d.resize(40); return d; },
     "Premature end of JPEG file"},
    {"JpegWithoutFrame", [] { return std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xD9}; }, "JPEG datastream contains no image"},
    {"PngCutInHalf", [] { return FirstHalf(Sample(fixtures::MakeSamplePng)); }, "the file ends before the picture does"},
    {"PngWithABadChecksum", PngWithBadHeaderCrc, "IHDR: CRC error"},
    {"PngClaimingAHugeTextChunk", PngClaimingAHugeTextChunk, "the file ends before the picture does"},
    {"GifCutInHalf", [] { return FirstHalf(Sample(fixtures::MakeSampleGif)); }, "Failed to read from given file"},
    {"TiffCutInHalf", [] { return FirstHalf(Sample(fixtures::MakeSampleTiff)); }, "Can not read TIFF directory count"},
    {"BmpCutInHalf", [] { return FirstHalf(Sample(fixtures::MakeSampleBmp)); }, "pixels are damaged or cut short"},
    {"TgaCutInHalf", [] { return FirstHalf(Sample(fixtures::MakeSampleTga)); }, "damaged or cut short"},
    {"TextNamedAsAPicture", [] { return Text("this is a letter, not a photograph\n"); },
     "not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file"},
    {"EmptyFile", [] { return std::vector<uint8_t>{}; }, "the file is empty"},
};

class DecodeFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DecodeFailure, SaysWhyInTheDecodersWords) {
    const std::vector<uint8_t> data = GetParam().data();
    imageio::Decoded d;
    ASSERT_FALSE(imageio::DecodePicture(data, d));
    EXPECT_EQ(d.surface, nullptr);
    EXPECT_NE(d.failure.find(GetParam().words), std::string::npos) << d.failure;
    // Decoding to fit a box refuses the same data for the same reason.
    imageio::Decoded fitted;
    ASSERT_FALSE(imageio::DecodePictureToFit(data, 16, 16, fitted));
    EXPECT_EQ(fitted.failure, d.failure);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeFailure, ::testing::ValuesIn(kCases), testsupport::CaseName());

TEST(DecodeFailureCleared, ASuccessSaysNothingAfterAFailure) {
    imageio::Decoded d;
    ASSERT_FALSE(imageio::DecodePicture(Text("no picture"), d));
    ASSERT_FALSE(d.failure.empty());
    ASSERT_TRUE(imageio::DecodePicture(Sample(fixtures::MakeSamplePng), d));
    EXPECT_EQ(d.failure, "");
}

TEST(ReadFileBytes, SaysWhyAFileCannotBeRead) {
    testsupport::TempDir dir;
    fixtures::WriteFile(dir.File("locked.jpg"), Sample(fixtures::MakeSampleJpeg));
    ASSERT_EQ(chmod(dir.File("locked.jpg").c_str(), 0), 0);
    const bool rootReadsAnything = geteuid() == 0;
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {dir.File("missing.jpg"), ENOENT},
        {dir.Path(), EISDIR},
        {dir.File("locked.jpg"), EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.error == EACCES && rootReadsAnything) continue;
        std::vector<uint8_t> bytes{1, 2, 3};
        std::string failure;
        EXPECT_FALSE(imageio::ReadFileBytes(c.path, bytes, failure));
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(failure, std::strerror(c.error));
    }
    std::vector<uint8_t> bytes;
    std::string failure = "left over";
    fixtures::WriteFile(dir.File("ten.bin"), std::vector<uint8_t>(10, 7));
    EXPECT_FALSE(imageio::ReadFileBytes(dir.File("ten.bin"), bytes, failure, 9));
    EXPECT_EQ(failure, "the file is larger than 9 bytes");
    EXPECT_TRUE(imageio::ReadFileBytes(dir.File("ten.bin"), bytes, failure));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(bytes.size(), 10u);
}

}  // namespace
