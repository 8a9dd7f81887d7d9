// Whole-file saves: the file holds the new bytes, or the old ones and nothing beside it.
#include "editor/foundation/WholeFileSave.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <stdexcept>
#include <vector>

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

// The bytes written in pieces through the device: more than one block's worth comes out whole and in
// order; a writer that gives up, throws or meets a full disk leaves the old file and nothing beside.
TEST(WholeFileSave, APieceByPieceSaveCommitsOnlyWhatTheWriterKeeps) {
    testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.File("a.bin"));
    QByteArray expected;
    const auto pieces = [&expected](QIODevice& out) {
        for (int i = 0; i < 3000; ++i) {
            const QByteArray piece = QByteArray::number(i).repeated(1 + i % 600);
            expected += piece;
            if (out.write(piece) != piece.size()) return false;
        }
        return out.size() == expected.size();
    };
    ASSERT_TRUE(Common::SaveWholeFileFrom(path, pieces));
    ASSERT_GT(expected.size(), 2 << 20);
    EXPECT_EQ(Read(path), expected);

    ASSERT_TRUE(Common::SaveWholeFile(path, "old"));
    EXPECT_FALSE(Common::SaveWholeFileFrom(path, [](QIODevice& out) { return out.write("new") < 0; }));
    EXPECT_THROW(Common::SaveWholeFileFrom(path, [](QIODevice& out) -> bool {
                     out.write(QByteArray(3 << 20, 'n'));
                     throw std::runtime_error("the source went away");
                 }),
                 std::runtime_error);
    {
        testsupport::FileSizeLimit full(100000);
        QString reason;
        expected.clear();
        EXPECT_FALSE(Common::SaveWholeFileFrom(path, pieces, &reason));
        EXPECT_FALSE(reason.isEmpty());
    }
    EXPECT_EQ(Read(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir), QStringList{"a.bin"});
}

// Pieces of a block or more, as a writer with a buffer of its own hands them, between small ones:
// the file holds them all in order, and a full disk fails the save with the system's reason.
TEST(WholeFileSave, BlockSizedPiecesKeepTheirPlaceAmongSmallOnes) {
    testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.File("a.bin"));
    const qsizetype mebibyte = qsizetype(1) << 20;
    const std::vector<qsizetype> sizes = {4 * mebibyte, 3, mebibyte - 3, 2 * mebibyte, 10, 5 * mebibyte, 1};
    QByteArray expected;
    const auto pieces = [&](QIODevice& out) {
        for (size_t i = 0; i < sizes.size(); ++i) {
            const QByteArray piece(sizes[i], char('a' + i));
            expected += piece;
            if (out.write(piece) != piece.size()) return false;
        }
        return out.size() == expected.size();
    };
    ASSERT_TRUE(Common::SaveWholeFileFrom(path, pieces));
    EXPECT_TRUE(Read(path) == expected);
    ASSERT_TRUE(Common::SaveWholeFile(path, "old"));
    for (const qint64 room : {qint64(100000), 4 * mebibyte + 100}) {
        testsupport::FileSizeLimit full(room);
        QString reason;
        expected.clear();
        EXPECT_FALSE(Common::SaveWholeFileFrom(path, pieces, &reason)) << room;
        EXPECT_FALSE(reason.isEmpty()) << room;
    }
    EXPECT_EQ(Read(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir), QStringList{"a.bin"});
}

// A save kept open across the writer's own calls: nothing is in place before Commit, the old file
// stays until then and whenever the save is dropped, refused or cannot start, and nothing is left
// beside it.
TEST(WholeFileSave, AnOpenSaveIsPutInPlaceOnlyByItsCommit) {
    testsupport::TempDir dir;
    const QString path = QString::fromStdString(dir.File("a.bin"));
    ASSERT_TRUE(Common::SaveWholeFile(path, "old"));
    const QByteArray piece(300000, 'p');
    {
        Common::WholeFileOut out(path);
        ASSERT_TRUE(out.Open());
        for (int i = 0; i < 10; ++i) ASSERT_EQ(out.Device().write(piece), piece.size());
        EXPECT_EQ(out.Device().size(), 10 * piece.size());
        EXPECT_EQ(Read(path), QByteArray("old"));
        // Dropped uncommitted.
    }
    EXPECT_EQ(Read(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir), QStringList{"a.bin"});
    {
        testsupport::FileSizeLimit full(1 << 20);
        Common::WholeFileOut out(path);
        ASSERT_TRUE(out.Open());
        for (int i = 0; i < 10; ++i) out.Device().write(piece);
        QString reason;
        EXPECT_TRUE(out.Refused(&reason));
        EXPECT_FALSE(reason.isEmpty());
        reason.clear();
        EXPECT_FALSE(out.Commit(&reason));
        EXPECT_FALSE(reason.isEmpty());
    }
    EXPECT_EQ(Read(path), QByteArray("old"));
    EXPECT_EQ(Entries(dir), QStringList{"a.bin"});
    {
        Common::WholeFileOut out(QString::fromStdString(dir.File("missing/x.bin")));
        QString reason;
        EXPECT_FALSE(out.Open(&reason));
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(Common::WholeFileOut(QString()).Open());
    }
    Common::WholeFileOut out(path);
    ASSERT_TRUE(out.Open());
    for (int i = 0; i < 10; ++i) ASSERT_EQ(out.Device().write(piece), piece.size());
    EXPECT_FALSE(out.Refused());
    ASSERT_TRUE(out.Commit());
    EXPECT_TRUE(Read(path) == piece.repeated(10));
    EXPECT_EQ(Entries(dir), QStringList{"a.bin"});
}

}  // namespace
