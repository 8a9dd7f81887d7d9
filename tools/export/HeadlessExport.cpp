// The headless exporter's session and console.
#include "tools/export/HeadlessExport.h"

#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/MainText.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsMovie.h"
#include "editor/model/LiveProject.h"
#include "editor/model/WindowlessPictureQuestions.h"
#include "editor/project/file/RefFileManager.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "platform/gl/OffscreenGLHost.h"
#include "tools/startup/ToolStartup.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace headless {

// A stop request travels through this flag: the signal handler or Progress raises it, and DoEvents
// and Progress turn it into Local::ChooseCancel on the exporter's own flow. Nothing here lowers it
// again, so once raised it cancels at each later call.
std::atomic<bool> StopRequested{false};

namespace {
// A signal handler may do very little, so this only stores the flag; the cancel request itself
// waits for the next DoEvents or Progress.
extern "C" void OnInterrupt(int) { StopRequested = true; }
}  // namespace

void CatchInterrupt() {
    // Zeroed flags mean no SA_RESTART, so a read blocked in HoldForInterrupt fails when the signal
    // comes instead of starting over.
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
}

void ConsoleExportUi::ShowError(const QString& text) { std::fprintf(stderr, "error: %s\n", text.toUtf8().constData()); }

void ConsoleExportUi::ShowFileError(const QString& message, const QString& name, const QString& reason) {
    ShowError(Common::FileReasonLine(message, name, reason));
}

// With nobody to answer, the reply is always no; a yes could repeat the same failure forever.
bool ConsoleExportUi::AskRetry(const QString& text) {
    ShowError(text);
    return false;
}

void ConsoleExportUi::ShowMovieWriterNotice() {
    ++notices;
    const QString text = Local::LAN ? Local::LAN->GetLanStr(QStringLiteral("NOTICE"), QStringLiteral("QuickTime"))
                                    : QStringLiteral("the system's movie encoders are missing");
    std::fprintf(stderr, "error: %s\n", text.toUtf8().constData());
}

void ConsoleExportUi::DoEvents() {
    QCoreApplication::processEvents();
    if (StopRequested) Local::ChooseCancel = true;
}

// The count goes up before the tests, so with cancelAfter at 3 the third call raises the stop. The
// cancel test stands last, so a SIGINT taken during the hold cancels at this same frame.
void ConsoleExportUi::Progress(float fraction) {
    ++framesHandled;
    // Adding 0.5 rounds to the nearest percent: 0.426 becomes 43.1 and prints 43. The minimum
    // keeps a fraction above 1 at 100.
    if (!quiet) std::fprintf(stderr, "progress %d%%\n", int(std::min(fraction, 1.0f) * 100.0f + 0.5f));
    if (cancelAfter >= 0 && framesHandled >= cancelAfter) StopRequested = true;
    if (waitAfter >= 0 && framesHandled == waitAfter) HoldForInterrupt();
    if (StopRequested) Local::ChooseCancel = true;
}

void ConsoleExportUi::HoldForInterrupt() {
    std::fprintf(stderr, "waiting\n");
    std::fflush(stderr);
    // Until the signal has been taken, or standard input ends.
    while (!StopRequested) {
        // The 50 ms limit lets the loop look at the flag again even when the signal lands between
        // the test and the poll. Zero (time is up) and -1 (interrupted) both just go round again.
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (::poll(&in, 1, 50) <= 0) continue;
        char chunk[256];
        // Input is read and thrown away, or poll would report it ready at once each time. At end
        // of input or on an error the hold ends with no stop raised, and the export goes on.
        if (::read(STDIN_FILENO, chunk, sizeof chunk) <= 0) break;
    }
}

// The surface holds on to gl, so gl must be declared before it and is destroyed after it. The two
// flags record how far Start came, for the destructor to undo just that.
struct Session::Parts {
    gl::OffscreenGLHost gl;
    Declares::OffscreenPreviewSurface surface{gl};
    bool engine = false;
    bool morph = false;
    core::FolderItem extraction;
    std::shared_ptr<WindowlessPictureQuestions> questions;
};

Session::Session() : mParts(std::make_unique<Parts>()) {}

// Takes down in roughly the reverse order of Start, and must also cope with a Start that failed
// halfway. The context and surface in mParts go only after this body, so they outlive the engine's
// shutdown.
Session::~Session() {
    Local::EXPORT.reset();
    Local::EF = {};
    Local::EFNo = {};
    Local::NOWSEQ.reset();
    if (mParts->gl.IsReady()) mParts->gl.MakeCurrent();
    Local::MORPH.reset();
    Local::NowFramePack.reset();
    Model::SetHost(nullptr);
    Model::SetQuestions(nullptr);
    if (!mParts->extraction.IsNull()) RefFileManager().RemoveFolder(mParts->extraction);
    try {
        if (mParts->morph) Declares::libMorphEnd();
        // An exception leaving a destructor would end the program, so a failing engine call is
        // swallowed here.
        if (mParts->engine) Declares::libGraphQuit();
    } catch (const Declares::BindingFailure&) {
    }
    Local::LAN.reset();
    Local::PROF.reset();
}

