// The bundle items: every picture of the catalogue is in the application folder's Resources,
// readable by ImageMagick in the kind its name says, and drawn the same by every run of the picture
// tool; picture items keep one object and look again for a missing file; byte items hand back a
// file's exact bytes, read once per run.
#include "editor/foundation/BundleItems.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/ui/CursorPictureTable.h"

#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/FixturePixels.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

const std::string kResources = BV_RESOURCES_DIR;

class ResourcesIn {
public:
    explicit ResourcesIn(const std::string& folder) {
        Local::ResourcesFolder(core::FolderItem(QString::fromStdString(folder)));
    }
    ~ResourcesIn() { Local::ResourcesFolder(core::FolderItem()); }
};

void WriteBytes(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(BundleItems, TheCatalogueNames119PicturesAndEachIsInTheResourcesFolder) {
    std::set<std::string> items, files;
    for (const Resource::CursorPicture& cursor : Resource::kCursorPictures)
        files.insert(Resource::CursorFileName(cursor));
    for (const Local::BundleItemName& name : Local::BundlePictureCatalogue()) {
        items.insert(name.item);
        files.insert(name.file);
        const std::string path = kResources + "/" + name.file;
        const auto size = testsupport::IdentifySize(path);
        ASSERT_TRUE(size) << name.item << ": " << path;
        EXPECT_GE(size->width, 8) << name.file;
        EXPECT_GE(size->height, 8) << name.file;
        const auto kind = testsupport::RunCommand({"identify", "-format", "%m", path});
        const std::string file = name.file;
        EXPECT_EQ(kind.out, file.ends_with(".jpg") ? "JPEG" : "PNG") << file;
    }
    EXPECT_EQ(items.size() + Resource::kCursorPictures.size(), 119u);
    // Two flag items share no file, and every one of the 28 flag files is used.
    for (int n = 1; n <= 28; ++n) {
        char file[16];
        std::snprintf(file, sizeof file, "lang_%02d.png", n);
        EXPECT_TRUE(files.count(file)) << file;
    }
    EXPECT_EQ(Local::BundleByteCatalogue().size(), 6u);
}

TEST(BundleItems, TheSplashHoldsTheRegionsTheVersionLineRestores) {
    const auto size = testsupport::IdentifySize(kResources + "/Splash.png");
    ASSERT_TRUE(size);
    EXPECT_GE(size->width, 514);
    EXPECT_GE(size->height, 302);
    ResourcesIn in(kResources);
    EXPECT_EQ(SPLASH_PICTURE().size(), QSize(size->width, size->height));
}

TEST(BundleItems, FlagEntriesTwelveToNineteenOpenTheFileOneHigherAndNineteenFileTwelve) {
    ResourcesIn in(kResources);
    const struct {
        int entry;
        const char* file;
    } cases[] = {{1, "lang_01.png"}, {11, "lang_11.png"}, {12, "lang_13.png"},
                 {18, "lang_19.png"}, {19, "lang_12.png"}, {28, "lang_28.png"}};
    for (const auto& c : cases) {
        const QImage expected = QImage(QString::fromStdString(kResources + "/" + c.file))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(ICON_LAN(c.entry), expected) << "entry " << c.entry;
    }
    EXPECT_NE(ICON_LAN(12), ICON_LAN(19));
    EXPECT_THROW(ICON_LAN(0), std::out_of_range);
    EXPECT_THROW(ICON_LAN(29), std::out_of_range);
}

TEST(BundleItems, APictureItemIsOneObjectAndAMissingFileIsLookedForAgain) {
    testsupport::TempDir dir;
    ResourcesIn in(dir.Path());
    EXPECT_TRUE(ICON_LOCKCLOSE().isNull());
    EXPECT_TRUE(ICON_TESTIMAGE().isNull());
    for (const char* file : {"lockclose.png", "TestCorrect.jpg"})
        ASSERT_TRUE(QFile::copy(QString::fromStdString(kResources + "/" + file), QString::fromStdString(dir.File(file))));
    const QImage* first = &ICON_LOCKCLOSE();
    ASSERT_FALSE(first->isNull());
    EXPECT_EQ(first, &ICON_LOCKCLOSE());
    EXPECT_FALSE(ICON_TESTIMAGE().isNull()) << "a JPEG item is read as JPEG";
    // Once read, the file is not looked at again.
    QFile::remove(QString::fromStdString(dir.File("lockclose.png")));
    EXPECT_FALSE(ICON_LOCKCLOSE().isNull());
}

// A byte item is kept for the rest of the process once read, so the items read from a folder of
// the test's own are read in a process of their own (the test program started again for this one
// test): the built-in skins stay unread for the tests that read them from the application folder.
void ReadsByteItemsOncePerRun() {
    testsupport::TempDir dir;
    ResourcesIn in(dir.Path());
    QByteArray bytes;
    for (int i = 0; i < 600; ++i) bytes.append(char((i * 37) & 0xFF));
    bytes.append("\r\n\0\xC3(\xFF\n", 8);
    WriteBytes(dir.File("Standard.bls"), bytes);
    WriteBytes(dir.File("Blue.bls"), QByteArray());
    EXPECT_EQ(SKDATA_Standard(), bytes);
    EXPECT_EQ(&SKDATA_Standard(), &SKDATA_Standard());
    EXPECT_TRUE(SKDATA_Blue().isEmpty()) << "an empty file gives the empty array";
    // Missing at the first use: empty for the rest of the run, even once the file is there.
    EXPECT_TRUE(SKDATA_MAC().isEmpty());
    WriteBytes(dir.File("MAC.bls"), bytes);
    EXPECT_TRUE(SKDATA_MAC().isEmpty());
    // A changed file is not read again.
    WriteBytes(dir.File("Standard.bls"), QByteArray("other"));
    EXPECT_EQ(SKDATA_Standard(), bytes);
}

TEST(BundleItems, AByteItemIsTheFilesExactBytesReadOncePerRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ReadsByteItemsOncePerRun();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(BundleItems, TheBuiltInSkinsAreByteItemsOfTheApplicationFolder) {
    ResourcesIn in(kResources);
    QFile file(QString::fromStdString(kResources + "/Standard.bls"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(SKDATA_Standard(), file.readAll());
}

TEST(BundleItems, ThePictureToolDrawsTheSameFilesEveryTime) {
    testsupport::TempDir first, second;
    for (const testsupport::TempDir* dir : {&first, &second}) {
        const auto run = testsupport::RunCommand({BV_PICTURE_TOOL, dir->Path()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The face model dialog's picture and presets come from a tool of their own.
        const auto faces = testsupport::RunCommand({BV_FACE_MODEL_TOOL, dir->Path()});
        ASSERT_EQ(faces.exitCode, 0) << faces.err;
    }
    std::vector<std::string> files{"Splash.png", "FaceModel1.blo", "FaceModel2.blo", "FaceModel3.blo"};
    // The diagnosis test image is rendered by the engine from the sample project, not drawn here.
    for (const Local::BundleItemName& name : Local::BundlePictureCatalogue())
        if (std::string(name.file) != "TestCorrect.jpg") files.push_back(name.file);
    for (const std::string& name : files) {
        const auto bytes = fixtures::ReadFile(first.File(name));
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(bytes, fixtures::ReadFile(second.File(name))) << name;
        EXPECT_EQ(bytes, fixtures::ReadFile(kResources + "/" + name)) << name;
    }
}

}  // namespace
