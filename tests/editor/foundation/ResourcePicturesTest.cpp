// The pictures of the application folder that the foundation draws with, checked by ImageMagick:
// the crop handles, 3 x 3 cells of 18 pixels with the centre empty; and both read as bundle
// pictures from the Resources folder.
#include "editor/foundation/BundlePictures.h"
#include "editor/foundation/ResourcesFolder.h"

#include "tests/support/ExternalTools.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

const std::string kCropBorder = BV_RESOURCES_DIR "/Cropborder.png";

TEST(CropHandlePicture, ThreeByThreeCellsWithAnEmptyCentre) {
    const auto size = testsupport::IdentifySize(kCropBorder);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 54);
    EXPECT_EQ(size->height, 54);
    const auto pixels = testsupport::ImageMagickPixels(kCropBorder);
    ASSERT_TRUE(pixels);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            int opaque = 0, visible = 0;
            for (int y = row * 18; y < row * 18 + 18; ++y)
                for (int x = column * 18; x < column * 18 + 18; ++x) {
                    const uint8_t alpha = pixels->At(x, y)[3];
                    opaque += alpha == 255;
                    visible += alpha != 0;
                }
            if (row == 1 && column == 1)
                EXPECT_EQ(visible, 0) << "the centre cell is drawn";
            else
                EXPECT_GT(opaque, 20) << "cell " << column << "," << row << " holds no handle";
        }
    // Each handle lies on the rectangle's edge, which crosses its cell at 5, 9 or 12 pixels: the
    // top-left bracket covers the corner point just outside (4, 4), the right-middle bar (13, 27).
    EXPECT_EQ(pixels->At(4, 4)[3], 255);
    EXPECT_EQ(pixels->At(36 + 13, 18 + 9)[3], 255);
    EXPECT_EQ(pixels->At(18 + 9, 36 + 13)[3], 255);
    // Nothing inside the rectangle: the cells' inner corners stay clear.
    EXPECT_EQ(pixels->At(15, 15)[3], 0);
    EXPECT_EQ(pixels->At(36 + 3, 36 + 3)[3], 0);
}

TEST(BundlePictures, ReadFromTheResourcesFolder) {
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    EXPECT_EQ(ICON_CROPBORDER().size(), QSize(54, 54));
    EXPECT_FALSE(CHECKER_BOARD().isNull());
    EXPECT_EQ(&ICON_CROPBORDER(), &ICON_CROPBORDER());  // kept, not read again
    Local::ResourcesFolder(core::FolderItem());
}

TEST(ResourcesFolder, BesideTheExecutablesFolder) {
    // The test programs live in build/tests, so their Resources folder is build/Resources.
    const core::FolderItem folder = Local::ResourcesFolder();
    EXPECT_EQ(folder.Name(), QStringLiteral("Resources"));
    EXPECT_EQ(folder.Parent().Child(QStringLiteral("tests")).NativePath(),
              core::FolderItem(QCoreApplication::applicationDirPath()).NativePath());
}

}  // namespace
