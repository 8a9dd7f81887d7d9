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
    // Room for the start of each file, so that the disk fills while the frames are written: less than
    // the smallest whole output, a frame of the image sequence or the animated GIF.
    constexpr std::size_t kRoom = 2 * 1024;
    if (later.Ready()) {
        ASSERT_TRUE(later.Fill(kRoom));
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
            } else {
                // Each writer meets the disk as the first did, whatever frames an image sequence before
                // it kept (those before its failed one, as many as its threads wrote in time).
                ASSERT_TRUE(place.folder == small ? disk.Fill() : later.Fill(kRoom));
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

// A disk that fills while an image sequence's frames are written side by side on the engine's
// threads (GIF frames of a noisy picture, whose palettes take longer to make than the next frames to
// render): a frame after the one that fails may still find room, as a failed frame's space comes free
// again and the last frame, of the plain second picture, is small. Yet the sequence left is the frames
// before the failed one alone, each of them whole.
TEST_F(ExportMessages, AFailedImageSequenceLeavesOnlyTheFramesBeforeTheFailedOne) {
    AnswerTheSetUp();
    QImage noisy(640, 480, QImage::Format_RGB32);
    uint32_t seed = 12345;
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noisy.setPixel(x, y, 0xFF000000u | (seed >> 8));
        }
    QImage plain(640, 480, QImage::Format_RGB32);
    plain.fill(QColor(90, 140, 200));
    const QString first = Folder("noisy.png"), second = Folder("plain.png");
    ASSERT_TRUE(noisy.save(first) && plain.save(second));
    ASSERT_EQ(Start({first, second}), -1) << messages.join(QStringLiteral("; ")).toStdString();
    RunEventsFor(300);

    const QString roomy = Folder("sizes"), small = Folder("filling");
    ASSERT_TRUE(QDir().mkpath(roomy) && QDir().mkpath(small));
    ASSERT_TRUE(ExportAllSequences(clsExport::kImages, roomy + QStringLiteral("/g.gif"), [this] { Choose("mnuFileSub", 14); }));
    RunEventsFor(100);
    ASSERT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful);
    const QStringList frames = Local::EXPORT->ResultFiles();
    ASSERT_GE(frames.size(), 8) << "too few frames for the threads to overlap";
    std::vector<qint64> sizes;
    for (const QString& frame : frames) sizes.push_back(QFileInfo(roomy + QLatin1Char('/') + frame).size());

    const testsupport::SmallDisk disk(small.toStdString(), size_t(sizes[0]) * 8);
    if (!disk.Ready()) GTEST_SKIP() << "no small disk can be mounted here";
    for (double room : {0.9, 1.5, 2.5, 3.5, 5.5, 7.5}) {
        SCOPED_TRACE("room for " + std::to_string(room) + " frames");
        for (const QString& name : QDir(small).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::remove(small + QLatin1Char('/') + name));
        ASSERT_TRUE(disk.Fill(size_t(double(sizes[0]) * room)));
        KeptMessages said;
        ASSERT_TRUE(ExportAllSequences(clsExport::kImages, small + QStringLiteral("/g.gif"), [this] { Choose("mnuFileSub", 14); }));
        RunEventsFor(100);
        EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kError);
        ASSERT_EQ(said.texts.size(), 1) << said.texts.join(QStringLiteral(" | ")).toStdString();
        const QString failed = QFileInfo(Quoted(said.texts[0].split(QLatin1Char('\n'))[0])).fileName();
        const qsizetype at = frames.indexOf(failed);
        ASSERT_GE(at, 0) << said.texts[0].toStdString();
        QStringList expected = frames.mid(0, at);
        expected << QStringLiteral("filler");
        expected.sort();
        EXPECT_EQ(QDir(small).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected)
            << "failed at " << failed.toStdString();
        for (qsizetype i = 0; i < at; ++i)
            EXPECT_EQ(QFileInfo(small + QLatin1Char('/') + frames[i]).size(), sizes[size_t(i)]) << frames[i].toStdString();
    }
}

}  // namespace
}  // namespace apptest
