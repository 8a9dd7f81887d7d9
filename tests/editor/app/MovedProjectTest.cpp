// A project moved to another folder together with its pictures (one beside it, one in its
// "NAME files" folder), the folder it was saved in gone: the running editor opens it through
// File > Open Project without a question, its image headers naming the pictures where they are now,
// and marks it changed so that a save names them there; export_project exports it and project_tool
// reads it the same way. A picture the user locates marks the project changed too, and the layers'
// pictures that moved with it are found beside it.
#include "editor/edit/EditCommandHooks.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/project/records/StuffPack.h"
#include "editor/ui/UILabel.h"
#include "tests/editor/app/ChangedMarkChecks.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/OwnTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace apptest {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// No to a question, OK to a message.
void Decline(QMessageBox* box) {
    if (QAbstractButton* no = box->button(QMessageBox::No))
        no->click();
    else
        box->reject();
}

class MovedProject : public ChangedMarkChecks {
protected:
    // The editor started on trip/a.png and "trip/p files/b.png", saved as trip/p.blp and
    // trip/p.xml; then the folder moved to elsewhere/moved. The project's new path.
    // `beforeSave` runs on the started editor first.
    QString SaveAndMove(const std::function<void()>& beforeSave = {}) {
        EXPECT_TRUE(QDir().mkpath(Q(data.File("trip/p files"))));
        const QString a = Picture("trip/a.png", 160, 120), b = Picture("trip/p files/b.png", 200, 100);
        AnswerTheSetUp();
        EXPECT_EQ(Start({a, b}), -1) << messages.join(QStringLiteral("; ")).toStdString();
        RunEventsFor(300);
        EXPECT_TRUE(Local::EDIT && Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1));
        if (beforeSave) beforeSave();
        movieSize = {Local::MORPH->Width(), Local::MORPH->Height()};
        EXPECT_TRUE(Edit::CommandHooks().ProjectSave(core::FolderItem(Q(data.File("trip/p.xml"))), false));
        EXPECT_TRUE(Edit::CommandHooks().ProjectSave(core::FolderItem(Q(data.File("trip/p.blp"))), false));
        Choose("mnuFileSub", 1);  // File > Close Project
        EXPECT_TRUE(QDir().mkpath(Q(data.File("elsewhere"))));
        EXPECT_TRUE(QDir().rename(Q(data.File("trip")), Q(data.File("elsewhere/moved"))));
        EXPECT_FALSE(QFileInfo::exists(Q(data.File("trip"))));
        return Q(data.File("elsewhere/moved/p.blp"));
    }
    // File > Save Project, File > Close Project, and File > Open Project of it again: what the open
    // asked.
    QStringList SavedClosedAndOpenedAgain(const QString& project) {
        Choose("mnuFileSub", 9);  // File > Save Project
        RunEventsFor(50);
        Choose("mnuFileSub", 1);  // File > Close Project
        return OpenFromTheMenu(project);
    }
    // File > Open Project with `project` typed into the open dialog; every message box that comes
    // is kept and answered by `answer` (none: Decline).
    QStringList OpenFromTheMenu(const QString& project, std::function<void(QMessageBox*)> answer = {}) {
        QStringList asked;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* box = VisibleWindow<QMessageBox>()) {
                asked << box->text();
                if (answer)
                    answer(box);
                else
                    Decline(box);
            }
        });
        watch.start();
        Answering<QFileDialog> dialog([project](QFileDialog* d) { TypeFileName(d, project); });
        Choose("mnuFileSub", 4);  // File > Open Project...
        RunEventsFor(100);
        watch.stop();
        EXPECT_TRUE(dialog.shown) << "no open dialog";
        return asked;
    }
    // Answers to the open's questions: Yes to the first, looking for the missing picture, which is
    // chosen as `found` in the picture dialog; No to the others.
    static std::function<void(QMessageBox*)> LocatingFirstAt(const QString& found) {
        auto located = std::make_shared<bool>(false);
        return [found, located](QMessageBox* box) {
            if (*located) return Decline(box);
            *located = true;
            WhenShown<QFileDialog>([found](QFileDialog* d) { TypeFileName(d, found); });
            box->button(QMessageBox::Yes)->click();
        };
    }
    // The pictures the image headers name (the labels over edit views 1 and 2).
    static QStringList Headers() { return {Local::lblEdit[0]->Text(), Local::lblEdit[4]->Text()}; }

    QSize movieSize;  // of the project saved

    testsupport::OwnToolRun Tool(const char* program, const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), Q(data.File("tool-home")));
        return testsupport::RunOwnTool(QString::fromLatin1(program), arguments, env);
    }
    // The pictures of the project's first sequence as project_tool --dump reads them.
    QStringList Dumped(const QString& project) {
        const testsupport::OwnToolRun dump = Tool(BV_PROJECT_TOOL, {QStringLiteral("--dump"), project});
        EXPECT_TRUE(dump.finished && dump.exitCode == 0) << dump.err.toStdString();
        const QJsonArray frames = QJsonDocument::fromJson(dump.out)
                                      .object()[QStringLiteral("sequences")]
                                      .toArray()[0]
                                      .toObject()[QStringLiteral("keyFrames")]
                                      .toArray();
        QStringList files;
        for (const QJsonValue& frame : frames) files << frame.toObject()[QStringLiteral("file")].toString();
        return files;
    }
};

