// The copies a project saved by path takes of files unpacked from XML projects: only files in the
// folders in use, one copy per file, names kept apart, earlier copies used again and never written
// over, and a failed save taking away only what it wrote.
#include "editor/project/records/RefFileTable.h"
#include "tests/editor/QtPrinters.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

core::FolderItem Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);  // as unpacked
    return core::FolderItem(path);
}

QByteArray Read(const core::FolderItem& file) {
    QFile in(file.NativePath());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

class SavedCopies : public ::testing::Test {
protected:
    void SetUp() override {
        ::umask(022);
        root = QString::fromStdString(dir.Path());
        for (const char* folder : {"/xml-one", "/xml-two"}) ExtractedFiles::AddFolder(core::FolderItem(root + QLatin1String(folder)));
    }
    void TearDown() override {
        for (const char* folder : {"/xml-one", "/xml-two"}) ExtractedFiles::ForgetFolder(core::FolderItem(root + QLatin1String(folder)));
    }
    QStringList Beside() const { return QDir(root + QStringLiteral("/project files")).entryList(QDir::Files, QDir::Name); }
    core::FolderItem CopyFolder() const { return core::FolderItem(root + QStringLiteral("/project files")); }

    testsupport::TempDir dir;
    QString root;
};

TEST_F(SavedCopies, OnlyUnpackedFilesAreCopiedOnceEachUnderNamesOfTheirOwn) {
    const core::FolderItem one = Write(root + QStringLiteral("/xml-one/face.jpg"), "first face");
    const core::FolderItem two = Write(root + QStringLiteral("/xml-two/face.jpg"), "second face");
    const core::FolderItem mine = Write(root + QStringLiteral("/pictures/face.jpg"), "the user's");
    EXPECT_EQ(ExtractedFiles::SavedFile(one), one) << "copied with no save under way";
    {
        ExtractedFiles::CopiesScope copies(CopyFolder());
        EXPECT_EQ(ExtractedFiles::SavedFile(mine), mine);
        EXPECT_EQ(ExtractedFiles::SavedFile(core::FolderItem()), core::FolderItem());
        const core::FolderItem first = ExtractedFiles::SavedFile(one);
        const core::FolderItem second = ExtractedFiles::SavedFile(two);
        EXPECT_EQ(ExtractedFiles::SavedFile(one), first);
        EXPECT_EQ(first, CopyFolder().Child(QStringLiteral("face.jpg")));
        EXPECT_EQ(second, CopyFolder().Child(QStringLiteral("face-2.jpg")));
        EXPECT_EQ(Read(first), QByteArray("first face"));
        EXPECT_EQ(Read(second), QByteArray("second face"));
        // The user's file, not one only its owner may read.
        EXPECT_TRUE(QFileInfo(first.NativePath()).permissions() & QFile::ReadOther);
        copies.Keep();
    }
    EXPECT_EQ(Beside(), QStringList({QStringLiteral("face-2.jpg"), QStringLiteral("face.jpg")}));
}

// A copy takes the name of the picture its reference names, the name the user gave it (not the
// flattened name it was unpacked under); a reference that ends in no plain name leaves the unpacked
// file's own.
TEST_F(SavedCopies, ACopyHasTheNameTheUserGaveThePicture) {
    const struct {
        const char* reference;
        const char* unpacked;
        const char* copy;
    } cases[] = {
        {"/home/u/Camera card/B_012_04.jpg", "_home_u_Camera card_B_012_04.jpg", "B_012_04.jpg"},
        {"Project/anna.png", "Project_anna.png", "anna.png"},
        {"C:\\Pictures\\ben.jpg", "C:_Pictures_ben.jpg", "ben.jpg"},
        {"plain.png", "plain.png", "plain.png"},
        {"/home/u/..", "_home_u_..", "_home_u_.."},
        {"/home/u/line\nbreak.png", "_home_u_line_break.png", "_home_u_line_break.png"},
    };
    std::vector<core::FolderItem> unpacked;
    for (const auto& c : cases) {
        unpacked.push_back(Write(root + QStringLiteral("/xml-one/") + QString::fromUtf8(c.unpacked), c.reference));
        ExtractedFiles::Add(unpacked.back(), QString::fromUtf8(c.reference));
    }
    ExtractedFiles::CopiesScope copies(CopyFolder());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const core::FolderItem copy = ExtractedFiles::SavedFile(unpacked[i]);
        EXPECT_EQ(copy, CopyFolder().Child(QString::fromUtf8(cases[i].copy))) << cases[i].reference;
        EXPECT_EQ(Read(copy), QByteArray(cases[i].reference)) << cases[i].reference;
    }
    copies.Keep();
}

// A save again: the copies of the first serve; a file whose bytes changed gets a name of its own,
// and when that save fails only its own file goes.
TEST_F(SavedCopies, ALaterSaveUsesEarlierCopiesAndAFailedOneTakesAwayOnlyItsOwn) {
    const core::FolderItem one = Write(root + QStringLiteral("/xml-one/face.jpg"), "first face");
    {
        ExtractedFiles::CopiesScope copies(CopyFolder());
        ExtractedFiles::SavedFile(one);
        copies.Keep();
    }
    {
        ExtractedFiles::CopiesScope copies(CopyFolder());
        EXPECT_EQ(ExtractedFiles::SavedFile(one), CopyFolder().Child(QStringLiteral("face.jpg")));
        copies.Keep();
    }
    EXPECT_EQ(Beside(), QStringList({QStringLiteral("face.jpg")}));
    Write(one.NativePath(), "the face edited");
    {
        ExtractedFiles::CopiesScope copies(CopyFolder());
        EXPECT_EQ(ExtractedFiles::SavedFile(one), CopyFolder().Child(QStringLiteral("face-2.jpg")));
        // No Keep: the save failed.
    }
    EXPECT_EQ(Beside(), QStringList({QStringLiteral("face.jpg")}));
    EXPECT_EQ(Read(CopyFolder().Child(QStringLiteral("face.jpg"))), QByteArray("first face"));
}

// A failed first save leaves no folder behind; a folder that cannot be made fails the save.
TEST_F(SavedCopies, AFailedFirstSaveLeavesNoFolderAndAnUnmakeableFolderFails) {
    const core::FolderItem one = Write(root + QStringLiteral("/xml-one/face.jpg"), "first face");
    {
        ExtractedFiles::CopiesScope copies(CopyFolder());
        ExtractedFiles::SavedFile(one);
    }
    EXPECT_FALSE(CopyFolder().Exists());
    ExtractedFiles::CopiesScope copies(core::FolderItem(root + QStringLiteral("/gone/project files")));
    EXPECT_THROW(ExtractedFiles::SavedFile(one), std::runtime_error);
}

}  // namespace
