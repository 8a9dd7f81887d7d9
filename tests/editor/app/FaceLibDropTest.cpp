// A face dragged from the face library onto an edit view of the running editor, on a real X server
// and the real engine: a key frame with dots saved to the library (which opens the library on the
// new face), the face's cell held until its drag starts, the drag's data dropped on edit view 1 or
// 2, and the project saved and read back by project_tool with the face's dots on that key frame.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/EditorAttach.h"
#include "editor/app/EditorProjectAttach.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/frmFaceLib.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/settings/clsProfile.h"
#include "editor/model/clsFrame.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/TextFieldAS.h"
#include "tests/editor/foundation/ModalHelper.h"
#include "tests/support/ExternalTools.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QThread>

#include <string>
#include <vector>

namespace apptest {
namespace {

// A plain 320 x 240 photo in the folder; its path, or empty when it cannot be written.
QString PlainPhoto(const testsupport::TempDir& work, const char* name) {
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(QColor(180, 120, 60));
    const QString path = QString::fromStdString(work.File(name));
    return photo.save(path, "PNG") ? path : QString();
}

// The edit view the face is dropped on: 0 for image 1, 1 for image 2.
class FaceLibDrop : public AppSandbox, public ::testing::WithParamInterface<int> {};

TEST_P(FaceLibDrop, AFaceDraggedOntoAnEditViewLoadsItsKeyFrame) {
    const int target = GetParam();
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Local::EDIT);
    testsupport::TempDir work;
    const QString picture = PlainPhoto(work, "portrait.png");
    ASSERT_FALSE(picture.isEmpty());

    // Key frame 1 with three dots, saved to the library: the library opens on the new face.
    ASSERT_TRUE(Local::EDIT->SetEditFrame(0, core::FolderItem(picture)));
    clsFrame& one = *Local::EF[0];
    const float dots[3][2] = {{40, 50}, {200, 60}, {120, 180}};
    for (const auto& d : dots) ASSERT_TRUE(one.DotAdd(d[0], d[1], Local::Unpaired));
    one.DotRefresh();
    Local::EDIT->ExportFaceLib(0);
    frmFaceLib* library = frmFaceLib::Instance();
    ASSERT_TRUE(library);
    ASSERT_TRUE(library->isVisible());
    ASSERT_EQ(library->LibFile, QStringList{QStringLiteral("portrait.blb")});
    EXPECT_EQ(library->SelectLib, 1);
    EXPECT_TRUE(library->txtLibName->isVisible());
    QTest::keyClick(library->txtLibName, Qt::Key_Escape);
    // Image 1's dots move on after the save: the key frame dropped on must get the face's own.
    for (int i = 0; i < 3; ++i) one.DotSet(i, dots[i][0] + 17, dots[i][1] + 9, Local::Unpaired);
    one.DotRefresh();
    // The Add-Ins command only brings the open window forward.
    Local::EDIT->MenuAddinFunc(6);
    EXPECT_EQ(frmFaceLib::Instance(), library);

