// The messages about a file as the running editor shows them, on a real X server and the real
// engine: a project that cannot be saved or opened, or a picture that cannot be loaded, is named,
// with the reason the system, the reader or the picture's decoder gave on a line of its own
// ("PATH: reason").
#include "editor/app/ProgramAttach.h"
#include "editor/app/frmMain.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/model/clsFrame.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsMovie.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SystemReason.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace apptest {
namespace {

class FileMessages : public AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        StartOnTwoPicturesIn(Folder());
    }

    QString Folder() const { return QString::fromStdString(data.File("work")); }

    // File > Save Project As with `path` typed into its dialog; the messages it showed.
    QStringList SaveAs(const QString& path) {
        KeptMessages kept;
        Answering<QFileDialog> save([path](QFileDialog* d) { TypeFileName(d, path); });
        App::MenuAction(QStringLiteral("mnuFileSub"), 10);  // File > Save Project As...
        RunEventsFor(300);
        EXPECT_TRUE(save.shown) << "no save dialog";
        return kept.texts;
    }

    // The file dropped on the middle of the first edit view, as a file manager drops it; the
    // messages it showed.
    QStringList DropOnFirstImage(const QString& path) {
        KeptMessages kept;
        QMimeData carried;
        carried.setUrls({QUrl::fromLocalFile(path)});
        EXPECT_TRUE(DropOnEditView(0, carried));
        RunEventsFor(300);
        return kept.texts;
    }

    // File > Open Project with `path` typed into its dialog; the messages it showed.
    QStringList OpenProject(const QString& path) {
        KeptMessages kept;
        Answering<QFileDialog> open([path](QFileDialog* d) { TypeFileName(d, path); });
        App::MenuAction(QStringLiteral("mnuFileSub"), 4);  // File > Open Project...
        RunEventsFor(300);
        EXPECT_TRUE(open.shown) << "no open dialog";
        return kept.texts;
    }
};

QByteArray ReadBytes(const QString& path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size()) << path.toStdString();
}

// Broken or unreadable pictures, each with the words its decoder or the system gives for it.
struct BrokenPicture {
    const char* name;
    std::function<QByteArray()> bytes;
    QString reason;
    bool locked = false;  // written, then made unreadable
};

std::vector<BrokenPicture> BrokenPictures() {
    const auto half = [](const char* format) {
        QImage photo(160, 120, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x * 3 % 256, y * 5 % 256, (x * y) % 256));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, format);
        return bytes.left(bytes.size() / 2);
    };
    return {
        {"cut in half.jpg", [half] { return half("JPEG"); }, QStringLiteral("Premature end of JPEG file")},
        {"cut in half.png", [half] { return half("PNG"); }, QStringLiteral("the file ends before the picture does")},
        {"a letter.jpg", [] { return QByteArray("Dear Sir, this is no photograph.\n"); },
         QStringLiteral("not a JPEG, PNG, GIF, TIFF, PSD, BMP or TGA file")},
        {"locked.png", [half] { return half("PNG"); }, testsupport::SystemReason(EACCES), true},
    };
}

// The message of a failed save: the language's text naming the file, then the file and why.
void ExpectNamedWithItsReason(const QStringList& said, const char* text, const QString& path, const QString& reason) {
    ASSERT_EQ(said.size(), 1) << said.join(QStringLiteral(" | ")).toStdString();
    const QStringList lines = said[0].split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << said[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String(text)) && lines[0].contains(path)) << said[0].toStdString();
    EXPECT_EQ(lines[1], path + QStringLiteral(": ") + reason) << said[0].toStdString();
}

