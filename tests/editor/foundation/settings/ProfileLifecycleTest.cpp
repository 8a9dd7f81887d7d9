// The settings object's life: the first start in an empty data folder, the write-back compared with
// a golden file, the default file of Resources/ against the catalogue, settings written at once
// reaching the disk while the object lives, and starts where nothing can be made or read.
#include "editor/foundation/LocalGlobals.h"
#include "tests/editor/foundation/settings/ProfileSandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using namespace profiletest;

const core::FolderItem kShippedDefaultFile(QStringLiteral(BV_RESOURCES_DIR "/Blendivore.ini"));

// The golden write-back with the sandbox's folders in place of its markers.
QByteArray Golden(const ProfileSandbox& sandbox) {
    QByteArray text = ReadFile(core::FolderItem(QStringLiteral(BV_PROFILE_GOLDEN)));
    text.replace("@SETTINGS@", sandbox.Settings().NativePath().toUtf8());
    text.replace("@DOCUMENTS@", sandbox.Documents().NativePath().toUtf8());
    return text;
}

TEST(ProfileFirstStart, MakesFoldersCopiesDefaultsAndWritesBackTheGoldenFile) {
    ProfileSandbox sandbox;
    sandbox.InstallDefaultFile();
    // The installed stuff, without a Transition folder: that kind falls back to the user's files
    // folder. The documents folder does not exist yet: it is made with it.
    for (const char* kind : {"Background", "Mask", "Foreground", "Light", "Sound"})
        MakeFolder(sandbox.App().Child(QStringLiteral("Stuff")).Child(QLatin1String(kind)));
    ASSERT_FALSE(sandbox.Data().Exists());
    ASSERT_TRUE(QDir(sandbox.Documents().NativePath()).removeRecursively());

    auto p = sandbox.Open();
    EXPECT_EQ(ReadFile(sandbox.SettingsFile()), ReadFile(kShippedDefaultFile));
    EXPECT_TRUE(sandbox.Settings().Child(QStringLiteral("Temp")).IsFolder());
    for (const char* folder : {"FaceLib", "Curve", "Export", "Project"}) {
        EXPECT_TRUE(sandbox.UserFiles().Child(QLatin1String(folder)).IsFolder()) << folder;
        EXPECT_FALSE(sandbox.Settings().Child(QLatin1String(folder)).Exists()) << folder;
    }
    EXPECT_EQ(p->UserFilesPath(), sandbox.UserFiles());
    EXPECT_EQ(p->FaceLibPath(), sandbox.UserFiles().Child(QStringLiteral("FaceLib")));
    EXPECT_EQ(p->CurvePath(), sandbox.UserFiles().Child(QStringLiteral("Curve")));
    EXPECT_EQ(p->ExportPath(), sandbox.UserFiles().Child(QStringLiteral("Export")));
    EXPECT_EQ(p->ProjectPath(), sandbox.UserFiles().Child(QStringLiteral("Project")));
    EXPECT_EQ(p->StuffPath(0), sandbox.App().Child(QStringLiteral("Stuff/Background")));
    EXPECT_EQ(p->StuffPath(3), sandbox.UserFiles());
    EXPECT_TRUE(p->StuffPath(5).IsNull());

    ASSERT_TRUE(p->WriteBack());
    EXPECT_EQ(QString::fromUtf8(ReadFile(sandbox.SettingsFile())), QString::fromUtf8(Golden(sandbox)));
}

// Neither a settings file nor a default file: the catalogue's defaults, and the write-back makes
// the file with every key written at exit.
TEST(ProfileFirstStart, WithoutDefaultFileEveryKeyIsWrittenAtExit) {
    ProfileSandbox sandbox;
    auto p = sandbox.Open();
    EXPECT_FALSE(sandbox.SettingsFile().Exists());
    EXPECT_EQ(p->PreviewRate(), 15);
    ASSERT_TRUE(p->WriteBack());
    clsINI written(sandbox.SettingsFile());
    for (const ProfileKey& key : clsProfile::Catalogue()) {
        // Empty by default: StuffPath5 and the caption formats.
        if (key.Written != ProfileWritten::AtExit || key.Key == QLatin1String("StuffPath5") ||
            key.Key.startsWith(QLatin1String("CaptionFormat")))
            continue;
        EXPECT_FALSE(written.ContentDirect(key.Section, key.Key).isEmpty()) << key.Key.toStdString();
    }
}

