// Where a user's files go and what the editor leaves behind, in the running program on the real
// engine: on a new home the first save and the first export land in the program's folder of the
// documents folder, and no file dialog starts in a folder that is not there; the folders XML
// projects are unpacked into go when the project is closed, replaced or fails to open, and at the
// next start, while a project saved by path keeps its pictures, as does one project_tool converts.
#include "editor/app/EditorHooks.h"
#include "editor/edit/clsEdit.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "tests/editor/app/ProgramWiringFixture.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/OwnTool.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace apptest {
namespace {

class UserFiles : public ProgramWiring {
protected:
    QString Home() const { return QString::fromStdString(data.File("home")); }
    QString Documents() const { return QString::fromStdString(DocumentsFolder()); }
    QString Files(const QString& name) const { return QString::fromStdString(UserFilesFolder()) + QLatin1Char('/') + name; }
    QString Temporary() const { return QString::fromStdString(TemporaryFile("")); }
    QString Settings(const QString& name) const {
        return QString::fromStdString(data.File("Korvenix Blendivore/")) + name;
    }
    // The folders XML projects were unpacked into that are on disk now.
    QStringList Extractions() const {
        return QDir(Temporary()).entryList({QStringLiteral("xml-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // The next save dialog: where it started, then the type whose entry starts with `type` chosen
    // and `name` typed into its own folder, and Return.
    void TypeIntoTheSaveDialog(const QString& type, const QString& name) {
        startedIn.clear();
        WhenShown<QFileDialog>([this, type, name](QFileDialog* dialog) {
            startedIn = dialog->directory().absolutePath();
            for (const QString& entry : dialog->nameFilters())
                if (entry.startsWith(type)) dialog->selectNameFilter(entry);
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(field);
            field->setText(name);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    // The next open dialog picks `file`.
    static void PickInTheOpenDialog(const QString& file) {
        WhenShown<QFileDialog>([file](QFileDialog* dialog) {
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    // From now on every message box is read into `said` and answered: the save question with No,
    // any other with OK.
    void AnswerEveryBox() {
        QObject::connect(&boxes, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                said << box->text();
                if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
                else box->accept();
            }
        });
        boxes.start(20);
    }
    // The two pictures saved as an XML project in the sandbox, and the editor empty again.
    QString SaveTheXmlProject() {
        const QString file = QString::fromStdString(data.File("faces.xml"));
        EXPECT_TRUE(Local::EDIT->ProjectSave(core::FolderItem(file), false));
        Choose("mnuFileSub", 1);  // File > Close Project
        return file;
    }
    // File > Open Project with `file` (with AnswerEveryBox, after the save question when there is one).
    void OpenProject(const QString& file) {
        PickInTheOpenDialog(file);
        Choose("mnuFileSub", 4);
        RunEventsFor(300);
    }

    QString startedIn;
    QStringList said;
    QTimer boxes;
};

TEST_F(UserFiles, OnANewHomeTheFirstSaveAndTheFirstExportLandInTheDocumentsFolder) {
    ASSERT_FALSE(QFileInfo::exists(Documents()));
    StartWithTwoPictures();
    AnswerEveryBox();
    for (const char* folder : {"Project", "Export", "Curve", "FaceLib"}) {
        EXPECT_TRUE(QFileInfo(Files(QLatin1String(folder))).isDir()) << folder;
        EXPECT_FALSE(QFileInfo::exists(Settings(QLatin1String(folder)))) << folder << " in the hidden settings folder";
    }
    EXPECT_TRUE(QFileInfo(Settings(QStringLiteral("Blendivore.ini"))).isFile());

    TypeIntoTheSaveDialog(QStringLiteral("Blendivore Project"), QStringLiteral("first"));
    Choose("mnuFileSub", 10);  // File > Save Project As...
    RunEventsFor(200);
    EXPECT_EQ(startedIn, Files(QStringLiteral("Project")));
    EXPECT_TRUE(QFileInfo(Files(QStringLiteral("Project/first.blp"))).isFile()) << said.join(QLatin1Char(';')).toStdString();

    Local::PROF->AutoOpen(false);
    TypeIntoTheSaveDialog(QStringLiteral("PNG"), QStringLiteral("frame"));
    Choose("mnuFileSub", 13);  // File > Export Current Frame...
    RunEventsFor(200);
    EXPECT_EQ(startedIn, Files(QStringLiteral("Export")));
    EXPECT_TRUE(QFileInfo(Files(QStringLiteral("Export/frame.png"))).isFile());
}

// The folders the dialogs remember can go while the program runs (or between runs): each dialog
// then starts in the nearest folder that is still there.
TEST_F(UserFiles, NoFileDialogStartsInAFolderThatIsNotThere) {
    StartWithTwoPictures();
    AnswerEveryBox();
    Local::PROF->AutoOpen(false);
    const struct {
        const char* removed;  // below the home folder
        const char* startsIn;
    } cases[] = {{"Documents/Blendivore", "Documents"}, {"Documents", ""}};
    const struct {
        const char* what;
        const char* menu;
        int32_t index;
    } dialogs[] = {
        {"Open Project", "mnuFileSub", 4},   {"Append Project", "mnuFileSub", 7},
        {"Save Project As", "mnuFileSub", 10}, {"Export Current Frame", "mnuFileSub", 13},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QDir(Home() + QLatin1Char('/') + QLatin1String(c.removed)).removeRecursively());
        const QString expected = QDir::cleanPath(Home() + QLatin1Char('/') + QLatin1String(c.startsIn));
        for (const auto& d : dialogs) {
            QString started;
            WhenShown<QFileDialog>([&started](QFileDialog* dialog) {
                started = dialog->directory().absolutePath();
                dialog->reject();
            });
            Choose(d.menu, d.index);
            RunEventsFor(300);
            EXPECT_EQ(started, expected) << d.what << " with " << c.removed << " gone";
        }
    }
}

TEST_F(UserFiles, OpeningAndClosingAnXmlProjectFiveTimesLeavesNoUnpackedFolder) {
    StartWithTwoPictures();
    AnswerEveryBox();
    const QString project = SaveTheXmlProject();
    for (int round = 0; round < 5; ++round) {
        OpenProject(project);
        ASSERT_TRUE(Local::EDIT->HasFrame(0)) << "round " << round << ": " << said.join(QLatin1Char(';')).toStdString();
        EXPECT_EQ(Extractions().size(), 1) << "round " << round << " while open";
        // Every other round the project is replaced by opening it again instead of closed.
        if (round % 2 == 0) Choose("mnuFileSub", 1);  // File > Close Project
        EXPECT_LE(Extractions().size(), 1) << "round " << round;
        if (round % 2 == 0) EXPECT_TRUE(Extractions().isEmpty()) << "round " << round << " after Close Project";
    }
    Choose("mnuFileSub", 1);
    EXPECT_TRUE(Extractions().isEmpty()) << Extractions().join(QLatin1Char(' ')).toStdString();
}

// The project breaks after its embedded files: they were unpacked, and the failed open takes them
// away again.
TEST_F(UserFiles, AFailedOpenOfAnXmlProjectLeavesNoUnpackedFolder) {
    StartWithTwoPictures();
    AnswerEveryBox();
    const QString project = SaveTheXmlProject();
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // It counts sequences it does not hold.
    const QByteArray count = "SeqTotal=\"1\"";
    ASSERT_TRUE(text.contains(count)) << "the project does not count one sequence";
    text.replace(count, "SeqTotal=\"3\"");
    const QString broken = QString::fromStdString(data.File("broken.xml"));
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text);
    out.close();

    OpenProject(broken);
    EXPECT_FALSE(Local::EDIT->HasFrame(0));
    EXPECT_EQ(said.size(), 1) << said.join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(Extractions().isEmpty()) << Extractions().join(QLatin1Char(' ')).toStdString();
}

// An XML project saved again as a project that names its pictures by path: the pictures are copied
// beside it, and it opens whole after the unpacked folder is gone.
TEST_F(UserFiles, AProjectSavedFromAnOpenedXmlProjectKeepsItsPictures) {
    StartWithTwoPictures();
    AnswerEveryBox();
    const QString project = SaveTheXmlProject();
    // The pictures it was made of are gone: only the copies in the XML project are left.
    QFile::remove(QString::fromStdString(data.File("a.png")));
    QFile::remove(QString::fromStdString(data.File("b.png")));
    OpenProject(project);
    ASSERT_TRUE(Local::EDIT->HasFrame(0));

    TypeIntoTheSaveDialog(QStringLiteral("Blendivore Project"), QStringLiteral("kept"));
    Choose("mnuFileSub", 10);  // File > Save Project As...
    RunEventsFor(200);
    // Save As starts where the XML project was opened from.
    const QString kept = startedIn + QStringLiteral("/kept.blp");
    ASSERT_TRUE(QFileInfo(kept).isFile()) << said.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(QDir(startedIn + QStringLiteral("/kept files")).entryList(QDir::Files).size(), 2);
    Choose("mnuFileSub", 1);  // File > Close Project
    ASSERT_TRUE(Extractions().isEmpty());

    said.clear();
    OpenProject(kept);
    EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char(';')).toStdString();
    ASSERT_TRUE(Local::EF[0] && Local::EF[1]);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 160);
    EXPECT_EQ(Local::EF[1]->FrameWidth(), 200);
    EXPECT_TRUE(Local::EF[0]->File.Exists());
}

// The same XML project converted to a binary one by project_tool: once the tool has ended, the
// program opens the converted project whole, its pictures from the folder the tool copied them into
// beside it.
TEST_F(UserFiles, AProjectTheProjectToolConvertedFromAnXmlProjectOpensWhole) {
    StartWithTwoPictures();
    AnswerEveryBox();
    const QString project = SaveTheXmlProject();
    QFile::remove(QString::fromStdString(data.File("a.png")));
    QFile::remove(QString::fromStdString(data.File("b.png")));
    const QString converted = QString::fromStdString(data.File("converted.blp"));
    const testsupport::OwnToolRun tool = testsupport::RunOwnTool(QStringLiteral(BV_PROJECT_TOOL), {project, converted});
    ASSERT_TRUE(tool.finished);
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    EXPECT_TRUE(Extractions().isEmpty()) << Extractions().join(QLatin1Char(' ')).toStdString();

    said.clear();
    OpenProject(converted);
    EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char(';')).toStdString();
    EXPECT_EQ(Local::EDIT->EditProjectName, core::FolderItem(converted));
    ASSERT_TRUE(Local::EF[0] && Local::EF[1]);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 160);
    EXPECT_EQ(Local::EF[1]->FrameWidth(), 200);
    for (const auto& frame : {Local::EF[0], Local::EF[1]}) {
        EXPECT_TRUE(frame->File.Exists()) << frame->File.NativePath().toStdString();
        EXPECT_EQ(QFileInfo(frame->File.NativePath()).absolutePath(), QString::fromStdString(data.File("converted files")));
    }
}

// What an earlier run unpacked and left (it was killed with the project open) goes at the next
// start, unless that run's autosave is recovered now and may name those files: then it goes when
// the recovered project is closed.
TEST_F(UserFiles, UnpackedFoldersOfAnEarlierRunGoAtTheNextStartUnlessItsAutosaveIsRecovered) {
    AnswerEveryBox();
    const struct {
        bool autosave;
        bool keptAtStart;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        const QString stale = Temporary() + QStringLiteral("xml-Ab12Cd");
        ASSERT_TRUE(QDir().mkpath(stale));
        QFile picture(stale + QStringLiteral("/face.png"));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
        picture.close();
        if (c.autosave)
            ASSERT_TRUE(QFile::copy(QStringLiteral(BV_RESOURCES_DIR "/Samples/Girl.blp"),
                                    Temporary() + QStringLiteral("~blautosave.blp")));
        StartWithTwoPictures();
        const char* which = c.autosave ? "with an autosave" : "without an autosave";
        EXPECT_EQ(QFileInfo(stale).isDir(), c.keptAtStart) << which;
        // The recovered project is let go without saving.
        const auto hooks = App::Hooks();
        ASSERT_TRUE(Close(frmMain::CloseKind::Window)) << which;
        EXPECT_FALSE(QFileInfo::exists(stale)) << which << ", after the close";
        delete startup->MainWindow();
        startup.reset();
        App::Hooks() = hooks;
        RunTheQuitOut();
        QDir(stale).removeRecursively();
    }
}

}  // namespace
}  // namespace apptest
