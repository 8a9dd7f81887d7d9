// Packages made with the real writer: the engine renders three frames once, off screen; packed
// packages need the writer alone.
#include "tests/player/PlayerPackages.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresFrameOutput.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/writers/DeclaresPlayerPackage.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/ini/clsINI.h"
#include "editor/foundation/settings/clsProfile.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tests/support/ReadAll.h"
#include "tests/support/TempDir.h"
#include "tests/support/fixtures/WaveFixture.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

namespace playertest {

namespace fs = std::filesystem;
using core::FolderItem;

namespace {

FolderItem Item(const std::string& path) { return FolderItem(QString::fromStdString(path)); }

// The settings and the template that the writer needs, for as long as it writes.
class WriterScope {
public:
    // The folders are made before the profile that names them. Local::PROF and the resources
    // folder are program-wide, so two scopes must not overlap: the end of one would clear the
    // settings of the other.
    WriterScope() {
        for (const char* folder : {"app", "data", "docs"}) fs::create_directories(mDir.File(folder));
        Local::PROF = std::make_shared<clsProfile>(
            ProfilePlaces{Item(mDir.File("app")), Item(mDir.File("data")), Item(mDir.File("docs"))});
        Local::ResourcesFolder(Item(BV_RESOURCES_DIR));
    }
    // Clears exeINI and exeFolderRes too, though the constructor does not set them, so that the
    // next scope starts from empty globals. mDir is destroyed only after this body, so the globals
    // let go of its folders first.
    ~WriterScope() {
        Declares::exeINI.reset();
        Declares::exeFolderRes = FolderItem();
        Local::PROF.reset();
        Local::ResourcesFolder(FolderItem());
    }

private:
    testsupport::TempDir mDir;
};

// Writes a plain 64 x 48 picture and loads it into the slot with a single point at its centre,
// (32, 24). Returns 0 when any step fails, which Render checks for both key frames.
int64_t KeyFrame(int32_t slot, const std::string& path, const QColor& colour) {
    QImage image(64, 48, QImage::Format_ARGB32);
    image.fill(colour);
    if (!image.save(QString::fromStdString(path), "PNG")) return 0;
    const int64_t keyFrame = Declares::libKeyFrameSetSource(slot, Item(path));
    Local::KEYPOINT dot;
    dot.x = 32;
    dot.y = 24;
    if (!keyFrame || !Declares::libKeyFrameCreateFrame(slot) || !Declares::libKeyFrameSetPoints(slot, 1, &dot)) return 0;
    return keyFrame;
}

// Returns void because the ASSERT macros leave the function with a bare return.
void Render(const std::string& target, const std::string& scratch) {
    // Declared first and so destroyed last: the GL context outlasts the engine work below, and it
    // is made current before the engine starts.
    gl::OffscreenGLHost host;
    ASSERT_TRUE(host.IsReady()) << host.Error();
    ASSERT_TRUE(host.MakeCurrent());
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    ASSERT_TRUE(Declares::libGraphInit());
    int32_t maxWidth = 0, maxHeight = 0;
    ASSERT_EQ(BV_BIND(MorphInit)(0, &maxWidth, &maxHeight), 1);
    const int64_t source = KeyFrame(0, scratch + "/source.png", QColor(220, 30, 30));
    const int64_t target1 = KeyFrame(1, scratch + "/target.png", QColor(30, 30, 220));
    ASSERT_NE(source, 0);
    ASSERT_NE(target1, 0);
    ASSERT_EQ(BV_BIND(MorphRenderStart)(kRenderedWidth, kRenderedHeight, 1), 1);
    BV_BIND(MorphSegment)(source, target1);
    ASSERT_EQ(BV_BIND(MorphGen)(), 5);
    Declares::libMorphSaveSetQuality(95);
    {
        // The inner block ends the writer's settings before the engine is shut down.
        WriterScope writer;
        ASSERT_TRUE(Declares::libImagePackEXEStart(Item(target), kRenderedWidth, kRenderedHeight, 3, FolderItem()));
        // Start, middle and end of the blend. At 0.5 the red is (220 + 30) / 2 = 125 and the blue
        // (30 + 220) / 2 = 125, the middle entry of kRenderedColours.
        const float positions[] = {0.0f, 0.5f, 1.0f};
        for (int32_t i = 0; i < 3; ++i) {
            ASSERT_EQ(BV_BIND(MorphRenderFrame)(positions[i], positions[i], positions[i]), 1);
            // A new picture for each frame, which lives to the end of the turn and so is still
            // there when the frame is packed.
            Declares::EnginePicture shown(kRenderedWidth, kRenderedHeight);
            Declares::libImageSetViewHeight(kRenderedHeight);
            BV_BIND(MorphRenderFrameShow)(shown.Target(), 0, 0, kRenderedWidth, kRenderedHeight);
            ASSERT_TRUE(Declares::libImagePackEXEFrame(i, FolderItem(), 2));
        }
        ASSERT_TRUE(Declares::libImagePackEXEEnd(Item(target)));
    }
    // Taken down in the reverse order of the setup: rendering, key frames, the engine, then its
    // library path.
    BV_BIND(MorphRenderEnd)();
    Declares::libKeyFrameClear(source);
    Declares::libKeyFrameClear(target1);
    Declares::libGraphQuit();
    Declares::EngineLibraryFile(QString());
}

}  // namespace

// The function-local statics make the package on the first call and later calls return the same
// path. dir is constructed before package, so the folder stays until the program ends.
const std::string& RenderedPackage() {
    static testsupport::TempDir dir;
    static const std::string package = [] {
        const std::string target = dir.File("Three.app");
        Render(target, dir.Path());
        return target;
    }();
    return package;
}

// Links are copied as links, not followed. The files must not exist at the destination yet:
// without an overwrite option fs::copy throws on them.
void CopyPackage(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

// Each picture takes two calls with the same zero-based index, the last argument 0 and then 1. The
// first failure returns false without reaching libImagePackEXEEnd.
bool WritePackedPackage(const std::string& target, int width, int height, const std::vector<std::string>& pictures,
                        const std::string& sound) {
    WriterScope writer;
    if (!Declares::libImagePackEXEStart(Item(target), width, height, int32_t(pictures.size()),
                                        sound.empty() ? FolderItem() : Item(sound)))
        return false;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (!Declares::libImagePackEXEFrame(int32_t(i), Item(pictures[i]), 0)) return false;
        if (!Declares::libImagePackEXEFrame(int32_t(i), Item(pictures[i]), 1)) return false;
    }
    // The return value is worked out before writer is destroyed, so the closing step still has its
    // settings.
    return Declares::libImagePackEXEEnd(Item(target));
}

std::string ReadIndex(const std::string& package) {
    return testsupport::ReadAll(ResourcesOf(package) + "/list.ini");
}

// Binary mode keeps the line ends as given. The stream is a temporary, closed at the end of the
// statement, so the text can be read back at once.
void WriteIndex(const std::string& package, const std::string& text) {
    std::ofstream(ResourcesOf(package) + "/list.ini", std::ios::binary | std::ios::trunc) << text;
}

// The changed entry reaches the file only with Save.
void SetEntry(const std::string& package, const QString& section, const QString& key, const QString& value) {
    clsINI index(Item(ResourcesOf(package) + "/list.ini"));
    ASSERT_TRUE(index.ContentDirect(section, key, value));
    ASSERT_TRUE(index.Save());
}

// JPEG is lossy even at quality 95, so compare the colours read back with a tolerance.
void WriteJpeg(const std::string& path, int width, int height, Rgb colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(colour.r, colour.g, colour.b));
    ASSERT_TRUE(image.save(QString::fromStdString(path), "JPEG", 95));
}

// The sample count is cut to a whole number: 0.5 seconds gives 11025 samples.
void WriteTone(const std::string& path, double seconds) {
    const int rate = 22050;
    const std::string wave = fixtures::WaveBytes(fixtures::SineTone(int(rate * seconds), rate, 8000), 1, rate);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << wave;
}

}  // namespace playertest
