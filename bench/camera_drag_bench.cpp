// A user dragging a camera key's box in the camera window: 100 replayed move steps on a sequence of
// 999 frames, each storing the track (which hands it to the engine), redrawing the edit zone with its
// 999 preview boxes, the key bar and the fields, and rendering the main preview; beside 100 renders of
// the main preview alone in the same run, and the ratio; and the same renders each after a pause, as
// a step renders the preview after its own drawing, and the ratio to those.
#include "BenchTiming.h"
#include "bench/BenchPreview.h"
#include "bench/BenchSession.h"
#include "editor/effects/frmCameraEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480, kFrames = 999, kSteps = 100, kRuns = 3;
constexpr std::chrono::milliseconds kPause{3};

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const QPointF local(at.x() + 2, at.y() + 2);
    QMouseEvent event(type, local, w->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

int main(int argc, char** argv) {
    testsupport::TempDir folder;
    benchsession::UseScratchSettings(folder);
    QApplication app(argc, argv);
    headless::Session session;
    if (!benchpreview::StartTwoPhotoPreview(session, "camera_drag_bench", folder.Path(), kWidth, kHeight, kFrames)) return 1;
    clsMovie& movie = *Local::MORPH;
    auto camera = std::make_shared<CameraPack>();
    camera->Reset();
    camera->TSR[0] = {-0.2f, 0.0f, 0.5f, 0.5f, 0, -1};
    camera->TSR[1] = {0.2f, 0.1f, 0.6f, 0.6f, 20, -1};
    Local::NOWSEQ->Camera(0, camera);

    std::vector<double> windowRuns, previewRuns, pausedRuns;
    for (int run = 0; run < kRuns; ++run) {
        frmCameraEdit::OpenKind(0, nullptr);
        frmCameraEdit* w = Local::frmCamera[0].data();
        if (!w) {
            std::fprintf(stderr, "camera_drag_bench: the camera window did not open\n");
            return 1;
        }
        QApplication::processEvents();
        const CameraEdit::FrameRect f = w->mMoviePos;
        const QPoint inBox(int(f.x + f.w * 0.3), int(f.y + f.h * 0.5));
        Mouse(w->P, QEvent::MouseMove, inBox, Qt::NoButton);
        if (w->PickMode != 5) {
            std::fprintf(stderr, "camera_drag_bench: the pointer is not in the key's box (%d)\n", w->PickMode);
            return 1;
        }
        Mouse(w->P, QEvent::MouseButtonPress, inBox, Qt::LeftButton);
        auto start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step)
            Mouse(w->P, QEvent::MouseMove, inBox + QPoint(step % 40, step / 10), Qt::LeftButton);
        windowRuns.push_back(benchtiming::MillisecondsSince(start));
        Mouse(w->P, QEvent::MouseButtonRelease, inBox, Qt::NoButton);

        start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step) movie.Preview();
        previewRuns.push_back(benchtiming::MillisecondsSince(start));

        // The same renders, each after a pause as long as a step's own drawing, so that the renderer's
        // threads have gone to sleep as they have when a step renders the preview.
        double paused = 0;
        for (int step = 1; step <= kSteps; ++step) {
            std::this_thread::sleep_for(kPause);
            const auto at = benchtiming::Clock::now();
            movie.Preview();
            paused += benchtiming::MillisecondsSince(at);
        }
        pausedRuns.push_back(paused);
        w->close();
        delete w;
    }
    const double windowMs = benchtiming::Median(windowRuns), previewMs = benchtiming::Median(previewRuns);
    std::printf("camera_drag_bench: %d move steps of a key's box, a sequence of %d frames, movie %dx%d\n", kSteps,
                kFrames, kWidth, kHeight);
    std::printf("  window (store, edit zone, key bar, preview): %8.1f ms  %6.2f ms a step\n", windowMs,
                windowMs / kSteps);
    std::printf("  main preview alone:                          %8.1f ms  %6.2f ms a step\n", previewMs,
                previewMs / kSteps);
    const double pausedMs = benchtiming::Median(pausedRuns);
    std::printf("  main preview, each after a %lld ms pause:       %8.1f ms  %6.2f ms a step\n",
                static_cast<long long>(kPause.count()), pausedMs, pausedMs / kSteps);
    std::printf("  ratio window / preview: %.2f\n", windowMs / previewMs);
    std::printf("  ratio window / preview after a pause: %.2f\n", windowMs / pausedMs);
    Local::NOWSEQ->SF = {};
    Model::SetHost(nullptr);
    return 0;
}
