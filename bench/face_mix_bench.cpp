// A user dragging a feature weight in the face mixer: 100 slider steps over four 1920x1080 sources
// of 112 dots each, each step sharing the weights out, updating the rows and rendering the composite
// in the main preview; beside 100 renders of the two-frame morph preview at the same size in the same
// run, and the ratio.
#include "BenchTiming.h"
#include "bench/BenchPreview.h"
#include "bench/BenchSession.h"
#include "editor/face/frmFaceMixer.h"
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

// Builds a movie of four dotted key frames in two sequences, then times the mixer's slider loop
// and a plain loop of movie.Preview() in turn, and prints the medians and their ratio. The
// settings, session, framebuffer and host are set up in that order before the movie is touched.
// Both loops work on the same global movie in Local::MORPH and at the same preview size, so the
// ratio compares like with like. The mixer is closed before the morph loop of each run. Failures
// in the setup end the run with exit code 1 and no figures.
constexpr int kWidth = 1920, kHeight = 1080, kDots = 112, kSteps = 100, kRuns = 3;

// The main preview: the movie, or the mixer's composite while it is open, on the session's context.
class RenderingHost : public benchpreview::PreviewHost {
public:
    RenderingHost() : PreviewHost(kWidth, kHeight) {}
    // Read afresh from the global at every call, so the host needs no telling when the mixer opens
    // or closes.
    bool FaceMixerVisible() const override { return Local::FaceMixerVisible; }
    void FaceMixerComposite() override { frmFaceMixer::CompositeOpen(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Declared first, so it is destroyed last, after the application and the session.
    testsupport::TempDir folder;
    benchsession::UseScratchSettings(folder);
    QApplication app(argc, argv);
    headless::Session session;
    if (!benchsession::Start(session, "face_mix_bench")) return 1;
    if (!benchpreview::BindFramebuffer(kWidth, kHeight)) {
        std::fprintf(stderr, "face_mix_bench: no framebuffer for the preview\n");
        return 1;
    }
    Model::SetHost(std::make_shared<RenderingHost>());
    clsMovie& movie = *Local::MORPH;
    movie.Width(kWidth);
    movie.Height(kHeight);
    // Two sequences of four different pictures: four sources.
    movie.SeqAdd(1);
    for (int s = 0; s < 2; ++s) {
        for (int slot = 0; slot < 2; ++slot) {
            // Numbers the pictures 0 to 3: sequence 1, slot 0 gives 2. The number goes into the
            // file name, the picture and the dot offsets, which keeps the four sources distinct
            // for the count checked once the mixer opens.
            const int n = 2 * s + slot;
            const QString file = QString::fromStdString(folder.Path() + "/face" + std::to_string(n) + ".png");
            benchpreview::Photo(kWidth, kHeight, n, true).save(file);
            auto frame = std::make_shared<clsFrame>();
            frame->Index(slot);
            if (!frame->LoadSource(core::FolderItem(file), false, false, true)) {
                std::fprintf(stderr, "face_mix_bench: the key frame cannot be loaded\n");
                return 1;
            }
            // Lays the dots out in 14 columns and 8 rows. The last one, i = 111, is column 13, row
            // 7: for n = 3 it lands at 1681, 835, so the whole grid stays inside the 1920x1080
            // picture.
            for (int i = 0; i < kDots; ++i)
                frame->DotAdd(float(100 + (i % 14) * 120 + 7 * n), float(80 + (i / 14) * 110 - 5 * n), Local::Paired);
            frame->CreateFrame();
            movie.Seq[size_t(s)]->SF[size_t(slot)] = frame;
        }
    }
    movie.CalcFrames();
    movie.SeqSwitchForce();
    movie.SeqSwitch(0);
    Local::NOWSEQ->SetPreviewSize(0, 0, kWidth, kHeight, kWidth, kHeight, kWidth, kHeight);
    Local::NOWSEQ->InitFrameView();
    Local::NOWSEQ->CalcMidFrmaes();

    std::vector<double> mixerRuns, previewRuns;
    for (int run = 0; run < kRuns; ++run) {
        frmFaceMixer* w = frmFaceMixer::ShowWindow(nullptr);
        if (!w || w->SourceTotal() != 4) {
            std::fprintf(stderr, "face_mix_bench: the mixer did not open on four sources\n");
            return 1;
        }
        // Events left over from opening the window are handled before the clock starts.
        QApplication::processEvents();
        auto start = benchtiming::Clock::now();
        // A Qt slider signals only a changed value, so the steps count upwards instead of
        // repeating one. No events are processed inside the loop, so the time covers what setValue
        // sets off directly and not repaints left in the queue.
        for (int step = 1; step <= kSteps; ++step) w->scrFeature[0]->setValue(step);
        mixerRuns.push_back(benchtiming::MillisecondsSince(start));
        // Closing and draining the events here keeps the mixer's leftovers out of the morph timing
        // that follows.
        w->close();
        QApplication::processEvents();

        start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step) movie.Preview();
        previewRuns.push_back(benchtiming::MillisecondsSince(start));
    }
    const double mixerMs = benchtiming::Median(mixerRuns), previewMs = benchtiming::Median(previewRuns);
    std::printf("face_mix_bench: %d steps of a feature weight, 4 sources of %d dots, %dx%d\n", kSteps, kDots, kWidth,
                kHeight);
    std::printf("  mixer (weights, rows, composite): %8.1f ms  %6.2f ms a step\n", mixerMs, mixerMs / kSteps);
    std::printf("  two-frame morph preview:          %8.1f ms  %6.2f ms a step\n", previewMs, previewMs / kSteps);
    std::printf("  ratio mixer / morph: %.2f\n", mixerMs / previewMs);
    // The movie and Local::EF are globals that outlive main's locals, so their frames are let go
    // while the session is still alive.
    for (auto& s : movie.Seq) s->SF = {};
    Local::EF = {};
    Model::SetHost(nullptr);
    return 0;
}
