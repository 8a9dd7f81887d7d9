// The finished package put in place where the file system takes no rename flags (NFS, some FUSE file
// systems), as well as where it does: the earlier target is never lost.
#include "editor/bindings/writers/PackagePlacement.h"

#include "tests/support/ReadAll.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

int RefuseFlags(int, const char*, int, const char*, unsigned int) {
    errno = EINVAL;
    return -1;
}

core::FolderItem Item(const std::string& path) { return core::FolderItem(QString::fromStdString(path)); }

using testsupport::ReadAll;

class PackagePlacementTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        fs::create_directories(mDir.File("fresh/bundle"));
        std::ofstream(mDir.File("fresh/bundle/list.ini")) << "new";
    }
    Declares::RenameWithFlags Rename() const { return GetParam() ? ::renameat2 : RefuseFlags; }
    std::string Target() const { return mDir.File("pack.app"); }
    bool Move(bool targetExists) {
        return Declares::MoveIntoPlace(Item(mDir.File("fresh/bundle")), Item(Target()), targetExists,
                                       Item(mDir.File("fresh/.earlier-target")), Rename());
    }
    testsupport::TempDir mDir;
};

TEST_P(PackagePlacementTest, ANewTargetGetsTheBundle) {
    ASSERT_TRUE(Move(false));
    EXPECT_EQ(ReadAll(Target() + "/list.ini"), "new");
    EXPECT_FALSE(fs::exists(mDir.File("fresh/bundle")));
}

TEST_P(PackagePlacementTest, AnEarlierTargetStepsAsideAndTheBundleTakesItsPlace) {
    fs::create_directories(Target());
    std::ofstream(Target() + "/list.ini") << "old";
    ASSERT_TRUE(Move(true));
    EXPECT_EQ(ReadAll(Target() + "/list.ini"), "new");
    // Swapped or stepped aside: the earlier package waits in the fresh folder, deleted with it.
    const std::string earlier = GetParam() ? mDir.File("fresh/bundle") : mDir.File("fresh/.earlier-target");
    EXPECT_EQ(ReadAll(earlier + "/list.ini"), "old");
}

TEST_P(PackagePlacementTest, SomethingThatAppearedAtTheTargetIsNotReplaced) {
    fs::create_directories(Target());
    std::ofstream(Target() + "/other") << "someone else's";
    EXPECT_FALSE(Move(false));
    EXPECT_EQ(ReadAll(Target() + "/other"), "someone else's");
    EXPECT_EQ(ReadAll(mDir.File("fresh/bundle/list.ini")), "new");
}

INSTANTIATE_TEST_SUITE_P(FileSystems, PackagePlacementTest, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "WithFlags" : "WithoutFlags"); });

}  // namespace
