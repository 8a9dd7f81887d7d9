// The messages about a file as the running editor shows them, on a real X server and the real
// engine: a project that cannot be saved or opened is named, with the reason the system or the
// reader gave on a line of its own ("PATH: reason").
#include "editor/app/ProgramAttach.h"
#include "editor/app/frmMainMenus.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/SystemReason.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>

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
};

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
        // The disk filled to the last byte.
        QFile filler(small + QStringLiteral("/filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) > 0) {
        }
        filler.close();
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

}  // namespace
}  // namespace apptest
