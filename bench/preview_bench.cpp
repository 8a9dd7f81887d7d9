// The preview during playback of a 1920x1080 movie of two sequences with 100 dots each: frames per
// second that the play ticks draw into the preview surface (the model's position step, the engine's
// preview of the frame at it, its read-back and the window's paint, until the window shows the
// last frame), beside the engine's bare off-screen render of the same frames on the same context in
// the same run, and the ratio; beside them, for where the time goes, the same bare render with each
// frame read back into memory as soon as it is drawn, as the exporter reads it (what showing a frame
// at all asks of a software renderer, with nothing shown), and the same frames drawn straight into
// a window of their own and swapped, with no composition by the toolkit. Needs an X server with
// OpenGL: run it as `xvfb-run -a -s "-noreset -screen 0 1920x1200x24" build/bench/preview_bench`.
#include "bench/BenchTiming.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/WindowlessModelHost.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PreviewSurfaceWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kSequenceFrames = 60, kDots = 100, kRounds = 3;
using benchtiming::Clock;
using benchtiming::Median;
using benchtiming::MillisecondsSince;

class SurfaceHost : public WindowlessModelHost {
public:
    explicit SurfaceHost(PreviewSurfaceWidget& surface) : mSurface(surface) {}
    void RenderPreview() override { mSurface.Render(); }
    int32_t PreviewWidth() const override { return mSurface.width(); }
    int32_t PreviewHeight() const override { return mSurface.height(); }
    void ForceStopPlay() override { stopped = true; }
    bool stopped = false;

private:
    PreviewSurfaceWidget& mSurface;
};

// A smooth field with a tint of its own, like a photograph at this size.
core::FolderItem Picture(const QDir& dir, const QString& name, int tint) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double u = double(x) / kWidth, v = double(y) / kHeight;
            row[x] = qRgb(int(127 + 120 * std::sin(7 * u + tint)), int(127 + 120 * std::cos(5 * v - tint)),
                          int((tint * 60 + int(255 * u * v)) % 256));
        }
    }
    const QString path = dir.filePath(name);
    image.save(path, "PNG");
    return core::FolderItem(path);
}

std::shared_ptr<clsFrame> KeyFrame(int32_t slot, const core::FolderItem& picture, std::mt19937& random) {
    auto frame = std::make_shared<clsFrame>();
    frame->Index(slot);
    if (!frame->LoadSource(picture, false, false, true)) return nullptr;
    std::uniform_real_distribution<float> x(1, kWidth - 1), y(1, kHeight - 1);
    for (int i = 0; i < kDots; ++i) frame->DotAdd(x(random), y(random), Local::Paired);
    frame->CreateFrame();
    return frame;
}

bool MakeMovie(const QDir& dir) {
    std::mt19937 random(11);
    clsMovie& movie = *Local::MORPH;
    movie.Width(kWidth);
    movie.Height(kHeight);
    for (int s = 0; s < 2; ++s) {
        if (s == 1) movie.SeqAdd(1);
        Local::NOWSEQ->SF = {KeyFrame(0, Picture(dir, QStringLiteral("a%1.png").arg(s), 2 * s), random),
                             KeyFrame(1, Picture(dir, QStringLiteral("b%1.png").arg(s), 2 * s + 1), random)};
        if (!Local::NOWSEQ->SF[0] || !Local::NOWSEQ->SF[1]) return false;
        Local::NOWSEQ->Frames(kSequenceFrames);
    }
    movie.AutoAll = true;
    movie.AutoSwitch = false;
    movie.AutoLoop = false;
    movie.AutoReverse = false;
    movie.CalcFrames();
    movie.PosMax(std::max(movie.Frames() - 1, 100));
    return true;
}

void Rewind() {
    clsMovie& movie = *Local::MORPH;
    movie.SeqSwitch(0);
    movie.SetSegment();
    Local::NOWSEQ->CalcMidFrmaes();
    Declares::libMorphSetSize(0, 0, kWidth, kHeight, kWidth, kHeight, kWidth, kHeight, 0);
    movie.PosFrame(0);
}

// Frame f of the movie, the second sequence's segment made when the position enters it, as the
// preview's playback does.
void StepTo(clsMovie& movie, int32_t f) {
    movie.PosFrame(f);
    if (f == kSequenceFrames) {
        movie.SetSegment();
        Local::NOWSEQ->CalcMidFrmaes();
    }
}

// Play ticks back to back from the first frame to the stop, the window composing between ticks.
double PlaybackMsPerFrame(SurfaceHost& host, PreviewSurfaceWidget& surface) {
    Rewind();
    host.stopped = false;
    Local::MORPH->PlayStart();
    int frames = 0;
    const auto start = Clock::now();
    while (!host.stopped) {
        Local::MORPH->Playing();
        QCoreApplication::processEvents();
        ++frames;
    }
    // Until the window shows the last frame.
    while (!surface.ShowsLastFrame()) QCoreApplication::processEvents();
    return MillisecondsSince(start) / frames;
}

