// Data folders and portable file references: the names files get in the settings folder's Project,
// the installed Samples and Stuff, and Temp; the files those names resolve to (prefixes in any
// letter case, never climbing out through ".."); round trips; the substitute of a missing picture;
// and the folder keys that fall back to their defaults.
#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using namespace profiletest;
using core::FolderItem;

class ProfileFolders : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.WriteSettings("");
        profile = sandbox.Open();
    }
    void TearDown() override { Local::SourceReplacePath = FolderItem(); }

    FolderItem Settings(const QString& path) const { return FolderItem(sandbox.Settings().NativePath() + QLatin1Char('/') + path); }
    FolderItem UserFiles(const QString& path) const { return FolderItem(sandbox.UserFiles().NativePath() + QLatin1Char('/') + path); }
    FolderItem App(const QString& path) const { return FolderItem(sandbox.App().NativePath() + QLatin1Char('/') + path); }

    ProfileSandbox sandbox;
    std::unique_ptr<clsProfile> profile;
};

TEST_F(ProfileFolders, DataFolders) {
    EXPECT_EQ(profile->SystemPath(), sandbox.App());
    EXPECT_EQ(profile->SamplesPath(), App(QStringLiteral("Resources/Samples")));
    EXPECT_EQ(profile->StuffLibPath(), App(QStringLiteral("Stuff")));
    EXPECT_EQ(profile->SystemCurvePath(), App(QStringLiteral("Curve")));
    EXPECT_EQ(profile->CurvePath(), UserFiles(QStringLiteral("Curve")));
    EXPECT_EQ(profile->FaceLibPath(), UserFiles(QStringLiteral("FaceLib")));
    EXPECT_FALSE(profile->SamplesPath().Exists());  // never made
}

