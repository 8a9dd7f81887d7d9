// Fuzzes the editor's open of project files, binary and XML: the live movie's reader builds the
// movie from the records, each key frame's picture goes into the engine (on an off-screen OpenGL
// context), and the movie is made whole as the editor makes it. Any bytes open or fail with an
// error key and leave a movie that clears; nothing an XML project unpacks lands outside its own
// folder, and the folder goes again with the project. Every question the open asks (a picture that
// is not found, a picture of another size) is answered as a user who declines it. Built twice:
// FUZZ_PROJECT_EXTENSION is "blp" or "xml".
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/ProfilePlaces.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/LiveProject.h"
#include "editor/model/clsMovie.h"
#include "editor/project/file/ExtractionFolders.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "platform/gl/OffscreenGLHost.h"

#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>

// The OpenGL driver and the desktop libraries keep some allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libLLVM\nleak:libgallium\nleak:swrast_dri\nleak:libEGL_mesa\nleak:libglapi\nleak:libdbus-1\n"
           "leak:libfontconfig\n";
}

namespace {

[[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "fuzz_project: %s\n", why);
    std::abort();
}

// Answers every message box when it shows with its Escape button ("No" of a question), else its
// default button, as a user who declines.
class Decliner : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                QTimer::singleShot(0, box, [box] {
                    QAbstractButton* button = box->escapeButton();
                    if (!button) button = box->defaultButton();
                    if (button) button->click();
                    else box->reject();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// The pictures seeds of binary projects name: a key frame whose picture is not where the file says
// is looked for in the project folder by its name, as the editor looks for pictures that moved.
void PutPictures(const core::FolderItem& folder) {
    if (!QDir().mkpath(folder.NativePath())) Fail("no project folder");
    const struct {
        const char* name;
        QRgb colour;
    } pictures[] = {{"fuzz-red.png", qRgb(255, 0, 0)}, {"fuzz-blue.png", qRgb(0, 0, 255)}};
    for (const auto& p : pictures) {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(p.colour);
        if (!image.save(folder.Child(QString::fromLatin1(p.name)).NativePath())) Fail("no picture");
    }
}

// Everything the editor's open stands on, made once: Qt off screen (the message boxes), a private
// home for the settings, the temporary folder XML projects unpack into and the project folder,
// the engine on an off-screen OpenGL context with its morph view, and the movie.
struct Editor {
    int argc = 1;
    char name[16] = "fuzz_project";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    Decliner decliner;
    QString root;
    core::FolderItem input;
    gl::OffscreenGLHost gl;
    Declares::OffscreenPreviewSurface surface{gl};

    Editor() {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
        char pattern[] = "/tmp/bv-fuzz-project-XXXXXX";
        if (!mkdtemp(pattern)) Fail("no home");
        root = QString::fromLocal8Bit(pattern);
        setenv("XDG_DATA_HOME", pattern, 1);
        app = std::make_unique<QApplication>(argc, argv);
        app->installEventFilter(&decliner);
        ProfilePlaces places{core::FolderItem(root), core::FolderItem(root), core::FolderItem(root)};
        Local::PROF = std::make_shared<clsProfile>(places, clsProfile::NothingMade{});
        PutPictures(Local::PROF->ProjectPath());
        input = core::FolderItem(root + QStringLiteral("/input." FUZZ_PROJECT_EXTENSION));

        if (!gl.IsReady() || !gl.MakeCurrent()) Fail(gl.Error().c_str());
        Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
        if (!Declares::StartEngine({})) Fail("the engine does not start");
        int32_t maxWidth = 0, maxHeight = 0;
        if (Declares::libMorphInit(&surface, maxWidth, maxHeight, false, false) < 1) Fail("no morph view");
        Local::MAX_WIDTH = maxWidth;
        Local::MAX_HEIGHT = maxHeight;
        Local::MORPH = std::make_shared<clsMovie>();
        // Before the globals and the bindings' tables go at exit, as the editor's own end does.
        std::atexit(TakeDown);
    }

    // The movie and its key frames let go while the engine is there, then the engine ended.
    static void TakeDown() {
        Editor& editor = Instance();
        editor.gl.MakeCurrent();
        Local::EFNo = {0, 0};
        Local::EF = {};
        Local::NowFramePack.reset();
        Local::NOWSEQ.reset();
        Local::MORPH.reset();
        ExtractionFolders::RemoveInUse();
        Declares::libMorphEnd();
        Declares::libGraphQuit();
        Local::PROF.reset();
        QDir(editor.root).removeRecursively();
    }

    // Made at the first run and kept to the end: the engine and the driver are not taken down
    // between runs.
    static Editor& Instance() {
        static Editor& editor = *new Editor;
        return editor;
    }

    // What the editor's Clear leaves before an open: no key frames in the edit slots, the empty
    // movie, no unpacked folder in use.
    void Clear() {
        Local::EFNo = {0, 0};
        Local::EF = {};
        Local::NowFramePack.reset();
        Local::MORPH->Clear();
        ExtractionFolders::RemoveInUse();
    }
};

// The editor's reader, keeping the folder an XML project unpacked into.
class Reader : public LiveProjectReader {
public:
    using LiveProjectReader::LiveProjectReader;
    void Unpacked(const core::FolderItem& folder) override { unpacked = folder; }
    core::FolderItem unpacked;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Editor& editor = Editor::Instance();
    QFile file(editor.input.NativePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) Fail("no input file");
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    editor.Clear();
    Reader reader(*Local::MORPH, 0);
    QString failKey;
    try {
        failKey = reader.Open(editor.input);
    } catch (const std::exception&) {
        failKey = QStringLiteral("OpenError");
    }
    Local::NowFramePack.reset();
    if (failKey.isEmpty()) {
        const clsMovie& movie = *Local::MORPH;
        if (movie.SeqTotal < 1 || size_t(movie.SeqTotal) != movie.Seq.size() || !Local::NOWSEQ)
            Fail("an opened movie without its sequences");
    } else if (failKey != QLatin1String("OpenError") && failKey != QLatin1String("VersionError") &&
               failKey != QLatin1String("FileLost") && failKey != QLatin1String("NotProject")) {
        Fail("an unknown error key");
    }
    if (!reader.unpacked.IsNull()) {
        // Every unpacked file lies directly in the project's own folder.
        const QString folder = reader.unpacked.NativePath();
        const QString inside = folder + QLatin1Char('/');
        for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (!info.isFile() || info.isSymLink() || !info.absoluteFilePath().startsWith(inside))
                Fail("an unpacked file outside the project's folder");
        editor.Clear();
        if (QFileInfo::exists(folder)) Fail("the unpacked folder stays");
    }
    editor.Clear();
    return 0;
}
