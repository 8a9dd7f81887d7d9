// A project whose key frame's picture is gone, opened in the running editor: the editor asks on its
// main window whether to look for the picture, as its start-up wires it (a program without a
// window asks nobody).
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/frmMain.h"
#include "editor/app/frmMainMenus.h"
#include "editor/edit/EditCommandHooks.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

namespace apptest {
namespace {

using MissingPictureQuestion = AppSandbox;

// While it lives, every message box that shows is read and declined (No, or closed), and the
// window it stands on kept.
class DecliningBoxes {
public:
    DecliningBoxes() {
        mWatch.setInterval(5);
        QObject::connect(&mWatch, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    asked << box->text();
                    on << box->parentWidget();
                    if (QAbstractButton* no = box->button(QMessageBox::No))
                        no->click();
                    else
                        box->reject();
                }
        });
        mWatch.start();
    }
    QStringList asked;
    QList<QWidget*> on;

private:
    QTimer mWatch;
};

TEST_F(MissingPictureQuestion, TheEditorAsksOnItsWindowWhetherToLookForAPictureThatIsGone) {
    StartLikeTheProgram();
    AnswerTheSetUp(Wizard::Declined);
    QStringList photos;
    for (const char* name : {"first.png", "second.png"}) {
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(qRgb(90, 120, 30));
        photos << QString::fromStdString(data.File(name));
        ASSERT_TRUE(photo.save(photos.last(), "PNG"));
    }
    ASSERT_EQ(Start(photos), -1) << messages.join(QStringLiteral("; ")).toStdString();
    const core::FolderItem project(QString::fromStdString(data.File("gone.blp")));
    ASSERT_TRUE(Edit::CommandHooks().ProjectSave(project, false));
    ASSERT_TRUE(QFile::remove(photos[1]));

    DecliningBoxes boxes;
    Edit::CommandHooks().ProjectOpen(project, false);
    const QStringList& asked = boxes.asked;
    const QList<QWidget*>& on = boxes.on;

    const qsizetype question = asked.indexOf(QStringLiteral("The picture \"%1\" cannot be found.\nDo you want to look for it?").arg(photos[1]));
    ASSERT_GE(question, 0) << asked.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(on[question], startup->MainWindow());
}

// A key frame whose picture went while the project was open: Sequence > Add gives the new sequence a
// copy of it, which stays without a picture when the user does not look for one. Image > Import
// Image 1 then puts the picture chosen in its place, as into any image (it was refused as no
// picture Blendivore can read, whatever the file).
TEST_F(MissingPictureQuestion, AnImageWhosePictureIsGoneTakesThePictureImportedInItsPlace) {
    const QString folder = QString::fromStdString(data.File("work"));
    StartOnTwoPicturesIn(folder);
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/b.png")));
    const QString next = QString::fromStdString(data.File("next.png"));
    QImage picture(200, 150, QImage::Format_RGB32);
    picture.fill(qRgb(200, 40, 60));
    ASSERT_TRUE(picture.save(next, "PNG"));

    DecliningBoxes boxes;
    QStringList& asked = boxes.asked;
    App::MenuAction(QStringLiteral("mnuSeqSub"), 0);  // Sequence > Add
    RunEventsFor(300);
    ASSERT_EQ(Local::MORPH->SeqTotal, 2);
    ASSERT_EQ(Local::NOWSEQ->Index(), 1);
    ASSERT_TRUE(Local::EF[0]) << "the new sequence has no copy of the key frame before it";
    EXPECT_EQ(Local::EF[0]->KFClass(), 0) << "the copy of a picture that is gone holds a picture";
    asked.clear();

    WhenShown<QFileDialog>([next](QFileDialog* dialog) {
        dialog->selectFile(next);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    App::MenuAction(QStringLiteral("mnuImageSub"), 0);  // Image > Import Image 1...
    RunEventsFor(600);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EF[0]);
    EXPECT_EQ(Local::EF[0]->File.NativePath(), next);
    EXPECT_NE(Local::EF[0]->KFClass(), 0);
    EXPECT_EQ(Local::EF[0]->FrameWidth(), 200);
    EXPECT_EQ(Local::EF[0]->FrameHeight(), 150);
}

}  // namespace
}  // namespace apptest