TEST_F(MovedProject, OpensWithItsPicturesWhereTheyAreNowAndIsMarkedChanged) {
    const QString project = SaveAndMove();
    const QStringList now = {Q(data.File("elsewhere/moved/a.png")), Q(data.File("elsewhere/moved/p files/b.png"))};

    // The headless tools read it with the pictures where they are.
    EXPECT_EQ(Dumped(project), now);
    const QString shots = Q(data.File("shots"));
    ASSERT_TRUE(QDir().mkpath(shots));
    const testsupport::OwnToolRun exported =
        Tool(BV_EXPORT_PROJECT, {project, QStringLiteral("images-png"), shots + QStringLiteral("/f.png"), QStringLiteral("--quiet")});
    ASSERT_TRUE(exported.finished && exported.exitCode == 0) << exported.err.toStdString();
    const QStringList frames = QDir(shots).entryList({QStringLiteral("f*.png")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(frames.isEmpty());
    for (const QString& frame : frames) {
        const auto size = testsupport::IdentifySize((shots + QLatin1Char('/') + frame).toStdString());
        ASSERT_TRUE(size) << frame.toStdString();
        EXPECT_EQ(QSize(size->width, size->height), movieSize) << frame.toStdString();
    }

    // The editor asks nothing and shows where the pictures are.
    const QStringList asked = OpenFromTheMenu(project);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1)) << "the project did not open";
    EXPECT_EQ(Local::EDIT->EditProjectName.NativePath(), project);
    EXPECT_EQ(Headers(), now);
    EXPECT_EQ(Local::EF[1]->FrameWidth(), 200);
    // What the file names is not what is open: a save names the pictures where they are.
    ExpectMarked(true, "the open of the moved project");
    // No undo gives back what the file holds.
    AddDot(0, 0);
    ASSERT_EQ(Local::EF[0]->DotCount(), 1) << "no dot was added";
    Undo();
    ASSERT_EQ(Local::EF[0]->DotCount(), 0) << "the dot was not undone";
    ExpectMarked(true, "a dot added and undone");
    Choose("mnuFileSub", 9);  // File > Save Project
    RunEventsFor(50);
    ExpectMarked(false, "the save");
    EXPECT_EQ(Dumped(project), now);

    // Opened again as saved, it is unchanged.
    EXPECT_TRUE(OpenFromTheMenu(project).isEmpty());
    ExpectMarked(false, "the open of the saved project");

    // The XML project carries its pictures: it opens unchanged too.
    EXPECT_TRUE(OpenFromTheMenu(Q(data.File("elsewhere/moved/p.xml"))).isEmpty());
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1)) << "the XML project did not open";
    EXPECT_EQ(Local::EF[1]->FrameWidth(), 200);
    ExpectMarked(false, "the open of the moved XML project");
}