bool Session::MakeCurrent() { return mParts->gl.MakeCurrent(); }

// Each stage needs the one before it: the context, then the engine, then the morph view, then the
// movie and exporter. Open relies on Local::MORPH, so it may be called only after this returns
// true.
bool Session::Start(QString& error) {
    // The application folder's engine library and resources (another engine library by name).
    tools::UseApplicationFolder();
    Declares::EngineLibraryFile(qEnvironmentVariable("BLENDIVORE_ENGINE"));
    const QString library = Declares::EngineLibraryFile();
    if (!mParts->gl.IsReady()) {
        error = QStringLiteral("no off-screen OpenGL context: ") + QString::fromStdString(mParts->gl.Error());
        return false;
    }
    mParts->gl.MakeCurrent();
    tools::UseTheUsersLanguage();
    QString engineError;
    if (!Declares::StartEngine([&](const QString& text) { engineError = text; })) {
        error = QStringLiteral("the engine cannot start (") + library + QStringLiteral("): ") + engineError;
        return false;
    }
    // Set at once, so that the destructor still quits the engine when the morph view fails below.
    mParts->engine = true;
    int32_t maxWidth = 0, maxHeight = 0;
    const int32_t made = Declares::libMorphInit(&mParts->surface, maxWidth, maxHeight, false, false);
    if (made < 1) {
        error = QStringLiteral("the morph view cannot start: ") + QString::number(made);
        return false;
    }
    mParts->morph = true;
    Local::MAX_WIDTH = maxWidth;
    Local::MAX_HEIGHT = maxHeight;
    Local::MORPH = std::make_shared<clsMovie>();
    Local::MORPH->Clear();
    Local::EXPORT = std::make_shared<clsExport>();
    return true;
}

// A missing file is refused before the movie is cleared and leaves it as it was; any later failure
// has already emptied it. Exceptions become the error text and do not reach the caller.
bool Session::Open(const core::FolderItem& file, QString& error) {
    clsMovie& movie = *Local::MORPH;
    try {
        if (!file.Exists() || file.IsFolder()) {
            error = Common::MainFileLine(QStringLiteral("FileLost"), file.NativePath(), {});
            return false;
        }
        movie.Clear();
        // The live movie's reader, as the editor opens with, that keeps the unpacked folder and
        // what went wrong.
        class SessionReader : public LiveProjectReader {
        public:
            SessionReader(clsMovie& movie, core::FolderItem& extraction, const WindowlessPictureQuestions& questions)
                : LiveProjectReader(movie, 0), mExtraction(extraction), mQuestions(questions) {}
            // Writes through the reference into mParts, so the destructor can remove the folder
            // even when the open fails after unpacking.
            void Unpacked(const core::FolderItem& folder) override { mExtraction = folder; }
            void Failed(const std::exception& e) override {
                LiveProjectReader::Failed(e);
                if (!dynamic_cast<const KeyFramePictureError*>(&e))
                    mWhy.clear();  // the project's own message says it, with the reason
                else if (!mQuestions.Refusal().isEmpty())
                    mWhy = mQuestions.Refusal();
                else
                    mWhy = Common::FileReasonLine(QStringLiteral("a key frame's picture cannot be loaded"),
                                                  QString::fromUtf8(e.what()),
                                                  KeyFramePictureReason(static_cast<const KeyFramePictureError&>(e)));
            }
            QString mWhy;

        private:
            core::FolderItem& mExtraction;
            const WindowlessPictureQuestions& mQuestions;
        };
        // Nobody to ask about a key frame's picture: the open gives up and says why.
        mParts->questions = std::make_shared<WindowlessPictureQuestions>();
        // A fresh object for each open keeps an earlier refusal out of this one's message; mParts
        // keeps it alive for the reader's reference.
        Model::SetQuestions(mParts->questions);
        SessionReader reader(movie, mParts->extraction, *mParts->questions);
        // The editor's own open: a file the editor refuses (a current sequence it does not hold,
        // for one) is refused here too.
        const QString failure = reader.Open(file);
        Local::NowFramePack.reset();
        if (!failure.isEmpty()) {
            error = !reader.mWhy.isEmpty() ? reader.mWhy
                                           : Common::MainFileLine(failure, file.NativePath(), reader.Failure());
            return false;
        }
        // The engine's segment for the current sequence, and its in-between frames over it.
        movie.SetSegment();
        Local::NOWSEQ->CalcMidFrmaes();
        movie.CalcFrames();
        // Only the last extension is dropped: "my.film.abc" gives "my.film".
        if (Local::EXPORT) Local::EXPORT->ExportFileHead = QFileInfo(file.NativePath()).completeBaseName();
        return true;
    } catch (const std::exception& e) {
        error = Common::MainFileLine(QStringLiteral("OpenError"), file.NativePath(), QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace headless
