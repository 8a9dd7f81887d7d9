// A user dragging the Gaussian blur's slider in the filter dialog: 32 replayed slider steps (blur 1
// to 32) of a chain of three filters (brightness, Gaussian blur, saturation) on a 1920x1080 key
// frame, each pushing the chain to the key frame and drawing the dialog's preview, beside the engine
// taking and drawing the same 32 chains alone (set the key frame's chain, draw its filter preview at
// the dialog's preview size) in the same run. The dialog should add little to the engine's work.
#include "BenchTiming.h"
#include "bench/BenchSession.h"
#include "editor/bindings/DeclaresKeyFrame.h"
#include "editor/bindings/EnginePicture.h"
#include "editor/dialogs/frmFilter.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QSlider>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kSteps = 32, kRuns = 3;

QImage Photo() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const double u = double(x) / kWidth, v = double(y) / kHeight;
            row[x] = qRgb(int(128 + 110 * std::sin(6.0 * u + 2.0 * v)), int(128 + 100 * std::sin(4.0 * v - 3.0 * u * v)),
                           int(128 + 90 * std::cos(5.0 * (u + v))));
        }
    }
    return image;
}

Local::FILTER_PARAM Chain(int blur) {
    Local::FILTER_PARAM chain;
    chain.Total = 3;
    chain.Blocks[0] = {1, 1, 20};
    chain.Blocks[1] = {12, 1, int16_t(blur)};
    chain.Blocks[2] = {7, 1, 30};
    return chain;
}

}  // namespace

int main(int argc, char** argv) {
    testsupport::TempDir folder;
    benchsession::UseScratchSettings(folder);
    QApplication app(argc, argv);
    headless::Session session;
    if (!benchsession::Start(session, "filter_drag_bench")) return 1;
    const QString file = QString::fromStdString(folder.Path() + "/photo.png");
    Photo().save(file);
    auto frame = std::make_shared<clsFrame>();
    frame->Index(0);
    if (!frame->LoadSource(core::FolderItem(file), false, false, true)) {
        std::fprintf(stderr, "filter_drag_bench: the key frame cannot be loaded\n");
        return 1;
    }
    frame->CreateFrame();
    Local::EF[0] = frame;
    Local::EDIT = std::make_shared<clsEdit>();
    Local::EDIT->EditIndex(0);
    Local::EditFilterFor = 0;
    Local::EditFilter = Chain(0);
    frame->FilterSet();

    std::vector<double> dialogRuns, engineRuns;
    int showWidth = 0, showHeight = 0;
    for (int run = 0; run < kRuns; ++run) {
        frmFilter dialog;
        dialog.show();
        QApplication::processEvents();
        dialog.lstFilter->setCurrentRow(1);  // the blur
        dialog.scrFilter->setValue(1);
        showWidth = dialog.ShowWidth;
        showHeight = dialog.ShowHeight;
        auto start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step) dialog.scrFilter->setValue(step + 1);
        dialogRuns.push_back(benchtiming::MillisecondsSince(start));
        if (Local::EditFilter.Blocks[1].Param != kSteps) {
            std::fprintf(stderr, "filter_drag_bench: the drag ended at %d\n", Local::EditFilter.Blocks[1].Param);
            return 1;
        }

        // The engine alone, on the preview the dialog started.
        Declares::EnginePicture picture(showWidth, showHeight);
        start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step) {
            Declares::libKeyFrameSetFilter(0, Chain(step));
            Declares::libKeyFrameShowFilter(0, picture, 0, 0, showWidth, showHeight);
        }
        engineRuns.push_back(benchtiming::MillisecondsSince(start));
        dialog.cmdCancel_Action();
    }
    const double dialogMs = benchtiming::Median(dialogRuns), engineMs = benchtiming::Median(engineRuns);
    std::printf("filter_drag_bench: %d slider steps, chain of 3 on a %dx%d key frame, preview %dx%d\n", kSteps, kWidth,
                kHeight, showWidth, showHeight);
    std::printf("  dialog (push, draw, controls): %8.1f ms  %6.2f ms a step\n", dialogMs, dialogMs / kSteps);
    std::printf("  engine alone (set, draw):      %8.1f ms  %6.2f ms a step\n", engineMs, engineMs / kSteps);
    std::printf("  ratio dialog / engine: %.2f\n", dialogMs / engineMs);
    Local::EDIT.reset();
    Local::EF = {};
    return 0;
}
