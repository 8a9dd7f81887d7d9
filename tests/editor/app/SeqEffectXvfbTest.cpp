// The sequence effect window in the running editor on a real X server and the real engine: opened
// from the Sequence menu, a picture dropped on a thumbnail becomes the slot's file and enables its
// row, and another current sequence reloads the window with that sequence's slots.
#include "tests/editor/app/AppSandbox.h"

#include "editor/app/EditorAttach.h"
#include "editor/edit/clsEdit.h"
#include "editor/effects/frmCameraEffect.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/model/clsMovie.h"
#include "editor/model/clsSequence.h"
#include "editor/ui/CanvasAR.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QThread>

namespace apptest {
namespace {

void RunEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

using SeqEffectXvfb = AppSandbox;

TEST_F(SeqEffectXvfb, ADroppedPictureFillsTheSlotAndAnotherSequenceReloadsTheWindow) {
    UseRealEngine();
    App::AttachEditController();
    ASSERT_EQ(Start(), -1) << messages.join(QStringLiteral("; ")).toStdString();
    ASSERT_TRUE(Local::EDIT);
    Local::EDIT->MenuSeqFunc(0);  // Sequence > Add: a second sequence, now current
    ASSERT_EQ(Local::MORPH->SeqTotal, 2);
    Local::EDIT->SeqJumpTo(0, false);
    Local::EDIT->MenuSeqFunc(26);  // Sequence > Effects
    frmCameraEffect* w = frmCameraEffect::Instance();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->isVisible());
    RunEventsFor(100);

    testsupport::TempDir pictures;
    QImage photo(160, 120, QImage::Format_RGB32);
    photo.fill(QColor(40, 160, 90));
    const QString file = QString::fromStdString(pictures.File("foreground.png"));
    ASSERT_TRUE(photo.save(file, "PNG"));
    QMimeData carried;
    carried.setUrls({QUrl::fromLocalFile(file)});
    CanvasAR* well = w->pStuff[2];
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &drop);
    RunEventsFor(100);
    ASSERT_TRUE(Local::NOWSEQ->SeqStuffHave(2));
    EXPECT_EQ(Local::NOWSEQ->SeqStuff(2)->File.NativePath(), file);
    EXPECT_TRUE(w->chkTurnOn[2]->isChecked());
    EXPECT_TRUE(w->cmdPos[2]->isEnabled());
    EXPECT_TRUE(w->cmdClearEffects[2]->isEnabled());
    EXPECT_TRUE(w->scrFilter[2]->isEnabled());
    EXPECT_EQ(well->toolTip(), file);
    // The thumbnail shows the picture's green inside its border.
    const QImage* shown = well->Buffer();
    ASSERT_TRUE(shown);
    EXPECT_EQ(QColor(shown->pixel(20, 20)).green(), 160);

    Local::EDIT->SeqJumpTo(1, false);
    RunEventsFor(50);
    EXPECT_FALSE(w->chkTurnOn[2]->isChecked());
    EXPECT_FALSE(w->scrFilter[2]->isEnabled());
    EXPECT_TRUE(well->toolTip().isEmpty());
    Local::EDIT->SeqJumpTo(0, false);
    RunEventsFor(50);
    EXPECT_TRUE(w->chkTurnOn[2]->isChecked());
    EXPECT_EQ(well->toolTip(), file);
    w->close();
}

}  // namespace
}  // namespace apptest
