// The program's own open and save dialogs as a new user meets them, on a real X server and the real
// engine: a bare name typed into File > Save Project As or File > Export Current Frame gets the
// extension of the type chosen in the dialog, and the file is of that type; File > Open Project
// starts with the filter that lists both kinds of project.
#include "editor/app/ProgramAttach.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/app/DialogDrivers.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>

namespace apptest {
namespace {

class SaveDialogsNewUser : public AppSandbox {
protected:
    void SetUp() override {
        AppSandbox::SetUp();
        StartOnTwoPicturesIn(Folder());
    }

    QString Folder() const { return QString::fromStdString(data.File("work")); }

    // The next save dialog answered as a user would: the type whose entry starts with `type` chosen,
    // the folder opened, `name` typed and Return pressed. Records the filters it offered.
    void TypeIntoTheSaveDialog(const QString& type, const QString& name) {
        offered.clear();
        WhenShown<QFileDialog>([this, type, name](QFileDialog* dialog) {
            offered = dialog->nameFilters();
            for (const QString& entry : offered)
                if (entry.startsWith(type)) dialog->selectNameFilter(entry);
            dialog->setDirectory(Folder());
            TypeFileName(dialog, name);
        });
    }

    // The next save dialog answered without choosing a type: the type and the name it started with
    // recorded, the folder opened, `name` typed over the suggested one and Return pressed.
    void KeepTheTypeAndType(const QString& name) {
        offered.clear();
        startedOn.clear();
        suggested.clear();
        WhenShown<QFileDialog>([this, name](QFileDialog* dialog) {
            offered = dialog->nameFilters();
            startedOn = dialog->selectedNameFilter();
            dialog->setDirectory(Folder());
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(field);
            suggested = field->text();
            field->setText(name);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }

    // The first bytes of a file of the work folder; empty when it is not there.
    QByteArray FirstBytes(const QString& name, qsizetype size) const {
        QFile file(Folder() + QLatin1Char('/') + name);
        return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
    }

    QStringList offered;
    QString startedOn, suggested;
};

TEST_F(SaveDialogsNewUser, SaveProjectAsGivesABareNameTheChosenProjectType) {
    const struct {
        const char* type;
        const char* name;
        const char* written;
        QByteArray start;
    } cases[] = {
        {"Blendivore Project", "faces-morph", "faces-morph.blp", QByteArray()},
        {"Blendivore XML Project (", "faces-xml", "faces-xml.xml", QByteArray("<?xml")},
    };
    for (const auto& c : cases) {
        TypeIntoTheSaveDialog(QLatin1String(c.type), QLatin1String(c.name));
        App::MenuAction(QStringLiteral("mnuFileSub"), 10);  // File > Save Project As...
        RunEventsFor(200);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral("; ")).toStdString();
        QFile written(Folder() + QLatin1Char('/') + QLatin1String(c.written));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.written << " was not written";
        if (!c.start.isEmpty()) EXPECT_TRUE(written.read(c.start.size()) == c.start) << c.written;
        EXPECT_FALSE(QFile::exists(Folder() + QLatin1Char('/') + QLatin1String(c.name))) << c.name;
    }
}

TEST_F(SaveDialogsNewUser, ExportCurrentFrameWritesTheChosenPictureTypeWithItsExtension) {
    const struct {
        const char* type;
        const char* file;
        const char* format;  // as identify names it
    } cases[] = {
        {"JPEG", "frame-jpeg.jpg", "JPEG"}, {"BMP", "frame-bmp.bmp", "BMP"},  {"PNG", "frame-png.png", "PNG"},
        {"GIF", "frame-gif.gif", "GIF"},    {"TIFF", "frame-tiff.tif", "TIFF"}, {"TGA", "frame-tga.tga", "TGA"},
    };
    for (const auto& c : cases) {
        const QString bare = QString::fromLatin1(c.file).section(QLatin1Char('.'), 0, 0);
        TypeIntoTheSaveDialog(QLatin1String(c.type), bare);
        App::MenuAction(QStringLiteral("mnuFileSub"), 13);  // File > Export Current Frame...
        RunEventsFor(200);
        EXPECT_TRUE(offered.value(0).startsWith(QLatin1String("JPEG"))) << offered.join(QStringLiteral(";;")).toStdString();
        const std::string path = (Folder() + QLatin1Char('/') + QLatin1String(c.file)).toStdString();
        const testsupport::CommandResult identified = testsupport::RunCommand({"identify", "-format", "%m", path});
        // identify names a BMP by its version (BMP3).
        EXPECT_EQ(identified.out.substr(0, std::strlen(c.format)), c.format) << c.file << ": " << identified.err;
        EXPECT_FALSE(QFile::exists(Folder() + QLatin1Char('/') + bare)) << bare.toStdString();
    }
}

TEST_F(SaveDialogsNewUser, OpenProjectStartsWithTheFilterOfBothProjectTypes) {
    // A project made of two pictures may ask whether to save it first: not now.
    WhenShown<QMessageBox>(
        [](QMessageBox* box) {
            if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
        },
        200);
    QString first;
    WhenShown<QFileDialog>([&first](QFileDialog* dialog) {
        first = dialog->selectedNameFilter();
        dialog->reject();
    });
    App::MenuAction(QStringLiteral("mnuFileSub"), 4);  // File > Open Project...
    EXPECT_TRUE(first.contains(QLatin1String("*.blp")) && first.contains(QLatin1String("*.xml"))) << first.toStdString();
}

// Image > Import Image 1 with a file that is there but holds no picture: the user is told it is
// not a picture, by name, and is not asked to look for a missing file.
TEST_F(SaveDialogsNewUser, ImportingAFileThatIsNoPictureSaysSoByName) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"notes.jpg", QByteArray("these are my notes, not a photo\n")},
        {"noise.png", QByteArray::fromHex("0011223344556677889900aabbccddeeff")},
    };
    // Every message box of the step is read and closed.
    QStringList said;
    std::function<void()> answer = [&said, &answer] {
        WhenShown<QMessageBox>(
            [&said, &answer](QMessageBox* box) {
                said << box->text();
                box->accept();
                answer();
            },
            300);
    };
    for (const auto& c : cases) {
        const QString path = Folder() + QLatin1Char('/') + QLatin1String(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        WhenShown<QFileDialog>([path](QFileDialog* dialog) {
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        said.clear();
        answer();
        App::MenuAction(QStringLiteral("mnuImageSub"), 0);  // Image > Import Image 1...
        RunEventsFor(1600);
        ASSERT_EQ(said.size(), 1) << said.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(said[0].contains(QLatin1String(c.name)) && said[0].contains(QLatin1String("not a picture")))
            << said[0].toStdString();
    }
    // The last watch ends before the test's lists go.
    RunEventsFor(1600);
}

// A shipped sample is saved like a new project: File > Save asks for a place, starting in the
// user's project folder, with no error of a file it could not write, and nothing in the
// application's samples folder changes. The folder is read-only meanwhile, as an installation is
// to its user, for a test run as root too.
TEST_F(SaveDialogsNewUser, ASampleIsSavedWhereTheUserSaysNotOverTheShippedFile) {
    const QString sample = QStringLiteral(BV_RESOURCES_DIR "/Samples/Girl.blp");
    // The folder itself, whatever link the samples menu reaches it through.
    const std::string samples = QFileInfo(sample).canonicalPath().toStdString();
    ASSERT_FALSE(samples.empty()) << "no shipped samples";
    const std::vector<std::string> before = testsupport::FolderState(samples);

    WhenShown<QMessageBox>(
        [](QMessageBox* box) {
            if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
        },
        400);
    App::MenuAction(QStringLiteral("mnuSampleMorph"), 2, QStringLiteral("&Girl"));  // File > Open Samples > Morph > Girl
    RunEventsFor(300);
    ASSERT_TRUE(Local::EDIT);
    // The samples menu may reach the folder through a link.
    ASSERT_EQ(QFileInfo(Local::EDIT->EditProjectName.NativePath()).canonicalFilePath(),
              QFileInfo(sample).canonicalFilePath())
        << "the sample did not open";

    QString startedIn;
    {
        const testsupport::ReadOnlyFolder readOnly(samples);
        ASSERT_FALSE(testsupport::ReadOnlyFolder::WritesPastModes()) << "root could not give up writing past file modes";
        QFile probe(QString::fromStdString(samples + "/probe.blp"));
        const bool writable = probe.open(QIODevice::WriteOnly);
        if (writable) probe.remove();
        ASSERT_FALSE(writable) << "the samples folder is still writable";
        KeptMessages said;
        Answering<QFileDialog> where([this, &startedIn](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            dialog->setDirectory(Folder());
            TypeFileName(dialog, QStringLiteral("my-girl.blp"));
        });
        App::MenuAction(QStringLiteral("mnuFileSub"), 9);  // File > Save Project
        RunEventsFor(200);
        EXPECT_TRUE(where.shown) << "Save wrote without asking";
        EXPECT_TRUE(said.texts.isEmpty()) << said.texts.join(QStringLiteral("; ")).toStdString();
    }
    EXPECT_FALSE(startedIn.startsWith(QStringLiteral(BV_RESOURCES_DIR))) << startedIn.toStdString();
    EXPECT_FALSE(startedIn.startsWith(QString::fromStdString(samples))) << startedIn.toStdString();
    EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("/my-girl.blp")));
    EXPECT_EQ(Local::EDIT->EditProjectName.NativePath().toStdString(), (Folder() + QStringLiteral("/my-girl.blp")).toStdString());
    EXPECT_EQ(testsupport::FolderState(samples), before) << "the samples folder changed";
}

// A project is saved as the type it has: the save dialog starts on that type, with the project's
// name, and still offers the entry of both types; a bare name typed there gets that type. A shipped ".blp" sample (File > Save asks, as for a new project) stays a ".blp" project, a
// user's ".xml" project (File > Save Project As) an ".xml" one.
TEST_F(SaveDialogsNewUser, ASavedProjectKeepsItsTypeInTheSaveDialog) {
    const QByteArray blp("Blendivore\0\0", 12), xml("<?xml");
    // A user's XML project, saved through the dialog with its type chosen.
    TypeIntoTheSaveDialog(QStringLiteral("Blendivore XML Project ("), QStringLiteral("faces"));
    App::MenuAction(QStringLiteral("mnuFileSub"), 10);  // File > Save Project As...
    RunEventsFor(200);
    ASSERT_EQ(FirstBytes(QStringLiteral("faces.xml"), 5), xml);

    const struct {
        const char* project;
        std::function<void()> open;
        int32_t command;  // of the File menu
        const char* type;
        const char* name;
        const char* written;
        QByteArray start;
    } cases[] = {
        {"the sample Girl.blp",
         [] {
             App::MenuAction(QStringLiteral("mnuSampleMorph"), 2, QStringLiteral("&Girl"));  // File > Open Samples > Morph > Girl
         },
         9, "Blendivore Project (*.blp)", "Girl", "my-girl.blp", blp},
        {"faces.xml",
         [this] { ASSERT_TRUE(Local::EDIT->ProjectOpen(core::FolderItem(Folder() + QStringLiteral("/faces.xml")), false)); },
         10, "Blendivore XML Project (*.xml)", "faces", "my-faces.xml", xml},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.project);
        // An unsaved project is let go without saving.
        WhenShown<QMessageBox>(
            [](QMessageBox* box) {
                if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
            },
            400);
        c.open();
        RunEventsFor(300);
        ASSERT_FALSE(Local::EDIT->EditProjectName.IsNull()) << "the project did not open";
        const QString bare = QString::fromLatin1(c.written).section(QLatin1Char('.'), 0, 0);
        KeepTheTypeAndType(bare);
        App::MenuAction(QStringLiteral("mnuFileSub"), c.command);
        RunEventsFor(200);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(startedOn, QLatin1String(c.type));
        EXPECT_EQ(suggested, QLatin1String(c.name));
        EXPECT_EQ(offered.value(0), QStringLiteral("Blendivore Projects (*.xml *.blp)"));
        EXPECT_EQ(FirstBytes(QLatin1String(c.written), c.start.size()), c.start) << c.written;
        EXPECT_FALSE(QFile::exists(Folder() + QLatin1Char('/') + bare));
        EXPECT_EQ(Local::EDIT->EditProjectName.Name(), QLatin1String(c.written));
    }
}

