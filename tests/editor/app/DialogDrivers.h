// The user's hands in the editor's modal tool windows: each runs its step once the window the
// menu item opens is up and ready, inside the window's own loop.
#pragma once

#include "editor/dialogs/frmCrop.h"
#include "editor/face/frmFaceLocator.h"
#include "editor/ui/ComboVB.h"
#include "editor/ui/PushButtonCP.h"
#include "tests/editor/app/AppSandbox.h"
#include "tests/editor/foundation/ModalHelper.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <type_traits>

namespace apptest {

// Runs `step` on the face window of type W once it shows a fitted face (the locator) or has its
// sources (the extractor), while `open` opens it from the menu; whether the window came up.
template <typename W> bool DriveFaceWindow(const std::function<void(W&)>& step, const std::function<void()>& open) {
    bool done = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        W* w = VisibleWindow<W>();
        if (!w || done) return;
        if constexpr (std::is_same_v<W, frmFaceLocator>)
            if (!w->FaceShown) return;
        done = true;
        step(*w);
    });
    driver.start();
    open();
    driver.stop();
    return done;
}

// The crop dialog that `open` opens: the 1 : 1 preset, OK; whether the dialog came up.
inline bool CropSquare(const std::function<void()>& open) {
    bool shown = false;
    WhenShown<frmCrop>([&shown](frmCrop* d) {
        shown = true;
        d->cboAspect->setCurrentIndex(1);
        QApplication::processEvents();
        d->cmdOK->click();
    });
    open();
    return shown;
}

}  // namespace apptest
