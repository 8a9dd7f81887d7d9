// Whole-file saves: the file holds the new bytes, or the old ones and nothing beside it.
#include "editor/foundation/WholeFileSave.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList Entries(const testsupport::TempDir& dir) {
    return QDir(QString::fromStdString(dir.Path())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TEST(WholeFileSave, WritesOrReplacesTheWholeFile) {
    testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.File("a.bin"));
    ASSERT_TRUE(Common::SaveWholeFile(path, QByteArray(5000, 'x')));
    EXPECT_EQ(Read(path), QByteArray(5000, 'x'));
    ASSERT_TRUE(Common::SaveWholeFile(path, "short"));
    EXPECT_EQ(Read(path), QByteArray("short"));
    ASSERT_TRUE(Common::SaveWholeFile(path, QByteArray()));
    EXPECT_EQ(Read(path), QByteArray());
    EXPECT_EQ(Entries(dir), QStringList{"a.bin"});
}

TEST(WholeFileSave, AFailureKeepsTheOldFileAndLeavesNothingBeside) {
    testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.File("a.bin"));
    ASSERT_TRUE(Common::SaveWholeFile(path, "old"));
    {
        // A disk that fills after 100 bytes: the write of 300 fails part way.
        testsupport::FileSizeLimit full(100);
        EXPECT_FALSE(Common::SaveWholeFile(path, QByteArray(300, 'n')));
        // What fits is written.
        EXPECT_TRUE(Common::SaveWholeFile(QString::fromStdString(dir.File("b.bin")), QByteArray(60, 'b')));
    }
    EXPECT_EQ(Read(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir), (QStringList{"a.bin", "b.bin"}));
    EXPECT_FALSE(Common::SaveWholeFile(QString::fromStdString(dir.File("missing/x.bin")), "x"));
    EXPECT_FALSE(Common::SaveWholeFile(QString(), "x"));
}

}  // namespace
