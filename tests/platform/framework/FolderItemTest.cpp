// Folder items: cleaned paths, names, parents and children as text; existence and kind from the
// file system; the empty reference.
#include "platform/framework/FolderItem.h"

#include "platform/framework/SeenFiles.h"
#include "tests/support/FileSystemCalls.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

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

// While an open holds what it saw, a file or folder found there is not asked about again; a path
// found missing is, so a file that comes meanwhile is seen. Once the open is over, every ask goes to
// the file system again.
TEST(FolderItem, WhileSeenFilesAreHeldWhatWasFoundIsNotAskedAgain) {
    testsupport::TempDir dir;
    const std::string file = dir.File("a.png"), folder = dir.File("b");
    const FolderItem a(QString::fromStdString(file)), b(QString::fromStdString(folder));
    const testsupport::FileSystemCalls calls;
    {
        const core::SeenFilesHeld seen;
        EXPECT_FALSE(a.Exists());
        const int missing = calls.StatsOf(file);
        EXPECT_GT(missing, 0);
        EXPECT_FALSE(a.Exists());
        EXPECT_GT(calls.StatsOf(file), missing) << "a missing file was not asked about again";
        ASSERT_TRUE(QFile(QString::fromStdString(file)).open(QIODevice::WriteOnly));
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
        EXPECT_TRUE(a.Exists());
        EXPECT_TRUE(b.IsFolder());
        const int fileAsked = calls.StatsOf(file), folderAsked = calls.StatsOf(folder);
        {
            const core::SeenFilesHeld inner;  // an open within the open keeps what the outer one saw
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(a.Exists());
            EXPECT_FALSE(a.IsFolder());
            EXPECT_TRUE(b.Exists());
            EXPECT_TRUE(b.IsFolder());
        }
        EXPECT_EQ(calls.StatsOf(file), fileAsked);
        EXPECT_EQ(calls.StatsOf(folder), folderAsked);
    }
    ASSERT_TRUE(QFile::remove(QString::fromStdString(file)));
    EXPECT_FALSE(a.Exists());
    const int before = calls.StatsOf(folder);
    EXPECT_TRUE(b.IsFolder());
    EXPECT_GT(calls.StatsOf(folder), before);
}

}  // namespace
