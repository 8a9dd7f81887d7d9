// A user dragging the face extractor's template over a 12-megapixel source (4000 x 3000): 100 drag
// steps replayed on the template (each moves the box, writes the template back, computes the crop
// and has the engine draw the cropped source into the 256 x 256 result view), beside 100 plain Cairo
// draws of the same crops from the same decoded picture into the same 256 x 256 area at the same
// filter, in the same run, and the ratio. Runs off screen: `build/bench/face_extract_bench`.
#include "BenchTiming.h"
#include "bench/BenchSession.h"
#include "editor/face/Face.h"
#include "editor/face/FaceExtract.h"
#include "editor/face/FacePickBox.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/WindowlessModelHost.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "tests/support/TempDir.h"
#include "tools/export/HeadlessExport.h"

#include <cairo.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// kSteps is even so that the drag goes out for half the steps and ends exactly where it began.
constexpr int kWidth = 4000, kHeight = 3000, kSteps = 100, kRuns = 3;

// A face on a wall: skin oval, eyes, brows, nose and mouth, with a gradient behind.
QImage Photo() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Integer arithmetic keeps the channels in range: red climbs from 120 to 179 across the
        // width, green from 110 to 159 down the height.
        for (int x = 0; x < kWidth; ++x) row[x] = qRgb(120 + x * 60 / kWidth, 110 + y * 50 / kHeight, 100);
    }
    QPainter g(&image);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    const QPointF c(2100, 1400);
    const double r = 700;
    g.setBrush(QColor(205, 184, 164));
    g.drawEllipse(c, 0.78 * r, r);
    // s mirrors one brow and one eye about the centre line; the eyes land at x = 2100 - 238 and
    // 2100 + 238.
    for (int s : {-1, 1}) {
        g.setBrush(QColor(80, 72, 64));
        g.drawEllipse(c + QPointF(s * 0.36 * r, -0.36 * r), 0.24 * r, 0.06 * r);
        g.setBrush(QColor(40, 36, 32));
        g.drawEllipse(c + QPointF(s * 0.34 * r, -0.18 * r), 0.17 * r, 0.085 * r);
    }
    g.setBrush(QColor(185, 166, 148));
    g.drawEllipse(c + QPointF(0, 0.05 * r), 0.07 * r, 0.2 * r);
    g.setBrush(QColor(70, 63, 56));
    g.drawEllipse(c + QPointF(0, 0.5 * r), 0.3 * r, 0.07 * r);
    return image;
}

// Takes canvas coordinates and shifts them by 2 pixels into the widget, so (10,20) is sent as
// (12,22). A move carries no button of its own, only those in held. sendEvent returns after the
// handler has finished, so a clock around Send covers the work done in it.
void Send(QWidget* w, QEvent::Type type, QPoint canvas, Qt::MouseButtons held) {
    const QPointF local(canvas.x() + 2, canvas.y() + 2);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, w->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

}  // namespace