TEST_F(FileMessages, ASaveThatFailsNamesTheFileAndTheSystemsReason) {
    const QString locked = Folder() + QStringLiteral("/locked");
    const QString small = Folder() + QStringLiteral("/small");
    ASSERT_TRUE(QDir().mkpath(locked) && QDir().mkpath(small));
    const testsupport::SmallDisk disk(small.toStdString(), 64 * 1024);
    if (disk.Ready()) {
        ASSERT_TRUE(disk.Fill());  // the disk filled to the last byte
    }
    const struct {
        const char* what;
        QString path;
        int reason;
    } cases[] = {
        {"a read-only folder", locked + QStringLiteral("/p.blp"), EACCES},
        {"a read-only folder, as XML", locked + QStringLiteral("/p.xml"), EACCES},
        {"a full disk", small + QStringLiteral("/p.blp"), ENOSPC},
        {"a full disk, as XML", small + QStringLiteral("/p.xml"), ENOSPC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<testsupport::ReadOnlyFolder> readOnly;
        if (c.path.startsWith(locked)) {
            readOnly.emplace(locked.toStdString());
            if (testsupport::ReadOnlyFolder::WritesPastModes()) {
                std::cout << "[ SKIPPED  ] " << c.what << ": this user writes past file modes" << std::endl;
                continue;
            }
        } else if (!disk.Ready()) {
            std::cout << "[ SKIPPED  ] " << c.what << ": no small disk can be mounted here" << std::endl;
            continue;
        }
        ExpectNamedWithItsReason(SaveAs(c.path), "cannot be saved", c.path, testsupport::SystemReason(c.reason));
        EXPECT_FALSE(QFile::exists(c.path));
    }
}

// A project cut in half: File > Open Project names it and says what the reader found.
TEST_F(FileMessages, AProjectCutInHalfNamesTheFileAndWhatTheReaderFound) {
    QStringList cuts;
    for (const char* name : {"whole.blp", "whole.xml"}) {
        const QString whole = Folder() + QLatin1Char('/') + QLatin1String(name);
        ASSERT_TRUE(SaveAs(whole).isEmpty()) << name;
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        in.close();
        cuts << Folder() + QStringLiteral("/cut.") + QFileInfo(whole).suffix();
        QFile out(cuts.last());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(bytes.left(bytes.size() / 2)) == bytes.size() / 2);
    }
    for (const QString& cut : cuts) {
        SCOPED_TRACE(cut.toStdString());
        KeptMessages kept;
        Answering<QFileDialog> open([cut](QFileDialog* d) { TypeFileName(d, cut); });
        App::MenuAction(QStringLiteral("mnuFileSub"), 4);  // File > Open Project...
        RunEventsFor(300);
        ASSERT_TRUE(open.shown) << "no open dialog";
        ASSERT_EQ(kept.texts.size(), 1) << kept.texts.join(QStringLiteral(" | ")).toStdString();
        const QStringList lines = kept.texts[0].split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << kept.texts[0].toStdString();
        EXPECT_TRUE(lines[0].contains(QLatin1String("cannot be opened")) && lines[0].contains(cut)) << kept.texts[0].toStdString();
        EXPECT_TRUE(lines[1].startsWith(cut + QStringLiteral(": ")) && lines[1].size() > cut.size() + 6)
            << kept.texts[0].toStdString();
        std::cout << "[ SAID     ] " << lines[1].toStdString() << std::endl;
    }
}

// A file that is no project under a project's name (a photograph renamed): File > Open Project
// says that it is not a Blendivore project, naming it, and leaves an empty editor.
TEST_F(FileMessages, AFileThatIsNoProjectIsToldAsNotAProject) {
    const QString photo = Folder() + QStringLiteral("/holiday.blp");
    ASSERT_TRUE(QImage(QSize(64, 48), QImage::Format_RGB32).save(photo, "JPEG"));
    // The question about the changed project open before comes first.
    const QStringList said = OpenProject(photo);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.last(), QStringLiteral("The file \"%1\" is not a Blendivore project.").arg(photo));
    EXPECT_EQ(Local::MORPH->SeqTotal, 1);
}