    // The face's cell held past 0.2 s: its drag starts and carries the face's file.
    QMimeData carried;
    bool dragging = false;
    const auto keep = frmFaceLib::RunDrag();
    frmFaceLib::RunDrag() = [&](QDrag* drag) {
        dragging = library->DragStart;
        carried.setUrls(drag->mimeData()->urls());
        return Qt::CopyAction;
    };
    const QPoint cell = library->panLib->mapTo(library, QPoint(40, 40));
    QTest::mousePress(library->windowHandle(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(library->windowHandle(), Qt::LeftButton, {}, cell);
    frmFaceLib::RunDrag() = keep;
    EXPECT_TRUE(dragging);
    EXPECT_FALSE(library->DragStart);
    const QString face = Local::PROF->FaceLibPath().Child(QStringLiteral("portrait.blb")).NativePath();
    ASSERT_EQ(carried.urls(), QList<QUrl>{QUrl::fromLocalFile(face)});

    // Dropped on the middle of the edit view: the face's key frame is loaded into that image.
    ASSERT_TRUE(DropOnEditView(target, carried));
    RunEventsFor(100);
    ASSERT_TRUE(Local::EF[size_t(target)]);
    ASSERT_EQ(Local::EF[size_t(target)]->DotCount(), 3);
    EXPECT_TRUE(QFileInfo::exists(face));  // the face stays in the library

    // Saved, and read back by the project tool: the key frame dropped on holds the face's dots, image
    // 1 its moved ones when the face went to image 2, and image 2 stays empty when it went to image 1.
    const core::FolderItem project(QString::fromStdString(work.File("dropped.blp")));
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    const testsupport::CommandResult dump = testsupport::RunCommand({BV_PROJECT_TOOL, "--dump", project.NativePath().toStdString()});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const QJsonObject json = QJsonDocument::fromJson(QByteArray::fromStdString(dump.out)).object();
    const QJsonArray frames = json["sequences"].toArray().at(0).toObject()["keyFrames"].toArray();
    ASSERT_EQ(frames.size(), 2);
    const QJsonArray read = frames.at(target).toObject()["dots"].toArray();
    ASSERT_EQ(read.size(), 3) << dump.out;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(read.at(i).toArray().at(0).toDouble(), dots[i][0], 0.01) << i;
        EXPECT_NEAR(read.at(i).toArray().at(1).toDouble(), dots[i][1], 0.01) << i;
    }
    if (target == 1) {
        const QJsonArray moved = frames.at(0).toObject()["dots"].toArray();
        ASSERT_EQ(moved.size(), 3) << dump.out;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(moved.at(i).toArray().at(0).toDouble(), dots[i][0] + 17, 0.01) << i;
            EXPECT_NEAR(moved.at(i).toArray().at(1).toDouble(), dots[i][1] + 9, 0.01) << i;
        }
    } else {
        EXPECT_TRUE(frames.at(1).isNull()) << dump.out;
    }
    library->close();
}

// A face of another dot count dropped on an image with dots: the editor asks before the face's dots
// replace them. No keeps the image as it was; Yes loads the face.
using FaceLibDropAsks = AppSandbox;

TEST_F(FaceLibDropAsks, BeforeAFaceOfAnotherDotCountReplacesTheDots) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window);
    testsupport::TempDir work;
    const QString picture = PlainPhoto(work, "few.png");
    ASSERT_FALSE(picture.isEmpty());
    // A face of three dots in the library; image 1 then gets two more.
    ASSERT_TRUE(Local::EDIT->SetEditFrame(0, core::FolderItem(picture)));
    clsFrame& one = *Local::EF[0];
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(one.DotAdd(40.0f + 60 * i, 50.0f + 30 * i, Local::Unpaired));
    one.DotRefresh();
    Local::EDIT->ExportFaceLib(0);
    frmFaceLib* library = frmFaceLib::Instance();
    ASSERT_TRUE(library);
    QTest::keyClick(library->txtLibName, Qt::Key_Escape);
    ASSERT_TRUE(one.DotAdd(250, 200, Local::Unpaired));
    ASSERT_TRUE(one.DotAdd(260, 40, Local::Unpaired));
    one.DotRefresh();
    QMimeData carried;
    carried.setUrls({QUrl::fromLocalFile(Local::PROF->FaceLibPath().Child(QStringLiteral("few.blb")).NativePath())});
    const Local::RECTWH& view = Local::EDIT->EFWin[0];
    const QPoint at(view.x + view.w / 2, view.y + view.h / 2);
    const auto dropAnswering = [&](bool yes) {
        QString asked;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            asked = box->text();
            for (QAbstractButton* b : box->buttons())
                if (box->buttonRole(b) == (yes ? QMessageBox::YesRole : QMessageBox::NoRole)) b->click();
        });
        QDragEnterEvent enter(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->PB, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->PB, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window->PB, &drop);
        RunEventsFor(100);
        return asked;
    };
    const QString question = dropAnswering(false);
    EXPECT_TRUE(question.contains(QStringLiteral("3")) && question.contains(QStringLiteral("5"))) << question.toStdString();
    ASSERT_EQ(Local::EF[0]->DotCount(), 5) << "No keeps the image's dots";
    EXPECT_FLOAT_EQ(Local::EF[0]->PT[4].x, 260);
    EXPECT_FALSE(dropAnswering(true).isEmpty());
    EXPECT_EQ(Local::EF[0]->DotCount(), 3) << "Yes loads the face";
    library->close();
    Local::EDIT->Clear();
}

// A face whose photo has moved since it was saved to the library, dropped on image 2: the editor
// asks whether to look for the photo, and No refuses the face with a message that names the photo
// where the face expected it. Neither image changes, no undo step is left and the project stays
// unchanged; an image that had no picture stays without one, never an empty key frame.
using FaceLibDropPhotoGone = AppSandbox;

