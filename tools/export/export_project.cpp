// export_project: exports a project file without a window, as the export dialog would with the
// settings of this user.
//
//   export_project PROJECT FORMAT OUT [--from N --to M] [--reverse | --forward] [--quiet]
//                  [--cancel-after K] [--wait-after K]
//
// FORMAT is one of images-jpg, images-png, gif, swf, html, mp4, mov, player. OUT is the output as the
// save dialog would give it (for an image sequence the name the frames are numbered after; a name
// without the format's extension gets it). --from and --to number sequences from 1, as the dialog's
// range fields do; the backward pass follows the project's Auto Reverse, as the dialog's "Export
// Reverse Frames" starts from it; --reverse adds the backward pass, --forward leaves it out, as
// ticking or unticking that box does; --cancel-after asks
// to stop after K frames, as a SIGINT at that moment does; --wait-after holds the run after K frames,
// saying "waiting", until a SIGINT arrives or standard input ends. Progress goes to standard error, then
// the outcome: exit 0 "Successful", 1 "Error" (with the reason, each message on one line: the
// editor's message naming PROJECT when it is not there, is no project or cannot be read, with
// ": reason" after it when the system or the reader gave one; "Error: picture PATH not found" when
// a key frame's picture is missing, "Error: a key frame's picture cannot be loaded: PICTURE: reason"
// when it is there but cannot be read or decoded ("Premature end of JPEG file", "Permission
// denied"), "Error: FOLDER: No such file or directory" when OUT's folder is not there; a writer that
// fails says first, in the export dialog's words, `error: The export to "FILE" failed: reason`),
// 2 "Cancelled". A single-file output never stands under its name
// before it is complete. Nothing ever asks a question or opens a window; no display is needed.
#include "editor/export/clsExport.h"
#include "editor/foundation/CommonNames.h"
#include "editor/foundation/FileReason.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "tools/export/HeadlessExport.h"
#include "tools/startup/ToolStartup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <map>

namespace {

struct FormatChoice {
    int32_t format;
    QString extension;   // appended when OUT does not end in it
    int32_t movFormat;   // -1 leaves the setting
};

const std::map<QString, FormatChoice>& Formats() {
    static const std::map<QString, FormatChoice> formats{
        {QStringLiteral("images-jpg"), {clsExport::kImages, QStringLiteral("jpg"), -1}},
        {QStringLiteral("images-png"), {clsExport::kImages, QStringLiteral("png"), -1}},
        {QStringLiteral("gif"), {clsExport::kGIF, QStringLiteral("gif"), -1}},
        {QStringLiteral("swf"), {clsExport::kSWF, QStringLiteral("swf"), -1}},
        {QStringLiteral("html"), {clsExport::kHTML, QStringLiteral("html"), -1}},
        {QStringLiteral("mp4"), {clsExport::kMovie, QStringLiteral("mp4"), 1}},
        {QStringLiteral("mov"), {clsExport::kMovie, QStringLiteral("mov"), 0}},
        {QStringLiteral("player"), {clsExport::kPlayer, QStringLiteral("app"), -1}},
    };
    return formats;
}

int Usage(const char* why) {
    std::fprintf(stderr,
                 "%s\nusage: export_project PROJECT FORMAT OUT [--from N --to M] [--reverse | --forward] [--quiet] "
                 "[--cancel-after K] [--wait-after K]\n       FORMAT: images-jpg images-png gif swf html mp4 mov player\nError\n",
                 why);
    return 1;
}

int Failed(const QString& why) {
    std::fprintf(stderr, "Error: %s\n", why.toUtf8().constData());
    return 1;
}

bool WholeNumber(const QString& text, int32_t& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    // Captions need fonts: the GUI application, off screen.
    tools::ToolStartup startup(argc, argv, tools::ToolStartup::Qt::Gui);
    const QStringList args = startup.Arguments();
    if (args.size() < 4) return Usage("missing arguments");
    const auto choice = Formats().find(args[2]);
    if (choice == Formats().end()) return Usage("unknown format");
    int32_t from = 0, to = 0, cancelAfter = -1, waitAfter = -1;
    bool reverse = false, forward = false, quiet = false;
    for (qsizetype i = 4; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--reverse")) {
            reverse = true;
        } else if (a == QLatin1String("--forward")) {
            forward = true;
        } else if (a == QLatin1String("--quiet")) {
            quiet = true;
        } else if ((a == QLatin1String("--from") || a == QLatin1String("--to") || a == QLatin1String("--cancel-after") ||
                    a == QLatin1String("--wait-after")) &&
                   i + 1 < args.size()) {
            int32_t value = 0;
            if (!WholeNumber(args[++i], value)) return Usage("not a whole number");
            (a == QLatin1String("--from")           ? from
             : a == QLatin1String("--to")           ? to
             : a == QLatin1String("--cancel-after") ? cancelAfter
                                                    : waitAfter) = value;
        } else {
            return Usage("unknown option");
        }
    }

