// Folder helpers: emptying and deleting folders, subfolders included; links deleted as themselves,
// their targets untouched; the first error stopping or being remembered; deleting single files;
// and listing a folder's files by their extension.
#include "editor/foundation/CommonFolders.h"

#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using core::FolderItem;

// gtest builds a new fixture object for each test, so each one works in its own mDir, and every
// name passed to the helpers is relative to it. The helpers check with ASSERT_ macros, which on
// failure leave only the helper: the calling test still runs on.
class Folders : public ::testing::Test {
protected:
    FolderItem Root() const { return FolderItem(QString::fromStdString(mDir.Path())); }
    QString Path(const QString& relative) const { return Root().NativePath() + "/" + relative; }
    // Parent folders are made first, so a test can name temp/sub/deeper/c.txt without calling
    // Folder. The QFile closes when it goes out of scope, so the bytes are written by the time
    // this returns.
    void File(const QString& relative, const QByteArray& bytes = "x") const {
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile f(Path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void Folder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(Path(relative))); }
    // The target text goes into the link unchanged, so a relative one is resolved from the link's
    // own folder and a missing one is accepted. Unlike File, this makes no parent folders: they
    // must exist already.
    void Link(const QString& target, const QString& relative) const {
        ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(Path(relative)).constData()), 0);
    }
    // Whether the entry exists, a link counting even when its target is gone.
    bool Has(const QString& relative) const {
        struct stat st {};
        // Any lstat failure counts as absent, so the folders above the entry must stay searchable.
        // The mode 0555 set by Undeletable keeps that permission.
        return lstat(QFile::encodeName(Path(relative)).constData(), &st) == 0;
    }
    FolderItem Item(const QString& relative) const { return FolderItem(Path(relative)); }

private:
    testsupport::TempDir mDir;
};

TEST_F(Folders, MissingFolderGivesZeroAndCreatesNothing) {
    EXPECT_EQ(Common::ClearFolder(Item("gone"), Item("gone"), true), 0);
    EXPECT_EQ(Common::ClearFolder(FolderItem(), FolderItem(), false), 0);
    EXPECT_FALSE(Has("gone"));
}

