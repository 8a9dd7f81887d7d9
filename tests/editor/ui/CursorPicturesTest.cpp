// The cursor pictures of the Resources folder, read by ImageMagick: each of the 34 is there under
// its name, 32 x 32, with its hot spot inside it and drawn; and each is the same on every build:
// the picture tool draws the same files again, and their pixels are those recorded here.
#include "editor/ui/CursorPictureTable.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <QCryptographicHash>
#include <QImage>

#include <gtest/gtest.h>

#include <map>

namespace {

// Checks the picture files that the cursor table lists, in three ways that do not lean on each
// other. ImageMagick reads each file's size and alpha, the picture tool is run twice and its files
// are compared byte for byte, and a digest of the pixels as Qt loads them is compared with a
// recorded one. Each test walks the same table and gets the path of a file from its entry here, so
// a picture added to the table is covered by all three and needs a digest of its own.
std::string ResourceFile(const Resource::CursorPicture& picture) {
    return std::string(BV_RESOURCES_DIR) + "/" + Resource::CursorFileName(picture);
}

// SHA-1 of the picture's pixels as straight A, R, G, B bytes, rows from the top.
std::string PixelDigest(const std::string& file) {
    // One common format makes the digest depend on the pixels and not on how the file stores them.
    // A file that cannot be loaded gives an image without rows, and so the digest of no bytes.
    const QImage image = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Appending the channels one at a time keeps the machine's byte order and any padding
            // of the rows out of the digest.
            bytes.append(char(qAlpha(p))).append(char(qRed(p))).append(char(qGreen(p))).append(char(qBlue(p)));
        }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
}

// The pixels of every cursor picture as drawn when the pictures were designed.
const std::map<int32_t, std::string> kDigests = {
    {101, "632007d6d6bf50c8dab9869f67a915a17d8eb5c7"},
    {102, "2fd529950cc9ca8b4af1c99cfcd5fa1205021a7f"},
    {103, "dc057adde1a3e64c2942977b6e6ad28f4e2e481e"},
    {104, "65119a5241d8acce6ea7bc30071014e3304204c1"},
    {105, "8619d8f1d52958cd3e95509e39d1af8f84214024"},
    {106, "cdb44148d6f384a6cb1f01f6e7e2baad5f4b31ef"},
    {107, "b139fa671fee49de76c18a5bd85f2bafb760fb31"},
    {108, "c51af2b418d9b4e0007b96f168269cec9d46455d"},
    {109, "dfb96063b0356123eec53fb1bcf218f0910ca55f"},
    {110, "ad8e0bf75deee8008f39cda67ecc56e93c732240"},
    {111, "ed222deaa07af6b4bc5881e3946169122ac01fb2"},
    {112, "8b238269447ed99dd012529d0eb91e30f2ee5362"},
    {113, "4878940e26d2abdc366e716ed2d0444266826b53"},
    {114, "383af7e312788f7bc2d5ee00e75eeb4b7d77f008"},
    {115, "5422dd6c8731b1db8688b8a1d8a8c780f8f27725"},
    {116, "afe3be9d8aec417cd1771963280fce7ee4883b9d"},
    {117, "a9bb67ae980f87e621826bfe445971d1ed7b8556"},
    {151, "c9fc40693ba5601e421cb74c1613642db1d7d090"},
    {152, "c70c408a20357e7512f7a4f4d73cad86e0379345"},
    {201, "860a494919b09e6e6760e00e9e267bc04ec1b1eb"},
    {202, "154f7f6746789f32ce5b5d606de91946cb33fd5b"},
    {203, "a592215e5ef36a0a7b199660bf1eaf14c99a29a7"},
    {204, "386c70311612bf131e729a186e1d49a505828aa9"},
    {205, "2592a7f0341e58eae824fe285f682ba1a84656f1"},
    {206, "418d2a333b00f1a7a22b1a9f5269d88200fb7711"},
    {207, "93f224d8fdefa8d91e534ce1f8a7a0d3120c8630"},
    {208, "cfcfc0ae4b779169d82079179d048f366d98adac"},
    {301, "e72620c017bb6cda52230a7fc11979cd64b8d7fe"},
    {302, "018e21dd719c22c2829e5e8a97bcf8d19eee35af"},
    {303, "1466295673c6f845aa0986be08e30a417a922629"},
    {306, "f68847fa40410ce0ac9c25e1ed987e59fde2c5a1"},
    {307, "a052aa759d00e3d44c658493d6e87e9b5e078a44"},
    {308, "fceea7d166ec8be991b02d6c22780725d270e28f"},
    {309, "3fae485107ee1940e83932951650b17dd22e04d5"},
};

