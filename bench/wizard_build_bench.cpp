// The new-project wizard's list build: a sequence morph of 100 generated 12-megapixel JPEGs (4000 x
// 3000) built into the editor's project (99 sequences, every inner picture loaded into two key
// frames), beside loading the same 198 pictures into key frames through the engine alone in the same
// run, and the ratio: what the build adds over the picture loads it cannot avoid. Also the peak memory
// of each (the resident size's high-water mark, started afresh before each) and the time spent in the
// kernel. Runs off screen on the EGL host:
// `QT_QPA_PLATFORM=offscreen build/bench/wizard_build_bench [count]`.
#include "BenchMemory.h"
#include "BenchTiming.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "editor/dialogs/WizardBuild.h"
#include "editor/edit/EditNeighbours.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/ModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/UIMainCanvas.h"
#include "editor/ui/UINeighbours.h"
#include "editor/ui/skin/SkinNeighbours.h"
#include "editor/ui/skin/clsSkin.h"
#include "tests/editor/edit/StandInEditModelHost.h"
#include "tests/editor/edit/StandInEditHost.h"
#include "tests/editor/edit/StandInProjectHost.h"
#include "platform/gl/OffscreenGLHost.h"

#include <EGL/egl.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 4000, kHeight = 3000;
using benchtiming::Clock;
using benchtiming::MillisecondsSince;

// The main window's layout pass, without a window.
class LayoutHost : public edittest::StandInEditHost {
public:
    void InitView() override { Local::SKIN->InitView(); }
};

