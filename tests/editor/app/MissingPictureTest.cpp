// A project whose key frame's picture is gone, opened in the running editor: the editor asks on its
// main window whether to look for the picture, as its start-up wires it (a program without a
// window asks nobody).
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/frmMain.h"
#include "editor/edit/EditCommandHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTimer>

namespace apptest {
namespace {

using MissingPictureQuestion = AppSandbox;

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

    // Every box is read and declined (No, or closed), and the window it stands on kept.
    QStringList asked;
    QList<QWidget*> on;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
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
    watch.start();
    Edit::CommandHooks().ProjectOpen(project, false);
    watch.stop();

    const qsizetype question = asked.indexOf(QStringLiteral("The picture \"%1\" cannot be found.\nDo you want to look for it?").arg(photos[1]));
    ASSERT_GE(question, 0) << asked.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(on[question], startup->MainWindow());
}

}  // namespace
}  // namespace apptest
