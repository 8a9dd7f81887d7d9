// An export that fails, as the running editor tells it through File > Export Movie on the real
// engine: the message names the file, and on a line of its own the file again with the reason the
// system gave ("PATH: Permission denied", "PATH: No space left on device"), for a read-only folder
// and a full small disk, in each of the writers: the image sequence, the animated GIF, the player
// package and the movie.
#include "editor/bindings/writers/DeclaresMovie.h"
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SystemReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <optional>

namespace apptest {
namespace {

class ExportMessages : public ProgramWiring {
protected:
    QString Folder(const char* name) const { return QString::fromStdString(data.File(name)); }
};

// The file the first line names between its quotes.
QString Quoted(const QString& line) {
    const qsizetype open = line.indexOf(QLatin1Char('"')), close = line.lastIndexOf(QLatin1Char('"'));
    return open >= 0 && close > open ? line.mid(open + 1, close - open - 1) : QString();
}

TEST_F(ExportMessages, AFailedExportNamesTheFileAndTheSystemsReasonInEachWriter) {
    StartWithTwoPictures();
    const QString locked = Folder("locked"), small = Folder("small"), roomy = Folder("roomy");
    ASSERT_TRUE(QDir().mkpath(locked) && QDir().mkpath(small) && QDir().mkpath(roomy));
    const testsupport::SmallDisk disk(small.toStdString(), 64 * 1024), later(roomy.toStdString(), 64 * 1024);
    if (disk.Ready()) {
        ASSERT_TRUE(disk.Fill());
    }
    // Room for the start of each file, so that the disk fills while the frames are written.
    if (later.Ready()) {
        ASSERT_TRUE(later.Fill(24 * 1024));
    }
    const clsProfile& prof = *Local::PROF;
    const bool movies = Declares::MovieEncoderPresent(prof.MOVFormat() == 0 && prof.MOVOptions());
    const struct {
        const char* what;
        int32_t format;
        const char* name;
    } writers[] = {
        {"an image sequence", clsExport::kImages, "frame.png"},
        {"an animated GIF", clsExport::kGIF, "m.gif"},
        {"a player package", clsExport::kPlayer, "m.app"},
        {"a movie", clsExport::kMovie, prof.MOVFormat() == 1 ? "m.mp4" : "m.mov"},
    };
    const struct {
        const char* what;
        QString folder;
        int reason;
    } places[] = {
        {"a read-only folder", locked, EACCES},
        {"a full disk", small, ENOSPC},
        {"a disk that fills during the run", roomy, ENOSPC},
    };
    for (const auto& place : places)
        for (const auto& w : writers) {
            SCOPED_TRACE(std::string(w.what) + " into " + place.what);
            if (w.format == clsExport::kMovie && !movies) {
                std::cout << "[ SKIPPED  ] " << w.what << ": this system's FFmpeg lacks the encoder" << std::endl;
                continue;
            }
            std::optional<testsupport::ReadOnlyFolder> readOnly;
            if (place.folder == locked) {
                readOnly.emplace(locked.toStdString());
                if (testsupport::ReadOnlyFolder::WritesPastModes()) {
                    std::cout << "[ SKIPPED  ] " << place.what << ": this user writes past file modes" << std::endl;
                    continue;
                }
            } else if (!disk.Ready() || !later.Ready()) {
                std::cout << "[ SKIPPED  ] " << place.what << ": no small disk can be mounted here" << std::endl;
                continue;
            }
            const QStringList before = QDir(place.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            KeptMessages said;
            ASSERT_TRUE(ExportAllSequences(w.format, place.folder + QLatin1Char('/') + QLatin1String(w.name),
                                           [this] { Choose("mnuFileSub", 14); }))  // File > Export Movie...
                << "the start button did not ask where to write";
            RunEventsFor(100);
            EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kError);
            ASSERT_EQ(said.texts.size(), 1) << said.texts.join(QStringLiteral(" | ")).toStdString();
            const QStringList lines = said.texts[0].split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 2) << said.texts[0].toStdString();
            const QString file = Quoted(lines[0]);
            EXPECT_TRUE(lines[0].contains(QLatin1String("failed")) && file.startsWith(place.folder + QLatin1Char('/')))
                << said.texts[0].toStdString();
            // The file, then the reason: the system's words end the line, whatever step met them.
            const QString reason = testsupport::SystemReason(place.reason);
            EXPECT_TRUE(lines[1].startsWith(file + QStringLiteral(": ")) && lines[1].endsWith(QStringLiteral(": ") + reason))
                << said.texts[0].toStdString() << " | " << reason.toStdString();
            std::cout << "[ SAID     ] " << lines[1].toStdString() << std::endl;
            // Nothing of the run is left behind, but the frames of an image sequence written before the
            // one that failed.
            QStringList after = QDir(place.folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            if (w.format == clsExport::kImages) {
                const QString failed = QFileInfo(file).fileName();
                after.removeIf([&](const QString& name) { return !before.contains(name) && name < failed; });
            }
            EXPECT_EQ(after, before);
        }
}

}  // namespace
}  // namespace apptest