    if (reverse && forward) return Usage("--reverse and --forward exclude each other");

    QString out = QFileInfo(args[3]).absoluteFilePath();
    if (!Common::IsFileEXT(out, choice->second.extension) &&
        !(choice->second.extension == QLatin1String("jpg") &&
          (Common::IsFileEXT(out, QStringLiteral("jpeg")) || Common::IsFileEXT(out, QStringLiteral("jpe")))))
        out += QLatin1Char('.') + choice->second.extension;
    // The output's folder must be there already: it is named, with the system's reason.
    const QString folder = QFileInfo(out).absolutePath();
    struct stat folderStat {};
    if (::stat(QFile::encodeName(folder).constData(), &folderStat) != 0)
        return Failed(Common::FileReason(folder, Common::SystemReason(errno)));
    if (!S_ISDIR(folderStat.st_mode)) return Failed(Common::FileReason(folder, Common::SystemReason(ENOTDIR)));

    headless::CatchInterrupt();
    headless::Session session;
    QString error;
    if (!session.Start(error)) return Failed(error);
    if (!session.Open(core::FolderItem(QFileInfo(args[1]).absoluteFilePath()), error)) return Failed(error);

    clsMovie& movie = *Local::MORPH;
    clsProfile& prof = *Local::PROF;
    const int32_t format = choice->second.format;
    prof.ExportFormat(format);
    if (choice->second.movFormat >= 0) prof.MOVFormat(choice->second.movFormat);
    clsExport::SettingsFromMovie(prof, movie);
    if (reverse) prof.ExportReverse(true);
    if (forward) prof.ExportReverse(false);
    // The range as the dialog gives it: all sequences (0..0 in a layered project), or a typed one.
    int32_t first = 0, last = movie.ProjectType == 1 ? 0 : movie.SeqTotal - 1;
    if (from != 0 || to != 0) {
        if (movie.ProjectType == 1) return Failed(QStringLiteral("a layered project exports all its layers at once"));
        if (from == 0) from = 1;
        if (to == 0) to = movie.SeqTotal;
        if (from < 1 || to > movie.SeqTotal || from > to)
            return Failed(QStringLiteral("the range must lie within 1 to %1").arg(movie.SeqTotal));
        first = from - 1;
        last = to - 1;
    }

    auto ui = std::make_shared<headless::ConsoleExportUi>();
    ui->quiet = quiet;
    ui->cancelAfter = cancelAfter;
    ui->waitAfter = waitAfter;
    clsExport& exporter = *Local::EXPORT;
    exporter.SetUi(ui);
    if (exporter.ResultFrames(first, last) < 1) return Failed(QStringLiteral("the range holds no frames"));
    session.MakeCurrent();
    try {
        exporter.ExportHub(format, first, last, core::FolderItem(out));
    } catch (const std::exception& e) {
        return Failed(QString::fromUtf8(e.what()));
    }
    switch (exporter.ErrorCode()) {
    case clsExport::kSuccessful:
        std::fprintf(stderr, "Successful\n");
        return 0;
    case clsExport::kCancelled:
        std::fprintf(stderr, "Cancelled\n");
        return 2;
    default:
        // The message before it named the file and said why, as the export dialog's does.
        std::fprintf(stderr, "Error\n");
        return 1;
    }
}