TEST_F(MovedProject, APictureTheUserLocatesMarksTheProjectChanged) {
    const QString project = SaveAndMove();
    // The second picture is neither beside the project nor in its folder of copies.
    const QString found = Q(data.File("found/b.png"));
    ASSERT_TRUE(QDir().mkpath(Q(data.File("found"))));
    ASSERT_TRUE(QFile::rename(Q(data.File("elsewhere/moved/p files/b.png")), found));

    // Declining to look for it ends the open.
    QStringList asked = OpenFromTheMenu(project);
    ASSERT_EQ(asked.size(), 2) << asked.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("cannot be found")) && asked[0].contains(Q(data.File("trip/p files/b.png"))))
        << asked[0].toStdString();
    EXPECT_FALSE(Local::EDIT->HasFrame(1));
    EXPECT_TRUE(Local::EDIT->EditProjectName.IsNull());

    // Looked for and chosen in the picture dialog.
    asked = OpenFromTheMenu(project, LocatingFirstAt(found));
    ASSERT_EQ(asked.size(), 1) << asked.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1)) << "the project did not open";
    EXPECT_EQ(Headers(), (QStringList{Q(data.File("elsewhere/moved/a.png")), found}));
    ExpectMarked(true, "the open with a located picture");
    Choose("mnuFileSub", 9);  // File > Save Project
    RunEventsFor(50);
    EXPECT_EQ(Dumped(project), (QStringList{Q(data.File("elsewhere/moved/a.png")), found}));
}

// A picture that changed size since the save: the open asks whether to fit the project to it, and a
// Yes marks the project changed, so that a save keeps the fit and the next open asks no more.
TEST_F(MovedProject, APictureFittedToItsNewSizeMarksTheProjectChanged) {
    const QString project = SaveAndMove();
    // Saved where it stands now, so that its pictures are where it names them.
    ASSERT_EQ(OpenFromTheMenu(project), QStringList());
    Choose("mnuFileSub", 9);  // File > Save Project
    RunEventsFor(50);
    Choose("mnuFileSub", 1);  // File > Close Project
    Picture("elsewhere/moved/p files/b.png", 100, 50);
    QStringList asked = OpenFromTheMenu(project, [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    ASSERT_EQ(asked.size(), 1) << asked.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(asked[0].contains(QStringLiteral("(200x100) --> (100x50)"))) << asked[0].toStdString();
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1)) << "the project did not open";
    ExpectMarked(true, "the open with a picture fitted to its new size");
    asked = SavedClosedAndOpenedAgain(project);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(Local::EDIT->HasFrame(1));
}

// The layers' pictures that moved with a picture the user locates, the sequence's background and
// the movie's, are found beside it, and the project is marked changed: a save names them there, so
// that the next open finds them with no question.
TEST_F(MovedProject, LayersPicturesAreFoundWhereTheUserLocatedAPictureOfTheProject) {
    const QString project = SaveAndMove([this] {
        auto layer = [this](const char* name) {
            auto pack = std::make_shared<StuffPack>();
            pack->File = core::FolderItem(Picture(name, 160, 120));
            pack->On = true;
            return pack;
        };
        Local::NOWSEQ->SeqStuff(0, layer("trip/p files/sky.png"));
        Local::MORPH->Stuff(0, layer("trip/p files/frame.png"));
    });
    const QString found = Q(data.File("found/b.png")), sky = Q(data.File("found/sky.png")),
                  frame = Q(data.File("found/frame.png"));
    ASSERT_TRUE(QDir().mkpath(Q(data.File("found"))));
    for (const char* name : {"b.png", "sky.png", "frame.png"})
        ASSERT_TRUE(QFile::rename(Q(data.File("elsewhere/moved/p files/")) + QLatin1String(name),
                                  Q(data.File("found/")) + QLatin1String(name)));
    const auto layers = [] {
        const std::shared_ptr<StuffPack> background = Local::NOWSEQ->SeqStuff(0), movie = Local::MORPH->Stuff(0);
        return std::vector<std::string>{background ? background->File.NativePath().toStdString() : std::string(),
                                        movie ? movie->File.NativePath().toStdString() : std::string()};
    };

    QStringList asked = OpenFromTheMenu(project, LocatingFirstAt(found));
    ASSERT_EQ(asked.size(), 1) << asked.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EDIT->HasFrame(0) && Local::EDIT->HasFrame(1)) << "the project did not open";
    EXPECT_EQ(layers(), (std::vector<std::string>{sky.toStdString(), frame.toStdString()}));
    ExpectMarked(true, "the open with a located picture");

    asked = SavedClosedAndOpenedAgain(project);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(layers(), (std::vector<std::string>{sky.toStdString(), frame.toStdString()}));
}

}  // namespace
}  // namespace apptest
