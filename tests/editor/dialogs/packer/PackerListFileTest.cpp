// The packer's list file without widgets: the lines written byte for byte and read back, the line
// ends and sound lines a reader meets, hostile files refused in bounded time; and the rows that make
// frames of their own.
#include "editor/dialogs/SourceList.h"
#include "editor/dialogs/packer/PackerListFile.h"
#include "editor/dialogs/packer/PackerRows.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using core::FolderItem;

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray ReadBytes(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// The assertion needs a void function and leaves only this helper, not the calling test. The file
// is closed on return, so a reader that follows sees all the bytes.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

// Turns items into path text, so that lists are compared by exact spelling and not through the
// equality of FolderItem.
std::vector<QString> Paths(const std::vector<FolderItem>& files) {
    std::vector<QString> paths;
    for (const FolderItem& f : files) paths.push_back(f.NativePath());
    return paths;
}

TEST(PackerListFile, RowsAndSoundSaveAsLinesAndReadBack) {
    testsupport::TempDir dir;
    const FolderItem file(QString::fromStdString(dir.File("list.bll")));
    const FolderItem a(QStringLiteral("/pics/A.jpg")), b(QStringLiteral("/pics/B é.png")),
        s(QStringLiteral("/snd/S.wav"));
    // The repeated picture must keep both its rows. The sound is written last without any mark, so
    // the reader can tell it only by its extension.
    ASSERT_TRUE(Packer::WriteList(file, {a, b, a}, s));
    EXPECT_EQ(ReadBytes(file.NativePath()), QByteArray("/pics/A.jpg\n/pics/B \xc3\xa9.png\n/pics/A.jpg\n/snd/S.wav\n"));
    const Packer::ListContent back = Packer::ReadList(file);
    EXPECT_TRUE(back.Complete);
    EXPECT_EQ(Paths(back.Pictures), Paths({a, b, a}));
    EXPECT_EQ(back.Sound, s);
}

// A line is a sound by the extension of its last component, whatever the case: "/s.Mp3" is one,
// "/snd.wav/a" is a picture. Sounds may stand anywhere and a later one replaces an earlier one.
// Paths are tidied before that choice, so "/snd//s.MP3/" still counts as the sound "/snd/s.MP3".
TEST(PackerListFile, ReadingTakesEveryLineEndAndSoundLine) {
    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<QString> pictures;
        QString sound;
    } cases[] = {
        {"LF", "/a.jpg\n/b.jpg\n", {"/a.jpg", "/b.jpg"}, ""},
        {"CR LF", "/a.jpg\r\n/b.jpg\r\n", {"/a.jpg", "/b.jpg"}, ""},
        {"CR", "/a.jpg\r/b.jpg", {"/a.jpg", "/b.jpg"}, ""},
        {"last line without end", "/a.jpg\n/b.jpg", {"/a.jpg", "/b.jpg"}, ""},
        {"empty lines passed over", "\n/a.jpg\n\n\n/b.jpg\n", {"/a.jpg", "/b.jpg"}, ""},
        {"sound mid-file", "/a.jpg\n/s.Mp3\n/b.jpg\n", {"/a.jpg", "/b.jpg"}, "/s.Mp3"},
        {"two sounds: the last", "/x.WAV\n/a.jpg\n/y.wav\n", {"/a.jpg"}, "/y.wav"},
        {"AIFF sound", "/a.jpg\n/s.aiff\n", {"/a.jpg"}, "/s.aiff"},
        {"a dot in a folder", "/snd.wav/a\n", {"/snd.wav/a"}, ""},
        {"paths as the list names them", "/pics/./a.jpg\n/snd//s.MP3/\n", {"/pics/a.jpg"}, "/snd/s.MP3"},
    };
    for (const auto& c : cases) {
        const Packer::ListContent content = Packer::ParseList(c.bytes);
        EXPECT_TRUE(content.Complete) << c.name;
        EXPECT_EQ(Paths(content.Pictures), c.pictures) << c.name;
        EXPECT_EQ(content.Sound.NativePath(), c.sound) << c.name;
    }
}

