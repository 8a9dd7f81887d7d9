// Folder items: cleaned paths, names, parents and children as text; existence and kind from the
// file system; the empty reference.
#include "platform/framework/FolderItem.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using core::FolderItem;

TEST(FolderItem, PathArithmetic) {
    const FolderItem item(QStringLiteral("/home//me/./pictures/../Bilder/face.jpg"));
    EXPECT_EQ(item.NativePath(), QStringLiteral("/home/me/Bilder/face.jpg"));
    EXPECT_EQ(item.Name(), QStringLiteral("face.jpg"));
    EXPECT_EQ(item.Parent(), FolderItem(QStringLiteral("/home/me/Bilder")));
    EXPECT_EQ(item.Parent().Child(QStringLiteral("other.png")).NativePath(), QStringLiteral("/home/me/Bilder/other.png"));
    EXPECT_EQ(FolderItem(QStringLiteral("/home")).Parent(), FolderItem(QStringLiteral("/")));
    EXPECT_TRUE(FolderItem(QStringLiteral("/")).Parent().IsNull());
}

TEST(FolderItem, EmptyReferenceIsNoItem) {
    const FolderItem none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_TRUE(FolderItem(QString()).IsNull());
    EXPECT_FALSE(none.Exists());
    EXPECT_FALSE(none.IsFolder());
    EXPECT_TRUE(none.Parent().IsNull());
    EXPECT_TRUE(none.Child(QStringLiteral("x")).IsNull());
}

TEST(FolderItem, ExistenceAndKind) {
    testsupport::TempDir dir;
    const FolderItem folder(QString::fromStdString(dir.Path()));
    EXPECT_TRUE(folder.Exists());
    EXPECT_TRUE(folder.IsFolder());
    const FolderItem missing = folder.Child(QStringLiteral("missing.ini"));
    EXPECT_FALSE(missing.Exists());
    EXPECT_FALSE(missing.IsFolder());
}

}  // namespace
