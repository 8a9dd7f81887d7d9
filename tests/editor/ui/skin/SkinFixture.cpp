// The window-skin tests' fixture.
#include "tests/editor/ui/skin/SkinFixture.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/skin/SkinPackage.h"
#include "tests/editor/ui/skin/DropSkinControls.h"
#include "tests/support/PngBytes.h"

#include <QFile>

#include <filesystem>

namespace skintest {

QByteArray Png(const QImage& picture) { return testsupport::PngBytes(picture); }

QImage Solid(int w, int h, QColor colour) {
    // ARGB32 keeps the colour's alpha as given, so see-through pictures can be made too. A width
    // or height of zero gives a null picture.
    QImage picture(w, h, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

QByteArray PackageBytes(const QString& settings, const std::vector<std::pair<QString, QByteArray>>& pictures) {
    // The settings text goes in first, as the entry named "skin"; the pictures follow in the order
    // given.
    std::vector<std::pair<QString, QByteArray>> entries{{QStringLiteral("skin"), Skin::SettingsEntry(settings)}};
    entries.insert(entries.end(), pictures.begin(), pictures.end());
    return Skin::PackBytes(entries, nullptr);
}

Skin::Package MakePackage(const QString& settings, const std::vector<std::pair<QString, QByteArray>>& pictures) {
    QString reason;
    std::optional<Skin::Package> package = Skin::Package::Read(PackageBytes(settings, pictures), &reason);
    // A failed read marks the test as failed but does not stop it: the caller goes on with a
    // default-made package.
    EXPECT_TRUE(package) << reason.toStdString();
    return package ? std::move(*package) : Skin::Package();
}

void SkinFixture::SetUp() {
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Local::MainImage = QImage();
    Local::MainImageCopy = QImage();
    mWindow = std::make_unique<MainWindowStandIn>();
    Local::LAN = std::make_shared<clsLanguage>();
    Local::LAN->CheckLanguage();
}

void SkinFixture::TearDown() {
    // Local.SKIN lets go of its skin before the controls are dropped. A test that still holds the
    // pointer from StartSkin keeps the skin alive past this line.
    Local::SKIN.reset();
    skintest::DropSkinControls();
    Local::NOWSEQ.reset();
    Local::MORPH.reset();
    Local::PROF.reset();
    Local::LAN.reset();
    mWindow.reset();
    Local::MainImage = QImage();
    Local::MainImageCopy = QImage();
    Local::ResourcesFolder(core::FolderItem());
    // The library path is withdrawn while mEngine still holds the folder it points into. Tests
    // that never called UseRecordingEngine leave the path alone.
    if (mEngine) Declares::EngineLibraryFile(QString());
    mEngine.reset();
}

void SkinFixture::UseRecordingEngine() {
    mEngine = std::make_unique<testsupport::TempDir>();
    std::filesystem::create_directories(mEngine->File("bin"));
    std::filesystem::copy_file(BV_RECORDING_ENGINE, mEngine->File("bin/Blendivore.so"));
    Declares::EngineLibraryFile(QString::fromStdString(mEngine->File("bin/Blendivore.so")));
    Declares::Bind<void()>("RecResetKeyFrames")();
    ClearJournal();
}

// The engine's text is copied into a string, so a later ClearJournal does not change a result
// already taken.
std::string SkinFixture::Journal() { return Declares::Bind<const char*()>("RecJournal")(); }
void SkinFixture::ClearJournal() { Declares::Bind<void()>("RecJournalClear")(); }
int64_t SkinFixture::LastInt(int32_t i) { return Declares::Bind<int64_t(int32_t)>("RecLastInt")(i); }

// Walks the comma-separated names with k as the position of the current one, and the last match
// wins. In "A,B,A" the name "A" is found at 0, then at 2, and number i is read from call 2. Names
// are compared whole, so a longer name with the same beginning does not match.
int64_t SkinFixture::LastIntOf(const std::string& name, int32_t i) {
    const std::string journal = Journal();
    int32_t k = 0, found = -1;
    for (size_t start = 0; start <= journal.size() && !journal.empty(); ++k) {
        // The last name has no comma after it: find gives npos, which min turns into the journal's
        // length, and the next start then ends the loop.
        const size_t end = std::min(journal.find(',', start), journal.size());
        if (journal.compare(start, end - start, name) == 0) found = k;
        start = end + 1;
    }
    EXPECT_GE(found, 0) << name << " is not in the journal";
    return found < 0 ? -1 : Declares::Bind<int64_t(int32_t, int32_t)>("RecJournalInt")(found, i);
}

void SkinFixture::OpenProfile(const QByteArray& systemLines) {
    mSandbox.WriteSettings("[System]\n" + systemLines);
    Local::PROF = mSandbox.Open();
}

std::shared_ptr<RecordingSkin> SkinFixture::StartSkin() {
    auto skin = std::make_shared<RecordingSkin>();
    // Set before InitSkin, so code that reaches the skin through the global meets this one while
    // it is being read.
    Local::SKIN = skin;
    skin->InitSkin();
    return skin;
}

QString SkinFixture::WriteFile(const QString& name, const QByteArray& bytes) const {
    profiletest::MakeFolder(mSandbox.Documents());
    const core::FolderItem file = mSandbox.Documents().Child(name);
    profiletest::WriteFile(file, bytes);
    return file.NativePath();
}

}  // namespace skintest
