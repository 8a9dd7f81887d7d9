// Locating a face as the face locator does when it shows a source it has not seen (detection, the
// choice among the faces found, the fit, the face picture and the points drawn), on a 12-megapixel
// photo (4000 x 3000: a portrait of tests/data/faces enlarged onto a wall) beside the same portrait at
// its own 225 x 275, in the same run, and the ratio. Each case runs on a fresh face cache, five times;
// the median is quoted. Runs off screen: `build/bench/face_locate_bench`. Goal: at most 0.3 s for the
// 12-megapixel photo on the development machine.
#include "BenchTiming.h"
#include "bench/BenchSession.h"
#include "editor/face/Face.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/WindowlessModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 5;

// The portrait enlarged to the photo's height, in the middle of a 4000 x 3000 wall.
QImage Large(const QImage& portrait) {
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(qRgb(128, 124, 118));
    QPainter g(&image);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    const int w = portrait.width() * 3000 / portrait.height();
    g.drawImage(QRect((4000 - w) / 2, 0, w, 3000), portrait);
    return image;
}

// The milliseconds of each locating of source 1 of a movie of `file`, on a fresh cache each time.
std::vector<double> Locate(const QString& file, int32_t& faceWidth) {
    clsMovie& movie = *Local::MORPH;
    for (int slot = 0; slot < 2; ++slot) {
        auto frame = std::make_shared<clsFrame>();
        frame->Index(slot);
        if (!frame->LoadSource(core::FolderItem(file), false, false, true)) return {};
        frame->CreateFrame();
        movie.Seq[0]->SF[size_t(slot)] = frame;
    }
    movie.CalcFrames();
    movie.SeqSwitchForce();
    movie.SeqSwitch(0);
    std::vector<double> runs;
    frmFaceLocator w;
    w.show();
    QApplication::processEvents();
    if (w.Strip.SourceTotal != 1) return {};
    for (int run = 0; run < kRuns; ++run) {
        Face::FACEBASE& e = Face::Entry(w.FDNo);
        e.Detected = e.Located = false;
        const auto start = benchtiming::Clock::now();
        w.JumpToSource();
        runs.push_back(benchtiming::MillisecondsSince(start));
        faceWidth = e.FaceZone.w;
    }
    w.reject();
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    testsupport::TempDir folder;
    benchsession::UseScratchSettings(folder);
    QApplication app(argc, argv);
    headless::Session session;
    if (!benchsession::Start(session, "face_locate_bench")) return 1;
    Model::SetHost(std::make_shared<WindowlessModelHost>());
    const QString portraitFile = QStringLiteral(BV_TEST_FACES_DIR "/portraits/A000014.jpg");
    const QImage portrait(portraitFile);
    if (portrait.isNull()) {
        std::fprintf(stderr, "face_locate_bench: cannot read %s\n", qPrintable(portraitFile));
        return 1;
    }
    const QString largeFile = QString::fromStdString(folder.Path() + "/large.jpg");
    Large(portrait).save(largeFile, "JPEG", 92);
    int32_t smallFace = 0, largeFace = 0;
    const std::vector<double> small = Locate(portraitFile, smallFace);
    Face::ClearFaceData();
    const std::vector<double> large = Locate(largeFile, largeFace);
    if (small.empty() || large.empty()) {
        std::fprintf(stderr, "face_locate_bench: the locator did not open on the source\n");
        return 1;
    }
    const double smallMs = benchtiming::Median(small), largeMs = benchtiming::Median(large);
    std::printf("face_locate_bench: the face locator locating a face it has not seen (median of %d)\n", kRuns);
    std::printf("  225x275 portrait:         %8.1f ms  (face box %d px)\n", smallMs, smallFace);
    std::printf("  4000x3000 enlarged copy:  %8.1f ms  (face box %d px)\n", largeMs, largeFace);
    std::printf("  ratio 12 MP / 225x275: %.2f; goal: 12 MP at most 300 ms\n", largeMs / smallMs);
    for (auto& s : Local::MORPH->Seq) s->SF = {};
    Local::EF = {};
    Face::ClearFaceData();
    Face::QuitFaceEngine();
    Model::SetHost(nullptr);
    return 0;
}