TEST_F(FaceLibDropPhotoGone, NoRefusesTheFaceNamingThePhotoAndChangesNothing) {
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    frmMain* window = startup->MainWindow();
    ASSERT_TRUE(window);
    testsupport::TempDir work;
    const QString photo = PlainPhoto(work, "gone.png");
    const QString other = PlainPhoto(work, "other.png");
    ASSERT_FALSE(photo.isEmpty() || other.isEmpty());
    ASSERT_TRUE(Local::EDIT->SetEditFrame(0, core::FolderItem(photo)));
    clsFrame& one = *Local::EF[0];
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(one.DotAdd(40.0f + 60 * i, 50.0f + 30 * i, Local::Unpaired));
    one.DotRefresh();
    Local::EDIT->ExportFaceLib(0);
    frmFaceLib* library = frmFaceLib::Instance();
    ASSERT_TRUE(library);
    QTest::keyClick(library->txtLibName, Qt::Key_Escape);
    QMimeData carried;
    carried.setUrls({QUrl::fromLocalFile(Local::PROF->FaceLibPath().Child(QStringLiteral("gone.blb")).NativePath())});
    // The photo goes to another folder, away from the project and the folders it is looked for in.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(work.File("moved"))));
    ASSERT_TRUE(QFile::rename(photo, QString::fromStdString(work.File("moved/gone.png"))));
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(work.File("project"))));
    const core::FolderItem project(QString::fromStdString(work.File("project/kept.blp")));

    // Each box the drop brings up is answered No, or closed; their texts are kept.
    const auto dropAnswering = [&] {
        QStringList shown;
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && !box->property("answered").toBool()) {
                    box->setProperty("answered", true);
                    shown << box->text();
                    if (QAbstractButton* no = box->button(QMessageBox::No)) no->click();
                    else box->accept();
                }
        });
        answer.start();
        EXPECT_TRUE(DropOnEditView(1, carried));
        RunEventsFor(200);
        answer.stop();
        return shown;
    };
    const auto expectRefused = [&](const QStringList& shown) {
        ASSERT_EQ(shown.size(), 2) << shown.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(shown[0].contains(photo)) << shown[0].toStdString();  // look for it?
        EXPECT_TRUE(shown[1].contains(photo)) << shown[1].toStdString();  // not loaded
        EXPECT_FALSE(Local::EDIT->EditChange);
        EXPECT_FALSE(window->isWindowModified());
    };

    // Image 2 with a picture of its own, the project saved: the face leaves both images as they were.
    ASSERT_TRUE(Local::EDIT->SetEditFrame(1, core::FolderItem(other)));
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    ASSERT_FALSE(Local::EDIT->EditChange);
    const int32_t steps = Local::EDIT->Undo.Position();
    const std::vector<Local::KEYPOINT> twoDots(Local::EF[1]->PT.begin(), Local::EF[1]->PT.begin() + Local::EF[1]->DotCount());
    expectRefused(dropAnswering());
    ASSERT_TRUE(Local::EF[1]);
    EXPECT_EQ(Local::EF[1]->File.NativePath(), other);
    ASSERT_EQ(Local::EF[1]->DotCount(), int32_t(twoDots.size()));
    for (size_t k = 0; k < twoDots.size(); ++k) {
        EXPECT_FLOAT_EQ(Local::EF[1]->PT[k].x, twoDots[k].x);
        EXPECT_FLOAT_EQ(Local::EF[1]->PT[k].y, twoDots[k].y);
    }
    EXPECT_EQ(Local::EF[1]->FrameWidth(), 320);
    EXPECT_EQ(Local::EF[1]->FrameHeight(), 240);
    EXPECT_EQ(Local::EF[0]->DotCount(), 3);
    EXPECT_EQ(Local::EDIT->Undo.Position(), steps);

    // Image 2 without a picture: it stays without one.
    Local::EDIT->MenuEditFunc(0);  // Edit > Undo takes image 2's picture away again
    ASSERT_FALSE(Local::EF[1]);
    ASSERT_TRUE(Local::EDIT->ProjectSave(project, false));
    expectRefused(dropAnswering());
    EXPECT_FALSE(Local::EF[1]);
    library->close();
    Local::EDIT->Clear();
}

// No instance name, so the runs keep the suite's name that the xvfb test selects.
INSTANTIATE_TEST_SUITE_P(, FaceLibDrop, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& run) {
                             return run.param == 0 ? std::string("EditViewOne") : std::string("EditViewTwo");
                         });

}  // namespace
}  // namespace apptest
