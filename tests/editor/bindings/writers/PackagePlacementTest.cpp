// The finished package put in place where the file system takes no rename flags (NFS, some FUSE file
// systems), as well as where it does: the earlier target is never lost.
#include "editor/bindings/writers/PackagePlacement.h"

#include "editor/bindings/writers/DeclaresPlayerPackage.h"

#include "tests/support/ReadAll.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Has the signature of renameat2, so it can take its place. It touches nothing on disk and fails
// with EINVAL, the error Linux gives for a flag the file system does not support.
int RefuseFlags(int, const char*, int, const char*, unsigned int) {
    errno = EINVAL;
    return -1;
}

core::FolderItem Item(const std::string& path) { return core::FolderItem(QString::fromStdString(path)); }

using testsupport::ReadAll;

// The parameter chooses the rename call: true the real renameat2, false the refusing one. The run
// with true expects a real exchange, so the temporary folder must lie on a file system that takes
// the flags.
class PackagePlacementTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The bundle and the target share one temporary folder, so a rename between them does not
        // cross file systems, where it would fail.
        fs::create_directories(mDir.File("fresh/bundle"));
        std::ofstream(mDir.File("fresh/bundle/list.ini")) << "new";
    }
    Declares::RenameWithFlags Rename() const { return GetParam() ? ::renameat2 : RefuseFlags; }
    std::string Target() const { return mDir.File("pack.app"); }
    // targetExists is passed on as the caller's claim and is not checked against the disk here,
    // which lets a test claim that nothing is there when something is.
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
    // False plays a target created by someone else after the caller looked. The move has to fail
    // and leave both sides whole: the foreign file at the target, the bundle still in the fresh
    // folder.
    EXPECT_FALSE(Move(false));
    EXPECT_EQ(ReadAll(Target() + "/other"), "someone else's");
    EXPECT_EQ(ReadAll(mDir.File("fresh/bundle/list.ini")), "new");
}

// Each test above runs twice, and the suffix tells in the test's name which rename call was used.
INSTANTIATE_TEST_SUITE_P(FileSystems, PackagePlacementTest, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "WithFlags" : "WithoutFlags"); });



// ---- A package written beside its place (PackageStage).

class PackageStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(mDir.File("out"));
        // An earlier package, with a file the user put into it.
        fs::create_directories(Target() + "/Contents/Resources");
        std::ofstream(Target() + "/Contents/Resources/list.ini") << "old index";
        std::ofstream(Target() + "/mine.txt") << "the user's";
    }
    std::string Target() const { return mDir.File("out/pack.app"); }
    // Writes a new package at the stage's place.
    static void WriteNew(const Declares::PackageStage& stage) {
        // Both callers assert Begin first. The new package has no mine.txt, which is how a test
        // tells replacing from merging.
        const std::string staged = stage.Staged().NativePath().toStdString();
        fs::create_directories(staged + "/Contents/Resources");
        std::ofstream(staged + "/Contents/Resources/list.ini") << "new index";
    }
    // Looks one level deep and includes names that start with a dot, so a leftover hidden folder
    // shows too. The order is unspecified: compare the list only where one name is expected,
    // otherwise its size.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(mDir.File("out"))) names.push_back(e.path().filename());
        return names;
    }
    testsupport::TempDir mDir;
};

TEST_F(PackageStageTest, AGivenUpPackageLeavesTheEarlierOneAsItWasAndNothingBeside) {
    {
        // The inner braces end the stage's life without a call of Place, so the checks after them
        // see what its destructor left.
        Declares::PackageStage stage;
        ASSERT_TRUE(stage.Begin(Item(Target())));
        WriteNew(stage);
        EXPECT_EQ(ReadAll(Target() + "/Contents/Resources/list.ini"), "old index") << "written over before it was whole";
    }  // given up: a stop, a failed frame
    EXPECT_EQ(ReadAll(Target() + "/Contents/Resources/list.ini"), "old index");
    EXPECT_EQ(ReadAll(Target() + "/mine.txt"), "the user's");
    EXPECT_EQ(Names(), std::vector<std::string>{"pack.app"});
}

TEST_F(PackageStageTest, APlacedPackageReplacesTheEarlierOneAsAWhole) {
    Declares::PackageStage stage;
    ASSERT_TRUE(stage.Begin(Item(Target())));
    WriteNew(stage);
    ASSERT_TRUE(stage.Place());
    // The global resource folder has to name the final place after Place, not the staged one,
    // which is gone by then.
    EXPECT_EQ(Declares::exeFolderRes, Item(Target() + "/Contents/Resources"));
    EXPECT_EQ(ReadAll(Target() + "/Contents/Resources/list.ini"), "new index");
    EXPECT_FALSE(fs::exists(Target() + "/mine.txt"));
    // The stage is still alive here, so the staged folder must have been cleared by Place and not
    // by the destructor.
    EXPECT_EQ(Names(), std::vector<std::string>{"pack.app"});
}

TEST_F(PackageStageTest, OnlyAnEarlierPackageOrAPlainFileMayBeReplaced) {
    fs::create_directories(mDir.File("out/Holiday.app"));
    std::ofstream(mDir.File("out/Holiday.app/photo.jpg")) << "photo";
    std::ofstream(mDir.File("out/plain.app")) << "a file";
    Declares::PackageStage stage;
    // A folder holding just a photo has nothing of a package's layout, so Begin refuses it.
    EXPECT_FALSE(stage.Begin(Item(mDir.File("out/Holiday.app"))));
    EXPECT_TRUE(stage.Begin(Item(mDir.File("out/plain.app"))));
    // This Begin follows an accepted one on the same stage without a Drop between them, so the
    // count below also covers what the first one put down.
    EXPECT_TRUE(stage.Begin(Item(Target())));
    stage.Drop();
    EXPECT_EQ(ReadAll(mDir.File("out/Holiday.app/photo.jpg")), "photo");
    // The three are pack.app from SetUp, Holiday.app and plain.app.
    EXPECT_EQ(Names().size(), 3u) << "a fresh folder was left beside the packages";
}

}  // namespace
