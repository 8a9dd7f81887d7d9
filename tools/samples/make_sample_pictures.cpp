// make_sample_pictures: draws the pictures of the sample projects into a folder as JPEG files,
// and the cut-out figures of the layered samples as PNG files.
//
//   make_sample_pictures FOLDER
//
// The same build draws the same bytes; nothing but the pictures is written.
#include "tools/samples/sample_art.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    // Drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_sample_pictures FOLDER\n");
        return 2;
    }
    const QDir folder(args[1]);
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const samples::SamplePicture& picture : samples::Pictures()) {
        const QString file = folder.filePath(picture.file);
        // Cut-out figures keep their transparency in PNG; everything else is a JPEG.
        const bool png = picture.file.endsWith(QLatin1String(".png"));
        if (!samples::Draw(picture).save(file, png ? "PNG" : "JPG", png ? -1 : 90)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
