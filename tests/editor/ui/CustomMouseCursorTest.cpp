// The custom cursors: each made once from its picture with its hot spot, the same object on every
// later request, two separate objects for the two values that share a picture, refused values, and
// a missing picture that is looked for again on the next request.
#include "editor/foundation/ResourcesFolder.h"
#include "editor/ui/CursorPictureTable.h"
#include "editor/ui/CustomMouseCursor.h"
#include "tests/editor/ui/UiPrinters.h"
#include "tests/support/TempDir.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

class CustomMouseCursorTest : public ::testing::Test {
protected:
    void SetUp() override { Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR))); }
    void TearDown() override { Local::ResourcesFolder(core::FolderItem()); }
};

TEST_F(CustomMouseCursorTest, AMissingPictureFailsTheRequestAndIsLookedForAgainNextTime) {
    // A cursor no test has asked for yet, with a picture of its own.
    int32_t cursor = -1;
    for (int32_t n = 0; n < Resource::kCursorCount && cursor < 0; ++n)
        if (!Resource::CustomMouseCursor(n) && n != Resource::CURSOR_NWSE && n != Resource::CURSOR_NWSE_ALT) cursor = n;
    ASSERT_GE(cursor, 0);
    testsupport::TempDir empty;
    Local::ResourcesFolder(core::FolderItem(QString::fromStdString(empty.Path())));
    EXPECT_THROW(Resource::LoadCustomMouseCursor(cursor), std::runtime_error);
    EXPECT_FALSE(Resource::CustomMouseCursor(cursor)) << "nothing kept";
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    EXPECT_EQ(Resource::LoadCustomMouseCursor(cursor).shape(), Qt::BitmapCursor);
}

TEST_F(CustomMouseCursorTest, EachCursorIsMadeOnceWithItsPicturesHotSpot) {
    for (int32_t n = 0; n < Resource::kCursorCount; ++n) {
        const QCursor& cursor = Resource::LoadCustomMouseCursor(n);
        const size_t index = size_t(Resource::kCursorPictureOf[size_t(n)]);
        const Resource::CursorPicture& picture = Resource::kCursorPictures[index];
        EXPECT_EQ(cursor.hotSpot(), QPoint(picture.hotX, picture.hotY)) << n;
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32)) << n;
        EXPECT_EQ(&Resource::LoadCustomMouseCursor(n), &cursor) << "the same object again";
    }
    EXPECT_EQ(Resource::LoadCustomMouseCursor(Resource::CURSOR_DOTEDIT).hotSpot(), QPoint(0, 0));
    EXPECT_EQ(Resource::LoadCustomMouseCursor(Resource::CURSOR_DOTMOVE).hotSpot(), QPoint(4, 29));
    // The pixel a cursor points with is drawn.
    for (int32_t n : {int32_t(Resource::CURSOR_DOTEDIT), int32_t(Resource::CURSOR_DOTMOVE)}) {
        const QCursor& cursor = Resource::LoadCustomMouseCursor(n);
        EXPECT_EQ(cursor.pixmap().toImage().pixelColor(cursor.hotSpot()).alpha(), 255) << n;
    }
}

TEST_F(CustomMouseCursorTest, TheTwoValuesOfOnePictureAreTwoObjectsThatLookTheSame) {
    const QCursor& a = Resource::LoadCustomMouseCursor(Resource::CURSOR_NWSE_ALT);
    const QCursor& b = Resource::LoadCustomMouseCursor(Resource::CURSOR_NWSE);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.hotSpot(), b.hotSpot());
    EXPECT_EQ(a.pixmap().toImage(), b.pixmap().toImage());
}

TEST_F(CustomMouseCursorTest, ValuesOutsideTheTableAreRefusedAndKeepNothing) {
    for (int32_t n : {-1, 35, 1000}) {
        EXPECT_THROW(Resource::LoadCustomMouseCursor(n), std::out_of_range) << n;
        EXPECT_FALSE(Resource::CustomMouseCursor(n));
    }
}

}  // namespace