// Reading stops at the first bad line and keeps the rows before it: of "/a.jpg", "pics/b.jpg",
// "/c.jpg" only the first remains, although the third is valid. The million lines are the
// exception, leaving no rows at all. A list without a picture is incomplete too, even when its
// sound line is good.
TEST(PackerListFile, HostileFilesAreRefusedQuickly) {
    testsupport::TempDir dir;
    QByteArray million;
    // Each line is valid by itself, so only the amount, 3,000,000 bytes in all, can be the reason
    // for refusal.
    for (int i = 0; i < 1000000; ++i) million += "/a\n";
    const struct {
        const char* name;
        QByteArray bytes;
        size_t rowsKept;
    } cases[] = {
        {"binary bytes", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 0},
        {"NUL in a line", QByteArray("/a.jpg\n/b\0.jpg\n", 15), 1},
        {"bad UTF-8", "/a.jpg\n/b\xff\xfe.jpg\n", 1},
        {"relative path", "/a.jpg\npics/b.jpg\n/c.jpg\n", 1},
        {"64 KiB line", "/a.jpg\n/" + QByteArray(64 * 1024, 'x') + "\n", 1},
        {"a million lines", million, 0},
        {"no picture", "/s.wav\n", 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        // The same path serves every case; opening for writing truncates it, so nothing of a
        // longer earlier case is left behind.
        const QString path = QString::fromStdString(dir.File("hostile.bll"));
        WriteBytes(path, c.bytes);
        QElapsedTimer clock;
        // Started after the file is written, so that the limit of 2000 ms measures the reading
        // alone.
        clock.start();
        const Packer::ListContent content = Packer::ReadList(FolderItem(path));
        EXPECT_LT(clock.elapsed(), 2000) << c.name;
        EXPECT_FALSE(content.Complete) << c.name;
        EXPECT_EQ(content.Pictures.size(), c.rowsKept) << c.name;
    }
    // A folder bearing a list's name exists but cannot be read as a file, which must give an
    // incomplete list too.
    const QString folder = QString::fromStdString(dir.File("x.bll"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(Packer::ReadList(FolderItem(folder)).Complete);
    const QString large = QString::fromStdString(dir.File("large.bll"));
    // One byte above the limit is enough for refusal, and no rows come back.
    WriteBytes(large, QByteArray(Packer::kMaxListBytes + 1, '/'));
    EXPECT_FALSE(Packer::ReadList(FolderItem(large)).Complete);
    EXPECT_TRUE(Packer::ReadList(FolderItem(large)).Pictures.empty());
}

TEST(PackerListFile, APathWithALineBreakIsNotSavedAndTheOldFileStays) {
    testsupport::TempDir dir;
    const FolderItem file(QString::fromStdString(dir.File("list.bll")));
    WriteBytes(file.NativePath(), "/old.jpg\n");
    // A break inside a path would split it on reading: "/a\nb.jpg" would come back as "/a" and the
    // relative "b.jpg". A carriage return ends a line as well, so it is refused in the same way,
    // also in the sound's path.
    EXPECT_FALSE(Packer::WriteList(file, {FolderItem(QStringLiteral("/a\nb.jpg"))}, {}));
    EXPECT_FALSE(Packer::WriteList(file, {FolderItem(QStringLiteral("/a.jpg"))}, FolderItem(QStringLiteral("/s\r.wav"))));
    EXPECT_EQ(ReadBytes(file.NativePath()), QByteArray("/old.jpg\n"));
    // Hidden files are counted so that a temporary file left by the refused saves would show up
    // beside the old list.
    EXPECT_EQ(QDir(QString::fromStdString(dir.File(""))).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(PackerRows, RunsAndEarlierRowsCompareExactPaths) {
    const FolderItem a(QStringLiteral("/p/A.jpg")), lower(QStringLiteral("/p/a.jpg")), b(QStringLiteral("/p/B.jpg"));
    using Packer::RowRun;
    // Each run is the first row and the length. Only neighbours join: the last a, parted from the
    // others by b, starts a run of its own at row 3.
    EXPECT_EQ(Packer::SamePathRuns({a, a, b, a}), (std::vector<RowRun>{{0, 2}, {2, 1}, {3, 1}}));
    EXPECT_EQ(Packer::SamePathRuns({a, lower, b}), (std::vector<RowRun>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(Packer::SamePathRuns({a}), (std::vector<RowRun>{{0, 1}}));
    EXPECT_TRUE(Packer::SamePathRuns({}).empty());
    const std::vector<FolderItem> rows{a, b, a, lower};
    EXPECT_FALSE(Packer::EarlierRowHasPath(rows, 0));
    EXPECT_FALSE(Packer::EarlierRowHasPath(rows, 1));
    // Row 2 repeats the path of row 0 although b lies between them. Row 3 differs from it only in
    // case and so counts as new.
    EXPECT_TRUE(Packer::EarlierRowHasPath(rows, 2));
    EXPECT_FALSE(Packer::EarlierRowHasPath(rows, 3));
}

// SameEntry goes by how a row came into the list, not by its path: the two rows of A added
// together stay distinct, while a duplicate shares the entry of its source. In the notes below A'
// is that duplicate.
TEST(PackerRows, DuplicatesAreOneEntryAndTwoAddsAreTwo) {
    SourceList list;
    const FolderItem a(QStringLiteral("/p/A.jpg")), b(QStringLiteral("/p/B.jpg"));
    list.Add({a, a, b});
    EXPECT_FALSE(list.SameEntry(0, 1));
    list.Duplicate({0});  // A A' A B
    EXPECT_TRUE(list.SameEntry(0, 1));
    EXPECT_FALSE(list.SameEntry(1, 2));
    list.MoveDown({1});  // A A A' B: the copy moved with its file
    EXPECT_TRUE(list.SameEntry(0, 2));
    EXPECT_FALSE(list.SameEntry(0, 1));
    // Row 1 is the separately added A; with it gone, the first row and its duplicate are
    // neighbours again and still one entry.
    list.Delete({1});  // A A' B
    EXPECT_TRUE(list.SameEntry(0, 1));
}

}  // namespace