TEST_F(Folders, SameFolderAsKeepIsEmptiedAndKept) {
    File("temp/a.jpg");
    File("temp/.hidden");
    File("temp/sub/b.png");
    File("temp/sub/deeper/c.txt");
    Folder("temp/empty");
    EXPECT_EQ(Common::ClearFolder(Item("temp"), Item("temp"), true), 0);
    EXPECT_TRUE(QFileInfo(Path("temp")).isDir());
    // Hidden and System are named because QDir otherwise passes over dot files and dangling links,
    // and a leftover .hidden would go unnoticed.
    EXPECT_TRUE(QDir(Path("temp")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

TEST_F(Folders, AnotherKeepFolderRemovesTheFolderToo) {
    File("temp/a.jpg");
    File("temp/sub/b.png");
    // The keep folder is never created here: it merely differs from temp, so temp itself is
    // removed as well.
    EXPECT_EQ(Common::ClearFolder(Item("temp"), Item("elsewhere"), false), 0);
    EXPECT_FALSE(Has("temp"));
}

TEST_F(Folders, KeepFolderInsideIsEmptiedButKept) {
    File("temp/sub/b.png");
    File("temp/other/c.png");
    // The folder holding the kept one cannot go: removing it fails, and that error is the result.
    EXPECT_EQ(Common::ClearFolder(Item("temp"), Item("temp/sub"), true), ENOTEMPTY);
    EXPECT_TRUE(Has("temp/sub"));
    EXPECT_FALSE(Has("temp/sub/b.png"));
    // Continuing after errors lets the sibling folder go completely, although temp cannot be
    // removed in the end.
    EXPECT_FALSE(Has("temp/other"));
    EXPECT_TRUE(Has("temp"));
}

TEST_F(Folders, LinksAreDeletedAsThemselvesAndTheirTargetsStay) {
    File("outside/keep.jpg", "precious");
    File("outside/deep/keep2.jpg", "precious");
    File("single.jpg", "precious");
    File("temp/a.jpg");
    Link(Path("outside"), "temp/folderlink");
    Link(Path("single.jpg"), "temp/filelink");
    Link(Path("nowhere"), "temp/dangling");
    // Needed before the next two links, since Link does not create temp/sub.
    Folder("temp/sub");
    Link(Path("outside"), "temp/sub/deeplink");
    // Seen from temp/sub, the first .. is temp and the second is the root, so this leads to the
    // same outside folder as the absolute link above.
    Link("../../outside", "temp/sub/relative");

    // An empty keep item matches no folder, so temp must go too. A result of 0 needs all five
    // links gone, the dangling one included, because a folder that still holds an entry cannot be
    // removed.
    EXPECT_EQ(Common::ClearFolder(Item("temp"), FolderItem(), true), 0);
    EXPECT_FALSE(Has("temp"));
    EXPECT_TRUE(QFile::exists(Path("outside/keep.jpg")));
    EXPECT_TRUE(QFile::exists(Path("outside/deep/keep2.jpg")));
    EXPECT_TRUE(QFile::exists(Path("single.jpg")));
}

TEST_F(Folders, AFolderGivenAsALinkIsNotFollowed) {
    File("outside/keep.jpg");
    Link(Path("outside"), "link");
    EXPECT_EQ(Common::ClearFolder(Item("link"), Item("link"), true), 0);  // kept: nothing happens
    EXPECT_TRUE(Has("link"));
    EXPECT_TRUE(QFile::exists(Path("outside/keep.jpg")));
    // No folder is kept in this call, so the link itself goes, while the folder behind it stays
    // whole.
    Common::DeleteFolder(Item("link"));
    EXPECT_FALSE(Has("link"));
    EXPECT_TRUE(QFile::exists(Path("outside/keep.jpg")));
}

// A file that cannot be deleted: immutable when running as root (who may delete anything else),
// else in a folder without write permission. Undone when the test ends.
class Undeletable {
public:
    // The file must exist before this runs. Root ignores permission bits, hence the immutable
    // flag; for other users, deleting is governed by write permission on the folder, not on the
    // file.
    Undeletable(const QString& file) : mFile(file), mFolder(QFileInfo(file).path()) {
        if (geteuid() == 0) {
            const int fd = open(QFile::encodeName(mFile).constData(), O_RDONLY);
            int flags = 0;
            // The current flags are read first and written back with one bit added, so the file's
            // other attributes survive. A file system without these flags fails here and leaves
            // mReady false.
            mImmutable = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                         (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
            if (fd >= 0) close(fd);
            mReady = mImmutable;
        } else {
            // This locks every entry directly in the folder, not just mFile, which is why the
            // tests below check for root before they expect neighbouring files to be deleted.
            mReady = chmod(QFile::encodeName(mFolder).constData(), 0555) == 0;
        }
    }
    // Runs when the test body ends, before the fixture's mDir is destroyed, so the folder can be
    // deleted again by then.
    ~Undeletable() {
        if (mImmutable) {
            const int fd = open(QFile::encodeName(mFile).constData(), O_RDONLY);
            int flags = 0;
            if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) close(fd);
        } else {
            chmod(QFile::encodeName(mFolder).constData(), 0755);
        }
    }
    bool Ready() const { return mReady; }

private:
    QString mFile, mFolder;
    bool mImmutable = false;
    bool mReady = false;
};

TEST_F(Folders, FirstErrorStopsWhenNotContinuing) {
    File("temp/a.jpg");
    File("temp/b.jpg");
    File("temp/c.jpg");
    File("temp/sub/d.jpg");
    Undeletable stuck(Path("temp/b.jpg"));
    if (!stuck.Ready()) GTEST_SKIP() << "cannot make an undeletable file here";
    const int32_t result = Common::ClearFolder(Item("temp"), Item("temp"), false);
    // EPERM comes from the immutable flag, EACCES from a folder without write permission.
    EXPECT_TRUE(result == EPERM || result == EACCES) << result;
    EXPECT_TRUE(Has("temp/b.jpg"));
    EXPECT_TRUE(Has("temp/c.jpg"));  // listed after the failure: left
    // The file in the subfolder survives, which shows that a folder's own files are handled before
    // its subfolders.
    EXPECT_TRUE(Has("temp/sub/d.jpg"));
    // Without root, a.jpg is in the locked folder as well and can itself be the first failure, so
    // its deletion is expected only for root.
    if (geteuid() == 0) {
        EXPECT_FALSE(Has("temp/a.jpg"));  // listed before it: deleted
    }
}

TEST_F(Folders, FirstErrorIsRememberedWhenContinuing) {
    File("temp/a.jpg");
    File("temp/b.jpg");
    File("temp/c.jpg");
    File("temp/sub/d.jpg");
    Undeletable stuck(Path("temp/b.jpg"));
    if (!stuck.Ready() || geteuid() != 0) GTEST_SKIP() << "needs a single undeletable file";
    const int32_t result = Common::ClearFolder(Item("temp"), FolderItem(), true);
    // The error from b.jpg must stand: temp is then not empty, and an ENOTEMPTY from removing it
    // may not replace the first error.
    EXPECT_EQ(result, EPERM);
    EXPECT_TRUE(Has("temp/b.jpg"));
    EXPECT_FALSE(Has("temp/a.jpg"));
    EXPECT_FALSE(Has("temp/c.jpg"));
    EXPECT_FALSE(Has("temp/sub"));
    EXPECT_TRUE(Has("temp"));  // it held a failure: it stays
}

TEST_F(Folders, ForceDeleteFileDeletesFilesAndLinksOnly) {
    File("a.jpg");
    File("outside/keep.jpg");
    Link(Path("outside"), "link");
    Folder("folder");
    Common::ForceDeleteFile(Item("a.jpg"));
    Common::ForceDeleteFile(Item("link"));
    Common::ForceDeleteFile(Item("folder"));
    Common::ForceDeleteFile(Item("missing.jpg"));
    Common::ForceDeleteFile(FolderItem());
    EXPECT_FALSE(Has("a.jpg"));
    EXPECT_FALSE(Has("link"));
    EXPECT_TRUE(QFile::exists(Path("outside/keep.jpg")));
    EXPECT_TRUE(Has("folder"));
}

TEST_F(Folders, DeleteFolderRemovesEverythingAndReportsNothing) {
    File("lib/a.blb");
    File("lib/sub/b.blb");
    Common::DeleteFolder(Item("lib"));
    EXPECT_FALSE(Has("lib"));
    Common::DeleteFolder(Item("lib"));  // gone already
    File("plain.txt");
    // A plain file handed to DeleteFolder is deleted too.
    Common::DeleteFolder(Item("plain.txt"));
    EXPECT_FALSE(Has("plain.txt"));
}

struct ListCase {
    const char* extensions;
    QStringList names;
};

TEST_F(Folders, GetFileListComparesWholeExtensions) {
    // The names are near misses on purpose: c.b and d.cv have extensions contained in bcv, and
    // e.bcvx has one that begins with it. A substring or prefix comparison would list them
    // wrongly.
    for (const char* f : {"a.bcv", "B.BCV", "c.b", "d.cv", "e.bcvx", "noext", "f.blp", "g.xml", "h.XmL", ".bcv"})
        File(QString::fromLatin1(f));
    // A folder with a matching name is not listed, nor is the link to it, while link.bcv counts
    // because it leads to a file.
    Folder("folder.bcv");
    Link(Path("a.bcv"), "link.bcv");
    Link(Path("folder.bcv"), "dirlink.bcv");
    const ListCase cases[] = {
        {".bcv", {".bcv", "B.BCV", "a.bcv", "link.bcv"}},
        {"bcv", {".bcv", "B.BCV", "a.bcv", "link.bcv"}},
        {"blp;xml", {"f.blp", "g.xml", "h.XmL"}},
        {".blp, .xml", {"f.blp", "g.xml", "h.XmL"}},
        {"b", {"c.b"}},
        {"", {}},
        {";", {}},
    };
    for (const ListCase& c : cases) {
        // The entry put in beforehand must disappear, even in the cases that list nothing: the
        // call replaces the list and does not append.
        QStringList names{QStringLiteral("left over")};
        const int32_t n = Common::GetFileList(Root(), QString::fromLatin1(c.extensions), names);
        QStringList sorted = names;
        sorted.sort(Qt::CaseSensitive);
        QStringList expected = c.names;
        expected.sort(Qt::CaseSensitive);
        EXPECT_EQ(sorted, expected) << c.extensions;
        EXPECT_EQ(n, c.names.size()) << c.extensions;
    }
    QStringList names{QStringLiteral("left over")};
    EXPECT_EQ(Common::GetFileList(Item("missing"), QStringLiteral("bcv"), names), 0);
    EXPECT_TRUE(names.isEmpty());
}

}  // namespace

namespace {

// A FIFO named like a listed file would block whoever reads it: it is never listed, nor is a
// link to one or a link that leads nowhere.
TEST_F(Folders, GetFileListTakesRegularFilesOnly) {
    File("a.blp");
    ASSERT_EQ(::mkfifo(Path("pipe.blp").toUtf8().constData(), 0600), 0);
    Link(Path("pipe.blp"), "to-pipe.blp");
    Link(Path("gone.blp"), "dangling.blp");
    Link(Path("a.blp"), "to-a.blp");
    QStringList names;
    EXPECT_EQ(Common::GetFileList(Root(), QStringLiteral("blp"), names), 2);
    // Compared without sorting, so the order of the listing is checked here as well.
    EXPECT_EQ(names, (QStringList{QStringLiteral("a.blp"), QStringLiteral("to-a.blp")}));
}

}  // namespace
