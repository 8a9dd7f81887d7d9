/*
 * Both helpers set up their reaction first and then trigger the menu action, because the dialog or
 * window is handled while that action is still running.
 */
#include "tests/editor/app/FaceLocatorDriver.h"

#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/foundation/ModalHelper.h"

#include "editor/app/frmMainMenus.h"
#include "editor/face/Face.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/ui/PushButtonCP.h"

#include <QFileDialog>
#include <QLabel>
#include <QMetaObject>
#include <QTimer>

namespace apptest {

bool ImportAsImage1(const QString& picture) {
    bool picked = false;
    WhenShown<QFileDialog>([&picked, picture](QFileDialog* d) {
        picked = true;
        d->selectFile(picture);
        // Invoked by name because accept() is protected in QFileDialog.
        QMetaObject::invokeMethod(d, "accept");
    });
    App::MenuAction(QStringLiteral("mnuImageSub"), 0);
    return picked;
}

LocatedFace LocateAndApplyToThis() {
    LocatedFace seen;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        frmFaceLocator* w = VisibleWindow<frmFaceLocator>();
        // Ticks pass idly until a fitted face shows, and again once one has been applied, so Apply
        // is clicked at most once.
        if (!w || seen.applied || !w->FaceShown) return;
        seen.applied = true;
        const Face::FACEBASE& e = w->Shown();
        // The values are copied out before the click below, so they describe the face as it stood
        // before applying.
        seen.taken = QRectF(e.FaceZone.x, e.FaceZone.y, e.FaceZone.w, e.FaceZone.h);
        seen.found = e.FaceTotal;
        seen.guessed = e.Guessed;
        seen.note = w->lblFaceNote->isVisible() ? w->lblFaceNote->toolTip() : QString();
        w->cmdApply[0]->click();
    });
    driver.start();
    App::MenuAction(QStringLiteral("mnuAddInsSub"), 4);  // Add-Ins > Face Locator...
    driver.stop();
    // If no tick met a fitted face, this still holds the defaults, with applied false.
    return seen;
}

}  // namespace apptest
