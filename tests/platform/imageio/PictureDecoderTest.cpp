// Recognising formats by their first bytes, file URLs and reading files.
#include "platform/imageio/PictureDecoder.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <gtest/gtest.h>


namespace {

using imageio::PictureFormat;

// The two pointers cannot be byte elements, so the braces pick the iterator-range constructor and
// each int is converted to a byte. Taking ints lets a case mix character literals with numbers.
std::vector<uint8_t> Bytes(std::initializer_list<int> b) { return {b.begin(), b.end()}; }

// Builds just the 18-byte header, with no pixel data after it; fields not set here stay zero.
// Width and height are stored low byte first, so a width of 300 would give 0x2C, 0x01.
std::vector<uint8_t> TgaHeader(int mapType, int type, int bpp, int w = 4, int h = 4) {
    std::vector<uint8_t> d(18, 0);
    d[1] = uint8_t(mapType);
    d[2] = uint8_t(type);
    d[12] = uint8_t(w);
    d[13] = uint8_t(w >> 8);
    d[14] = uint8_t(h);
    d[15] = uint8_t(h >> 8);
    d[16] = uint8_t(bpp);
    // Only map type 1 gets a map description. The case with map type 2 therefore carries an
    // invalid type and an empty map.
    if (mapType == 1) {
        d[5] = 16;  // a map of 16 entries of 24 bits
        d[7] = 24;
    }
    return d;
}

// TGA has no signature at its start, so it can only be told by whether its header fields make
// sense together. The refused TGA headers each spoil one thing: the depth, the missing map, the
// width or the map type.
TEST(SniffFormat, NamesEachFormatByItsSignature) {
    struct Case {
        std::vector<uint8_t> data;
        PictureFormat format;
    } cases[] = {
        {Bytes({0xFF, 0xD8, 0xFF, 0xE0}), PictureFormat::Jpeg},
        {Bytes({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}), PictureFormat::Png},
        {Bytes({'G', 'I', 'F', '8', '9', 'a'}), PictureFormat::Gif},
        {Bytes({'I', 'I', 42, 0}), PictureFormat::Tiff},
        {Bytes({'M', 'M', 0, 42}), PictureFormat::Tiff},
        {Bytes({'B', 'M', 0, 0}), PictureFormat::Bmp},
        {Bytes({'8', 'B', 'P', 'S', 0, 1}), PictureFormat::Psd},
        {Bytes({'8', 'B', 'P', 'S', 0, 2}), PictureFormat::Psd},  // a PSB
        {Bytes({'8', 'B', 'P', 'S', 0, 3}), PictureFormat::Unknown},
        {TgaHeader(0, 2, 32), PictureFormat::Tga},
        {TgaHeader(1, 9, 8), PictureFormat::Tga},
        {TgaHeader(0, 3, 8), PictureFormat::Tga},
        {TgaHeader(0, 2, 7), PictureFormat::Unknown},    // no such depth
        {TgaHeader(0, 1, 8), PictureFormat::Unknown},    // colour-mapped type without a map
        {TgaHeader(0, 2, 24, 0), PictureFormat::Unknown},  // no width
        {TgaHeader(2, 2, 24), PictureFormat::Unknown},
        {Bytes({0x89, 'P', 'N', 'G'}), PictureFormat::Unknown},  // signature cut short
        {Bytes({}), PictureFormat::Unknown},
        {Bytes({'%', 'P', 'D', 'F'}), PictureFormat::Unknown},
    };
    for (const Case& c : cases) EXPECT_EQ(imageio::SniffFormat(c.data), c.format);
}

// The text is longer than a TGA header, so it has to be refused for its content and not for its
// length: read as a header, its map type would be 120, the code of 'x'.
TEST(DecodePicture, UnknownDataGivesNothing) {
    imageio::Decoded d;
    std::vector<uint8_t> text(64, 'x');
    EXPECT_FALSE(imageio::DecodePicture(text, d));
    EXPECT_FALSE(d.surface);
    EXPECT_FALSE(imageio::DecodePicture({}, d));
    EXPECT_FALSE(imageio::DecodeEmbeddedThumbnail(text, d));
}

// An accepted URL yields the bare path: scheme and host matched and dropped, query and fragment
// cut off, and escapes turned into raw bytes, so %C3%A9 becomes the two UTF-8 bytes of one letter.
TEST(PathFromFileURL, DecodesFileURLsAndRefusesTheRest) {
    struct Case {
        const char* url;
        bool ok;
        const char* path;
    } cases[] = {
        {"file:///home/ana/face.jpg", true, "/home/ana/face.jpg"},
        {"file://localhost/tmp/a.png", true, "/tmp/a.png"},
        {"FILE:///tmp/a.png", true, "/tmp/a.png"},
        {"file:///tmp/My%20Pictures/caf%C3%A9.png", true, "/tmp/My Pictures/caf\xC3\xA9.png"},
        {"file:///tmp/a.png?x=1#frag", true, "/tmp/a.png"},
        {"file:///tmp/%2", false, ""},
        {"file:///tmp/%zz.png", false, ""},
        {"file:///tmp/a%00b.png", false, ""},  // no NUL inside a path
        {"file://otherhost/tmp/a.png", false, ""},
        {"http://example.invalid/a.png", false, ""},
        {"/tmp/a.png", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string path;
        EXPECT_EQ(imageio::PathFromFileURL(c.url, path), c.ok) << c.url;
        // For refused URLs only the return value is checked; what is left in the path is not part
        // of this test.
        if (c.ok) {
            EXPECT_EQ(path, c.path) << c.url;
        }
    }
    std::string path;
    EXPECT_FALSE(imageio::PathFromFileURL(nullptr, path));
}

TEST(ReadFileBytes, ReadsWholeFilesWithinTheLimit) {
    testsupport::TempDir dir;
    std::vector<uint8_t> data(1000, 7);
    fixtures::WriteFile(dir.File("a.bin"), data);
    std::vector<uint8_t> got;
    EXPECT_TRUE(imageio::ReadFileBytes(dir.File("a.bin"), got));
    EXPECT_EQ(got, data);
    // One byte under the file's 1000. The buffer still holds the previous read, so finding it
    // empty afterwards shows that a refused read clears it.
    EXPECT_FALSE(imageio::ReadFileBytes(dir.File("a.bin"), got, 999));
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(imageio::ReadFileBytes(dir.File("missing.bin"), got));
    EXPECT_FALSE(imageio::ReadFileBytes(dir.Path(), got));  // a folder
    fixtures::WriteFile(dir.File("empty.bin"), {});
    // An empty file is a success, so callers must tell failure by the return value and not by an
    // empty buffer.
    EXPECT_TRUE(imageio::ReadFileBytes(dir.File("empty.bin"), got));
    EXPECT_TRUE(got.empty());
}

}  // namespace