TEST(CursorPictures, EachIsThereWithItsHotSpotInsideAndDrawn) {
    for (const Resource::CursorPicture& picture : Resource::kCursorPictures) {
        const std::string file = ResourceFile(picture);
        const auto size = testsupport::IdentifySize(file);
        // Ends the test here, since the lines below read through `size`.
        ASSERT_TRUE(size) << file;
        EXPECT_EQ(size->width, 32) << file;
        EXPECT_EQ(size->height, 32) << file;
        // The hot spot is used as an index into the pixels further down, so one outside the
        // picture has to stop the test first.
        ASSERT_LT(picture.hotX, size->width) << file;
        ASSERT_LT(picture.hotY, size->height) << file;
        const auto pixels = testsupport::ImageMagickPixels(file);
        ASSERT_TRUE(pixels) << file;
        // Element 3 is the alpha: the pixel the cursor points with must be fully opaque.
        EXPECT_EQ(pixels->At(picture.hotX, picture.hotY)[3], 255) << file << ": the hot spot is not drawn";
        int drawn = 0;
        for (int y = 0; y < pixels->height; ++y)
            for (int x = 0; x < pixels->width; ++x) drawn += pixels->At(x, y)[3] != 0;
        EXPECT_GT(drawn, 40) << file;
        // 32 * 32 * 3 / 4 is 768, so with the check above between 41 and 767 pixels may be drawn.
        EXPECT_LT(drawn, 32 * 32 * 3 / 4) << file << ": a cursor leaves most of its square clear";
    }
}

TEST(CursorPictures, TheToolDrawsTheSameFilesEveryTime) {
    // Two separate folders, so the second run cannot pass by finding the first run's files.
    testsupport::TempDir first, second;
    for (const testsupport::TempDir* dir : {&first, &second}) {
        const auto run = testsupport::RunCommand({BV_PICTURE_TOOL, dir->Path()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    for (const Resource::CursorPicture& picture : Resource::kCursorPictures) {
        const std::string name = Resource::CursorFileName(picture);
        const auto bytes = fixtures::ReadFile(first.File(name));
        // Without this, two files that both read as empty would count as equal.
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, fixtures::ReadFile(second.File(name))) << name;
        // Ties the tool to the Resources folder: a change to its drawing fails here until the
        // files there are made again.
        EXPECT_EQ(bytes, fixtures::ReadFile(ResourceFile(picture))) << name;
    }
}

TEST(CursorPictures, ThePixelsAreThoseRecorded) {
    for (const Resource::CursorPicture& picture : Resource::kCursorPictures) {
        const std::string digest = PixelDigest(ResourceFile(picture));
        const auto recorded = kDigests.find(picture.number);
        if (recorded == kDigests.end()) {
            // A picture without a record fails, and the message is its entry in the form kDigests
            // uses, number first and then the digest.
            ADD_FAILURE() << "{" << picture.number << ", \"" << digest << "\"},";
            // There is no recorded digest to compare with, and `recorded` must not be read at the
            // end of the map.
            continue;
        }
        EXPECT_EQ(digest, recorded->second) << Resource::CursorFileName(picture);
    }
}

}  // namespace
