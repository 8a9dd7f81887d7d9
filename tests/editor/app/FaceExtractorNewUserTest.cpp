// The face extractor tried as a new user would, in the running editor on a real X server: a 600 x 600
// photo and a small 225 x 275 portrait imported as images 1 and 2 (the movie's size follows image 1),
// Add-Ins > Face Extractor, Apply to All, and the question about the movie's size answered; Movie >
// Size then marks the size the movie has.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/frmMainMenus.h"
#include "editor/edit/clsEdit.h"
#include "editor/face/frmFaceExtractor.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/foundation/NeighbourServices.h"
#include "editor/model/clsFrame.h"
#include "editor/model/clsMovie.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

namespace apptest {
namespace {

using FaceExtractorNewUser = AppSandbox;

// The checked items of Movie > Size as the menu shows them when it opens.
QStringList MarkedSizes() {
    App::Event_EnableMenuItems();
    QStringList texts;
    if (QMenu* sizes = Local::Neighbours.mnuMovieMovieSize)
        for (QAction* item : sizes->actions())
            if (item->isChecked()) texts << item->text();
    return texts;
}

TEST_F(FaceExtractorNewUser, ApplyToAllAsksAboutTheMovieSizeAndMovieSizeMarksTheAnswer) {
    struct Case {
        const char* name;
        QMessageBox::StandardButton answer;
    } cases[] = {{"keep", QMessageBox::Yes}, {"follow", QMessageBox::No}};
    ASSERT_EQ(StartForAnAnsweredUser(), -1) << Messages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pictures[2] = {QStringLiteral(BV_TEST_FACES_DIR "/shape/006_03.jpg"),
                                     QStringLiteral(BV_TEST_FACES_DIR "/portraits/A000014.jpg")};
        for (int i = 0; i < 2; ++i) {
            const QString file = pictures[i];
            WhenShown<QFileDialog>([file](QFileDialog* d) {
                d->selectFile(file);
                QMetaObject::invokeMethod(d, "accept");
            });
            App::MenuAction(QStringLiteral("mnuImageSub"), i == 0 ? 0 : 7);  // Image > Import Image 1 / 2
            ASSERT_TRUE(Local::EF[size_t(i)]) << i;
        }
        if (Local::MORPH->SizeMode != 0) {
            Local::Neighbours.mnuMovieMovieSize->actions()[0]->trigger();  // Movie > Size > Same as Image 1
            QApplication::processEvents();
        }
        ASSERT_EQ(Local::MORPH->Width(), 600);
        ASSERT_EQ(MarkedSizes(), QStringList{QStringLiteral("600 x 600 (Same as Image 1)")});

        // Add-Ins > Face Extractor: Apply to All once the window is up, and the question answered.
        bool applied = false;
        QString question;
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                    question += box->text();
                    if (QAbstractButton* b = box->button(c.answer)) b->click();
                    else box->accept();
                    return;
                }
            frmFaceExtractor* w = VisibleWindow<frmFaceExtractor>();
            // Once the first source's crop is shown.
            if (!w || applied || w->ExtractZone.size() < 2 || w->ExtractZone[1].w < 1) return;
            applied = true;
            // Pressed from the event loop, so that this driver goes on to answer the question.
            QTimer::singleShot(0, w->cmdApply[1], [w] { w->cmdApply[1]->click(); });
        });
        driver.start();
        App::MenuAction(QStringLiteral("mnuAddInsSub"), 3);
        driver.stop();
        ASSERT_TRUE(applied) << "the face extractor did not come up";
        EXPECT_TRUE(question.contains(QStringLiteral("from 600 x 600 to"))) << question.toStdString();
        const clsFrame& first = *Local::EF[0];
        ASSERT_NE(first.FrameWidth(), 600) << "image 1 took its crop";
        const QString size = QStringLiteral("%1 x %2").arg(Local::MORPH->Width()).arg(Local::MORPH->Height());
        if (c.answer == QMessageBox::Yes) {
            EXPECT_EQ(size, QStringLiteral("600 x 600"));
            EXPECT_EQ(MarkedSizes(), QStringList{QStringLiteral("600 x 600 (Custom Size)")});
        } else {
            EXPECT_EQ(Local::MORPH->Width(), first.FrameWidth());
            EXPECT_EQ(MarkedSizes(), QStringList{size + QStringLiteral(" (Same as Image 1)")});
        }
        Local::EDIT->Clear();
    }
}

}  // namespace
}  // namespace apptest
