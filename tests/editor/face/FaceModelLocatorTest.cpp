// The face locator's face-model button: the face model dialog over the locator, the face drawn again
// with the model after OK, nothing redrawn after Cancel, and the model read back after OK.
#include "editor/face/Face.h"
#include "editor/face/frmFaceModel.h"
#include "editor/foundation/LocalGlobals.h"
#include "editor/ui/CanvasAR.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/face/FaceLocatorFixture.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QToolButton>

namespace facetest {
namespace {

using FaceModelButton = FaceLocatorFixture;

// A press and release on a preset thumbnail of the dialog.
void PressPreset(frmFaceModel* d, int index) {
    CanvasAR* c = d->pLib[size_t(index)];
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF p(40, 40);
        QMouseEvent e(type, p, c->mapToGlobal(p), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c, &e);
    }
}

TEST_F(FaceModelButton, OkRedrawsTheFaceWithTheNewModelAndCancelChangesNothing) {
    Movie({{QStringLiteral("A"), QString()}});
    frmFaceLocator& w = Open();
    ASSERT_TRUE(w.FaceShown);
    const QImage before = w.pHand->grab().toImage();
    const Face::FaceModelData model = frmFaceLocator::FaceModel();

    // Cancel after a preset: the model and the canvas stay.
    WhenShown<frmFaceModel>([](frmFaceModel* d) {
        PressPreset(d, 1);
        d->cmdCancel->click();
    });
    w.cmdFaceModel->click();
    EXPECT_TRUE(Local::ChooseCancel);
    EXPECT_EQ(frmFaceLocator::FaceModel().Lines, model.Lines);
    EXPECT_EQ(w.pHand->grab().toImage(), before);

    // OK after the outline preset: the locator reads the outline model and shows fewer lines.
    WhenShown<frmFaceModel>([](frmFaceModel* d) {
        PressPreset(d, 1);
        d->cmdOK->click();
    });
    w.cmdFaceModel->click();
    EXPECT_FALSE(Local::ChooseCancel);
    const Face::FaceModelData after = frmFaceLocator::FaceModel();
    EXPECT_EQ(after.Lines.size(), 36u);
    EXPECT_EQ(after.Kinds[60], 0);
    EXPECT_NE(w.pHand->grab().toImage(), before);
}

}  // namespace
}  // namespace facetest