// Photograph-like pictures, each a little different: gradients with hard-edged blocks.
std::vector<core::FolderItem> Pictures(const QDir& dir, int count) {
    std::vector<core::FolderItem> files;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int n = 0; n < count; ++n) {
        for (int y = 0; y < kHeight; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x)
                row[x] = qRgb((x * 255) / kWidth, (y * 255) / kHeight, (((x + 37 * n) / 400 + y / 400) % 2) ? 200 : 40);
        }
        const QString path = dir.filePath(QStringLiteral("photo%1.jpg").arg(n, 3, 10, QLatin1Char('0')));
        image.save(path, "JPEG", 90);
        files.emplace_back(path);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100;
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    QDir dir(data.path());
    gl::OffscreenGLHost gl;
    if (!gl.IsReady() || !gl.MakeCurrent()) {
        std::fprintf(stderr, "wizard_build_bench: no off-screen OpenGL: %s\n", gl.Error().c_str());
        return 1;
    }
    Declares::OffscreenPreviewSurface surface(gl);
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    int32_t maxWidth = 0, maxHeight = 0;
    if (!Declares::libGraphInit() || Declares::libMorphInit(&surface, maxWidth, maxHeight, false, false) != 1) {
        std::fprintf(stderr, "wizard_build_bench: the engine did not start\n");
        return 1;
    }
    Local::PROF = std::make_unique<clsProfile>(ProfilePlaces{core::FolderItem(dir.filePath("app")),
                                                             core::FolderItem(dir.filePath("data")),
                                                             core::FolderItem(dir.filePath("docs"))});
    Local::PROF->WarningSize({100000, 100000});  // no offer to shrink the photographs
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Local::LAN = std::make_shared<clsLanguage>();
    Local::LAN->CheckLanguage();
    // The editor's main canvas with the skin laid out on it, as the editor has it.
    UIMainCanvas canvas;
    canvas.resize(1024, 768);
    UI::Neighbours.PB = &canvas;
    Skin::FillUINeighbours();
    Skin::Neighbours.WindowSize = [] { return QSize(1024, 768); };
    Skin::Neighbours.ResizeWindow = [](int32_t, int32_t) {};
    Skin::Neighbours.MinimumSize = [](int32_t, int32_t) {};
    Skin::Neighbours.Playing = [] { return false; };
    Skin::Neighbours.StoryboardVisible = [] { return false; };
    Skin::Neighbours.SeqWindowShow = [] {};
    Local::SKIN = std::make_shared<clsSkin>();
    Local::SKIN->InitSkin();
    Edit::SetHost(std::make_shared<LayoutHost>());
    Edit::SetProjectHost(std::make_shared<edittest::StandInProjectHost>());
    Model::SetHost(std::make_shared<edittest::StandInEditModelHost>());
    Local::MORPH = std::make_shared<clsMovie>();
    Local::MORPH->Clear();
    Local::EDIT = std::make_shared<clsEdit>();
    Edit::FillUINeighbours();
    Edit::FillSkinNeighbours();
    Edit::Host().InitView();

    std::printf("writing %d pictures of %dx%d...\n", count, kWidth, kHeight);
    std::fflush(stdout);
    const std::vector<core::FolderItem> files = Pictures(dir, count);

    // The reference: every load the build makes (file i into a source and, but the first and the
    // last, a target key frame too), straight into key frames, each let go after it was made.
    const bool peaksApart = benchmemory::ResetPeak();
    double systemStart = benchmemory::SystemSeconds();
    auto start = Clock::now();
    int loads = 0;
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < 2; ++k) {
            if ((k == 0 && i == count - 1) || (k == 1 && i == 0)) continue;
            auto frame = std::make_shared<clsFrame>();
            frame->Index(k);
            frame->ViewMode(11);
            if (!frame->LoadSource(files[size_t(i)], false, true, true)) {
                std::fprintf(stderr, "wizard_build_bench: %s could not be loaded\n", qPrintable(files[size_t(i)].NativePath()));
                return 1;
            }
            frame->CreateFrame();
            frame->ClearClass();
            ++loads;
        }
    const double engineMs = MillisecondsSince(start);
    const double engineSystem = benchmemory::SystemSeconds() - systemStart;
    const double enginePeak = benchmemory::PeakMiB();

    benchmemory::ResetPeak();
    systemStart = benchmemory::SystemSeconds();
    start = Clock::now();
    const Wizard::BuildResult result = Wizard::BuildListProject(2, files);
    const double buildMs = MillisecondsSince(start);
    const double buildSystem = benchmemory::SystemSeconds() - systemStart;
    const double buildPeak = benchmemory::PeakMiB();
    if (result != Wizard::BuildResult::Built) {
        std::fprintf(stderr, "wizard_build_bench: the build failed\n");
        return 1;
    }
    std::printf("engine alone: %d pictures loaded into key frames in %.0f ms (%.1f ms a picture)\n", loads, engineMs,
                engineMs / loads);
    std::printf("wizard build: %d sequences from %d pictures in %.0f ms (%.1f ms a picture)\n", Local::MORPH->SeqTotal,
                count, buildMs, buildMs / loads);
    std::printf("ratio (wizard build / engine loads): %.2f\n", buildMs / engineMs);
    std::printf("peak memory%s: engine loads %.0f MiB, wizard build %.0f MiB (%.2f GiB)\n",
                peaksApart ? "" : " (of the whole run: the kernel kept no separate peaks)", enginePeak, buildPeak,
                buildPeak / 1024.0);
    std::printf("kernel time: engine loads %.1f s, wizard build %.1f s\n", engineSystem, buildSystem);

    Local::EF = {};
    Local::NOWSEQ.reset();
    Local::EDIT.reset();
    Local::MORPH.reset();
    Model::SetHost(nullptr);
    Edit::SetHost(nullptr);
    Edit::SetProjectHost(nullptr);
    Local::SKIN.reset();
    UI::Neighbours = UI::UINeighbours();
    Skin::Neighbours = Skin::SkinNeighbours();
    Local::LAN.reset();
    Local::PROF.reset();
    gl.MakeCurrent();
    Declares::libMorphEnd();
    Declares::libGraphQuit();
    return 0;
}
