// Names typed into the program's own file dialogs, as the running editor takes them: a name holding
// double quotes, runs of spaces, non-Latin letters, a leading dash or the characters a URL escapes is
// written exactly there by the exports (the SWF with its web page, the animated GIF) and loaded
// exactly from there by Image > Import Image 1, never under another name or in another folder; one
// that names no file is refused, naming it.
#include "editor/export/clsExport.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/app/ProgramWiringFixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace apptest {
namespace {

const char* const kNames[] = {
    "Ausgabe \"q\"", "\"quoted\" twice \"", "two  spaces ", "-leading dash", "Gesicht Ölbild ß", "顔 写真 Лицо",
    "a#b?c%41;d=e&f+g", "100%", "%%zz%2", "back\\slash [1] {2} 'x' `y` ~z",
};

// The name typed as a user types it, into the name field with the focus: the dialog then lets go of
// the file it had chosen for the suggested name (without the focus it would open both).
void TypeInFocus(QFileDialog* dialog, const QString& path) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(field) << "the file dialog has no name field";
    // The X server makes the dialog active a little later on a busy machine (the dialog before it
    // may still be going), and only then does the field take the focus.
    dialog->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, 5000)) << "the file dialog was not made active";
    field->setFocus();
    for (int i = 0; i < 100 && !field->hasFocus(); ++i) QTest::qWait(20);
    ASSERT_TRUE(field->hasFocus());
    TypeFileName(dialog, path);
}

class FileNames : public ProgramWiring {
protected:
    // Every file under the user's documents folder (where the exports start), with its path.
    QStringList DocumentFiles() const {
        QStringList files;
        QDirIterator it(QString::fromStdString(DocumentsFolder()), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        files.sort();
        return files;
    }
};

TEST_F(FileNames, AnExportIsWrittenUnderTheNameTypedInItsSaveDialog) {
    StartWithTwoPictures();
    const QString folder = QString::fromStdString(data.File("names"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        const char* what;
        int32_t format;
        const char* extension;
        QStringList written;  // the extensions of the files written under the name
    } exports[] = {
        {"the SWF movie with its web page", clsExport::kHTML, ".html", {QStringLiteral(".html"), QStringLiteral(".swf")}},
        {"the animated GIF", clsExport::kGIF, ".gif", {QStringLiteral(".gif")}},
    };
    for (const auto& e : exports)
        for (const char* name : kNames) {
            SCOPED_TRACE(std::string(e.what) + " named " + name);
            const QString head = QString::fromUtf8(name);
            const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden), documents = DocumentFiles();
            KeptMessages said;
            ASSERT_TRUE(ExportAllSequences(e.format, folder + QLatin1Char('/') + head + QLatin1String(e.extension),
                                           [this] { Choose("mnuFileSub", 14); }));  // File > Export Movie...
            RunEventsFor(100);
            EXPECT_EQ(Local::EXPORT->ErrorCode(), clsExport::kSuccessful) << said.texts.join(QStringLiteral(" | ")).toStdString();
            EXPECT_TRUE(said.texts.isEmpty()) << said.texts.join(QStringLiteral(" | ")).toStdString();
            QStringList added = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            added.removeIf([&](const QString& file) { return before.contains(file); });
            for (const QString& extension : e.written) {
                EXPECT_TRUE(added.contains(head + extension)) << (head + extension).toStdString() << " not among "
                                                              << added.join(QStringLiteral(" | ")).toStdString();
                EXPECT_GT(QFileInfo(folder + QLatin1Char('/') + head + extension).size(), 0);
            }
            for (const QString& file : added)
                EXPECT_TRUE(file.startsWith(head + QLatin1Char('.'))) << "also written: " << file.toStdString();
            EXPECT_EQ(DocumentFiles(), documents) << "written in the documents folder instead";
        }
}

TEST_F(FileNames, APictureIsImportedFromTheNameTypedInItsOpenDialog) {
    StartWithTwoPictures();
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const QString path = QString::fromStdString(data.File("pictures")) + QLatin1Char('/') + QString::fromUtf8(name) +
                             QStringLiteral(".png");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QImage picture(90, 70, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(path, "PNG"));
        KeptMessages said;
        Answering<QFileDialog> open([path](QFileDialog* d) {
            TypeInFocus(d, path);
            if (!d->isVisible()) return;
            ADD_FAILURE() << "the open dialog did not take the name; it holds " << d->selectedFiles().join(QStringLiteral(" | ")).toStdString();
            d->reject();
        });
        Choose("mnuImageSub", 0);  // Image > Import Image 1...
        RunEventsFor(300);
        ASSERT_TRUE(open.shown) << "no open dialog";
        EXPECT_TRUE(said.texts.isEmpty()) << said.texts.join(QStringLiteral(" | ")).toStdString();
        ASSERT_TRUE(Local::EF[0]);
        EXPECT_EQ(Local::EF[0]->File.NativePath(), path);
        EXPECT_EQ(Local::EF[0]->FrameWidth(), 90);
    }

    // A quoted name that names no file is refused by the dialog, naming it, and nothing is loaded.
    const QString missing = QString::fromStdString(data.File("pictures")) + QStringLiteral("/Ausgabe \"fehlt\".png");
    const QString loaded = Local::EF[0]->File.NativePath();
    KeptMessages said;
    bool stayed = false;
    Answering<QFileDialog> open([&](QFileDialog* d) {
        TypeInFocus(d, missing);
        stayed = d->isVisible();
        d->reject();
    });
    Choose("mnuImageSub", 0);  // Image > Import Image 1...
    RunEventsFor(300);
    ASSERT_TRUE(open.shown) << "no open dialog";
    EXPECT_TRUE(stayed) << "the dialog took a name that names no file";
    ASSERT_EQ(said.texts.size(), 1) << said.texts.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(said.texts[0].startsWith(missing + QLatin1Char('\n'))) << said.texts[0].toStdString();
    EXPECT_TRUE(said.texts[0].contains(QLatin1String("not found"))) << said.texts[0].toStdString();
    EXPECT_EQ(Local::EF[0]->File.NativePath(), loaded);
}

}  // namespace
}  // namespace apptest
