// A user dragging a point of the feature curve in the timing-curve window: 200 replayed drag steps on
// a two-picture 1920x1080 project, each storing the curve, sending it to the engine, drawing the
// window's edit box and rendering the preview at the play position (a 1920x1080 off-screen frame),
// beside 200 bare clsMovie.Preview calls in the same run. The window should add little to the preview.
#include "BenchTiming.h"
#include "bench/BenchSession.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/DeclaresPictureFile.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/effects/frmCurveEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/WindowlessModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/CanvasAR.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The photos, the movie, the off-screen render and the picture it is read into all take their size
// from kWidth and kHeight, so they stay equal. 200 steps make two full cycles of the 100-step drag
// pattern below.
constexpr int kWidth = 1920, kHeight = 1080, kSteps = 200, kRuns = 3;

// The seed shifts the phase of the red and blue waves, so the two key frames differ; green is the
// same in both. No clamp is needed, as the widest channel, red, stays within 128 - 110 = 18 and
// 128 + 110 = 238.
QImage Photo(int seed) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double u = double(x) / kWidth, v = double(y) / kHeight;
            row[x] = qRgb(int(128 + 110 * std::sin(6.0 * u + 2.0 * v + seed)), int(128 + 100 * std::sin(4.0 * v - 3.0 * u * v)),
                           int(128 + 90 * std::cos(5.0 * (u + v) + seed)));
        }
    }
    return image;
}

// The preview as the main window renders it: the frame at the play position, off screen at the
// movie's size, read back.
class RenderingHost : public WindowlessModelHost {
public:
    void RenderPreview() override {
        clsMovie& movie = *Local::MORPH;
        Declares::libMorphRenderStart(false, kWidth, kHeight, 1);
        // The positions and flags are constants, so a drag step and a bare preview render with the
        // same arguments and differ only in the work around the render.
        movie.RenderOneFrameKernel(0.5f, 0.5f, 0.5f, true, true, true, true, true);
        Declares::libImageSetViewHeight(kHeight);
        Declares::libMorphRenderFrameShow(mPicture, 0, 0, kWidth, kHeight);
        Declares::libMorphRenderEnd();
        ++renders;
    }
    // Read before and after the timed drag to prove that the steps really rendered.
    int renders = 0;

private:
    // Made once with the host and reused by each render, which keeps its allocation out of the
    // timings.
    Declares::EnginePicture mPicture{kWidth, kHeight};
};

// The button is the one that changed and held is the state after the event, so a drag move passes
// NoButton with LeftButton held. sendEvent returns only after the widget has handled the event, so
// a loop of these calls times the handling itself.
void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

int main(int argc, char** argv) {
    testsupport::TempDir folder;
    benchsession::UseScratchSettings(folder);
    QApplication app(argc, argv);
    headless::Session session;
    if (!benchsession::Start(session, "curve_drag_bench")) return 1;
    auto host = std::make_shared<RenderingHost>();
    Model::SetHost(host);
    clsMovie& movie = *Local::MORPH;
    movie.Width(kWidth);
    movie.Height(kHeight);
    std::array<std::shared_ptr<clsFrame>, 2> frames;
    for (int slot = 0; slot < 2; ++slot) {
        const QString file = QString::fromStdString(folder.Path() + "/photo" + std::to_string(slot) + ".png");
        Photo(slot).save(file);
        auto frame = std::make_shared<clsFrame>();
        frame->Index(slot);
        if (!frame->LoadSource(core::FolderItem(file), false, false, true)) {
            std::fprintf(stderr, "curve_drag_bench: key frame %d cannot be loaded\n", slot);
            return 1;
        }
        const float dots[5][2] = {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}, {0.5f, 0.5f}};
        // The second picture's dots lie 40 pixels further right, so the pairs have a distance to
        // morph over: the first dot is at (384, 216) in slot 0 and (424, 216) in slot 1.
        for (const auto& d : dots) frame->DotAdd(d[0] * kWidth + slot * 40, d[1] * kHeight, Local::Paired);
        frame->CreateFrame();
        frames[size_t(slot)] = frame;
    }
    Local::NOWSEQ->SF = frames;
    Local::NOWSEQ->PopSF();
    movie.SeqSwitchForce();
    movie.SeqSwitch(0);
    movie.SetSegment();
    Local::NOWSEQ->CalcMidFrmaes();

    std::vector<double> windowRuns, previewRuns;
    for (int run = 0; run < kRuns; ++run) {
        frmCurveEdit* window = frmCurveEdit::ShowFor(1);
        if (!window) {
            std::fprintf(stderr, "curve_drag_bench: the feature curve window did not open\n");
            return 1;
        }
        QApplication::processEvents();
        // A middle point at (128, 128), then picked and held.
        const QPoint middle(128 + 2, 256 - 128 + 2);
        Mouse(window->P, QEvent::MouseMove, middle, Qt::NoButton, Qt::NoButton);
        Mouse(window->P, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
        Mouse(window->P, QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
        Mouse(window->P, QEvent::MouseMove, middle, Qt::NoButton, Qt::NoButton);
        // This press has no release until the timed loop is over, matching the LeftButton that the
        // drag moves report as held.
        Mouse(window->P, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
        // Taken after the clicks, so that renders they may cause are not counted as drag steps.
        const int before = host->renders;
        auto start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step) {
            // Up and down by 2 pixels a step, 100 at most: every step moves the point.
            const int t = step % 100;
            // A triangle wave: step 1 gives 2, step 50 gives 100, step 99 gives 2 and step 100
            // gives 0. Neighbouring steps differ by 2 even at the turns, so no move repeats the
            // position before it.
            const int dy = t < 50 ? 2 * t : 2 * (100 - t);
            Mouse(window->P, QEvent::MouseMove, middle + QPoint(0, dy), Qt::NoButton, Qt::LeftButton);
        }
        windowRuns.push_back(benchtiming::MillisecondsSince(start));
        const int stepsDrawn = host->renders - before;
        Mouse(window->P, QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
        // The count must match exactly, since a step that rendered nothing, or rendered twice,
        // would make the comparison with one bare preview a step meaningless.
        if (stepsDrawn != kSteps) {
            std::fprintf(stderr, "curve_drag_bench: only %d of %d steps redrew\n", stepsDrawn, kSteps);
            return 1;
        }
        window->cmdReset_Action();
        window->close();
        // Events left over from closing are handled here, before the clock starts for the bare
        // previews.
        QApplication::processEvents();

        start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step) movie.Preview();
        previewRuns.push_back(benchtiming::MillisecondsSince(start));
    }
    // With three runs the median is the middle one, so a single disturbed run does not move the
    // result.
    const double windowMs = benchtiming::Median(windowRuns), previewMs = benchtiming::Median(previewRuns);
    std::printf("curve_drag_bench: %d drag steps of a feature-curve point, %dx%d two-picture project\n", kSteps, kWidth,
                kHeight);
    std::printf("  window (store, send, draw box, preview): %8.1f ms  %6.2f ms a step\n", windowMs, windowMs / kSteps);
    std::printf("  clsMovie.Preview alone:                  %8.1f ms  %6.2f ms a step\n", previewMs, previewMs / kSteps);
    // 1.00 would mean that the window adds nothing; 2400 ms against 2000 ms, or 12 ms against 10
    // ms a step, prints 1.20.
    std::printf("  ratio window / preview: %.2f\n", windowMs / previewMs);
    // Takes the host out of the model while the session still stands; main's own pointer to it is
    // then released before the session, which was declared earlier.
    Model::SetHost(nullptr);
    return 0;
}
