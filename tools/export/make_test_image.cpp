// make_test_image: the diagnosis pages' reference picture. Opens the sample project without a
// window, moves to the middle frame of its current sequence (where the diagnosis's export test
// stands), exports that frame as the editor's still export does, and writes it scaled to the
// diagnosis canvases' drawable size as a JPEG, so "correct" is what a working engine draws.
//
//   make_test_image PROJECT OUT.jpg        exit 0 when OUT is written
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "tools/export/HeadlessExport.h"
#include "tools/startup/ToolStartup.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The drawable area of the diagnosis pages' bordered 152 x 125 canvases.
constexpr int kWidth = 150, kHeight = 123;

int Failed(const QString& why) {
    std::fprintf(stderr, "make_test_image: %s\n", why.toUtf8().constData());
    return 1;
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
    const QImage scaled = picture.convertToFormat(QImage::Format_RGB32)
                              .scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!scaled.save(args[2], "JPEG", 92)) return Failed(QStringLiteral("cannot write ") + args[2]);
    return 0;
}