int main(int argc, char** argv) {
    // Declared first so that the folder outlives the application and the session, which are
    // destroyed before it.
    testsupport::TempDir folder;
    benchsession::UseScratchSettings(folder);
    QApplication app(argc, argv);
    headless::Session session;
    if (!benchsession::Start(session, "face_extract_bench")) return 1;
    Model::SetHost(std::make_shared<WindowlessModelHost>());
    clsMovie& movie = *Local::MORPH;
    movie.Width(640);
    movie.Height(480);
    const QString file = QString::fromStdString(folder.Path() + "/face.jpg");
    const QImage photo = Photo();
    photo.save(file, "JPEG", 92);
    // Both key frames load the same file, and the window is later required to report a single
    // source.
    for (int slot = 0; slot < 2; ++slot) {
        auto frame = std::make_shared<clsFrame>();
        frame->Index(slot);
        if (!frame->LoadSource(core::FolderItem(file), false, false, true)) {
            std::fprintf(stderr, "face_extract_bench: the key frame cannot be loaded\n");
            return 1;
        }
        frame->CreateFrame();
        movie.Seq[0]->SF[size_t(slot)] = frame;
    }
    movie.CalcFrames();
    movie.SeqSwitchForce();
    movie.SeqSwitch(0);

    // The decoded picture the reference draws from, opaque as the engine holds a JPEG.
    QImage decoded = QImage(file).convertToFormat(QImage::Format_RGB32);
    // Cairo draws straight from the QImage's memory without copying it, so decoded must outlive
    // this surface and keep its buffer. Format_RGB32 and CAIRO_FORMAT_RGB24 share the same 32-bit
    // pixel layout.
    cairo_surface_t* source = cairo_image_surface_create_for_data(decoded.bits(), CAIRO_FORMAT_RGB24, decoded.width(),
                                                                  decoded.height(), int(decoded.bytesPerLine()));
    // Premultiplied alpha is what CAIRO_FORMAT_ARGB32 expects; target writes into this image's own
    // buffer.
    QImage view(256, 256, QImage::Format_ARGB32_Premultiplied);
    cairo_surface_t* target = cairo_image_surface_create_for_data(view.bits(), CAIRO_FORMAT_ARGB32, 256, 256,
                                                                  int(view.bytesPerLine()));

    std::vector<double> dragRuns, cairoRuns;
    for (int run = 0; run < kRuns; ++run) {
        // A new window for each run, so no run starts from the box the previous one left behind.
        frmFaceExtractor w;
        w.show();
        QApplication::processEvents();
        if (w.Strip.SourceTotal != 1) {
            std::fprintf(stderr, "face_extract_bench: the window did not open on the source\n");
            return 1;
        }
        Face::FACEBASE& e = Face::Entry(w.FDNo);
        // The drawn oval spans x 1554 to 2646 and y 700 to 2100; this square reaches down to y
        // 1900, which takes in the mouth, whose lower edge is at 1799.
        if (e.FaceZone.w < 1) e.FaceZone = Face::Rect(1500, 700, 1200, 1200);  // the drawn face, should none be found
        // Handle 5 (bottom-right) dragged in and back out: the box and the crop change at every step.
        const Local::POINTAPI h = w.Box.BlockPickPoint[4];
        const QPoint from(h.x, h.y);
        // The hover and the press are sent before the clock starts, so only the moves are timed.
        Send(w.pHand, QEvent::MouseMove, from, Qt::NoButton);
        Send(w.pHand, QEvent::MouseButtonPress, from, Qt::LeftButton);
        std::vector<Local::RECTWH> crops;
        auto start = benchtiming::Clock::now();
        for (int step = 1; step <= kSteps; ++step) {
            // d climbs 1, 2, ... 50 and falls 49, ... 0. Step 50 is therefore 100 pixels up and
            // left of the start, and step 100 is back on it.
            const int d = step <= kSteps / 2 ? step : kSteps - step;
            Send(w.pHand, QEvent::MouseMove, from - QPoint(2 * d, 2 * d), Qt::LeftButton);
            // The move has already been handled here, so this is the crop of the current step. One
            // entry per step gives Cairo exactly kSteps draws, which the per-draw figure relies
            // on.
            crops.push_back(w.ExtractZone[1]);
        }
        dragRuns.push_back(benchtiming::MillisecondsSince(start));
        Send(w.pHand, QEvent::MouseButtonRelease, from, Qt::NoButton);
        w.reject();

        start = benchtiming::Clock::now();
        for (const Local::RECTWH& c : crops) {
            Face::ExtractCrop crop;
            crop.left = c.x;
            crop.top = c.y;
            crop.right = c.x + c.w;
            crop.bottom = c.y + c.h;
            const Local::RECTWH place = Face::ExtractPreviewPlace(crop, 256, 256, 0, 0);
            // The part of the crop that lies on the picture, copied out and scaled into place.
            const int x0 = std::max(c.x, 0), y0 = std::max(c.y, 0);
            // A crop may hang over the picture's edge. With c.x = -100 and c.w = 1200, x0 is 0 and
            // x1 is 1100, so 1100 columns are copied. A crop wholly outside gives x1 <= x0 and
            // leaves the view white.
            const int x1 = std::min(c.x + c.w, decoded.width()), y1 = std::min(c.y + c.h, decoded.height());
            cairo_t* cr = cairo_create(target);
            // Clears the previous crop's drawing, since all draws share one target.
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            if (x1 > x0 && y1 > y0) {
                cairo_surface_t* cut = cairo_image_surface_create(CAIRO_FORMAT_RGB24, x1 - x0, y1 - y0);
                cairo_t* copy = cairo_create(cut);
                cairo_set_operator(copy, CAIRO_OPERATOR_SOURCE);
                // The negative offset brings picture pixel (x0, y0) to the corner of cut.
                cairo_set_source_surface(copy, source, -x0, -y0);
                cairo_paint(copy);
                cairo_destroy(copy);
                const double sx = double(place.w) / c.w, sy = double(place.h) / c.h;
                // The shift is in view pixels and so must precede the scale. In the example above,
                // with a place 256 wide, sx is about 0.213 and the copied part starts 21.3 pixels
                // in from place.x.
                cairo_translate(cr, place.x + (x0 - c.x) * sx, place.y + (y0 - c.y) * sy);
                cairo_scale(cr, sx, sy);
                // Given in the pixels of cut, as the scale is already set. Without this clip the
                // padded pattern would smear its edge pixels over the rest of the view.
                cairo_rectangle(cr, 0, 0, x1 - x0, y1 - y0);
                cairo_clip(cr);
                cairo_pattern_t* pattern = cairo_pattern_create_for_surface(cut);
                cairo_pattern_set_filter(pattern, CAIRO_FILTER_BEST);
                // Lets the filter repeat the edge pixels of cut where it reads past them, instead
                // of blending the border with transparency.
                cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
                cairo_set_source(cr, pattern);
                cairo_paint(cr);
                // cr still holds its own reference to the pattern, and the pattern one to cut, so
                // both can be let go here.
                cairo_pattern_destroy(pattern);
                cairo_surface_destroy(cut);
            }
            cairo_destroy(cr);
        }
        // Completes any pending drawing before the clock is read, so it counts towards this run.
        cairo_surface_flush(target);
        cairoRuns.push_back(benchtiming::MillisecondsSince(start));
    }
    // The surfaces go before view and decoded, whose memory they use.
    cairo_surface_destroy(target);
    cairo_surface_destroy(source);
    const double dragMs = benchtiming::Median(dragRuns), cairoMs = benchtiming::Median(cairoRuns);
    std::printf("face_extract_bench: %d template drag steps over a %dx%d source into a 256x256 view\n", kSteps, kWidth,
                kHeight);
    std::printf("  template drag (box, crop, engine draw): %8.1f ms  %6.2f ms a step\n", dragMs, dragMs / kSteps);
    std::printf("  plain Cairo draw of the same crops:     %8.1f ms  %6.2f ms a draw\n", cairoMs, cairoMs / kSteps);
    std::printf("  ratio drag / Cairo: %.2f\n", dragMs / cairoMs);
    // The movie and the face data are reached through globals and would outlive main's locals, so
    // the frames and face entries are emptied before the face engine is shut down and the host
    // removed.
    for (auto& s : movie.Seq) s->SF = {};
    Local::EF = {};
    Face::ClearFaceData();
    Face::QuitFaceEngine();
    Model::SetHost(nullptr);
    return 0;
}
