// A user dragging the mask's Intensity slider in the sequence effect window and in the movie effect
// window: 100 replayed slider steps with a 1920x1080 mask picture, each packing the slot's words,
// handing them and the mask's file to the engine (which prepares the mask again) and rendering the
// main preview; beside 100 renders of the main preview alone in the same run, and the ratios.
#include "BenchTiming.h"
#include "bench/BenchPreview.h"
#include "bench/BenchSession.h"
#include "editor/effects/frmCameraEffect.h"
#include "editor/effects/frmEffect.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QImage>
#include <QSlider>

#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The mask has 1920 * 1080 = 2,073,600 pixels against the movie's 307,200, 6.75 times as many, so
// the cost of preparing it shows beside that of rendering a small frame. kSteps has to stay at 100
// or below for the drag's last position, 2 * kSteps, to stay within 200.
constexpr int kWidth = 640, kHeight = 480, kMaskWidth = 1920, kMaskHeight = 1080, kSteps = 100, kRuns = 3;

}  // namespace

int main(int argc, char** argv) {
    // Declared first and so destroyed last: the scratch settings and the mask file outlive the
    // session and the application. The settings are redirected before either of those is
    // constructed.
    testsupport::TempDir folder;
    benchsession::UseScratchSettings(folder);
    QApplication app(argc, argv);
    headless::Session session;
    if (!benchpreview::StartTwoPhotoPreview(session, "effect_slider_bench", folder.Path(), kWidth, kHeight, 30)) return 1;
    // Bound only after the preview has started, since the global is dereferenced here.
    clsMovie& movie = *Local::MORPH;

    // The mask, as a user loads it into the sequence's mask slot.
    const QString maskFile = QString::fromStdString(folder.Path() + "/mask.png");
    QImage mask = benchpreview::Photo(kMaskWidth, kMaskHeight, 3).convertToFormat(QImage::Format_Grayscale8);
    mask.save(maskFile);
    // The pointer is kept after the slot is given the record, because the check after each drag
    // reads Para1 through it: the run passes only if the window's edits reach this very object.
    auto record = std::make_shared<StuffPack>();
    record->On = true;
    Local::NOWSEQ->SeqStuff(1, record);
    record->File = core::FolderItem(maskFile);
    Local::NOWSEQ->SeqStuffSetFile(1, record->File);

    // The same mask in the movie's mask slot.
    auto movieRecord = std::make_shared<StuffPack>();
    movieRecord->On = true;
    movie.Stuff(1, movieRecord);
    movieRecord->File = core::FolderItem(maskFile);
    movie.StuffSetFile(1, movieRecord->File);

    // One entry per run, each the milliseconds of all kSteps steps together; the division by
    // kSteps comes only when printing.
    std::vector<double> windowRuns, movieRuns, previewRuns;
    for (int run = 0; run < kRuns; ++run) {
        frmCameraEffect::ShowPalette(nullptr);
        frmCameraEffect* w = frmCameraEffect::Instance();
        if (!w) {
            std::fprintf(stderr, "effect_slider_bench: the window did not open\n");
            return 1;
        }
        // Events already waiting from the window's opening are handled here, before the clock
        // starts.
        QApplication::processEvents();
        QSlider* slider = w->scrFilter[1];
        // A later run finds the record where the last drag left it, so the slider goes back to 0
        // outside the timed part. Every step then changes the value, the first from 0 to 2; a step
        // to the position already held would signal nothing and cost almost nothing.
        slider->setValue(0);
        slider->setSliderDown(true);
        auto start = benchtiming::Clock::now();
        // The loop does not return to the event loop between steps, so the time is that of the
        // work done directly in answer to the slider's signals.
        for (int step = 1; step <= kSteps; ++step) slider->setSliderPosition(step * 2);
        windowRuns.push_back(benchtiming::MillisecondsSince(start));
        slider->setSliderDown(false);
        // Proves that the drag reached the record: the last position is 200 and the stored value
        // is the position less 100, so 100 is expected.
        if (record->Para1 != 2 * kSteps - 100) {
            std::fprintf(stderr, "effect_slider_bench: the drag ended at %d\n", record->Para1);
            return 1;
        }

        // The sequence window stays open through the movie window's drag and the plain previews,
        // and is closed at the end of the run.
        frmEffect::ShowPalette(nullptr);
        frmEffect* m = frmEffect::Instance();
        if (!m) {
            std::fprintf(stderr, "effect_slider_bench: the movie window did not open\n");
            return 1;
        }
        QApplication::processEvents();
        QSlider* movieSlider = m->scrFilter[1];
        movieSlider->setValue(0);
        movieSlider->setSliderDown(true);
        start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step) movieSlider->setSliderPosition(step * 2);
        movieRuns.push_back(benchtiming::MillisecondsSince(start));
        movieSlider->setSliderDown(false);
        if (movieRecord->Para1 != 2 * kSteps - 100) {
            std::fprintf(stderr, "effect_slider_bench: the movie drag ended at %d\n", movieRecord->Para1);
            return 1;
        }
        m->close();
        delete m;
        Local::EffectWindowLoaded = false;

        // Both masks are still on, left at 100 by the drags, so the baseline renders with the same
        // effects in place but changes no slot between renders.
        start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step) movie.Preview();
        previewRuns.push_back(benchtiming::MillisecondsSince(start));
        w->close();
        delete w;
    }
    const double windowMs = benchtiming::Median(windowRuns), previewMs = benchtiming::Median(previewRuns);
    const double movieMs = benchtiming::Median(movieRuns);
    std::printf("effect_slider_bench: %d steps of the mask's Intensity slider, mask %dx%d, movie %dx%d\n", kSteps,
                kMaskWidth, kMaskHeight, kWidth, kHeight);
    std::printf("  sequence effect window (pack, mask prepared, preview): %8.1f ms  %6.2f ms a step\n", windowMs,
                windowMs / kSteps);
    std::printf("  main preview alone:                                    %8.1f ms  %6.2f ms a step\n", previewMs,
                previewMs / kSteps);
    std::printf("  movie effect window (pack, mask prepared, preview):    %8.1f ms  %6.2f ms a step\n", movieMs,
                movieMs / kSteps);
    // Both medians cover kSteps steps, so this is also the ratio for one step: 1.50 would mean
    // that a slider step costs half a preview more than the preview alone.
    std::printf("  ratio sequence window / preview: %.2f\n", windowMs / previewMs);
    std::printf("  ratio movie window / preview:    %.2f\n", movieMs / previewMs);
    // Done while the session and the application still exist; they are destroyed when main
    // returns.
    Local::NOWSEQ->SF = {};
    Model::SetHost(nullptr);
    return 0;
}