// File to portable reference. Paths compare exactly: a folder "project" is not "Project".
TEST_F(ProfileFolders, PortableNames) {
    const struct {
        FolderItem file;
        QString expected;
    } cases[] = {
        {UserFiles(QStringLiteral("Project/face.jpg")), QStringLiteral("Project/face.jpg")},
        {UserFiles(QStringLiteral("Project/sub/face.jpg")), UserFiles(QStringLiteral("Project/sub/face.jpg")).NativePath()},
        {UserFiles(QStringLiteral("project/face.jpg")), UserFiles(QStringLiteral("project/face.jpg")).NativePath()},
        {App(QStringLiteral("Resources/Samples/Spring.blp")), QStringLiteral("Samples/Spring.blp")},
        {App(QStringLiteral("Resources/Samples/sub/Spring.blp")), App(QStringLiteral("Resources/Samples/sub/Spring.blp")).NativePath()},
        {App(QStringLiteral("Stuff/Background/Sunset/sky.png")), QStringLiteral("Stuff/Background/Sunset/sky.png")},
        {App(QStringLiteral("Stuff/Background")), QStringLiteral("Stuff/Background")},
        {App(QStringLiteral("StuffMore/sky.png")), App(QStringLiteral("StuffMore/sky.png")).NativePath()},
        {App(QStringLiteral("Stuff")), App(QStringLiteral("Stuff")).NativePath()},
        {FolderItem(QStringLiteral("/home/me/face.jpg")), QStringLiteral("/home/me/face.jpg")},
        {FolderItem(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profile->GetSystemPosFileName(c.file), c.expected) << c.file.NativePath().toStdString();
        EXPECT_EQ(profile->GetTempPosFileName(c.file), c.expected) << c.file.NativePath().toStdString();
    }
}

// Portable reference to file: the prefixes in any letter case resolve to the folders' real
// spelling; "\" reads as "/"; nothing reaches outside its folder; a relative text names nothing.
TEST_F(ProfileFolders, ReferencesResolve) {
    const struct {
        const char* reference;
        FolderItem expected;
    } cases[] = {
        {"Project/face.jpg", UserFiles(QStringLiteral("Project/face.jpg"))},
        {"PROJECT/face.jpg", UserFiles(QStringLiteral("Project/face.jpg"))},
        {"project/face.jpg", UserFiles(QStringLiteral("Project/face.jpg"))},
        {"Project\\face.jpg", UserFiles(QStringLiteral("Project/face.jpg"))},
        {"samples/Spring.blp", App(QStringLiteral("Resources/Samples/Spring.blp"))},
        {"STUFF\\Background\\sky.jpg", App(QStringLiteral("Stuff/Background/sky.jpg"))},
        {"Stuff/Background/./Sunset//sky.jpg", App(QStringLiteral("Stuff/Background/Sunset/sky.jpg"))},
        {"/home/me/face.jpg", FolderItem(QStringLiteral("/home/me/face.jpg"))},
        {"/home/me/../you/face.jpg", FolderItem(QStringLiteral("/home/you/face.jpg"))},  // chosen by the user
        {"Project/../Blendivore.ini", FolderItem()},
        {"Project/../../../../etc/passwd", FolderItem()},
        {"Stuff/../Samples/Spring.blp", FolderItem()},
        {"Samples/../Blendivore.ini", FolderItem()},
        {"Samples/..", FolderItem()},
        {"Project/", FolderItem()},
        {"C:\\Pictures\\face.jpg", FolderItem()},
        {"face.jpg", FolderItem()},
        {"../face.jpg", FolderItem()},
        {"", FolderItem()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(profile->GetFullPosFile(QString::fromUtf8(c.reference)), c.expected) << c.reference;
}

// A project saved by an earlier version named its pictures in the settings folder's Project folder:
// where the user's folder lacks the file, the earlier place holds it.
TEST_F(ProfileFolders, AProjectReferenceFallsBackToTheEarlierProjectFolder) {
    MakeFolder(Settings(QStringLiteral("Project")));
    MakeFolder(UserFiles(QStringLiteral("Project")));
    WriteFile(Settings(QStringLiteral("Project/old.jpg")), "x");
    WriteFile(Settings(QStringLiteral("Project/both.jpg")), "x");
    WriteFile(UserFiles(QStringLiteral("Project/both.jpg")), "x");
    EXPECT_EQ(profile->GetFullPosFile(QStringLiteral("Project/old.jpg")), Settings(QStringLiteral("Project/old.jpg")));
    EXPECT_EQ(profile->GetFullPosFile(QStringLiteral("Project/both.jpg")), UserFiles(QStringLiteral("Project/both.jpg")));
    EXPECT_EQ(profile->GetFullPosFile(QStringLiteral("Project/none.jpg")), UserFiles(QStringLiteral("Project/none.jpg")));
    EXPECT_TRUE(profile->GetFullPosFile(QStringLiteral("Project/../old.jpg")).IsNull());
}

TEST_F(ProfileFolders, RoundTrips) {
    const FolderItem files[] = {
        UserFiles(QStringLiteral("Project/face.jpg")),
        App(QStringLiteral("Resources/Samples/Spring.Morph.blp")),
        App(QStringLiteral("Stuff/Light/Flare/ring.png")),
        Settings(QStringLiteral("Temp/embedded.jpg")),
        FolderItem(QStringLiteral("/media/pictures/Ünïcode face.jpg")),
    };
    for (const FolderItem& file : files) {
        EXPECT_EQ(profile->GetFullPosFile(profile->GetSystemPosFileName(file)), file) << file.NativePath().toStdString();
    }
}

// The Temp form of the XML project file: a bare name for a file in Temp, flat names for the rest.
TEST_F(ProfileFolders, TempNames) {
    const FolderItem inTemp = Settings(QStringLiteral("Temp/Stuff_Background_sky.jpg"));
    EXPECT_EQ(profile->GetTempPosFileName(inTemp), QStringLiteral("Stuff_Background_sky.jpg"));
    EXPECT_EQ(profile->GetFullTempPosFile(profile->GetTempPosFileName(inTemp)), inTemp);
    EXPECT_EQ(profile->GetFullTempPosFile(QStringLiteral("Stuff/Background/sky.jpg")), inTemp);
    EXPECT_EQ(profile->GetFullTempPosFile(QStringLiteral("/Users/me/face.jpg")), Settings(QStringLiteral("Temp/_Users_me_face.jpg")));
    EXPECT_EQ(profile->GetFullTempPosFile(QStringLiteral("a\\b.jpg")).Name(), QStringLiteral("a\\b.jpg"));
    EXPECT_EQ(profile->GetFullTempPosFile(QStringLiteral("../x.jpg")), Settings(QStringLiteral("Temp/.._x.jpg")));
    for (const char* name : {"", ".", ".."}) EXPECT_TRUE(profile->GetFullTempPosFile(QLatin1String(name)).IsNull()) << name;
    EXPECT_EQ(profile->GetTempPosFileName(Settings(QStringLiteral("Temp/sub/x.jpg"))),
              Settings(QStringLiteral("Temp/sub/x.jpg")).NativePath());
}

TEST_F(ProfileFolders, SubstituteOfAMissingPicture) {
    const FolderItem elsewhere = sandbox.Documents().Child(QStringLiteral("old"));
    const FolderItem replace = sandbox.Documents().Child(QStringLiteral("found"));
    MakeFolder(elsewhere);
    MakeFolder(replace);
    const FolderItem project = profile->ProjectPath();
    WriteFile(elsewhere.Child(QStringLiteral("here.jpg")), "x");
    WriteFile(project.Child(QStringLiteral("here.jpg")), "x");
    WriteFile(project.Child(QStringLiteral("inproject.jpg")), "x");
    WriteFile(replace.Child(QStringLiteral("inproject.jpg")), "x");
    WriteFile(replace.Child(QStringLiteral("replaced.jpg")), "x");
    Local::SourceReplacePath = replace;

    EXPECT_TRUE(profile->GetFullPosFileReplaced(FolderItem()).IsNull());
    EXPECT_EQ(profile->GetFullPosFileReplaced(elsewhere.Child(QStringLiteral("here.jpg"))), elsewhere.Child(QStringLiteral("here.jpg")));
    EXPECT_EQ(profile->GetFullPosFileReplaced(elsewhere.Child(QStringLiteral("inproject.jpg"))), project.Child(QStringLiteral("inproject.jpg")));
    EXPECT_EQ(profile->GetFullPosFileReplaced(elsewhere.Child(QStringLiteral("replaced.jpg"))), replace.Child(QStringLiteral("replaced.jpg")));
    const FolderItem lost = elsewhere.Child(QStringLiteral("lost.jpg"));
    EXPECT_EQ(profile->GetFullPosFileReplaced(lost), lost);
    Local::SourceReplacePath = FolderItem();
    EXPECT_EQ(profile->GetFullPosFileReplaced(elsewhere.Child(QStringLiteral("replaced.jpg"))), elsewhere.Child(QStringLiteral("replaced.jpg")));
}

// ---------------------------------------------------------------------------------------------
// Folder keys read at start and their fallbacks.

TEST(ProfileFolderKeys, StuffFoldersFromReferences) {
    ProfileSandbox sandbox;
    const FolderItem stuff = sandbox.App().Child(QStringLiteral("Stuff"));
    for (const char* folder : {"Background", "Mask", "Light/Flares", "Sound"}) MakeFolder(stuff.Child(QLatin1String(folder)));
    const FolderItem mine = sandbox.Documents().Child(QStringLiteral("masks"));
    MakeFolder(mine);
    sandbox.WriteSettings("[Movie]\nStuffPath0=stuff\\Background\nStuffPath1=" + mine.NativePath().toUtf8() +
                          "\nStuffPath2=/gone/folder\nStuffPath4=Stuff/Light/Flares\nStuffPath5=Stuff/Mask\n"
                          "StuffPath6=Project/../../../etc\n");
    auto p = sandbox.Open();
    EXPECT_EQ(p->StuffPath(0), stuff.Child(QStringLiteral("Background")));
    EXPECT_EQ(p->StuffPath(1), mine);
    EXPECT_EQ(p->StuffPath(2), sandbox.UserFiles());  // a folder that does not exist
    EXPECT_EQ(p->StuffPath(3), sandbox.UserFiles());  // no Transition folder installed
    EXPECT_EQ(p->StuffPath(4), stuff.Child(QStringLiteral("Light/Flares")));
    EXPECT_TRUE(p->StuffPath(5).IsNull());           // ignored at start
    EXPECT_EQ(p->StuffPath(6), stuff.Child(QStringLiteral("Sound")));  // a reference leaving its folder

    ASSERT_TRUE(p->WriteBack());
    EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Movie"), QStringLiteral("StuffPath0")), QStringLiteral("Stuff/Background"));
    EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Movie"), QStringLiteral("StuffPath1")), mine.NativePath());
    EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Movie"), QStringLiteral("StuffPath2")), sandbox.UserFiles().NativePath());
    EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Movie"), QStringLiteral("StuffPath4")), QStringLiteral("Stuff/Light/Flares"));
    clsINI written(sandbox.SettingsFile());
    EXPECT_EQ(written.ContentDirect(QStringLiteral("Movie"), QStringLiteral("StuffPath5")), QString());
}

TEST(ProfileFolderKeys, ExportAndProjectFoldersAreMade) {
    ProfileSandbox sandbox;
    const FolderItem deleted = sandbox.Documents().Child(QStringLiteral("deleted"));
    sandbox.WriteSettings("[Export]\nExportPath=" + deleted.NativePath().toUtf8() +
                          "\n[File]\nProjectPath=/nonexistent-volume/projects\n");
    auto p = sandbox.Open();
    EXPECT_EQ(p->ExportPath(), deleted);  // made again where it was
    EXPECT_TRUE(deleted.IsFolder());
    // Cannot be made: the default folder of the user's files.
    EXPECT_EQ(p->ProjectPath(), sandbox.UserFiles().Child(QStringLiteral("Project")));
    EXPECT_TRUE(p->ProjectPath().IsFolder());
    EXPECT_FALSE(FolderItem(QStringLiteral("/nonexistent-volume")).Exists());
}

TEST(ProfileFolderKeys, MissingFoldersGiveDocuments) {
    ProfileSandbox sandbox;
    const FolderItem pictures = sandbox.Documents().Child(QStringLiteral("pictures"));
    MakeFolder(pictures);
    const FolderItem file = sandbox.Documents().Child(QStringLiteral("a.txt"));
    WriteFile(file, "x");
    sandbox.WriteSettings("[System]\nViewerPath=" + sandbox.Documents().Child(QStringLiteral("gone")).NativePath().toUtf8() +
                          "\n[Edit]\nSourcePath=" + pictures.NativePath().toUtf8() + "\n");
    EXPECT_EQ(sandbox.Open()->ViewerPath(), sandbox.Documents());
    EXPECT_EQ(sandbox.Open()->SourcePath(), pictures);
    sandbox.WriteSettings("[System]\nViewerPath=docs\n[Edit]\nSourcePath=" + file.NativePath().toUtf8() + "\n");
    EXPECT_EQ(sandbox.Open()->ViewerPath(), sandbox.Documents());  // relative
    EXPECT_EQ(sandbox.Open()->SourcePath(), sandbox.Documents());  // a file, not a folder
}

}  // namespace