// The shipped default file holds every key of the catalogue (all but the four folders that depend
// on the machine), and reading it gives what reading nothing gives.
TEST(ProfileDefaultFile, HoldsEveryKeyWithTheDefaultTheCodeReads) {
    clsINI shipped(kShippedDefaultFile);
    ASSERT_TRUE(kShippedDefaultFile.Exists());
    std::set<QString> withoutEntry;
    for (const ProfileKey& key : clsProfile::Catalogue()) {
        shipped.Section(key.Section);
        shipped.Key(key.Key);
        if (shipped.Content().isEmpty()) withoutEntry.insert(key.Key);
    }
    for (const char* key : {"SourcePath", "ViewerPath", "ExportPath", "ProjectPath"})
        EXPECT_EQ(withoutEntry.erase(QLatin1String(key)), 1u) << key;
    for (const QString& key : withoutEntry)  // keys whose default is the empty text
        EXPECT_TRUE(key == QLatin1String("Language") || key.startsWith(QLatin1String("Recent")) ||
                    key.startsWith(QLatin1String("StuffPath")) || key.startsWith(QLatin1String("CaptionFormat")))
            << key.toStdString();

    ProfileSandbox fromDefaults, fromNothing;
    fromDefaults.InstallDefaultFile();
    fromNothing.WriteSettings("");
    auto a = fromDefaults.Open();
    auto b = fromNothing.Open();
    ASSERT_TRUE(a->WriteBack());
    ASSERT_TRUE(b->WriteBack());
    clsINI writtenA(fromDefaults.SettingsFile()), writtenB(fromNothing.SettingsFile());
    for (const ProfileKey& key : clsProfile::Catalogue()) {
        // Folders differ from sandbox to sandbox; they have tests of their own.
        if (key.Written != ProfileWritten::AtExit || key.Key.contains(QLatin1String("Path"))) continue;
        EXPECT_EQ(writtenA.ContentDirect(key.Section, key.Key), writtenB.ContentDirect(key.Section, key.Key))
            << key.Key.toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// Settings written at once: the file on disk holds them while the object is still alive.

struct AtOnceCase {
    const char* name;
    std::function<void(clsProfile&)> set;
    const char* section;
    const char* key;
    const char* text;
};
void PrintTo(const AtOnceCase& c, std::ostream* os) { *os << c.name; }

class ProfileAtOnce : public ::testing::TestWithParam<AtOnceCase> {};

TEST_P(ProfileAtOnce, ReachesTheFileAtOnce) {
    const AtOnceCase& c = GetParam();
    ProfileSandbox sandbox;
    sandbox.WriteSettings("[Movie]\nPreviewRate=0\n");
    auto p = sandbox.Open();
    p->PreviewRate(30);  // written at exit only
    c.set(*p);
    EXPECT_EQ(sandbox.EntryOnDisk(QLatin1String(c.section), QLatin1String(c.key)), QString::fromUtf8(c.text));
    // The save writes the store: what was read stays as read, the fields not yet written back stay out.
    EXPECT_EQ(sandbox.EntryOnDisk(QStringLiteral("Movie"), QStringLiteral("PreviewRate")), QStringLiteral("0"));
}

const AtOnceCase kAtOnce[] = {
    {"Language", [](clsProfile& p) { p.Language(QStringLiteral("Deutsch")); }, "System", "Language", "Deutsch"},
    {"Diagnosed", [](clsProfile& p) { p.Diagnosed(true); }, "System", "Diagnosed", "1"},
    {"ExportCrash", [](clsProfile& p) { p.ExportCrash(true); }, "Movie", "ExportCrash", "1"},
    {"ViewerPos", [](clsProfile& p) { p.ViewerPos(Local::RECTWH{20, 10, 300, 200}); }, "System", "ViewerPos", "10,20,300,200"},
    {"FaceLibPos", [](clsProfile& p) { p.FaceLibPos(Local::RECTWH{-5, 7, 1, 2}); }, "System", "FaceLibPos", "7,-5,1,2"},
    {"OpenWindowPos", [](clsProfile& p) { p.OpenWindowPos(Local::RECTWH{2, 1, 3, 4}); }, "Edit", "OpenWindowPos", "1,2,3,4"},
    {"StoryBoardWindowPos", [](clsProfile& p) { p.StoryBoardWindowPos(1); }, "Edit", "StoryBoardWindowPos", "1"},
    {"ExportWindowPos", [](clsProfile& p) { p.ExportWindowPos({10, 20}); }, "Export", "ExportWindowPos", "10,20"},
    {"ViewerPath", [](clsProfile& p) { p.ViewerPath(core::FolderItem(QStringLiteral("/tmp"))); }, "System", "ViewerPath", "/tmp"},
};

INSTANTIATE_TEST_SUITE_P(Profile, ProfileAtOnce, ::testing::ValuesIn(kAtOnce),
                         CaseName());

// The two settings without a field follow the store on every call.
TEST(ProfileAtOnceFields, DiagnosedAndExportCrashReadTheStore) {
    ProfileSandbox sandbox;
    sandbox.WriteSettings("[System]\nDiagnosed=1\n");
    auto p = sandbox.Open();
    EXPECT_TRUE(p->Diagnosed());
    p->Reg().ContentDirect(QStringLiteral("System"), QStringLiteral("Diagnosed"), QStringLiteral("0"));
    EXPECT_FALSE(p->Diagnosed());
    EXPECT_FALSE(p->ExportCrash());
    p->ExportCrash(true);
    EXPECT_TRUE(p->ExportCrash());
    EXPECT_EQ(p->Reg().ContentDirect(QStringLiteral("Movie"), QStringLiteral("ExportCrash")), QStringLiteral("1"));
}

// Reading leaves the store and the file as they were, out-of-range values included.
TEST(ProfileReading, NeverChangesTheFile) {
    ProfileSandbox sandbox;
    const QByteArray text = "[Edit]\nGridline=0,0,0\n\n[Movie]\nPreviewRate=61\n";
    sandbox.WriteSettings(text);
    const auto p = sandbox.Open();
    EXPECT_EQ(p->PreviewRate(), 15);
    EXPECT_EQ(ReadFile(sandbox.SettingsFile()), text);
}

// Releasing the object writes nothing: only WriteBack saves the settings written at exit.
TEST(ProfileReading, ReleasingWithoutWriteBackWritesNothing) {
    ProfileSandbox sandbox;
    sandbox.WriteSettings("[Movie]\nPreviewRate=20\n");
    sandbox.Open()->PreviewRate(30);
    EXPECT_EQ(ReadFile(sandbox.SettingsFile()), QByteArray("[Movie]\nPreviewRate=20\n"));
}

// The application-data folder and the documents folder are plain files: no folder and no settings
// file can be made. Every setting still holds its default, setters work in memory, and the
// write-back reports the failure.
TEST(ProfileReading, NothingCanBeMadeLeavesSaneDefaults) {
    ProfileSandbox sandbox;
    WriteFile(sandbox.Data(), "not a folder");
    ASSERT_TRUE(QDir(sandbox.Documents().NativePath()).removeRecursively());
    WriteFile(sandbox.Documents(), "not a folder");
    auto p = sandbox.Open();
    EXPECT_EQ(p->PreviewRate(), 15);
    EXPECT_EQ(p->GridSubdivisions(), 10);
    EXPECT_EQ(p->GridEvery(), 100);
    EXPECT_EQ(p->MemoryReserve(), 256);
    EXPECT_EQ(p->AVIRate(), 15.0f);
    EXPECT_FALSE(p->ExportPath().IsFolder());
    p->Language(QStringLiteral("English"));
    EXPECT_EQ(p->Language(), QStringLiteral("English"));
    EXPECT_FALSE(p->WriteBack());
    EXPECT_EQ(ReadFile(sandbox.Data()), QByteArray("not a folder"));
}

// The running program's places: the executable's folder's parent, the XDG data folder when it is
// absolute, else ~/.local/share.
TEST(ProfilePlaces, OfThisProcess) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    ProfilePlaces places = ProfilePlaces::OfThisProcess();
    EXPECT_EQ(places.Application, core::FolderItem(QCoreApplication::applicationDirPath()).Parent());
    EXPECT_EQ(places.ApplicationData, core::FolderItem(QString::fromLocal8Bit(saved)));
    qputenv("XDG_DATA_HOME", "relative/data");
    places = ProfilePlaces::OfThisProcess();
    EXPECT_EQ(places.ApplicationData, core::FolderItem(QDir::homePath() + QStringLiteral("/.local/share")));
    qputenv("XDG_DATA_HOME", saved);
}

// The documents folder is the one xdg-user-dir names from the user's user-dirs.dirs; without the
// tool, without an entry, or with the entry turned off (the home folder itself), ~/Documents.
TEST(ProfilePlaces, DocumentsFolderAsTheDesktopNamesIt) {
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedPath = qgetenv("PATH");
    const testsupport::TempDir dir;
    const QString home = QString::fromStdString(dir.Path());
    const core::FolderItem config(home + QStringLiteral("/.config"));
    MakeFolder(config);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.NativePath().toLocal8Bit());
    const struct {
        const char* userDirs;  // the text of user-dirs.dirs; null for none
        bool toolOnPath;
        const char* expected;  // below the home folder
    } cases[] = {
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", true, "/Papers"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", false, "/Documents"},
        {nullptr, true, "/Documents"},
        {"XDG_DOCUMENTS_DIR=\"$HOME/\"\n", true, "/Documents"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", true, "/Documents"},
    };
    for (const auto& c : cases) {
        const core::FolderItem file = config.Child(QStringLiteral("user-dirs.dirs"));
        QFile::remove(file.NativePath());
        if (c.userDirs) WriteFile(file, c.userDirs);
        qputenv("PATH", c.toolOnPath ? savedPath : QByteArray("/nonexistent"));
        EXPECT_EQ(ProfilePlaces::DesktopDocuments(), core::FolderItem(home + QLatin1String(c.expected)))
            << (c.userDirs ? c.userDirs : "no file") << (c.toolOnPath ? "" : " without the tool");
        EXPECT_EQ(ProfilePlaces::OfThisProcess().Documents, ProfilePlaces::DesktopDocuments());
    }
    qputenv("PATH", savedPath);
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("HOME", savedHome);
}

// The editor program reads the settings at start and writes them back when it ends.
}  // namespace