// The same frames drawn by the preview straight into the back buffer of a native window of the
// preview's size and swapped, the context moved to that window for each frame.
double DirectMsPerFrame(PreviewSurfaceWidget& surface, QWindow& window) {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    QOpenGLFunctions* gl = context->functions();
    clsMovie& movie = *Local::MORPH;
    Rewind();
    const int32_t total = movie.Frames();
    const auto start = Clock::now();
    for (int32_t f = 0; f < total; ++f) {
        StepTo(movie, f);
        context->makeCurrent(&window);
        gl->glBindFramebuffer(GL_FRAMEBUFFER, context->defaultFramebufferObject());
        gl->glViewport(0, 0, kWidth, kHeight);
        movie.PreviewKernel();
        context->swapBuffers(&window);
        QCoreApplication::processEvents();
    }
    gl->glFinish();
    surface.MakeCurrent();
    return MillisecondsSince(start) / total;
}

// The engine's bare render of the same frames: the same segments and positions, off screen; with
// `readEach`, every frame read back into the engine's picture of it before the next is drawn, as
// the exporter reads it when it has no view to show it in.
double BareMsPerFrame(PreviewSurfaceWidget& surface, bool readEach = false) {
    clsMovie& movie = *Local::MORPH;
    surface.MakeCurrent();
    Rewind();
    if (!Declares::libMorphRenderStart(false, kWidth, kHeight, 1)) return 0;
    Declares::EnginePicture readBack(1, 1);
    const int32_t total = movie.Frames();
    const auto start = Clock::now();
    for (int32_t f = 0; f < total; ++f) {
        StepTo(movie, f);
        Declares::libMorphRenderFrame(movie.PosSeqPercent(), movie.PosEffectPercent(), movie.PosMoviePercent());
        if (readEach) Declares::libMorphReadBackFrame(readBack);
    }
    QOpenGLContext::currentContext()->functions()->glFinish();
    const double ms = MillisecondsSince(start) / total;
    Declares::libMorphRenderEnd();
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    QDir dir(data.path());
    Local::PROF = std::make_unique<clsProfile>(
        ProfilePlaces{core::FolderItem(dir.filePath("app")), core::FolderItem(dir.filePath("data")),
                      core::FolderItem(dir.filePath("docs"))});
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));

    PreviewSurfaceWidget surface;
    bool ready = false;
    surface.SetContextReadyHandler([&] {
        int32_t maxWidth = 0, maxHeight = 0;
        ready = Declares::libGraphInit() && Declares::libMorphInit(&surface, maxWidth, maxHeight, false, false) == 1;
    });
    surface.SetRenderHandler([] {
        if (Local::MORPH) Local::MORPH->PreviewKernel();
    });
    surface.resize(kWidth, kHeight);
    surface.show();
    QElapsedTimer wait;
    wait.start();
    while (!(surface.isValid() && surface.windowHandle() && surface.windowHandle()->isExposed()) && wait.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!ready) {
        std::fprintf(stderr, "preview_bench: no OpenGL preview surface (run under xvfb-run)\n");
        return 1;
    }
    auto host = std::make_shared<SurfaceHost>(surface);
    Model::SetHost(host);
    surface.MakeCurrent();
    Local::MORPH = std::make_shared<clsMovie>();
    Local::MORPH->Clear();
    if (!MakeMovie(dir)) {
        std::fprintf(stderr, "preview_bench: the key frames could not be made\n");
        return 1;
    }

    PlaybackMsPerFrame(*host, surface);  // first use of the textures and shaders
    BareMsPerFrame(surface);
    QWindow window;
    window.setSurfaceType(QSurface::OpenGLSurface);
    window.setFormat(surface.context()->format());
    window.resize(kWidth, kHeight);
    window.show();
    wait.restart();
    while (!window.isExposed() && wait.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    std::vector<double> playback, bare, read, direct;
    for (int r = 0; r < kRounds; ++r) {
        playback.push_back(PlaybackMsPerFrame(*host, surface));
        bare.push_back(BareMsPerFrame(surface));
        read.push_back(BareMsPerFrame(surface, true));
        if (window.isExposed()) direct.push_back(DirectMsPerFrame(surface, window));
    }
    const double p = Median(playback), b = Median(bare);
    std::printf("preview during playback, %dx%d, %d frames, %d dots: %.1f frames/s (%.2f ms a frame)\n", kWidth,
                kHeight, Local::MORPH->Frames(), kDots, 1000.0 / p, p);
    std::printf("engine's bare off-screen render of the same frames: %.1f frames/s (%.2f ms a frame)\n", 1000.0 / b, b);
    std::printf("ratio (preview / bare render, frames per second): %.2f\n", b / p);
    const double rb = Median(read);
    std::printf("  the same bare render with each frame read back into memory: %.1f frames/s (%.2f ms a frame), %.2f of"
                " the bare render\n",
                1000.0 / rb, rb, b / rb);
    if (!direct.empty()) {
        const double d = Median(direct);
        std::printf("  the same frames drawn straight into a native window and swapped: %.1f frames/s (%.2f ms a"
                    " frame), %.2f of the bare render\n",
                    1000.0 / d, d, b / d);
    }

    surface.MakeCurrent();
    Local::EF = {};
    Local::NOWSEQ.reset();
    Local::MORPH.reset();
    Model::SetHost(nullptr);
    Declares::libGraphQuit();
    Local::PROF.reset();
    return 0;
}
