// The crop dialog's angle slider on a 24-megapixel picture (6000 x 4000): 180 slider steps replayed on
// the dialog (each turns the zone, pushes the crop to the key frame and the engine, rebuilds the
// engine's crop preview at the new angle and redraws the canvas), beside 180 redraws of the crop
// preview at a fixed angle (the engine's CropShow into the same canvas) in the same run, and the
// ratio: what a slider step costs over a plain redraw. Runs off screen on the EGL host:
// `QT_QPA_PLATFORM=offscreen build/bench/crop_rotate_bench`.
#include "BenchTiming.h"
#include "editor/bindings/DeclaresBinding.h"
#include "editor/bindings/DeclaresGraphics.h"
#include "editor/bindings/DeclaresMorph.h"
#include "editor/bindings/OffscreenPreviewSurface.h"
#include "editor/dialogs/frmCrop.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/ResourcesFolder.h"
#include "editor/foundation/clsLanguage.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/WindowlessModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "platform/gl/OffscreenGLHost.h"

#include <EGL/egl.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QSlider>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kWidth = 6000, kHeight = 4000, kSteps = 180;
using benchtiming::Clock;
using benchtiming::MillisecondsSince;

// A photograph-like field: smooth gradients with a few hard edges.
core::FolderItem Picture(const QDir& dir) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
            row[x] = qRgb((x * 255) / kWidth, (y * 255) / kHeight, ((x / 500 + y / 500) % 2) ? 200 : 40);
    }
    const QString path = dir.filePath(QStringLiteral("big.jpg"));
    image.save(path, "JPEG", 90);
    return core::FolderItem(path);
}

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    QDir dir(data.path());
    gl::OffscreenGLHost gl;
    if (!gl.IsReady() || !gl.MakeCurrent()) {
        std::fprintf(stderr, "crop_rotate_bench: no off-screen OpenGL: %s\n", gl.Error().c_str());
        return 1;
    }
    Declares::OffscreenPreviewSurface surface(gl);
    Declares::EngineLibraryFile(QStringLiteral(BV_ENGINE_LIBRARY));
    int32_t maxWidth = 0, maxHeight = 0;
    if (!Declares::libGraphInit() || Declares::libMorphInit(&surface, maxWidth, maxHeight, false, false) != 1) {
        std::fprintf(stderr, "crop_rotate_bench: the engine did not start\n");
        return 1;
    }
    Local::PROF = std::make_unique<clsProfile>(ProfilePlaces{core::FolderItem(dir.filePath("app")),
                                                             core::FolderItem(dir.filePath("data")),
                                                             core::FolderItem(dir.filePath("docs"))});
    Local::ResourcesFolder(core::FolderItem(QStringLiteral(BV_RESOURCES_DIR)));
    Local::LAN = std::make_shared<clsLanguage>();
    Local::LAN->CheckLanguage();
    Model::SetHost(std::make_shared<WindowlessModelHost>());
    Local::MORPH = std::make_shared<clsMovie>();
    Local::MORPH->Clear();
    Local::EDIT = std::make_shared<clsEdit>();
    auto frame = std::make_shared<clsFrame>();
    frame->Index(0);
    if (!frame->LoadSource(Picture(dir), false, false, true)) {
        std::fprintf(stderr, "crop_rotate_bench: the picture could not be loaded\n");
        return 1;
    }
    frame->CreateFrame();
    Local::EF = {frame, nullptr};
    Local::EDIT->EditIndex(0);

    double stepsMs = 0, redrawsMs = 0;
    {
        frmCrop dialog;
        dialog.show();
        QCoreApplication::processEvents();
        dialog.chkFlip[2]->click();  // rotation on; the free angle is chosen by the slider
        // The slider dragged from -90 to +90 degrees, one step at a time.
        dialog.scrAngle->setValue(91);
        auto start = Clock::now();
        for (int i = 1; i <= kSteps; ++i) dialog.scrAngle->setValue(91 + i);
        stepsMs = MillisecondsSince(start);
        // The same canvas redrawn at the angle reached.
        CanvasAR& pb = *dialog.PB;
        start = Clock::now();
        for (int i = 0; i < kSteps; ++i) {
            pb.Cls();
            frame->CropShow(*pb.Handle(), pb.width(), pb.height(), dialog.View.ViewScale, dialog.View.ViewPos.x1,
                            dialog.View.ViewPos.y1, false);
        }
        redrawsMs = MillisecondsSince(start);
        dialog.cmdCancel->click();
    }
    std::printf("crop dialog, %dx%d picture: %d angle-slider steps in %.0f ms (%.2f ms a step)\n", kWidth, kHeight,
                kSteps, stepsMs, stepsMs / kSteps);
    std::printf("crop preview redrawn at a fixed angle: %d redraws in %.0f ms (%.2f ms a redraw)\n", kSteps, redrawsMs,
                redrawsMs / kSteps);
    std::printf("ratio (slider step / redraw): %.1f\n", stepsMs / redrawsMs);

    Local::EF = {};
    Local::EDIT.reset();
    Local::MORPH.reset();
    Model::SetHost(nullptr);
    frame.reset();
    Local::LAN.reset();
    Local::PROF.reset();
    gl.MakeCurrent();
    Declares::libMorphEnd();
    Declares::libGraphQuit();
    return 0;
}
