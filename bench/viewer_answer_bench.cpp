// The image viewer's answer to a key (the time from a key press posted to the pane until the pane
// gets it) while it makes the thumbnails of 3,000 small pictures and while it decodes a 60-megapixel
// PNG, beside its answer when idle in the same run (the ratios printed); the processor time the idle
// window takes; and the resident memory before the window opens, with its thumbnails made, and
// after it closed. Off screen, on the real engine.
//
//   viewer_answer_bench [pictures]
#include "bench/BenchTiming.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/dialogs/ViewerThumbJobs.h"
#include "editor/dialogs/frmImageViewer.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/ui/CanvasAR.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using benchtiming::Clock;

double ResidentMiB() {
    long kb = -1;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::atol(line + 6);
        std::fclose(f);
    }
    return double(kb) / 1024.0;
}

// Takes the time each key press posted to the pane waited before the pane got it.
class KeyAnswers : public QObject {
public:
    std::vector<double> ms;
    Clock::time_point posted;
    bool waiting = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && waiting) {
            ms.push_back(benchtiming::MillisecondsSince(posted));
            waiting = false;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The event loop for `ms` milliseconds, sleeping while nothing comes.
void RunEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Posts a key every 10 ms while `going` holds (at least `least` keys), each answered before the next.
std::vector<double> Answers(frmImageViewer& viewer, const std::function<bool()>& going, int least) {
    KeyAnswers answers;
    viewer.panLib->installEventFilter(&answers);
    int posted = 0;
    while (posted < least || going()) {
        answers.posted = Clock::now();
        answers.waiting = true;
        QCoreApplication::postEvent(viewer.panLib, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        ++posted;
        while (answers.waiting) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        RunEvents(10);
        if (posted > 100000) break;
    }
    viewer.panLib->removeEventFilter(&answers);
    return answers.ms;
}

double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

frmImageViewer* OpenOn(const QString& folder) {
    auto* viewer = new frmImageViewer;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
    // As a folder chosen in the tree.
    viewer->nowPath = core::FolderItem(folder);
    viewer->ChangeLib();
    return viewer;
}

void CloseAndSettle(frmImageViewer* viewer) {
    QPointer<frmImageViewer> gone = viewer;
    viewer->close();
    while (gone) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (!ViewerThumbs::Idle()) RunEvents(10);
    RunEvents(50);
}

void WriteSmall(const QString& folder, int count) {
    QDir().mkpath(folder);
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        picture.fill(QColor(i % 250, 120, 200 - i % 150));
        picture.save(folder + QStringLiteral("/p%1.png").arg(i, 5, 10, QLatin1Char('0')));
    }
}

void Report(const char* what, const std::vector<double>& busy, const std::vector<double>& idle) {
    const double bm = benchtiming::Median(busy), bx = Max(busy), im = benchtiming::Median(idle), ix = Max(idle);
    std::printf("%-34s %5zu keys: median %6.2f ms, max %7.2f ms; ratio to idle: median %.2f, max %.2f\n", what,
                busy.size(), bm, bx, bm / std::max(im, 1e-3), bx / std::max(ix, 1e-3));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3000;
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Declares::libImageSetViewHeight(0);  // the engine loaded, as in the running editor
    QTemporaryDir dir;
    if (!dir.isValid()) return 1;
    const QString many = dir.filePath(QStringLiteral("many")), warm = dir.filePath(QStringLiteral("warm")),
                  huge = dir.filePath(QStringLiteral("huge"));
    WriteSmall(many, count);
    WriteSmall(warm, 3);
    QDir().mkpath(huge);
    {
        QImage picture(10000, 6000, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 60));
        if (!picture.save(huge + QStringLiteral("/huge.png"), "PNG", 90)) return 1;
    }
    const double first = ResidentMiB();
    // A first window on three pictures: fonts, icons and the thread pool as the editor has them
    // after the viewer was open once.
    CloseAndSettle(OpenOn(warm));
    const double before = ResidentMiB();

    const Clock::time_point start = Clock::now();
    frmImageViewer* viewer = OpenOn(many);
    // The folder's listing and its placeholders: the one piece the window's thread does at once.
    const double listMs = benchtiming::MillisecondsSince(start);
    const std::vector<double> making = Answers(*viewer, [viewer] { return viewer->ThumbsLeft() > 0; }, 20);
    const double madeIn = benchtiming::Seconds(start);
    const int32_t made = viewer->TotalLibFile - viewer->ThumbsLeft();
    const double open = ResidentMiB();
    const std::vector<double> idle = Answers(*viewer, [] { return false; }, 60);
    // The idle window's processor time over two seconds.
    const double cpu0 = benchtiming::ProcessCpuSeconds();
    const Clock::time_point idleStart = Clock::now();
    RunEvents(2000);
    const double idleCpu = (benchtiming::ProcessCpuSeconds() - cpu0) / benchtiming::Seconds(idleStart);
    CloseAndSettle(viewer);
    const double after = ResidentMiB();

    viewer = OpenOn(huge);
    while (ViewerThumbs::Running() == 0 && viewer->ThumbsLeft() > 0) RunEvents(1);
    const std::vector<double> decoding = Answers(*viewer, [] { return ViewerThumbs::Running() > 0; }, 20);
    const Clock::time_point closing = Clock::now();
    QPointer<frmImageViewer> gone = viewer;
    viewer->close();
    const double closeMs = benchtiming::MillisecondsSince(closing);
    while (gone) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (!ViewerThumbs::Idle()) RunEvents(10);

    std::printf("viewer_answer_bench: %d pictures of 64x48 made in %.2f s (%d of %d)\n", count, madeIn, made, count);
    std::printf("listing the folder and its placeholders: %.1f ms\n", listMs);
    Report("a key while making thumbnails:", making, idle);
    Report("a key while decoding 60 MP PNG:", decoding, idle);
    std::printf("%-34s %5zu keys: median %6.2f ms, max %7.2f ms\n", "a key when idle:", idle.size(),
                benchtiming::Median(idle), Max(idle));
    std::printf("close during the 60 MP decode: %.2f ms\n", closeMs);
    std::printf("idle window: %.2f %% of a core\n", 100.0 * idleCpu);
    std::printf("resident: %.1f MiB at start, %.1f MiB before open, %.1f MiB open with %d cells, %.1f MiB after close"
                " (%+.1f MiB)\n",
                first, before, open, count, after, after - before);
    return made == count ? 0 : 1;
}
