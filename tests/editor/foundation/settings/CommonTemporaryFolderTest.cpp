// The private temporary folder: made with mode 0700 under the XDG data folder, closed to others when
// found open, refused when a link or a file stands in its place.
#include "editor/foundation/settings/CommonTemporaryFolder.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QtGlobal>

#include <filesystem>
#include <sys/stat.h>

namespace {

class TemporaryFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        mSaved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(mDir.File("data")));
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", mSaved); }

    std::string Temporary() const { return mDir.File("data/Korvenix Blendivore/Temporary"); }
    static unsigned Mode(const std::string& path) {
        struct stat st {};
        return ::lstat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
    }

    testsupport::TempDir mDir;
    QByteArray mSaved;
};

TEST_F(TemporaryFolderTest, IsMadePrivateWithItsParents) {
    const core::FolderItem folder = Common::TemporaryFolder();
    ASSERT_FALSE(folder.IsNull());
    EXPECT_EQ(folder.NativePath().toStdString(), Temporary());
    EXPECT_TRUE(folder.IsFolder());
    EXPECT_EQ(Mode(Temporary()), 0700u);
    EXPECT_EQ(Common::TemporaryFolder(), folder);  // found again
}

// A fresh account without "~/.local/share": every missing folder above is made, mode 0700.
TEST_F(TemporaryFolderTest, MissingFoldersAboveTheDataFolderAreMade) {
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(mDir.File("home/.local/share")));
    const core::FolderItem folder = Common::TemporaryFolder();
    ASSERT_FALSE(folder.IsNull());
    for (const char* level : {"home/.local", "home/.local/share", "home/.local/share/Korvenix Blendivore/Temporary"})
        EXPECT_EQ(Mode(mDir.File(level)), 0700u) << level;
}

TEST_F(TemporaryFolderTest, AnOpenFolderIsClosedToOthers) {
    std::filesystem::create_directories(Temporary());
    ::chmod(Temporary().c_str(), 0777);
    ASSERT_FALSE(Common::TemporaryFolder().IsNull());
    EXPECT_EQ(Mode(Temporary()), 0700u);
}

TEST_F(TemporaryFolderTest, ALinkOrAFileInItsPlaceIsRefused) {
    std::filesystem::create_directories(mDir.File("data/Korvenix Blendivore"));
    std::filesystem::create_directories(mDir.File("elsewhere"));
    std::filesystem::create_directory_symlink(mDir.File("elsewhere"), Temporary());
    EXPECT_TRUE(Common::TemporaryFolder().IsNull());
    std::filesystem::remove(Temporary());
    QFile file(QString::fromStdString(Temporary()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(Common::TemporaryFolder().IsNull());
}

}  // namespace
