// Locating a face as the face locator does when it shows a source it has not seen (detection, the
// largest of the faces found taken, its fit, the face picture and the points drawn), on a 12-megapixel
// photo (4000 x 3000: a portrait of tests/data/faces enlarged onto a wall) and on a crowd of 42 copies
// of the portrait (one fit, however many faces), beside the same portrait at its own 225 x 275, in the
// same run, and the ratios. Each case runs on a fresh face cache, five times; the median is quoted.
// The cold case opens the locator, as its menu item does, on a key frame just loaded (its frame not
// yet built) of a 12-megapixel photo whose face is about 70 pixels, to the points drawn, beside the
// time Qt's reader takes to decode the same JPEG.
// Runs off screen: `build/bench/face_locate_bench`. Goals: at most 0.3 s for the 12-megapixel photo on
// the development machine; the crowd within the time of its detection and one fit, not one fit a face.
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

// Forty-two copies of the portrait at 60 % in seven columns and six rows, each row a little larger
// than the one above, on a grey wall.
QImage Crowd(const QImage& portrait) {
    QImage image(980, 1032, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    QPainter g(&image);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 42; ++i) {
        const double scale = 0.58 + 0.01 * (i / 7);
        g.drawImage(QRectF(140 * (i % 7), 172 * (i / 7), portrait.width() * scale, portrait.height() * scale), portrait);
    }
    return image;
}

// The milliseconds of each locating of source 1 of a movie of `file`, on a fresh cache each time.
std::vector<double> Locate(const QString& file, int32_t& faceWidth, int32_t* faces = nullptr) {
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
        if (faces) *faces = e.FaceTotal;
    }
    w.reject();
    return runs;
}

// The milliseconds of each opening of the face locator on source 1 of a movie of `file` as the menu
// item meets a key frame just loaded: the picture read from its file but not yet built into a frame,
// from the window's making to the points drawn, on a fresh cache each time.
std::vector<double> LocateCold(const QString& file, int32_t& faceWidth, bool& guessed) {
    clsMovie& movie = *Local::MORPH;
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        Face::ClearFaceData();
        for (int slot = 0; slot < 2; ++slot) {
            auto frame = std::make_shared<clsFrame>();
            frame->Index(slot);
            if (!frame->LoadSource(core::FolderItem(file), false, false, true)) return {};
            movie.Seq[0]->SF[size_t(slot)] = frame;
        }
        movie.CalcFrames();
        movie.SeqSwitchForce();
        movie.SeqSwitch(0);
        const auto start = benchtiming::Clock::now();
        frmFaceLocator w;
        w.show();
        QApplication::processEvents();
        runs.push_back(benchtiming::MillisecondsSince(start));
        if (w.Strip.SourceTotal != 1 || !w.FaceShown) return {};
        const Face::FACEBASE& e = w.Shown();
        faceWidth = e.FaceZone.w;
        guessed = e.Guessed;
        w.reject();
    }
    return runs;
}

// The milliseconds of each decoding of `file` by Qt's JPEG reader: the floor of any cold locating.
std::vector<double> Decode(const QString& file) {
    std::vector<double> runs;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = benchtiming::Clock::now();
        const QImage image(file);
        runs.push_back(benchtiming::MillisecondsSince(start));
        if (image.isNull()) return {};
    }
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
    const QString crowdFile = QString::fromStdString(folder.Path() + "/crowd.png");
    Crowd(portrait).save(crowdFile, "PNG");
    int32_t smallFace = 0, largeFace = 0, crowdFace = 0, crowdFaces = 0;
    const std::vector<double> small = Locate(portraitFile, smallFace);
    Face::ClearFaceData();
    const std::vector<double> large = Locate(largeFile, largeFace);
    Face::ClearFaceData();
    const std::vector<double> crowd = Locate(crowdFile, crowdFace, &crowdFaces);
    Face::ClearFaceData();
    // The cold case: the portrait shrunk so that its face is about 70 pixels, off the middle of a
    // 12-megapixel photo, as the face tools' smallest face.
    const QString coldFile = QString::fromStdString(folder.Path() + "/cold.jpg");
    {
        QImage image(4000, 3000, QImage::Format_RGB32);
        image.fill(qRgb(128, 124, 118));
        QPainter g(&image);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        g.drawImage(QRectF(2870, 640, portrait.width() * 0.47, portrait.height() * 0.47), portrait);
        g.end();
        image.save(coldFile, "JPEG", 92);
    }
    int32_t coldFace = 0;
    bool coldGuessed = true;
    const std::vector<double> cold = LocateCold(coldFile, coldFace, coldGuessed);
    const std::vector<double> decode = Decode(coldFile);
    if (small.empty() || large.empty() || crowd.empty() || cold.empty() || decode.empty()) {
        std::fprintf(stderr, "face_locate_bench: the locator did not open on the source\n");
        return 1;
    }
    const double smallMs = benchtiming::Median(small), largeMs = benchtiming::Median(large),
                 crowdMs = benchtiming::Median(crowd);
    std::printf("face_locate_bench: the face locator locating a face it has not seen (median of %d)\n", kRuns);
    std::printf("  225x275 portrait:         %8.1f ms  (face box %d px)\n", smallMs, smallFace);
    std::printf("  4000x3000 enlarged copy:  %8.1f ms  (face box %d px)\n", largeMs, largeFace);
    std::printf("  980x1032 crowd:           %8.1f ms  (%d faces, the largest %d px)\n", crowdMs, crowdFaces, crowdFace);
    const double coldMs = benchtiming::Median(cold), decodeMs = benchtiming::Median(decode);
    std::printf("  4000x3000 cold, 70 px face: %6.1f ms  (face box %d px, %s), from the window's making\n", coldMs,
                coldFace, coldGuessed ? "a guess" : "found");
    std::printf("  4000x3000 JPEG decoded:   %8.1f ms  (Qt's reader, the floor)\n", decodeMs);
    std::printf("  ratio 12 MP / 225x275: %.2f; goal: 12 MP at most 300 ms\n", largeMs / smallMs);
    std::printf("  ratio 12 MP cold / JPEG decode: %.2f; goal: cold at most 300 ms\n", coldMs / decodeMs);
    std::printf("  ratio crowd / 225x275: %.2f\n", crowdMs / smallMs);
    for (auto& s : Local::MORPH->Seq) s->SF = {};
    Local::EF = {};
    Face::ClearFaceData();
    Face::QuitFaceEngine();
    Model::SetHost(nullptr);
    return 0;
}