// After an XML project is opened, Image > Import Image 1 starts where the user keeps the picture,
// not in the program's private folder its embedded copy was unpacked into; when that place is gone,
// beside the project.
TEST_F(SaveDialogsNewUser, ImportImageAfterAnXmlProjectIsOpenedStartsWhereTheUserKeepsThePicture) {
    TypeIntoTheSaveDialog(QStringLiteral("Blendivore XML Project ("), QStringLiteral("faces"));
    App::MenuAction(QStringLiteral("mnuFileSub"), 10);  // File > Save Project As...
    RunEventsFor(200);
    ASSERT_EQ(FirstBytes(QStringLiteral("faces.xml"), 5), QByteArray("<?xml"));
    const QString moved = QString::fromStdString(data.File("moved"));
    ASSERT_TRUE(QDir().mkpath(moved));
    ASSERT_TRUE(QFile::copy(Folder() + QStringLiteral("/faces.xml"), moved + QStringLiteral("/faces.xml")));

    const struct {
        const char* project;
        std::function<void()> before;
        QString startsIn;
    } cases[] = {
        {"faces.xml beside its pictures", [] {}, Folder()},
        {"a copy of faces.xml whose pictures' folder is gone",
         [this] { ASSERT_TRUE(QDir(Folder()).removeRecursively()); }, moved},
    };
    const QString projects[] = {Folder() + QStringLiteral("/faces.xml"), moved + QStringLiteral("/faces.xml")};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.project);
        c.before();
        WhenShown<QMessageBox>(
            [](QMessageBox* box) {
                if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
            },
            400);
        ASSERT_TRUE(Local::EDIT->ProjectOpen(core::FolderItem(projects[i]), false));
        RunEventsFor(300);
        ASSERT_EQ(Local::EDIT->EditProjectName.NativePath(), projects[i]) << "the project did not open";
        QString folder, name;
        WhenShown<QFileDialog>([&folder, &name](QFileDialog* dialog) {
            folder = dialog->directory().absolutePath();
            if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name = field->text();
            dialog->reject();
        });
        App::MenuAction(QStringLiteral("mnuImageSub"), 0);  // Image > Import Image 1...
        RunEventsFor(300);
        EXPECT_EQ(folder.toStdString(), c.startsIn.toStdString());
        EXPECT_EQ(name.toStdString(), "a.png");
    }
}

}  // namespace
}  // namespace apptest
