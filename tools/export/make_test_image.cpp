// make_test_image: the diagnosis pages' reference picture. Opens the sample project without a
// window, moves to the middle frame of its current sequence (where the diagnosis's export test
// stands), exports that frame as the editor's still export does, and scales it as the export check
// shows its exported frame, so "correct" is the picture a working engine gives on that page. It is
// written as a JPEG whose colours come back within 1 per channel, and read back to be sure of it.
//
//   make_test_image PROJECT OUT.jpg        exit 0 when OUT is written
#include "editor/dialogs/config/ConfigRules.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "tools/cairo_jpeg.h"
#include "tools/export/HeadlessExport.h"
#include "tools/startup/ToolStartup.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

int Failed(const QString& why) {
    std::fprintf(stderr, "make_test_image: %s\n", why.toUtf8().constData());
    return 1;
}

// The largest difference of a colour channel between two opaque pictures of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

}  // namespace

int main(int argc, char** argv) {
    tools::ToolStartup startup(argc, argv, tools::ToolStartup::Qt::Gui);
    const QStringList args = startup.Arguments();
    if (args.size() != 3) return Failed(QStringLiteral("usage: make_test_image PROJECT OUT.jpg"));
    headless::Session session;
    QString error;
    if (!session.Start(error)) return Failed(error);
    if (!session.Open(core::FolderItem(QFileInfo(args[1]).absoluteFilePath()), error)) return Failed(error);
    auto ui = std::make_shared<headless::ConsoleExportUi>();
    ui->quiet = true;
    Local::EXPORT->SetUi(ui);
    // The play position as the editor's timeline sets it up, then the middle of the sequence.
    clsMovie& movie = *Local::MORPH;
    const int32_t range = movie.AutoAll ? movie.Frames() : (Local::NOWSEQ ? Local::NOWSEQ->FullFrames() : 0);
    movie.PosMax(std::max(range - 1, 100));
    movie.pos(movie.SeqCenter());
    QTemporaryDir work;
    if (!work.isValid()) return Failed(QStringLiteral("no temporary folder"));
    const QString frame = work.filePath(QStringLiteral("frame.png"));
    session.MakeCurrent();
    if (!Local::EXPORT->ExportFrame(core::FolderItem(frame))) return Failed(QStringLiteral("the frame was not exported"));
    const QImage picture(frame);
    if (picture.isNull()) return Failed(QStringLiteral("the exported frame cannot be read"));
    QImage shown = Config::ExportCheckPicture(picture);
    // Format_RGB32 is Cairo's RGB24 in memory.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(shown.bits(), CAIRO_FORMAT_RGB24, shown.width(),
                                                                   shown.height(), int(shown.bytesPerLine()));
    const bool written = WriteExactJpeg(surface, args[2].toStdString());
    cairo_surface_destroy(surface);
    if (!written) return Failed(QStringLiteral("cannot write ") + args[2]);
    const QImage back = QImage(args[2], "JPEG").convertToFormat(QImage::Format_RGB32);
    if (back.size() != shown.size()) return Failed(QStringLiteral("cannot read back ") + args[2]);
    if (const int apart = LargestDifference(shown, back); apart > 1)
        return Failed(args[2] + QStringLiteral(" reads back with a channel ") + QString::number(apart) +
                      QStringLiteral(" away from the frame"));
    return 0;
}