// A picture cut in half, a text file named as a picture or a picture nobody may read, dropped on an
// edit view or named by a project that is opened: the message names the file and, on a line of its
// own, says why in the decoder's or the system's words.
// A picture whose folder was renamed after it was dragged (from the Image Viewer, a file manager
// that shows the old folder still): one message, naming the file and the system's reason, and the
// image keeps its picture; no question to look for a picture no project names.
TEST_F(FileMessages, APictureDroppedFromARenamedFolderIsToldOnceWithTheReason) {
    const QString folder = Folder() + QStringLiteral("/shots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/face.png");
    QImage face(80, 60, QImage::Format_RGB32);
    face.fill(Qt::darkRed);
    ASSERT_TRUE(face.save(path));
    ASSERT_TRUE(QDir().rename(folder, Folder() + QStringLiteral("/shots renamed")));
    const core::FolderItem before = Local::EF[0]->File;
    const QStringList said = DropOnFirstImage(path);
    ASSERT_EQ(said.size(), 1) << said.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(said[0], QStringLiteral("The file \"%1\" cannot be loaded.\n%1: %2").arg(path, testsupport::SystemReason(ENOENT)));
    EXPECT_EQ(Local::EF[0]->File, before);
}

TEST_F(FileMessages, APictureThatCannotBeLoadedNamesTheFileAndTheDecodersReason) {
    const QString project = Folder() + QStringLiteral("/names b.blp");
    const QString b = Folder() + QStringLiteral("/b.png");
    ASSERT_TRUE(SaveAs(project).isEmpty());
    const QByteArray goodB = ReadBytes(b);
    for (const BrokenPicture& c : BrokenPictures()) {
        SCOPED_TRACE(c.name);
        const QString path = Folder() + QLatin1Char('/') + QLatin1String(c.name);
        WriteBytes(path, c.bytes());
        // Root reads as a user would.
        std::optional<testsupport::BoundByFileModes> user;
        if (c.locked) {
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0), 0);
            user.emplace();
            if (ReadBytes(path).size() > 0) {
                std::cout << "[ SKIPPED  ] " << c.name << ": this user reads past file modes" << std::endl;
                continue;
            }
        }
        {
            SCOPED_TRACE("dropped on an edit view");
            const QStringList said = DropOnFirstImage(path);
            ASSERT_EQ(said.size(), 1) << said.join(QStringLiteral(" | ")).toStdString();
            const QStringList lines = said[0].split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 2) << said[0].toStdString();
            EXPECT_TRUE(lines[0].contains(path)) << said[0].toStdString();
            // A picture nobody may read is told as unreadable, not as one that may be damaged.
            EXPECT_EQ(lines[0], c.locked ? QStringLiteral("The file \"%1\" cannot be read.").arg(path)
                                         : QStringLiteral("The file \"%1\" is not a picture Blendivore can read, or it is damaged.").arg(path))
                << said[0].toStdString();
            EXPECT_EQ(lines[1], path + QStringLiteral(": ") + c.reason) << said[0].toStdString();
        }
        // The pictures a project names are read ahead on the engine's own threads, which keep
        // root's power to read past file modes: as root, only the drop above meets the unreadable one.
        if (c.locked && geteuid() == 0) {
            std::cout << "[ SKIPPED  ] " << c.name << " named by a project: the engine's readers read past file modes"
                      << std::endl;
            continue;
        }
        {
            SCOPED_TRACE("named by a project");
            // The project's second picture is now this one's bytes (or as unreadable).
            WriteBytes(b, c.locked ? goodB : c.bytes());
            if (c.locked) {
                ASSERT_EQ(chmod(QFile::encodeName(b).constData(), 0), 0);
            }
            const QStringList said = OpenProject(project);
            if (c.locked) {
                ASSERT_EQ(chmod(QFile::encodeName(b).constData(), 0644), 0);
            }
            WriteBytes(b, goodB);
            ASSERT_GE(said.size(), 1) << said.join(QStringLiteral(" | ")).toStdString();
            const QStringList lines = said.last().split(QLatin1Char('\n'));
            ASSERT_EQ(lines.size(), 2) << said.last().toStdString();
            EXPECT_TRUE(lines[0].contains(QLatin1String("cannot be opened")) && lines[0].contains(project))
                << said.last().toStdString();
            EXPECT_EQ(lines[1], project + QStringLiteral(": ") + b + QStringLiteral(": ") + c.reason)
                << said.last().toStdString();
        }
    }
}

}  // namespace
}  // namespace apptest
